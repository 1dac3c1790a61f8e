#pragma once
// A currency amount with its icon. Amounts above 1000 show one decimal of the divided value ("1.5a"), others
// none ("999", "1a").

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace Vexmoor {

class CurrencyBar : public engine::Component {
public:
    // Chooses the format ("F1" above 1000, else "F0"), keeps it and shows the amount through ValueFormatter.
    void SetCurrencyAmount(int amount);
    void SetIcon(std::shared_ptr<const engine::Sprite> icon);
    // Kept until the next SetCurrencyAmount replaces it.
    void SetFormat(std::string format) { _format = std::move(format); }

    const std::string& Format() const noexcept { return _format; }
    engine::Label* CurrencyText() const noexcept { return _currencyText.Get(); }
    engine::Image* CurrencyIcon() const noexcept { return _currencyIcon.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Image> icon, engine::Handle<engine::Label> text) noexcept {
        _currencyIcon = icon;
        _currencyText = text;
    }

private:
    engine::Handle<engine::Image> _currencyIcon;
    engine::Handle<engine::Label> _currencyText;
    std::string _format = "F0";
};

}  // namespace Vexmoor
