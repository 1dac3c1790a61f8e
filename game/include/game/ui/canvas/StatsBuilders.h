#pragma once
// Builders of the stat upgrade screens, dressed from the look table like the other widgets (see
// WidgetBuilders.h): the stat list with its row template, one stat row, and the power pop-up.

#include <string_view>

namespace engine {
class RectTransform;
}

namespace Vexmoor {

class PlayerStatsItem;
class PlayerStatsPanel;
class PowerChangePanel;
class UiLook;

namespace canvas {

// The look key shared by every stat row.
inline constexpr std::string_view StatRowKey = "Widgets/PlayerStatsItem";

// One stat row: its "Background" (flashed on upgrades), "Icon", "Name", "Level", "Value", the "UpgradeButton"
// (pressed and held; with its "Cost") and the "LockedTint" (hidden).
PlayerStatsItem& BuildPlayerStatsItem(const UiLook& look, engine::RectTransform& parent);
// The stat list (hidden): the "Power" label, the scroll view "List" whose rows the list makes from the row
// template, the swipe finger's ends "SwipeTop" and "SwipeBottom" and the "UpgradeParticle".
PlayerStatsPanel& BuildPlayerStatsPanel(const UiLook& look, std::string_view key,
                                        engine::RectTransform& parent);
// The power pop-up: shown at alpha 0 and taking no presses, a background with the "Power" and "Change" labels
// and its "Particle".
PowerChangePanel& BuildPowerChangePanel(const UiLook& look, std::string_view key,
                                        engine::RectTransform& parent);

}  // namespace canvas
}  // namespace Vexmoor
