/*
 * Assembles the whole game canvas: one root canvas with the display, the tab screens, the result
 * and dialog panels and the notification as direct children. Each builder gets a look key and the
 * canvas root, and attaches its own subtree. The references they return are not kept here.
 */
#include "game/ui/canvas/GameCanvas.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Factory.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/canvas/BonusLevelBuilders.h"
#include "game/ui/canvas/DisplayBuilder.h"
#include "game/ui/canvas/ItemScreenBuilders.h"
#include "game/ui/canvas/PanelBuilders.h"
#include "game/ui/canvas/StatsBuilders.h"
#include "game/ui/canvas/SummonBuilders.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/canvas/WidgetBuilders.h"

namespace Vexmoor::canvas {

// UiLook::Game() must give a valid look by the time this is called, since its result is
// dereferenced at once.
engine::GameObject& BuildGameCanvas() {
    return BuildGameCanvas(*UiLook::Game());
}

engine::GameObject& BuildGameCanvas(const UiLook& look) {
    engine::Canvas& canvas =
        engine::ui::CreateCanvas(std::string(GameCanvasName), engine::RenderMode::ScreenSpaceCamera);
    engine::RectTransform& root = canvas.rectTransform();

    // The order of these calls is the stacking order. The display goes first and lies beneath the
    // panels; the notification goes last and lies above them.
    BuildMainGameplayPanel(look, "Display", root);
    BuildPowerChangePanel(look, "PowerChangePanel", root);
    BuildMainCharacterPanel(look, "Tabs/MainCharacterPanel", root);
    BuildCompanionsPanel(look, "Tabs/CompanionsPanel", root);
    BuildSummonPanel(look, "Tabs/SummonPanel", root);
    BuildBonusLevelPanel(look, "Tabs/BonusLevelPanel", root);
    BuildSummonResultPanel(look, "SummonResultPanel", root);
    BuildEnhanceResultPanel(look, "EnhanceResultPanel", root);
    BuildSkillSelectedItemPanel(look, "SkillSelectedItemPanel", root);
    BuildCompanionSelectedItemPanel(look, "CompanionSelectedItemPanel", root);
    BuildLevelNamePanel(look, "LevelNamePanel", root);
    BuildMapPanel(look, "MapPanel", root);
    BuildLevelLosePanel(look, "LevelLosePanel", root);
    BuildBonusLevelEnterPanel(look, "BonusLevelEnterPanel", root);
    BuildBonusLevelRewardPanel(look, "BonusLevelRewardPanel", root);
    BuildSettingsPanel(look, "SettingsPanel", root);
    BuildScreenNotification(look, "Notification", root);
    return canvas.gameObject();
}

}  // namespace Vexmoor::canvas
