#pragma once
// What the level run and the game flow need of screens that are not part of the in-level display: the bonus
// modes' reward dialog, mode switch and entry, the tutorial's narrator and the debug page. Each is an
// interface that the screen implements; the level and the gameplay state look for it and skip the step when
// no screen of the running game implements it (a game without those screens plays its main levels all the
// same).

#include <vector>

#include "engine/base/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/configs/AssetNames.h"
#include "game/configs/ConfigEnums.h"
#include "game/ui/MainUI.h"

namespace Vexmoor {

// The dialog that opens after the last wave of a bonus level; its continue button pays the reward.
class IBonusLevelRewardDialog {
public:
    virtual ~IBonusLevelRewardDialog() = default;
    // Fills the dialog with the reward and shows it.
    virtual void ShowBonusReward(int rewardAmount, CurrencyType currencyType,
                                 const SpriteName& currencySprite) = 0;
};

// The bonus-levels screen's switch between the main mode and a running bonus level.
class IBonusModeSwitch {
public:
    virtual ~IBonusModeSwitch() = default;
    virtual void SwitchToNormalMode() = 0;
    virtual void SwitchToBonusMode() = 0;
};

// The bonus-level entry: raised with the chosen bonus level's template when the player enters it.
class IBonusLevelEntry {
public:
    virtual ~IBonusLevelEntry() = default;
    virtual engine::Event<const engine::Template&>& OnLoadBonusLevel() = 0;
};

// The tutorial's narrator, reached through the tutorial object.
class ITutorialNarrator {
public:
    virtual ~ITutorialNarrator() = default;
    // Raised when the player presses the narrator's continue button.
    virtual engine::Event<>& OnNarratorContinuePressed() = 0;
    virtual void ShowTutorialNarator() = 0;
};

// The debug page's gameplay controls.
class IGameplayDebug {
public:
    virtual ~IGameplayDebug() = default;
    virtual void SwitchGameplayDebug(bool state) = 0;
};

// The screen that implements T: the first registered panel of the UI root that does, else the first component
// of the loaded world that does (shown or hidden); nullptr when there is none.
template <class T>
T* FindScreen(const MainUI& mainUI) {
    for (UIPanel* panel : mainUI.Panels()) {
        if (T* screen = dynamic_cast<T*>(panel))
            return screen;
    }
    return engine::FindFirstObjectOfType<T>(true);
}

}  // namespace Vexmoor
