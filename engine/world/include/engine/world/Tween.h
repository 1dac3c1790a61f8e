#pragma once
// Tweens: values that run from a start to an end over time, stepped by the runtime's tween service
// (engine::TweenManager, in FramePhase::AfterRoutines of every frame).
//
//     engine::DOLocalMoveY(panel.transform(), offset, 0.65f).SetRelative();
//     engine::DOScale(finger, 0.85f, 0.35f).From(1.0f).SetEase(engine::Ease::InOutCubic)
//         .SetLoops(-1, engine::LoopType::Yoyo).SetUpdate(true);
//     _fade.Kill();                                             // an empty or finished handle does nothing
//     _fade = engine::DOTween::To<float>(group, [&group] { return group.alpha(); },
//                                        [&group](float a) { group.alpha(a); }, 1.0f, 0.25f)
//                 .OnComplete([this] { StartBlink(); });
//
// Life of a tween. A factory (DOTween::To, DOMove, DOTween::Sequence, ...) creates the tween and registers it
// with the tween service of the runtime of its target (the current runtime when it has none). A tween created
// before the tween phase of a frame takes its first step in that frame (later ones in the next frame). A step
// advances it by the frame's scaled delta (SetUpdate(true): the real delta, so it keeps running while the
// game is slowed or stopped). It first waits out its delay; then it starts: it reads its start value from the
// target (unless From gave one), turns a relative end into start + end, and calls OnStart. Every step then
// writes the value of its position and calls OnUpdate; when its last loop ends it writes the exact end value,
// calls OnComplete and is removed. Kill() removes it where it stands, without completing; Kill(true) /
// Complete() jump to the end first.
//
// A tween dies with its target: when the object it animates (or any object it is linked to with SetLink, or,
// for a sequence, the target of any tween inside it) has been destroyed, the service kills it before its next
// step, without completing and without calling back. An exception escaping a callback is logged and kills
// that tween.
//
// Settings return the handle for chaining. Timing settings (delay, loops) and links are refused with
// std::logic_error once the tween has been stepped or put into a sequence, start-value settings (relative,
// From) once it has been stepped; ease, update time and callbacks may change at any time. A setting on an
// empty handle throws std::logic_error; on a finished tween it does nothing. Main thread only.
//
// Building a target shortcut (for controls outside the engine core): write a one-liner over DOTween::To with
// the target object, so that the tween dies with the target and DOKill(target) finds it; the getter and
// setter may capture the target by reference, since they are never called once the target is destroyed:
//
//     inline engine::Tween DOFillAmount(Image& image, float endValue, float duration) {
//         return engine::DOTween::To<float>(image, [&image] { return image.fillAmount(); },
//                                           [&image](float v) { image.fillAmount(v); }, endValue, duration);
//     }

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/world/TweenEase.h"

namespace engine {

class Object;

namespace detail {
class TweenCore;
class SequenceCore;
}  // namespace detail

// What a tween does at the end of each loop but the last: Restart jumps back to the start, Yoyo runs
// backwards (the eased curve played in reverse), so an even loop count of a yoyo ends where it started.
enum class LoopType { Restart, Yoyo };

// The value types a tween can run: reals and vectors are interpolated per component; rotations by the shorter
// spherical arc.
template <class T>
concept TweenValue = std::same_as<T, float> || std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> ||
    std::same_as<T, glm::vec4> || std::same_as<T, glm::quat>;

// A shared handle to one tween (copies refer to the same tween). A default-constructed handle is empty.
class Tween {
public:
    Tween() noexcept = default;
    explicit Tween(std::shared_ptr<detail::TweenCore> core) noexcept;

    // ---- settings ----
    // Seconds to wait before starting (>= 0 and finite, else std::invalid_argument).
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // Number of plays: 1 (the default; 0 reads as 1), n, or -1 for endless (any negative number).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on real (unscaled) time; false (the default): on scaled game time.
    Tween& SetUpdate(bool unscaledTime);
    // The end value is taken as an offset from the start value (value tweens only).
    Tween& SetRelative(bool relative = true);
    // Ties the tween's life to another object (it is killed, without completing, once the object is
    // destroyed).
    Tween& SetLink(const Object& object);
    Tween& SetLink(std::weak_ptr<const void> lifetime);
    // Runs from the end value given at creation (after SetRelative: the current value plus it) to the value
    // the target has now; the target takes the start value at once (value tweens only).
    Tween& From();
    // Runs from `value` to the end value; the target takes `value` at once. The type must be the tween's
    // value type, except that a real fills every component of a vector tween and Euler angles (degrees) give
    // a rotation (std::invalid_argument otherwise; value tweens only).
    Tween& From(float value);
    Tween& From(const glm::vec2& value);
    Tween& From(const glm::vec3& value);
    Tween& From(const glm::vec4& value);
    Tween& From(const glm::quat& value);
    // Callbacks: when the tween starts (after its delay), after every step that moved it, and when it
    // completes.
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // ---- control ----
    // Stops the tween; with `complete` it first jumps to its end (an endless tween: the end of its current
    // loop) and calls OnComplete. Nothing for an empty or finished handle. A tween inside a sequence is
    // controlled by its sequence: these calls are ignored for it (with a warning).
    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();

    // ---- state ----
    bool IsEmpty() const noexcept { return core_ == nullptr; }
    // Not yet completed or killed (a paused tween is active).
    bool IsActive() const noexcept;
    // Active and not paused.
    bool IsPlaying() const noexcept;
    // Has reached its end (for a tween inside a sequence: stands at its end now).
    bool IsComplete() const noexcept;
    // Past its delay.
    bool IsStarted() const noexcept;
    // Seconds of one loop, or of all loops (+infinity when endless); the delay is not included.
    float Duration(bool includeLoops = true) const noexcept;
    int Loops() const noexcept;
    // Loops finished so far.
    long long CompletedLoops() const noexcept;
    Ease GetEase() const noexcept;
    bool IsUnscaled() const noexcept;

    friend bool operator==(const Tween& a, const Tween& b) noexcept { return a.core_ == b.core_; }

protected:
    detail::TweenCore& Core() const;  // throws std::logic_error for an empty handle

    std::shared_ptr<detail::TweenCore> core_;

private:
    friend class Sequence;
};

// A timeline of tweens, intervals and callbacks played as one tween. Elements are placed when added: Append
// at the current end, Join at the start of the element added last, Insert at a given time, Prepend before
// everything. A tween put into a sequence leaves the service's own list and is played by the sequence; it
// must not have been stepped yet, nor be endless, nor be in another sequence (std::logic_error /
// std::invalid_argument). Elements are added only before the sequence is first stepped and while it is not
// itself inside a sequence.
//
// Playing: the elements that the playhead reaches or crosses are brought to the playhead's time in the order
// they were added (in reverse order when it runs backwards); a callback runs each time the playhead crosses
// it. At a restart the tweens go back to their start values (the last added first) before the next loop
// begins. A sequence's ease (Linear by default) warps its whole timeline. A frame that spans more than two
// whole loops plays the first and the last two of them; the callbacks of the loops between are skipped.
class Sequence : public Tween {
public:
    Sequence() noexcept = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) noexcept;

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

    // The settings of Tween, returning the sequence.
    Sequence& SetDelay(float seconds);
    Sequence& SetEase(Ease ease);
    Sequence& SetLoops(int loops, LoopType type = LoopType::Restart);
    Sequence& SetUpdate(bool unscaledTime);
    Sequence& SetLink(const Object& object);
    Sequence& SetLink(std::weak_ptr<const void> lifetime);
    Sequence& OnStart(std::function<void()> callback);
    Sequence& OnUpdate(std::function<void()> callback);
    Sequence& OnComplete(std::function<void()> callback);

private:
    detail::SequenceCore& SequenceCoreRef() const;
};

namespace DOTween {

// A tween of any value reached through a getter and a setter, in the current runtime.
template <TweenValue T>
Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
         const T& endValue, float duration);
// The same with a target object: the tween runs in the target's runtime, dies with the target, and is found
// by DOKill(target).
template <TweenValue T>
Tween To(const Object& target, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, const T& endValue, float duration);

// An empty sequence in the current runtime.
engine::Sequence Sequence();

// Kills every tween of the current runtime's service (completing them first with `complete`); returns how
// many.
int KillAll(bool complete = false);
// Tweens of the current runtime's service not yet completed or killed (tweens inside sequences not counted).
int TotalActiveTweens();

}  // namespace DOTween

// Kills the tweens whose target is `target` (completing them first with `complete`); returns how many.
int DOKill(const Object& target, bool complete = false);

}  // namespace engine
