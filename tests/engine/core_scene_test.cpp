// Scenes: the first scene, asynchronous loads, survivors of loads.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core_test_support.h"

namespace {

using coretest::Journal;
using coretest::Marker;
using coretest::Recorder;
using Lines = std::vector<std::string>;

// Loads scenes through a runtime and reads the effects back from a journal, from flags set in
// callbacks or from the log. An asynchronous load leaves the current scene in place until a later
// frame starts; then the old roots are destroyed, the registered builder runs, its objects awake
// and the completion handlers are called, in that order. Roots marked with DontDestroyOnLoad pass
// through with their children, which lets Loader ask in one frame and report in the next.
class Loader : public engine::Component {
public:
    explicit Loader(Journal& j) : j_(j) {}
    engine::AsyncOperation operation;
    bool oldSceneSeenAfterAsking = false;

protected:
    void Update() override {
        // The component survives the load, so without this flag its Update would ask for "Second"
        // again in later frames.
        if (asked_)
            return;
        asked_ = true;
        operation = engine::SceneManager::LoadSceneAsync("Second");
        // The handler holds a pointer to this component, which must still exist when the load
        // finishes; the test marks its root as kept for that.
        operation.completed().Add([this](const engine::AsyncOperation& op) {
            j_.Add(std::string("completed ") + op.sceneName() +
                   ", second found: " + (engine::GameObject::Find("SecondRoot") != nullptr ? "yes" : "no"));
        });
    }
    void LateUpdate() override {
        // Samples once, in the frame of the request. A sample taken after the load would find no
        // FirstRoot and overwrite the result with false.
        if (asked_ && !checked_) {
            checked_ = true;
            oldSceneSeenAfterAsking = engine::GameObject::Find("FirstRoot") != nullptr;
        }
    }

private:
    Journal& j_;
    bool asked_ = false;
    bool checked_ = false;
};

TEST(CoreScene, AnAsynchronousLoadReplacesUnmarkedRootsInALaterFrame) {
    // Declared before the runtime, so it is destroyed after it and recorders can still write to it
    // during shutdown.
    Journal j;
    engine::Runtime runtime;
    runtime.RegisterScene("First", [&] {
        auto& root = engine::GameObject::Create("FirstRoot");
        root.AddComponent<Recorder>(j, "first", false);
        engine::GameObject::Create("FirstChild", &root.transform())
            .AddComponent<Recorder>(j, "firstChild", false);
        auto& kept = engine::GameObject::Create("Kept");
        engine::DontDestroyOnLoad(kept.AddComponent<Loader>(j));
        engine::GameObject::Create("KeptChild", &kept.transform()).AddComponent<Marker>();
    });
    runtime.RegisterScene("Second", [&] {
        engine::GameObject::Create("SecondRoot").AddComponent<Recorder>(j, "second", false);
        j.Add("second built");
    });
    runtime.LoadScene("First");
    EXPECT_EQ(runtime.activeSceneName(), "First");
    EXPECT_EQ(j.Take(), (Lines{"first.Awake", "first.OnEnable", "firstChild.Awake", "firstChild.OnEnable"}));

    runtime.Step(0.1f);  // the loader asks for the load in this frame
    Loader* loader = engine::FindFirstObjectOfType<Loader>();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->oldSceneSeenAfterAsking);
    EXPECT_FALSE(loader->operation.isDone());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "First");
    j.Take();

    runtime.Step(0.1f);
    const Lines lines = j.Take();
    const Lines expectedStart{
        "first.OnDisable", "firstChild.OnDisable", "first.OnDestroy", "firstChild.OnDestroy",
        "second built",    "second.Awake",         "second.OnEnable", "completed Second, second found: yes"};
    // Stops the test if the list is too short, since the next line steps eight entries into it.
    // The rest of the frame may add more lines, so just the start is compared.
    ASSERT_GE(lines.size(), expectedStart.size());
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(expectedStart.size())), expectedStart);
    EXPECT_TRUE(loader->operation.isDone());
    EXPECT_FLOAT_EQ(loader->operation.progress(), 1.0f);
    EXPECT_EQ(runtime.activeSceneName(), "Second");
    EXPECT_EQ(engine::GameObject::Find("FirstRoot"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("FirstChild"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Kept"), nullptr);
    EXPECT_NE(engine::GameObject::Find("KeptChild"), nullptr);  // survivors keep their children
    EXPECT_EQ(engine::FindFirstObjectOfType<Loader>(), loader);

    // A later load keeps the survivor again and replaces the second scene.
    runtime.LoadScene("First");
    EXPECT_EQ(engine::GameObject::Find("SecondRoot"), nullptr);
    // The builder of "First" makes another Kept with its own Loader and the survivor is not merged
    // with it: 1 + 1 = 2.
    EXPECT_EQ(engine::FindObjectsOfType<Loader>().size(), 2u);
}

TEST(CoreScene, LoadingChecksTheNameAndWhenItIsCalled) {
    engine::Runtime runtime;
    EXPECT_THROW(runtime.LoadScene("Missing"), std::invalid_argument);
    EXPECT_THROW(engine::SceneManager::LoadSceneAsync("Missing"), std::invalid_argument);
    runtime.RegisterScene("Empty", [] {});
    EXPECT_TRUE(runtime.HasScene("Empty"));

    // Tries a synchronous load in the middle of a frame. std::invalid_argument derives from
    // std::logic_error, so "Empty" has to be registered for the catch to mean that the timing was
    // refused and not the name.
    struct SyncLoader : engine::Component {
        bool refused = false;
        void Update() override {
            try {
                runtime().LoadScene("Empty");
            } catch (const std::logic_error&) {
                refused = true;
            }
        }
    };
    auto& s = engine::GameObject::Create("S").AddComponent<SyncLoader>();
    runtime.Step(0.1f);
    EXPECT_TRUE(s.refused);
}

TEST(CoreScene, ASceneBuilderFailureIsLoggedAndTheLoadStillCompletes) {
    engine::Runtime runtime;
    engine::LogCapture log;
    runtime.RegisterScene("Broken", [] {
        engine::GameObject::Create("Partial");
        throw std::runtime_error("scene exploded");
    });
    bool completed = false;
    // Asked for outside a frame, so the single Step below carries it out. The builder's exception
    // ends up in the log instead of leaving Step, and the operation completes all the same.
    engine::AsyncOperation op = runtime.LoadSceneAsync("Broken");
    op.completed().Add([&](const engine::AsyncOperation&) { completed = true; });
    runtime.Step(0.1f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "scene exploded"));
}

TEST(CoreScene, AFailingCompletionHandlerIsLoggedAndTheFrameGoesOn) {
    engine::Runtime runtime;
    engine::LogCapture log;
    runtime.RegisterScene("Next", [] {});
    engine::AsyncOperation op = runtime.LoadSceneAsync("Next");
    bool later = false;
    op.completed().Add([](const engine::AsyncOperation&) { throw std::runtime_error("handler exploded"); });
    op.completed().Add([&](const engine::AsyncOperation&) { later = true; });
    int updates = 0;
    // Counts the frames that get as far as AfterUpdate; 1 shows that the handler's exception did
    // not cut the frame short.
    runtime.AddFrameHook(engine::FramePhase::AfterUpdate, "count", [&] { ++updates; });
    runtime.Step(0.1f);
    EXPECT_TRUE(op.isDone());
    EXPECT_FALSE(later);  // an event's failing handler stops the later ones
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "handler exploded"));
}

TEST(CoreScene, DontDestroyOnLoadNeedsARoot) {
    engine::Runtime runtime;
    engine::LogCapture log;
    runtime.RegisterScene("Next", [] {});
    auto& root = engine::GameObject::Create("Root");
    auto& child = engine::GameObject::Create("Child", &root.transform());
    // The flag is set on Child in spite of the warning, but the load goes by the root. Root is
    // unmarked, so both objects go and the count falls from 2 to 0.
    engine::DontDestroyOnLoad(child);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'Child'"));
    EXPECT_TRUE(child.IsKeptOnLoad());
    runtime.LoadScene("Next");
    EXPECT_EQ(runtime.ObjectCount(), 0u);  // destroyed with its unmarked root
}

TEST(CoreScene, ARoutineCanAwaitALoad) {
    engine::Runtime runtime;
    runtime.RegisterScene("Target", [] { engine::GameObject::Create("TargetRoot"); });
    auto& host = engine::GameObject::Create("Host").AddComponent<Marker>();
    // The host has to outlive the load its routine waits for; as an unmarked root it would be
    // destroyed by it.
    engine::DontDestroyOnLoad(host);
    int resumedFrame = -1;
    bool targetThere = false;
    host.StartRoutine([&]() -> engine::Routine {
        co_await engine::SceneManager::LoadSceneAsync("Target");
        resumedFrame = engine::Time::frameCount();
        targetThere = engine::GameObject::Find("TargetRoot") != nullptr;
    });
    runtime.RunFrames(3, 0.1f);
    EXPECT_EQ(resumedFrame, 1);  // loaded at the start of frame 1, resumed after its Update
    EXPECT_TRUE(targetThere);
}

}  // namespace
