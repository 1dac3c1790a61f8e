/*
 * Shows a currency amount and its icon, skipping whichever widget is absent.
 */
#include "game/ui/CurrencyBar.h"

#include "game/common/helpers/ValueFormatter.h"

namespace Vexmoor {

void CurrencyBar::SetCurrencyAmount(int amount) {
    // The limit itself stays in the first format: 1000 uses F0, 1001 uses F1.
    _format = amount > 1000 ? "F1" : "F0";
    if (engine::Label* label = _currencyText.Get())
        label->text(ValueFormatter::Format(static_cast<float>(amount), _format));
}

void CurrencyBar::SetIcon(std::shared_ptr<const engine::Sprite> icon) {
    if (engine::Image* image = _currencyIcon.Get())
        image->sprite(std::move(icon));
}

}  // namespace Vexmoor
