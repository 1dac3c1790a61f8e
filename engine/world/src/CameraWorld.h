#pragma once
// The cameras and virtual cameras of one runtime, in creation order (a per-runtime service).

#include <cstdint>

#include "ComponentRegistry.h"

namespace engine {
class Camera;
class VirtualCamera;
}  // namespace engine

namespace engine::detail {

class CameraWorld {
public:
    ComponentRegistry<Camera> cameras;
    ComponentRegistry<VirtualCamera> virtualCameras;
    // Counts virtual camera activations: on equal priority the camera activated last wins.
    std::uint64_t activations = 0;
};

}  // namespace engine::detail
