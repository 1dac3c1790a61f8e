/*
 * Runs the main in-game screen: currency bars, sliding stats, automatic skills, camera switch,
 * damage vignette and boss banner. Wire hands over the widgets and must come before InitPanel,
 * which fills them from saved preferences and subscribes to their events. After that, toggles and
 * buttons change the state and save it where it must last, while OnUpdate fades the vignette and
 * presses ready skill buttons. Many widgets may be absent, and the part that needs them is then
 * skipped.
 */
#include "game/ui/MainGameplayPanel.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "engine/ui/UiTweens.h"
#include "engine/world/TweenTransform.h"
#include "game/characters/CharacterSquad.h"
#include "game/characters/skills/PlayerSkills.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/GameConfig.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/HealthBar.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/MainUI.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/panels/MapPanel.h"
#include "game/ui/panels/SettingsPanel.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/stats/WorldStats.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

void MainGameplayPanel::Wire(Widgets widgets) {
    _widgets = std::move(widgets);
}

void MainGameplayPanel::InitPanel(GameStateMachine& stateMachine,
                                  std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
                                  std::shared_ptr<GameConfig> config) {
    // The provider is passed as a copy because it is used again below; config is moved from and
    // must not be read after this line.
    UIPanel::InitPanel(stateMachine, assetProvider, ui, std::move(config));

    ServiceContainer& services = ServiceContainer::Instance();
    // The currency service is optional. Without it the bars show the saved amounts but do not
    // follow changes.
    CurrencyService* currency = services.Has<CurrencyService>() ? &services.Get<CurrencyService>() : nullptr;
    if (CurrencyBar* soft = _widgets.softCurrencyBar.Get()) {
        if (currency != nullptr)
            currency->OnSoftCurrencyUpdated.Add(soft, &CurrencyBar::SetCurrencyAmount);
        if (assetProvider)
            soft->SetIcon(GameSprite(assetProvider->SoftCurrencyIconSprite));
        // The event reports later changes, so the starting amount is set by hand.
        soft->SetCurrencyAmount(PrefsSaver::SoftCurrency());
    }
    if (CurrencyBar* hard = _widgets.hardCurrencyBar.Get()) {
        if (currency != nullptr)
            currency->OnHardCurrencyUpdated.Add(hard, &CurrencyBar::SetCurrencyAmount);
        if (assetProvider)
            hard->SetIcon(GameSprite(assetProvider->HardCurrencyIconSprite));
        hard->SetCurrencyAmount(PrefsSaver::HardCurrency());
    }
    if (PlayerQuests* quests = _widgets.playerQuests.Get())
        quests->Init(assetProvider);

    // The slide works from the layout as built: the shown one.
    _slides.clear();
    // The health bar is checked apart from the other two because its rectangle has to be looked up
    // through its object.
    HealthBar* health = _widgets.playerHealthBar.Get();
    for (engine::RectTransform* rect :
         {_widgets.statsPanelContainer.Get(), _widgets.skillBar.Get(),
          health != nullptr ? &engine::RectOf(health->gameObject()) : nullptr}) {
        if (rect != nullptr)
            _slides.push_back(Slide{rect, rect->localPosition().y, {}});
    }
    if (engine::Toggle* stats = _widgets.hideUIToggle.Get())
        stats->onValueChanged.Add(this, &MainGameplayPanel::SwitchStatsVisible);

    if (engine::Toggle* autoUse = _widgets.autoSkillUseToggle.Get()) {
        autoUse->onValueChanged.Add(this, &MainGameplayPanel::OnAutoSkillToggle);
        // Loaded before the toggle is set, so that if setting it calls the handler, the saved
        // value is what gets written back.
        _autoSkillUse = PrefsSaver::IsAutoSkillUse();
        autoUse->isOn(_autoSkillUse);
        // Painted directly, because a toggle that already had this value may not notify.
        ShowAutoSkillBackground();
    }

    // The settings dialog stands later in the canvas: it is reached when the button is pressed.
    if (engine::Button* settings = _widgets.settingsButton.Get()) {
        settings->onClick.Clear();
        settings->onClick.Add([this] {
            if (MainUI* root = _mainUI.Get())
                root->GetPanel<SettingsPanel>().EnablePanel();
        });
    }

    ITutorial* tutorial = FindTutorial();
    if (tutorial == nullptr) {
        SwitchAutoSkillLock(false);
        return;
    }
    // The lock depends on the stage already reached, so a returning player finds it as they left
    // it.
    SwitchAutoSkillLock(tutorial->CurrentStage() < AutoSkillUnlockStage);
    // Removing before adding keeps a single subscription if the panel is initialised again.
    tutorial->OnNewTutorialStage().Remove(this, &MainGameplayPanel::OnTutorialStage);
    tutorial->OnNewTutorialStage().Add(this, &MainGameplayPanel::OnTutorialStage);
}

// Saves the choice at once, so InitPanel can restore it next time.
void MainGameplayPanel::OnAutoSkillToggle(bool value) {
    _autoSkillUse = value;
    PrefsSaver::IsAutoSkillUse(value);
    ShowAutoSkillBackground();
}

void MainGameplayPanel::ShowAutoSkillBackground() {
    engine::Image* background = _widgets.autoSKillUseToggleBackground.Get();
    if (background == nullptr)
        return;
    background->sprite(_autoSkillUse ? _widgets.autoSkillEnabledSprite : _widgets.autoSkillDisabledSprite);
}

// Points the finger at the camera button on one stage; pressing that button hides the finger
// again.
void MainGameplayPanel::OnTutorialStage(int stage) {
    if (static_cast<TutorialMainStages>(stage) != TutorialMainStages::showSummonPanelForGear)
        return;
    ITutorial* tutorial = FindTutorial();
    engine::Button* button = _widgets.cameraSetupSwitchButton.Get();
    if (tutorial == nullptr || button == nullptr)
        return;
    TutorialFingerRequest finger;
    finger.parent = &button->transform();
    finger.isolationEnabled = true;
    tutorial->ShowTutorialFinger(finger);
}

void MainGameplayPanel::OnUpdate() {
    UIPanel::OnUpdate();
    // Scaled by frame time, so the fade takes equally long at any frame rate.
    if (engine::CanvasGroup* vignette = _widgets.damageVignetteCanvasGroup.Get())
        vignette->alpha(vignette->alpha() - VignetteFadeRate * engine::Time::deltaTime());
    UseSkillsAutomatically();
}

void MainGameplayPanel::UseSkillsAutomatically() {
    if (!_autoSkillUse)
        return;
    const PlayerSkills* skills = _playerSkills.Get();
    // While a skill is running nothing is pressed, so automatic skills do not overlap.
    if (skills == nullptr || skills->UsingSkill)
        return;
    // The first ready button with a skill in its slot is pressed; a ready button over an empty slot is passed
    // by, so that it never stalls the buttons after it.
    for (std::size_t i = 0; i < _widgets.skillButtons.size(); ++i) {
        // Lower slots win. If button 0 is not ready, 1 is ready but empty and 2 is ready with a
        // skill, then 2 is pressed.
        SkillButton* button = _widgets.skillButtons[i].Get();
        if (button == nullptr || !button->IsReady() || !button->HasSkill())
            continue;
        button->OnButtonPress(static_cast<int>(i));
        return;
    }
}

// Adds to what is still showing, so quick hits build up while OnUpdate fades them.
void MainGameplayPanel::AddDamageViggnetteAlpha(float amount) {
    if (engine::CanvasGroup* vignette = _widgets.damageVignetteCanvasGroup.Get())
        vignette->alpha(vignette->alpha() + amount);
}

// The toggle is on while the stats are shown. A missing toggle counts as not hidden.
bool MainGameplayPanel::IsStatsHided() const {
    const engine::Toggle* toggle = _widgets.hideUIToggle.Get();
    return toggle != nullptr && !toggle->isOn();
}

bool MainGameplayPanel::IsAutoSkillLocked() const {
    const engine::GameObject* lock = _widgets.autoSkillUseLock.Get();
    return lock != nullptr && lock->activeSelf();
}

void MainGameplayPanel::InitCameraSwitch(CharacterSquad& squad) {
    _squad = &squad;
    // Saved IDs start at 0 and the label at 1.
    if (engine::Label* label = _widgets.cameraSetupSwitchText.Get())
        label->text(std::to_string(PrefsSaver::CameraSetupID() + 1));
    if (engine::Button* button = _widgets.cameraSetupSwitchButton.Get()) {
        button->onClick.Clear();
        button->onClick.Add(this, &MainGameplayPanel::OnCameraSwitchClicked);
    }
}

void MainGameplayPanel::OnCameraSwitchClicked() {
    const int setups = _gameConfig ? static_cast<int>(_gameConfig->CameraSetups.size()) : 0;
    // Wraps after the last setup: with three, the IDs run 0, 1, 2, 0. A saved ID past the end, or
    // a missing config, also leads to 0.
    const int next = PrefsSaver::CameraSetupID() + 1 < setups ? PrefsSaver::CameraSetupID() + 1 : 0;
    // Saved before the squad is told, because SetCameraSettings is given no ID.
    PrefsSaver::CameraSetupID(next);
    if (CharacterSquad* squad = _squad.Get())
        squad->SetCameraSettings();
    if (engine::Label* label = _widgets.cameraSetupSwitchText.Get())
        label->text(std::to_string(next + 1));
    if (ITutorial* tutorial = FindTutorial())
        tutorial->HideTutorialFinger();
}

// Fewer slots than buttons is accepted. More is a layout mistake that would leave a skill without
// a button, so it throws with both counts.
void MainGameplayPanel::CheckSkillSlotCount(std::size_t slots) const {
    if (slots > _widgets.skillButtons.size()) {
        throw std::logic_error("MainGameplayPanel: " + std::to_string(slots) + " skill slots but only " +
                               std::to_string(_widgets.skillButtons.size()) + " skill buttons");
    }
}

// Looks up the map panel on first use. The stored handle also marks the relay as done, so repeated
// transitions do not add a second listener.
void MainGameplayPanel::RelayMapTransition() {
    if (_mapPanel)
        return;
    MapPanel& map = _mainUI->GetPanel<MapPanel>();
    _mapPanel = &map;
    map.OnMapAnimationEnd.Add(Lifetime(), [this] {
        if (OnCloseTransitionPanel.HasListeners())
            OnCloseTransitionPanel.Raise();
    });
}

// Returns while the map is still animating; callers learn of the end through
// OnCloseTransitionPanel. The relay comes first because it sets the map handle and must be
// listening before the animation can end.
void MainGameplayPanel::CloseTransitionPanel() {
    RelayMapTransition();
    _mapPanel->ShowMap();
}

void MainGameplayPanel::SwitchStatsVisible(bool state) {
    const engine::RectTransform* container = _widgets.statsPanelContainer.Get();
    // Without the container the distance is 0, so hiding moves nothing.
    const float height = container != nullptr ? container->size().y : 0.0f;
    for (Slide& slide : _slides) {
        engine::RectTransform* rect = slide.rect.Get();
        if (rect == nullptr)
            continue;
        // A slide still running is stopped, or two tweens would pull the same rectangle.
        slide.move.Kill();
        // Measured from the stored shown height, not the current one, so quick toggling cannot
        // make the layout drift. With shownY 100 and a height of 60, hidden is 40.
        const float target = state ? slide.shownY : slide.shownY - height;
        slide.move = engine::DOLocalMoveY(rect->transform(), target, StatsSlideSeconds);
    }
    if (WorldStats* stats = _worldStats.Get())
        stats->Fade(state);
    if (engine::Image* arrow = _widgets.hideUIArrowImage.Get())
        arrow->transform().localScale(state ? glm::vec3(1.0f, 1.0f, 1.0f) : glm::vec3(1.0f, -1.0f, 1.0f));
}

void MainGameplayPanel::EnableStatsIfDisabled() {
    engine::Toggle* toggle = _widgets.hideUIToggle.Get();
    if (toggle == nullptr || toggle->isOn())
        return;
    // The slide is run by hand and the toggle then set silently; a notifying change would start
    // the slide a second time.
    SwitchStatsVisible(true);
    toggle->SetIsOnWithoutNotify(true);
}

void MainGameplayPanel::SwitchBossAnounce(bool value) {
    engine::CanvasGroup* banner = _widgets.bossAnounceCanvasGroup.Get();
    if (banner == nullptr)
        return;
    // Stops an earlier fade, so a quick show and hide ends at the value asked for last.
    _bossAnounceFade.Kill();
    _bossAnounceFade = engine::DOFade(*banner, value ? 1.0f : 0.0f, BossAnounceFadeTime).SetUpdate(true);
    // The banner's animation is triggered on showing; hiding just fades.
    if (value) {
        if (engine::UIAnimator* animation = _widgets.bossAnounceAnimation.Get())
            animation->SetTrigger(BossAnounceTrigger);
    }
}

// Also called by the footer bar, which removes the lock when the tutorial reaches its skill stage.
void MainGameplayPanel::SwitchAutoSkillLock(bool value) {
    if (engine::GameObject* lock = _widgets.autoSkillUseLock.Get())
        lock->SetActive(value);
}

}  // namespace Vexmoor
