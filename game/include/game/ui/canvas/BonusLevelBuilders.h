#pragma once
// Builders of the bonus-level screens, dressed from the look table:
//   - the content of the bonus levels tab: the card list "List" (a scroll view) and the "ProgressImage" shown
//     in bonus mode (hidden);
//   - the entry dialog: backdrop, "Window" with "Title", "LevelName", "PrevLevelButton", "SelectedLevel",
//     "NextLevelButton", "Reward" with its "Icon", the "EnterButton" and the "CloseButton";
//   - the reward dialog: backdrop, "Window" with "Title", the "RewardBar" and the "ContinueButton";
//   - the card template "BonusLevelItem": "Icon", "Name", the "KeyBar", "MaxKeys" and the "EnterButton".

#include <string_view>

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Vexmoor {

class BonusLevelEnterPanel;
class BonusLevelPanel;
class BonusLevelRewardPanel;
class UiLook;

namespace canvas {

inline constexpr std::string_view BonusLevelItemKey = "BonusLevelItem";

// Adds the card list and the progress image to the tab screen `panel` (built with its background and title).
void BuildBonusLevelPanelContent(const UiLook& look, std::string_view key, BonusLevelPanel& panel);
BonusLevelEnterPanel& BuildBonusLevelEnterPanel(const UiLook& look, std::string_view key,
                                                engine::RectTransform& parent);
BonusLevelRewardPanel& BuildBonusLevelRewardPanel(const UiLook& look, std::string_view key,
                                                  engine::RectTransform& parent);
// The card template (a template builder: the new root is returned).
engine::GameObject& BuildBonusLevelItemTemplate();
engine::GameObject& BuildBonusLevelItemTemplate(const UiLook& look);

}  // namespace canvas
}  // namespace Vexmoor
