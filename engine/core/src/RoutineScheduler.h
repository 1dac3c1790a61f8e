#pragma once
// The runtime's routine scheduler: owns the coroutine frames of the running routines and resumes them.

#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Runtime;
}

namespace engine::detail {

enum class WaitKind { None, Frames, ScaledSeconds, RealSeconds, Condition, EndOfFrame, Routine };

struct RoutineState : std::enable_shared_from_this<RoutineState> {
    RoutineScheduler* scheduler = nullptr;
    Routine::handle_type coroutine{};
    Handle<Component> host;
    std::shared_ptr<void> keepAlive;

    // The current wait.
    WaitKind kind = WaitKind::None;
    int targetFrame = 0;  // Frames, EndOfFrame
    int startFrame = 0;   // timed and condition waits resume only in later frames
    double startTime = 0.0;
    double seconds = 0.0;
    std::shared_ptr<WaitForSecondsRealtime::State> realtime;
    std::function<bool()> condition;
    bool conditionWanted = true;  // WaitUntil: true, WaitWhile: false
    std::weak_ptr<RoutineState> target;

    bool running = false;
    bool finished = false;
    bool stopRequested = false;

    std::weak_ptr<RoutineState> nestedParent;  // set for a routine run by co_await Inner()
    std::weak_ptr<RoutineState> nestedChild;
    std::vector<std::weak_ptr<RoutineState>> waiters;
    std::exception_ptr pendingException;  // from a failed nested child, rethrown at the parent's co_await
};

enum class RoutinePhase { AfterUpdate, EndOfFrame };

class RoutineScheduler {
public:
    explicit RoutineScheduler(Runtime& runtime) noexcept : runtime_(runtime) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine, std::shared_ptr<void> keepAlive);
    // Starts `routine` nested in `parent`; returns true when the parent has to wait for it.
    bool StartNested(RoutineState& parent, Routine routine);

    void Stop(const std::shared_ptr<RoutineState>& state);
    void Stop(const RoutineHandle& handle);
    void StopHostedBy(const Component& host);
    // Stops the routines whose host is on one of `objects` (or whose host is gone).
    void StopHostedByObjects(std::span<GameObject* const> objects);
    void StopAll() noexcept;

    void RunPhase(RoutinePhase phase);
    void Compact();

    // Wait registration (from the awaitables).
    void WaitFrames(RoutineState& state, int frames);
    void WaitScaled(RoutineState& state, float seconds);
    void WaitRealtime(RoutineState& state, std::shared_ptr<WaitForSecondsRealtime::State> wait);
    void WaitCondition(RoutineState& state, std::function<bool()> condition, bool wanted);
    void WaitEndOfFrame(RoutineState& state);
    void WaitRoutine(RoutineState& state, const std::shared_ptr<RoutineState>& target);

    static std::shared_ptr<RoutineState> StateOf(const RoutineHandle& handle) { return handle.state_.lock(); }

private:
    void Resume(const std::shared_ptr<RoutineState>& state);
    void Finish(const std::shared_ptr<RoutineState>& state, std::exception_ptr error, bool resumeWaiters);
    bool IsReady(RoutineState& state, RoutinePhase phase);

    Runtime& runtime_;
    std::vector<std::shared_ptr<RoutineState>> routines_;       // in start order
    std::vector<std::shared_ptr<RoutineState>> phaseSnapshot_;  // RunPhase's room, empty between phases
};

}  // namespace engine::detail
