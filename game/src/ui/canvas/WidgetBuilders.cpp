/*
 * Builds the game's canvas widgets in code: creates the nodes under a given parent, styles them
 * from a UiLook, adds the widget's component and hands it references to its children. A
 * slash-separated key addresses a widget, and its last segment names the root node. Parts inside a
 * widget get their key from PartKey, which offers the look a place-specific key and a shared one
 * under "Widgets". Larger widgets reuse the smaller builders, with the key growing by a segment
 * per level. Starting states such as transparent, inactive or not interactable are also set here.
 */
#include "game/ui/canvas/WidgetBuilders.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/FooterToggle.h"
#include "game/ui/HealthBar.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/ScreenNotification.h"
#include "game/ui/SettingsSlider.h"
#include "game/ui/SkillButton.h"
#include "game/ui/canvas/QuestEffectsBuilder.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/enhance/EnhanceButton.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/quests/PlayerQuests.h"

namespace Vexmoor::canvas {

// Builds two candidate keys and leaves it to Resolve to settle which is used. With key "Hud/Gold",
// kind "CurrencyBar" and part "Icon" they are "Hud/Gold/Icon" and "Widgets/CurrencyBar/Icon". A
// kind may hold slashes itself for nested parts, as in "FooterTab/Toggle".
std::string PartKey(const UiLook& look, std::string_view key, std::string_view kind, std::string_view part) {
    return look.Resolve(Join(key, part), Join(Join("Widgets", kind), part));
}

namespace {

// The node is named after the part while its styling comes from the resolved key, so it has the
// same name under its parent whichever key Resolve returns.
engine::Image& PartImage(const UiLook& look, std::string_view key, std::string_view kind,
                         std::string_view part, engine::RectTransform& parent) {
    engine::Image& image = engine::ui::CreateImage(std::string(part), parent);
    look.Apply(PartKey(look, key, kind, part), image);
    return image;
}

engine::Label& PartLabel(const UiLook& look, std::string_view key, std::string_view kind,
                         std::string_view part, engine::RectTransform& parent) {
    engine::Label& label = engine::ui::CreateLabel(std::string(part), parent);
    look.Apply(PartKey(look, key, kind, part), label);
    return label;
}

// A toggle dressed from the look (its background from the node, its check mark from "/Checkmark").
engine::Toggle& LookToggle(const UiLook& look, std::string_view key, std::string_view kind,
                           std::string_view part, engine::RectTransform& parent, bool isOn) {
    engine::Toggle& toggle = engine::ui::CreateToggle(std::string(part), parent, isOn);
    const std::string toggleKey = PartKey(look, key, kind, part);
    // The cast is unchecked: it relies on CreateToggle giving the toggle a target graphic that is
    // an Image.
    look.Apply(toggleKey, static_cast<engine::Image&>(*toggle.targetGraphic()));
    // A check mark that is absent or not an Image makes the cast null and is left unstyled. For
    // kind "FooterTab" and part "Toggle" the shared candidate is
    // "Widgets/FooterTab/Toggle/Checkmark"; when toggleKey is already "Widgets/FooterTab/Toggle",
    // both candidates are the same string.
    if (auto* check = dynamic_cast<engine::Image*>(toggle.graphic()))
        look.Apply(PartKey(look, toggleKey, Join(kind, part), "Checkmark"), *check);
    return toggle;
}

}  // namespace

// Uses the key exactly as given, with no shared alternative under "Widgets"; a caller that wants
// one has to resolve the key first.
engine::Image& LookImage(const UiLook& look, const std::string& key, engine::RectTransform& parent) {
    engine::Image& image = engine::ui::CreateImage(std::string(NodeName(key)), parent);
    look.Apply(key, image);
    return image;
}

engine::Label& LookLabel(const UiLook& look, const std::string& key, engine::RectTransform& parent) {
    engine::Label& label = engine::ui::CreateLabel(std::string(NodeName(key)), parent);
    look.Apply(key, label);
    return label;
}

engine::Button& LookButton(const UiLook& look, const std::string& key, engine::RectTransform& parent) {
    // CreateButton takes the caption up front, so the node is read before the look is applied. A
    // node without text gives an empty caption.
    engine::Button& button =
        engine::ui::CreateButton(std::string(NodeName(key)), parent, look.Node(key).text.value_or(""));
    look.Apply(key, static_cast<engine::Image&>(*button.targetGraphic()));
    return button;
}

// The check mark's key is joined straight to the given key, so "Menu/Sound" leads to
// "Menu/Sound/Checkmark" and to nothing under "Widgets". That sets this overload apart from the
// one that takes a kind and a part.
engine::Toggle& LookToggle(const UiLook& look, const std::string& key, engine::RectTransform& parent,
                           bool isOn) {
    engine::Toggle& toggle = engine::ui::CreateToggle(std::string(NodeName(key)), parent, isOn);
    look.Apply(key, static_cast<engine::Image&>(*toggle.targetGraphic()));
    if (auto* check = dynamic_cast<engine::Image*>(toggle.graphic()))
        look.Apply(Join(key, "Checkmark"), *check);
    return toggle;
}

// The slash goes in unconditionally, so pieces must come without one at the seam: "A/" and "B"
// would give "A//B".
std::string Join(std::string_view a, std::string_view b) {
    std::string out(a);
    out += '/';
    out += b;
    return out;
}

// Returns a view into the key's own characters, valid no longer than they are, which is why the
// builders copy it into a std::string. "Hud/Footer/Summon" has its last slash at index 10 and
// gives "Summon". A key without a slash comes back whole, and one ending in a slash gives an empty
// name.
std::string_view NodeName(std::string_view key) {
    const std::size_t slash = key.find_last_of('/');
    return slash == std::string_view::npos ? key : key.substr(slash + 1);
}

// The key itself styles the slider's target graphic directly, so the shared look is offered for
// the fill and the text but not for the bar's own node. CreateProgressBar has to return a bar
// whose slider, fill and text are set, since they are dereferenced at once.
ProgressBar& BuildProgressBar(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    ProgressBar& bar = CreateProgressBar(std::string(NodeName(key)), parent);
    engine::Slider& slider = *bar.BarSlider();
    look.Apply(key, static_cast<engine::Image&>(*slider.targetGraphic()));
    look.Apply(PartKey(look, key, "ProgressBar", "Fill"), *bar.FilledImage());
    look.Apply(PartKey(look, key, "ProgressBar", "Text"), *bar.Text());
    return bar;
}

CurrencyBar& BuildCurrencyBar(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::Image& background = engine::ui::CreateImage(std::string(NodeName(key)), parent);
    // The background and the icon take no pointer hits, so these two images do not block what lies
    // behind the bar.
    background.raycastTarget(false);
    look.Apply(key, background);
    engine::Image& icon = PartImage(look, key, "CurrencyBar", "Icon", background.rectTransform());
    icon.raycastTarget(false);
    engine::Label& text = PartLabel(look, key, "CurrencyBar", "Text", background.rectTransform());
    CurrencyBar& bar = background.gameObject().AddComponent<CurrencyBar>();
    bar.Wire(icon, text);
    return bar;
}

ScreenNotification& BuildScreenNotification(const UiLook& look, std::string_view key,
                                            engine::RectTransform& parent) {
    engine::Image& background = engine::ui::CreateImage(std::string(NodeName(key)), parent);
    background.raycastTarget(false);
    look.Apply(key, background);
    auto& group = background.gameObject().AddComponent<engine::CanvasGroup>();
    // Starts fully transparent and lets pointer input through, so the notification is neither seen
    // nor in the way until the group is changed. The group sits on the background's object and
    // therefore covers the text inside it as well.
    group.alpha(0.0f);
    group.blocksRaycasts(false);
    engine::Label& text = PartLabel(look, key, "ScreenNotification", "Text", background.rectTransform());
    ScreenNotification& notification = background.gameObject().AddComponent<ScreenNotification>();
    notification.Wire(group, text);
    return notification;
}

// The tab node holds the toggle and the lock tint as siblings, and the label sits inside the
// toggle. FooterToggle is added to the tab node, above both of the widgets it is wired to.
FooterToggle& BuildFooterToggle(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& tab = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, tab);
    engine::Toggle& toggle = LookToggle(look, key, "FooterTab", "Toggle", tab, false);
    // The label's key grows from the tab's own key, not from the one the toggle resolved to. For
    // "Footer/Summon" the candidates are "Footer/Summon/Toggle/Label" and
    // "Widgets/FooterTab/Toggle/Label", so the label can differ per tab even where the toggle uses
    // the shared look.
    PartLabel(look, Join(key, "Toggle"), "FooterTab/Toggle", "Label", toggle.rectTransform());
    // Over the toggle, not under it: a press on the tint stops there instead of reaching the toggle.
    engine::Image& tint = PartImage(look, key, "FooterTab", "LockTint", tab);
    // Inactive at first, so presses reach the toggle until the tint's object is switched on.
    tint.gameObject().SetActive(false);
    FooterToggle& footerToggle = tab.gameObject().AddComponent<FooterToggle>();
    footerToggle.Wire(toggle, tint);
    return footerToggle;
}

FooterNavigationBar& BuildFooterNavigationBar(const UiLook& look, std::string_view key,
                                              engine::RectTransform& parent) {
    engine::Image& background = engine::ui::CreateImage(std::string(NodeName(key)), parent);
    look.Apply(key, background);
    auto& group = background.gameObject().AddComponent<engine::ToggleGroup>();
    // Lets the group stand with no tab on, which fits the four toggles being created switched off.
    group.allowSwitchOff(true);
    engine::RectTransform& bar = background.rectTransform();
    FooterToggle& character = BuildFooterToggle(look, Join(key, "Character"), bar);
    FooterToggle& companions = BuildFooterToggle(look, Join(key, "Companions"), bar);
    FooterToggle& summon = BuildFooterToggle(look, Join(key, "Summon"), bar);
    FooterToggle& bonusLevels = BuildFooterToggle(look, Join(key, "BonusLevels"), bar);
    // Sharing one group ties the four tabs into a single choice. A tab added to this bar has to be
    // listed here too, or it would switch independently of the others.
    for (FooterToggle* tab : {&character, &companions, &summon, &bonusLevels})
        tab->Toggle().group(&group);
    FooterNavigationBar& footer = background.gameObject().AddComponent<FooterNavigationBar>();
    footer.Wire(character, companions, summon, bonusLevels, group);
    return footer;
}

// Unlike in BuildProgressBar, the key styles the outer rect, and the bar's background is a part of
// its own named "Background", so that background can use the shared look.
HealthBar& BuildHealthBar(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    HealthBar& bar = CreateHealthBar(std::string(NodeName(key)), parent);
    look.Apply(key, engine::RectOf(bar.gameObject()));
    // Without an inner progress bar just the outer rect is styled. When there is one, its slider,
    // fill and text must be set as well.
    if (ProgressBar* progress = bar.Bar()) {
        look.Apply(PartKey(look, key, "HealthBar", "Background"),
                   static_cast<engine::Image&>(*progress->BarSlider()->targetGraphic()));
        look.Apply(PartKey(look, key, "HealthBar", "Fill"), *progress->FilledImage());
        look.Apply(PartKey(look, key, "HealthBar", "Text"), *progress->Text());
    }
    return bar;
}

// Waves, Boss and Loop are built side by side under "States" and are told apart at run time by
// which object is active. Waves holds a progress bar, Boss a label, and Loop a label and the boss
// button.
LevelProgressBar& BuildLevelProgressBar(const UiLook& look, std::string_view key,
                                        engine::RectTransform& parent) {
    engine::Image& background = engine::ui::CreateImage(std::string(NodeName(key)), parent);
    background.raycastTarget(false);
    look.Apply(key, background);
    engine::RectTransform& root = background.rectTransform();
    engine::Label& title = PartLabel(look, key, "LevelProgressBar", "Title", root);

    engine::RectTransform& states = engine::ui::CreateNode("States", root);
    look.Apply(PartKey(look, key, "LevelProgressBar", "States"), states);
    // Joined from the widget's key, not taken from the resolved one, so that each child still has
    // a place-specific key of its own even when "States" itself uses the shared look.
    const std::string statesKey = Join(key, "States");

    engine::RectTransform& waves = engine::ui::CreateNode("Waves", states);
    look.Apply(PartKey(look, statesKey, "LevelProgressBar/States", "Waves"), waves);
    // BuildProgressBar applies its key as it stands, so for "Hud/Level" the bar is styled by
    // "Hud/Level/States/Waves/Progress" with no shared alternative. Its fill and text can still
    // resolve to "Widgets/ProgressBar/Fill" and "Widgets/ProgressBar/Text".
    ProgressBar& progress = BuildProgressBar(look, Join(Join(statesKey, "Waves"), "Progress"), waves);

    engine::RectTransform& boss = engine::ui::CreateNode("Boss", states);
    look.Apply(PartKey(look, statesKey, "LevelProgressBar/States", "Boss"), boss);
    PartLabel(look, Join(statesKey, "Boss"), "LevelProgressBar/States/Boss", "Label", boss);

    engine::RectTransform& loop = engine::ui::CreateNode("Loop", states);
    look.Apply(PartKey(look, statesKey, "LevelProgressBar/States", "Loop"), loop);
    PartLabel(look, Join(statesKey, "Loop"), "LevelProgressBar/States/Loop", "Label", loop);
    // Resolved once and kept, so that the caption and the image styling come from the same node.
    const std::string buttonKey =
        PartKey(look, Join(statesKey, "Loop"), "LevelProgressBar/States/Loop", "BossButton");
    engine::Button& bossButton =
        engine::ui::CreateButton("BossButton", loop, look.Node(buttonKey).text.value_or(""));
    look.Apply(buttonKey, static_cast<engine::Image&>(*bossButton.targetGraphic()));

    // Waves is left active, so the widget starts in that state.
    boss.gameObject().SetActive(false);
    loop.gameObject().SetActive(false);
    LevelProgressBar& bar = background.gameObject().AddComponent<LevelProgressBar>();
    // The state objects go over as a plain list in the order Waves, Boss, Loop. Position is all
    // that tells them apart, so a new or moved state must be matched in LevelProgressBar.
    bar.Wire(title, progress,
             {waves.gameObject().GetHandle(), boss.gameObject().GetHandle(), loop.gameObject().GetHandle()},
             bossButton);
    return bar;
}

SettingsSlider& BuildSettingsSlider(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& root = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, root);
    const std::string buttonKey = PartKey(look, key, "SettingsSlider", "SettingsButton");
    engine::Button& button =
        engine::ui::CreateButton("SettingsButton", root, look.Node(buttonKey).text.value_or(""));
    look.Apply(buttonKey, static_cast<engine::Image&>(*button.targetGraphic()));
    engine::Image& container = PartImage(look, key, "SettingsSlider", "Container", root);
    // Collapsed to zero height with the width kept, so the container starts closed although its
    // object is active. The two toggles are its children and are flattened with it.
    container.transform().localScale(glm::vec3(1.0f, 0.0f, 1.0f));
    const std::string containerKey = Join(key, "Container");
    engine::Toggle& audio = LookToggle(look, containerKey, "SettingsSlider/Container", "AudioToggle",
                                       container.rectTransform(), false);
    engine::Toggle& vibration = LookToggle(look, containerKey, "SettingsSlider/Container", "VibrationToggle",
                                           container.rectTransform(), false);
    SettingsSlider& slider = root.gameObject().AddComponent<SettingsSlider>();
    slider.Wire(container.rectTransform(), audio, vibration, button);
    return slider;
}

EquipItemInfo& BuildEquipItemInfo(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& card = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, card);
    auto& group = card.gameObject().AddComponent<engine::CanvasGroup>();
    // The card starts invisible and lets presses through, which matters in BuildSkillButton, where
    // it lies on top of the button.
    group.alpha(0.0f);
    group.blocksRaycasts(false);
    engine::Image& border = PartImage(look, key, "EquipItemInfo", "Border", card);
    border.raycastTarget(false);
    engine::Image& icon = PartImage(look, key, "EquipItemInfo", "Icon", card);
    icon.raycastTarget(false);
    EquipItemInfo& info = card.gameObject().AddComponent<EquipItemInfo>();
    // The second argument stays default-constructed because no widget is built for it here.
    info.Wire(icon, {}, group, border);
    return info;
}

SkillButton& BuildSkillButton(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& root = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, root);
    const std::string buttonKey = PartKey(look, key, "SkillButton", "Button");
    engine::Button& button = engine::ui::CreateButton("Button", root);
    look.Apply(buttonKey, static_cast<engine::Image&>(*button.targetGraphic()));
    // The card's builder receives a key that is already resolved. If that is
    // "Widgets/SkillButton/Button/Card", the icon's candidates become
    // "Widgets/SkillButton/Button/Card/Icon" and "Widgets/EquipItemInfo/Icon".
    EquipItemInfo& card = BuildEquipItemInfo(
        look, PartKey(look, Join(key, "Button"), "SkillButton/Button", "Card"), button.rectTransform());
    // Gives both tints the same setup. They are created after the button and so lie over it, which
    // is why they must not take pointer hits: a press has to get through to the button. The image
    // is disabled, not its object, so showing a tint means enabling the image again.
    const auto tint = [&](std::string_view part) -> engine::Image& {
        engine::Image& image = PartImage(look, key, "SkillButton", part, root);
        image.raycastTarget(false);
        image.type(engine::ImageType::Filled);
        image.fillMethod(engine::FillMethod::Vertical);
        image.enabled(false);
        return image;
    };
    engine::Image& duration = tint("DurationTint");
    engine::Image& cooldown = tint("CooldownTint");
    SkillButton& skill = root.gameObject().AddComponent<SkillButton>();
    // Wire takes the cooldown before the duration, the reverse of the order they are created in.
    // Both are Images, so swapping them would still compile.
    skill.Wire(button, card, cooldown, duration);
    return skill;
}

PlayerQuests& BuildPlayerQuests(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::Image& background = engine::ui::CreateImage(std::string(NodeName(key)), parent);
    look.Apply(key, background);
    engine::RectTransform& root = background.rectTransform();
    engine::Label& number = PartLabel(look, key, "PlayerQuests", "Number", root);
    engine::Label& objective = PartLabel(look, key, "PlayerQuests", "Objective", root);
    engine::Label& progress = PartLabel(look, key, "PlayerQuests", "Progress", root);
    engine::Label& reward = PartLabel(look, key, "PlayerQuests", "Reward", root);
    const std::string completeKey = PartKey(look, key, "PlayerQuests", "CompleteButton");
    engine::Button& complete =
        engine::ui::CreateButton("CompleteButton", root, look.Node(completeKey).text.value_or(""));
    look.Apply(completeKey, static_cast<engine::Image&>(*complete.targetGraphic()));
    PlayerQuests& quests = background.gameObject().AddComponent<PlayerQuests>();
    // Four labels of one type are matched by position alone: number, objective, progress, reward.
    quests.SetLabels(number, objective, progress, reward);
    quests.SetCompleteButton(complete);
    quests.SetEffects(BuildPlayerQuestEffects(look, key, root));
    return quests;
}

EnhanceButton& BuildEnhanceButton(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    // The widget as a whole has one shared alternative instead of one per part. The node's name
    // still comes from the caller's key: "Gear/Enhance" gives "Enhance" even when the styling is
    // from "Widgets/EnhanceButton".
    const std::string buttonKey = look.Resolve(key, "Widgets/EnhanceButton");
    engine::Button& button =
        engine::ui::CreateButton(std::string(NodeName(key)), parent, look.Node(buttonKey).text.value_or(""));
    look.Apply(buttonKey, static_cast<engine::Image&>(*button.targetGraphic()));
    // Stays unpressable until EnhanceButton::InitEnhanceButton finds, or is told of, a record that
    // is ready to enhance.
    button.interactable(false);
    EnhanceButton& enhance = button.gameObject().AddComponent<EnhanceButton>();
    enhance.SetButton(button);
    return enhance;
}

}  // namespace Vexmoor::canvas
