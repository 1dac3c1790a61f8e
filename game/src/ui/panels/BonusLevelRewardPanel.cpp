/*
 * Shows the reward of a bonus level and pays it when the player presses continue. Init binds
 * amount and currency into the button's handler, and that handler is the only place where the
 * reward is paid. During the two rush stages of the tutorial EnablePanel presses the button
 * itself, so the handler must be bound before the panel is enabled. The gold rush stage also ends
 * the tutorial and grants keys of both kinds.
 */
#include "game/ui/panels/BonusLevelRewardPanel.h"

#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/tutorial/Tutorial.h"

namespace Vexmoor {

void BonusLevelRewardPanel::Init(int rewardAmount, CurrencyType currencyType,
                                 std::shared_ptr<const engine::Sprite> currencySprite) {
    if (CurrencyBar* bar = _rewardCurrencyBar.Get()) {
        bar->SetIcon(std::move(currencySprite));
        bar->SetCurrencyAmount(rewardAmount);
    }
    engine::Button* button = _continueButton.Get();
    if (button == nullptr)
        return;
    // The handler carries its own amount, so an older one left in place would pay the previous
    // reward again together with this one.
    button->onClick.Clear();
    button->onClick.Add(Lifetime(), [this, rewardAmount, currencyType] {
        ServiceContainer& services = ServiceContainer::Instance();
        if (services.Has<CurrencyService>()) {
            CurrencyService& currency = services.Get<CurrencyService>();
            // Only hard and soft currency are paid here; with another type the click just closes
            // the panel.
            if (currencyType == CurrencyType::hard)
                currency.AddHardCurrency(rewardAmount);
            else if (currencyType == CurrencyType::soft)
                currency.AddSoftCurrency(rewardAmount);
        }
        DisablePanel();
    });
}

void BonusLevelRewardPanel::ShowBonusReward(int rewardAmount, CurrencyType currencyType,
                                            const SpriteName& currencySprite) {
    // Init comes first because EnablePanel may raise the click at once, and that click must pay
    // this reward.
    Init(rewardAmount, currencyType, GameSprite(currencySprite));
    EnablePanel();
}

void BonusLevelRewardPanel::EnablePanel() {
    UIPanel::EnablePanel();
    Tutorial* tutorial = Tutorial::Instance();
    if (tutorial == nullptr)
        return;
    // The stage is read before the click is raised, so whatever the click sets off cannot change
    // which branch runs below.
    const int stage = tutorial->CurrentStage();
    const bool bossRush = stage == static_cast<int>(TutorialMainStages::playBossRush);
    const bool goldRush = stage == static_cast<int>(TutorialMainStages::playGoldRush);
    if (!bossRush && !goldRush)
        return;
    // Raising the click runs the whole handler here: the reward is paid and the panel is closed
    // again before the next line.
    if (engine::Button* button = _continueButton.Get())
        button->onClick.Raise();
    if (!goldRush)
        return;
    tutorial->CurrentStage(Tutorial::FinalStage);
    ServiceContainer& services = ServiceContainer::Instance();
    if (!services.Has<CurrencyService>())
        return;
    CurrencyService& currency = services.Get<CurrencyService>();
    currency.AddBossKeyCurrency(TutorialEndKeys);
    currency.AddGoldKeyCurrency(TutorialEndKeys);
}

}  // namespace Vexmoor
