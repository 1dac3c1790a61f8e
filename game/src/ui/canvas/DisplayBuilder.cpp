/*
 * Builds the in-play display as a tree of UI nodes under one root, then puts MainGameplayPanel on
 * that root and hands it the widgets it drives. BuildDisplayParts creates the nodes and gathers
 * pointers to them in a DisplayParts; BuildMainGameplayPanel copies those pointers into a Widgets
 * struct and passes it to Wire. Look keys are joined from the display's own key, so the same code
 * can build a display under another key. Creation order matters, because a later sibling is drawn
 * over an earlier one: the vignette and the boss banner therefore come last.
 */
#include "game/ui/canvas/DisplayBuilder.h"

#include <string>
#include <utility>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAnimator.h"
#include "engine/world/AnimationCurve.h"
#include "engine/world/Animator.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/HealthBar.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/SettingsSlider.h"
#include "game/ui/SkillButton.h"
#include "game/ui/canvas/StatsBuilders.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/canvas/WidgetBuilders.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/stats/PlayerStatsPanel.h"

namespace Vexmoor::canvas {

// The returned struct holds plain pointers into the tree attached to parent. It owns nothing, so
// the pointers are good just as long as those objects exist. No gameplay component is added to the
// root here; the caller does that.
DisplayParts BuildDisplayParts(const UiLook& look, std::string_view key, engine::RectTransform& parent) {
    DisplayParts parts;
    engine::RectTransform& root = engine::ui::CreateNode(std::string(NodeName(key)), parent);
    look.Apply(key, root);
    parts.root = &root.gameObject();

    parts.softCurrencyBar = &BuildCurrencyBar(look, Join(key, "SoftCurrencyBar"), root);
    parts.hardCurrencyBar = &BuildCurrencyBar(look, Join(key, "HardCurrencyBar"), root);
    parts.quests = &BuildPlayerQuests(look, Join(key, "Quests"), root);
    parts.levelProgressBar = &BuildLevelProgressBar(look, Join(key, "LevelProgressBar"), root);
    parts.settingsButton = &LookButton(look, Join(key, "SettingsButton"), root);
    parts.cameraSetupSwitchButton = &LookButton(look, Join(key, "CameraSwitch"), root);
    // The text is a child of the button and its key is nested in the same way, so it moves with
    // the button and its look entry sits under CameraSwitch.
    parts.cameraSetupSwitchText = &LookLabel(look, Join(Join(key, "CameraSwitch"), "Text"),
                                             parts.cameraSetupSwitchButton->rectTransform());

    // The block that slides with the stats toggle: the stats, the skill bar and the player's health bar.
    engine::Image& stats = LookImage(look, Join(key, "StatsPanel"), root);
    LookLabel(look, Join(Join(key, "StatsPanel"), "Title"), stats.rectTransform());
    // The container pointer is the stats image's own rect, so moving it carries the title and the
    // stat list along.
    parts.statsPanelContainer = &stats.rectTransform();
    // The stat list, shown by the game once play starts.
    parts.statsPanel = &BuildPlayerStatsPanel(look, Join(Join(key, "StatsPanel"), "PlayerStatsPanel"),
                                              stats.rectTransform());
    parts.hideUIToggle = &LookToggle(look, Join(key, "HideStatsToggle"), root, true);
    parts.hideUIArrowImage =
        &LookImage(look, Join(Join(key, "HideStatsToggle"), "Arrow"), parts.hideUIToggle->rectTransform());
    // The arrow lies on top of the toggle, so it must let presses through or it would cover part
    // of the toggle's press area.
    parts.hideUIArrowImage->raycastTarget(false);

    // The key is kept because the skill buttons, the auto toggle and its lock are all looked up
    // beneath it.
    const std::string skillBarKey = Join(key, "SkillBar");
    engine::RectTransform& skillBar = engine::ui::CreateNode("SkillBar", root);
    look.Apply(skillBarKey, skillBar);
    parts.skillBar = &skillBar;
    // Buttons are stored in index order, so skillButtons[0] is the one built from the "Skill0"
    // key. The panel receives them in that same order.
    for (int i = 0; i < SkillButtonCount; ++i)
        parts.skillButtons.push_back(
            &BuildSkillButton(look, Join(skillBarKey, "Skill" + std::to_string(i)), skillBar));
    const std::string autoKey = Join(skillBarKey, "AutoSkillToggle");
    parts.autoSkillUseToggle = &LookToggle(look, autoKey, skillBar, false);
    // The cast is unchecked: it relies on LookToggle giving the toggle an Image as its target
    // graphic. A different kind of graphic there would make this pointer invalid to use.
    parts.autoSkillUseToggleBackground =
        static_cast<engine::Image*>(parts.autoSkillUseToggle->targetGraphic());
    LookLabel(look, Join(autoKey, "Label"), parts.autoSkillUseToggle->rectTransform());
    // The lock lies over the toggle (a sibling drawn after it), so it takes the presses while shown.
    engine::Image& lock = LookImage(look, Join(autoKey, "Lock"), skillBar);
    // The lock takes its anchor, position, size and pivot from the toggle's look entry, not its
    // own. Both have skillBar as parent, so the same values put the lock exactly over the toggle,
    // and moving the toggle in the look moves the lock too.
    engine::ui::Place(lock.rectTransform(), look.Node(autoKey).anchor, look.Node(autoKey).position,
                      look.Node(autoKey).size, look.Node(autoKey).pivot);
    parts.autoSkillUseLock = &lock.gameObject();
    parts.playerHealthBar = &BuildHealthBar(look, Join(key, "PlayerHealthBar"), root);

    parts.footer = &BuildFooterNavigationBar(look, Join(key, "Footer"), root);
    parts.settingsSlider = &BuildSettingsSlider(look, Join(key, "SettingsSlider"), root);
    // The slider is built and wired like the rest but starts inactive, so something has to
    // activate it before it shows.
    parts.settingsSlider->gameObject().SetActive(false);

    // Drawn over the rest of the display, taking no presses.
    engine::Image& vignette = LookImage(look, Join(key, "DamageVignette"), root);
    vignette.raycastTarget(false);
    // Visibility is driven through the group's alpha, which starts at zero. The object itself
    // stays active, so a fade just has to raise the alpha.
    parts.damageVignette = &vignette.gameObject().AddComponent<engine::CanvasGroup>();
    parts.damageVignette->alpha(0.0f);
    parts.damageVignette->blocksRaycasts(false);

    engine::Image& banner = LookImage(look, Join(key, "BossBanner"), root);
    banner.raycastTarget(false);
    LookLabel(look, Join(Join(key, "BossBanner"), "Text"), banner.rectTransform());
    parts.bossAnounceCanvasGroup = &banner.gameObject().AddComponent<engine::CanvasGroup>();
    parts.bossAnounceCanvasGroup->alpha(0.0f);
    // Turning off the image's raycast target covers the image alone; the group setting also covers
    // the label inside the banner.
    parts.bossAnounceCanvasGroup->blocksRaycasts(false);
    // "Show": the banner pops from half size to full and settles.
    engine::GameObject& bannerObject = banner.gameObject();
    // The clip length of 0.4 seconds equals the time of the last key in the curve below. Change
    // both together, or the pop is cut short or holds at the end.
    parts.bossAnounceAnimation = &bannerObject.AddComponent<engine::UIAnimator>(
        engine::UIAnimator::TriggeredClip("Show", "Show", 0.4f));
    // It plays while the boss intro slows the game: at full speed, like the banner's fade.
    parts.bossAnounceAnimation->animator().updateMode(engine::AnimatorUpdateMode::UnscaledTime);
    // Scale over time: 0.5 at 0 s, 1.1 at 0.25 s, then 1.0 at 0.4 s. The zero tangents flatten the
    // curve at each key, so the banner eases into the overshoot and out of it.
    engine::AnimationCurve pop;
    pop.AddKey(engine::Keyframe{0.0f, 0.5f, 0.0f, 0.0f});
    pop.AddKey(engine::Keyframe{0.25f, 1.1f, 0.0f, 0.0f});
    pop.AddKey(engine::Keyframe{0.4f, 1.0f, 0.0f, 0.0f});
    // The captured reference names the banner object itself, not a local copy, so it stays usable
    // after this function returns. The animator sits on that same object.
    parts.bossAnounceAnimation->AddTrack("Show", pop, [&bannerObject](float s) {
        bannerObject.transform().localScale(glm::vec3(s, s, 1.0f));
    });
    return parts;
}

// The parts are built first because the panel component goes on their root. The panel is returned
// already wired.
MainGameplayPanel& BuildMainGameplayPanel(const UiLook& look, std::string_view key,
                                          engine::RectTransform& parent) {
    DisplayParts parts = BuildDisplayParts(look, key, parent);
    MainGameplayPanel& panel = parts.root->AddComponent<MainGameplayPanel>();
    MainGameplayPanel::Widgets widgets;
    widgets.softCurrencyBar = parts.softCurrencyBar;
    widgets.hardCurrencyBar = parts.hardCurrencyBar;
    widgets.navigationBar = parts.footer;
    for (SkillButton* button : parts.skillButtons)
        widgets.skillButtons.emplace_back(button);
    widgets.levelProgressBar = parts.levelProgressBar;
    widgets.playerQuests = parts.quests;
    widgets.bossAnounceCanvasGroup = parts.bossAnounceCanvasGroup;
    widgets.bossAnounceAnimation = parts.bossAnounceAnimation;
    widgets.playerHealthBar = parts.playerHealthBar;
    widgets.statsPanelContainer = parts.statsPanelContainer;
    widgets.skillBar = parts.skillBar;
    widgets.hideUIToggle = parts.hideUIToggle;
    widgets.hideUIArrowImage = parts.hideUIArrowImage;
    widgets.autoSkillUseToggle = parts.autoSkillUseToggle;
    widgets.autoSkillUseLock = parts.autoSkillUseLock;
    // AutoSkillOn and AutoSkillOff are look entries with no node of their own in the tree. They
    // are read for their sprite names, giving the two images for the toggle's background. An entry
    // without a sprite passes an empty name to Sprite.
    widgets.autoSkillEnabledSprite =
        look.Sprite(look.Node(Join(Join(key, "SkillBar"), "AutoSkillOn")).sprite.value_or(""));
    widgets.autoSkillDisabledSprite =
        look.Sprite(look.Node(Join(Join(key, "SkillBar"), "AutoSkillOff")).sprite.value_or(""));
    widgets.autoSKillUseToggleBackground = parts.autoSkillUseToggleBackground;
    widgets.settingsButton = parts.settingsButton;
    widgets.cameraSetupSwitchButton = parts.cameraSetupSwitchButton;
    widgets.cameraSetupSwitchText = parts.cameraSetupSwitchText;
    widgets.damageVignetteCanvasGroup = parts.damageVignette;
    // The struct is moved into the panel, so widgets must not be read after this call.
    panel.Wire(std::move(widgets));
    return panel;
}

}  // namespace Vexmoor::canvas
