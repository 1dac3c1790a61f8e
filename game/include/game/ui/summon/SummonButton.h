#pragma once
// A summon button: its cost in hard currency and the currency icon, interactable exactly while the hard
// balance covers the cost. A press spends the cost first and summons only when the spend succeeded, so a
// summon is never given without its price (nor a price taken without its summon).

#include <functional>
#include <memory>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Vexmoor {

class CurrencyService;
struct AssetProvider;

class SummonButton : public engine::Component {
public:
    // Binds the button to `onSummon` at `summonCost` (replacing an earlier binding: one press listener and
    // one balance subscription whatever the number of calls), shows the cost and the hard-currency icon and
    // takes the interactable state from the balance.
    void Init(std::function<void()> onSummon, CurrencyService& currencyService, int summonCost,
              const AssetProvider& assetProvider);

    int Cost() const noexcept { return _summonCost; }
    engine::Button* Button() const noexcept { return _summonButton.Get(); }
    std::string CostText() const;

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Button> button, engine::Handle<engine::Label> cost,
              engine::Handle<engine::Image> icon) noexcept {
        _summonButton = button;
        _summonCostText = cost;
        _currencyIconImage = icon;
    }

private:
    void OnBalance(int balance);
    void OnPress();

    engine::Handle<engine::Button> _summonButton;
    engine::Handle<engine::Label> _summonCostText;
    engine::Handle<engine::Image> _currencyIconImage;
    CurrencyService* _currencyService = nullptr;  // a registered service lives for the whole process
    int _summonCost = 0;
    std::function<void()> _onSummon;
    bool _bound = false;
};

}  // namespace Vexmoor
