#pragma once
// The game session: a runtime with the first scene, stepped frame by frame until the frame budget is spent or a
// stop is requested.

#include <cstdint>
#include <functional>
#include <string>

#include "AppOptions.h"

namespace Vexmoor {

// The scene loaded at start-up.
inline constexpr const char* kFirstSceneName = "Boot";

// Runs a session with `options` (its data folder must exist). Each frame steps the runtime with a real delta of one
// frame at the target frame rate (60 frames per second unless the game sets another). With a frame budget
// (options.frames) the frames run back to back; without one the loop keeps to real time until `stopRequested`
// returns true (it is asked before every frame). Returns the number of frames stepped.
std::int64_t RunSession(const AppOptions& options, const std::function<bool()>& stopRequested);

}  // namespace Vexmoor
