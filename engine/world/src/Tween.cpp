/*
 * Gives callers chainable handles to animations whose state lives in a shared TweenCore. A handle
 * holds a shared pointer, so copies steer the same animation, and settings are written straight
 * into the core. Setters throw on an empty handle, while playback controls and queries treat it as
 * an inactive tween. The factories build a core and register it before handing out the handle. A
 * tween nested in a sequence is played by that sequence, so changes to its delay or loops throw
 * and requests to pause, play or kill it are ignored with a warning.
 */
#include "engine/world/Tween.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "TweenCore.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"
#include "engine/world/TweenManager.h"

namespace engine {

namespace {
// Timing settings: only before the first step and outside sequences.
void RequireTimingEditable(const detail::TweenCore& core, const char* what) {
    // Nesting is tested first, so a tween that is both nested and stepped is reported as belonging
    // to a sequence.
    if (core.nested)
        throw std::logic_error(fmt::format("{}: the tween is inside a sequence", what));
    if (core.stepped)
        throw std::logic_error(fmt::format("{}: the tween is already playing", what));
}
// Start-value settings: only before the first step.
void RequireUnstepped(const detail::TweenCore& core, const char* what) {
    if (core.stepped)
        throw std::logic_error(fmt::format("{}: the tween is already playing", what));
}
// True tells the caller to return without acting. Playback controls use this and only log, where
// the timing setters throw.
bool IgnoredInSequence(const detail::TweenCore& core, const char* what) {
    if (!core.nested)
        return false;
    Log::Warning(fmt::format("Tween::{} ignored: the tween is played by its sequence", what));
    return true;
}
}  // namespace

Tween::Tween(std::shared_ptr<detail::TweenCore> core) noexcept : core_(std::move(core)) {}

// Setters reach the core through here, so an empty handle fails with a clear message and not a
// null dereference.
detail::TweenCore& Tween::Core() const {
    if (!core_)
        throw std::logic_error("the tween handle is empty");
    return *core_;
}

Tween& Tween::SetDelay(float seconds) {
    detail::TweenCore& c = Core();
    // Runs before the killed test, so the argument is checked even on a dead tween; a value that
    // passes is then dropped silently.
    detail::CheckTweenSeconds(seconds, "SetDelay");
    // Must come before the editable check: a tween that had begun and was then killed would
    // otherwise throw instead of being ignored.
    if (c.killed)
        return *this;
    RequireTimingEditable(c, "SetDelay");
    c.delay = seconds;
    return *this;
}

// Unlike delay and loops, the ease has no guard and can be changed while the tween plays or sits
// in a sequence.
Tween& Tween::SetEase(Ease ease) {
    Core().ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    detail::TweenCore& c = Core();
    if (c.killed)
        return *this;
    RequireTimingEditable(c, "SetLoops");
    // The stored count is either -1 or at least 1: SetLoops(-5) stores -1 and SetLoops(0) stores
    // 1.
    c.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    c.loopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
    Core().unscaled = unscaledTime;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    detail::TweenCore& c = Core();
    if (c.killed)
        return *this;
    // Only stepping matters here, so a tween already placed in a sequence can still be made
    // relative before it first moves.
    RequireUnstepped(c, "SetRelative");
    c.SetRelative(relative);
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    return SetLink(object.Lifetime());
}

// Links add up: each call appends one and earlier links stay.
Tween& Tween::SetLink(std::weak_ptr<const void> lifetime) {
    detail::TweenCore& c = Core();
    const std::weak_ptr<const void> empty;
    // Being equivalent to a default weak_ptr in owner order means this pointer never had an owner.
    // Testing expired() would not do, because it is also true for an object that has since died,
    // and such a link is accepted here.
    if (!lifetime.owner_before(empty) && !empty.owner_before(lifetime)) {
        throw std::invalid_argument("SetLink: the lifetime is empty");
    }
    if (c.killed)
        return *this;
    if (c.nested)
        throw std::logic_error("SetLink: the tween is inside a sequence (link the sequence)");
    c.links.push_back(std::move(lifetime));
    return *this;
}

// Allowed inside a sequence as long as the tween has not been stepped.
Tween& Tween::From() {
    detail::TweenCore& c = Core();
    if (c.killed)
        return *this;
    RequireUnstepped(c, "From");
    c.FromCurrent();
    return *this;
}

namespace {
// The one body of the From(value) overloads: the start value is set at once, before the first step.
template <class V>
Tween& FromValueOf(Tween& tween, detail::TweenCore& core, const V& value) {
    // A dead tween is left alone, so no start value gets written for an animation that will not
    // run.
    if (core.killed)
        return tween;
    RequireUnstepped(core, "From");
    core.FromValue(value);
    return tween;
}
}  // namespace

Tween& Tween::From(float value) {
    return FromValueOf(*this, Core(), value);
}
Tween& Tween::From(const glm::vec2& value) {
    return FromValueOf(*this, Core(), value);
}
Tween& Tween::From(const glm::vec3& value) {
    return FromValueOf(*this, Core(), value);
}
Tween& Tween::From(const glm::vec4& value) {
    return FromValueOf(*this, Core(), value);
}
Tween& Tween::From(const glm::quat& value) {
    return FromValueOf(*this, Core(), value);
}

// One callback is held, so a second call replaces the first. On a killed tween the callback is
// discarded.
Tween& Tween::OnStart(std::function<void()> callback) {
    detail::TweenCore& c = Core();
    if (!c.killed)
        c.onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    detail::TweenCore& c = Core();
    if (!c.killed)
        c.onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    detail::TweenCore& c = Core();
    if (!c.killed)
        c.onComplete = std::move(callback);
    return *this;
}

// Does nothing on an empty or killed handle, so repeated calls are harmless. With complete set,
// finishing is left to CompleteNow; otherwise only the flag is set and no callback is run from
// here.
void Tween::Kill(bool complete) {
    if (!core_ || core_->killed)
        return;
    // Comes after the killed test, so a dead tween in a sequence logs no warning.
    if (IgnoredInSequence(*core_, "Kill"))
        return;
    if (complete) {
        core_->CompleteNow();
    } else {
        core_->killed = true;
    }
}

void Tween::Complete() {
    Kill(true);
}

void Tween::Pause() {
    if (!core_ || core_->killed || IgnoredInSequence(*core_, "Pause"))
        return;
    core_->paused = true;
}

// Only lifts the pause; it does not rewind the tween or revive a killed one.
void Tween::Play() {
    if (!core_ || core_->killed || IgnoredInSequence(*core_, "Play"))
        return;
    core_->paused = false;
}

bool Tween::IsActive() const noexcept {
    return core_ && !core_->killed;
}
// Means neither killed nor paused. The started flag is not consulted, so a tween that has not
// started yet can report true.
bool Tween::IsPlaying() const noexcept {
    return IsActive() && !core_->paused;
}
// Separate from killed: Kill(false) makes a tween inactive without marking it done.
bool Tween::IsComplete() const noexcept {
    return core_ && core_->done;
}
bool Tween::IsStarted() const noexcept {
    return core_ && core_->started;
}

// The delay is not included. A duration of 2 with 3 loops gives 6 with includeLoops and 2 without.
float Tween::Duration(bool includeLoops) const noexcept {
    if (!core_)
        return 0.0f;
    if (!includeLoops)
        return core_->duration;
    // Asked before the multiplication, because a stored loop count of -1 would give a negative
    // length.
    if (core_->Endless())
        return std::numeric_limits<float>::infinity();
    return core_->duration * static_cast<float>(core_->loops);
}

int Tween::Loops() const noexcept {
    return core_ ? core_->loops : 0;
}
long long Tween::CompletedLoops() const noexcept {
    if (!core_)
        return 0;
    // While the tween runs, the index of the current loop equals the number finished; done adds
    // the last one. A tween of 3 loops reports 2 during the third and 3 once done. Widening before
    // the addition keeps it from overflowing an int.
    return core_->done ? static_cast<long long>(core_->loop) + 1 : static_cast<long long>(core_->loop);
}
Ease Tween::GetEase() const noexcept {
    // An empty handle has no ease of its own, so it reports OutQuad.
    return core_ ? core_->ease : Ease::OutQuad;
}
bool Tween::IsUnscaled() const noexcept {
    return core_ && core_->unscaled;
}

// ---- Sequence ----

Sequence::Sequence(std::shared_ptr<detail::SequenceCore> core) noexcept : Tween(std::move(core)) {}

// The static_cast is not checked at run time; it relies on the constructor taking nothing but a
// SequenceCore. An empty sequence throws inside Core().
detail::SequenceCore& Sequence::SequenceCoreRef() const {
    return static_cast<detail::SequenceCore&>(Core());
}

// Starts the tween at the sequence's present duration: if the sequence is 2 seconds long so far,
// the tween is placed at second 2.
Sequence& Sequence::Append(const Tween& tween) {
    detail::SequenceCore& s = SequenceCoreRef();
    s.PlaceTween(s.duration, tween.core_, "Sequence::Append");
    return *this;
}

// Differs from Append only in the start time, using lastStart, so the tween runs alongside earlier
// content and not after it.
Sequence& Sequence::Join(const Tween& tween) {
    detail::SequenceCore& s = SequenceCoreRef();
    s.PlaceTween(s.lastStart, tween.core_, "Sequence::Join");
    return *this;
}

// The time is a position on the sequence's timeline, not an offset from the last tween.
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
    SequenceCoreRef().PlaceTween(atSeconds, tween.core_, "Sequence::Insert");
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    SequenceCoreRef().PrependTween(tween.core_, "Sequence::Prepend");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    SequenceCoreRef().AddInterval(seconds, "Sequence::AppendInterval");
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    SequenceCoreRef().Shift(seconds, "Sequence::PrependInterval");
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    detail::SequenceCore& s = SequenceCoreRef();
    // The callback takes its place at the present end, so tweens appended later start from that
    // same time.
    s.PlaceCallback(s.duration, std::move(callback), "Sequence::AppendCallback");
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback) {
    SequenceCoreRef().PlaceCallback(atSeconds, std::move(callback), "Sequence::InsertCallback");
    return *this;
}

// This and the setters below forward to Tween and return Sequence&, so a chain can go on with
// Append or Join after a shared setting.
Sequence& Sequence::SetDelay(float seconds) {
    Tween::SetDelay(seconds);
    return *this;
}
Sequence& Sequence::SetEase(Ease ease) {
    Tween::SetEase(ease);
    return *this;
}
Sequence& Sequence::SetLoops(int loops, LoopType type) {
    Tween::SetLoops(loops, type);
    return *this;
}
Sequence& Sequence::SetUpdate(bool unscaledTime) {
    Tween::SetUpdate(unscaledTime);
    return *this;
}
Sequence& Sequence::SetLink(const Object& object) {
    Tween::SetLink(object);
    return *this;
}
Sequence& Sequence::SetLink(std::weak_ptr<const void> lifetime) {
    Tween::SetLink(std::move(lifetime));
    return *this;
}
Sequence& Sequence::OnStart(std::function<void()> callback) {
    Tween::OnStart(std::move(callback));
    return *this;
}
Sequence& Sequence::OnUpdate(std::function<void()> callback) {
    Tween::OnUpdate(std::move(callback));
    return *this;
}
Sequence& Sequence::OnComplete(std::function<void()> callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

// ---- factories ----

namespace DOTween {

// type_identity_t keeps the getter and setter out of deduction: T comes from endValue alone, and
// lambdas can then convert to std::function.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         const T& endValue, float duration) {
    auto core =
        std::make_shared<detail::ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    return detail::RegisterTween(core, nullptr);
}

template <TweenValue T>
Tween To(const Object& target, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, const T& endValue, float duration) {
    auto core =
        std::make_shared<detail::ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration);
    // Registers the tween under the target's address, the same key that DOKill passes to
    // KillTarget.
    return detail::RegisterTween(core, &target);
}

// The template bodies live in this source file, so other files can link only against the types
// listed here. A new value type needs a line in both groups.
template Tween To<float>(std::function<float()>, std::function<void(float)>, const float&, float);
template Tween To<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, const glm::vec2&,
                             float);
template Tween To<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, const glm::vec3&,
                             float);
template Tween To<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, const glm::vec4&,
                             float);
template Tween To<glm::quat>(std::function<glm::quat()>, std::function<void(glm::quat)>, const glm::quat&,
                             float);
template Tween To<float>(const Object&, std::function<float()>, std::function<void(float)>, const float&,
                         float);
template Tween To<glm::vec2>(const Object&, std::function<glm::vec2()>, std::function<void(glm::vec2)>,
                             const glm::vec2&, float);
template Tween To<glm::vec3>(const Object&, std::function<glm::vec3()>, std::function<void(glm::vec3)>,
                             const glm::vec3&, float);
template Tween To<glm::vec4>(const Object&, std::function<glm::vec4()>, std::function<void(glm::vec4)>,
                             const glm::vec4&, float);
template Tween To<glm::quat>(const Object&, std::function<glm::quat()>, std::function<void(glm::quat)>,
                             const glm::quat&, float);

engine::Sequence Sequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // Returns a plain Tween, which is dropped; the handle below is built from the same core to
    // keep the Sequence type.
    detail::RegisterTween(core, nullptr);
    // The engine:: prefix is needed because inside this namespace the function's name hides the
    // class.
    return engine::Sequence(core);
}

// Acts on the current runtime only; tweens of other runtimes are left running.
int KillAll(bool complete) {
    return TweenManager::Of(Runtime::Current()).KillAll(complete);
}

int TotalActiveTweens() {
    return TweenManager::Of(Runtime::Current()).ActiveCount();
}

}  // namespace DOTween

// Asks the target's own runtime and not the current one, so it finds the tweens even while another
// runtime is current.
int DOKill(const Object& target, bool complete) {
    return TweenManager::Of(target.runtime()).KillTarget(&target, complete);
}

}  // namespace engine
