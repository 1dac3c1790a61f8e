#pragma once
// The one way a stat level is sold, shared by the stat list's rows and the world stat buttons: the stat's
// price is spent in soft currency and, only when the spend succeeds, the level rises by one and the owner's
// stats are written to its stats file at once (so a level paid for mid-wave survives a restart).

#include <memory>
#include <string>

#include "game/character_stats/CharacterStats.h"

namespace Vexmoor {

class CurrencyService;

class StatSeller {
public:
    using Stats = Dulm::CharacterStats::CharacterStats;
    using Stat = Dulm::CharacterStats::CharacterStat;

    StatSeller() = default;
    // Sells levels of `owner`'s stats for `currency`'s soft balance; `saveName` names the owner's stats file
    // (empty: the stats are not written).
    StatSeller(CurrencyService& currency, std::shared_ptr<Stats> owner, std::string saveName);

    // Spends the price of `stat`'s next level; false (nothing changes) when the balance is too low or the
    // seller is not set up. On success the level rises by one and the stats are saved when a save service is
    // registered.
    bool Buy(Stat& stat) const;

    bool IsSet() const noexcept { return _currency != nullptr; }
    CurrencyService* Currency() const noexcept { return _currency; }
    const std::shared_ptr<Stats>& Owner() const noexcept { return _owner; }

private:
    CurrencyService* _currency = nullptr;  // a registered service lives for the whole process
    std::shared_ptr<Stats> _owner;
    std::string _saveName;
};

}  // namespace Vexmoor
