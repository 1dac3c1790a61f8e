#pragma once
// Builders of the summon screens, dressed from the look table like the other widgets (see WidgetBuilders.h):
// the summon tab with its three cards, the summon and reward buttons, and the result dialog.

#include <string_view>

namespace engine {
class RectTransform;
}

namespace Vexmoor {

class RewardButton;
class SummonButton;
class SummonPanel;
class SummonResultPanel;
class SummonTypeScrollItem;
class UiLook;

namespace canvas {

// A summon button: the button with its "Text", its "Cost" and the currency "Icon".
SummonButton& BuildSummonButton(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// The rewarded-video button: the button with its "Text", the "AdImage" and the "LoadImage" (hidden).
RewardButton& BuildRewardButton(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// A summon card: a background with its "Title", the "SmallButton", "BigButton" and "RewardButton", and the
// "LockedTint" over it all (hidden: unlocked).
SummonTypeScrollItem& BuildSummonTypeScrollItem(const UiLook& look, std::string_view key,
                                                engine::RectTransform& parent);
// The summon tab (hidden): background, "Title" and the cards "GearCard", "SkillsCard", "CompanionsCard".
SummonPanel& BuildSummonPanel(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// The result dialog (hidden): backdrop, "Window" with "Title", the scroll view "Cards" (a grid whose cells
// take the size of the "Cards/Card" look), the "SmallButton" and "BigButton" and the "CloseButton".
SummonResultPanel& BuildSummonResultPanel(const UiLook& look, std::string_view key,
                                          engine::RectTransform& parent);

}  // namespace canvas
}  // namespace Vexmoor
