#pragma once
// The footer tab bar of the in-level display: four tabs (character, companions, summon, bonus levels) in one
// toggle group that allows switching off, so that turning one tab on first turns the open one off and a
// second press on the open tab closes it. With the tutorial present, tabs start locked below their stage and
// the tutorial's stage events unlock them and point the finger at them.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/ui/FooterToggle.h"

namespace Vexmoor {

class MainUI;
class ITutorial;

class FooterNavigationBar : public engine::Component {
public:
    // Stages from which the tabs are open when the game canvas is created.
    static constexpr int CharacterUnlockStage = 2;
    static constexpr int SummonUnlockStage = 2;
    static constexpr int CompanionsUnlockStage = 10;
    static constexpr int BonusLevelsUnlockStage = 13;

    // Binds the tabs to MainCharacterPanel, CompanionsPanel, SummonPanel and BonusLevelPanel; with a
    // tutorial, locks the tabs whose stage has not come and subscribes the stage handler.
    void Init(MainUI& mainUI);
    // Turns the summon tab on (showing the summon screen through its binding).
    void EnableSummonPanel();

    // The stage handler: acts only while the tutorial is on a main stage (see the table in the source).
    void OnNewTutorialStage(int stage);

    FooterToggle& CharacterToggle() const { return *_characterToggle; }
    FooterToggle& CompanionsToggle() const { return *_companionsToggle; }
    FooterToggle& SummonToggle() const { return *_summonToggle; }
    FooterToggle& BonusLevelToggle() const { return *_bonusLevelsToggle; }
    engine::ToggleGroup* TabGroup() const noexcept { return _toggleGroup.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<FooterToggle> character, engine::Handle<FooterToggle> companions,
              engine::Handle<FooterToggle> summon, engine::Handle<FooterToggle> bonusLevels,
              engine::Handle<engine::ToggleGroup> group) noexcept {
        _characterToggle = character;
        _companionsToggle = companions;
        _summonToggle = summon;
        _bonusLevelsToggle = bonusLevels;
        _toggleGroup = group;
    }

private:
    void ShowFingerOn(ITutorial& tutorial, const FooterToggle& tab) const;

    engine::Handle<FooterToggle> _characterToggle;
    engine::Handle<FooterToggle> _companionsToggle;
    engine::Handle<FooterToggle> _summonToggle;
    engine::Handle<FooterToggle> _bonusLevelsToggle;
    engine::Handle<engine::ToggleGroup> _toggleGroup;
    engine::Handle<MainUI> _mainUI;
};

}  // namespace Vexmoor
