/*
 * Builds the widget trees of the bonus level screens in code and styles them from a UiLook. Each
 * builder derives the look keys of its widgets from the key it is given, creates the nodes, and
 * finally passes the widgets to the panel component through Wire. The two dialogs share
 * DialogWindow, which makes the hidden node, backdrop and titled window; the list panel fills a
 * node that already exists, and the item template is a root of its own.
 */
#include "game/ui/canvas/BonusLevelBuilders.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/canvas/WidgetBuilders.h"
#include "game/ui/panels/BonusLevelEnterPanel.h"
#include "game/ui/panels/BonusLevelItem.h"
#include "game/ui/panels/BonusLevelPanel.h"
#include "game/ui/panels/BonusLevelRewardPanel.h"

namespace Vexmoor::canvas {

namespace {

// A dialog's own node (hidden) with its backdrop and "Window".
engine::RectTransform& DialogWindow(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    engine::RectTransform& node = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, node);
    // The dialog starts hidden, and everything added afterwards is built under an inactive node.
    node.gameObject().SetActive(false);
    engine::Image& backdrop = engine::ui::CreateBackdrop("Backdrop", node);
    look.Apply(Join(key, "Backdrop"), backdrop);
    // Keys nest by repeated Join: the title's key is made from the window's key, which is made
    // from the dialog's. Renaming a part here means renaming it in the look as well.
    const std::string windowKey = Join(key, "Window");
    engine::Image& window = LookImage(look, windowKey, node);
    LookLabel(look, Join(windowKey, "Title"), window.rectTransform());
    // Callers get the window, where their widgets go, and reach the dialog node as its parent.
    return window.rectTransform();
}

}  // namespace

void BuildBonusLevelPanelContent(const UiLook& look, std::string_view key, BonusLevelPanel& panel) {
    engine::RectTransform& node = engine::RectOf(panel.gameObject());
    const std::string listKey = Join(key, "List");
    engine::ScrollRect& list = engine::ui::CreateScrollView("List", node);
    // The same key is applied twice, once to the rect and once to the background image, if the
    // scroll view has one.
    look.Apply(listKey, engine::RectOf(list.gameObject()));
    if (auto* background = list.gameObject().GetComponent<engine::Image>())
        look.Apply(listKey, *background);
    engine::Image& progress = LookImage(look, Join(key, "ProgressImage"), node);
    // The progress image lies over the list, being created after it, so it must not catch touches
    // meant for the list; it also starts hidden.
    progress.raycastTarget(false);
    progress.gameObject().SetActive(false);
    panel.Wire(list, progress);
}

BonusLevelEnterPanel& BuildBonusLevelEnterPanel(const UiLook& look, std::string_view key,
                                                engine::RectTransform& parent) {
    engine::RectTransform& window = DialogWindow(look, key, parent);
    // Has to match the window key built in DialogWindow, or the widgets would look for their style
    // under another name.
    const std::string windowKey = Join(key, "Window");
    BonusLevelEnterPanel::Widgets widgets;
    widgets.levelNameText = &LookLabel(look, Join(windowKey, "LevelName"), window);
    widgets.prevLevelButton = &LookButton(look, Join(windowKey, "PrevLevelButton"), window);
    widgets.selectedLevelText = &LookLabel(look, Join(windowKey, "SelectedLevel"), window);
    widgets.nextLevelButton = &LookButton(look, Join(windowKey, "NextLevelButton"), window);
    engine::Label& reward = LookLabel(look, Join(windowKey, "Reward"), window);
    widgets.levelRewardText = &reward;
    // The icon is a child of the reward label, in the tree as in its key, so it moves and hides
    // with the text.
    engine::Image& icon = LookImage(look, Join(Join(windowKey, "Reward"), "Icon"), reward.rectTransform());
    icon.raycastTarget(false);
    widgets.rewardIconImage = &icon;
    widgets.enterButton = &LookButton(look, Join(windowKey, "EnterButton"), window);
    widgets.closeButton = &LookButton(look, Join(windowKey, "CloseButton"), window);
    // The component goes on the dialog node, not the window, so that enabling or disabling the
    // panel's game object takes the backdrop along.
    BonusLevelEnterPanel& panel =
        window.transform().parent()->gameObject().AddComponent<BonusLevelEnterPanel>();
    panel.Wire(widgets);
    return panel;
}

BonusLevelRewardPanel& BuildBonusLevelRewardPanel(const UiLook& look, std::string_view key,
                                                  engine::RectTransform& parent) {
    engine::RectTransform& window = DialogWindow(look, key, parent);
    const std::string windowKey = Join(key, "Window");
    CurrencyBar& bar = BuildCurrencyBar(look, Join(windowKey, "RewardBar"), window);
    engine::Button& continueButton = LookButton(look, Join(windowKey, "ContinueButton"), window);
    // As in the enter dialog, the panel sits on the window's parent so that it covers the backdrop
    // too.
    BonusLevelRewardPanel& panel =
        window.transform().parent()->gameObject().AddComponent<BonusLevelRewardPanel>();
    panel.Wire(bar, continueButton);
    return panel;
}

engine::GameObject& BuildBonusLevelItemTemplate() {
    // Dereferences the game's look, which therefore has to be available before this overload is
    // called.
    return BuildBonusLevelItemTemplate(*UiLook::Game());
}

engine::GameObject& BuildBonusLevelItemTemplate(const UiLook& look) {
    const std::string key(BonusLevelItemKey);
    // The root gets no parent here; the caller decides what happens to it.
    engine::GameObject& root = engine::GameObject::Create(key);
    engine::RectTransform& rect = engine::RectOf(root);
    look.Apply(key, rect);
    // The item's own key styles both its rect and its background image.
    look.Apply(key, root.AddComponent<engine::Image>());
    engine::Image& icon = LookImage(look, Join(key, "Icon"), rect);
    icon.raycastTarget(false);
    engine::Label& name = LookLabel(look, Join(key, "Name"), rect);
    CurrencyBar& keys = BuildCurrencyBar(look, Join(key, "KeyBar"), rect);
    engine::Label& maxKeys = LookLabel(look, Join(key, "MaxKeys"), rect);
    engine::Button& enter = LookButton(look, Join(key, "EnterButton"), rect);
    // The component is added last, once all the widgets it is wired to exist.
    root.AddComponent<BonusLevelItem>().Wire(enter, keys, name, maxKeys, icon);
    return root;
}

}  // namespace Vexmoor::canvas
