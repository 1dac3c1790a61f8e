#pragma once
// One road segment: a pooled object whose box volume gives its length along the world z axis. Its position is
// its centre; it starts half a length behind that and ends half a length ahead.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/world/Collider.h"
#include "game/common/pool/PoolItem.h"

namespace Vexmoor {

class LevelBackgroundChunk : public PoolItem {
public:
    // The box volume's size along z (0 without a box).
    float ChunkLength() const;
    float HalfOfLength() const noexcept { return _halfOfChunk.z; }
    glm::vec3 StartOfChunk() const;
    glm::vec3 EndOfChunk() const;

    // Takes half the length from the box volume.
    void Init();
    // The world position of one of the spawn points, drawn uniformly. Throws std::logic_error without any.
    glm::vec3 GetRandomSpawnPos() const;

    // ---- template wiring ----
    void SetChunkCollider(engine::Handle<engine::BoxCollider> collider) noexcept {
        _chunkCollider = collider;
    }
    void SetEnemySpawnpoints(std::vector<engine::Handle<engine::Transform>> points) {
        _enemySpawnpoints = std::move(points);
    }

private:
    engine::Handle<engine::BoxCollider> _chunkCollider;
    std::vector<engine::Handle<engine::Transform>> _enemySpawnpoints;
    glm::vec3 _halfOfChunk{0.0f};
};

}  // namespace Vexmoor
