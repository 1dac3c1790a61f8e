#pragma once
// The game session: the data folder and preference store of the options, a runtime with the game's scenes and
// templates that loads the first scene (the package's facade and the game's bootstrap), stepped frame by frame
// until the frame budget is spent, a stop is requested or the game asks to quit.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "AppOptions.h"
#include "core/ShellContent.h"

namespace Vexmoor {

// The scene loaded at start-up.
inline constexpr std::string_view kFirstSceneName = ShellNames::BootScene;

// Runs a session with `options`: opens the data folder and the preferences in options.dataDir (created when
// missing; empty: a volatile folder and store, for tests), seeds the random service (options.seed, else a seed
// from the system), registers the configuration loaders and the game's content and loads the first scene. Each
// frame steps the runtime with a real delta of one frame at the target frame rate (60 frames per second unless the
// game sets another). With a frame budget (options.frames) headless frames run back to back; without one (or with a
// window) the loop keeps to real time until `stopRequested` returns true (it is asked before every frame). Returns the number of frames
// stepped. The process-wide registries of the game and the package start empty and are emptied again at the end.
std::int64_t RunSession(const AppOptions& options, const std::function<bool()>& stopRequested);

}  // namespace Vexmoor
