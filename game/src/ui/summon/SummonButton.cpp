/*
 * Sells one summon for hard currency: the button shows the cost, is enabled while the balance
 * covers it, and runs the callback only after the payment went through. Init may be called again
 * with new values.
 */
#include "game/ui/summon/SummonButton.h"

#include <string>

#include "game/configs/AssetProvider.h"
#include "game/core/services/CurrencyService.h"
#include "game/ui/canvas/UiLook.h"

namespace Vexmoor {

void SummonButton::Init(std::function<void()> onSummon, CurrencyService& currencyService, int summonCost,
                        const AssetProvider& assetProvider) {
    _onSummon = std::move(onSummon);
    _summonCost = summonCost;
    // A repeated Init with the same service keeps its subscription; a different service takes it
    // over.
    if (_currencyService != &currencyService) {
        if (_currencyService != nullptr)
            _currencyService->OnHardCurrencyUpdated.Remove(this, &SummonButton::OnBalance);
        _currencyService = &currencyService;
        _currencyService->OnHardCurrencyUpdated.Add(this, &SummonButton::OnBalance);
    }
    engine::Button* button = _summonButton.Get();
    if (button != nullptr && !_bound) {
        _bound = true;
        button->onClick.Add(this, &SummonButton::OnPress);
    }
    if (engine::Label* cost = _summonCostText.Get())
        cost->text(std::to_string(summonCost));
    if (engine::Image* icon = _currencyIconImage.Get())
        icon->sprite(GameSprite(assetProvider.HardCurrencyIconSprite));
    // Applies the current balance to the new cost without waiting for a currency update. With a
    // cost of 100, a balance of 100 enables the button and 99 disables it.
    OnBalance(_currencyService->HardCurrencyAmount());
}

void SummonButton::OnBalance(int balance) {
    if (engine::Button* button = _summonButton.Get())
        button->interactable(balance >= _summonCost);
}

void SummonButton::OnPress() {
    if (_currencyService == nullptr || !_onSummon)
        return;
    if (!_currencyService->SpendHardCurrency(_summonCost))
        return;
    // The summon may re-initialise this very button: run a copy.
    const std::function<void()> summon = _onSummon;
    summon();
}

std::string SummonButton::CostText() const {
    const engine::Label* label = _summonCostText.Get();
    return label != nullptr ? label->text() : std::string();
}

}  // namespace Vexmoor
