// Renderer material slots, property blocks and property ids.

#include <gtest/gtest.h>

#include <glm/vec4.hpp>

#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/Renderer.h"

namespace {

TEST(SvcRendererPropertyIds, SameNameSameIdAndDistinctNamesDistinctIdsFromAnyThread) {
    const int color = engine::Shader::PropertyToID("_Color");
    EXPECT_GT(color, 0);
    // The name is put together at run time, so the match must depend on its characters and not on
    // the address of a literal.
    EXPECT_EQ(engine::Shader::PropertyToID(std::string("_Col") + "or"), color);
    EXPECT_NE(engine::Shader::PropertyToID("_color"), color) << "names are case-sensitive";

    // Sized before the threads start, and each thread appends to its own inner vector, so the test
    // itself needs no lock. The shared state under test is the id table.
    std::vector<std::vector<int>> seen(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // All four threads ask for the same 200 names, so they compete to register each one first.
        // Two ids for one name would make the lists differ.
        threads.emplace_back([t, &seen] {
            for (int i = 0; i < 200; ++i) {
                seen[static_cast<std::size_t>(t)].push_back(
                    engine::Shader::PropertyToID("_P" + std::to_string(i)));
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (int t = 1; t < 4; ++t)
        EXPECT_EQ(seen[static_cast<std::size_t>(t)], seen[0]);
    EXPECT_EQ(std::set<int>(seen[0].begin(), seen[0].end()).size(), 200u);
    // The 200 new names must not have been given the id that "_Color" received earlier.
    EXPECT_EQ(std::set<int>(seen[0].begin(), seen[0].end()).count(color), 0u);
}

// Colours and floats are looked up separately, so one id can hold a value of each kind at once. A
// getter returns zero for an absent value, which is why HasFloat and HasColor are needed to tell
// unset from zero.
TEST(SvcRendererPropertyBlock, ColoursAndFloatsAreKeptApartAndDefaultToZero) {
    const int id = engine::Shader::PropertyToID("_Dissolve");
    engine::MaterialPropertyBlock block;
    EXPECT_TRUE(block.isEmpty());
    EXPECT_EQ(block.GetColor(id), glm::vec4(0.0f));
    EXPECT_EQ(block.GetFloat(id), 0.0f);

    block.SetFloat(id, 0.75f);
    // Set by name and read by id below: both forms address the same entry.
    block.SetColor("_Dissolve", glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_EQ(block.GetFloat("_Dissolve"), 0.75f);
    EXPECT_EQ(block.GetColor(id), glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
    EXPECT_TRUE(block.HasFloat(id));
    EXPECT_TRUE(block.HasColor(id));
    block.SetFloat(id, 0.25f);
    EXPECT_EQ(block.GetFloat(id), 0.25f) << "a second set replaces the value";

    block.Clear();
    EXPECT_TRUE(block.isEmpty());
    EXPECT_FALSE(block.HasFloat(id));
}

// Every test gets its own runtime, which is built before the ids and lives while the test creates
// game objects. The ids are looked up once per fixture and then used in place of names.
class SvcRenderer : public ::testing::Test {
protected:
    engine::Runtime runtime;
    const int tint = engine::Shader::PropertyToID("_Color");
    const int fade = engine::Shader::PropertyToID("_Fade");
};

TEST_F(SvcRenderer, BlocksAreCopiedPerSlotAndOverrideTheSharedMaterial) {
    auto skin = engine::Material::Create("Skin");
    skin->properties().SetColor(tint, glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
    skin->properties().SetFloat(fade, 1.0f);

    // Both slots share one material, so any difference between them later can come just from a
    // property block.
    engine::Renderer& a = engine::GameObject::Create("A").AddComponent<engine::Renderer>(
        std::vector<std::shared_ptr<engine::Material>>{skin, skin});
    engine::Renderer& b = engine::GameObject::Create("B").AddComponent<engine::Renderer>(
        std::vector<std::shared_ptr<engine::Material>>{skin});
    ASSERT_EQ(a.materialCount(), 2);
    EXPECT_EQ(a.sharedMaterial(1), skin);

    engine::MaterialPropertyBlock block;
    block.SetFloat(fade, 9.0f);  // stale contents are replaced by the read
    // Slot 1 has no override yet, so the read empties the block. Read, change and write back is
    // therefore a sound way to edit one property without carrying over old ones.
    a.GetPropertyBlock(block, 1);
    EXPECT_TRUE(block.isEmpty());
    block.SetColor(tint, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    a.SetPropertyBlock(block, 1);

    block.SetColor(tint, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));  // the renderer holds its own copy
    EXPECT_EQ(a.GetColor(1, tint), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(a.GetColor(0, tint), glm::vec4(0.2f, 0.2f, 0.2f, 1.0f)) << "the other slot keeps the material";
    // Lookup goes property by property: the block in slot 1 holds just the tint, so the fade falls
    // through to the material's 1.0.
    EXPECT_EQ(a.GetFloat(1, fade), 1.0f) << "what the block lacks comes from the material";
    EXPECT_EQ(b.GetColor(0, tint), glm::vec4(0.2f, 0.2f, 0.2f, 1.0f)) << "other renderers are untouched";
    EXPECT_TRUE(a.HasPropertyBlock(1));
    EXPECT_FALSE(a.HasPropertyBlock(0));

    // The material is shared: a change shows on every renderer without an override.
    skin->properties().SetFloat(fade, 0.5f);
    EXPECT_EQ(a.GetFloat(0, fade), 0.5f);
    EXPECT_EQ(b.GetFloat(0, fade), 0.5f);

    // Setting an empty block removes the override altogether, and the slot shows the material's
    // colour again.
    a.SetPropertyBlock(engine::MaterialPropertyBlock{}, 1);
    EXPECT_FALSE(a.HasPropertyBlock(1));
    EXPECT_EQ(a.GetColor(1, tint), glm::vec4(0.2f, 0.2f, 0.2f, 1.0f));
}

TEST_F(SvcRenderer, SlotsOutsideTheRangeAreRefusedAndEmptySlotsReadDefaults) {
    // Built from a count, the slots exist but hold no material. Reads find neither block nor
    // material there and give zero values rather than failing.
    engine::Renderer& r = engine::GameObject::Create("R").AddComponent<engine::Renderer>(2);
    EXPECT_EQ(r.sharedMaterial(0), nullptr);
    EXPECT_EQ(r.GetColor(0, tint), glm::vec4(0.0f));
    EXPECT_EQ(r.GetFloat(1, fade), 0.0f);

    engine::MaterialPropertyBlock block;
    block.SetFloat(fade, 2.0f);
    // With two slots the valid indices are 0 and 1, so -1 and 2 are the nearest ones outside on
    // either side.
    for (int index : {-1, 2}) {
        EXPECT_THROW(r.SetPropertyBlock(block, index), std::out_of_range) << index;
        EXPECT_THROW(r.GetPropertyBlock(block, index), std::out_of_range) << index;
        EXPECT_THROW(r.sharedMaterial(index), std::out_of_range) << index;
    }
    EXPECT_EQ(block.GetFloat(fade), 2.0f) << "a refused read leaves the block alone";

    r.SetPropertyBlock(block, 1);
    r.materialCount(3);
    EXPECT_EQ(r.GetFloat(1, fade), 2.0f) << "growing keeps the existing slots";
    EXPECT_FALSE(r.HasPropertyBlock(2));
    // Shrinking drops the slots beyond the new count together with their blocks, so index 1, which
    // read 2.0 a moment ago, is now out of range.
    r.materialCount(1);
    EXPECT_THROW(r.GetFloat(1, fade), std::out_of_range);
    EXPECT_THROW(r.materialCount(-1), std::invalid_argument);
    // A negative count is a bad argument rather than a bad index, hence the other exception type.
    // It leaves the constructor and passes through AddComponent to the caller.
    EXPECT_THROW(engine::GameObject::Create("Bad").AddComponent<engine::Renderer>(-2), std::invalid_argument);
}

}  // namespace
