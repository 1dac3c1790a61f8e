#pragma once
// Routines: resumable steps written as C++20 coroutines, run by the engine's frame loop on a host component.
//
//     engine::Routine Level::LevelWinDelay() {
//         co_await engine::WaitForSeconds(1.5f);   // scaled game time
//         _isLevelEnded = true;
//     }
//     ...
//     StartRoutine(LevelWinDelay());               // the body runs at once up to its first wait
//
// Waits (all are awaited with co_await inside a Routine):
//   NextFrame()                 resumes in the next frame, after Update.
//   WaitFrames(n)               resumes n frames later (n <= 0: does not wait).
//   WaitForSeconds(s)           resumes in the first frame whose scaled time since the wait began is at least
//   s. WaitForSecondsRealtime(s)   the same on unscaled (real) time; copies share one state, so a kept copy
//   can
//                               End() the wait early: the routine then goes on at its next check (a later
//                               frame).
//   WaitUntil(f) / WaitWhile(f) tests f once per frame, from the next frame on, and resumes when it holds /
//   fails. WaitForEndOfFrame()         resumes at the end of this frame (after LateUpdate and drawing), or of
//   the next
//                               frame when awaited at the end of a frame or between frames.
//   co_await handle             waits until another started routine ends; resumes in the frame it ends.
//   co_await Inner()            runs the routine Inner() nested on the same host and waits for it: it resumes
//   in the
//                               frame Inner ends; an exception escaping Inner is rethrown at the co_await;
//                               stopping the outer routine stops Inner too.
// Timed and frame waits are checked after Update (the end-of-frame wait at the end of the frame).
//
// A routine stops when its host component is destroyed, when the host's game object is deactivated, or by
// StopRoutine / StopAllRoutines. An exception escaping a routine ends that routine only and is logged.
//
// Pitfall: a coroutine lambda's captures live in the lambda object, not in the coroutine. Pass the lambda
// itself to StartRoutine (it is kept alive while the routine runs), or use member functions / parameters by
// value:
//     StartRoutine([this]() -> engine::Routine { co_await engine::NextFrame(); Step(); });

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

namespace detail {
struct RoutineState;
class RoutineScheduler;
}  // namespace detail

class Routine {
public:
    struct promise_type {
        detail::RoutineState* state = nullptr;  // set by the engine when the routine is started
        std::exception_ptr error;

        Routine get_return_object() noexcept {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using handle_type = std::coroutine_handle<promise_type>;

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False for a default-constructed or moved-from routine.
    bool IsValid() const noexcept { return static_cast<bool>(handle_); }
    explicit operator bool() const noexcept { return IsValid(); }

    // Nested run: co_await Inner();
    class NestedAwaiter;
    NestedAwaiter operator co_await() && noexcept;

    // Engine use: takes the coroutine out of this object.
    handle_type Release() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Routine(handle_type handle) noexcept : handle_(handle) {}
    void Reset() noexcept {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    handle_type handle_;
};

class Routine::NestedAwaiter {
public:
    explicit NestedAwaiter(Routine routine) noexcept : routine_(std::move(routine)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(handle_type awaiting);
    void await_resume();

private:
    Routine routine_;
    detail::RoutineState* parent_ = nullptr;
};

inline Routine::NestedAwaiter Routine::operator co_await() && noexcept {
    return NestedAwaiter(std::move(*this));
}

// A started routine, as returned by Component::StartRoutine. Weak: it never keeps the routine alive.
class RoutineHandle {
public:
    RoutineHandle() noexcept = default;

    // True until the routine ends (finishes, fails or is stopped).
    bool IsRunning() const noexcept;
    explicit operator bool() const noexcept { return IsRunning(); }

    friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) noexcept {
        return !a.state_.owner_before(b.state_) && !b.state_.owner_before(a.state_);
    }

    class Awaiter {
    public:
        explicit Awaiter(std::weak_ptr<detail::RoutineState> target) noexcept : target_(std::move(target)) {}
        bool await_ready() const noexcept;
        void await_suspend(Routine::handle_type awaiting);
        void await_resume() const noexcept {}

    private:
        std::weak_ptr<detail::RoutineState> target_;
    };
    Awaiter operator co_await() const noexcept { return Awaiter(state_); }

private:
    friend class detail::RoutineScheduler;
    explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) noexcept : state_(std::move(state)) {}
    std::weak_ptr<detail::RoutineState> state_;
};

class NextFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type awaiting) const;
    void await_resume() const noexcept {}
};

class WaitFrames {
public:
    explicit WaitFrames(int frames) noexcept : frames_(frames) {}
    bool await_ready() const noexcept { return frames_ <= 0; }
    void await_suspend(Routine::handle_type awaiting) const;
    void await_resume() const noexcept {}

private:
    int frames_;
};

class WaitForSeconds {
public:
    explicit WaitForSeconds(float seconds) noexcept : seconds_(seconds) {}
    float seconds() const noexcept { return seconds_; }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type awaiting) const;
    void await_resume() const noexcept {}

private:
    float seconds_;
};

class WaitForSecondsRealtime {
public:
    struct State {
        float seconds = 0.0f;
        bool ended = false;
    };

    explicit WaitForSecondsRealtime(float seconds) : state_(std::make_shared<State>(State{seconds, false})) {}
    float seconds() const noexcept { return state_->seconds; }
    // Ends the wait early: the waiting routine goes on at its next check.
    void End() noexcept { state_->ended = true; }
    bool IsEnded() const noexcept { return state_->ended; }

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type awaiting) const;
    void await_resume() const noexcept {}

private:
    std::shared_ptr<State> state_;
};

class WaitUntil {
public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type awaiting) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

class WaitWhile {
public:
    explicit WaitWhile(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type awaiting) const;
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition_;
};

class WaitForEndOfFrame {
public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::handle_type awaiting) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
