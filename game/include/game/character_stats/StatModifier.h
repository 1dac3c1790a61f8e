#pragma once
// One modifier of a stat: an amount, how it applies, where it sorts among the stat's modifiers and who owns
// it.

#include <bit>
#include <cstdint>

#include "game/character_stats/StatModType.h"

namespace Dulm::CharacterStats {

struct StatModifier {
    float Value;
    StatModType Type;
    int Order;  // lower applies first
    // Who owns the modifier, compared by identity; null for none. The game passes an equipment save record.
    const void* Source;

    StatModifier(float value, StatModType type, int order, const void* source)
        : Value(value), Type(type), Order(order), Source(source) {}
    // Ordered by its type, no owner.
    StatModifier(float value, StatModType type)
        : StatModifier(value, type, static_cast<int>(type), nullptr) {}
    StatModifier(float value, StatModType type, int order) : StatModifier(value, type, order, nullptr) {}
    // Ordered by its type.
    StatModifier(float value, StatModType type, const void* source)
        : StatModifier(value, type, static_cast<int>(type), source) {}

    // The same modifier: every field alike, the amount bit for bit.
    friend bool operator==(const StatModifier& a, const StatModifier& b) noexcept {
        return std::bit_cast<std::uint32_t>(a.Value) == std::bit_cast<std::uint32_t>(b.Value) &&
               a.Type == b.Type && a.Order == b.Order && a.Source == b.Source;
    }
};

}  // namespace Dulm::CharacterStats
