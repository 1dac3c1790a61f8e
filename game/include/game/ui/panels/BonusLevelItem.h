#pragma once
// One card of the bonus levels tab: a bonus mode's name, icon and key balance (following the key currency),
// and the enter button that opens the entry dialog on that mode.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/BonusLevelData.h"
#include "game/ui/CurrencyBar.h"

namespace Vexmoor {

class CurrencyService;
class MainUI;

class BonusLevelItem : public engine::Component {
public:
    void Init(std::shared_ptr<const BonusLevelData> bonusLevelData, MainUI& mainUI,
              std::shared_ptr<const AssetProvider> assetProvider);

    engine::Button* EnterButton() const noexcept { return _enterButton.Get(); }
    CurrencyBar* KeyBar() const noexcept { return _currencyBar.Get(); }
    engine::Label* NameText() const noexcept { return _bonusLevelName.Get(); }
    engine::Label* MaxCurrencyText() const noexcept { return _maxCurrencyText.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Button> enter, engine::Handle<CurrencyBar> keys,
              engine::Handle<engine::Label> name, engine::Handle<engine::Label> maxCurrency,
              engine::Handle<engine::Image> icon) noexcept {
        _enterButton = enter;
        _currencyBar = keys;
        _bonusLevelName = name;
        _maxCurrencyText = maxCurrency;
        _bonusLevelIcon = icon;
    }

private:
    engine::Handle<engine::Button> _enterButton;
    engine::Handle<CurrencyBar> _currencyBar;
    engine::Handle<engine::Label> _bonusLevelName;
    engine::Handle<engine::Label> _maxCurrencyText;
    engine::Handle<engine::Image> _bonusLevelIcon;
    CurrencyService* _currencyService = nullptr;  // registered for the whole process
    // The key event the bar follows (its handler drops out with the bar), replaced by a later Init.
    engine::EventToken _keysToken;
    engine::Event<int>* _keysEvent = nullptr;
};

}  // namespace Vexmoor
