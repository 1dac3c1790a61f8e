#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/world/ParticleSystem.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::ParticleSystemStopAction;
using engine::ParticleSystemStopBehavior;

class ParticleTest : public ::testing::Test {
protected:
    ParticleTest()
        : effect(GameObject::Create("Explosion").AddComponent<ParticleSystem>(1.0f, false, false)) {
        effect.startLifetime(0.5f);
        effect.OnStopped().Add([this] { ++stops; });
    }

    // Frames of 1/8 s, exact in binary, so run times land exactly on the boundaries under test.
    void Frames(int count, float dt = 0.125f) {
        for (int i = 0; i < count; ++i)
            runtime.Step(dt);
    }

    engine::Runtime runtime;
    ParticleSystem& effect;
    int stops = 0;
};

TEST_F(ParticleTest, RunEmitsForItsDurationAndEndsWhenTheLastParticleIsGone) {
    EXPECT_TRUE(effect.isStopped());
    effect.Play();
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_TRUE(effect.isEmitting());
    Frames(9);  // 1.125 s: emission over, particles still alive
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FALSE(effect.isEmitting());
    EXPECT_EQ(stops, 0);
    Frames(2);  // 1.375 s
    EXPECT_TRUE(effect.isPlaying());
    Frames(1);  // 1.5 s: the last particle is gone
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(stops, 1);
    Frames(10);
    EXPECT_EQ(stops, 1);  // once per run
    EXPECT_EQ(effect.playCount(), 1);
}

TEST_F(ParticleTest, PlayRestartsFromTheBeginning) {
    effect.Play();
    Frames(6);
    EXPECT_EQ(effect.time(), 0.75f);
    effect.Play();  // moved and replayed, as the single hit effects are
    EXPECT_EQ(effect.time(), 0.0f);
    EXPECT_TRUE(effect.isEmitting());
    Frames(11);
    EXPECT_TRUE(effect.isPlaying());  // 1.375 s after the restart
    EXPECT_EQ(stops, 0);              // the dropped run raised nothing
    Frames(1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(effect.playCount(), 2);
}

TEST_F(ParticleTest, StopLetsTheParticlesLiveOutUnlessCleared) {
    effect.Play();
    Frames(3);
    effect.Stop();
    EXPECT_FALSE(effect.isEmitting());
    EXPECT_TRUE(effect.isPlaying());
    Frames(3);
    EXPECT_TRUE(effect.isPlaying());
    Frames(1);  // 0.5 s after the stop
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(stops, 1);

    effect.Play();
    effect.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(effect.isStopped());
    EXPECT_EQ(stops, 2);
    effect.Stop();  // nothing to stop
    EXPECT_EQ(stops, 2);

    effect.startLifetime(0.0f);
    effect.Play();
    effect.Stop();
    EXPECT_EQ(stops, 3);  // no particles to wait for
}

TEST_F(ParticleTest, LoopingSystemRunsUntilStopped) {
    effect.loop(true);
    effect.Play();
    Frames(50);
    EXPECT_TRUE(effect.isEmitting());
    EXPECT_EQ(stops, 0);
    effect.Stop();
    Frames(5);
    EXPECT_EQ(stops, 1);
}

TEST_F(ParticleTest, StartDelayPauseAndTimeScale) {
    effect.startDelay(0.3f);
    effect.Play();
    Frames(2);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_FALSE(effect.isEmitting());  // still waiting at 0.25 s
    Frames(1);
    EXPECT_TRUE(effect.isEmitting());
    effect.Pause();
    EXPECT_TRUE(effect.isPaused());
    EXPECT_TRUE(effect.IsAlive());
    Frames(30);
    EXPECT_EQ(effect.time(), 0.375f);
    effect.Play();  // resumes
    EXPECT_EQ(effect.time(), 0.375f);

    runtime.SetTimeScale(0.1f);
    Frames(8);  // a real second is 0.1 s of game time
    EXPECT_NEAR(effect.time(), 0.475f, 1e-5f);
    effect.useUnscaledTime(true);
    Frames(2);
    EXPECT_NEAR(effect.time(), 0.725f, 1e-5f);
}

TEST_F(ParticleTest, ChildrenPlayAndStopWithTheirParent) {
    GameObject& sparks = GameObject::Create("Sparks", &effect.transform());
    auto& child = sparks.AddComponent<ParticleSystem>(2.0f, false, false);
    effect.Play();
    EXPECT_TRUE(child.isPlaying());
    Frames(13);
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(effect.IsAlive());  // the child still runs
    EXPECT_FALSE(effect.IsAlive(false));
    effect.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(child.isPlaying());

    effect.Play(false);
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleTest, StopActionsAndPlayOnAwake) {
    effect.stopAction(ParticleSystemStopAction::Disable);
    effect.Play();
    Frames(12);
    EXPECT_FALSE(effect.gameObject().activeSelf());

    // A handler that plays again keeps the object.
    GameObject& other = GameObject::Create("Other");
    auto& again = other.AddComponent<ParticleSystem>(0.2f);  // plays on awake
    EXPECT_TRUE(again.isPlaying());
    again.stopAction(ParticleSystemStopAction::Destroy);
    bool replayed = false;
    again.OnStopped().Add([&] {
        if (!replayed) {
            replayed = true;
            again.Play();
        }
    });
    Frames(2);
    EXPECT_TRUE(replayed);
    EXPECT_TRUE(again.isPlaying());
    Frames(2);  // the second run ends: destroyed at the end of that frame
    EXPECT_EQ(GameObject::Find("Other"), nullptr);

    // Re-activating a play-on-awake system starts a new run.
    effect.playOnAwake(true);
    effect.gameObject().SetActive(true);
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_EQ(effect.playCount(), 2);
    effect.gameObject().SetActive(false);  // ends the run silently
    EXPECT_TRUE(effect.isStopped());
    EXPECT_EQ(stops, 1);

    EXPECT_THROW(effect.duration(0.0f), std::invalid_argument);
    EXPECT_THROW(effect.startLifetime(-1.0f), std::invalid_argument);
}

}  // namespace
