#pragma once
// The parts of the camera rig: the rendering camera, the virtual camera that follows the car and the camera
// brain that moves the camera to the live virtual camera. Set once at start-up from the rig.

#include "engine/core/Handle.h"
#include "engine/world/Camera.h"
#include "engine/world/CameraBrain.h"
#include "game/core/services/IService.h"

namespace Vexmoor {

class CameraService : public IService {
public:
    engine::Camera* CurrentCamera() const noexcept { return _currentCamera.Get(); }
    void CurrentCamera(engine::Handle<engine::Camera> camera) noexcept { _currentCamera = camera; }

    engine::VirtualCamera* CurrentVirtualCamera() const noexcept { return _currentVirtualCamera.Get(); }
    void CurrentVirtualCamera(engine::Handle<engine::VirtualCamera> camera) noexcept {
        _currentVirtualCamera = camera;
    }

    engine::CameraBrain* CameraBrain() const noexcept { return _cameraBrain.Get(); }
    void CameraBrain(engine::Handle<engine::CameraBrain> brain) noexcept { _cameraBrain = brain; }

private:
    engine::Handle<engine::Camera> _currentCamera;
    engine::Handle<engine::VirtualCamera> _currentVirtualCamera;
    engine::Handle<engine::CameraBrain> _cameraBrain;
};

}  // namespace Vexmoor
