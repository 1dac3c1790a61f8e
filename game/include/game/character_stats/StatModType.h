#pragma once

namespace Dulm::CharacterStats {

// How a modifier applies to a stat's base value; the number is also the default order of a modifier.
enum class StatModType { Flat = 100, PercentAdd = 200, PercentMult = 300 };

}  // namespace Dulm::CharacterStats
