#pragma once
// The builder of the in-level display (MainGameplayPanel), the one panel shown at start.

#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
class Toggle;
class UIAnimator;
}  // namespace engine

namespace Vexmoor {

class CurrencyBar;
class FooterNavigationBar;
class HealthBar;
class LevelProgressBar;
class MainGameplayPanel;
class PlayerQuests;
class PlayerStatsPanel;
class SkillButton;
class SettingsSlider;
class UiLook;

namespace canvas {

// The display's widgets as the builder made them.
struct DisplayParts {
    engine::GameObject* root = nullptr;
    CurrencyBar* softCurrencyBar = nullptr;
    CurrencyBar* hardCurrencyBar = nullptr;
    PlayerQuests* quests = nullptr;
    LevelProgressBar* levelProgressBar = nullptr;
    engine::Button* settingsButton = nullptr;
    engine::Button* cameraSetupSwitchButton = nullptr;
    engine::Label* cameraSetupSwitchText = nullptr;
    engine::RectTransform* statsPanelContainer = nullptr;
    engine::Toggle* hideUIToggle = nullptr;
    engine::Image* hideUIArrowImage = nullptr;
    engine::RectTransform* skillBar = nullptr;
    std::vector<SkillButton*> skillButtons;
    PlayerStatsPanel* statsPanel = nullptr;
    engine::Toggle* autoSkillUseToggle = nullptr;
    engine::Image* autoSkillUseToggleBackground = nullptr;
    engine::GameObject* autoSkillUseLock = nullptr;
    HealthBar* playerHealthBar = nullptr;
    FooterNavigationBar* footer = nullptr;
    SettingsSlider* settingsSlider = nullptr;
    engine::CanvasGroup* damageVignette = nullptr;
    engine::CanvasGroup* bossAnounceCanvasGroup = nullptr;
    engine::UIAnimator* bossAnounceAnimation = nullptr;
};

// The number of skill buttons on the skill bar: one per skill slot of the player.
inline constexpr int SkillButtonCount = 6;

// Makes the display's nodes and widgets under `parent`, dressed from the look.
DisplayParts BuildDisplayParts(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// The display: its widgets and its MainGameplayPanel, with the stat list (PlayerStatsPanel) in its stats
// block.
MainGameplayPanel& BuildMainGameplayPanel(const UiLook& look, std::string_view key,
                                          engine::RectTransform& parent);

}  // namespace canvas
}  // namespace Vexmoor
