/*
 * Parks a pooled item by deactivating its object before telling listeners, so they find it already
 * switched off, and reactivates it before placing it on the way out.
 */
#include "game/common/pool/PoolItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Vexmoor {

void PoolItem::ToPool() {
    gameObject().SetActive(false);
    if (OnReturnToPool.HasListeners())
        OnReturnToPool.Raise();
}

void PoolItem::FromPool(const glm::vec3& position) {
    gameObject().SetActive(true);
    transform().position(position);
}

}  // namespace Vexmoor
