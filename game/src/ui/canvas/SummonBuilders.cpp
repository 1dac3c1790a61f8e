/*
 * Builds the summon screen and the summon result dialog from nested pieces: the screen holds three
 * cards, and a card holds a title, two summon buttons, a reward button and a lock tint. The result
 * dialog reuses the same summon button builder beside its scrolling grid. Children are created
 * before the component that is wired to them, and their creation order also decides what lies on
 * top. Parts inside the buttons may fall back to a shared look, while the buttons themselves need
 * a node of their own.
 */
#include "game/ui/canvas/SummonBuilders.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/canvas/PanelBuilders.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/canvas/WidgetBuilders.h"
#include "game/ui/panels/SummonPanel.h"
#include "game/ui/summon/RewardButton.h"
#include "game/ui/summon/SummonButton.h"
#include "game/ui/summon/SummonResultPanel.h"
#include "game/ui/summon/SummonTypeScrollItem.h"

namespace Vexmoor::canvas {

namespace {

// The gap between two result cards, across and down.
constexpr float CardSpacing = 12.0f;

// The look of a button's part: the instance's when the table has it, else the kind's.
std::string PartOf(const UiLook& look, std::string_view key, std::string_view kind, std::string_view part) {
    // For kind "SummonButton" and part "Cost", the node under the button's own key is tried first,
    // then the one under "Widgets" shared by that kind. Resolve throws when the table has neither.
    return look.Resolve(Join(key, part), Join(Join("Widgets", kind), part));
}

}  // namespace

// The button's node is looked up under the given key alone; only the cost and the icon go through
// PartOf.
SummonButton& BuildSummonButton(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::Button& button = LookButton(look, std::string(key), parent);
    engine::Label& cost = LookLabel(look, PartOf(look, key, "SummonButton", "Cost"), button.rectTransform());
    // Set by hand so that the child is called the same whether its look came from the instance or
    // from the shared kind.
    cost.gameObject().name("Cost");
    engine::Image& icon = LookImage(look, PartOf(look, key, "SummonButton", "Icon"), button.rectTransform());
    icon.gameObject().name("Icon");
    // The icon lies over the button, so it must let presses through to it.
    icon.raycastTarget(false);
    SummonButton& summon = button.gameObject().AddComponent<SummonButton>();
    summon.Wire(button, cost, icon);
    return summon;
}

RewardButton& BuildRewardButton(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::Button& button = LookButton(look, std::string(key), parent);
    engine::Image& ad = LookImage(look, PartOf(look, key, "RewardButton", "AdImage"), button.rectTransform());
    ad.gameObject().name("AdImage");
    ad.raycastTarget(false);
    engine::Image& load =
        LookImage(look, PartOf(look, key, "RewardButton", "LoadImage"), button.rectTransform());
    load.gameObject().name("LoadImage");
    load.raycastTarget(false);
    // The ad image shows at first and the load image is hidden. Both are handed to RewardButton,
    // which needs the pointer to the hidden one to bring it up.
    load.gameObject().SetActive(false);
    RewardButton& reward = button.gameObject().AddComponent<RewardButton>();
    reward.Wire(button, ad, load);
    return reward;
}

SummonTypeScrollItem& BuildSummonTypeScrollItem(const UiLook& look, std::string_view key,
                                                engine::RectTransform& parent) {
    engine::Image& card = LookImage(look, std::string(key), parent);
    engine::RectTransform& root = card.rectTransform();
    engine::Label& title = LookLabel(look, Join(key, "Title"), root);
    // The card's key is carried down, so one card can restyle a single part. The small button's
    // cost is searched under this card's "SmallButton" first; without a node there, it shares its
    // look with the big button's cost.
    SummonButton& small = BuildSummonButton(look, Join(key, "SmallButton"), root);
    SummonButton& big = BuildSummonButton(look, Join(key, "BigButton"), root);
    RewardButton& reward = BuildRewardButton(look, Join(key, "RewardButton"), root);
    // Over the card's controls: a press on a locked card stops there.
    engine::Image& tint =
        LookImage(look, look.Resolve(Join(key, "LockedTint"), "Widgets/SummonCard/LockedTint"), root);
    tint.gameObject().name("LockedTint");
    // Cards start unlocked in appearance. The tint keeps its default raycast setting, unlike the
    // images inside the buttons, because it has to catch presses while it is shown.
    tint.gameObject().SetActive(false);
    SummonTypeScrollItem& item = card.gameObject().AddComponent<SummonTypeScrollItem>();
    // Small and big have the same type, so swapping them would compile and silently exchange the
    // two buttons.
    item.Wire(small, big, reward, title, tint.gameObject());
    return item;
}

SummonPanel& BuildSummonPanel(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& node = TabScreenNode(look, key, parent);
    SummonTypeScrollItem& gear = BuildSummonTypeScrollItem(look, Join(key, "GearCard"), node);
    SummonTypeScrollItem& skills = BuildSummonTypeScrollItem(look, Join(key, "SkillsCard"), node);
    SummonTypeScrollItem& companions = BuildSummonTypeScrollItem(look, Join(key, "CompanionsCard"), node);
    SummonPanel& panel = node.gameObject().AddComponent<SummonPanel>();
    // The three cards share one type, so only the argument order tells gear, skills and companions
    // apart.
    panel.Wire(gear, skills, companions);
    return panel;
}

// The result cards themselves are not made here. The panel receives the empty grid content and the
// buttons, and the content is where the cards go.
SummonResultPanel& BuildSummonResultPanel(const UiLook& look, std::string_view key,
                                          engine::RectTransform& parent) {
    engine::RectTransform& node = PanelNode(look, key, parent);
    engine::RectTransform& windowRect = DialogWindow(look, key, node);
    const std::string windowKey = Join(key, "Window");

    const std::string cardsKey = Join(windowKey, "Cards");
    engine::ScrollRect& cards = engine::ui::CreateScrollView("Cards", windowRect, false);
    look.Apply(cardsKey, *cards.gameObject().GetComponent<engine::Image>());
    engine::RectTransform& content = *cards.content();
    // No object is built for this key; only its size is used, as the grid's cell. With a size of
    // [200, 240] and the spacing of 12, the second column starts 212 to the right of the first and
    // the second row 252 below it.
    const std::string cardKey = Join(cardsKey, "Card");
    auto& grid = content.gameObject().AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = look.Node(cardKey).size;
    grid.spacing = glm::vec2(CardSpacing);
    grid.childAlignment = engine::TextAnchor::UpperCenter;
    // The content's height follows the grid's preferred height, so the scroll range grows with the
    // number of rows. With the same numbers, three rows need 3 * 240 + 2 * 12 = 744, before any
    // padding. The width is not fitted.
    content.gameObject().AddComponent<engine::ContentSizeFitter>().verticalFit =
        engine::FitMode::PreferredSize;

    // These hang on the window and not on the content, so they stay in place while the cards
    // scroll.
    SummonButton& small = BuildSummonButton(look, Join(windowKey, "SmallButton"), windowRect);
    SummonButton& big = BuildSummonButton(look, Join(windowKey, "BigButton"), windowRect);
    engine::Button& close = LookButton(look, Join(windowKey, "CloseButton"), windowRect);

    SummonResultPanel& panel = node.gameObject().AddComponent<SummonResultPanel>();
    panel.Wire(content, close, small, big);
    return panel;
}

}  // namespace Vexmoor::canvas
