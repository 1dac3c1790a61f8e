#pragma once
// One numeric stat of a character: a base value set by its level, an upgrade price, and an ordered list of
// modifiers that turn the base value into the final value. The final value is cached and recomputed when the
// modifiers or the base value change; every recomputation raises OnStatChanged.
//
// Final value: the modifiers are sorted by Order, then applied to the base value in turn: Flat adds its
// amount, PercentMult multiplies by (1 + amount), and a run of adjacent PercentAdd modifiers multiplies once
// by their combined multiplier. A PercentAdd amount is itself a multiplier (a bonus of 5 % is 1.05): one
// modifier scales by its amount, and several adjacent ones by 1 + the sum of their bonuses (1.05 and 1.1
// give 1.15). The result is rounded to four decimals, half to even.
//
// Every real-number step is one single-precision operation in the order written in the source.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "game/character_stats/StatModifier.h"

namespace Dulm::CharacterStats {

class CharacterStat {
public:
    using Callback = engine::Event<CharacterStat&>;
    // Receives every level set on a named stat, before the level listeners run.
    using UpgradeReporter = std::function<void(const std::string& statName, int level)>;

    // The analytics event a reporter sends for a level set, and its parameters.
    static constexpr const char* UpgradeEventName = "StatUpgraded";
    static constexpr const char* UpgradeStatNameKey = "statName";
    static constexpr const char* UpgradeLevelKey = "level";

    // Raised after every recomputation of the value.
    Callback OnStatChanged;
    // Raised when the base value is set, before the recomputation.
    Callback OnBaseStatChanged;
    // Raised when the level is set.
    Callback OnStatLevelChanged;

    // Soft-currency price of the next level.
    int StatUpgradeCost = 0;

    // An unnamed stat with base value 0, level 0 and no modifiers.
    CharacterStat();
    // Sets the base value (computing the value at once), then the level (unreported: the name is still
    // unset), then stores the name.
    CharacterStat(float baseValue, int level, std::string name);
    virtual ~CharacterStat() = default;

    // A copy takes the values and modifiers but no listeners; assigning keeps the target's listeners.
    CharacterStat(const CharacterStat&) = default;
    CharacterStat& operator=(const CharacterStat&) = default;

    float BaseValue() const noexcept { return _baseValue; }
    // Stores the value, raises OnBaseStatChanged, then CalculateStatValue.
    void BaseValue(float value);

    int StatLevel() const noexcept { return _level; }
    // Stores the level, reports it (named stats only, through the installed reporter), then raises
    // OnStatLevelChanged.
    void StatLevel(int level);

    // The display name; empty for an unnamed stat.
    const std::string& StatName() const noexcept { return _name; }

    // The final value, recomputed first when stale (which raises OnStatChanged).
    virtual float Value();
    // The final value before the last recomputation.
    float PrevValue() const noexcept { return _prevValue; }

    const std::vector<StatModifier>& StatModifiers() const noexcept { return statModifiers; }

    // Appends `mod` and marks the value stale; does not recompute.
    virtual void AddModifier(const StatModifier& mod);
    // Replaces, at its position, the first modifier with the same Source (by identity; null matches null).
    // False, and nothing changes, when there is none.
    virtual bool ChangeModifier(const StatModifier& mod);
    // Removes the first modifier equal to `mod`; false when there is none.
    virtual bool RemoveModifier(const StatModifier& mod);
    // Removes every modifier owned by `source`; true when at least one went.
    virtual bool RemoveAllModifiersFromSource(const void* source);
    // -1, 0 or 1 as a's Order is below, equal to or above b's.
    virtual int CompareModifierOrder(const StatModifier& a, const StatModifier& b) const;
    // Sorts the modifiers and computes the final value from the base value (see above).
    virtual float CalculateFinalValue();

    // The cached value when it is fresh (modifiers unchanged and the base value the one last used); otherwise
    // recomputes it, raises OnStatChanged and returns it.
    float CalculateStatValue();

    // Makes the next read recompute the value.
    void MarkDirty() noexcept { isDirty = true; }

    // Installs the receiver of level reports (none: levels are not reported). The game installs one that
    // sends UpgradeEventName with UpgradeStatNameKey and UpgradeLevelKey while the publisher package is
    // initialised.
    static void SetUpgradeReporter(UpgradeReporter reporter);

    // The stored fields, in file order.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("StatUpgradeCost", self.StatUpgradeCost);
        visit("_value", self._value);
        visit("_name", self._name);
        visit("_baseValue", self._baseValue);
        visit("_level", self._level);
    }

protected:
    bool isDirty = true;
    float lastBaseValue = 0.0f;
    float _value = 0.0f;
    float _prevValue = 0.0f;
    std::string _name;
    float _baseValue = 0.0f;
    int _level = 0;
    std::vector<StatModifier> statModifiers;
};

}  // namespace Dulm::CharacterStats
