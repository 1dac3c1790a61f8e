/*
 * Checks that a Session owns the state behind the static facades PlayerPrefs, Random and
 * Resources, together with its typed slots and its data folder. Constructing a Session makes it
 * the current one, and its destruction gives that place back to the session around it. The tests
 * therefore end sessions with inner blocks and look at the result after the closing brace, so
 * moving a brace changes what is tested. Anything compared across sessions is declared outside
 * those blocks.
 */
#include "engine/platform/Session.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "svc_temp_dir.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Session;

// A slot that records its end and what the session's preferences held at that moment.
struct Farewell {
    // Static because the session builds its slots itself, which leaves the test no constructor
    // argument through which to pass the vector. While it is null, destructors record nothing.
    static inline std::vector<std::string>* ended = nullptr;
    std::string name = "farewell";
    // Reads the key through the facade, so the number shows which preferences were current at that
    // moment; -1 would mean that the key was already gone.
    ~Farewell() {
        if (ended)
            ended->push_back(name + " " + std::to_string(engine::PlayerPrefs::GetInt("Key", -1)));
    }
};
struct Counter {
    int value = 0;
};

// Elements of a braced list are evaluated from left to right, so the four draws happen in a fixed
// order and two runs can be compared.
std::array<float, 4> Draws() {
    return {engine::Random::value(), engine::Random::value(), engine::Random::Range(0.0f, 10.0f),
            static_cast<float>(engine::Random::Range(0, 1000))};
}

TEST(SvcSession, TwoSessionsOneAfterTheOtherEachStartFresh) {
    std::array<float, 4> firstDraws{};
    {
        Session first;
        engine::PlayerPrefs::SetInt("Key", 5);
        engine::Random::InitState(42u);
        firstDraws = Draws();
        engine::Random::SetSource(std::make_shared<engine::ScriptedRandom>());
        engine::Resources::Register<std::string>("Test/Note", std::make_shared<std::string>("first"));
        first.Slot<Counter>().value = 7;
        EXPECT_EQ(&Session::Current(), &first);
    }
    Session second;
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Key"));
    EXPECT_TRUE(engine::PlayerPrefs::IsVolatile());
    EXPECT_FALSE(engine::Resources::Exists("Test/Note"));
    EXPECT_EQ(second.Slot<Counter>().value, 0);
    // The scripted source went with the first session: the built-in generator draws again, and the same seed
    // gives the same sequence.
    engine::Random::InitState(42u);
    EXPECT_EQ(Draws(), firstDraws);
}

TEST(SvcSession, TheFacadesReadTheInnermostSessionAndTheOuterOneIsCurrentAgainAfterIt) {
    Session outer;
    engine::PlayerPrefs::SetInt("Key", 1);
    engine::Random::InitState(3u);
    // Taken before the inner session seeds and draws, either of which would change this state if
    // the generators were shared.
    const engine::SeededRandom::State outerState = engine::Random::GetState();
    {
        Session inner;
        EXPECT_EQ(&Session::Current(), &inner);
        EXPECT_FALSE(engine::PlayerPrefs::HasKey("Key"));
        engine::PlayerPrefs::SetInt("Key", 2);
        engine::Random::InitState(4u);
        (void)Draws();
    }
    EXPECT_EQ(&Session::Current(), &outer);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Key"), 1);
    EXPECT_EQ(engine::Random::GetState(), outerState);
}

TEST(SvcSession, SlotsEndFirstInReverseOrderWhileTheSessionIsStillCurrent) {
    std::vector<std::string> ended;
    Farewell::ended = &ended;
    {
        Session session;
        engine::PlayerPrefs::SetInt("Key", 9);
        session.Slot<Farewell>().name = "first";
        (void)session.Slot<Counter>();
        // A type of its own gets a slot of its own, while the inherited destructor still does the
        // recording.
        struct Later : Farewell {};
        session.Slot<Later>().name = "second";
        EXPECT_EQ(&session.Slot<Farewell>(), &session.Slot<Farewell>());
    }
    Farewell::ended = nullptr;
    // Farewell was created before Later, so "second" ends first.
    EXPECT_EQ(ended, (std::vector<std::string>{"second 9", "first 9"}));
}

TEST(SvcSession, ADataFolderHoldsThePreferencesAndAVolatileOneGoesWithItsSession) {
    svc_test::TempDir dir;
    // Neither level of this path exists yet in the fresh folder.
    const std::filesystem::path data = dir / "nested/data";
    {
        Session session(data);
        EXPECT_EQ(session.dataFolder().Root(), data);
        EXPECT_FALSE(session.dataFolder().IsVolatile());
        EXPECT_FALSE(engine::PlayerPrefs::IsVolatile());
        engine::PlayerPrefs::SetInt("CurrentLevelID", 4);
        EXPECT_EQ(session.prefs()->FilePath(), data / engine::PrefsStore::kFileName);
    }
    {
        Session again(data);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CurrentLevelID"), 4);
    }

    // Copied out, since the folder is checked after its session has ended.
    std::filesystem::path temporary;
    {
        Session session;
        EXPECT_TRUE(session.dataFolder().IsVolatile());
        temporary = session.dataFolder().Root();
        session.dataFolder().WriteAll("Weapon.yqd", "x");
        EXPECT_TRUE(std::filesystem::exists(temporary / "Weapon.yqd"));
    }
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

}  // namespace
