#pragma once
// engine::SceneRenderer: draws the 3D scene through the main camera (its view and projection,
// engine/Camera.h) as simple shaded shapes. What an object looks like comes from a SceneLooks table kept by
// the application: each look matches the objects that carry a component of a given type and gives boxes (in
// the object's local space, turned and scaled with it), balls (camera-facing discs) or particle bursts (while
// the object's particle system plays). Faces turned away from the camera are dropped, the rest painted far to
// near (ground shapes first), lit from above.
//
//     engine::SceneLooks looks;
//     looks.Add<Enemy>({engine::ShapeLook::Box({0.0f, 0.9f, 0.0f}, {0.9f, 1.8f, 0.6f}, green)});
//     engine::SceneRenderer(painter, looks).Draw(runtime);

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Color.h"

namespace engine {

class Painter;
class Runtime;

struct ShapeLook {
    enum class Kind { Box, ColliderBox, Ball, Burst };
    Kind kind = Kind::Box;
    glm::vec3 center{0.0f};  // local space
    glm::vec3 size{1.0f};    // box: edge lengths; ball and burst: x is the radius
    Color color = Color::white;
    // Ground shapes (the road) lie under everything else: they are painted first.
    bool ground = false;

    ShapeLook AsGround() const {
        ShapeLook copy = *this;
        copy.ground = true;
        return copy;
    }

    static ShapeLook Box(const glm::vec3& center, const glm::vec3& size, const Color& color) {
        return ShapeLook{Kind::Box, center, size, color, false};
    }
    // The object's BoxCollider (its centre and size).
    static ShapeLook ColliderBox(const Color& color) {
        return ShapeLook{Kind::ColliderBox, {}, {}, color, false};
    }
    static ShapeLook Ball(const glm::vec3& center, float radius, const Color& color) {
        return ShapeLook{Kind::Ball, center, glm::vec3(radius), color, false};
    }
    // Sparks flying out to `radius` over the run of the object's particle system.
    static ShapeLook Burst(float radius, const Color& color) {
        return ShapeLook{Kind::Burst, {}, glm::vec3(radius), color, false};
    }
};

class SceneLooks {
public:
    using Matcher = std::function<bool(const GameObject&)>;

    // Objects with an enabled component of type T look like `shapes`. The first look that matches an object
    // is used; add the more special types first.
    template <class T>
    void Add(std::vector<ShapeLook> shapes) {
        AddMatcher([](const GameObject& o) { return o.GetComponent<T>() != nullptr; }, std::move(shapes));
    }
    void AddMatcher(Matcher matcher, std::vector<ShapeLook> shapes) {
        looks_.push_back(Look{std::move(matcher), std::move(shapes)});
    }
    // The shapes of an object (nullptr: it is not drawn).
    const std::vector<ShapeLook>* Find(const GameObject& object) const;
    bool empty() const noexcept { return looks_.empty(); }

private:
    struct Look {
        Matcher matcher;
        std::vector<ShapeLook> shapes;
    };
    std::vector<Look> looks_;
};

class SceneRenderer {
public:
    SceneRenderer(Painter& painter, const SceneLooks& looks) : painter_(painter), looks_(looks) {}

    // Draws the active objects of the runtime through its main camera (nothing without one).
    void Draw(Runtime& runtime);

private:
    Painter& painter_;
    const SceneLooks& looks_;
};

}  // namespace engine
