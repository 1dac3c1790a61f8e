/*
 * Computes a stat's value from a base value and a list of modifiers and caches it until one of
 * them changes. Setting the base recalculates at once, while the modifier methods only raise
 * isDirty and leave the work to the next Value or CalculateStatValue call. A new level goes to one
 * reporter shared by all stats and then to OnStatLevelChanged; the value itself moves only if a
 * listener sets a new base.
 */
#include "game/character_stats/CharacterStat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Dulm::CharacterStats {

namespace {
CharacterStat::UpgradeReporter& Reporter() {
    static CharacterStat::UpgradeReporter reporter;
    return reporter;
}

// Rounds to four decimal places, half to even, in double precision (values too large to have decimals stay).
float RoundToFourDecimals(float value) {
    // For example 2.34567 becomes 23456.7, then 23457, then 2.3457. NaN and infinity fail the test
    // below and pass through unchanged.
    double d = static_cast<double>(value);
    if (std::fabs(d) < 1e16) {
        d = d * 10000.0;
        d = std::nearbyint(d);
        d = d / 10000.0;
    }
    return static_cast<float>(d);
}
}  // namespace

CharacterStat::CharacterStat() = default;

CharacterStat::CharacterStat(float baseValue, int level, std::string name) {
    BaseValue(baseValue);
    StatLevel(level);
    // Set last: StatLevel skips the reporter while the name is empty, so building a stat is not
    // reported as an upgrade.
    _name = std::move(name);
}

void CharacterStat::SetUpgradeReporter(UpgradeReporter reporter) {
    Reporter() = std::move(reporter);
}

void CharacterStat::BaseValue(float value) {
    _baseValue = value;
    OnBaseStatChanged.Raise(*this);
    CalculateStatValue();
}

void CharacterStat::StatLevel(int level) {
    _level = level;
    if (!_name.empty()) {
        // Copied so that a reporter replacing itself cannot pull the function out from under the call.
        const UpgradeReporter reporter = Reporter();
        if (reporter)
            reporter(_name, level);
    }
    OnStatLevelChanged.Raise(*this);
}

float CharacterStat::Value() {
    return CalculateStatValue();
}

void CharacterStat::AddModifier(const StatModifier& mod) {
    isDirty = true;
    statModifiers.push_back(mod);
}

// Replaces the first modifier with the same Source as a whole, its Type and Order included; false
// means that nothing matched and the list is untouched.
bool CharacterStat::ChangeModifier(const StatModifier& mod) {
    const auto it = std::find_if(statModifiers.begin(), statModifiers.end(),
                                 [&](const StatModifier& m) { return m.Source == mod.Source; });
    if (it == statModifiers.end())
        return false;
    isDirty = true;
    *it = mod;
    return true;
}

bool CharacterStat::RemoveModifier(const StatModifier& mod) {
    const auto it = std::find(statModifiers.begin(), statModifiers.end(), mod);
    if (it == statModifiers.end())
        return false;
    statModifiers.erase(it);
    isDirty = true;
    return true;
}

bool CharacterStat::RemoveAllModifiersFromSource(const void* source) {
    const auto removed =
        std::erase_if(statModifiers, [&](const StatModifier& m) { return m.Source == source; });
    if (removed == 0)
        return false;
    isDirty = true;
    return true;
}

int CharacterStat::CompareModifierOrder(const StatModifier& a, const StatModifier& b) const {
    if (a.Order < b.Order)
        return -1;
    if (a.Order > b.Order)
        return 1;
    return 0;
}

float CharacterStat::CalculateFinalValue() {
    // The sort has to be stable: modifiers of equal Order apply in the order they were added, and
    // flat and percent steps give different results when swapped.
    std::stable_sort(
        statModifiers.begin(), statModifiers.end(),
        [this](const StatModifier& a, const StatModifier& b) { return CompareModifierOrder(a, b) < 0; });

    float finalValue = _baseValue;
    // The bonuses (multiplier - 1) of the current run of adjacent PercentAdd modifiers.
    float sumPercentAdd = 0.0f;
    const std::size_t count = statModifiers.size();
    for (std::size_t i = 0; i < count; ++i) {
        const StatModifier& mod = statModifiers[i];
        switch (mod.Type) {
            case StatModType::Flat:
                finalValue = finalValue + mod.Value;
                break;
            case StatModType::PercentMult: {
                // PercentMult holds the bonus itself (0.2 gives x 1.2), whereas PercentAdd holds a
                // multiplier (1.2).
                const float factor = 1.0f + mod.Value;
                finalValue = finalValue * factor;
                break;
            }
            case StatModType::PercentAdd: {
                const float bonus = mod.Value - 1.0f;
                sumPercentAdd = sumPercentAdd + bonus;
                // A run ends at the last modifier or before another type. On base 100, PercentAdd
                // 1.2 and 1.3 side by side give 100 x 1.5 = 150; with Flat 10 between them they
                // give (120 + 10) x 1.3 = 169.
                if (i + 1 >= count || statModifiers[i + 1].Type != StatModType::PercentAdd) {
                    const float factor = 1.0f + sumPercentAdd;
                    finalValue = finalValue * factor;
                    sumPercentAdd = 0.0f;
                }
                break;
            }
            default:
                break;
        }
    }
    return RoundToFourDecimals(finalValue);
}

float CharacterStat::CalculateStatValue() {
    if (!isDirty && lastBaseValue == _baseValue)
        return _value;
    lastBaseValue = _baseValue;
    _prevValue = _value;
    _value = CalculateFinalValue();
    isDirty = false;
    // Raised once the cache is complete, so a listener can call Value() without starting another
    // calculation.
    OnStatChanged.Raise(*this);
    return _value;
}

}  // namespace Dulm::CharacterStats
