/*
 * Draws the 3D scene as flat-shaded polygons without a depth buffer, sorted so that nearer ones
 * cover farther ones. Each frame Draw makes a fresh FaceCollector for the main camera, Collect
 * walks the active objects and turns their looks into faces, and Paint sorts and draws them.
 * Nothing reaches the painter before Paint, and the order of the walk decides only between faces
 * of equal depth. Without a main camera or any looks the scene is skipped.
 */
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "Projection.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "engine/world/ParticleSystem.h"

namespace engine {

namespace {

using render_detail::Project;
using render_detail::Projected;

struct Face {
    std::vector<glm::vec2> points;
    float depth = 0.0f;
    Color color;
    bool ground = false;
    std::size_t order = 0;  // ties keep the order faces were made in
};

Color Shade(const Color& color, float light) {
    return Color(color.r * light, color.g * light, color.b * light, color.a);
}

class FaceCollector {
public:
    // Takes the eye position once but keeps a reference to the camera, so the camera must outlive
    // the collector and stay put while faces are made. light_ points from the scene towards the
    // light.
    FaceCollector(const Camera& camera, const ScreenMapping& mapping)
        : camera_(camera),
          mapping_(mapping),
          eye_(camera.transform().position()),
          light_(glm::normalize(glm::vec3(0.35f, 1.0f, -0.45f))) {}

    // Whether the faces made from now on are ground.
    bool ground = false;

    void Box(const Transform& transform, const glm::vec3& center, const glm::vec3& size, const Color& color) {
        const glm::vec3 h = size * 0.5f;
        // The bits of i choose the side: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary
        // 101) is at +x, -y, +z, and the odd corners make up the +x face.
        std::array<glm::vec3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            const glm::vec3 local(center.x + ((i & 1) ? h.x : -h.x), center.y + ((i & 2) ? h.y : -h.y),
                                  center.z + ((i & 4) ? h.z : -h.z));
            corners[static_cast<std::size_t>(i)] = transform.TransformPoint(local);
        }
        // Each face's corners in order around it, and the local axis it faces.
        static constexpr std::array<std::array<int, 4>, 6> faces{{
            {{1, 3, 7, 5}},
            {{0, 4, 6, 2}},
            {{2, 6, 7, 3}},
            {{0, 1, 5, 4}},
            {{4, 5, 7, 6}},
            {{0, 2, 3, 1}},
        }};
        static constexpr std::array<glm::vec3, 6> normals{{
            {1, 0, 0},
            {-1, 0, 0},
            {0, 1, 0},
            {0, -1, 0},
            {0, 0, 1},
            {0, 0, -1},
        }};
        for (std::size_t f = 0; f < faces.size(); ++f) {
            const glm::vec3 normal = transform.TransformDirection(normals[f]);
            glm::vec3 middle(0.0f);
            for (int index : faces[f])
                middle += corners[static_cast<std::size_t>(index)];
            middle *= 0.25f;
            // A face is seen only if its normal points against the line from the eye to its
            // middle.
            if (glm::dot(normal, middle - eye_) >= 0.0f)
                continue;  // turned away
            std::vector<glm::vec3> polygon;
            for (int index : faces[f])
                polygon.push_back(corners[static_cast<std::size_t>(index)]);
            Face face;
            float depth = 0.0f;
            // Clipped in world space before projecting, since a corner behind the camera has no
            // usable pixel. A quad cut by the plane comes out with 3 to 5 corners.
            for (const glm::vec3& corner : ClipToNearPlane(polygon)) {
                const auto p = Project(camera_, mapping_, corner);
                if (!p)
                    continue;
                face.points.push_back(p->pixel);
                depth += p->depth;
            }
            if (face.points.size() < 3)
                continue;
            face.depth = depth / static_cast<float>(face.points.size());
            // Faces turned from the light keep 0.55 of the colour, and one straight at it gets
            // 1.0. The top of an upright box has a dot product of about 0.87, so it gets 0.94.
            face.color = Shade(color, 0.55f + 0.45f * std::max(0.0f, glm::dot(normal, light_)));
            Add(std::move(face));
        }
    }

    void Ball(const glm::vec3& center, float radius, const Color& color, int sides = 12) {
        const auto p = Project(camera_, mapping_, center);
        // The pixel radius is measured by projecting a second point one radius up from the centre,
        // which makes distant balls smaller. If either point is not in front of the near plane,
        // the whole ball is left out.
        const auto edge = Project(camera_, mapping_, center + camera_.transform().up() * radius);
        if (!p || !edge)
            return;
        const float r = glm::length(edge->pixel - p->pixel);
        if (r < 0.5f)
            return;
        // A lit disc: the body, and a lighter cap towards the light.
        Face body;
        // The cap sits up and to the left, 0.35 r off centre with radius 0.45 r, so it reaches 0.8
        // r and stays inside the body.
        Face cap;
        for (int i = 0; i < sides; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(sides);
            body.points.push_back(p->pixel + glm::vec2(std::cos(a), std::sin(a)) * r);
            cap.points.push_back(p->pixel + glm::vec2(-0.25f * r, -0.25f * r) +
                                 glm::vec2(std::cos(a), std::sin(a)) * r * 0.45f);
        }
        body.depth = p->depth;
        body.color = Shade(color, 0.8f);
        // Slightly nearer, so the cap is painted after the body; should rounding swallow the step,
        // the creation order still does it.
        cap.depth = p->depth - 1e-3f;
        cap.color = Shade(color, 1.0f);
        Add(std::move(body));
        Add(std::move(cap));
    }

    // Places the sparks from the system's time alone, so no state is kept per spark. Halfway
    // through a run with radius 2 the spread is 0.25 + 0.75 * 0.5 = 0.625, which puts the farthest
    // spark 1.25 from the centre, and alpha is down to 0.65 of its value.
    void Burst(const Transform& transform, float radius, const ParticleSystem& system, const Color& color) {
        if (!system.IsAlive(false))
            return;
        const float progress = std::clamp(system.time() / system.duration(), 0.0f, 1.0f);
        const glm::vec3 center = transform.position();
        const glm::vec3 right = camera_.transform().right();
        const glm::vec3 up = camera_.transform().up();
        Color faded = color;
        faded.a *= 1.0f - 0.7f * progress;
        constexpr int kSparks = 10;
        for (int i = 0; i < kSparks; ++i) {
            const glm::vec2 offset =
                render_detail::SparkOffset(i, kSparks, 0.25f + 0.75f * progress) * radius;
            Ball(center + right * offset.x + up * offset.y, radius * 0.12f, faded, 6);
        }
    }

    void Paint(Painter& painter) {
        // Ground goes first whatever its depth, because a large floor face has a single mean depth
        // that could put it in front of things standing on it. The rest goes far to near.
        std::stable_sort(faces_.begin(), faces_.end(), [](const Face& a, const Face& b) {
            if (a.ground != b.ground)
                return a.ground;
            if (a.depth != b.depth)
                return a.depth > b.depth;
            return a.order < b.order;
        });
        for (const Face& face : faces_)
            painter.ConvexPolygon(face.points, face.color);
        painter.Flush();
    }

private:
    // The part of a convex polygon a little in front of the camera's near plane (Sutherland-Hodgman).
    std::vector<glm::vec3> ClipToNearPlane(const std::vector<glm::vec3>& polygon) const {
        const glm::vec3 forward = camera_.transform().forward();
        // One percent beyond the near plane, because Project turns away points exactly on it and
        // the cut corners must survive.
        const float near = camera_.nearClipPlane() * 1.01f;
        const auto depthOf = [&](const glm::vec3& p) { return glm::dot(p - eye_, forward) - near; };
        std::vector<glm::vec3> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const glm::vec3& a = polygon[i];
            const glm::vec3& b = polygon[(i + 1) % polygon.size()];
            const float da = depthOf(a);
            const float db = depthOf(b);
            if (da >= 0.0f)
                kept.push_back(a);
            // The edge crosses the plane here. With da 1 and db -3 the new corner lies a quarter
            // of the way from a to b; as one value is negative and the other is not, da - db
            // cannot be zero.
            if ((da >= 0.0f) != (db >= 0.0f))
                kept.push_back(a + (b - a) * (da / (da - db)));
        }
        return kept;
    }

    void Add(Face face) {
        face.ground = ground;
        face.order = faces_.size();
        faces_.push_back(std::move(face));
    }

    const Camera& camera_;
    ScreenMapping mapping_;
    glm::vec3 eye_;
    glm::vec3 light_;
    std::vector<Face> faces_;
};

void Collect(GameObject& object, const SceneLooks& looks, FaceCollector& faces) {
    if (!object.activeInHierarchy())
        return;
    if (const std::vector<ShapeLook>* shapes = looks.Find(object)) {
        const Transform& transform = object.transform();
        for (const ShapeLook& shape : *shapes) {
            // Set for each shape, since Add copies the flag onto every face made until it changes.
            faces.ground = shape.ground;
            switch (shape.kind) {
                case ShapeLook::Kind::Box:
                    faces.Box(transform, shape.center, shape.size, shape.color);
                    break;
                case ShapeLook::Kind::ColliderBox:
                    if (const BoxCollider* box = object.GetComponent<BoxCollider>())
                        faces.Box(transform, box->center(), box->size(), shape.color);
                    break;
                case ShapeLook::Kind::Ball: {
                    const glm::vec3 scale = transform.lossyScale();
                    faces.Ball(transform.TransformPoint(shape.center), shape.size.x * std::fabs(scale.y),
                               shape.color);
                    break;
                }
                case ShapeLook::Kind::Burst:
                    if (const ParticleSystem* system = object.GetComponent<ParticleSystem>())
                        faces.Burst(transform, shape.size.x, *system, shape.color);
                    break;
            }
        }
    }
    for (GameObject* child : object.children())
        Collect(*child, looks, faces);
}

}  // namespace

// The first matching look wins, so a specific matcher must stand before a general one. The
// returned pointer leads into looks_ and is good only while that stays unchanged.
const std::vector<ShapeLook>* SceneLooks::Find(const GameObject& object) const {
    for (const Look& look : looks_)
        if (look.matcher(object))
            return &look.shapes;
    return nullptr;
}

void SceneRenderer::Draw(Runtime& runtime) {
    const Camera* camera = Camera::main();
    if (camera == nullptr || looks_.empty())
        return;
    FaceCollector faces(*camera, painter_.target().mapping());
    for (GameObject* root : runtime.RootObjects())
        Collect(*root, looks_, faces);
    faces.Paint(painter_);
}

}  // namespace engine
