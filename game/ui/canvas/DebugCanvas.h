#pragma once
// The debug canvas, made under the UI root when the game runs with its debug flag: an overlay canvas holding
//   DebugToggle (the corner toggle that opens and closes the debug panel; shown)
//   DebugPanel (hidden until opened): "LevelField", "RestartButton", "MenuButton", "AddCoins", "AddCrystals",
//       "AddBossKey", "AddGoldKey", "AdsToggle", the gameplay block "GameplayDebug" with "KillEnemies" and
//       "KillPlayer", the page buttons in "PageButtons" and the pages "Pages/GameConfig" (shown) and
//       "Pages/LevelConfig" (hidden), each a scroll list of rows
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
