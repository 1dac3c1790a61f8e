#pragma once
// The game session: the data folder and preference store of the options, a runtime with the game's scenes and
// templates that loads the first scene (the package's facade and the game's bootstrap), stepped frame by
// frame until the frame budget is spent, a stop is requested or the game asks to quit.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "AppOptions.h"
#include "game/core/ShellContent.h"

namespace Vexmoor {

// The scene loaded at start-up.
inline constexpr std::string_view kFirstSceneName = ShellNames::BootScene;

// What a session tells its caller when it ends.
struct SessionReport {
    // The files of the data folder not written when the session ended (see engine::DataFolder::Unwritten).
    std::vector<std::string> unwritten;
};

// Runs a session with `options`: an engine session on the data folder and the preferences in options.dataDir
// (created when missing; empty: a volatile folder and store, for tests), which the game's start-up hands to
// its save service, seeds the session's random source (options.seed, else a seed from the system), registers
// the configuration loaders and the game's content and loads the first scene. Each frame steps the runtime
// with a real delta of one frame at the target frame rate (60 frames per second unless the game sets
// another). With a frame budget (options.frames) headless frames run back to back; without one (or with a
// window) the loop keeps to real time until `stopRequested` returns true (it is asked before every frame).
// Returns the number of frames stepped. The session's state (preferences, random source, content, the game's
// services) and the package's facade start fresh and end with the session; `report`, when given, is filled as
// it ends (also by an exception).
std::int64_t RunSession(const AppOptions& options, const std::function<bool()>& stopRequested,
                        SessionReport* report = nullptr);

}  // namespace Vexmoor
