/*
 * Checks the random layer from raw generator words up to the static Random calls that game code
 * uses. Random draws from a current source, which is the built-in seeded generator unless a test
 * sets another one. Fixed words test the ends of each mapping, scripted results test exact replay,
 * and long seeded runs test ranges and spread. A source set with SetSource stays in charge until
 * ResetSource or the end of the Session, and seeding does not displace it.
 */
#include "engine/platform/Random.h"
#include "engine/platform/Session.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <memory>
#include <set>
#include <vector>

using engine::Random;
using engine::RandomSource;
using engine::ScriptedRandom;
using engine::ScriptedRandomError;
using engine::SeededRandom;

namespace {

class SvcRandom : public testing::Test {
protected:
    engine::Session session;  // a source set by a test ends with it
};

// Hands out fixed raw words, to check the mappings at their ends.
class WordSource : public RandomSource {
public:
    explicit WordSource(std::vector<std::uint32_t> words) : words_(std::move(words)) {}
    // at() throws once the words run out, so a mapping that draws more often than planned fails
    // the test instead of reading past the end.
    std::uint32_t NextUInt32() override { return words_.at(next_++); }
    std::size_t used() const { return next_; }

private:
    std::vector<std::uint32_t> words_;
    std::size_t next_ = 0;
};

TEST_F(SvcRandom, GeneratorMatchesTheReferenceSequence) {
    // xoshiro128** from the state {1, 2, 3, 4}: the published first outputs.
    SeededRandom g;
    g.SetState({1, 2, 3, 4});
    // The output comes from the second state word: 2 * 5 = 10, rotated left by 7 bits is 1280,
    // times 9 is 11520. The step then turns that word into 0, which makes the second output 0.
    EXPECT_EQ(g.NextUInt32(), 11520u);
    EXPECT_EQ(g.NextUInt32(), 0u);
    EXPECT_EQ(g.NextUInt32(), 5927040u);
    EXPECT_EQ(g.NextUInt32(), 70819200u);
}

TEST_F(SvcRandom, ASeedGivesTheSameSequenceEverywhere) {
    Random::InitState(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i)
        ints.push_back(Random::Range(0, 100));
    // Each draw advances the one shared generator, so the eight integers, this float and the next
    // value must stay in this order to match the pinned results.
    const float f = Random::Range(-0.15f, 0.15f);
    const float v = Random::value();
    // Pinned results: a change here changes every seeded run (replays, --seed).
    EXPECT_EQ(ints, (std::vector<int>{41, 96, 0, 53, 65, 59, 68, 52}));
    // Compared as bits so that a change in the last binary digit shows, which a rounded decimal
    // would hide.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(f), 0x3DCB265Eu);  // 0.0991943
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v), 0x3F2E8D01u);  // 0.681839

    // Seeding again restarts the sequence from its first number, whatever was drawn in between.
    Random::InitState(42);
    EXPECT_EQ(Random::Range(0, 100), ints[0]);
    Random::InitState(43);
    std::vector<int> other;
    for (int i = 0; i < 8; ++i)
        other.push_back(Random::Range(0, 100));
    EXPECT_NE(other, ints);
}

TEST_F(SvcRandom, IntRangeExcludesItsUpperBound) {
    Random::InitState(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = Random::Range(-3, 4);
        ASSERT_GE(r, -3);
        ASSERT_LT(r, 4);
        seen.insert(r);
    }
    // -3 up to 3 makes seven values. 2000 draws must hit each of them, so neither end may be cut
    // off.
    EXPECT_EQ(seen.size(), 7u);
    // The widest range works without overflow.
    for (int i = 0; i < 100; ++i) {
        // The width INT_MAX - INT_MIN is 4294967295, which overflows an int and has to be computed
        // in a wider or unsigned type.
        const int r = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(r, INT_MAX);
    }
}

TEST_F(SvcRandom, EmptyIntRangeReturnsMinWithoutDrawing) {
    Random::InitState(9);
    const auto before = Random::GetState();
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, -10), 5);
    // An unchanged state means that an empty range costs no draw, so later results of a seeded run
    // do not shift.
    EXPECT_EQ(Random::GetState(), before);
}

TEST_F(SvcRandom, RealRangesIncludeBothEnds) {
    // One word per expected call: two for value(), two for the ends of the first range, one for
    // its middle check and two for the reversed range.
    auto words = std::make_shared<WordSource>(
        std::vector<std::uint32_t>{0u, 0xFFFFFFFFu, 0u, 0xFFFFFFFFu, 0x80000000u, 0u, 0xFFFFFFFFu});
    Random::SetSource(words);
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::value(), 1.0f);
    // The ends must be hit exactly, not nearly, although scaling in float could round to a
    // neighbour of 0.15f.
    EXPECT_EQ(Random::Range(-0.15f, 0.15f), -0.15f);
    EXPECT_EQ(Random::Range(-0.15f, 0.15f), 0.15f);
    // 0x80000000 is about half of the word range, so the result is about 55 + 0.5 * 10 = 60;
    // rounding calls for a tolerance.
    EXPECT_NEAR(Random::Range(55.0f, 65.0f), 60.0f, 1e-5f);
    // Reversed bounds stay between them.
    EXPECT_EQ(Random::Range(65.0f, 55.0f), 65.0f);
    EXPECT_EQ(Random::Range(65.0f, 55.0f), 55.0f);
    // Seven calls used seven words, so each float result costs exactly one draw.
    EXPECT_EQ(words->used(), 7u);

    // Must come before seeding: InitState seeds the built-in generator, and the exhausted word
    // source would otherwise still be asked.
    Random::ResetSource();
    Random::InitState(3);
    for (int i = 0; i < 1000; ++i) {
        const float r = Random::Range(55.0f, 65.0f);
        ASSERT_GE(r, 55.0f);
        ASSERT_LE(r, 65.0f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST_F(SvcRandom, InsideUnitSphereStaysInsideAndFillsIt) {
    Random::InitState(11);
    glm::vec3 sum(0.0f);
    bool outerShell = false;
    for (int i = 0; i < 2000; ++i) {
        const glm::vec3 p = Random::insideUnitSphere();
        const float sq = p.x * p.x + p.y * p.y + p.z * p.z;
        ASSERT_LE(sq, 1.0f);
        // A squared length above 0.8 means a radius above 0.89. With an even fill about 28% of
        // points lie there, so 2000 draws without one would show a shrunken sphere.
        if (sq > 0.8f)
            outerShell = true;
        sum += p;
    }
    EXPECT_TRUE(outerShell);
    // Each coordinate of an even fill averages 0 and the mean of 2000 has a spread of about 0.01,
    // so 0.05 leaves ample margin while still catching a lopsided result.
    EXPECT_LT(std::abs(sum.x / 2000.0f), 0.05f);
    EXPECT_LT(std::abs(sum.y / 2000.0f), 0.05f);
    EXPECT_LT(std::abs(sum.z / 2000.0f), 0.05f);
}

TEST_F(SvcRandom, ScriptedSourceReturnsExactResultsInOrder) {
    auto script = std::make_shared<ScriptedRandom>();
    script->PushInt(3).PushFloat(0.25f).PushFloat(60.5f).PushVector({0.1f, 0.2f, 0.3f});
    Random::SetSource(script);
    EXPECT_EQ(Random::Range(0, 10), 3);
    EXPECT_EQ(Random::value(), 0.25f);
    // The scripted 60.5 is returned as it stands; it is not treated as a fraction to be scaled
    // into 55 to 65.
    EXPECT_EQ(Random::Range(55.0f, 65.0f), 60.5f);
    EXPECT_EQ(Random::insideUnitSphere(), glm::vec3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(script->Remaining(), 0u);
    // A degenerate range does not consume a scripted result.
    EXPECT_EQ(Random::Range(4, 4), 4);
    // Reseeding the built-in generator leaves the script in charge.
    Random::InitState(1);
    EXPECT_EQ(Random::Source(), script);
}

TEST_F(SvcRandom, ScriptedSourceFailsClearly) {
    auto script = std::make_shared<ScriptedRandom>();
    Random::SetSource(script);
    try {
        (void)Random::Range(0, 2);
        FAIL() << "expected a failure";
    } catch (const ScriptedRandomError& e) {
        EXPECT_NE(std::string(e.what()).find("empty"), std::string::npos) << e.what();
    }
    // A float waits at the front while an integer is asked for. The script reports the mismatch
    // instead of converting.
    script->PushFloat(0.5f);
    EXPECT_THROW((void)Random::Range(0, 2), ScriptedRandomError);  // wrong kind
    // Empties the script so that the next case starts with its own integer at the front, whatever
    // the failed call left behind.
    script->Clear();
    script->PushInt(2);
    EXPECT_THROW((void)Random::Range(0, 2), ScriptedRandomError);  // outside [0, 2)
    script->PushFloat(1.5f);
    EXPECT_THROW((void)Random::value(), ScriptedRandomError);
    script->PushFloat(70.0f);
    EXPECT_THROW((void)Random::Range(55.0f, 65.0f), ScriptedRandomError);
    // Squared length 1 + 1 + 0 = 2, so the point lies outside the unit sphere although each
    // coordinate is within 1.
    script->PushVector({1.0f, 1.0f, 0.0f});
    EXPECT_THROW((void)Random::insideUnitSphere(), ScriptedRandomError);

    Random::ResetSource();
    EXPECT_NE(Random::Source(), script);
}

}  // namespace
