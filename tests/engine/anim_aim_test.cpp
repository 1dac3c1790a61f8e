#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/core/Engine.h"
#include "engine/world/AimConstraint.h"

namespace {

using engine::AimConstraint;
using engine::GameObject;
namespace geo = engine::geo;

// Yaw of a direction in the ground plane, degrees (0 along +z, 90 along +x).
float Yaw(const glm::vec3& v) {
    return std::atan2(v.x, v.z) * geo::kRad2Deg;
}

// The angle the squad's firing test measures: in the ground plane, between the weapon's forward and the
// direction from the weapon to the target.
float GroundAngle(const engine::Transform& weapon, const glm::vec3& target) {
    glm::vec3 forward = weapon.forward();
    glm::vec3 toTarget = target - weapon.position();
    forward.y = 0.0f;
    toTarget.y = 0.0f;
    return geo::Angle(forward, toTarget);
}

class AimTest : public ::testing::Test {
protected:
    AimTest()
        : body(GameObject::Create("Body")),
          chest(GameObject::Create("Chest", &body.transform())),
          weapon(GameObject::Create("Weapon", &chest.transform())),
          target(GameObject::Create("AimTarget")),
          aim(chest.AddComponent<AimConstraint>()) {
        chest.transform().localPosition(glm::vec3(0.0f, 1.5f, 0.0f));
        weapon.transform().localPosition(glm::vec3(0.2f, 0.0f, 0.6f));
        aim.AddSource(target.transform());
    }

    engine::Runtime runtime;
    GameObject& body;
    GameObject& chest;
    GameObject& weapon;
    GameObject& target;
    AimConstraint& aim;
};

TEST_F(AimTest, TurnsTheForwardAxisToTheAimPointInTheGroundPlane) {
    target.transform().position(glm::vec3(10.0f, 6.0f, 10.0f));  // high up and to the right
    runtime.Step(0.02f);
    const glm::vec3 forward = chest.transform().forward();
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);  // stays level
    EXPECT_NEAR(Yaw(forward), 45.0f, 1e-3f);
    EXPECT_NEAR(chest.transform().up().y, 1.0f, 1e-5f);
    // The weapon sits on the chest beside the axis, so it points almost (not exactly) at the target.
    EXPECT_LT(GroundAngle(weapon.transform(), target.transform().position()), 5.0f);

    // It follows the point every frame.
    target.transform().position(glm::vec3(-10.0f, 0.0f, 0.0f));
    runtime.Step(0.02f);
    EXPECT_NEAR(Yaw(chest.transform().forward()), -90.0f, 1e-3f);
}

TEST_F(AimTest, TurnedParentOffsetAndWeight) {
    body.transform().eulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));  // the body faces +x
    target.transform().position(glm::vec3(0.0f, 1.5f, 20.0f));   // straight ahead along world +z
    runtime.Step(0.02f);
    EXPECT_NEAR(Yaw(chest.transform().forward()), 0.0f, 1e-3f);  // world aim, whatever the parent does

    aim.offset(glm::vec3(0.0f, 12.0f, 0.0f));
    runtime.Step(0.02f);
    EXPECT_NEAR(Yaw(chest.transform().forward()), 12.0f, 1e-3f);

    aim.offset(glm::vec3(0.0f));
    aim.weight(0.5f);  // half-way between the rest pose (facing +x with the body) and the aim
    runtime.Step(0.02f);
    EXPECT_NEAR(Yaw(chest.transform().forward()), 45.0f, 1e-3f);

    aim.weight(0.0f);
    runtime.Step(0.02f);
    EXPECT_NEAR(Yaw(chest.transform().forward()), 90.0f, 1e-3f);
    aim.weight(7.0f);
    EXPECT_EQ(aim.weight(), 1.0f);
}

TEST_F(AimTest, WithoutALiveSourceTheRestPoseReturns) {
    chest.transform().localEulerAngles(glm::vec3(0.0f, 30.0f, 0.0f));
    aim.restLocalRotation(chest.transform().localRotation());
    target.transform().position(glm::vec3(5.0f, 0.0f, -5.0f));
    runtime.Step(0.02f);
    EXPECT_NEAR(Yaw(chest.transform().forward()), 135.0f, 1e-3f);

    engine::Destroy(target);
    runtime.Step(0.02f);  // destroyed at the end of this frame
    runtime.Step(0.02f);
    EXPECT_NEAR(Yaw(chest.transform().forward()), 30.0f, 1e-3f);

    // Weighted sources: the mean of (0,0,10) twice and (10,0,10) once aims at (10/3, 0, 10).
    auto& a = GameObject::Create("A");
    auto& b = GameObject::Create("B");
    a.transform().position(glm::vec3(0.0f, 1.5f, 10.0f));
    b.transform().position(glm::vec3(10.0f, 1.5f, 10.0f));
    aim.ClearSources();
    aim.AddSource(a.transform(), 2.0f);
    aim.AddSource(b.transform(), 1.0f);
    runtime.Step(0.02f);
    EXPECT_NEAR(Yaw(chest.transform().forward()), std::atan2(10.0f / 3.0f, 10.0f) * geo::kRad2Deg, 1e-3f);
    EXPECT_THROW(aim.AddSource(a.transform(), -1.0f), std::invalid_argument);
}

TEST_F(AimTest, FreePlaneAndAnotherAimAxis) {
    aim.plane(engine::AimPlane::Free);
    target.transform().position(glm::vec3(0.0f, 11.5f, 10.0f));  // 45 degrees up from the chest
    runtime.Step(0.02f);
    const glm::vec3 forward = chest.transform().forward();
    EXPECT_NEAR(forward.y, std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(forward.z, std::sqrt(0.5f), 1e-5f);

    // Point the chest's right axis at a target on the ground plane.
    aim.plane(engine::AimPlane::Ground);
    aim.aimAxis(glm::vec3(1.0f, 0.0f, 0.0f));
    target.transform().position(glm::vec3(0.0f, 0.0f, -10.0f));
    runtime.Step(0.02f);
    const glm::vec3 right = chest.transform().right();
    EXPECT_NEAR(right.x, 0.0f, 1e-5f);
    EXPECT_NEAR(right.z, -1.0f, 1e-5f);
    EXPECT_THROW(aim.aimAxis(glm::vec3(0.0f)), std::invalid_argument);

    // Disabled, it leaves the object alone.
    aim.enabled(false);
    target.transform().position(glm::vec3(10.0f, 0.0f, 0.0f));
    runtime.Step(0.02f);
    EXPECT_NEAR(chest.transform().right().z, -1.0f, 1e-5f);
}

TEST(AimTemplate, RestPoseIsTakenOnceTheTemplateIsBuilt) {
    engine::Runtime runtime;
    const engine::Template chest("Chest", []() -> GameObject& {
        GameObject& root = GameObject::Create("Chest");
        root.AddComponent<AimConstraint>();
        root.transform().localEulerAngles(
            glm::vec3(0.0f, 60.0f, 0.0f));  // posed after the constraint was added
        return root;
    });
    auto& aim = engine::Instantiate<AimConstraint>(chest);
    runtime.Step(0.02f);  // no source: the rest pose
    EXPECT_NEAR(Yaw(aim.transform().forward()), 60.0f, 1e-3f);
}

}  // namespace
