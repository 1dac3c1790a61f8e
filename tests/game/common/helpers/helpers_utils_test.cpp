/*
 * Checks the percent and attack-interval arithmetic, the weighted random choice and the drag
 * direction. Most of the weighted tests push scripted draws that land on the edges between shares,
 * where a wrong comparison would show. One test goes back to the engine's own generator to check
 * the proportions over many draws.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/platform/Session.h"
#include "game/common/helpers/Utils.h"

namespace {

using Vexmoor::Utils::DraggedDirection;
namespace Utils = Vexmoor::Utils;

class HelpersUtils : public ::testing::Test {
protected:
    void SetUp() override { engine::Random::SetSource(script); }

    engine::Session session;  // the scripted source ends with it
    std::shared_ptr<engine::ScriptedRandom> script = std::make_shared<engine::ScriptedRandom>();
};

TEST_F(HelpersUtils, MultiplierAndAttackInterval) {
    EXPECT_EQ(Utils::GetMultiplierFromPercent(25.0f), 1.25f);
    EXPECT_EQ(Utils::GetMultiplierFromPercent(0.0f), 1.0f);
    EXPECT_EQ(Utils::GetMultiplierFromPercent(-100.0f), 0.0f);
    // Despite the name, the result is the seconds between attacks: 60 / (2 * 60) = 0.5.
    EXPECT_EQ(Utils::GetAttackPerSecond(2.0f), 0.5f);
    EXPECT_EQ(Utils::GetAttackPerSecond(1.0f), 1.0f);
    // Single precision, one step at a time: 60 / (1.01 x 60).
    const float perMinute = 1.01f * 60.0f;
    // Dividing 1 by 1.01 directly could round differently in the last bit, and this comparison is
    // exact.
    EXPECT_EQ(Utils::GetAttackPerSecond(1.01f), 60.0f / perMinute);
}

TEST_F(HelpersUtils, WeightedIndexWalksTheSharesInOrder) {
    const std::vector<float> weights{1.0f, 0.0f, 3.0f};  // shares 0.25, -, 0.75
    // The walk stops at the first drawable index whose running total is not below the draw. So
    // 0.25 still gives index 0, while a hair more passes it, skips the zero weight and gives 2.
    script->PushFloat(0.0f).PushFloat(0.25f).PushFloat(0.2500001f).PushFloat(1.0f);
    EXPECT_EQ(Utils::GetRandomWeightedIndex(weights), 0);
    EXPECT_EQ(Utils::GetRandomWeightedIndex(weights), 0);  // not above the running total
    EXPECT_EQ(Utils::GetRandomWeightedIndex(weights), 2);
    EXPECT_EQ(Utils::GetRandomWeightedIndex(weights), 2);
    EXPECT_EQ(script->Remaining(), 0u);
}

TEST_F(HelpersUtils, WeightedIndexSkipsWeightsThatCannotBeDrawn) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> weights{-1.0f, nan, 2.0f};
    // Even a draw of 0 must not pick the leading negative or NaN weight. Neither may enter the
    // total, since a NaN would spoil every share.
    script->PushFloat(0.0f).PushFloat(1.0f);
    EXPECT_EQ(Utils::GetRandomWeightedIndex(weights), 2);
    EXPECT_EQ(Utils::GetRandomWeightedIndex(weights), 2);
}

TEST_F(HelpersUtils, AnInfiniteWeightWinsWithoutADraw) {
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite total would turn the infinite weight's share into NaN, so this case is settled
    // before the walk. The first infinite weight wins.
    EXPECT_EQ(Utils::GetRandomWeightedIndex(std::vector<float>{1.0f, inf, 5.0f}), 1);
    EXPECT_EQ(Utils::GetRandomWeightedIndex(std::vector<float>{inf, inf}), 0);
    EXPECT_EQ(script->Remaining(), 0u);  // nothing was drawn (an empty script would have thrown)
}

TEST_F(HelpersUtils, NoDrawableWeightGivesMinusOne) {
    EXPECT_EQ(Utils::GetRandomWeightedIndex({}), -1);  // no draw either
    script->PushFloat(0.5f).PushFloat(0.0f);
    EXPECT_EQ(Utils::GetRandomWeightedIndex(std::vector<float>{0.0f, 0.0f}), -1);
    EXPECT_EQ(Utils::GetRandomWeightedIndex(std::vector<float>{-2.0f, -0.0f}), -1);
}

TEST_F(HelpersUtils, RoundingShortOfOneFallsBackToTheLastDrawableIndex) {
    // Twelve shares of 1/12 add up to just below 1 in single precision, so r = 1 passes the whole walk.
    std::vector<float> weights(12, 1.0f);
    // The trailing zero weight separates the last drawable index, 11, from the last index of the
    // list, 12.
    weights.push_back(0.0f);
    float running = 0.0f;
    for (int i = 0; i < 12; ++i)
        running = running + 1.0f / 12.0f;
    ASSERT_LT(running, 1.0f) << "the case needs a running total short of 1";
    script->PushFloat(1.0f);
    EXPECT_EQ(Utils::GetRandomWeightedIndex(weights), 11);
}

TEST_F(HelpersUtils, DrawsAreProportionalToTheWeights) {
    // SetUp installed an empty script, so the engine's generator has to be restored first. The
    // fixed seed makes the counts repeatable.
    engine::Random::ResetSource();
    engine::Random::InitState(1234u);
    const std::vector<float> weights{1.0f, 0.0f, 3.0f};
    int counts[3] = {0, 0, 0};
    const int draws = 40000;
    for (int i = 0; i < draws; ++i)
        ++counts[Utils::GetRandomWeightedIndex(weights)];
    EXPECT_EQ(counts[1], 0);
    // The expected share is 3 / 4. With 40000 draws the standard deviation is about 0.002, so the
    // tolerance of 0.01 leaves ample room.
    EXPECT_NEAR(static_cast<double>(counts[2]) / draws, 0.75, 0.01);
}

TEST_F(HelpersUtils, DragDirection) {
    EXPECT_EQ(Utils::GetDragDirection({-3.0f, 2.0f, 0.0f}), DraggedDirection::Left);
    EXPECT_EQ(Utils::GetDragDirection({3.0f, -2.0f, 0.0f}), DraggedDirection::Right);
    // Horizontal wins only when |x| is strictly greater than |y|, so a tie counts as vertical. Up
    // needs y above 0, which leaves a zero drag as Down.
    EXPECT_EQ(Utils::GetDragDirection({1.0f, 1.0f, 0.0f}), DraggedDirection::Up);
    EXPECT_EQ(Utils::GetDragDirection({1.0f, -1.0f, 0.0f}), DraggedDirection::Down);
    EXPECT_EQ(Utils::GetDragDirection({0.0f, 0.0f, 0.0f}), DraggedDirection::Down);
}

}  // namespace
