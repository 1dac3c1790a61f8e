// MaterialProperty on a renderer, and the follow camera.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"
#include "game/common/helpers/CameraController.h"
#include "game/common/helpers/MaterialProperty.h"
#include "game/configs/GameConfig.h"

namespace {

// Checks two helpers on live engine objects: a colour override written to one material slot of a
// renderer, and a camera controller that follows a transform. Each test builds its own objects
// while the fixture's runtime exists, calls the helper, then reads the result back from the
// renderer or the camera. The follow tests keep hold of the config they give the controller, so a
// field changed between updates takes effect on the next one.
class HelpersExtRender : public ::testing::Test {
protected:
    engine::Runtime runtime;
};

TEST_F(HelpersExtRender, SetPropertyChangesOneColourOfOneSlotAndKeepsTheRest) {
    const int tint = engine::Shader::PropertyToID("_Color");
    const int fade = engine::Shader::PropertyToID("_Fade");
    engine::Renderer& a = engine::GameObject::Create("A").AddComponent<engine::Renderer>(2);
    engine::Renderer& b = engine::GameObject::Create("B").AddComponent<engine::Renderer>(1);
    engine::MaterialPropertyBlock own;
    own.SetFloat(fade, 0.5f);
    // Slot 1 starts with a float override that the colour write could wipe out. Slot 0 gets no
    // block, so the test can show that none appears there.
    a.SetPropertyBlock(own, 1);

    MaterialProperty::SetProperty(a, tint, engine::Color(1.0f, 0.5f, 0.25f, 0.75f), 1);
    EXPECT_EQ(a.GetColor(1, tint), glm::vec4(1.0f, 0.5f, 0.25f, 0.75f));
    EXPECT_EQ(a.GetFloat(1, fade), 0.5f) << "the slot's other overrides stay";
    EXPECT_FALSE(a.HasPropertyBlock(0));

    // The shared block carries nothing from one renderer to the next.
    MaterialProperty::SetProperty(b, tint, engine::Color::blue, 0);
    // Had the shared block kept the first renderer's 0.5 fade, it would turn up in this copy.
    engine::MaterialPropertyBlock readBack;
    b.GetPropertyBlock(readBack, 0);
    EXPECT_EQ(readBack.GetColor(tint), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_FALSE(readBack.HasFloat(fade));
    EXPECT_EQ(&MaterialProperty::SharedBlock(), &MaterialProperty::SharedBlock());

    // This renderer has one slot, so index 1 is just past the end. The throw must leave slot 0
    // blue.
    EXPECT_THROW(MaterialProperty::SetProperty(b, tint, engine::Color::red, 1), std::out_of_range);
    EXPECT_EQ(b.GetColor(0, tint), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
}

TEST_F(HelpersExtRender, CameraTurnsToTheConfiguredRotationAndEasesTowardsTheTarget) {
    engine::Camera& camera = engine::GameObject::Create("Main Camera").AddComponent<engine::Camera>();
    camera.transform().position(glm::vec3(0.0f, 0.0f, 0.0f));
    engine::GameObject& car = engine::GameObject::Create("Car");
    car.transform().position(glm::vec3(10.0f, 0.0f, 20.0f));

    auto config = std::make_shared<Vexmoor::GameConfig>();
    config->CameraRotation = glm::vec3(30.0f, 90.0f, 0.0f);
    config->CameraOffset = glm::vec3(0.0f, 10.0f, -20.0f);
    config->CarSpeed = 0.25f;

    // The controller is given no camera, yet has found and turned it by the time the constructor
    // returns: no update runs before these checks.
    Vexmoor::CameraController controller(car.transform(), config);
    EXPECT_EQ(controller.camera(), &camera);
    const glm::vec3 euler = camera.transform().eulerAngles();
    EXPECT_NEAR(euler.x, 30.0f, 1e-3f);
    EXPECT_NEAR(euler.y, 90.0f, 1e-3f);
    EXPECT_NEAR(euler.z, 0.0f, 1e-3f);

    // Goal (10, 10, 0): a quarter of the way each update.
    controller.UpdateCamera();
    EXPECT_EQ(camera.transform().position(), glm::vec3(2.5f, 2.5f, 0.0f));
    // 7.5 units remain on x and y, and a quarter of that is 1.875, giving 4.375.
    controller.UpdateCamera();
    EXPECT_EQ(camera.transform().position(), glm::vec3(4.375f, 4.375f, 0.0f));

    // The fraction is clamped: above 1 snaps to the goal, below 0 and NaN stay put.
    config->CarSpeed = 8.0f;
    car.transform().position(glm::vec3(-4.0f, 2.0f, 40.0f));
    controller.UpdateCamera();
    EXPECT_EQ(camera.transform().position(), glm::vec3(-4.0f, 12.0f, 20.0f));
    for (float speed : {-1.0f, std::numeric_limits<float>::quiet_NaN()}) {
        config->CarSpeed = speed;
        // The goal is now (100, 10, -20), so even a small step would show.
        car.transform().position(glm::vec3(100.0f, 0.0f, 0.0f));
        controller.UpdateCamera();
        EXPECT_EQ(camera.transform().position(), glm::vec3(-4.0f, 12.0f, 20.0f)) << speed;
    }

    // A destroyed target leaves the camera where it is.
    config->CarSpeed = 1.0f;
    engine::Destroy(car);
    // With a fraction of 1, following the last known target position would snap the camera away at
    // once.
    runtime.Step(0.02f);
    controller.UpdateCamera();
    EXPECT_EQ(camera.transform().position(), glm::vec3(-4.0f, 12.0f, 20.0f));
}

TEST_F(HelpersExtRender, WithoutACameraOrAConfigTheControllerIsSafe) {
    engine::GameObject& car = engine::GameObject::Create("Car");
    auto config = std::make_shared<Vexmoor::GameConfig>();
    config->CarSpeed = 1.0f;
    Vexmoor::CameraController controller(car.transform(), config);
    EXPECT_EQ(controller.camera(), nullptr);
    controller.UpdateCamera();  // nothing to move

    // A null config is refused at construction, not at the first update.
    EXPECT_THROW(Vexmoor::CameraController(car.transform(), nullptr), std::invalid_argument);
}

}  // namespace
