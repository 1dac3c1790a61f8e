#pragma once
// The debug canvas, made under the UI root when the game runs with its debug flag: an overlay canvas holding
//   DebugPanel (hidden until opened): "LevelField", "RestartButton", "MenuButton", "AddCoins", "AddCrystals",
//       "AddBossKey", "AddGoldKey", "AdsToggle", the gameplay block "GameplayDebug" with "KillEnemies" and
//       "KillPlayer", the page buttons in "PageButtons" and the pages "Pages/GameConfig" (shown) and
//       "Pages/LevelConfig" (hidden), each a scroll list of rows
//   DebugToggle (on the left edge, above the panel: opens and closes it; shown)
//   the recording shortcut (DebugForCreo, on the canvas) and the publisher package's debug widget.

#include <string_view>

namespace engine {
class GameObject;
}

namespace Vexmoor::canvas {

inline constexpr std::string_view DebugCanvasName = "DebugCanvas";

// A template builder: the new root is returned.
engine::GameObject& BuildDebugCanvas();

}  // namespace Vexmoor::canvas
