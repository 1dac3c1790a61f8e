/*
 * Sells one stat level at a time: it takes the price, raises the level and then saves the owner's
 * stats.
 */
#include "game/ui/stats/StatSeller.h"

#include "game/core/services/CurrencyService.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"

namespace Vexmoor {

StatSeller::StatSeller(CurrencyService& currency, std::shared_ptr<Stats> owner, std::string saveName)
    : _currency(&currency), _owner(std::move(owner)), _saveName(std::move(saveName)) {}

bool StatSeller::Buy(Stat& stat) const {
    if (_currency == nullptr)
        return false;
    // The price is read and paid before the level rises, and a refused payment leaves the stat
    // untouched.
    if (!_currency->SpendSoftCurrency(stat.StatUpgradeCost))
        return false;
    stat.StatLevel(stat.StatLevel() + 1);
    ServiceContainer& services = ServiceContainer::Instance();
    // Saving is optional, so the sale stands without it.
    if (_owner && !_saveName.empty() && services.Has<SaveService>()) {
        services.Get<SaveService>().SaveCharacterStats(*_owner, _saveName);
    }
    return true;
}

}  // namespace Vexmoor
