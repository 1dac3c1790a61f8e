#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/common/singletons/Singleton.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class Narrator : public Singleton<Narrator> {
public:
    int awoken = 0;

protected:
    void Awake() override {
        Singleton<Narrator>::Awake();
        ++awoken;
    }
};

// Another type has its own instance.
class Debugger : public Singleton<Debugger> {};

TEST(ShellSingleton, TheFirstComponentIsTheInstanceAndASecondDestroysItselfWithALogLine) {
    engine::Runtime runtime;
    engine::LogCapture log;
    Narrator& first = engine::GameObject::Create("First").AddComponent<Narrator>();
    EXPECT_EQ(Narrator::Instance(), &first);

    Narrator& second = engine::GameObject::Create("Second").AddComponent<Narrator>();
    EXPECT_TRUE(second.IsDestroyRequested());
    EXPECT_FALSE(first.IsDestroyRequested());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Destroying singletonSecond"));
    runtime.Step(kFrame);

    // The duplicate's destruction forgot the stored instance; the search finds the first again.
    EXPECT_EQ(engine::FindObjectsOfType<Narrator>().size(), 1u);
    EXPECT_EQ(Narrator::Instance(), &first);
    EXPECT_EQ(Debugger::Instance(), nullptr);
}

TEST(ShellSingleton, InstanceSearchesTheScenesIncludingInactiveObjectsAndForgetsDestroyedOnes) {
    engine::Runtime runtime;
    // Never woken: an inactive object's component has not stored itself.
    engine::GameObject& hidden = engine::GameObject::Create("Hidden");
    hidden.SetActive(false);
    Narrator& narrator = hidden.AddComponent<Narrator>();
    EXPECT_EQ(narrator.awoken, 0);
    EXPECT_EQ(Narrator::Instance(), &narrator);

    engine::Destroy(hidden);
    runtime.Step(kFrame);
    EXPECT_EQ(Narrator::Instance(), nullptr);

    // A new one after the old is gone becomes the instance.
    Narrator& next = engine::GameObject::Create("Next").AddComponent<Narrator>();
    EXPECT_FALSE(next.IsDestroyRequested());
    EXPECT_EQ(Narrator::Instance(), &next);
}

}  // namespace
