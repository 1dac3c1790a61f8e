#pragma once
// A plain follow camera: keeps the main camera at the configured rotation and eases it towards a target plus
// the configured offset, one step per UpdateCamera call.

#include <memory>

#include "engine/core/Handle.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace Vexmoor {

struct GameConfig;

class CameraController {
public:
    // Stores the target and the configuration (read again on every update, so edits take effect), takes the
    // main camera and turns it to GameConfig::CameraRotation (Euler degrees). Without a main camera the
    // controller has nothing to move and every update does nothing. A null configuration throws
    // std::invalid_argument.
    CameraController(engine::Transform& target, std::shared_ptr<const GameConfig> config);

    // Moves the camera from where it is towards the target's position plus GameConfig::CameraOffset by the
    // fraction GameConfig::CarSpeed clamped to [0, 1] (NaN moves nothing). Does nothing once the camera or
    // the target is gone.
    void UpdateCamera();

    engine::Camera* camera() const noexcept { return _camera.Get(); }

private:
    engine::Handle<engine::Transform> _target;
    std::shared_ptr<const GameConfig> _gameConfig;
    engine::Handle<engine::Camera> _camera;
};

}  // namespace Vexmoor
