// Deferred destruction, handles, lifetimes and destroy notification.

#include <gtest/gtest.h>

#include <stdexcept>
#include <unordered_set>

#include "core_test_support.h"

namespace {

using coretest::Journal;
using coretest::Marker;
using coretest::Recorder;
using Lines = std::vector<std::string>;

// The tests using this step depend on how many frames have run, not on how long they are.
constexpr float kDt = 0.25f;

// Destroys `target` in its Update and records, in LateUpdate of the same frame, whether searches still see
// it.
class Destroyer : public engine::Component {
public:
    // A handle rather than a pointer: it turns empty once the target is gone, so later Updates do
    // not request destruction again.
    engine::Handle<engine::GameObject> target;
    bool foundLaterInFrame = false;
    bool handleValidLaterInFrame = false;

protected:
    void Update() override {
        if (target)
            engine::Destroy(*target);
    }
    void LateUpdate() override {
        // Overwritten in each LateUpdate, so after a step both flags describe the frame just run.
        foundLaterInFrame = engine::FindFirstObjectOfType<Marker>() != nullptr;
        handleValidLaterInFrame = static_cast<bool>(target);
    }
};

// Counts how often its routine is resumed. The loop has no exit of its own, so the routine ends
// when its component is destroyed, which is what the test observes.
class Ticker : public engine::Component {
public:
    // The counter belongs to the test, where it can still be read after the component is gone.
    explicit Ticker(int& ticks) : ticks_(ticks) {}
    engine::RoutineHandle routine;

protected:
    void Start() override {
        routine = StartRoutine([this]() -> engine::Routine {
            while (true) {
                // Counts before it waits, so the frame that starts the routine already gives one
                // tick.
                ++ticks_;
                co_await engine::NextFrame();
            }
        });
    }

private:
    int& ticks_;
};

TEST(CoreDestroy, AnObjectDestroyedInAFrameIsFoundInThatFrameAndGoneInTheNext) {
    engine::Runtime runtime;
    auto& victim = engine::GameObject::Create("Victim");
    Marker& marker = victim.AddComponent<Marker>();
    int ticks = 0;
    Ticker& ticker = victim.AddComponent<Ticker>(ticks);
    engine::Handle<Marker> markerHandle = marker;
    engine::Handle<engine::GameObject> victimHandle = victim;
    runtime.Step(kDt);  // frame 1: Start, the routine's first tick
    // Copied out of the component, because ticker no longer exists when the handle is checked
    // after the next step.
    const engine::RoutineHandle routine = ticker.routine;
    ASSERT_TRUE(routine.IsRunning());
    EXPECT_EQ(ticks, 1);

    auto& destroyer = engine::GameObject::Create("Destroyer").AddComponent<Destroyer>();
    destroyer.target = victim;
    runtime.Step(kDt);  // frame 2: the destroyer starts and destroys the victim in its first Update
    EXPECT_TRUE(destroyer.foundLaterInFrame);
    EXPECT_TRUE(destroyer.handleValidLaterInFrame);
    EXPECT_EQ(ticks, 2);  // the victim's routine still ran in that frame
    EXPECT_FALSE(markerHandle);
    EXPECT_FALSE(victimHandle);
    EXPECT_EQ(markerHandle.Get(), nullptr);
    EXPECT_FALSE(routine.IsRunning());

    runtime.Step(kDt);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(destroyer.foundLaterInFrame);
    EXPECT_EQ(engine::FindFirstObjectOfType<Marker>(), nullptr);
    // Access through a dead handle throws instead of touching the freed component.
    EXPECT_THROW(markerHandle->value = 1, engine::MissingReferenceError);
}

TEST(CoreDestroy, DestructionTakesTheDescendantsTheObjectHasAtTheEndOfTheFrame) {
    engine::Runtime runtime;
    auto& parent = engine::GameObject::Create("Parent");
    auto& leaving = engine::GameObject::Create("Leaving", &parent.transform());
    engine::Handle<engine::GameObject> parentHandle = parent;
    engine::Handle<engine::GameObject> leavingHandle = leaving;

    engine::Destroy(parent);
    // Destroy has only marked the parent so far; it can still be used, and its children can still
    // change, until the frame ends.
    EXPECT_TRUE(parent.IsDestroyRequested());
    // Detached after the request but before the frame ends, so it survives. Joined, attached just
    // as late, is destroyed with the parent.
    leaving.transform().SetParent(nullptr);
    engine::Handle<engine::GameObject> joined = engine::GameObject::Create("Joined", &parent.transform());
    runtime.Step(kDt);

    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(joined);
    ASSERT_TRUE(leavingHandle);
    EXPECT_EQ(leavingHandle->transform().parent(), nullptr);
    // Leaving is the one object that remains.
    EXPECT_EQ(runtime.ObjectCount(), 1u);
}

TEST(CoreDestroy, DestroyingAComponentKeepsItsObject) {
    Journal j;
    engine::Runtime runtime;
    auto& go = engine::GameObject::Create("Go");
    auto& r = go.AddComponent<Recorder>(j, "r", false);
    go.AddComponent<Marker>();
    engine::Handle<Recorder> h = r;
    // Discards what was recorded while the component was added, so the next comparison covers the
    // step alone.
    j.Take();
    engine::Destroy(r);
    engine::Destroy(r);  // twice: still one destruction
    runtime.Step(kDt);
    // Requested before the first frame, destruction still lets the component go through Start,
    // Update and LateUpdate. OnDisable then comes before OnDestroy.
    EXPECT_EQ(j.Take(), (Lines{"r.Start", "r.Update", "r.LateUpdate", "r.OnDisable", "r.OnDestroy"}));
    EXPECT_FALSE(h);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_NE(go.GetComponent<Marker>(), nullptr);
    // A transform cannot be removed on its own.
    EXPECT_THROW(engine::Destroy(go.transform()), std::logic_error);
    engine::Destroy(static_cast<engine::Object*>(nullptr));  // nothing
}

class Listener : public engine::Component {
public:
    int heard = 0;
    // Adds the values up, so with raises of 1 the sum is the number of calls received.
    void Hear(int v) { heard += v; }
};

TEST(CoreDestroy, EventSubscriptionsOfDestroyedComponentsAreDropped) {
    engine::Runtime runtime;
    engine::Event<int> ev;
    auto& a = engine::GameObject::Create("A").AddComponent<Listener>();
    auto& b = engine::GameObject::Create("B").AddComponent<Listener>();
    ev.Add(&a, &Listener::Hear);
    ev.Add(&b, &Listener::Hear);
    ev.Raise(1);
    engine::Destroy(a.gameObject());
    ev.Raise(1);  // a still exists in this frame
    runtime.Step(kDt);
    // The subscription went away with its component; the test does not remove it itself.
    EXPECT_EQ(ev.ListenerCount(), 1u);
    ev.Raise(1);
    // One call from each of the three raises. a is not read here, as it no longer exists.
    EXPECT_EQ(b.heard, 3);
}

// Requests another destruction from inside OnDestroy, while the current one is still being carried
// out.
class ChainDestroyer : public engine::Component {
public:
    engine::Handle<engine::GameObject> next;

protected:
    void OnDestroy() override {
        if (next)
            engine::Destroy(*next);
    }
};

TEST(CoreDestroy, DestroyNotificationCoversComponentsThenTheirObjectAndChainsInTheSameFrame) {
    engine::Runtime runtime;
    std::vector<std::string> seen;
    // The handler gets a live object: its name and its dynamic type can still be read.
    runtime.OnDestroying().Add([&](engine::Object& o) {
        const bool isObject = dynamic_cast<engine::GameObject*>(&o) != nullptr;
        seen.push_back((isObject ? "object " : "component ") + o.name());
    });
    auto& first = engine::GameObject::Create("First");
    auto& second = engine::GameObject::Create("Second");
    first.AddComponent<ChainDestroyer>().next = second;
    engine::Destroy(first);
    runtime.Step(kDt);
    // First appears twice as a component because it has a transform and a ChainDestroyer; Second
    // has just its transform. A component reports its object's name.
    EXPECT_EQ(seen, (Lines{"component First", "component First", "object First", "component Second",
                           "object Second"}));
    // One step was enough for both: a request made during destruction is handled in the same
    // frame, not put off to the next.
    EXPECT_EQ(runtime.ObjectCount(), 0u);
}

class Base : public engine::Component {};
class Derived : public Base {};

TEST(CoreDestroy, HandlesCompareByIdentityAndConvertToBases) {
    engine::Runtime runtime;
    engine::Handle<Derived> empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    // Dereferencing a handle that was never set throws the same error as one whose object has been
    // destroyed.
    EXPECT_THROW(*empty, engine::MissingReferenceError);

    auto& go = engine::GameObject::Create("Go");
    Derived& d = go.AddComponent<Derived>();
    const engine::Handle<Derived> hd = d;
    // Handles convert upwards as pointers do, here from Derived to Base and on to Component, and
    // still refer to the same object.
    const engine::Handle<Base> hb = hd;
    const engine::Handle<engine::Component> hc = hb;
    EXPECT_EQ(hb.Get(), &d);
    EXPECT_TRUE(hc == engine::Handle<engine::Component>(&d));
    EXPECT_TRUE(hd == &d);
    // Equal handles must also hash alike, otherwise the set would keep two entries.
    std::unordered_set<engine::Handle<Base>> set{hb, hb};
    EXPECT_EQ(set.size(), 1u);

    engine::Destroy(go);
    runtime.Step(kDt);
    // A new object may reuse the slot but never matches the old handle.
    auto& other = engine::GameObject::Create("Other");
    Derived& d2 = other.AddComponent<Derived>();
    EXPECT_FALSE(hd);
    // A handle to a destroyed object compares equal to null, although it was once set.
    EXPECT_TRUE(hd == nullptr);
    EXPECT_FALSE(hd == engine::Handle<Derived>(d2));
    EXPECT_EQ(d2.GetInstanceID() > 0, true);
    // A component has an ID of its own, different from that of its object.
    EXPECT_NE(d2.GetInstanceID(), other.GetInstanceID());
}

// Tries to attach a child and a component to its own object during OnDestroy. The results go into
// the test's variables, as the component is gone by the time they are checked.
class Grabby : public engine::Component {
public:
    Grabby(bool& childRefused, bool& componentRefused)
        : childRefused_(childRefused), componentRefused_(componentRefused) {}

protected:
    void OnDestroy() override {
        try {
            engine::GameObject::Create("Late", &transform());
        } catch (const std::logic_error&) {
            childRefused_ = true;
        }
        // A separate try block, so that the refused child does not skip this second attempt.
        try {
            gameObject().AddComponent<Marker>();
        } catch (const std::logic_error&) {
            componentRefused_ = true;
        }
    }

private:
    bool& childRefused_;
    bool& componentRefused_;
};

TEST(CoreDestroy, NothingCanBeAttachedToAnObjectBeingDestroyed) {
    engine::Runtime runtime;
    bool childRefused = false, componentRefused = false;
    auto& go = engine::GameObject::Create("Go");
    go.AddComponent<Grabby>(childRefused, componentRefused);
    engine::Destroy(go);
    runtime.Step(kDt);
    EXPECT_TRUE(childRefused);
    EXPECT_TRUE(componentRefused);
    // Also shows that the refused creation of "Late" left no stray object behind.
    EXPECT_EQ(runtime.ObjectCount(), 0u);
}

}  // namespace
