// The road of recycled segments: where the first three lie, when a segment is recycled and where the next one
// goes, the fixed cycle of the twelve pooled segments, and segments of different lengths meeting end to end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/world/Collider.h"
#include "game/level/LevelBackgroundChunk.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelProceduralBackground.h"

namespace {

using Vexmoor::LevelBackgroundChunk;
using Vexmoor::LevelProceduralBackground;

// The factory runs after this function has returned, so it captures name and length by value.
engine::Template Segment(const std::string& name, float length) {
    return engine::Template(name, [name, length]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(name);
        auto& chunk = root.AddComponent<LevelBackgroundChunk>();
        // The chunk measures its length along z from this collider, whose size is the full extent:
        // 40 gives a HalfOfLength of 20.
        chunk.SetChunkCollider(root.AddComponent<engine::BoxCollider>(glm::vec3(20.0f, 1.0f, length)));
        return root;
    });
}

// Members are constructed in declaration order, so the runtime exists before the container object
// is created. The container is held by reference and the fixture does not delete it.
class LevelRoad : public ::testing::Test {
protected:
    engine::Runtime runtime;
    engine::GameObject& container = engine::GameObject::Create("Road");
    LevelProceduralBackground road;

    // Lists the z centres in the order of the active list, which runs from the rear segment to the
    // front one.
    std::vector<float> ActiveCentres() const {
        std::vector<float> out;
        for (const auto& chunk : road.Pool().ActiveObjects)
            out.push_back(chunk->transform().position().z);
        return out;
    }
};

TEST_F(LevelRoad, EqualSegmentsStartBehindUnderAndAheadOfTheCar) {
    const std::vector<engine::Template> templates{Segment("A", 40.0f)};
    road.Init(templates, glm::vec3(0.0f), &container.transform());

    EXPECT_EQ(ActiveCentres(), (std::vector<float>{-40.0f, 0.0f, 40.0f}));
    EXPECT_EQ(road.Pool().ActiveObjects.size(), 3u);
    // Three segments lie on the road and nine wait idle, which makes the pool of twelve.
    EXPECT_EQ(road.Pool().PooledObjects.size(), 9u);
    EXPECT_EQ(road.PrevChunk(), road.Pool().ActiveObjects[0].Get());
    EXPECT_EQ(road.CurrentChunk(), road.Pool().ActiveObjects[1].Get());
    EXPECT_EQ(road.LastChunk(), road.Pool().ActiveObjects[2].Get());
    for (const auto& chunk : road.Pool().ActiveObjects) {
        EXPECT_EQ(&chunk->transform().parent()->gameObject(), &container);
        EXPECT_FLOAT_EQ(chunk->HalfOfLength(), 20.0f);
    }
    EXPECT_FLOAT_EQ(road.CurrentChunk()->StartOfChunk().z, -20.0f);
    EXPECT_FLOAT_EQ(road.CurrentChunk()->EndOfChunk().z, 20.0f);
}

TEST_F(LevelRoad, RecyclesOnceTheCarIsPastHalfALengthAndLaysTheNextAtTwoLengths) {
    const std::vector<engine::Template> templates{Segment("A", 40.0f)};
    road.Init(templates, glm::vec3(0.0f), &container.transform());
    int raised = 0;
    road.OnLoadNewChunk.Add([&raised] { ++raised; });
    // Taken before the recycling, because PrevChunk moves on to the following segment afterwards.
    LevelBackgroundChunk* oldest = road.PrevChunk();

    // The current segment is centred at 0 with half length 20, so its end is z = 20. The
    // comparison is strict, and standing exactly there recycles nothing.
    road.CheckEndCurrentChunk(glm::vec3(0.0f, 0.0f, 20.0f));  // at the end, not past it
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(ActiveCentres(), (std::vector<float>{-40.0f, 0.0f, 40.0f}));

    road.CheckEndCurrentChunk(glm::vec3(0.0f, 0.0f, 20.001f));
    EXPECT_EQ(raised, 1);
    // The rear segment at -40 leaves, and the new centre is the last one plus both halves: 40 + 20
    // + 20 = 80.
    EXPECT_EQ(ActiveCentres(), (std::vector<float>{0.0f, 40.0f, 80.0f}));
    EXPECT_FALSE(oldest->gameObject().activeSelf());
    // A recycled segment joins the back of the idle list and waits behind the other idle ones,
    // which keeps the cycle fixed.
    EXPECT_EQ(road.Pool().PooledObjects.back().Get(), oldest);
    EXPECT_FLOAT_EQ(road.CurrentChunk()->transform().position().z, 40.0f);

    // A car far ahead is caught up one segment per call.
    road.CheckEndCurrentChunk(glm::vec3(0.0f, 0.0f, 500.0f));
    // The current segment ended at 60, so 500 is far past it, yet one call lays just the segment
    // at 120.
    EXPECT_EQ(ActiveCentres(), (std::vector<float>{40.0f, 80.0f, 120.0f}));
    EXPECT_EQ(raised, 2);
}

TEST_F(LevelRoad, TwelveRecyclingsLayTheSameSegmentsInTheSameOrder) {
    const std::vector<engine::Template> templates{Segment("A", 10.0f), Segment("B", 10.0f),
                                                  Segment("C", 10.0f)};
    road.Init(templates, glm::vec3(0.0f), &container.transform());
    std::vector<LevelBackgroundChunk*> firstCycle;
    std::vector<LevelBackgroundChunk*> secondCycle;
    float z = 0.0f;
    // Two full rounds of the twelve pooled segments. Each pass puts the car half a unit past the
    // current end, so each call recycles exactly one.
    for (int i = 0; i < 24; ++i) {
        z = road.CurrentChunk()->EndOfChunk().z + 0.5f;
        road.CheckEndCurrentChunk(glm::vec3(0.0f, 0.0f, z));
        (i < 12 ? firstCycle : secondCycle).push_back(road.LastChunk());
    }
    // Compares pointers, so the same objects must return, not merely segments of the same name.
    EXPECT_EQ(firstCycle, secondCycle);
    // The templates come in their cyclic order: A, B, C, A, ... from the pool's first idle copy (index 3).
    EXPECT_EQ(firstCycle[0]->name(), "A");
    EXPECT_EQ(firstCycle[1]->name(), "B");
    EXPECT_EQ(firstCycle[2]->name(), "C");
    // The last centre starts at 10 and moves on by 10 in each of the 24 recyclings: 10 + 240 =
    // 250.
    EXPECT_FLOAT_EQ(road.LastChunk()->transform().position().z, 250.0f);
}

TEST_F(LevelRoad, SegmentsOfDifferentLengthsMeetEndToEnd) {
    const std::vector<engine::Template> templates{Segment("Short", 30.0f), Segment("Long", 50.0f),
                                                  Segment("Mid", 40.0f)};
    // With the start at z = 5, Short is centred at 5 - 30 = -25 and ends at -10. Long is then
    // centred at 15 and ends at 40, and Mid at 60.
    road.Init(templates, glm::vec3(2.0f, 1.0f, 5.0f), &container.transform());
    // The first centre lies one first-template length behind the start.
    EXPECT_FLOAT_EQ(road.PrevChunk()->transform().position().z, -25.0f);
    // Fifteen recyclings exceed the pool of twelve, so reused segments are checked as well as
    // first-time ones.
    for (int i = 0; i < 15; ++i) {
        const auto& active = road.Pool().ActiveObjects;
        // Adding to k instead of subtracting from the unsigned size keeps the bound from wrapping
        // if the list were empty.
        for (std::size_t k = 0; k + 1 < active.size(); ++k) {
            EXPECT_FLOAT_EQ(active[k]->EndOfChunk().z, active[k + 1]->StartOfChunk().z) << "recycling " << i;
            // Sideways and vertical position come from Init. The car position passed below has x
            // and y of 0 and must not shift the road.
            EXPECT_FLOAT_EQ(active[k]->transform().position().x, 2.0f);
            EXPECT_FLOAT_EQ(active[k]->transform().position().y, 1.0f);
        }
        road.CheckEndCurrentChunk(glm::vec3(0.0f, 0.0f, road.CurrentChunk()->EndOfChunk().z + 1.0f));
    }
}

TEST_F(LevelRoad, AnEmptyTemplateListFailsAndTheGameSegmentsHaveTheirLengths) {
    // The failed Init leaves the road without segments, so the check after it throws too. The same
    // object can still be initialised properly further down.
    EXPECT_THROW(road.Init({}, glm::vec3(0.0f), &container.transform()), std::invalid_argument);
    EXPECT_THROW(road.CheckEndCurrentChunk(glm::vec3(0.0f)), std::logic_error);

    // Registration has to come before the lookups by name below.
    Vexmoor::RegisterLevelRunTemplates(runtime);
    const std::vector<engine::Template> game{
        runtime.FindTemplate(std::string(Vexmoor::LevelContentNames::RoadStraight)),
        runtime.FindTemplate(std::string(Vexmoor::LevelContentNames::RoadCrossing)),
        runtime.FindTemplate(std::string(Vexmoor::LevelContentNames::RoadOverpass))};
    road.Init(game, glm::vec3(0.0f), &container.transform());
    // The first three segments follow the order of the template list: straight behind, crossing
    // under and overpass ahead of the start.
    EXPECT_FLOAT_EQ(road.PrevChunk()->ChunkLength(), 40.0f);
    EXPECT_FLOAT_EQ(road.CurrentChunk()->ChunkLength(), 30.0f);
    EXPECT_FLOAT_EQ(road.LastChunk()->ChunkLength(), 50.0f);
    const glm::vec3 spawn = road.CurrentChunk()->GetRandomSpawnPos();
    // The spawn point may lie on either side of the road, so only its distance from the centre
    // line is compared.
    EXPECT_FLOAT_EQ(std::abs(spawn.x), 10.0f);
}

}  // namespace
