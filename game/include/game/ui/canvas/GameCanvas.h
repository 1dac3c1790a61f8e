#pragma once
// The game canvas, assembled in code from the look table "UI/GameCanvas": a camera canvas holding every panel
// of the game in the order the UI root registers and initialises them (a panel that another panel fetches
// while it is initialised stands before it):
//   Display (MainGameplayPanel, shown: currency bars, quests, wave bar, camera switch, settings button, boss
//            banner, damage vignette, stats block, skill bar, player health bar, footer, slide-out settings,
//            and the stat list PlayerStatsPanel in its stats block)
//   PowerChangePanel (the stat list's power pop-up, shown at alpha 0)
//   MainCharacterPanel (with its weapons, shields and skills screens), CompanionsPanel, SummonPanel,
//            BonusLevelPanel (the footer's tab screens)
//   SummonResultPanel, EnhanceResultPanel (result dialogs), SkillSelectedItemPanel,
//   CompanionSelectedItemPanel
//            (the selected-item dialogs of the skills and companions screens)
//   LevelNamePanel, MapPanel (the name banner and the level-map transition)
//   LevelLosePanel, BonusLevelEnterPanel, BonusLevelRewardPanel, SettingsPanel (dialogs over full-screen
//            backdrops)
//   Notification (the toast, above everything)

#include <string_view>

namespace engine {
class GameObject;
}

namespace Vexmoor {

class UiLook;

namespace canvas {

inline constexpr std::string_view GameCanvasName = "GameCanvas";

// Builds the canvas from the game's look table (a template builder: the new root is returned).
engine::GameObject& BuildGameCanvas();
engine::GameObject& BuildGameCanvas(const UiLook& look);

}  // namespace canvas
}  // namespace Vexmoor
