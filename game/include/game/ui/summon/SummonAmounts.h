#pragma once
// The two paid summons and the rewarded one.

namespace Vexmoor {

struct SummonOffer {
    int amount;  // items drawn
    int cost;    // hard currency
};

inline constexpr SummonOffer SmallSummon{11, 500};
inline constexpr SummonOffer BigSummon{35, 1500};
// A rewarded video pays a free summon of this many items.
inline constexpr int RewardSummonAmount = 11;

}  // namespace Vexmoor
