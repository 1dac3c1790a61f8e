/*
 * Runs coroutines on the frame clock. A co_await that has to wait reaches an awaiter's
 * await_suspend, which finds the RoutineState through the promise and has the scheduler record one
 * wait in it. RunPhase later tests those waits, and Resume continues the ready ones until their
 * next wait or their end. Outside StopAll, a routine ends in Finish, which frees its frame, passes
 * on a failure and may wake its waiters. Ended states stay in the shared list until Compact, so
 * the finished flag decides whether a state may still be used.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "RoutineScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace engine {

using detail::RoutineState;
using detail::WaitKind;

namespace {
// The promise has a state only once Start or StartNested has linked it; a wait needs that link to
// reach its scheduler.
RoutineState& StateOf(Routine::handle_type h) {
    RoutineState* state = h.promise().state;
    if (state == nullptr)
        throw std::logic_error("a routine awaited before it was started");
    return *state;
}
}  // namespace

// ---- awaitables ----

bool Routine::NestedAwaiter::await_suspend(handle_type awaiting) {
    RoutineState& parent = StateOf(awaiting);
    parent_ = &parent;
    if (!routine_)
        throw std::invalid_argument("co_await of an empty routine");
    return parent.scheduler->StartNested(parent, std::move(routine_));
}

void Routine::NestedAwaiter::await_resume() {
    if (parent_ != nullptr && parent_->pendingException) {
        // Cleared before the throw, so that a later nested co_await in the same parent, which
        // reads the same field, does not rethrow an old failure.
        std::exception_ptr error = std::exchange(parent_->pendingException, nullptr);
        std::rethrow_exception(error);
    }
}

bool RoutineHandle::IsRunning() const noexcept {
    const auto state = state_.lock();
    return state != nullptr && !state->finished;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept {
    const auto target = target_.lock();
    return target == nullptr || target->finished;
}

void RoutineHandle::Awaiter::await_suspend(Routine::handle_type awaiting) {
    RoutineState& state = StateOf(awaiting);
    const auto target = target_.lock();
    if (target.get() == &state)
        throw std::logic_error("a routine cannot wait for itself");
    state.scheduler->WaitRoutine(state, target);
}

void NextFrame::await_suspend(Routine::handle_type awaiting) const {
    RoutineState& state = StateOf(awaiting);
    state.scheduler->WaitFrames(state, 1);
}

void WaitFrames::await_suspend(Routine::handle_type awaiting) const {
    RoutineState& state = StateOf(awaiting);
    state.scheduler->WaitFrames(state, frames_);
}

void WaitForSeconds::await_suspend(Routine::handle_type awaiting) const {
    RoutineState& state = StateOf(awaiting);
    state.scheduler->WaitScaled(state, seconds_);
}

void WaitForSecondsRealtime::await_suspend(Routine::handle_type awaiting) const {
    RoutineState& state = StateOf(awaiting);
    // The shared state goes along rather than a plain number, because IsReady also reads its ended
    // flag, which can cut the wait short.
    state.scheduler->WaitRealtime(state, state_);
}

void WaitUntil::await_suspend(Routine::handle_type awaiting) const {
    RoutineState& state = StateOf(awaiting);
    state.scheduler->WaitCondition(state, condition_, true);
}

void WaitWhile::await_suspend(Routine::handle_type awaiting) const {
    RoutineState& state = StateOf(awaiting);
    state.scheduler->WaitCondition(state, condition_, false);
}

void WaitForEndOfFrame::await_suspend(Routine::handle_type awaiting) const {
    RoutineState& state = StateOf(awaiting);
    state.scheduler->WaitEndOfFrame(state);
}

namespace detail {

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

// The first stretch of the routine runs inside this call, so a routine without waits has already
// finished when the handle is returned. The state is listed before it runs, because the list is
// what keeps it alive between phases.
RoutineHandle RoutineScheduler::Start(Component& host, Routine routine, std::shared_ptr<void> keepAlive) {
    auto state = std::make_shared<RoutineState>();
    state->scheduler = this;
    state->coroutine = routine.Release();
    // The link must stand before the first resume, because the first wait looks the state up
    // through the promise.
    state->coroutine.promise().state = state.get();
    state->host = Handle<Component>(&host);
    state->keepAlive = std::move(keepAlive);
    routines_.push_back(state);
    Resume(state);
    return RoutineHandle(state);
}

bool RoutineScheduler::StartNested(RoutineState& parentState, Routine routine) {
    auto parent = parentState.shared_from_this();
    auto child = std::make_shared<RoutineState>();
    child->scheduler = this;
    child->coroutine = routine.Release();
    child->coroutine.promise().state = child.get();
    // Sharing the host makes a stop by component or by game object catch the child too.
    child->host = parent->host;
    child->nestedParent = parent;
    parent->nestedChild = child;
    routines_.push_back(child);
    // The parent is still running at this point and is not yet among the child's waiters, so a
    // child that ends at once does not resume it; the return value lets it go on instead.
    Resume(child);
    if (child->finished) {
        parent->nestedChild.reset();
        return false;  // the parent goes on at once (and rethrows the child's failure, if any)
    }
    WaitRoutine(*parent, child);
    return true;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
    // Resuming a coroutine that is not suspended is undefined, so a running or ended state is left
    // alone.
    if (state->finished || state->running)
        return;
    // The old wait is wiped first, because the code about to run registers its next one in the
    // same fields.
    state->kind = WaitKind::None;
    state->condition = nullptr;
    state->realtime.reset();
    state->target.reset();
    state->running = true;
    // Counts as user code on the stack, so Step, LoadScene and Shutdown refuse to run from within
    // a routine.
    ++runtime_.callbackDepth_;
    state->coroutine.resume();  // the promise captures exceptions; resume itself does not throw
    --runtime_.callbackDepth_;
    state->running = false;
    if (state->coroutine.done()) {
        Finish(state, state->coroutine.promise().error, true);
    } else if (state->stopRequested) {
        // Stop could only leave a mark while the body ran; now the coroutine is suspended and its
        // frame can be destroyed.
        Finish(state, nullptr, false);
    }
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state, std::exception_ptr error,
                              bool resumeWaiters) {
    if (state->finished)
        return;
    // Set first because the steps below can run other code: destroying the frame runs the
    // destructors of its locals, and a Stop or Finish they cause for this state must return at
    // once.
    state->finished = true;
    const auto child = state->nestedChild.lock();
    const auto parent = state->nestedParent.lock();
    Component* host = state->host.Get();
    if (state->coroutine) {
        state->coroutine.destroy();
        state->coroutine = {};
    }
    state->keepAlive.reset();
    state->condition = nullptr;
    if (child)
        Stop(child);
    if (error) {
        // A nested failure travels up to the parent's co_await; one without a live parent is
        // reported here, with no object named when the host is gone.
        if (parent && !parent->finished) {
            parent->pendingException = error;
        } else {
            runtime_.ReportFailure("routine", host, error);
        }
    }
    auto waiters = std::move(state->waiters);
    state->waiters.clear();
    if (!resumeWaiters)
        return;  // stopped: the waiters see it at their next check
    for (const auto& weak : waiters) {
        const auto waiter = weak.lock();
        // Entries are not taken out when a waiter ends or moves on, so it is woken only if its
        // current wait is still for this routine.
        if (waiter && !waiter->finished && waiter->kind == WaitKind::Routine &&
            waiter->target.lock() == state) {
            Resume(waiter);
        }
    }
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->finished)
        return;
    if (state->running) {
        // It is on the call stack: it ends when it next suspends.
        state->stopRequested = true;
        if (const auto child = state->nestedChild.lock())
            Stop(child);
        return;
    }
    Finish(state, nullptr, false);
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
    Stop(handle.state_.lock());
}

void RoutineScheduler::StopHostedBy(const Component& host) {
    const Handle<Component> h(const_cast<Component*>(&host));
    // Works on a copy, because destroying a frame runs destructors that could start routines and
    // change the list.
    const auto snapshot = routines_;
    for (const auto& s : snapshot)
        if (!s->finished && s->host == h)
            Stop(s);
}

void RoutineScheduler::StopHostedByObjects(std::span<GameObject* const> objects) {
    if (objects.empty() || routines_.empty())
        return;
    // A few objects (a pooled object going away) are searched in place; many (a destroyed subtree) by a set.
    constexpr std::size_t kSearchedInPlace = 16;
    std::unordered_set<const GameObject*> set;
    // Up to 16 objects the set stays empty and the span is scanned for each routine; from 17 on
    // the set is filled once and a routine costs one lookup.
    if (objects.size() > kSearchedInPlace)
        set.insert(objects.begin(), objects.end());
    const auto hosted = [&](const RoutineState& s) {
        Component* host = s.host.Get();
        if (host == nullptr)
            return true;
        const GameObject* object = &host->gameObject();
        return objects.size() > kSearchedInPlace
                   ? set.count(object) != 0
                   : std::find(objects.begin(), objects.end(), object) != objects.end();
    };
    // The routines to stop are chosen before the first stop (a stop may run code that changes `objects`'
    // storage); most calls stop none and make no list.
    std::vector<std::shared_ptr<RoutineState>> stopping;
    for (const auto& s : routines_)
        if (!s->finished && hosted(*s))
            stopping.push_back(s);
    for (const auto& s : stopping)
        if (!s->finished)
            Stop(s);
}

void RoutineScheduler::StopAll() noexcept {
    // Frames are destroyed without resuming anything.
    for (const auto& s : routines_) {
        if (s->coroutine) {
            s->coroutine.destroy();
            s->coroutine = {};
        }
        s->finished = true;
        s->keepAlive.reset();
        s->condition = nullptr;
        s->waiters.clear();
    }
    routines_.clear();
}

bool RoutineScheduler::IsReady(RoutineState& s, RoutinePhase phase) {
    const FrameClock& clock = runtime_.clock();
    // End-of-frame waits are tested only in their own phase, and that phase tests no other kind.
    if (phase == RoutinePhase::EndOfFrame)
        return s.kind == WaitKind::EndOfFrame && clock.frameCount >= s.targetFrame;
    switch (s.kind) {
        case WaitKind::Frames:
            return clock.frameCount >= s.targetFrame;
        case WaitKind::ScaledSeconds:
            // The frame test makes even a zero wait last until a later frame: begun in frame 10
            // with 0 seconds, it is not ready in frame 10 but is in frame 11.
            return clock.frameCount > s.startFrame && clock.time - s.startTime >= s.seconds;
        case WaitKind::RealSeconds:
            return clock.frameCount > s.startFrame &&
                   (s.realtime->ended || clock.unscaledTime - s.startTime >= s.seconds);
        case WaitKind::Condition:
            return clock.frameCount > s.startFrame && s.condition() == s.conditionWanted;
        case WaitKind::Routine: {
            // Covers the waits Finish did not wake: when a target was stopped, its waiters go on
            // from this test in an AfterUpdate phase.
            const auto target = s.target.lock();
            return target == nullptr || target->finished;
        }
        case WaitKind::None:
        case WaitKind::EndOfFrame:
            return false;
    }
    return false;
}

void RoutineScheduler::RunPhase(RoutinePhase phase) {
    // The phase walks a copy of the list (routines may start others), made in the kept room; taken out while
    // in use, so a phase run from inside a routine makes its own.
    std::vector<std::shared_ptr<RoutineState>> snapshot = std::move(phaseSnapshot_);
    snapshot.assign(routines_.begin(), routines_.end());
    for (const auto& s : snapshot) {
        if (s->finished || s->running || s->stopRequested)
            continue;
        bool ready = false;
        try {
            ready = IsReady(*s, phase);
        } catch (...) {
            // A failing wait condition ends its routine.
            Finish(s, std::current_exception(), true);
            continue;
        }
        if (ready)
            Resume(s);
    }
    snapshot.clear();
    phaseSnapshot_ = std::move(snapshot);
}

void RoutineScheduler::Compact() {
    std::erase_if(routines_, [](const std::shared_ptr<RoutineState>& s) { return s->finished; });
}

void RoutineScheduler::WaitFrames(RoutineState& s, int frames) {
    s.kind = WaitKind::Frames;
    // One frame asked for in frame 10 gives target 11. With 0 the target is the current frame, so
    // the wait ends at the next AfterUpdate phase that tests it.
    s.targetFrame = runtime_.clock().frameCount + frames;
}

void RoutineScheduler::WaitScaled(RoutineState& s, float seconds) {
    s.kind = WaitKind::ScaledSeconds;
    s.startFrame = runtime_.clock().frameCount;
    s.startTime = runtime_.clock().time;
    s.seconds = (seconds > 0.0f) ? static_cast<double>(seconds) : 0.0;  // NaN and negative: no time at all
}

void RoutineScheduler::WaitRealtime(RoutineState& s, std::shared_ptr<WaitForSecondsRealtime::State> wait) {
    s.kind = WaitKind::RealSeconds;
    s.startFrame = runtime_.clock().frameCount;
    s.startTime = runtime_.clock().unscaledTime;
    s.seconds = (wait->seconds > 0.0f) ? static_cast<double>(wait->seconds) : 0.0;
    s.realtime = std::move(wait);
}

void RoutineScheduler::WaitCondition(RoutineState& s, std::function<bool()> condition, bool wanted) {
    if (!condition)
        throw std::invalid_argument("a wait condition is empty");
    s.kind = WaitKind::Condition;
    s.startFrame = runtime_.clock().frameCount;
    s.condition = std::move(condition);
    s.conditionWanted = wanted;
}

void RoutineScheduler::WaitEndOfFrame(RoutineState& s) {
    s.kind = WaitKind::EndOfFrame;
    // In frame 10, a wait made during Update finds endOfFrameFrame_ still at 9 and gets target 10.
    // One made while the end-of-frame phase of frame 10 runs gets 11, so a loop over this wait
    // runs once per frame.
    const int frame = runtime_.clock().frameCount;
    // Inside a step, before its end-of-frame waits were taken: this frame; otherwise the next one.
    s.targetFrame = (runtime_.IsInFrame() && runtime_.endOfFrameFrame_ != frame) ? frame : frame + 1;
}

void RoutineScheduler::WaitRoutine(RoutineState& s, const std::shared_ptr<RoutineState>& target) {
    s.kind = WaitKind::Routine;
    s.target = target;
    if (target && !target->finished)
        target->waiters.push_back(s.shared_from_this());
}

}  // namespace detail
}  // namespace engine
