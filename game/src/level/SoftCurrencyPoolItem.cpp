#include "game/level/SoftCurrencyPoolItem.h"

namespace Vexmoor {

void SoftCurrencyPoolItem::ToPool() {
    // A hop left running would flip a coin that is idle again (or already reused) to collecting.
    _hop.Kill();
    _hop = engine::Tween();
    PoolItem::ToPool();
}

}  // namespace Vexmoor
