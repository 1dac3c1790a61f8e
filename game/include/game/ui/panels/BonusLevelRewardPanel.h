#pragma once
// The dialog that closes a bonus level: shows the reward (over a backdrop that takes every press meant for
// what is below) and pays it on continue. During the tutorial's bonus stages it presses its own continue; at
// the gold-rush stage that ends the tutorial and hands out two keys of each mode.

#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "game/configs/ConfigEnums.h"
#include "game/level/LevelScreenHooks.h"
#include "game/ui/CurrencyBar.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

class BonusLevelRewardPanel : public UIPanel, public IBonusLevelRewardDialog {
public:
    // Keys of each mode handed out when the tutorial ends here.
    static constexpr int TutorialEndKeys = 2;

    // Sets the bar's icon and amount and binds continue to: credit the amount, close the dialog.
    void Init(int rewardAmount, CurrencyType currencyType,
              std::shared_ptr<const engine::Sprite> currencySprite);
    void EnablePanel() override;

    // Init and EnablePanel.
    void ShowBonusReward(int rewardAmount, CurrencyType currencyType,
                         const SpriteName& currencySprite) override;

    CurrencyBar* RewardBar() const noexcept { return _rewardCurrencyBar.Get(); }
    engine::Button* ContinueButton() const noexcept { return _continueButton.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<CurrencyBar> bar, engine::Handle<engine::Button> continueButton) noexcept {
        _rewardCurrencyBar = bar;
        _continueButton = continueButton;
    }

private:
    engine::Handle<CurrencyBar> _rewardCurrencyBar;
    engine::Handle<engine::Button> _continueButton;
};

}  // namespace Vexmoor
