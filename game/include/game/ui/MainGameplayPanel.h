#pragma once
// The in-level display, on screen while a level runs: the soft and hard currency bars, the quest widget, the
// wave bar, the skill bar (skill buttons and the automatic-use toggle with its tutorial lock), the player's
// health bar, the stats block with the toggle that slides it away, the camera-setup switch, the settings
// button, the damage vignette, the boss banner and the footer tabs. It also relays the end of the level-map
// transition as OnCloseTransitionPanel, on which the game builds the next level.
//
// Every widget handle is optional: a display built without a widget skips what concerns it.

#include <memory>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIAnimator.h"
#include "engine/world/Tween.h"
#include "game/ui/SkillButton.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

class CharacterSquad;
class CurrencyBar;
class FooterNavigationBar;
class HealthBar;
class LevelProgressBar;
class MapPanel;
class PlayerQuests;
class PlayerSkills;
class WorldStats;

class MainGameplayPanel : public UIPanel {
public:
    // The vignette's alpha falls by this much per second of game time (a full vignette is gone in 0.2 s).
    static constexpr float VignetteFadeRate = 5.0f;
    static constexpr float StatsSlideSeconds = 0.65f;
    static constexpr float BossAnounceFadeTime = 0.55f;
    static constexpr std::string_view BossAnounceTrigger = "Show";
    // From this tutorial stage the automatic-use toggle is open.
    static constexpr int AutoSkillUnlockStage = 7;

    // Raised when the map transition ends.
    engine::Event<> OnCloseTransitionPanel;

    // The widgets of the display, as its template wires them.
    struct Widgets {
        engine::Handle<CurrencyBar> softCurrencyBar;
        engine::Handle<CurrencyBar> hardCurrencyBar;
        engine::Handle<FooterNavigationBar> navigationBar;
        std::vector<engine::Handle<SkillButton>> skillButtons;
        engine::Handle<LevelProgressBar> levelProgressBar;
        engine::Handle<PlayerQuests> playerQuests;
        engine::Handle<engine::CanvasGroup> bossAnounceCanvasGroup;
        engine::Handle<engine::UIAnimator> bossAnounceAnimation;
        engine::Handle<HealthBar> playerHealthBar;
        engine::Handle<engine::RectTransform> statsPanelContainer;
        engine::Handle<engine::RectTransform> skillBar;
        engine::Handle<engine::Toggle> hideUIToggle;
        engine::Handle<engine::Image> hideUIArrowImage;
        engine::Handle<engine::Toggle> autoSkillUseToggle;
        engine::Handle<engine::GameObject> autoSkillUseLock;
        std::shared_ptr<const engine::Sprite> autoSkillEnabledSprite;
        std::shared_ptr<const engine::Sprite> autoSkillDisabledSprite;
        engine::Handle<engine::Image> autoSKillUseToggleBackground;
        engine::Handle<engine::Button> settingsButton;
        engine::Handle<engine::Button> cameraSetupSwitchButton;
        engine::Handle<engine::Label> cameraSetupSwitchText;
        engine::Handle<engine::CanvasGroup> damageVignetteCanvasGroup;
    };

    // The base; the currency bars follow the currency service and show the saved balances; the quest widget's
    // Init; the stats and automatic-use toggles are bound and the automatic use is read from
    // "IsAutoSkillUse"; the settings button opens the settings dialog; the tutorial's lock and hook (none
    // without a tutorial).
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override;
    // The base, the vignette's decay and the automatic skill use.
    void OnUpdate() override;

    // The switch label shows "CameraSetupID" + 1; a click moves to the next camera setup (after the last: the
    // first), saves it, reseats the squad, updates the label and hides the tutorial finger.
    void InitCameraSwitch(CharacterSquad& squad);
    void SetWorldStats(engine::Handle<WorldStats> worldStats) noexcept { _worldStats = worldStats; }
    // Binds skill button i to skill slot i (its OnSlotEquip fills the button's card and skill) and to slot i
    // of `skills`, and relays the map transition's end. Throws std::logic_error for more slots than buttons.
    template <class TSlot>
    void InitSkillButtons(const std::vector<TSlot*>& skillSlots, PlayerSkills& skills) {
        CheckSkillSlotCount(skillSlots.size());
        _playerSkills = &skills;
        for (std::size_t i = 0; i < skillSlots.size(); ++i) {
            engine::Handle<SkillButton> button = _widgets.skillButtons[i];
            skillSlots[i]->OnSlotEquip.Add([button](auto&&... item) {
                if (SkillButton* target = button.Get())
                    target->SetItemInfo(item...);
            });
            _widgets.skillButtons[i]->Init(skills, static_cast<int>(i));
        }
        RelayMapTransition();
    }
    // Adds `amount` to the damage vignette's alpha (kept within 0 to 1).
    void AddDamageViggnetteAlpha(float amount);
    // Starts the level-map transition; its end raises OnCloseTransitionPanel.
    void CloseTransitionPanel();
    // Nothing: the map hides itself.
    void OpenTransitionPanel() {}
    // The stats toggle's handler: slides the stats block, the skill bar and the player's health bar in (true)
    // or out by the block's height over 0.65 s, fades the world stat buttons and flips the arrow. A change in
    // the middle of a slide ends at the shown or hidden place.
    void SwitchStatsVisible(bool state);
    // Slides the stats in when they are hidden and turns the toggle on without its event.
    void EnableStatsIfDisabled();
    // Fades the boss banner in (and plays its "Show") or out, on real time.
    void SwitchBossAnounce(bool value);
    // Shows or hides the lock over the automatic-use toggle.
    void SwitchAutoSkillLock(bool value);

    CurrencyBar* SoftCurrencyBar() const noexcept { return _widgets.softCurrencyBar.Get(); }
    CurrencyBar* HardCurrencyBar() const noexcept { return _widgets.hardCurrencyBar.Get(); }
    FooterNavigationBar* Footer() const noexcept { return _widgets.navigationBar.Get(); }
    Vexmoor::LevelProgressBar* LevelProgressBar() const noexcept { return _widgets.levelProgressBar.Get(); }
    PlayerQuests* Quests() const noexcept { return _widgets.playerQuests.Get(); }
    HealthBar* PlayerHealthBar() const noexcept { return _widgets.playerHealthBar.Get(); }
    engine::Toggle* HideStatsToggle() const noexcept { return _widgets.hideUIToggle.Get(); }
    // True while the stats toggle is off.
    bool IsStatsHided() const;
    engine::Toggle* AutoUseToggle() const noexcept { return _widgets.autoSkillUseToggle.Get(); }
    bool IsAutoSkillUse() const noexcept { return _autoSkillUse; }
    bool IsAutoSkillLocked() const;
    WorldStats* CurrentWorldStats() const noexcept { return _worldStats.Get(); }
    engine::CanvasGroup* DamageVignette() const noexcept { return _widgets.damageVignetteCanvasGroup.Get(); }
    engine::CanvasGroup* BossAnounceGroup() const noexcept { return _widgets.bossAnounceCanvasGroup.Get(); }
    engine::Button* CameraSetupSwitchButton() const noexcept {
        return _widgets.cameraSetupSwitchButton.Get();
    }
    engine::Label* CameraSetupSwitchText() const noexcept { return _widgets.cameraSetupSwitchText.Get(); }
    engine::Button* SettingsButton() const noexcept { return _widgets.settingsButton.Get(); }
    const std::vector<engine::Handle<SkillButton>>& SkillButtons() const noexcept {
        return _widgets.skillButtons;
    }

    // ---- template wiring ----
    void Wire(Widgets widgets);
    void SetCurrencyBars(engine::Handle<CurrencyBar> soft, engine::Handle<CurrencyBar> hard) noexcept {
        _widgets.softCurrencyBar = soft;
        _widgets.hardCurrencyBar = hard;
    }
    void SetFooter(engine::Handle<FooterNavigationBar> footer) noexcept { _widgets.navigationBar = footer; }
    void SetLevelProgressBar(engine::Handle<Vexmoor::LevelProgressBar> bar) noexcept {
        _widgets.levelProgressBar = bar;
    }
    void SetBossAnounce(engine::Handle<engine::CanvasGroup> group,
                        engine::Handle<engine::UIAnimator> animator) noexcept {
        _widgets.bossAnounceCanvasGroup = group;
        _widgets.bossAnounceAnimation = animator;
    }
    void SetPlayerHealthBar(engine::Handle<HealthBar> bar) noexcept { _widgets.playerHealthBar = bar; }
    void SetQuests(engine::Handle<PlayerQuests> quests) noexcept { _widgets.playerQuests = quests; }
    void SetHideStatsToggle(engine::Handle<engine::Toggle> toggle) noexcept {
        _widgets.hideUIToggle = toggle;
    }
    void SetDamageVignette(engine::Handle<engine::CanvasGroup> group) noexcept {
        _widgets.damageVignetteCanvasGroup = group;
    }
    void SetCameraSwitch(engine::Handle<engine::Button> button,
                         engine::Handle<engine::Label> label) noexcept {
        _widgets.cameraSetupSwitchButton = button;
        _widgets.cameraSetupSwitchText = label;
    }

private:
    void CheckSkillSlotCount(std::size_t slots) const;
    void RelayMapTransition();
    void OnCameraSwitchClicked();
    void OnAutoSkillToggle(bool value);
    void ShowAutoSkillBackground();
    void OnTutorialStage(int stage);
    void UseSkillsAutomatically();

    Widgets _widgets;
    engine::Handle<PlayerSkills> _playerSkills;
    bool _autoSkillUse = false;
    engine::Handle<WorldStats> _worldStats;
    engine::Handle<MapPanel> _mapPanel;
    engine::Handle<CharacterSquad> _squad;

    // The slide: the shown local y of the three sliding rects (the layout as built), and the running moves.
    struct Slide {
        engine::Handle<engine::RectTransform> rect;
        float shownY = 0.0f;
        engine::Tween move;
    };
    std::vector<Slide> _slides;
    engine::Tween _bossAnounceFade;
};

}  // namespace Vexmoor
