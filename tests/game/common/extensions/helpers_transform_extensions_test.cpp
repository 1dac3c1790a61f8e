/*
 * Checks how the transform helpers turn an object towards a point and how a layer spreads through
 * a hierarchy. The turning tests start from a newly created object and read back its forward
 * vector, within a tolerance because rotations round. The limited turn is called repeatedly on one
 * object, so each call continues from the rotation the last one left.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <stdexcept>

#include "engine/base/Geometry.h"
#include "engine/core/Engine.h"
#include "game/common/extensions/TransformExtensions.h"
#include "game/common/helpers/Utils.h"

namespace {

class HelpersTransformExtensions : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(HelpersTransformExtensions, LookAtXZFacesThePointInTheGroundPlane) {
    engine::GameObject& go = engine::GameObject::Create("Turret");
    go.transform().position(glm::vec3(1.0f, 0.0f, 1.0f));
    // The offset is (10, 50, 0). Dropping its height leaves +x, while keeping it would tilt
    // forward.y up to about 0.98.
    TransformExtensions::LookAtXZ(go.transform(),
                                  glm::vec3(11.0f, 50.0f, 1.0f));  // far above and to the right
    const glm::vec3 forward = go.transform().forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
}

TEST_F(HelpersTransformExtensions, LimitedTurnsApproachTheTarget) {
    engine::GameObject& go = engine::GameObject::Create("Turret");
    // The target lies 90 degrees from the starting +z direction, so steps of 30 need three calls.
    // Its height of 3 must not count, or the final direction would be about 17 degrees off +x.
    const glm::vec3 right(10.0f, 3.0f, 0.0f);
    TransformExtensions::LookAtXZ(go.transform(), right, 30.0f);
    EXPECT_NEAR(engine::geo::Angle(go.transform().forward(), glm::vec3(0.0f, 0.0f, 1.0f)), 30.0f, 1e-3f);
    TransformExtensions::LookAtXZ(go.transform(), right, 30.0f);
    TransformExtensions::LookAtXZ(go.transform(), right, 30.0f);
    EXPECT_NEAR(engine::geo::Angle(go.transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-3f);
    TransformExtensions::LookAtXZ(go.transform(), right, 30.0f);  // there: stays
    EXPECT_NEAR(engine::geo::Angle(go.transform().forward(), glm::vec3(1.0f, 0.0f, 0.0f)), 0.0f, 1e-3f);
}

TEST_F(HelpersTransformExtensions, LookAtSmoothUsesTheFullDirection) {
    engine::GameObject& go = engine::GameObject::Create("Turret");
    const glm::vec3 up(0.0f, 10.0f, 10.0f);  // 45 degrees up
    // The limit of 90 exceeds the 45 degrees needed, so one call finishes the turn. Unlike
    // LookAtXZ, the height counts: y and z both end near 0.707.
    TransformExtensions::LookAtSmooth(go.transform(), up, 90.0f);
    const glm::vec3 expected = engine::geo::Normalize(up);
    const glm::vec3 forward = go.transform().forward();
    EXPECT_NEAR(forward.y, expected.y, 1e-5f);
    EXPECT_NEAR(forward.z, expected.z, 1e-5f);
}

TEST_F(HelpersTransformExtensions, SetLayerRecursivelyReachesEveryDescendant) {
    engine::GameObject& root = engine::GameObject::Create("Root");
    engine::GameObject& child = engine::GameObject::Create("Child", &root.transform());
    engine::GameObject& grandChild = engine::GameObject::Create("GrandChild", &child.transform());
    engine::GameObject& other = engine::GameObject::Create("Other");
    // An inactive object must still get the layer, so the walk may not skip it.
    grandChild.SetActive(false);

    Vexmoor::Utils::SetLayerRecursively(root, 5);
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(child.layer(), 5);
    EXPECT_EQ(grandChild.layer(), 5);
    EXPECT_EQ(other.layer(), 0);

    // 32 is rejected with an exception, and the child still has layer 5 afterwards, so the failed
    // call has not reached the descendants.
    EXPECT_THROW(Vexmoor::Utils::SetLayerRecursively(root, 32), std::out_of_range);
    EXPECT_EQ(child.layer(), 5);
}

}  // namespace
