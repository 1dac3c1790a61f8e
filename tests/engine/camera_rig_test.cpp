/*
 * Checks a camera's mapping between world, screen and viewport, and how a brain poses that camera
 * from the virtual cameras in the scene. The base fixture provides a runtime and one camera; the
 * derived one adds a manually updated brain on the same object and a virtual camera that follows a
 * car. Mapping tests compare with worked-out pixels or map there and back. Brain tests change
 * targets, offsets or priorities and then request an update, since in manual mode the camera keeps
 * its old pose until asked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "engine/base/Geometry.h"
#include "engine/core/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"

namespace {

using engine::Camera;
using engine::CameraBrain;
using engine::CameraLens;
using engine::GameObject;
using engine::VirtualCamera;
namespace geo = engine::geo;

// Compares by component, because projection and rotation leave small rounding errors.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Heading in degrees, measured from +z towards +x: (1, 0, 0) gives 90 and (-1, 0, 1) gives -45.
// Height is ignored.
float Yaw(const glm::vec3& v) {
    return std::atan2(v.x, v.z) * geo::kRad2Deg;
}

class CameraTest : public ::testing::Test {
protected:
    // Needs the runtime to exist already, so runtime is declared before camera.
    CameraTest() : camera(GameObject::Create("Main Camera").AddComponent<Camera>()) {}

    engine::Runtime runtime;
    Camera& camera;
};

TEST_F(CameraTest, ScreenMappingOfAnAxisAlignedCamera) {
    EXPECT_EQ(camera.pixelWidth(), 1080);
    EXPECT_EQ(camera.pixelHeight(), 1920);
    // The field of view is vertical. At 90 degrees half the height equals the depth, as tan 45° is
    // 1, and the width is 20 * 1080 / 1920 = 11.25.
    camera.fieldOfView(90.0f);  // at depth 10 the view is 20 high and 11.25 wide
    ExpectNear(camera.WorldToScreenPoint(glm::vec3(0.0f, 0.0f, 10.0f)), glm::vec3(540.0f, 960.0f, 10.0f));
    ExpectNear(camera.WorldToScreenPoint(glm::vec3(0.0f, 10.0f, 10.0f)), glm::vec3(540.0f, 1920.0f, 10.0f));
    // Pixels count from the bottom left: x = -5.625 is the left edge, and y = -5 is halfway from
    // centre to bottom, 960 - 480.
    ExpectNear(camera.WorldToScreenPoint(glm::vec3(-5.625f, -5.0f, 10.0f)), glm::vec3(0.0f, 480.0f, 10.0f));
    // The same height at twice the depth reaches half as far from the centre: 960 + 960 * 10 / 20
    // = 1440.
    ExpectNear(camera.WorldToScreenPoint(glm::vec3(0.0f, 10.0f, 20.0f)), glm::vec3(540.0f, 1440.0f, 20.0f));
    ExpectNear(camera.ScreenToWorldPoint(glm::vec3(1080.0f, 1920.0f, 4.0f)), glm::vec3(2.25f, 4.0f, 4.0f));
    // Viewport coordinates run from 0 to 1 across the view, so halfway up from the centre is 0.75.
    // The depth is kept.
    ExpectNear(camera.WorldToViewportPoint(glm::vec3(0.0f, 5.0f, 10.0f)), glm::vec3(0.5f, 0.75f, 10.0f));

    camera.orthographic(true);
    // The size is half the view height. Half the width is then 5 * 1080 / 1920 = 2.8125, the right
    // edge tested below.
    camera.orthographicSize(5.0f);  // 10 high, 5.625 wide at every depth
    ExpectNear(camera.WorldToScreenPoint(glm::vec3(2.8125f, 5.0f, 3.0f)), glm::vec3(1080.0f, 1920.0f, 3.0f));
    ExpectNear(camera.ScreenToWorldPoint(glm::vec3(540.0f, 0.0f, 7.0f)), glm::vec3(0.0f, -5.0f, 7.0f));

    // A point in the camera's own plane maps to finite numbers.
    camera.orthographic(false);
    // The camera stands at the origin, so z = 0 is depth 0, where a plain perspective divide would
    // give infinities.
    const glm::vec3 flat = camera.WorldToScreenPoint(glm::vec3(1.0f, 1.0f, 0.0f));
    EXPECT_TRUE(std::isfinite(flat.x) && std::isfinite(flat.y));
    EXPECT_EQ(flat.z, 0.0f);
}

TEST_F(CameraTest, MappingsRoundTripForAPlacedCamera) {
    camera.transform().position(glm::vec3(3.0f, 8.0f, -12.0f));
    // Turned about all three axes, so a wrong rotation order or sign would show up in the round
    // trip.
    camera.transform().eulerAngles(glm::vec3(25.0f, -30.0f, 5.0f));
    camera.SetPixelSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera.aspect(), 1920.0f / 1080.0f);
    const glm::vec3 points[] = {{0.0f, 0.0f, 0.0f}, {10.0f, -2.0f, 30.0f}, {-4.0f, 12.0f, 5.0f}};
    for (bool orthographic : {false, true}) {
        camera.orthographic(orthographic);
        for (const glm::vec3& p : points) {
            const glm::vec3 screen = camera.WorldToScreenPoint(p);
            // The screen point carries its depth in z, which is what makes the way back
            // unambiguous.
            ExpectNear(camera.ScreenToWorldPoint(screen), p, 1e-3f);
            // The depth is the distance along the camera's forward axis.
            EXPECT_NEAR(screen.z, glm::dot(p - camera.transform().position(), camera.transform().forward()),
                        1e-3f);
        }
    }
    camera.ResetPixelSize();
    EXPECT_EQ(camera.pixelWidth(), Camera::defaultPixelWidth());
    // At 180 degrees the half angle is 90, whose tangent is unbounded. A zero width below would
    // leave no usable aspect.
    EXPECT_THROW(camera.fieldOfView(180.0f), std::invalid_argument);
    EXPECT_THROW(camera.SetPixelSize(0, 10), std::invalid_argument);
}

TEST_F(CameraTest, MainIsTheFirstLiveCamera) {
    GameObject& other = GameObject::Create("Other");
    auto& second = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &camera);
    // Disabling the component or deactivating its object both take a camera out of the running;
    // with none left the result is null.
    camera.enabled(false);
    EXPECT_EQ(Camera::main(), &second);
    other.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

class VirtualCameraTest : public CameraTest {
protected:
    // The base fixture is constructed first, so camera is ready to receive the brain. The car at z
    // = 100 and the offset (0, 6, -8) give the expected position (0, 6, 92) used in the tests.
    VirtualCameraTest()
        : brain(camera.gameObject().AddComponent<CameraBrain>(CameraBrain::UpdateMethod::ManualUpdate)),
          car(GameObject::Create("Car")),
          carCam(GameObject::Create("CarCam").AddComponent<VirtualCamera>()) {
        car.transform().position(glm::vec3(0.0f, 0.0f, 100.0f));
        carCam.follow(car.transform());
        carCam.followOffset(glm::vec3(0.0f, 6.0f, -8.0f));
        carCam.transform().eulerAngles(glm::vec3(30.0f, 0.0f, 0.0f));
    }

    CameraBrain& brain;
    GameObject& car;
    VirtualCamera& carCam;
};

TEST_F(VirtualCameraTest, FollowsWithItsOffsetAndKeepsItsOwnRotationWithoutALookAtTarget) {
    brain.ManualUpdate();
    EXPECT_EQ(brain.ActiveVirtualCamera(), engine::Handle<VirtualCamera>(carCam));
    ExpectNear(camera.transform().position(), glm::vec3(0.0f, 6.0f, 92.0f));
    EXPECT_NEAR(
        geo::Angle(camera.transform().rotation(), geo::EulerToQuaternion(glm::vec3(30.0f, 0.0f, 0.0f))), 0.0f,
        1e-2f);
    ExpectNear(carCam.transform().position(), glm::vec3(0.0f, 6.0f, 92.0f));  // the pose is written back

    // The default binding turns the offset with the target's heading only.
    car.transform().eulerAngles(glm::vec3(20.0f, 90.0f, 0.0f));
    brain.ManualUpdate();
    // A heading of 90 degrees turns the offset's -8 along z into -8 along x. The car's 20 degree
    // pitch is left out, so the height stays 6.
    ExpectNear(camera.transform().position(), glm::vec3(-8.0f, 6.0f, 100.0f));
    carCam.bindingMode(engine::CameraBindingMode::WorldSpace);
    brain.ManualUpdate();
    // In world space the offset is not turned at all, so the car's rotation stops mattering.
    ExpectNear(camera.transform().position(), glm::vec3(0.0f, 6.0f, 92.0f));
    carCam.bindingMode(engine::CameraBindingMode::LockToTarget);
    car.transform().eulerAngles(
        glm::vec3(0.0f, 0.0f, 90.0f));  // rolled onto its side: the offset's up turns to -x
    brain.ManualUpdate();
    // Locked to the target, the offset takes the full rotation: the roll turns (0, 6, -8) into
    // (-6, 0, -8).
    ExpectNear(camera.transform().position(), glm::vec3(-6.0f, 0.0f, 92.0f));
}

TEST_F(VirtualCameraTest, ManualModeMovesTheCameraOnlyWhenAsked) {
    runtime.Step(0.02f);
    ExpectNear(camera.transform().position(), glm::vec3(0.0f));
    brain.ManualUpdate();
    car.transform().position(glm::vec3(0.0f, 0.0f, 200.0f));
    runtime.Step(0.02f);
    // The car has moved to 200, yet the camera still shows the pose of the last manual update.
    ExpectNear(camera.transform().position(), glm::vec3(0.0f, 6.0f, 92.0f));

    brain.updateMethod(CameraBrain::UpdateMethod::LateUpdate);
    runtime.Step(0.02f);
    // Now the step itself updates the camera: 200 - 8 = 192.
    ExpectNear(camera.transform().position(), glm::vec3(0.0f, 6.0f, 192.0f));
}

TEST_F(VirtualCameraTest, TheHighestPriorityIsLiveAndLooksAtItsTarget) {
    GameObject& boss = GameObject::Create("Boss");
    boss.transform().position(glm::vec3(10.0f, 0.0f, 110.0f));
    GameObject& hit = GameObject::Create("HitPosition", &boss.transform());
    // Puts the look-at point at (10, 2, 110) in the world, level with bossCam and straight ahead
    // of it.
    hit.transform().localPosition(glm::vec3(0.0f, 2.0f, 0.0f));
    auto& bossCam = GameObject::Create("BossCam").AddComponent<VirtualCamera>(-1);
    bossCam.transform().position(glm::vec3(10.0f, 2.0f, 100.0f));
    bossCam.lookAt(hit.transform());
    CameraLens lens;
    lens.fieldOfView = 40.0f;
    bossCam.lens(lens);

    brain.ManualUpdate();
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &carCam);  // 10 over -1
    EXPECT_EQ(camera.fieldOfView(), 60.0f);

    bossCam.priority(1000);  // the boss introduction
    brain.ManualUpdate();
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &bossCam);
    ExpectNear(camera.transform().position(), glm::vec3(10.0f, 2.0f, 100.0f));
    ExpectNear(camera.transform().forward(), glm::vec3(0.0f, 0.0f, 1.0f));  // at the hit position, level
    // The live virtual camera's lens is applied to the real camera along with its pose.
    EXPECT_EQ(camera.fieldOfView(), 40.0f);

    // The tracked-object offset is taken in the target's axes: it turns with the boss.
    bossCam.trackedObjectOffset(glm::vec3(-10.0f, 0.0f, 0.0f));
    boss.transform().eulerAngles(glm::vec3(0.0f, 90.0f, 0.0f));
    brain.ManualUpdate();
    // Turned by 90 degrees, the boss's -x points along +z. The aim point becomes (10, 2, 120),
    // still straight ahead.
    EXPECT_NEAR(Yaw(camera.transform().forward()), 0.0f, 1e-3f);
    boss.transform().eulerAngles(glm::vec3(0.0f, 0.0f, 0.0f));
    brain.ManualUpdate();
    // Unturned, the aim point is (0, 2, 110). Seen from (10, 2, 100) that is (-10, 0, 10), a yaw
    // of -45.
    EXPECT_NEAR(Yaw(camera.transform().forward()), -45.0f, 1e-3f);

    bossCam.priority(-1);  // after it
    brain.ManualUpdate();
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &carCam);
    EXPECT_EQ(camera.fieldOfView(), 60.0f);

    // On equal priority the camera activated last wins; inactive ones never do.
    bossCam.priority(10);
    brain.ManualUpdate();
    // Both are at 10 now, and bossCam was created after carCam.
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &bossCam);
    carCam.gameObject().SetActive(false);
    // Switching off and on again makes carCam the latest activated, so it wins the tie without a
    // change of priority.
    carCam.gameObject().SetActive(true);
    brain.ManualUpdate();
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &carCam);
    carCam.enabled(false);
    brain.ManualUpdate();
    EXPECT_EQ(brain.ActiveVirtualCamera().Get(), &bossCam);
    bossCam.gameObject().SetActive(false);
    brain.ManualUpdate();
    // With carCam disabled and bossCam inactive there is no candidate, and the brain reports an
    // empty handle.
    EXPECT_FALSE(brain.ActiveVirtualCamera());

    EXPECT_THROW(bossCam.lens(CameraLens{0.0f, 0.3f, 1000.0f, 5.0f}), std::invalid_argument);
}

}  // namespace
