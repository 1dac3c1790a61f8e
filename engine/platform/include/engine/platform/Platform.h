#pragma once
// Small facilities of the platform: a queue of actions handed to the main thread, the application's network
// reachability, URL opening and version texts, and the local wall clock.

#include "engine/base/Event.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Actions queued from any thread and run on the main thread by Drain, in the order they were queued.
// Drain swaps the whole queue out under the lock and runs the actions outside it, so an action may enqueue
// more work (it runs at the next Drain) and a slow action never blocks the threads that enqueue.
// An action that throws is logged as an error and the drain goes on with the next one.
class MainThreadQueue {
public:
    void Enqueue(std::function<void()> action);
    // Runs every action queued before the call; returns how many ran (thrown ones included).
    std::size_t Drain();
    std::size_t Pending() const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2
};

class Application {
public:
    Application() = delete;

    // Reachable (via a local network) unless set otherwise.
    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);
    static void SetInternetReachable(bool reachable);

    // Opens an absolute http or https URL with the system's handler and records it; anything else (empty,
    // relative, other schemes, control characters or blanks inside) is refused with a warning and false.
    static bool OpenURL(std::string_view url);
    static std::vector<std::string> OpenedUrls();
    static void ClearOpenedUrls();
    // The handler that opens accepted URLs (none by default: headless runs only record them).
    static void SetUrlHandler(std::function<void(const std::string&)> handler);
    // True when `url` is an absolute http(s) URL with a host and no blanks or control characters.
    static bool IsOpenableUrl(std::string_view url);

    // The application's version text (the project version unless set).
    static std::string version();
    static void SetVersion(std::string version);
    // The engine layer's version text.
    static std::string engineVersion();

    // Asks the application to quit at the end of the frame; the frame loop watches IsQuitRequested.
    static void Quit();
    static bool IsQuitRequested();
    static void ClearQuitRequest();
    // Raised (on the calling thread) by Quit.
    static Event<>& OnQuitRequested();
};

// A local calendar time with microseconds, and the moment it stands for.
struct DateTime {
    std::chrono::sys_time<std::chrono::microseconds> instant{};
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int microsecond = 0;  // 0..999999

    // The local calendar fields of a moment (in the process's time zone).
    static DateTime FromInstant(std::chrono::sys_time<std::chrono::microseconds> instant);
    // The moment of local calendar fields (in the process's time zone; fields out of range are normalised).
    static DateTime FromLocal(int year, int month, int day, int hour, int minute, int second,
                              int microsecond = 0);

    std::chrono::microseconds operator-(const DateTime& other) const { return instant - other.instant; }
    DateTime operator+(std::chrono::microseconds span) const { return FromInstant(instant + span); }
    friend bool operator==(const DateTime& a, const DateTime& b) { return a.instant == b.instant; }
    friend bool operator<(const DateTime& a, const DateTime& b) { return a.instant < b.instant; }
};

// The local wall clock; tests can stop it at a chosen time and move it by hand.
class WallClock {
public:
    WallClock() = delete;

    static DateTime Now();
    // Stops the clock at `time`'s instant (build it with DateTime::FromLocal or FromInstant).
    static void SetFixed(const DateTime& time);
    // Moves a fixed clock forward (or back, with a negative span); starts fixing it at Now() when it was not.
    static void Advance(std::chrono::microseconds span);
    static void UseSystem();
    static bool IsFixed();
};

}  // namespace engine
