#pragma once
// Builders of the game canvas's widgets, one per widget. Each makes the widget's nodes under `parent`, wires
// the widget's component and dresses every node from the look table: the widget's own node from `key`
// (whose last segment names the node), each inner part from `key` + "/Part" when the table has it, else from
// the part's shared look "Widgets/<Kind>/Part".

#include <string>
#include <string_view>

namespace engine {
class Button;
class Image;
class Label;
class RectTransform;
class Toggle;
}  // namespace engine

namespace Vexmoor {

class CurrencyBar;
class EnhanceButton;
class EquipItemInfo;
class PlayerQuests;
class SkillButton;
class FooterNavigationBar;
class FooterToggle;
class HealthBar;
class LevelProgressBar;
class ProgressBar;
class ScreenNotification;
class SettingsSlider;
class UiLook;

namespace canvas {

// The last segment of a look key: the node's name.
std::string_view NodeName(std::string_view key);
// A look key below another: "a" + "/" + "b".
std::string Join(std::string_view a, std::string_view b);
// The look key of a widget's inner part: `key` + "/" + `part` when the table has it, else the kind's shared
// "Widgets/<kind>/<part>".
std::string PartKey(const UiLook& look, std::string_view key, std::string_view kind, std::string_view part);

// Plain controls dressed from the look table at `key` (the node takes the key's last segment as its name).
engine::Image& LookImage(const UiLook& look, const std::string& key, engine::RectTransform& parent);
engine::Label& LookLabel(const UiLook& look, const std::string& key, engine::RectTransform& parent);
engine::Button& LookButton(const UiLook& look, const std::string& key, engine::RectTransform& parent);
// A toggle with its background from `key` and its checkmark from `key` + "/Checkmark".
engine::Toggle& LookToggle(const UiLook& look, const std::string& key, engine::RectTransform& parent,
                           bool isOn);

// A value bar (slider fill and label).
ProgressBar& BuildProgressBar(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// A currency amount: background, "Icon" and "Text".
CurrencyBar& BuildCurrencyBar(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// The toast: a canvas group (hidden at first) over a background with its "Text".
ScreenNotification& BuildScreenNotification(const UiLook& look, std::string_view key,
                                            engine::RectTransform& parent);
// One footer tab: the "Toggle" with its "Label", and the "LockTint" over it (hidden: unlocked).
FooterToggle& BuildFooterToggle(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// The footer: a background with the tabs "Character", "Companions", "Summon", "BonusLevels" in one toggle
// group that allows switching off.
FooterNavigationBar& BuildFooterNavigationBar(const UiLook& look, std::string_view key,
                                              engine::RectTransform& parent);
// The player's health bar on the screen.
HealthBar& BuildHealthBar(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// The wave bar: "Title" and the state objects "States/Waves" (the "Progress" bar), "States/Boss" (its
// "Label") and "States/Loop" (its "Label" and the "BossButton"); the waves state is shown at first.
LevelProgressBar& BuildLevelProgressBar(const UiLook& look, std::string_view key,
                                        engine::RectTransform& parent);
// The slide-out settings: the "SettingsButton" and the "Container" (closed) with "AudioToggle" and
// "VibrationToggle".
SettingsSlider& BuildSettingsSlider(const UiLook& look, std::string_view key, engine::RectTransform& parent);

// The item card: a canvas group (empty at first) over its "Border" and "Icon".
EquipItemInfo& BuildEquipItemInfo(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// One skill button: the "Button" with the skill's "Card", and the "DurationTint" and "CooldownTint" over it
// (off at first).
SkillButton& BuildSkillButton(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// The quest widget: "Number", "Objective", "Progress", "Reward" and the "CompleteButton".
PlayerQuests& BuildPlayerQuests(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// An enhance button (not interactable until its screen has something to enhance).
EnhanceButton& BuildEnhanceButton(const UiLook& look, std::string_view key, engine::RectTransform& parent);

}  // namespace canvas
}  // namespace Vexmoor
