/*
 * Pins down how an event behaves while its handler list changes under it. Handlers go in as
 * callables, as object and member-function pairs, or with a weak owner, and they leave by token,
 * by pair, by Clear, or when the owner expires. Raise works on a snapshot, so edits made by a
 * running handler show only in later raises. The tests record runs in local vectors or counters
 * and compare the exact sequence, so order matters as much as count.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

#include <memory>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Holds a pointer to the log rather than the log itself, so two listeners can write to one vector
// and the test sees their combined output.
struct Listener {
    std::vector<int>* seen;
    void On(int v) { seen->push_back(v); }
};

TEST(Event, RaiseRunsHandlersInOrderAndTokensRemove) {
    engine::Event<int> ev;
    std::vector<std::string> calls;
    // Only the first token is kept. The second handler can therefore not be removed by token here
    // and stays until Clear.
    auto a = ev.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_TRUE(ev.HasListeners());
    ev.Raise(1);
    EXPECT_TRUE(ev.Remove(a));
    // A token is spent once its handler is gone, so a second removal reports false and leaves the
    // other handler alone.
    EXPECT_FALSE(ev.Remove(a));
    ev.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    ev.Clear();
    EXPECT_FALSE(ev.HasListeners());
}

TEST(Event, MemberHandlersAreRemovedBySamePair) {
    std::vector<int> seen;
    Listener l{&seen}, other{&seen};
    engine::Event<int> ev;
    ev.Add(&l, &Listener::On);
    ev.Add(&other, &Listener::On);
    // This pair was never added, neither the object nor the function, so nothing matches and both
    // listeners stay.
    EXPECT_FALSE(ev.Remove(&seen, &std::vector<int>::clear));
    EXPECT_TRUE(ev.Remove(&l, &Listener::On));
    ev.Raise(7);
    // Both listeners write to the same vector, so a single 7 proves that one of the two was
    // removed.
    EXPECT_EQ(seen, std::vector<int>{7});
}

TEST(Event, RaiseUsesSnapshotForSelfRemovalAndAdditions) {
    engine::Event<> ev;
    std::vector<std::string> calls;
    // Declared ahead of Add because the lambda captures it by reference. The handler reads it only
    // during Raise, when the assignment from Add is complete.
    engine::EventToken self;
    self = ev.Add([&] {
        calls.push_back("self");
        ev.Remove(self);
        // Appended while the raise is under way, so it is outside the running snapshot and first
        // runs in the second raise.
        ev.Add([&] { calls.push_back("late"); });
    });
    engine::EventToken second = ev.Add([&] { calls.push_back("second"); });
    ev.Add([&] {
        calls.push_back("third");
        ev.Remove(second);  // already ran in this raise
    });
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second", "third"}));
    calls.clear();
    ev.Raise();
    // The first raise removed self and second and added late once, which leaves third followed by
    // late.
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST(Event, AHandlerMayDestroyTheEventItIsRaisedFrom) {
    // The event lives in an owner that the first handler frees: the raise still runs the rest of its
    // snapshot.
    auto owner = std::make_unique<engine::Event<int>>();
    // Declared outside the event, so the handlers' references to it stay valid after the event is
    // destroyed.
    std::vector<std::string> calls;
    owner->Add([&](int v) {
        calls.push_back("free" + std::to_string(v));
        // Destroys the event while its own Raise is still on the stack, so Raise must not touch
        // the event's members after a handler returns.
        owner.reset();
    });
    owner->Add([&](int v) { calls.push_back("after" + std::to_string(v)); });
    owner->Raise(1);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"free1", "after1"}));
}

TEST(Event, ChangesInsideANestedRaiseReachOnlyLaterRaises) {
    engine::Event<int> ev;
    std::vector<std::string> calls;
    engine::EventToken last;
    ev.Add([&](int depth) {
        calls.push_back("outer" + std::to_string(depth));
        // The depth check lets only the outer raise recurse and edit the list; without it the
        // handler would raise itself without end.
        if (depth == 0) {
            ev.Raise(1);
            ev.Remove(last);  // ran in the inner raise; still runs in this one (its snapshot)
            ev.Clear();
            ev.Add([&](int d) { calls.push_back("new" + std::to_string(d)); });
        }
    });
    last = ev.Add([&](int depth) { calls.push_back("last" + std::to_string(depth)); });
    ev.Raise(0);
    // Raise(0) logs outer0, the inner Raise(1) logs outer1 and last1, and then the outer snapshot
    // finishes with last0 although the list was cleared by then.
    EXPECT_EQ(calls, (std::vector<std::string>{"outer0", "outer1", "last1", "last0"}));
    calls.clear();
    ev.Raise(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"new5"}));
}

TEST(Event, RemoveAllExceptKeepsTheGivenHandlersInTheirOrder) {
    struct Case {
        const char* name;
        // Index 3 is also valid: it names the fourth handler, whose owner has been released by the
        // time the list is filtered.
        std::vector<int> keep;  // indices into the three handlers; -1: a token of no handler here
        std::vector<std::string> runs;
        bool allThere;
    };
    const std::vector<Case> cases = {
        {"all of them", {0, 1, 2}, {"a", "b", "c"}, true},
        {"two, named out of order", {2, 0}, {"a", "c"}, true},
        {"none", {}, {}, true},
        {"one that is not there", {1, -1}, {"b"}, false},
        {"one whose owner is gone", {0, 3}, {"a"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Event<> ev;
        std::vector<std::string> calls;
        auto owner = std::make_shared<int>(0);
        std::vector<engine::EventToken> tokens;
        for (const char* name : {"a", "b", "c"})
            tokens.push_back(ev.Add([&calls, name] { calls.push_back(name); }));
        tokens.push_back(ev.Add(std::weak_ptr<const void>(owner), [&calls] { calls.push_back("owned"); }));
        // Drops the only strong reference before the filtering, so the fourth handler counts as
        // missing even when its token is named.
        owner.reset();
        std::vector<engine::EventToken> keep;
        for (int index : c.keep)
            keep.push_back(index < 0 ? engine::EventToken{~0ull} : tokens[index]);
        bool all = false;
        // The call takes a braced list, whose length is fixed at compile time, so the vector has
        // to be spelled out per size. The default branch reads keep[2]; a new case naming one
        // token or four needs its own branch.
        switch (keep.size()) {  // the cases name none, two or three
            case 0:
                all = ev.RemoveAllExcept({});
                break;
            case 2:
                all = ev.RemoveAllExcept({keep[0], keep[1]});
                break;
            default:
                all = ev.RemoveAllExcept({keep[0], keep[1], keep[2]});
                break;
        }
        EXPECT_EQ(all, c.allThere);
        ev.Raise();
        EXPECT_EQ(calls, c.runs);
        EXPECT_EQ(ev.ListenerCount(), c.runs.size());
    }
}

TEST(Event, SetKeepsExactlyOneHandler) {
    engine::Event<int> ev;
    int sum = 0;
    ev.Add([&](int v) { sum += v; });
    ev.Add([&](int v) { sum += v; });
    // Set replaces both earlier handlers. Had they stayed, the sum after Raise(1) would be 102
    // instead of 100.
    ev.Set([&](int v) { sum += 100 * v; });
    ev.Raise(1);
    EXPECT_EQ(sum, 100);
}

TEST(Event, HandlerExceptionStopsLaterHandlersAndReachesRaiser) {
    engine::Event<> ev;
    bool later = false;
    ev.Add([] { throw std::runtime_error("boom"); });
    ev.Add([&] { later = true; });
    EXPECT_THROW(ev.Raise(), std::runtime_error);
    EXPECT_FALSE(later);
}

TEST(Event, GuardedHandlerIsDroppedWhenOwnerExpires) {
    engine::Event<int> ev;
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    // The weak pointer ties the handler to its owner without keeping the owner alive, so the reset
    // below really ends it.
    ev.Add(std::weak_ptr<const void>(owner), [&](int) { ++calls; });
    ev.Raise(1);
    owner.reset();
    // Checked before the next raise: expiry alone is enough for the handler to stop counting as a
    // listener.
    EXPECT_FALSE(ev.HasListeners());
    ev.Raise(2);
    EXPECT_EQ(calls, 1);
}

}  // namespace

namespace {

struct BaseListener {
    int calls = 0;
    void OnEvent() { ++calls; }
};
struct DerivedListener : BaseListener {};

TEST(Event, MemberHandlersDeclaredInABaseClassTakeTheDerivedObject) {
    engine::Event<> ev;
    DerivedListener d;
    // Object and member pointer name different classes here, so Add has to accept the two types
    // separately, and Remove must match the same mixed pair.
    ev.Add(&d, &DerivedListener::OnEvent);  // the member pointer's class is BaseListener
    ev.Raise();
    EXPECT_EQ(d.calls, 1);
    EXPECT_TRUE(ev.Remove(&d, &DerivedListener::OnEvent));
    ev.Raise();
    EXPECT_EQ(d.calls, 1);
}

}  // namespace
