/*
 * Checks the platform layer through its public calls: a queue that hands work to one draining
 * thread, application state, the wall clock and haptic feedback. The queue is created per test,
 * while Application, WallClock and Haptics are static and keep what a test sets. Much of that
 * state is put back or cleared before a test ends, above all callbacks that refer to the test's
 * local variables. Log output is checked with a LogCapture, which must exist before the calls
 * whose messages it should hold.
 */
#include "engine/platform/Haptics.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace std::chrono_literals;
using engine::Application;
using engine::DateTime;
using engine::MainThreadQueue;
using engine::WallClock;

namespace {

TEST(SvcMainThreadQueue, ActionsFromManyThreadsRunOnTheDrainingThreadInOrder) {
    MainThreadQueue queue;
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    std::vector<std::vector<int>> seen(kThreads);
    // seen and ranOn need no lock: the producers merely queue lambdas that touch them, and those
    // lambdas run inside Drain on the test's own thread.
    std::vector<std::thread::id> ranOn;
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs; a
        // reference would mix up the producers' slots.
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                queue.Enqueue([&, t, i] {
                    seen[t].push_back(i);
                    ranOn.push_back(std::this_thread::get_id());
                });
            }
        });
    }
    std::size_t ran = 0;
    // Drain returns how many actions it ran, so the loop spins until 4 * 500 = 2000 have run. An
    // empty queue adds 0 and the loop tries again.
    while (ran < kThreads * kPerThread)
        ran += queue.Drain();  // drains while producers still run
    for (auto& p : producers)
        p.join();
    // With everything already counted this adds 0; an action run twice or left over would push the
    // total past 2000.
    ran += queue.Drain();
    EXPECT_EQ(ran, std::size_t{kThreads * kPerThread});
    for (int t = 0; t < kThreads; ++t) {
        // Order is promised per producer, not between producers, so each thread's numbers must
        // read 0, 1, 2 up to 499 in their own vector.
        ASSERT_EQ(seen[t].size(), std::size_t{kPerThread});
        for (int i = 0; i < kPerThread; ++i)
            ASSERT_EQ(seen[t][i], i);
    }
    for (const auto& id : ranOn)
        ASSERT_EQ(id, std::this_thread::get_id());
}

TEST(SvcMainThreadQueue, ActionsRunOutsideTheLockAndWorkQueuedByThemWaitsForTheNextDrain) {
    MainThreadQueue queue;
    std::vector<std::string> order;
    queue.Enqueue([&] {
        order.push_back("first");
        queue.Enqueue([&] { order.push_back("queued by first"); });  // would deadlock under the lock
        // "second" has not run yet but is not counted either: Drain took the whole batch out of
        // the queue before running it, which leaves just the newly queued action pending.
        EXPECT_EQ(queue.Pending(), 1u);
    });
    queue.Enqueue([&] { order.push_back("second"); });
    EXPECT_EQ(queue.Drain(), 2u);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(queue.Drain(), 1u);
    EXPECT_EQ(order.back(), "queued by first");
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(SvcMainThreadQueue, AFailingActionIsLoggedAndTheDrainGoesOn) {
    MainThreadQueue queue;
    engine::LogCapture log;
    int after = 0;
    queue.Enqueue([] { throw std::runtime_error("revenue report failed"); });
    // An int is not a std::exception, so the drain has to catch every thrown type, not just those
    // with a what() text.
    queue.Enqueue([] { throw 42; });
    queue.Enqueue([&] { ++after; });
    // Failed actions count as run, hence 3 and not 1. The log then holds one "MainThreadQueue"
    // entry for each of the two failures.
    EXPECT_EQ(queue.Drain(), 3u);
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "revenue report failed"));
    EXPECT_EQ(log.Count("MainThreadQueue"), 2u);
    queue.Enqueue([] {});
    queue.Clear();
    EXPECT_EQ(queue.Drain(), 0u);
}

TEST(SvcApplication, ReachableByDefaultAndSettable) {
    EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    Application::SetInternetReachable(false);
    EXPECT_EQ(Application::internetReachability(), engine::NetworkReachability::NotReachable);
    Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    // A carrier connection counts as reachable; callers that just want to know whether they are
    // online compare with NotReachable.
    EXPECT_NE(Application::internetReachability(), engine::NetworkReachability::NotReachable);
    // The setting is static and would otherwise carry over into tests that run later in the same
    // process.
    Application::SetInternetReachable(true);
}

TEST(SvcApplication, OnlyAbsoluteHttpUrlsAreOpened) {
    Application::ClearOpenedUrls();
    std::vector<std::string> handled;
    // The handler keeps a reference to the local vector, so it must be replaced before this test
    // returns; the empty handler set near the end does that.
    Application::SetUrlHandler([&](const std::string& url) { handled.push_back(url); });
    engine::LogCapture log;
    // The accepted forms cover an upper-case scheme, user info with port, query and fragment, and
    // a bracketed IPv6 host.
    const std::vector<std::string> accepted = {"https://example.com/privacy", "HTTP://Example.org",
                                               "https://user@host:8080/p?q=1#f", "http://[::1]/x"};
    const std::vector<std::string> refused = {"",
                                              "example.com/privacy",
                                              "ftp://example.com",
                                              "javascript:alert(1)",
                                              "file:///etc/passwd",
                                              "https://",
                                              "https:///path",
                                              "http://:80/",
                                              "https://exa mple.com",
                                              "https://example.com/\n",
                                              "//example.com"};
    for (const auto& url : accepted)
        EXPECT_TRUE(Application::OpenURL(url)) << url;
    for (const auto& url : refused)
        EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_EQ(Application::OpenedUrls(), accepted);
    EXPECT_EQ(handled, accepted);
    EXPECT_EQ(log.Count("refused to open"), refused.size());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ftp://example.com"));
    Application::SetUrlHandler({});
    Application::ClearOpenedUrls();
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

TEST(SvcApplication, VersionsAndQuit) {
    EXPECT_FALSE(Application::version().empty());
    EXPECT_FALSE(Application::engineVersion().empty());
    Application::SetVersion("2.3.4");
    EXPECT_EQ(Application::version(), "2.3.4");

    int raised = 0;
    const auto token = Application::OnQuitRequested().Add([&] { ++raised; });
    EXPECT_FALSE(Application::IsQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::IsQuitRequested());
    // The listener has run by the time Quit returns, so the event is raised synchronously and no
    // frame or drain is needed in between.
    EXPECT_EQ(raised, 1);
    Application::ClearQuitRequest();
    // The listener refers to the local counter, so it is removed by its token before that counter
    // goes out of scope.
    Application::OnQuitRequested().Remove(token);
}

TEST(SvcWallClock, AFixedClockShowsLocalFieldsAndMovesByHand) {
    const DateTime start = DateTime::FromLocal(2024, 3, 5, 13, 45, 7, 123456);
    EXPECT_EQ(start.year, 2024);
    EXPECT_EQ(start.month, 3);
    EXPECT_EQ(start.day, 5);
    EXPECT_EQ(start.hour, 13);
    EXPECT_EQ(start.minute, 45);
    EXPECT_EQ(start.second, 7);
    EXPECT_EQ(start.microsecond, 123456);

    WallClock::SetFixed(start);
    EXPECT_TRUE(WallClock::IsFixed());
    EXPECT_EQ(WallClock::Now(), start);
    WallClock::Advance(1500000us);
    const DateTime later = WallClock::Now();
    // 123456 us plus 1500000 us is 1623456 us: one whole second carries over, 7 becomes 8, and
    // 623456 us remain.
    EXPECT_EQ(later.second, 8);
    EXPECT_EQ(later.microsecond, 623456);
    EXPECT_EQ(later - start, 1500000us);

    // Fields out of range roll over into the next ones.
    const DateTime rolled = DateTime::FromLocal(2023, 12, 31, 23, 59, 59, 1000001);
    // 1000001 us is one second and 1 us. The second takes 23:59:59 to midnight, which rolls day,
    // month and year to 1 January 2024.
    EXPECT_EQ(rolled.year, 2024);
    EXPECT_EQ(rolled.month, 1);
    EXPECT_EQ(rolled.day, 1);
    EXPECT_EQ(rolled.second, 0);
    EXPECT_EQ(rolled.microsecond, 1);

    WallClock::UseSystem();
    EXPECT_FALSE(WallClock::IsFixed());
    // Floored to microseconds so that it has the same resolution as DateTime's instant and the two
    // can be subtracted.
    const auto system = std::chrono::floor<std::chrono::microseconds>(std::chrono::system_clock::now());
    const DateTime now = WallClock::Now();
    // The two clock reads happen at different moments, so a tolerance is needed; 5 seconds leaves
    // room for a slow machine.
    EXPECT_LT(std::chrono::abs(now.instant - system), 5s);
    EXPECT_GE(now.microsecond, 0);
    EXPECT_LT(now.microsecond, 1000000);
    EXPECT_EQ(DateTime::FromInstant(now.instant).hour, now.hour);
}

TEST(SvcHaptics, ImpactsAreRecordedInOrderAndLoggedAtDebugLevel) {
    engine::Haptics::Clear();
    engine::LogCapture log;
    std::vector<engine::HapticImpact> felt;
    engine::Haptics::SetBackend([&](engine::HapticImpact i) { felt.push_back(i); });
    engine::Haptics::Play(engine::HapticImpact::Light);
    engine::Haptics::Play(engine::HapticImpact::Soft);
    engine::Haptics::Play(engine::HapticImpact::Warning);
    const std::vector<engine::HapticImpact> expected = {
        engine::HapticImpact::Light, engine::HapticImpact::Soft, engine::HapticImpact::Warning};
    EXPECT_EQ(engine::Haptics::Recorded(), expected);
    // The backend receives the same impacts in the same order as the built-in record, so setting
    // one does not replace the recording.
    EXPECT_EQ(felt, expected);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Light"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Soft"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Debug, "Warning"));
    engine::Haptics::SetBackend({});
    engine::Haptics::Clear();
    EXPECT_TRUE(engine::Haptics::Recorded().empty());
}

}  // namespace
