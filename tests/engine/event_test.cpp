#include "engine/Event.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<int>* seen;
    void On(int v) { seen->push_back(v); }
};

TEST(Event, RaiseRunsHandlersInOrderAndTokensRemove) {
    engine::Event<int> ev;
    std::vector<std::string> calls;
    auto a = ev.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    EXPECT_TRUE(ev.HasListeners());
    ev.Raise(1);
    EXPECT_TRUE(ev.Remove(a));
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
    EXPECT_FALSE(ev.Remove(&seen, &std::vector<int>::clear));
    EXPECT_TRUE(ev.Remove(&l, &Listener::On));
    ev.Raise(7);
    EXPECT_EQ(seen, std::vector<int>{7});
}

TEST(Event, RaiseUsesSnapshotForSelfRemovalAndAdditions) {
    engine::Event<> ev;
    std::vector<std::string> calls;
    engine::EventToken self;
    self = ev.Add([&] {
        calls.push_back("self");
        ev.Remove(self);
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
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late"}));
}

TEST(Event, SetKeepsExactlyOneHandler) {
    engine::Event<int> ev;
    int sum = 0;
    ev.Add([&](int v) { sum += v; });
    ev.Add([&](int v) { sum += v; });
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
    ev.Add(std::weak_ptr<const void>(owner), [&](int) { ++calls; });
    ev.Raise(1);
    owner.reset();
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
    ev.Add(&d, &DerivedListener::OnEvent);  // the member pointer's class is BaseListener
    ev.Raise();
    EXPECT_EQ(d.calls, 1);
    EXPECT_TRUE(ev.Remove(&d, &DerivedListener::OnEvent));
    ev.Raise();
    EXPECT_EQ(d.calls, 1);
}

}  // namespace
