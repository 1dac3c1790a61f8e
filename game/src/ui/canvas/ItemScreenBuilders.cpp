/*
 * Builds the item cards, list entries, slots and details, and the screens and dialogs that contain
 * them. Small helpers create a named child and style it from the look, while the larger builders
 * nest those children, add the game component and wire it. The content builders fill a panel their
 * caller has already created, and the dialog builders create their own node. Parts that depend on
 * game state, such as badges, locks and tints, are built up front and start inactive.
 * RegisterItemTemplates offers the entry and the card as templates that can be created while the
 * game runs.
 */
#include "game/ui/canvas/ItemScreenBuilders.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/canvas/PanelBuilders.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/canvas/WidgetBuilders.h"
#include "game/ui/enhance/EnhanceButton.h"
#include "game/ui/inventory/EquipSlotsPanel.h"
#include "game/ui/inventory/PlayerGearEquipPanel.h"
#include "game/ui/items/EquipButton.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/items/EquipItemScrollToggle.h"
#include "game/ui/items/EquipSlotButton.h"
#include "game/ui/items/SelectedEquipItemInfo.h"
#include "game/ui/items/SelectedItemPanel.h"
#include "game/ui/panels/MainCharacterPanel.h"

namespace Vexmoor::canvas {

namespace {

// key is the place of this particular widget in the look, and kind is the widget type it belongs
// to. PartKey takes both, so the styling can come from either place. Images ignore presses unless
// raycast is true, which keeps decoration from blocking the controls beneath it.
engine::Image& Part(const UiLook& look, std::string_view key, std::string_view kind, std::string_view part,
                    engine::RectTransform& parent, bool raycast = false) {
    engine::Image& image = engine::ui::CreateImage(std::string(part), parent);
    look.Apply(PartKey(look, key, kind, part), image);
    image.raycastTarget(raycast);
    return image;
}

// The look's text is applied just when the entry has one, so a label whose words are set by the
// game needs no text there. Labels never take presses, so a label on a button or toggle doesn't
// get in its way.
engine::Label& Text(const UiLook& look, std::string_view key, std::string_view kind, std::string_view part,
                    engine::RectTransform& parent) {
    engine::Label& label = engine::ui::CreateLabel(std::string(part), parent);
    const std::string partKey = PartKey(look, key, kind, part);
    look.Apply(partKey, label);
    if (const auto& text = look.Node(partKey).text)
        label.text(*text);
    label.raycastTarget(false);
    return label;
}

// The caption is passed on creation and is empty when the look has none. The look is then applied
// to the button's target graphic, which has to be an Image because the cast is unchecked.
engine::Button& PartButton(const UiLook& look, std::string_view key, std::string_view kind,
                           std::string_view part, engine::RectTransform& parent) {
    const std::string partKey = PartKey(look, key, kind, part);
    engine::Button& button =
        engine::ui::CreateButton(std::string(part), parent, look.Node(partKey).text.value_or(""));
    look.Apply(partKey, static_cast<engine::Image&>(*button.targetGraphic()));
    return button;
}

// Creates a plain node with no graphic, used to group or lay out other parts.
engine::RectTransform& PartNode(const UiLook& look, std::string_view key, std::string_view kind,
                                std::string_view part, engine::RectTransform& parent) {
    engine::RectTransform& node = engine::ui::CreateNode(std::string(part), parent);
    look.Apply(PartKey(look, key, kind, part), node);
    return node;
}

// A grid of list entries whose cells come from the look's "<part>/Cell" size.
engine::RectTransform& EntryGrid(const UiLook& look, std::string_view key, std::string_view kind,
                                 std::string_view part, engine::RectTransform& parent) {
    engine::RectTransform& grid = PartNode(look, key, kind, part, parent);
    auto& layout = grid.gameObject().AddComponent<engine::GridLayoutGroup>();
    // The cell is looked up one level down: for part "List" of kind "GearScreen", both paths are
    // extended by "List" and the part asked for is "Cell". The entry supplies a size and no node
    // is made for it.
    layout.cellSize = look.Node(PartKey(look, Join(key, part), Join(kind, part), "Cell")).size;
    layout.spacing = glm::vec2(20.0f, 20.0f);
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    return grid;
}

// A root node for a template (no parent yet).
engine::RectTransform& TemplateRoot(std::string_view name) {
    engine::GameObject& root = engine::GameObject::Create(std::string(name));
    return engine::RectOf(root);
}

}  // namespace

// Extends the basic card from BuildEquipItemInfo with a level change display and two badges. Every
// builder here that shows an item uses it, so a change to this card reaches list entries, slots,
// details and the card template alike.
EquipItemInfo& BuildItemCard(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    EquipItemInfo& card = BuildEquipItemInfo(look, key, parent);
    engine::RectTransform& node = engine::RectOf(card.gameObject());
    engine::Image& levels = Part(look, key, "EquipItemInfo", "Levels", node);
    const std::string levelsKey = Join(key, "Levels");
    engine::Label& from = Text(look, levelsKey, "EquipItemInfo/Levels", "From", levels.rectTransform());
    // The arrow is fixed decoration. It isn't kept, because the card has nothing to change on it.
    Text(look, levelsKey, "EquipItemInfo/Levels", "Arrow", levels.rectTransform());
    engine::Label& to = Text(look, levelsKey, "EquipItemInfo/Levels", "To", levels.rectTransform());
    // The levels part and both badges start hidden, so a fresh card shows just the plain item
    // until the card's own code turns them on.
    levels.gameObject().SetActive(false);
    engine::Image& equipped = Part(look, key, "EquipItemInfo", "EquippedBadge", node);
    equipped.gameObject().SetActive(false);
    engine::Image& best = Part(look, key, "EquipItemInfo", "BestBadge", node);
    best.gameObject().SetActive(false);
    // The card gets handles for the objects it switches on and off, and references for the two
    // labels whose text it sets.
    card.WireLevels(levels.gameObject().GetHandle(), from, to);
    card.WireBadges(equipped.gameObject().GetHandle(), best.gameObject().GetHandle());
    return card;
}

// The entry has two layers under its root: the toggle, which holds the card, level text and amount
// bar, and a tint beside it. Keeping the tint outside the toggle lets it cover the toggle and
// everything in it.
EquipItemScrollToggle& BuildEquipItemScrollToggle(const UiLook& look, std::string_view key,
                                                  engine::RectTransform& parent) {
    engine::RectTransform& root = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, root);
    // The resolved toggle key becomes the base for the parts inside, so if PartKey picks a shared
    // entry, the nested parts are looked up from there too.
    const std::string toggleKey = PartKey(look, key, "EquipItemScrollToggle", "Toggle");
    engine::Toggle& toggle = LookToggle(look, toggleKey, root, false);
    engine::RectTransform& inside = toggle.rectTransform();
    EquipItemInfo& card =
        BuildItemCard(look, PartKey(look, toggleKey, "EquipItemScrollToggle/Toggle", "Card"), inside);
    engine::Label& level = Text(look, toggleKey, "EquipItemScrollToggle/Toggle", "Level", inside);
    ProgressBar& amount =
        BuildProgressBar(look, PartKey(look, toggleKey, "EquipItemScrollToggle/Toggle", "Amount"), inside);
    // Over the toggle: while the item is locked, a press stops on the tint.
    engine::Image& tint = Part(look, key, "EquipItemScrollToggle", "LockTint", root, true);
    tint.gameObject().SetActive(false);
    // The component goes on the root and not on the toggle, so it can govern both layers. It is
    // added after the parts exist and is wired straight away.
    EquipItemScrollToggle& entry = root.gameObject().AddComponent<EquipItemScrollToggle>();
    entry.Wire(toggle, level, tint.gameObject().GetHandle(), card, amount);
    return entry;
}

SelectedEquipItemInfo& BuildSelectedEquipItemInfo(const UiLook& look, std::string_view key,
                                                  engine::RectTransform& parent) {
    engine::RectTransform& root = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, root);
    EquipItemInfo& card = BuildItemCard(look, PartKey(look, key, "SelectedEquipItemInfo", "Card"), root);
    engine::Image& icon = Part(look, key, "SelectedEquipItemInfo", "Icon", root);
    engine::Label& name = Text(look, key, "SelectedEquipItemInfo", "Name", root);
    // The two captions are fixed text from the look. The labels next to them hold the values, and
    // those are what the component receives.
    Text(look, key, "SelectedEquipItemInfo", "OwnedCaption", root);
    engine::Label& owned = Text(look, key, "SelectedEquipItemInfo", "Owned", root);
    Text(look, key, "SelectedEquipItemInfo", "EquippedCaption", root);
    engine::Label& equipped = Text(look, key, "SelectedEquipItemInfo", "Equipped", root);
    SelectedEquipItemInfo& details = root.gameObject().AddComponent<SelectedEquipItemInfo>();
    details.Wire(name, owned, equipped, icon, card);
    return details;
}

// slotNumber is the slot's zero-based position in its row, and unlockOnQuestID is the quest that
// belongs to it. Both are stored before Wire runs, so they are already set if wiring needs them.
EquipSlotButton& BuildEquipSlotButton(const UiLook& look, std::string_view key, engine::RectTransform& parent,
                                      int slotNumber, int unlockOnQuestID) {
    engine::RectTransform& root = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    // A slot can have its own look entry or share the "Widgets/EquipSlot" one, which lets a row of
    // slots be styled in one place.
    look.Apply(look.Resolve(key, "Widgets/EquipSlot"), root);
    engine::Button& button = PartButton(look, key, "EquipSlot", "Button", root);
    // The card is a child of the button, so its key and its kind both step down through "Button"
    // to match.
    EquipItemInfo& card = BuildItemCard(look, PartKey(look, Join(key, "Button"), "EquipSlot/Button", "Card"),
                                        button.rectTransform());
    // Over the button: a locked slot takes no press.
    engine::Image& lock = Part(look, key, "EquipSlot", "LockImage", root, true);
    lock.gameObject().SetActive(false);
    EquipSlotButton& slot = root.gameObject().AddComponent<EquipSlotButton>();
    slot.SlotNumber = slotNumber;
    slot.UnlockOnQuestID = unlockOnQuestID;
    slot.Wire(button, card, lock.gameObject().GetHandle());
    return slot;
}

// The panel's node, title and enhance button come from the caller. This adds everything else and
// ends with Wire, so it should run once per panel.
void BuildGearScreenContent(const UiLook& look, std::string_view key, PlayerGearEquipPanel& panel,
                            engine::Label& title, EnhanceButton& enhance) {
    engine::RectTransform& node = engine::RectOf(panel.gameObject());
    PlayerGearEquipPanel::Widgets widgets;
    widgets.title = title;
    widgets.enhanceButton = enhance;
    // A gear screen has a single slot card, unlike the slots screen, which makes one slot per
    // unlock quest. It still goes into a list, because the widget struct holds its slots that way.
    widgets.equipSlots.emplace_back(BuildItemCard(look, PartKey(look, key, "GearScreen", "SlotCard"), node));
    widgets.details = BuildSelectedEquipItemInfo(look, PartKey(look, key, "GearScreen", "Details"), node);
    engine::RectTransform& list = EntryGrid(look, key, "GearScreen", "List", node);
    auto& group = list.gameObject().AddComponent<engine::ToggleGroup>();
    // With switching off allowed, the group accepts having no entry selected, which is also its
    // state while the list is empty.
    group.allowSwitchOff(true);
    widgets.scrollContent = list;
    widgets.toggleGroup = group;
    auto& equip =
        PartButton(look, key, "GearScreen", "EquipButton", node).gameObject().AddComponent<EquipButton>();
    // PartButton has just put a Button on this same object, so the lookup finds it. EquipButton
    // works on that button and doesn't create its own.
    equip.SetButton(*equip.gameObject().GetComponent<engine::Button>());
    widgets.equipButton = equip;
    widgets.summonButton = PartButton(look, key, "GearScreen", "SummonButton", node);
    widgets.closeButton = PartButton(look, key, "GearScreen", "CloseButton", node);
    panel.Wire(std::move(widgets));
}

// The length of unlockQuests decides how many slots there are; an empty span gives a screen with
// no slots. The panel and the enhance button must already exist.
void BuildSlotsScreenContent(const UiLook& look, std::string_view key, EquipSlotsPanel& panel,
                             EnhanceButton& enhance, std::span<const int> unlockQuests) {
    engine::RectTransform& node = engine::RectOf(panel.gameObject());
    EquipSlotsPanel::Widgets widgets;
    widgets.enhanceButton = enhance;
    engine::RectTransform& slots = PartNode(look, key, "SlotsScreen", "Slots", node);
    auto& row = slots.gameObject().AddComponent<engine::GridLayoutGroup>();
    row.cellSize = look.Node(PartKey(look, Join(key, "Slots"), "SlotsScreen/Slots", "Cell")).size;
    row.spacing = glm::vec2(16.0f, 0.0f);
    // One fixed row keeps the slots side by side however many there are. With 16 units between
    // cells, three cells of width 100 would span 3 * 100 + 2 * 16 = 332 units.
    row.constraint = engine::GridLayoutGroup::Constraint::FixedRowCount;
    row.constraintCount = 1;
    row.childAlignment = engine::TextAnchor::MiddleCenter;
    // The index serves three purposes: it names the look key, becomes the slot number and picks
    // the quest. Reordering unlockQuests therefore changes which slot each quest belongs to.
    for (std::size_t i = 0; i < unlockQuests.size(); ++i) {
        const std::string slotKey = Join(Join(key, "Slots"), "Slot" + std::to_string(i));
        widgets.equipSlots.emplace_back(
            BuildEquipSlotButton(look, slotKey, slots, static_cast<int>(i), unlockQuests[i]));
    }
    engine::RectTransform& list = EntryGrid(look, key, "SlotsScreen", "List", node);
    auto& group = list.gameObject().AddComponent<engine::ToggleGroup>();
    group.allowSwitchOff(true);
    widgets.scrollContent = list;
    widgets.toggleGroup = group;
    // The equip mode view is created after the slots and the list, so it is drawn over them when
    // shown.
    engine::RectTransform& mode = PartNode(look, key, "SlotsScreen", "EquipMode", node);
    const std::string modeKey = Join(key, "EquipMode");
    widgets.equipModeInfo =
        BuildItemCard(look, PartKey(look, modeKey, "SlotsScreen/EquipMode", "Info"), mode);
    Text(look, modeKey, "SlotsScreen/EquipMode", "Hint", mode);
    widgets.cancelEquipButton = PartButton(look, modeKey, "SlotsScreen/EquipMode", "CancelButton", mode);
    mode.gameObject().SetActive(false);
    // The panel gets a handle to the whole view, so one switch shows or hides the card, the hint
    // and the cancel button together.
    widgets.equipModeView = mode.gameObject().GetHandle();
    panel.Wire(std::move(widgets));
}

// Two toggles choose between the character view and the skills view. The weapon and shield screens
// are built here too, but they hang from the tab itself and not from either view.
void BuildCharacterTabContent(const UiLook& look, std::string_view key, MainCharacterPanel& panel) {
    engine::RectTransform& node = engine::RectOf(panel.gameObject());
    auto& tabs =
        PartNode(look, key, "CharacterTab", "SubTabs", node).gameObject().AddComponent<engine::ToggleGroup>();
    engine::RectTransform& tabsNode = engine::RectOf(tabs.gameObject());
    const std::string tabsKey = Join(key, "SubTabs");
    // Makes one toggle of the tab bar with its label and adds it to the shared group, so turning
    // one on turns the other off. The lambda captures locals by reference and must not outlive
    // this function.
    const auto subTab = [&](std::string_view part) -> engine::Toggle& {
        engine::Toggle& toggle =
            LookToggle(look, PartKey(look, tabsKey, "CharacterTab/SubTabs", part), tabsNode, false);
        Text(look, Join(tabsKey, part), Join("CharacterTab/SubTabs", part), "Label", toggle.rectTransform());
        toggle.group(&tabs);
        return toggle;
    };
    engine::Toggle& characterToggle = subTab("CharacterToggle");
    engine::Toggle& skillsToggle = subTab("SkillsToggle");

    engine::RectTransform& characterView = PartNode(look, key, "CharacterTab", "CharacterView", node);
    const std::string viewKey = Join(key, "CharacterView");
    engine::Button& weaponSlot =
        PartButton(look, viewKey, "CharacterTab/CharacterView", "WeaponSlotButton", characterView);
    engine::Button& shieldSlot =
        PartButton(look, viewKey, "CharacterTab/CharacterView", "ShieldSlotButton", characterView);
    engine::RectTransform& skillsView = PartNode(look, key, "CharacterTab", "SkillsView", node);
    // The skills panel's look key sits directly under the tab key, although its node is a child of
    // SkillsView. Moving the node in the tree doesn't require moving the look entry.
    BuildPlayerSkillsPanel(look, Join(key, "SkillsPanel"), skillsView);
    // The view starts inactive, and so does the skills panel inside it, since PanelNode leaves its
    // node inactive. Both have to be activated before the skills can be seen.
    skillsView.gameObject().SetActive(false);
    // Being created after the two views, these screens cover them when opened.
    BuildPlayerWeaponsEquipPanel(look, Join(key, "WeaponsPanel"), node);
    BuildPlayerShieldsEquipPanel(look, Join(key, "ShieldsPanel"), node);
    panel.Wire(weaponSlot, shieldSlot, characterToggle, skillsToggle, characterView.gameObject().GetHandle(),
               skillsView.gameObject().GetHandle());
}

namespace {
// Shared by the skill and companion dialogs, which differ in their component type and in whether
// they have a description. TPanel needs a Wire that accepts the details, the equip button and the
// close button.
template <class TPanel>
TPanel& BuildSelectedItemDialog(const UiLook& look, std::string_view key, engine::RectTransform& parent,
                                bool description) {
    engine::RectTransform& node = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(look.Resolve(key, "Widgets/SelectedItemDialog"), node);
    engine::Image& backdrop = engine::ui::CreateBackdrop("Backdrop", node);
    look.Apply(PartKey(look, key, "SelectedItemDialog", "Backdrop"), backdrop);
    // The window takes presses itself, so a press on its empty area stops there and doesn't reach
    // the backdrop behind it.
    engine::Image& window = Part(look, key, "SelectedItemDialog", "Window", node, true);
    const std::string windowKey = Join(key, "Window");
    engine::RectTransform& inside = window.rectTransform();
    SelectedEquipItemInfo& details = BuildSelectedEquipItemInfo(
        look, PartKey(look, windowKey, "SelectedItemDialog/Window", "Details"), inside);
    // Stays null when no description is wanted, and no label is created in that case.
    engine::Label* descriptionText = nullptr;
    if (description)
        descriptionText = &Text(look, windowKey, "SelectedItemDialog/Window", "Description", inside);
    engine::Button& equipButton =
        PartButton(look, windowKey, "SelectedItemDialog/Window", "EquipButton", inside);
    auto& equip = equipButton.gameObject().AddComponent<EquipButton>();
    equip.SetButton(equipButton);
    engine::Button& close = PartButton(look, windowKey, "SelectedItemDialog/Window", "CloseButton", inside);
    // The dialog starts closed. It is already inactive when the panel component is added and
    // wired, so opening it means activating the node.
    node.gameObject().SetActive(false);
    TPanel& panel = node.gameObject().AddComponent<TPanel>();
    panel.Wire(details, equip, close);
    // The compile-time check drops this block for other panel types, so they need no
    // SetDescription. A plain if would have to compile for CompanionSelectedItemPanel as well.
    if constexpr (std::is_same_v<TPanel, SkillSelectedItemPanel>) {
        if (descriptionText != nullptr)
            panel.SetDescription(*descriptionText);
    }
    return panel;
}
}  // namespace

SkillSelectedItemPanel& BuildSkillSelectedItemPanel(const UiLook& look, std::string_view key,
                                                    engine::RectTransform& parent) {
    return BuildSelectedItemDialog<SkillSelectedItemPanel>(look, key, parent, true);
}

CompanionSelectedItemPanel& BuildCompanionSelectedItemPanel(const UiLook& look, std::string_view key,
                                                            engine::RectTransform& parent) {
    return BuildSelectedItemDialog<CompanionSelectedItemPanel>(look, key, parent, false);
}

// Registers functions, not finished objects. Each call of one builds a fresh widget and asks for
// the game look at that moment, so the look must be ready when a template is used, not when it is
// registered.
void RegisterItemTemplates(engine::Runtime& runtime) {
    runtime.RegisterTemplate(std::string(EquipItemScrollToggleTemplate), []() -> engine::GameObject& {
        // The builder needs a parent rect, but a template must come out without one, so a
        // temporary root stands in while it is built.
        engine::RectTransform& root = TemplateRoot("EquipItemScrollToggleRoot");
        EquipItemScrollToggle& entry =
            BuildEquipItemScrollToggle(*UiLook::Game(), "Widgets/EquipItemScrollToggle", root);
        // The entry has to leave the temporary root before the root is destroyed, or it would be
        // destroyed along with it.
        entry.transform().SetParent(nullptr, false);
        engine::Destroy(root.gameObject());
        return entry.gameObject();
    });
    runtime.RegisterTemplate(std::string(EquipItemInfoTemplate), []() -> engine::GameObject& {
        engine::RectTransform& root = TemplateRoot("EquipItemInfoRoot");
        // This goes through BuildItemCard, so cards made from the template have the same hidden
        // levels and badges as those built into the screens.
        EquipItemInfo& card = BuildItemCard(*UiLook::Game(), "Widgets/EquipItemInfo", root);
        card.transform().SetParent(nullptr, false);
        engine::Destroy(root.gameObject());
        return card.gameObject();
    });
}

}  // namespace Vexmoor::canvas
