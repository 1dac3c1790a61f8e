/*
 * Switches a pooled object off and on; on return it is already inactive when the listeners run,
 * and on reuse it is activated before being placed.
 */
#include "common/pool/PoolItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Vexmoor {

void PoolItem::ToPool() {
    gameObject().SetActive(false);
    if (OnReturnToPool.HasListeners()) OnReturnToPool.Raise();
}

void PoolItem::FromPool(const glm::vec3& position) {
    gameObject().SetActive(true);
    transform().position(position);
}

}  // namespace Vexmoor
