/*
 * Keeps a strip of three road chunks under the player by recycling them from a pool. Init lays out
 * the previous, current and last chunk, and CheckEndCurrentChunk moves the strip forward by one
 * chunk when the player passes the current one's end. Both depend on the active list staying in
 * spawn order.
 */
#include "game/level/LevelProceduralBackground.h"

#include <stdexcept>

namespace Vexmoor {

ObjectPool<LevelBackgroundChunk>& LevelProceduralBackground::Pool() const {
    if (!_levelChunkPool)
        throw std::logic_error("LevelProceduralBackground: Init has not run");
    return *_levelChunkPool;
}

void LevelProceduralBackground::Init(std::span<const engine::Template> backgroundChunks,
                                     const glm::vec3& playerStartPos, engine::Transform* container) {
    _levelChunkPool =
        std::make_unique<ObjectPool<LevelBackgroundChunk>>(backgroundChunks, PoolSize, container, false);
    _currentChunkID = 1;
    // Half lengths are set here, before the spacing below needs them.
    for (const engine::Handle<LevelBackgroundChunk>& chunk : _levelChunkPool->PooledObjects)
        chunk->Init();

    // The pool holds template 0 first.
    float z = playerStartPos.z - _levelChunkPool->PooledObjects.front()->ChunkLength();
    // With lengths 40, 30 and 50 and a start at z 0, the centres are -40, -5 and 35. The edges
    // meet at -20 and 10, so the player starts on the middle chunk.
    for (int i = 0; i < 3; ++i) {
        LevelBackgroundChunk& chunk = SpawnChunk(glm::vec3(playerStartPos.x, playerStartPos.y, z));
        if (i == 1)
            _currentChunk = &chunk;
        if (i == 0)
            _prevChunk = &chunk;
        _lastChunk = &chunk;
        // The gap between centres is half of each neighbour. It counts on the front pooled chunk
        // being the next one taken.
        const float step = chunk.HalfOfLength() + _levelChunkPool->PooledObjects.front()->HalfOfLength();
        z = z + step;
    }
}

LevelBackgroundChunk& LevelProceduralBackground::SpawnChunk(const glm::vec3& pos) {
    return Pool().TakeFromPool(pos);
}

void LevelProceduralBackground::DespawnChunk(LevelBackgroundChunk& chunk) {
    Pool().ReturnToPool(chunk);
}

void LevelProceduralBackground::CheckEndCurrentChunk(const glm::vec3& playerPos) {
    ObjectPool<LevelBackgroundChunk>& pool = Pool();
    // Standing exactly on the end does not advance the strip, and one call advances it by at most
    // one chunk.
    if (!(playerPos.z > _currentChunk->EndOfChunk().z))
        return;

    // The oldest chunk goes back first, leaving two active. The new one makes three again, so
    // index 1 is the middle chunk.
    pool.ReturnToPool(*pool.ActiveObjects.front());
    const LevelBackgroundChunk& last = *_lastChunk;
    const float step = last.HalfOfLength() + pool.PooledObjects.front()->HalfOfLength();
    const glm::vec3 lastPos = last.transform().position();
    _lastChunk = &SpawnChunk(glm::vec3(lastPos.x, lastPos.y, lastPos.z + step));

    _currentChunk = pool.ActiveObjects[static_cast<std::size_t>(_currentChunkID)];
    _prevChunk = pool.ActiveObjects.front();
    // Raised after the pointers are updated, so listeners see the new layout.
    if (OnLoadNewChunk.HasListeners())
        OnLoadNewChunk.Raise();
}

}  // namespace Vexmoor
