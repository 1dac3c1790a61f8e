#pragma once
// The endless road of one level: segments laid end to end along the world z axis, taken from a pool of
// twelve. Three are live at a time (behind the car, under it and ahead of it); when the car passes the end of
// the segment under it, the oldest goes back to the pool and the next idle one is laid after the one ahead,
// at most one per call. Segments of different lengths meet end to end: each new centre is placed by the two
// half lengths. Returned segments queue behind the idle ones, so the twelve are laid in a fixed cycle.

#include <memory>
#include <span>

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/common/pool/ObjectPool.h"
#include "game/level/LevelBackgroundChunk.h"

namespace Vexmoor {

class LevelProceduralBackground {
public:
    static constexpr int PoolSize = 12;

    // Raised after each newly laid segment.
    engine::Event<> OnLoadNewChunk;

    // Builds the pool from the templates in cyclic order under `container` and lays the first three segments,
    // the second centred on the start position's z. Throws std::invalid_argument for an empty template list.
    void Init(std::span<const engine::Template> backgroundChunks, const glm::vec3& playerStartPos,
              engine::Transform* container);
    // Takes the first idle segment and lays it with its centre at `pos`.
    LevelBackgroundChunk& SpawnChunk(const glm::vec3& pos);
    // Returns a segment to the pool.
    void DespawnChunk(LevelBackgroundChunk& chunk);
    // The per-frame step: recycles one segment once `playerPos` is past the end of the segment under it.
    void CheckEndCurrentChunk(const glm::vec3& playerPos);

    LevelBackgroundChunk* CurrentChunk() const noexcept { return _currentChunk.Get(); }
    LevelBackgroundChunk* PrevChunk() const noexcept { return _prevChunk.Get(); }
    LevelBackgroundChunk* LastChunk() const noexcept { return _lastChunk.Get(); }
    // The pool; throws std::logic_error before Init.
    ObjectPool<LevelBackgroundChunk>& Pool() const;

private:
    std::unique_ptr<ObjectPool<LevelBackgroundChunk>> _levelChunkPool;
    engine::Handle<LevelBackgroundChunk> _currentChunk;
    engine::Handle<LevelBackgroundChunk> _prevChunk;
    engine::Handle<LevelBackgroundChunk> _lastChunk;
    int _currentChunkID = 1;
};

}  // namespace Vexmoor
