/*
 * Measures a road segment along z and picks spawn positions on it. Init caches half the collider's
 * length, and the start and end points are worked out from that cache and the current position, so
 * Init must run before they are asked for.
 */
#include "game/level/LevelBackgroundChunk.h"

#include <stdexcept>

#include "engine/platform/Random.h"

namespace Vexmoor {

float LevelBackgroundChunk::ChunkLength() const {
    const engine::BoxCollider* box = _chunkCollider.Get();
    return box != nullptr ? box->size().z : 0.0f;
}

glm::vec3 LevelBackgroundChunk::StartOfChunk() const {
    const glm::vec3 centre = transform().position();
    return glm::vec3(centre.x - _halfOfChunk.x, centre.y - _halfOfChunk.y, centre.z - _halfOfChunk.z);
}

glm::vec3 LevelBackgroundChunk::EndOfChunk() const {
    const glm::vec3 centre = transform().position();
    return glm::vec3(centre.x + _halfOfChunk.x, centre.y + _halfOfChunk.y, centre.z + _halfOfChunk.z);
}

void LevelBackgroundChunk::Init() {
    // Only z is filled, so both ends keep the centre's x and y: a length of 40 centred at z 100
    // runs from 80 to 120.
    _halfOfChunk = glm::vec3(0.0f, 0.0f, ChunkLength() * 0.5f);
}

glm::vec3 LevelBackgroundChunk::GetRandomSpawnPos() const {
    if (_enemySpawnpoints.empty())
        throw std::logic_error("LevelBackgroundChunk: the segment has no spawn points");
    const int index = engine::Random::Range(0, static_cast<int>(_enemySpawnpoints.size()));
    return _enemySpawnpoints[static_cast<std::size_t>(index)]->position();
}

}  // namespace Vexmoor
