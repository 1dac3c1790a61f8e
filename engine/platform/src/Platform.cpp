/*
 * Provides process-level services: a queue that carries work from any thread to the one that
 * drains it, application state such as reachability, opened URLs, version and the quit request,
 * and a wall clock that can be frozen. Application and clock state live in function-local statics,
 * guarded by a mutex or held in atomics. Queued actions and the URL handler run with the mutex
 * released, so they may call back in. Calendar fields are derived from an instant in local time,
 * so both ways of building a DateTime end in FromInstant.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/Log.h"

#include <atomic>
#include <ctime>
#include <exception>
#include <optional>

#ifndef VEXMOOR_VERSION
#define VEXMOOR_VERSION "0.0.0"
#endif

namespace engine {

// ---- MainThreadQueue ----

void MainThreadQueue::Enqueue(std::function<void()> action) {
    // An empty function would throw when drained, so it is dropped here and does not count as
    // pending.
    if (!action)
        return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(action));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole queue at once lets actions run unlocked. Whatever they enqueue waits
        // for the next Drain, so an action that enqueues itself again cannot keep this loop going.
        batch.swap(queue_);
    }
    for (auto& action : batch) {
        // Each action has its own try block, so one that throws is logged and the rest of the
        // batch still runs.
        try {
            action();
        } catch (const std::exception& e) {
            Log::Error(std::string("MainThreadQueue: a queued action failed: ") + e.what());
        } catch (...) {
            Log::Error("MainThreadQueue: a queued action failed with an unknown exception");
        }
    }
    // Failed actions are counted too.
    return batch.size();
}

std::size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void MainThreadQueue::Clear() {
    // Declared before the lock, so it is destroyed after the unlock. Destroying a dropped action
    // may run destructors of captured objects, and those can use the queue without deadlocking.
    std::vector<std::function<void()>> dropped;
    std::lock_guard lock(mutex_);
    dropped.swap(queue_);
}

// ---- Application ----

namespace {

// The mutex guards opened, urlHandler and version; the atomics are read and written without it.
struct AppState {
    std::mutex mutex;
    std::atomic<NetworkReachability> reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
    std::vector<std::string> opened;
    std::function<void(const std::string&)> urlHandler;
    std::string version = VEXMOOR_VERSION;
    std::atomic<bool> quitRequested{false};
    Event<> onQuit;
};

AppState& A() {
    static AppState state;
    return state;
}

bool IsBlankOrControl(char c) {
    // Where char is signed, a UTF-8 byte such as 0xE9 would be -23 and pass the test for 0x20 and
    // below. As unsigned it is 233 and is kept.
    const auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7F;
}

// Keeps a refused URL on one log line: a newline or other control character becomes '?', while
// spaces stay readable.
std::string Shown(std::string_view url) {
    std::string out;
    for (char c : url)
        out += IsBlankOrControl(c) && c != ' ' ? '?' : c;
    return out;
}

// Folds ASCII capitals of the text only, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

}  // namespace

NetworkReachability Application::internetReachability() {
    return A().reachability.load();
}

void Application::SetInternetReachability(NetworkReachability reachability) {
    A().reachability.store(reachability);
}

void Application::SetInternetReachable(bool reachable) {
    SetInternetReachability(reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                                      : NetworkReachability::NotReachable);
}

// Accepts a URL without blanks or control characters that has an http or https scheme and a
// non-empty host. It does not check that the host is well formed.
bool Application::IsOpenableUrl(std::string_view url) {
    for (char c : url) {
        if (IsBlankOrControl(c))
            return false;
    }
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    // For a rest of "u@h:80/x" the authority is "u@h:80", the host part after the '@' is "h:80",
    // and cutting the port leaves "h". Without a delimiter find_first_of gives npos and the whole
    // rest is taken.
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    const std::size_t at = authority.rfind('@');
    std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
    if (!host.empty() && host.front() == '[') {
        // The colons inside the brackets are not port separators, so this case returns before the
        // port is cut. "[::1]" has its ']' at index 4 and passes; "[]" has it at index 1 and is
        // refused.
        return host.find(']') != std::string_view::npos && host.find(']') > 1;  // IPv6 literal
    }
    host = host.substr(0, host.find(':'));
    // A rest of ":80" or "u@" has no host left at this point and is refused.
    return !host.empty();
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Application.OpenURL: refused to open \"" + Shown(url) +
                     "\": only absolute http and https URLs are opened");
        return false;
    }
    std::function<void(const std::string&)> handler;
    const std::string text(url);
    {
        AppState& a = A();
        std::lock_guard lock(a.mutex);
        // Recorded before the handler runs, so a URL whose handler throws is listed although the
        // call returns false. Without a handler, recording is all that happens and the call
        // returns true.
        a.opened.push_back(text);
        handler = a.urlHandler;
    }
    if (handler) {
        try {
            handler(text);
        } catch (const std::exception& e) {
            Log::Error("Application.OpenURL: the URL handler failed for \"" + text + "\": " + e.what());
            return false;
        }
    }
    return true;
}

std::vector<std::string> Application::OpenedUrls() {
    AppState& a = A();
    std::lock_guard lock(a.mutex);
    return a.opened;
}

void Application::ClearOpenedUrls() {
    AppState& a = A();
    std::lock_guard lock(a.mutex);
    a.opened.clear();
}

void Application::SetUrlHandler(std::function<void(const std::string&)> handler) {
    AppState& a = A();
    std::lock_guard lock(a.mutex);
    a.urlHandler = std::move(handler);
}

std::string Application::version() {
    AppState& a = A();
    std::lock_guard lock(a.mutex);
    return a.version;
}

void Application::SetVersion(std::string version) {
    AppState& a = A();
    std::lock_guard lock(a.mutex);
    a.version = std::move(version);
}

std::string Application::engineVersion() {
    return VEXMOOR_VERSION;
}

void Application::Quit() {
    // The flag is set before the event is raised, so subscribers already see IsQuitRequested() as
    // true. Each call raises the event again.
    A().quitRequested.store(true);
    A().onQuit.Raise();
}

bool Application::IsQuitRequested() {
    return A().quitRequested.load();
}

void Application::ClearQuitRequest() {
    A().quitRequested.store(false);
}

Event<>& Application::OnQuitRequested() {
    return A().onQuit;
}

// ---- DateTime and WallClock ----

DateTime DateTime::FromInstant(std::chrono::sys_time<std::chrono::microseconds> instant) {
    using namespace std::chrono;
    // floor rounds towards the past, so the remainder is not negative before the epoch either:
    // -0.25 s becomes second -1 and 750000 microseconds.
    const auto secs = floor<seconds>(instant);
    const auto micros = duration_cast<microseconds>(instant - secs).count();
    const std::time_t tt = static_cast<std::time_t>(secs.time_since_epoch().count());
    std::tm local{};
    localtime_r(&tt, &local);
    DateTime d;
    d.instant = instant;
    d.year = local.tm_year + 1900;
    d.month = local.tm_mon + 1;
    d.day = local.tm_mday;
    d.hour = local.tm_hour;
    d.minute = local.tm_min;
    d.second = local.tm_sec;
    d.microsecond = static_cast<int>(micros);
    return d;
}

// Fields outside their normal range are carried over by mktime, so month 13 becomes January of the
// next year. The result is rebuilt from the instant and therefore holds the normalised fields.
DateTime DateTime::FromLocal(int year, int month, int day, int hour, int minute, int second,
                             int microsecond) {
    using namespace std::chrono;
    // Carry whole seconds out of the microseconds so that the calendar step sees a normal field.
    long long carry = microsecond / 1000000;
    long long micros = microsecond % 1000000;
    // Division truncates towards zero, so -1 microsecond gives carry 0 and remainder -1; this
    // turns it into 999999 and a carry of -1.
    if (micros < 0) {
        micros += 1000000;
        carry -= 1;
    }
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = static_cast<int>(second + carry);
    // A negative value makes mktime work out whether daylight saving time applies; 0 would force
    // standard time.
    local.tm_isdst = -1;
    const std::time_t tt = std::mktime(&local);
    const sys_time<microseconds> instant =
        sys_seconds(seconds(static_cast<long long>(tt))) + microseconds(micros);
    return FromInstant(instant);
}

namespace {

struct ClockState {
    std::mutex mutex;
    std::optional<DateTime> fixed;
};

ClockState& C() {
    static ClockState state;
    return state;
}

DateTime SystemNow() {
    using namespace std::chrono;
    return DateTime::FromInstant(floor<microseconds>(system_clock::now()));
}

}  // namespace

DateTime WallClock::Now() {
    {
        ClockState& c = C();
        std::lock_guard lock(c.mutex);
        if (c.fixed)
            return *c.fixed;
    }
    return SystemNow();
}

void WallClock::SetFixed(const DateTime& time) {
    ClockState& c = C();
    std::lock_guard lock(c.mutex);
    // Only the instant is used and the calendar fields are derived again, so fields edited by hand
    // cannot disagree with it.
    c.fixed = DateTime::FromInstant(time.instant);
}

void WallClock::Advance(std::chrono::microseconds span) {
    ClockState& c = C();
    std::lock_guard lock(c.mutex);
    // Advancing a running clock freezes it at the current time plus the span. Later calls move on
    // from that fixed time until UseSystem.
    const DateTime base = c.fixed ? *c.fixed : SystemNow();
    c.fixed = base + span;
}

void WallClock::UseSystem() {
    ClockState& c = C();
    std::lock_guard lock(c.mutex);
    c.fixed.reset();
}

bool WallClock::IsFixed() {
    ClockState& c = C();
    std::lock_guard lock(c.mutex);
    return c.fixed.has_value();
}

}  // namespace engine
