/*
 * Makes the main camera follow a target at a configured offset. The constructor finds the camera
 * and sets its rotation once; each UpdateCamera call then moves it part of the way to the goal. If
 * camera or target is gone, the update does nothing.
 */
#include "game/common/helpers/CameraController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "game/configs/GameConfig.h"

namespace Vexmoor {

CameraController::CameraController(engine::Transform& target, std::shared_ptr<const GameConfig> config)
    : _target(&target), _gameConfig(std::move(config)), _camera(engine::Camera::main()) {
    if (!_gameConfig) {
        throw std::invalid_argument("CameraController: the game config is null");
    }
    if (engine::Camera* camera = _camera.Get()) {
        camera->transform().eulerAngles(_gameConfig->CameraRotation);
    }
}

void CameraController::UpdateCamera() {
    engine::Camera* camera = _camera.Get();
    engine::Transform* target = _target.Get();
    if (camera == nullptr || target == nullptr) {
        return;
    }
    // A NaN speed would poison the camera's position for good: it moves nothing instead.
    const float speed = std::isnan(_gameConfig->CarSpeed) ? 0.0f : _gameConfig->CarSpeed;
    // CarSpeed serves as the share of the gap closed per call, not scaled by frame time: at 0.1 a
    // gap of 10 shrinks to 9, and 1 or more lands on the goal.
    const float t = std::clamp(speed, 0.0f, 1.0f);
    const glm::vec3 from = camera->transform().position();
    const glm::vec3 goal = target->position() + _gameConfig->CameraOffset;
    const glm::vec3 delta = goal - from;
    const glm::vec3 step = delta * t;
    camera->transform().position(from + step);
}

}  // namespace Vexmoor
