#pragma once
// A colour as red, green, blue and alpha reals (0 to 1).

#include <string>

namespace Vexmoor {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("r", self.r);
        visit("g", self.g);
        visit("b", self.b);
        visit("a", self.a);
    }

    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Vexmoor
