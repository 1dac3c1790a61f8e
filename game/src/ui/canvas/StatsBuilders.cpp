/*
 * Builds the player stats panel, its stat rows and the power change panel by creating nodes,
 * applying the look to them, and then adding a component and wiring it to the finished widgets.
 * Rows built directly and rows made from the panel's template go through the same DressStatRow, so
 * a change there reaches both. Keys come from the parent's key joined with a part name, and the
 * look throws when it is asked for a node it lacks.
 */
#include "game/ui/canvas/StatsBuilders.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIParticle.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/canvas/WidgetBuilders.h"
#include "game/ui/stats/PlayerStatsItem.h"
#include "game/ui/stats/PlayerStatsPanel.h"
#include "game/ui/stats/PowerChangePanel.h"

namespace Vexmoor::canvas {

namespace {

// The stat icons by stat id, named as the content names them.
constexpr const char* StatIconNames[] = {"StatIcon_ATK",  "StatIcon_HP",         "StatIcon_HPRecovery",
                                         "StatIcon_ASPD", "StatIcon_CritChance", "StatIcon_CritDamage"};

// The object's name comes from the key through NodeName. The texture is touched only when the node
// gives a sprite; an empty sprite name still counts as given and sets a null texture.
engine::UIParticle& LookParticle(const UiLook& look, const std::string& key, engine::RectTransform& parent) {
    engine::UIParticle& particle = engine::ui::CreateParticle(std::string(NodeName(key)), parent);
    look.Apply(key, engine::RectOf(particle.gameObject()));
    if (const auto& sprite = look.Node(key).sprite)
        particle.texture(look.Sprite(*sprite));
    return particle;
}

// Makes a stat row's parts in `row` and its PlayerStatsItem.
PlayerStatsItem& DressStatRow(const UiLook& look, engine::RectTransform& row) {
    const std::string key(StatRowKey);
    look.Apply(key, row);
    // The row's height is handed to the layout as its preferred height: a size of [600, 90] gives
    // 90. It is read from the size field even for a stretched node, where Apply itself uses only
    // the insets.
    row.gameObject().AddComponent<engine::LayoutElement>().preferredHeight = look.Node(key).size.y;

    PlayerStatsItem::Widgets widgets;
    engine::Image& background = LookImage(look, Join(key, "Background"), row);
    background.raycastTarget(false);
    // The group sits on the background alone, so fading the flash leaves the icon and labels,
    // which are its siblings, as they are. It starts invisible and stays out of the way of
    // presses.
    auto& flash = background.gameObject().AddComponent<engine::CanvasGroup>();
    flash.alpha(0.0f);
    flash.blocksRaycasts(false);
    widgets.background = flash;
    widgets.icon = LookImage(look, Join(key, "Icon"), row);
    widgets.icon->raycastTarget(false);
    widgets.name = LookLabel(look, Join(key, "Name"), row);
    widgets.level = LookLabel(look, Join(key, "Level"), row);
    widgets.value = LookLabel(look, Join(key, "Value"), row);

    // The cost label is made under the button, not under the row, so the button's CanvasGroup
    // takes in both the image and the price.
    const std::string buttonKey = Join(key, "UpgradeButton");
    engine::Image& button = LookImage(look, buttonKey, row);
    widgets.upgradeButton = button.gameObject().AddComponent<engine::PointerTrigger>();
    widgets.upgradeButtonGroup = button.gameObject().AddComponent<engine::CanvasGroup>();
    widgets.cost = LookLabel(look, Join(buttonKey, "Cost"), button.rectTransform());

    // Made last, so it lies over the row's other parts. It takes no raycasts, so it does not
    // itself stop a press on the button below.
    engine::Image& tint = LookImage(look, Join(key, "LockedTint"), row);
    tint.raycastTarget(false);
    tint.gameObject().SetActive(false);
    widgets.lockedTint = tint.gameObject();

    PlayerStatsItem& item = row.gameObject().AddComponent<PlayerStatsItem>();
    item.Wire(widgets);
    return item;
}

}  // namespace

// The name is fixed here and equals the one the template gives its rows, so rows from both sources
// look alike in the hierarchy.
PlayerStatsItem& BuildPlayerStatsItem(const UiLook& look, engine::RectTransform& parent) {
    return DressStatRow(look, engine::ui::CreateNode("PlayerStatsItem", parent));
}

// The panel is returned inactive and has to be activated before it shows. It holds no rows yet: it
// gets the scroll content to put them in and a template to make them from.
PlayerStatsPanel& BuildPlayerStatsPanel(const UiLook& look, std::string_view key,
                                        engine::RectTransform& parent) {
    engine::RectTransform& node = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, node);
    PlayerStatsPanel::Widgets widgets;
    widgets.powerCounter = LookLabel(look, Join(key, "Power"), node);

    const std::string listKey = Join(key, "List");
    engine::ScrollRect& list = engine::ui::CreateScrollView("List", node);
    look.Apply(listKey, static_cast<engine::Image&>(*list.gameObject().GetComponent<engine::Image>()));
    widgets.scrollRect = list;
    widgets.scrollContent = list.content();

    // These are bare nodes with nothing to draw; their transforms only mark two places. The first
    // pass fills topPointSwipe from "SwipeTop", the second bottomPointSwipe from "SwipeBottom".
    for (const bool top : {true, false}) {
        const std::string pointKey = Join(key, top ? "SwipeTop" : "SwipeBottom");
        engine::RectTransform& point = engine::ui::CreateNode(std::string(NodeName(pointKey)), node);
        look.Apply(pointKey, point);
        (top ? widgets.topPointSwipe : widgets.bottomPointSwipe) = point.transform();
    }
    widgets.upgradeParticle = LookParticle(look, Join(key, "UpgradeParticle"), node);
    // The icons keep the order of StatIconNames, so the index is the stat id: id 2 gets
    // "StatIcon_HPRecovery". Reordering the names would give stats the wrong icons.
    for (const char* icon : StatIconNames)
        widgets.statIcons.push_back(look.Sprite(icon));

    // The row template builds from the same look: a row made later looks like the rows built with the canvas.
    auto rowLook = std::make_shared<const UiLook>(look);
    // The function holds rowLook by value, which keeps the copied look alive as long as the
    // template, even after the caller's look is gone. The row is created without a parent, so
    // placing it is left to the user of the template.
    widgets.rowTemplate = engine::Template("PlayerStatsItem", [rowLook]() -> engine::GameObject& {
        engine::GameObject& row = engine::GameObject::Create("PlayerStatsItem");
        return DressStatRow(*rowLook, engine::RectOf(row)).gameObject();
    });

    // The node is switched off before the component is added, so the panel is added and wired on
    // an inactive object.
    node.gameObject().SetActive(false);
    PlayerStatsPanel& panel = node.gameObject().AddComponent<PlayerStatsPanel>();
    panel.Wire(std::move(widgets));
    return panel;
}

// Unlike the stats panel, this one stays active and is hidden by its alpha of 0. The labels and
// the particle are children of the background, so the one group covers the whole panel, and
// neither the image nor the group catches presses meant for what lies behind.
PowerChangePanel& BuildPowerChangePanel(const UiLook& look, std::string_view key,
                                        engine::RectTransform& parent) {
    engine::Image& background = LookImage(look, std::string(key), parent);
    background.raycastTarget(false);
    auto& group = background.gameObject().AddComponent<engine::CanvasGroup>();
    group.alpha(0.0f);
    group.blocksRaycasts(false);
    engine::Label& power = LookLabel(look, Join(key, "Power"), background.rectTransform());
    engine::Label& change = LookLabel(look, Join(key, "Change"), background.rectTransform());
    engine::UIParticle& particle = LookParticle(look, Join(key, "Particle"), background.rectTransform());
    PowerChangePanel& panel = background.gameObject().AddComponent<PowerChangePanel>();
    panel.Wire(group, power, change, particle);
    return panel;
}

}  // namespace Vexmoor::canvas
