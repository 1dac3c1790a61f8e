/*
 * Checks sphere overlap queries against colliders placed in a live runtime: which colliders are
 * found, in what order, and which inputs are refused. Each test creates game objects, gives them
 * shapes, and queries around a point, either into a returned vector or into a caller's fixed
 * buffer. Hits are compared in creation order, so the order of the setup lines is part of what is
 * tested. Expected results come from hand-worked distances, with query points placed just inside
 * or just outside a surface.
 */
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <stdexcept>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/core/Engine.h"
#include "engine/world/Collider.h"
#include "engine/world/Physics.h"

namespace {

using engine::BoxCollider;
using engine::CapsuleCollider;
using engine::Collider;
using engine::GameObject;
using engine::LayerMask;
using engine::SphereCollider;
using engine::Physics::OverlapSphere;
using engine::Physics::OverlapSphereNonAlloc;

// The framework builds a new fixture for each test, so each one starts with its own runtime and no
// colliders left from the test before.
class PhysicsOverlap : public ::testing::Test {
protected:
    // Layer and position are set before the collider is added. The returned reference belongs to
    // the game object, so it must not be used after that object is destroyed and the frame has
    // ended.
    static SphereCollider& Ball(const glm::vec3& at, int layer = 0, float radius = 0.5f) {
        GameObject& go = GameObject::Create("Ball");
        go.layer(layer);
        go.transform().position(at);
        return go.AddComponent<SphereCollider>(radius);
    }

    engine::Runtime runtime;
};

TEST_F(PhysicsOverlap, FixedBufferKeepsTheFirstThatFitAndReturnsTheirCount) {
    std::vector<Collider*> created;
    // Lays out 7 columns by 5 rows on the xz plane, one unit apart. For example, i = 9 lands at
    // (2, 0, 1).
    for (int i = 0; i < 35; ++i)
        created.push_back(&Ball(glm::vec3(static_cast<float>(i % 7), 0.0f, static_cast<float>(i / 7))));
    // The last ball stands at (6, 0, 4), far outside the small query below, so finding it in the
    // buffer means that slot was not written.
    Collider* const sentinel = created.back();

    std::array<Collider*, 30> hits{};
    hits.fill(nullptr);
    // The farthest centre is about 3.6 away, so all 35 balls match and only the buffer's 30 slots
    // limit the result.
    EXPECT_EQ(OverlapSphereNonAlloc(glm::vec3(3.0f, 0.0f, 2.0f), 35.0f, hits), 30);
    for (std::size_t i = 0; i < hits.size(); ++i)
        EXPECT_EQ(hits[i], created[i]) << i;  // creation order

    // Fewer hits than room: the count says how many, the rest of the buffer is untouched.
    std::array<Collider*, 30> few{};
    few.fill(sentinel);
    // A hit needs a centre within 0.8 + 0.5 = 1.3. The neighbours at distance 1 qualify, while the
    // diagonal one at about 1.41 does not.
    EXPECT_EQ(OverlapSphereNonAlloc(glm::vec3(0.0f, 0.0f, 0.0f), 0.8f, few), 3);  // (0,0,0) (1,0,0) (0,0,1)
    EXPECT_EQ(few[0], created[0]);
    EXPECT_EQ(few[1], created[1]);
    // The ball at (0, 0, 1) is the eighth created, because each row holds seven.
    EXPECT_EQ(few[2], created[7]);
    for (std::size_t i = 3; i < few.size(); ++i)
        EXPECT_EQ(few[i], sentinel);

    // A buffer with no room is a valid argument: the count is 0 even though every ball lies within
    // reach.
    std::span<Collider*> none;
    EXPECT_EQ(OverlapSphereNonAlloc(glm::vec3(0.0f), 100.0f, none), 0);
    EXPECT_EQ(OverlapSphere(glm::vec3(3.0f, 0.0f, 2.0f), 35.0f).size(), 35u);
}

TEST_F(PhysicsOverlap, LayerMaskSelectsLayers) {
    Collider& onDefault = Ball(glm::vec3(0.0f), 0);
    Collider& onEight = Ball(glm::vec3(0.5f, 0.0f, 0.0f), 8);
    // The three balls all lie within the query radius of 2, so only the mask decides which are
    // returned.
    Collider& onNine = Ball(glm::vec3(-0.5f, 0.0f, 0.0f), 9);

    EXPECT_EQ(OverlapSphere(glm::vec3(0.0f), 2.0f, LayerMask::Of({8})), std::vector<Collider*>{&onEight});
    EXPECT_EQ(OverlapSphere(glm::vec3(0.0f), 2.0f, LayerMask::Of({0, 9})),
              (std::vector<Collider*>{&onDefault, &onNine}));
    EXPECT_EQ(OverlapSphere(glm::vec3(0.0f), 2.0f).size(), 3u);
    EXPECT_TRUE(OverlapSphere(glm::vec3(0.0f), 2.0f, LayerMask::Nothing()).empty());
    // Layer 32 is refused with an exception instead of being dropped from the mask.
    EXPECT_THROW(LayerMask::Of({32}), std::out_of_range);

    LayerMask::SetLayerName(8, "Enemy");
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 8);
    // An unknown name adds no layer and raises no error, so the mask equals the one built from
    // layer 8 alone.
    EXPECT_EQ(LayerMask::GetMask({"Enemy", "NoSuchLayer"}), LayerMask::Of({8}));
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    LayerMask::SetLayerName(8, "");
    // Once layer 8 no longer carries the name, looking it up gives -1, which callers must check
    // before using the result as a layer.
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), -1);
}

TEST_F(PhysicsOverlap, ShapesFollowTheirWorldPose) {
    // A capsule standing on y: segment from y = -1.5 to 1.5, radius 0.5.
    GameObject& pillar = GameObject::Create("Pillar");
    // The height of 4 includes both caps: half of it less the radius gives the 1.5 at which the
    // segment ends, and the top of the shape is at y = 2.
    auto& capsule = pillar.AddComponent<CapsuleCollider>(glm::vec3(0.0f), 0.5f, 4.0f, 1);
    // A 2 x 2 x 2 box turned 45 degrees about y: its corners reach sqrt(2) along x.
    GameObject& crate = GameObject::Create("Crate");
    crate.transform().position(glm::vec3(10.0f, 0.0f, 0.0f));
    crate.transform().eulerAngles(glm::vec3(0.0f, 45.0f, 0.0f));
    auto& box = crate.AddComponent<BoxCollider>(glm::vec3(2.0f));
    // A unit box stretched four times along x by its parent: it reaches x = 2 from its centre.
    GameObject& wide = GameObject::Create("Wide");
    wide.transform().position(glm::vec3(20.0f, 0.0f, 0.0f));
    wide.transform().localScale(glm::vec3(4.0f, 1.0f, 1.0f));
    // The plank keeps its own scale and takes both the position and the stretch from its parent,
    // so it spans x = 18 to 22 but only 0.5 up and down.
    GameObject& plank = GameObject::Create("Plank", &wide.transform());
    auto& stretched = plank.AddComponent<BoxCollider>(glm::vec3(1.0f));
    // A sphere of radius 0.5 scaled by 3: radius 1.5.
    GameObject& big = GameObject::Create("Big");
    big.transform().position(glm::vec3(30.0f, 0.0f, 0.0f));
    big.transform().localScale(glm::vec3(1.0f, 3.0f, 1.0f));
    auto& sphere = big.AddComponent<SphereCollider>(0.5f);

    // One query and the single collider it should find. The objects stand ten units apart, so a
    // query near one cannot reach another.
    struct Case {
        glm::vec3 at;
        float radius;
        const Collider* expected;  // nullptr: nothing
    };
    // The distances are chosen close to the limit. At (0, 2.05) the cap's centre is 0.55 away,
    // within 0.5 + 0.1, but at 2.15 it is 0.65 away. The point (0.45, 1.9) would be inside a
    // square-ended shape, yet it is about 0.6 from the cap's centre. The last row is exactly 1.5 +
    // 0.5 from the sphere.
    const Case cases[] = {
        {{0.55f, 1.4f, 0.0f}, 0.1f, &capsule},  // beside the cylinder part
        {{0.0f, 2.05f, 0.0f}, 0.1f, &capsule},  // over the top cap
        {{0.0f, 2.15f, 0.0f}, 0.1f, nullptr},   // just above it
        {{0.45f, 1.9f, 0.0f}, 0.01f, nullptr},  // outside the rounded corner
        {{11.3f, 0.0f, 0.0f}, 0.01f, &box},     // inside the turned box's corner
        {{11.5f, 0.0f, 0.0f}, 0.01f, nullptr},  // past it
        {{10.0f, 0.0f, 1.3f}, 0.01f, &box},
        {{21.9f, 0.0f, 0.0f}, 0.01f, &stretched},
        {{22.1f, 0.0f, 0.0f}, 0.01f, nullptr},
        {{20.0f, 0.6f, 0.0f}, 0.01f, nullptr},   // the box is not stretched along y
        {{30.0f, 0.0f, 1.45f}, 0.01f, &sphere},  // the largest scale component counts
        {{30.0f, 0.0f, 1.6f}, 0.01f, nullptr},
        {{32.0f, 0.0f, 0.0f}, 0.5f, &sphere},  // touching counts
    };
    for (const Case& c : cases) {
        const std::vector<Collider*> hits = OverlapSphere(c.at, c.radius);
        if (c.expected == nullptr) {
            EXPECT_TRUE(hits.empty()) << c.at.x << "," << c.at.y << "," << c.at.z;
        } else {
            // The table stores pointers to const while the query returns plain ones, so the cast
            // only makes the vectors comparable.
            EXPECT_EQ(hits, std::vector<Collider*>{const_cast<Collider*>(c.expected)})
                << c.at.x << "," << c.at.y << "," << c.at.z;
        }
    }

    // Moving an object moves its shape.
    crate.transform().position(glm::vec3(50.0f, 0.0f, 0.0f));
    // No step runs between the move and this query, so the shape's pose must be current at query
    // time. The corner that was at 11.3 is now at 51.3.
    EXPECT_TRUE(OverlapSphere(glm::vec3(11.3f, 0.0f, 0.0f), 0.01f).empty());
    EXPECT_EQ(OverlapSphere(glm::vec3(51.3f, 0.0f, 0.0f), 0.01f), std::vector<Collider*>{&box});

    // The closest point lies on the surface, or is the point itself inside.
    const glm::vec3 onTop = capsule.ClosestPoint(glm::vec3(0.0f, 5.0f, 0.0f));
    // From straight above, the nearest point is the tip of the upper cap: 1.5 + 0.5 = 2.
    EXPECT_NEAR(onTop.y, 2.0f, 1e-5f);
    // The point is inside the moved box and must come back unchanged, hence the exact comparison
    // in spite of the rotation.
    EXPECT_EQ(box.ClosestPoint(glm::vec3(50.2f, 0.1f, 0.0f)), glm::vec3(50.2f, 0.1f, 0.0f));
}

// Five balls share one spot, so only their state can make a difference to the result.
TEST_F(PhysicsOverlap, OnlyLiveEnabledCollidersTakePart) {
    SphereCollider& disabled = Ball(glm::vec3(0.0f));
    SphereCollider& inactive = Ball(glm::vec3(0.0f));
    SphereCollider& trigger = Ball(glm::vec3(0.0f));
    SphereCollider& doomed = Ball(glm::vec3(0.0f));
    SphereCollider& live = Ball(glm::vec3(0.0f));
    disabled.enabled(false);
    inactive.gameObject().SetActive(false);
    trigger.isTrigger(true);

    // A disabled collider and one on an inactive object are left out, but a trigger is returned
    // unless the query asks to ignore triggers.
    EXPECT_EQ(OverlapSphere(glm::vec3(0.0f), 1.0f), (std::vector<Collider*>{&trigger, &doomed, &live}));
    EXPECT_EQ(OverlapSphere(glm::vec3(0.0f), 1.0f, LayerMask::Everything(),
                            engine::QueryTriggerInteraction::Ignore),
              (std::vector<Collider*>{&doomed, &live}));

    // A destroyed collider is still found until the end of the frame, then never again.
    engine::Destroy(doomed.gameObject());
    EXPECT_EQ(OverlapSphere(glm::vec3(0.0f), 1.0f).size(), 3u);
    // Ends the frame, which is when the destruction takes effect. From here on the reference to
    // the destroyed ball must not be used.
    runtime.Step(0.02f);
    EXPECT_EQ(OverlapSphere(glm::vec3(0.0f), 1.0f), (std::vector<Collider*>{&trigger, &live}));
    EXPECT_TRUE(engine::Physics::CheckSphere(glm::vec3(0.0f), 1.0f));
    EXPECT_FALSE(engine::Physics::CheckSphere(glm::vec3(5.0f), 1.0f));

    inactive.gameObject().SetActive(true);
    // The reactivated ball joins the trigger and the live one. The disabled one stays out, since
    // its own flag was never set back.
    EXPECT_EQ(OverlapSphere(glm::vec3(0.0f), 1.0f).size(), 3u);
}

TEST_F(PhysicsOverlap, BadQueriesAndShapesAreRefused) {
    Ball(glm::vec3(0.0f));
    std::array<Collider*, 4> hits{};
    EXPECT_THROW(OverlapSphereNonAlloc(glm::vec3(0.0f), -1.0f, hits), std::invalid_argument);
    // NaN compares false with everything, so a check for a negative radius alone would let it
    // through.
    EXPECT_THROW(OverlapSphere(glm::vec3(0.0f), std::numeric_limits<float>::quiet_NaN()),
                 std::invalid_argument);
    EXPECT_THROW(OverlapSphere(glm::vec3(std::numeric_limits<float>::infinity(), 0.0f, 0.0f), 1.0f),
                 std::invalid_argument);
    GameObject& go = GameObject::Create("Shape");
    auto& sphere = go.AddComponent<SphereCollider>(-2.0f);
    EXPECT_EQ(sphere.radius(), 2.0f);  // taken by magnitude
    EXPECT_THROW(sphere.radius(std::numeric_limits<float>::infinity()), std::invalid_argument);
    auto& capsule = go.AddComponent<CapsuleCollider>();
    // The direction is an axis index from 0 to 2, so 3 is the first value out of range.
    EXPECT_THROW(capsule.direction(3), std::out_of_range);
    // The three are the ball, the sphere and the default capsule, each of which contains the
    // origin.
    EXPECT_EQ(OverlapSphere(glm::vec3(0.0f), 0.0f).size(), 3u);  // a zero-radius query is a point test
}

}  // namespace
