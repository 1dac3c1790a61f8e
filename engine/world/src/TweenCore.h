#pragma once
// The state machines behind engine::Tween handles (private to the engine).
//
// TweenCore holds what every tween shares: delay, loops, ease, callbacks, the target links and the position
// (current loop and seconds into it). It walks loop boundaries and asks its kind to render the eased fraction
// of a loop. A root tween is moved by Advance (its frame step); a tween inside a sequence is moved by the
// sequence through GotoElapsed (a point of its own timeline). ValueTweener<T> renders a start-to-end value
// through a getter and a setter; SequenceCore renders a timeline of elements.

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/world/Tween.h"

namespace engine {
class Object;
class Runtime;
class TweenManager;
}  // namespace engine

namespace engine::detail {

using TweenAnyValue = std::variant<float, glm::vec2, glm::vec3, glm::vec4, glm::quat>;

// Throws std::invalid_argument unless seconds is finite and >= 0.
void CheckTweenSeconds(float seconds, const char* what);

class TweenCore {
public:
    TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore() = default;

    // ---- settings ----
    float delay = 0.0f;
    float duration = 0.0f;  // one loop
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool paused = false;
    const void* target = nullptr;           // identity for DOKill
    const TweenManager* manager = nullptr;  // the service that runs it (identity only)
    std::vector<std::weak_ptr<const void>> links;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // ---- state ----
    bool killed = false;   // completed and removed, or killed: inert from now on
    bool done = false;     // stands at its end
    bool started = false;  // past its delay, start values read
    bool stepped = false;  // moved at least once (by the service or by its sequence)
    bool nested = false;   // played by a sequence
    float delayElapsed = 0.0f;
    std::int64_t loop = 0;  // the current loop
    float position = 0.0f;  // seconds into the current loop

    bool Endless() const noexcept { return loops < 0; }
    // Delay plus every loop; +infinity when endless.
    float FullDuration() const noexcept;
    bool LinksExpired() const noexcept;

    // A root tween's frame step by `dt` seconds (>= 0).
    void Advance(float dt);
    // Played by a sequence: brings the tween to `local` seconds of its own timeline (delay included, clamped
    // to [0, FullDuration]). `silent` suppresses callbacks (rewinds and fast-forwards of restarting
    // sequences).
    void GotoElapsed(float local, bool silent);
    // Jumps to the end (an endless tween: the end of its current loop), calls OnUpdate and OnComplete, and is
    // then killed. Deferred to the end of the current step when called from inside one of its own callbacks.
    // A tween whose links have expired is killed without completing.
    void CompleteNow();
    // Drops the callbacks and whatever reaches the target, once the tween is dead.
    virtual void Release();

    // Value tweens accept these; other kinds throw std::logic_error.
    virtual void SetRelative(bool relative);
    virtual void FromCurrent();
    virtual void FromValue(const TweenAnyValue& value);

    virtual const char* KindName() const noexcept = 0;

protected:
    // Reads start values (once, when the tween starts).
    virtual void Startup() {}
    // Writes the state of the eased fraction of a loop.
    virtual void Render(float eased, bool silent) = 0;
    // A Restart loop boundary was crossed forwards (back to the start) or backwards (to the end).
    virtual void Wrap(bool forwards) { (void)forwards; }

private:
    struct BusyScope;

    void AdvanceBody(float dt);
    void Start(bool silent);
    void SeekLoop(std::int64_t targetLoop, float targetPos, bool silent);
    float EasedFraction(std::int64_t loopIndex, float pos) const noexcept;
    void Fire(const std::function<void()>& callback) const;

    bool busy_ = false;
    bool completeRequested_ = false;
};

// ---- value arithmetic of the value types ----

template <TweenValue T>
T TweenLerp(const T& a, const T& b, float t) {
    if constexpr (std::same_as<T, glm::quat>) {
        return geo::Slerp(a, b, t);
    } else {
        const T change = b - a;
        const T part = change * t;
        return a + part;
    }
}

// The end of a relative tween: start + offset (for rotations, the offset turned about the start's own axes).
template <TweenValue T>
T TweenOffset(const T& start, const T& offset) {
    if constexpr (std::same_as<T, glm::quat>) {
        return geo::NormalizeQuaternion(start * offset);
    } else {
        return start + offset;
    }
}

template <TweenValue T>
T TweenRound(const T& value) {
    if constexpr (std::same_as<T, float>) {
        return std::round(value);
    } else if constexpr (std::same_as<T, glm::quat>) {
        return value;
    } else {
        T out = value;
        for (int i = 0; i < T::length(); ++i)
            out[i] = std::round(value[i]);
        return out;
    }
}

template <TweenValue T>
T TweenConvert(const TweenAnyValue& value) {
    if (const T* exact = std::get_if<T>(&value))
        return *exact;
    if constexpr (std::same_as<T, glm::vec2> || std::same_as<T, glm::vec3> || std::same_as<T, glm::vec4>) {
        if (const float* scalar = std::get_if<float>(&value))
            return T(*scalar);
    }
    if constexpr (std::same_as<T, glm::quat>) {
        if (const glm::vec3* euler = std::get_if<glm::vec3>(&value))
            return geo::EulerToQuaternion(*euler);
    }
    throw std::invalid_argument("From: the value's type does not match the tween's value type");
}

// A value run from a start to an end through a getter and a setter.
template <TweenValue T>
class ValueTweener : public TweenCore {
public:
    ValueTweener(std::function<T()> get, std::function<void(T)> set, const T& endValue, float seconds)
        : getter(std::move(get)), setter(std::move(set)), endSetting(endValue) {
        if (!getter || !setter)
            throw std::invalid_argument("a tween needs a getter and a setter");
        CheckTweenSeconds(seconds, "a tween's duration");
        duration = seconds;
    }

    std::function<T()> getter;
    std::function<void(T)> setter;
    T start{};
    T end{};
    T endSetting{};  // the end value as given (an offset when relative)
    bool relative = false;
    bool fromSet = false;
    bool snapping = false;  // writes values rounded to whole numbers

    void SetRelative(bool value) override { relative = value; }

    void FromCurrent() override {
        const T now = getter();
        start = relative ? TweenOffset(now, endSetting) : endSetting;
        endSetting = now;
        relative = false;
        fromSet = true;
        Write(start);
    }

    void FromValue(const TweenAnyValue& value) override {
        start = TweenConvert<T>(value);
        fromSet = true;
        Write(start);
    }

    void Release() override {
        getter = nullptr;
        setter = nullptr;
        TweenCore::Release();
    }

    const char* KindName() const noexcept override { return "value tween"; }

    // The value at an eased fraction: exactly the start at 0 and exactly the end at 1.
    virtual T Evaluate(float eased) const {
        if (eased <= 0.0f)
            return start;
        if (eased >= 1.0f)
            return end;
        return TweenLerp(start, end, eased);
    }

protected:
    void Startup() override {
        if (!fromSet)
            start = getter();
        end = relative ? TweenOffset(start, endSetting) : endSetting;
    }

    void Render(float eased, bool silent) override {
        (void)silent;
        Write(Evaluate(eased));
    }

    void Write(const T& value) { setter(snapping ? TweenRound(value) : value); }
};

// A timeline of tweens and callbacks.
class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }

    // Places a tween (validated here) or a callback at `at` seconds.
    void PlaceTween(float at, const std::shared_ptr<TweenCore>& tween, const char* what);
    // Moves every element later by the tween's length and places the tween at 0.
    void PrependTween(const std::shared_ptr<TweenCore>& tween, const char* what);
    void PlaceCallback(float at, std::function<void()> callback, const char* what);
    // Moves every element `seconds` later (for Prepend).
    void Shift(float seconds, const char* what);
    void AddInterval(float seconds, const char* what);
    // Where Join places the next element.
    float lastStart = 0.0f;

    void Release() override;
    const char* KindName() const noexcept override { return "sequence"; }

    // Throws unless elements may still be added.
    void CheckEditable(const char* what) const;

protected:
    void Render(float eased, bool silent) override;
    void Wrap(bool forwards) override;

private:
    struct Element {
        float start = 0.0f;
        float length = 0.0f;
        std::shared_ptr<TweenCore> tween;  // or
        std::function<void()> callback;
    };

    void CheckChild(const std::shared_ptr<TweenCore>& tween, const char* what) const;
    void Place(float at, const std::shared_ptr<TweenCore>& tween);
    void Seek(float target, bool silent);

    std::vector<Element> elements_;
    float playhead_ = 0.0f;
    bool fresh_ = true;  // nothing at the playhead has been played yet (start of a pass)
};

// Sets the target identity and link, registers the tween with the service of the target's runtime (or of the
// current runtime) and returns its handle.
Tween RegisterTween(const std::shared_ptr<TweenCore>& tween, const Object* target);
Runtime& TweenRuntime(const Object* target);

}  // namespace engine::detail
