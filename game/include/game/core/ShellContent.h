#pragma once
// The game's scenes and the object templates of its shell, registered with a runtime by the executable (and
// by tests that start the game):
//   - the first scene "Boot": the publisher package's facade object and the "GameBootstrap" object;
//   - the scene "Game", which the game loads once the package has started;
//   - the templates "MainUI" (the UI root), "GameCanvas" (the canvas that holds the panels), "DebugCanvas"
//   (the
//     debug tools, made only when the debug flag is on), "CameraRig" and
//     "AudioService", which the asset provider and the bootstrap name;
//   - the tutorial's templates "Tutorial" and "ComicsCanvas" and the bonus mode card "BonusLevelItem".
// The configuration assets are read from the content folder when the first scene is built, so the asset
// loaders must be registered (RegisterConfigAssetLoaders) before it loads.

#include <string_view>

#include "engine/platform/DataFolder.h"

namespace engine {
class Runtime;
}

namespace Vexmoor {

namespace ShellNames {
inline constexpr std::string_view BootScene = "Boot";
inline constexpr std::string_view GameScene = "Game";
inline constexpr std::string_view BootstrapObject = "GameBootstrap";
inline constexpr std::string_view MainUITemplate = "MainUI";
inline constexpr std::string_view GameCanvasTemplate = "GameCanvas";
inline constexpr std::string_view DebugCanvasTemplate = "DebugCanvas";
inline constexpr std::string_view CameraRigTemplate = "CameraRig";
inline constexpr std::string_view AudioServiceTemplate = "AudioService";
inline constexpr std::string_view TutorialTemplate = "Tutorial";
inline constexpr std::string_view ComicsCanvasTemplate = "ComicsCanvas";
inline constexpr std::string_view BonusLevelItemTemplate = "BonusLevelItem";
}  // namespace ShellNames

struct ShellOptions {
    // The bootstrap's UseDebug, written to the preference "UseDebug" at every start.
    bool useDebug = false;
};

// Registers the shell's templates and its two scenes with `runtime` (replacing earlier registrations). The
// game keeps its save files in `saveFolder` (the session's data folder), which the boot scene hands to the
// bootstrap.
void RegisterShellContent(engine::Runtime& runtime, const engine::DataFolder& saveFolder,
                          const ShellOptions& options = {});

}  // namespace Vexmoor
