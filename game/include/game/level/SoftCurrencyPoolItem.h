#pragma once
// One coin of the coin drop: hops out of a killed enemy, then flies to the soft-currency counter. A coin is
// idle in its pool, hopping (active, not yet collecting) or flying (active, collecting).

#include "engine/world/Tween.h"
#include "game/common/pool/PoolItem.h"

namespace Vexmoor {

class SoftCurrencyPoolItem : public PoolItem {
public:
    // The hop is over and the coin flies to the counter.
    bool InCollectState = false;

    // The hop under way (empty or finished once it is over).
    engine::Tween& Hop() noexcept { return _hop; }

    // Stops the hop where it stands, then goes back to the pool like every pooled object.
    void ToPool() override;

private:
    engine::Tween _hop;
};

}  // namespace Vexmoor
