#pragma once
// A colour as four real channels (red, green, blue, alpha), each normally in [0, 1].

namespace OttaroSDK::Module::Core::Data {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace OttaroSDK::Module::Core::Data
