#pragma once
// Builders of the equipment screens and their widgets, dressed from the look table like the other widgets
// (see WidgetBuilders.h): the item card with its enhance levels and badges, the inventory list entry, the
// details block, the equip slot, the contents of the gear inventories, of the multi-slot screens (skills,
// companions) and of the character tab, and the two selected-item dialogs. The list entry and the item card
// are also templates, which the screens instantiate through the asset provider's template names.

#include <array>
#include <span>
#include <string_view>

namespace engine {
class Label;
class RectTransform;
class Runtime;
}  // namespace engine

namespace Vexmoor {

class CompanionSelectedItemPanel;
class EnhanceButton;
class EquipItemInfo;
class EquipItemScrollToggle;
class EquipSlotButton;
class EquipSlotsPanel;
class MainCharacterPanel;
class PlayerGearEquipPanel;
class SelectedEquipItemInfo;
class SkillSelectedItemPanel;
class UiLook;

namespace canvas {

inline constexpr std::string_view EquipItemScrollToggleTemplate = "EquipItemScrollToggle";
inline constexpr std::string_view EquipItemInfoTemplate = "EquipItemInfo";

// The quest index from which each slot opens: the six skill slots and the five companion seats.
inline constexpr std::array<int, 6> SkillSlotUnlockQuests{0, 0, 3, 6, 9, 12};
inline constexpr std::array<int, 5> CompanionSeatUnlockQuests{0, 2, 5, 8, 11};

// The templates "EquipItemScrollToggle" and "EquipItemInfo", dressed from the game's look table.
void RegisterItemTemplates(engine::Runtime& runtime);

// The item card (BuildEquipItemInfo) with its "Levels" row ("From", "To"; hidden) and its "EquippedBadge" and
// "BestBadge" (hidden).
EquipItemInfo& BuildItemCard(const UiLook& look, std::string_view key, engine::RectTransform& parent);
// A list entry: the "Toggle" holding the "Card", the "Level" label and the "Amount" bar, and the "LockTint"
// over it all (hidden).
EquipItemScrollToggle& BuildEquipItemScrollToggle(const UiLook& look, std::string_view key,
                                                  engine::RectTransform& parent);
// The details block: "Card", "Icon", "Name", "Owned" and "Equipped".
SelectedEquipItemInfo& BuildSelectedEquipItemInfo(const UiLook& look, std::string_view key,
                                                  engine::RectTransform& parent);
// An equip slot: the "Button" holding the "Card", and the "LockImage" over it (hidden).
EquipSlotButton& BuildEquipSlotButton(const UiLook& look, std::string_view key, engine::RectTransform& parent,
                                      int slotNumber, int unlockOnQuestID);

// A gear inventory's content under its node: the "SlotCard", the "Details", the "List" (a grid in one toggle
// group), the "EquipButton", "SummonButton" and "CloseButton"; wires the panel with its title and enhance
// button.
void BuildGearScreenContent(const UiLook& look, std::string_view key, PlayerGearEquipPanel& panel,
                            engine::Label& title, EnhanceButton& enhance);
// A multi-slot screen's content: the "Slots" row (one slot per entry of `unlockQuests`), the "List", and the
// "EquipMode" view (hidden) with its "Info" card, "Hint" and "CancelButton"; wires the panel.
void BuildSlotsScreenContent(const UiLook& look, std::string_view key, EquipSlotsPanel& panel,
                             EnhanceButton& enhance, std::span<const int> unlockQuests);
// The character tab's content: the "CharacterToggle" and "SkillsToggle" sub-tabs (one group), the
// "CharacterView" with the "WeaponSlotButton" and "ShieldSlotButton", the "SkillsView" (hidden) holding the
// skills screen "SkillsPanel", and the two inventories "WeaponsPanel" and "ShieldsPanel" over them.
void BuildCharacterTabContent(const UiLook& look, std::string_view key, MainCharacterPanel& panel);

// The selected-item dialogs: backdrop, "Window" with "Details", the skill's "Description" (skills only), the
// "EquipButton" and the "CloseButton".
SkillSelectedItemPanel& BuildSkillSelectedItemPanel(const UiLook& look, std::string_view key,
                                                    engine::RectTransform& parent);
CompanionSelectedItemPanel& BuildCompanionSelectedItemPanel(const UiLook& look, std::string_view key,
                                                            engine::RectTransform& parent);

}  // namespace canvas
}  // namespace Vexmoor
