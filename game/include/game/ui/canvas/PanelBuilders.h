#pragma once
// Builders of the game canvas's panels, one per panel, dressed from the look table like the widgets (see
// WidgetBuilders.h). Panels are made hidden unless said otherwise; dialogs lie over a full-screen backdrop
// that takes every press meant for what is below them.

#include <string_view>

namespace engine {
class RectTransform;
}

namespace Vexmoor {

class BonusLevelPanel;
class EnhanceResultPanel;
class PlayerGearEquipPanel;
class PlayerShieldsEquipPanel;
class PlayerSkillsPanel;
class PlayerWeaponsEquipPanel;
class CompanionsPanel;
class LevelLosePanel;
class LevelNamePanel;
class MainCharacterPanel;
class MapPanel;
class SettingsPanel;
class UiLook;

namespace canvas {

// A panel's own node dressed from `key`, hidden.
engine::RectTransform& PanelNode(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// A dialog in a panel node: the full-screen "Backdrop" and the "Window" with its "Title"; returns the window.
engine::RectTransform& DialogWindow(const UiLook& look, std::string_view key, engine::RectTransform& node);
// A tab screen's node: a panel node with its background and its "Title".
engine::RectTransform& TabScreenNode(const UiLook& look, std::string_view key, engine::RectTransform& parent);

// The tab screens: a background with a "Title", over the area the footer leaves free. The character tab holds
// its three sub-screens (weapons, shields, skills), the companions tab its "EnhanceButton".
MainCharacterPanel& BuildMainCharacterPanel(const UiLook& look, std::string_view key,
                                            engine::RectTransform& parent);
CompanionsPanel& BuildCompanionsPanel(const UiLook& look, std::string_view key,
                                      engine::RectTransform& parent);
BonusLevelPanel& BuildBonusLevelPanel(const UiLook& look, std::string_view key,
                                      engine::RectTransform& parent);
// The sub-screens of the character tab: a stretched screen (hidden) with its "Title" and "EnhanceButton".
PlayerWeaponsEquipPanel& BuildPlayerWeaponsEquipPanel(const UiLook& look, std::string_view key,
                                                      engine::RectTransform& parent);
PlayerShieldsEquipPanel& BuildPlayerShieldsEquipPanel(const UiLook& look, std::string_view key,
                                                      engine::RectTransform& parent);
PlayerSkillsPanel& BuildPlayerSkillsPanel(const UiLook& look, std::string_view key,
                                          engine::RectTransform& parent);
// The enhance result dialog: backdrop, "Window" with "Title", the rows' "Rows" and the "CloseButton". (The
// summon screens' builders are in SummonBuilders.h.)
EnhanceResultPanel& BuildEnhanceResultPanel(const UiLook& look, std::string_view key,
                                            engine::RectTransform& parent);
// The name banner: the sliding "Container" with its "Text".
LevelNamePanel& BuildLevelNamePanel(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// The map transition: a canvas group (alpha 0) over a backdrop and the "Map" with its ten segments
// "Segment0".."Segment9", each a "Line" leading from the previous point (the map's "Start" for the first),
// its "Point" and its "Particle".
MapPanel& BuildMapPanel(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// The lose dialog: backdrop, "Window" with "Title", "Message" and the "ContinueButton".
LevelLosePanel& BuildLevelLosePanel(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// The settings dialog: backdrop, "Window" with "Title", the "SoundToggle" and "VibrationToggle" with their
// labels, and the "CloseButton".
SettingsPanel& BuildSettingsPanel(const UiLook& look, std::string_view key, engine::RectTransform& parent);

}  // namespace canvas
}  // namespace Vexmoor
