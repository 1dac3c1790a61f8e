#pragma once
// The screen of the character tab: the player character's view with its weapon and armour slot buttons, which
// open the weapon and armour inventories, and the skills list; two sub-tab toggles switch between the
// character view and the skills list (the skills screen is shown and hidden with its toggle). Showing the tab
// always shows the character view. The tutorial's weapon, armour and skills steps run through it.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

class MainCharacterPanel : public UIPanel {
public:
    // The base; binds the slot buttons and the sub-tab toggles.
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override;
    // The base; the character toggle is switched on; the tutorial's steps of the weapon and skills stages.
    void EnablePanel() override;
    // The base; the tutorial's steps on leaving the tab (the automatic skill use's finger after the skills
    // stage); the tutorial's main-stage flag is cleared.
    void DisablePanel() override;

    engine::Button* WeaponSlotButton() const noexcept { return _weaponSlotButton.Get(); }
    engine::Button* ShieldSlotButton() const noexcept { return _shieldSlotButton.Get(); }
    engine::Toggle* CharacterToggle() const noexcept { return _characterPanelToggle.Get(); }
    engine::Toggle* SkillsToggle() const noexcept { return _skillsPanelToggle.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Button> weaponSlot, engine::Handle<engine::Button> shieldSlot,
              engine::Handle<engine::Toggle> characterToggle, engine::Handle<engine::Toggle> skillsToggle,
              engine::Handle<engine::GameObject> characterPanel,
              engine::Handle<engine::GameObject> skillPanel) noexcept {
        _weaponSlotButton = weaponSlot;
        _shieldSlotButton = shieldSlot;
        _characterPanelToggle = characterToggle;
        _skillsPanelToggle = skillsToggle;
        _characterPanel = characterPanel;
        _skillPanel = skillPanel;
    }

private:
    void OnWeaponSlotClicked();
    void OnShieldSlotClicked();
    void OnWeaponInventoryClosed();
    void OnCharacterToggle(bool isOn);
    void OnSkillsToggle(bool isOn);

    engine::Handle<engine::Button> _weaponSlotButton;
    engine::Handle<engine::Button> _shieldSlotButton;
    engine::Handle<engine::Toggle> _characterPanelToggle;
    engine::Handle<engine::Toggle> _skillsPanelToggle;
    engine::Handle<engine::GameObject> _characterPanel;
    engine::Handle<engine::GameObject> _skillPanel;
};

}  // namespace Vexmoor
