/*
 * Checks the list and vector helpers against exact expected values. The fixture swaps the engine's
 * random source for a script, so a test pushes its draws first, calls the helper and then compares
 * the result. Where the script must end with nothing remaining, the test also pins how many draws
 * the helper took.
 */
#include <gtest/gtest.h>

#include <glm/vec3.hpp>

#include <memory>
#include <vector>

#include "engine/platform/Random.h"
#include "engine/platform/Session.h"
#include "game/common/extensions/ListExtensions.h"
#include "game/common/extensions/Vector3Extensions.h"

namespace {

class HelpersExtensions : public ::testing::Test {
protected:
    // gtest builds the members before SetUp runs, so the session already exists here. A new
    // fixture per test keeps leftover draws out of the next one.
    void SetUp() override { engine::Random::SetSource(script); }

    engine::Session session;  // the scripted source ends with it
    std::shared_ptr<engine::ScriptedRandom> script = std::make_shared<engine::ScriptedRandom>();
};

TEST_F(HelpersExtensions, ShuffleSwapsEachPositionWithAnyPosition) {
    std::vector<int> list{10, 20, 30, 40};
    // i = 0 swaps with 3, i = 1 with 0 (an earlier position), i = 2 with itself, i = 3 with 1.
    script->PushInt(3).PushInt(0).PushInt(2).PushInt(1);
    ListExtensions::Shuffle(list);
    // 40 20 30 10 -> 20 40 30 10 -> 20 40 30 10 -> 20 10 30 40
    EXPECT_EQ(list, (std::vector<int>{20, 10, 30, 40}));
    EXPECT_EQ(script->Remaining(), 0u);

    std::vector<int> empty;
    ListExtensions::Shuffle(empty);  // draws nothing
    EXPECT_TRUE(empty.empty());
}

TEST_F(HelpersExtensions, AngleOfADirectionInTheXYPlane) {
    EXPECT_FLOAT_EQ(Vector3Extensions::GetAngleFloat({1.0f, 0.0f, 0.0f}), 0.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::GetAngleFloat({0.0f, 2.0f, 0.0f}), 90.0f);
    // The z of 5 has no effect: only x and y decide the angle.
    EXPECT_FLOAT_EQ(Vector3Extensions::GetAngleFloat({-1.0f, 0.0f, 5.0f}), 180.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::GetAngleFloat({0.0f, -1.0f, 0.0f}), 270.0f);
    EXPECT_FLOAT_EQ(Vector3Extensions::GetAngleFloat({1.0f, -1.0f, 0.0f}), 315.0f);
    // A direction a hair below the x axis stays inside [0, 360).
    const float angle = Vector3Extensions::GetAngleFloat({1.0f, -1e-9f, 0.0f});
    // The raw angle is about -5.7e-8 degrees, and adding 360 to it in single precision rounds to
    // exactly 360, which the half-open range excludes.
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
}

TEST_F(HelpersExtensions, RandomOffsetDrawsXThenZ) {
    script->PushFloat(0.5f).PushFloat(-1.0f);
    // x = 1 + 0.5 * 4 = 3 and z = 3 - 1 * 4 = -1, with y kept. Drawing z first would give (-3, 2,
    // 5).
    const glm::vec3 p = Vector3Extensions::GetRandomOffset({1.0f, 2.0f, 3.0f}, 4.0f);
    EXPECT_EQ(p, glm::vec3(3.0f, 2.0f, -1.0f));
}

TEST_F(HelpersExtensions, PointOutsideOtherRadiusesRetriesUntilFree) {
    const std::vector<glm::vec3> others{{0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}};
    // Candidates: (0, 0, 0) on the first point; (1, 0, 0) at distance exactly 1 (not farther); (0.5, 0, 1)
    // free.
    script->PushFloat(0.0f).PushFloat(0.0f);
    script->PushFloat(0.1f).PushFloat(0.0f);
    // Scaled by the radius 10 this is (0.5, 0, 1), about 1.12 from the first point and so beyond
    // the limit of 1.
    script->PushFloat(0.05f).PushFloat(0.1f);
    const glm::vec3 p =
        Vector3Extensions::GetPointOutsideOtherRadiuses({0.0f, 0.0f, 0.0f}, others, 10.0f, 1.0f);
    EXPECT_EQ(p, glm::vec3(0.5f, 0.0f, 1.0f));
    EXPECT_EQ(script->Remaining(), 0u);

    // With no other points the first candidate is accepted, even though the required distance of
    // 100 exceeds the radius.
    script->PushFloat(0.3f).PushFloat(0.3f);
    EXPECT_EQ(Vector3Extensions::GetPointOutsideOtherRadiuses({0.0f, 0.0f, 0.0f}, {}, 10.0f, 100.0f),
              glm::vec3(3.0f, 0.0f, 3.0f));
}

TEST_F(HelpersExtensions, RemoveY) {
    EXPECT_EQ(Vector3Extensions::RemoveY({1.0f, 2.0f, 3.0f}), glm::vec3(1.0f, 0.0f, 3.0f));
}

}  // namespace
