// Lifecycle of components: order of the hooks, activation, enabling, start, failure isolation, searches.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core_test_support.h"

namespace {

using coretest::Journal;
using coretest::Marker;
using coretest::Recorder;
using Lines = std::vector<std::string>;

constexpr float kFixed = 0.02f;  // one frame step of exactly one fixed step

// Follows two components on one object through their whole life; two are needed to show whether a
// hook runs for both before the next hook begins.
TEST(CoreLifecycle, HooksRunInOrderFromInstantiateToDestruction) {
    Journal j;
    engine::Runtime runtime;
    // The builder makes the objects inside Instantiate. Their Awake is held back until it returns,
    // which is why "built" comes first.
    const engine::Template thing("Thing", [&]() -> engine::GameObject& {
        auto& go = engine::GameObject::Create("Thing");
        go.AddComponent<Recorder>(j, "A");
        go.AddComponent<Recorder>(j, "B");
        j.Add("built");
        return go;
    });

    engine::GameObject& go = engine::Instantiate(thing);
    // Awake and OnEnable run as a pair for each component: B awakes after A has been enabled.
    EXPECT_EQ(j.Take(), (Lines{"built", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));

    runtime.Step(kFixed);
    // Both Starts come before the first FixedUpdate, and each phase finishes for both components
    // before the next begins.
    EXPECT_EQ(j.Take(), (Lines{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                               "A.LateUpdate", "B.LateUpdate"}));

    go.SetActive(false);
    // Activation changes call their hooks at once, without waiting for a frame.
    EXPECT_EQ(j.Take(), (Lines{"A.OnDisable", "B.OnDisable"}));
    runtime.Step(kFixed);
    EXPECT_TRUE(j.Take().empty());

    go.SetActive(true);  // no second Awake or Start
    EXPECT_EQ(j.Take(), (Lines{"A.OnEnable", "B.OnEnable"}));
    runtime.Step(kFixed);
    EXPECT_EQ(j.Take(), (Lines{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate",
                               "B.LateUpdate"}));

    engine::Destroy(go);
    // Destroy calls nothing by itself.
    EXPECT_TRUE(j.Take().empty());
    runtime.Step(kFixed);
    // The object still gets a full last frame. At its end both components are disabled before
    // either is destroyed.
    EXPECT_EQ(j.Take(), (Lines{"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate",
                               "B.LateUpdate", "A.OnDisable", "B.OnDisable", "A.OnDestroy", "B.OnDestroy"}));
    EXPECT_EQ(runtime.ObjectCount(), 0u);
}

TEST(CoreLifecycle, InactiveObjectsGetNoCallbacksUntilFirstActivated) {
    Journal j;
    engine::Runtime runtime;
    const engine::Template t("Tree", [&]() -> engine::GameObject& {
        auto& root = engine::GameObject::Create("Root");
        root.AddComponent<Recorder>(j, "root");
        auto& child = engine::GameObject::Create("Child", &root.transform());
        child.AddComponent<Recorder>(j, "child");
        // Switched off while the builder runs, so the child has not been awakened when Instantiate
        // comes to it.
        child.SetActive(false);
        return root;
    });
    engine::GameObject& root = engine::Instantiate(t);
    // The builder's references are local to it, so the child is fetched from the finished tree.
    engine::GameObject& child = root.transform().GetChild(0).gameObject();
    EXPECT_EQ(j.Take(), (Lines{"root.Awake", "root.OnEnable"}));
    EXPECT_FALSE(child.activeInHierarchy());

    runtime.Step(kFixed);
    EXPECT_EQ(j.Take(), (Lines{"root.Start", "root.FixedUpdate", "root.Update", "root.LateUpdate"}));

    // Deactivating the parent hides the child's own flag change; activating both awakes the child.
    root.SetActive(false);
    child.SetActive(true);
    EXPECT_EQ(j.Take(), (Lines{"root.OnDisable"}));
    EXPECT_TRUE(child.activeSelf());
    // The child's own flag is on, but an object is active in the hierarchy only if its parents are
    // too.
    EXPECT_FALSE(child.activeInHierarchy());
    root.SetActive(true);
    // The root was awake before and is just enabled; the child is activated for the first time and
    // awakes now.
    EXPECT_EQ(j.Take(), (Lines{"root.OnEnable", "child.Awake", "child.OnEnable"}));
    runtime.Step(kFixed);
    // The child's Start was still due and comes before the fixed step. The root is not started
    // again.
    EXPECT_EQ(j.Take(), (Lines{"child.Start", "root.FixedUpdate", "child.FixedUpdate", "root.Update",
                               "child.Update", "root.LateUpdate", "child.LateUpdate"}));

    // A never-activated object that is destroyed gets no destroy hook.
    auto& dormant = engine::GameObject::Create("Dormant");
    // Switched off before the component is added; the other way round, the component would awake
    // as it is added.
    dormant.SetActive(false);
    dormant.AddComponent<Recorder>(j, "dormant");
    engine::Destroy(dormant);
    runtime.Step(kFixed);
    // Root and child still journal their frame, so only lines about the dormant object are looked
    // for.
    for (const auto& line : j.Take())
        EXPECT_EQ(line.find("dormant"), std::string::npos) << line;
}

// Notes during Awake whether its reference is set, since a look from outside after Instantiate
// would come too late to tell.
class Wired : public engine::Component {
public:
    engine::Handle<engine::Transform> seat;
    bool seatKnownInAwake = false;

protected:
    void Awake() override { seatKnownInAwake = static_cast<bool>(seat); }
};

// The builder sets the seat only after AddComponent has returned. Awake can see it because it
// waits for the end of the builder.
TEST(CoreLifecycle, AwakeSeesReferencesWiredByTheBuilder) {
    engine::Runtime runtime;
    const engine::Template car("Car", []() -> engine::GameObject& {
        auto& root = engine::GameObject::Create("Car");
        auto& wired = root.AddComponent<Wired>();
        wired.seat =
            engine::GameObject::Create("Seat", &root.transform()).transform();  // wired after AddComponent
        return root;
    });
    // Asked for by component type, Instantiate returns that component of the new object and not
    // the object.
    Wired& first = engine::Instantiate<Wired>(car);
    Wired& second = engine::Instantiate<Wired>(car);
    EXPECT_TRUE(first.seatKnownInAwake);
    EXPECT_NE(first.seat.Get(), second.seat.Get());  // each copy has its own subtree
    EXPECT_EQ(first.seat.Get(), &first.transform().GetChild(0));
}

// Adds a component to its own object from inside Update, while the frame is going through the
// components.
class Spawner : public engine::Component {
public:
    explicit Spawner(Journal& j) : j_(j) {}

protected:
    void Update() override {
        // Update comes every frame, but the test wants just one added component.
        if (spawned_)
            return;
        spawned_ = true;
        // With false as the last argument the recorder journals no FixedUpdate, which keeps the
        // expected lines short.
        gameObject().AddComponent<Recorder>(j_, "late", false);
    }

private:
    Journal& j_;
    bool spawned_ = false;
};

TEST(CoreLifecycle, ComponentsAddedDuringAFrameStartInTheNextFrame) {
    Journal j;
    engine::Runtime runtime;
    auto& go = engine::GameObject::Create("Spawner");
    go.AddComponent<Spawner>(j);
    runtime.Step(kFixed);
    EXPECT_EQ(j.Take(), (Lines{"late.Awake", "late.OnEnable"}));  // no Update/LateUpdate before Start
    runtime.Step(kFixed);
    // Start is caught up at the beginning of the next frame, and the normal calls follow in that
    // same frame.
    EXPECT_EQ(j.Take(), (Lines{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(CoreLifecycle, DisabledComponentsGetNoFrameHooksAndStartWaitsForEnable) {
    Journal j;
    engine::Runtime runtime;
    auto& go = engine::GameObject::Create("Go");
    // Outside a template builder, Awake and OnEnable run inside AddComponent, so they are
    // journalled before the component is disabled.
    auto& r = go.AddComponent<Recorder>(j, "r", false);
    r.enabled(false);
    EXPECT_EQ(j.Take(), (Lines{"r.Awake", "r.OnEnable", "r.OnDisable"}));
    EXPECT_FALSE(r.isActiveAndEnabled());
    runtime.Step(kFixed);
    // Neither Update nor Start: the pending Start is kept, not lost.
    EXPECT_TRUE(j.Take().empty());
    r.enabled(true);
    runtime.Step(kFixed);
    EXPECT_EQ(j.Take(), (Lines{"r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST(CoreLifecycle, ApplicationFocusAndQuitReachOnlyActiveEnabledComponents) {
    Journal j;
    {
        engine::Runtime runtime;
        engine::GameObject::Create("On").AddComponent<Recorder>(j, "on");
        auto& off = engine::GameObject::Create("Off");
        off.AddComponent<Recorder>(j, "off");
        // Switched off after its Awake, unlike an object that was never active. This decides which
        // hooks it gets at shutdown.
        off.SetActive(false);
        j.Take();
        runtime.SetApplicationFocus(false);
        EXPECT_FALSE(runtime.hasFocus());
        EXPECT_EQ(j.Take(), (Lines{"on.FocusLost"}));
        runtime.Shutdown();
        // Quit reaches the active component alone. The inactive one has been disabled already, so
        // it gets no second OnDisable, but it did awake and therefore gets OnDestroy.
        EXPECT_EQ(j.Take(), (Lines{"on.Quit", "on.OnDisable", "on.OnDestroy", "off.OnDestroy"}));
        // A runtime that was shut down still exists but refuses to run frames.
        EXPECT_THROW(runtime.Step(kFixed), std::logic_error);
    }
    EXPECT_TRUE(j.lines.empty());  // the destructor does not shut down twice
}

// Fails in each Update.
class Thrower : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override {
        // Counted before the throw, so the number shows how often the call was made.
        ++updates;
        throw std::runtime_error("update exploded");
    }
};

// A well-behaved neighbour for the failing component, and a component whose Awake can be made to
// fail.
class Counter : public engine::Component {
public:
    int updates = 0;
    bool awakeThrows = false;
    bool enabledAfterFailedAwake = false;

protected:
    void Awake() override {
        if (awakeThrows)
            throw std::runtime_error("awake exploded");
    }
    // Becomes true only if OnEnable runs with the flag already set, which proves that the failed
    // Awake did not stop it.
    void OnEnable() override { enabledAfterFailedAwake = awakeThrows; }
    void Update() override { ++updates; }
};

TEST(CoreLifecycle, AnExceptionInOneUpdateIsLoggedAndStopsNothingElse) {
    engine::Runtime runtime;
    engine::LogCapture log;
    // Created first, so its Update runs before the good one; an exception that got out would cost
    // the good one its call.
    auto& bad = engine::GameObject::Create("Bad").AddComponent<Thrower>();
    auto& good = engine::GameObject::Create("Good").AddComponent<Counter>();
    runtime.Step(kFixed);
    runtime.Step(kFixed);
    EXPECT_EQ(bad.updates, 2);  // the failure ended only that call
    EXPECT_EQ(good.updates, 2);
    EXPECT_EQ(log.Count("update exploded"), 2u);
    // The log entry must name both the callback and the object, or the failure could not be traced
    // to its place.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Update"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Bad'"));
}

TEST(CoreLifecycle, AnExceptionInAwakeIsLoggedAndInstantiateCompletes) {
    engine::Runtime runtime;
    engine::LogCapture log;
    const engine::Template t("Fragile", []() -> engine::GameObject& {
        auto& go = engine::GameObject::Create("Fragile");
        // Works only in a builder: elsewhere Awake would have run before AddComponent returned,
        // and the flag would come too late.
        go.AddComponent<Counter>().awakeThrows = true;
        return go;
    });
    // A pointer, because the result is needed after the macro's statement has ended.
    Counter* c = nullptr;
    ASSERT_NO_THROW(c = &engine::Instantiate<Counter>(t));
    EXPECT_TRUE(c->enabledAfterFailedAwake);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "awake exploded"));
}

TEST(CoreLifecycle, ComponentsExistOnlyThroughAddComponent) {
    Journal j;
    engine::Runtime runtime;
    // Created directly, a component has no object to belong to, so the constructor of the base
    // refuses.
    EXPECT_THROW(Recorder(j, "loose"), std::logic_error);
    auto& go = engine::GameObject::Create("Go");
    EXPECT_EQ(&go.AddComponent<Marker>().gameObject(), &go);
    // 31 is the highest layer accepted; 32 is the first one past the end.
    EXPECT_THROW(go.layer(32), std::out_of_range);
    go.layer(31);
    EXPECT_EQ(go.layer(), 31);
}

// Not a component itself, so finding one means casting from the component to an unrelated base.
struct IDamage {
    virtual ~IDamage() = default;
    virtual bool Damage(float amount) = 0;
};

// Has two bases. The IDamage part may lie at another address than the component part, so a search
// must convert the pointer and not just reinterpret it.
class Enemy : public engine::Component, public IDamage {
public:
    float health = 10.0f;
    bool Damage(float amount) override {
        health -= amount;
        return true;
    }
};

// The tree is Root with children A and B, and A1 below A. Pre-order visits Root, A, A1, B, so the
// marker on A1 comes before the one on B although it lies deeper.
TEST(CoreLifecycle, SearchesWalkTheHierarchyInPreOrder) {
    engine::Runtime runtime;
    auto& root = engine::GameObject::Create("Root");
    auto& a = engine::GameObject::Create("A", &root.transform());
    auto& a1 = engine::GameObject::Create("A1", &a.transform());
    auto& b = engine::GameObject::Create("B", &root.transform());
    Marker& ma1 = a1.AddComponent<Marker>();
    Marker& mb = b.AddComponent<Marker>();
    Enemy& enemy = b.AddComponent<Enemy>();

    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &ma1);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&ma1, &mb}));
    // Makes A1 inactive as well, though its own flag stays on.
    a.SetActive(false);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &mb);
    // The argument includes inactive objects. Searches below an object leave them out by default,
    // while the global searches further down include them.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &ma1);
    EXPECT_EQ(engine::FindFirstObjectOfType<Marker>(), &ma1);  // inactive included by default
    EXPECT_EQ(engine::FindFirstObjectOfType<Marker>(false), &mb);
    EXPECT_EQ(engine::FindObjectsOfType<Marker>().size(), 2u);
    EXPECT_EQ(engine::GameObject::Find("A1"), nullptr);  // only active objects
    EXPECT_EQ(engine::GameObject::Find("B"), &b);

    // Interfaces are found too, and handles may be typed by them.
    IDamage* target = b.GetComponent<IDamage>();
    // Stops the test on failure, since the pointer is used below.
    ASSERT_EQ(target, &enemy);
    engine::Handle<IDamage> handle = target;
    EXPECT_TRUE(handle->Damage(3.0f));
    EXPECT_FLOAT_EQ(enemy.health, 7.0f);
    // The search upwards begins at the object itself, so A1's own transform is the first match
    // when inactive objects count.
    EXPECT_EQ(ma1.GetComponentInParent<engine::Transform>(true), &a1.transform());
    EXPECT_EQ(ma1.GetComponentInParent<engine::Transform>(),
              &root.transform());  // skips the inactive A1 and A
    // Found on the marker's own object, without going up at all.
    EXPECT_EQ(mb.GetComponentInParent<Enemy>(), &enemy);
}

// Turns another object on or off as it is enabled or disabled itself: an activation change inside another.
class Switch : public engine::Component {
public:
    // Keeps references to both, so the target must exist for as long as this component can be
    // enabled or disabled.
    Switch(Journal& journal, engine::GameObject& target) : journal_(journal), target_(target) {}

protected:
    void OnEnable() override {
        // Written before the target is changed, so this line stands ahead of the ones the inner
        // change causes.
        journal_.Add("switch.OnEnable");
        target_.SetActive(true);
    }
    void OnDisable() override {
        journal_.Add("switch.OnDisable");
        target_.SetActive(false);
    }

private:
    Journal& journal_;
    engine::GameObject& target_;
};

TEST(CoreLifecycle, AnActivationChangeInsideAnotherLeavesTheOuterOneWhole) {
    Journal j;
    engine::Runtime runtime;
    // The inner change is much larger than the outer one, so the objects it lists outgrow the room the outer
    // one started in.
    constexpr int kInner = 300;
    // Not a child of the outer object, so only the Switch connects the two.
    auto& inner = engine::GameObject::Create("Inner");
    for (int i = 0; i < kInner; ++i)
        engine::GameObject::Create("I" + std::to_string(i), &inner.transform())
            .AddComponent<Recorder>(j, "i" + std::to_string(i));
    auto& outer = engine::GameObject::Create("Outer");
    // Adding it enables it at once and activates the inner object, which is active already.
    outer.AddComponent<Switch>(j, inner);
    for (int i = 0; i < 3; ++i)
        engine::GameObject::Create("O" + std::to_string(i), &outer.transform())
            .AddComponent<Recorder>(j, "o" + std::to_string(i));
    // Brings both trees into the inactive state from which the test proper starts.
    outer.SetActive(false);
    // Drops the lines of the setup.
    j.Take();

    // The inner change runs to its end inside the Switch's hook, so the 300 inner lines come
    // before the three of the outer children: 304 lines with the one of the Switch.
    const auto expected = [&](const char* hook) {
        Lines lines{std::string("switch.") + hook};
        for (int i = 0; i < kInner; ++i)
            lines.push_back("i" + std::to_string(i) + "." + hook);
        for (int i = 0; i < 3; ++i)
            lines.push_back("o" + std::to_string(i) + "." + hook);
        return lines;
    };
    outer.SetActive(true);
    // The last three lines are the critical ones: the outer change must go on with its own objects
    // after the inner one returns.
    EXPECT_EQ(j.Take(), expected("OnEnable"));
    EXPECT_TRUE(inner.transform().GetChild(kInner - 1).gameObject().activeInHierarchy());
    outer.SetActive(false);
    // The same nesting on the way down, in the same order and not reversed.
    EXPECT_EQ(j.Take(), expected("OnDisable"));
    EXPECT_FALSE(inner.transform().GetChild(0).gameObject().activeInHierarchy());
}

}  // namespace
