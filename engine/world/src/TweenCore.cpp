/*
 * Steps tweens through time: elapsed seconds become a loop index and a position, those become an
 * eased fraction, and the virtual Render applies it. Advance, GotoElapsed and CompleteNow all go
 * through SeekLoop. For a sequence, Render moves a playhead through Seek, which calls GotoElapsed
 * on its children, so nested sequences recurse down the same path. Setters and callbacks can run
 * in the middle of a step and kill the tween, so killed is tested again after such calls. A
 * sequence must be filled before its first step, because stepped closes it to editing.
 */
#include "TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine::detail {

void CheckTweenSeconds(float seconds, const char* what) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument(fmt::format("{} must be finite and >= 0 (got {})", what, seconds));
    }
}

// ---- TweenCore ----

struct TweenCore::BusyScope {
    bool& flag;
    explicit BusyScope(bool& f) noexcept : flag(f) { flag = true; }
    // Also runs when a callback throws, so the flag cannot stay set after the step is abandoned.
    ~BusyScope() { flag = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;
};

float TweenCore::FullDuration() const noexcept {
    if (Endless())
        return std::numeric_limits<float>::infinity();
    const float loopsTime = duration * static_cast<float>(loops);
    return delay + loopsTime;
}

bool TweenCore::LinksExpired() const noexcept {
    // With no links this is false, so an unlinked tween never expires; with several, one dead link
    // is enough.
    return std::any_of(links.begin(), links.end(),
                       [](const std::weak_ptr<const void>& l) { return l.expired(); });
}

void TweenCore::Release() {
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
    links.clear();
}

void TweenCore::SetRelative(bool) {
    throw std::logic_error(fmt::format("SetRelative: a {} has no start value", KindName()));
}

void TweenCore::FromCurrent() {
    throw std::logic_error(fmt::format("From: a {} has no start value", KindName()));
}

void TweenCore::FromValue(const TweenAnyValue&) {
    throw std::logic_error(fmt::format("From: a {} has no start value", KindName()));
}

void TweenCore::Fire(const std::function<void()>& callback) const {
    if (!callback)
        return;
    // A copy, so that a callback replacing its own slot does not destroy itself while it runs.
    const std::function<void()> call = callback;
    call();
}

void TweenCore::Start(bool silent) {
    started = true;
    loop = 0;
    position = 0.0f;
    // Start values are read before OnStart runs, so what that callback changes does not alter
    // them.
    Startup();
    if (!silent)
        Fire(onStart);
}

float TweenCore::EasedFraction(std::int64_t loopIndex, float pos) const noexcept {
    // A loop of zero length counts as finished, which also avoids dividing by zero.
    float f = 1.0f;
    if (duration > 0.0f)
        f = std::clamp(pos / duration, 0.0f, 1.0f);
    // Odd loops of a yoyo run backwards, and the ease applies to the mirrored fraction: 0.5 s into
    // loop 1 of 2 s gives 0.25, then 0.75, which OutQuad turns into 0.9375.
    if (loopType == LoopType::Yoyo && (loopIndex & 1) != 0)
        f = 1.0f - f;
    return EvaluateEase(ease, f);
}

void TweenCore::SeekLoop(std::int64_t targetLoop, float targetPos, bool silent) {
    // Each loop left behind is first rendered at its end. Going from loop 0 to 10 renders 0, moves
    // to 1, adds (10 - 1 - 1) & ~1 = 8, then renders 9 before the final position in 10.
    while (loop < targetLoop) {
        Render(EasedFraction(loop, duration), silent);
        if (killed)
            return;
        ++loop;
        position = 0.0f;
        if (loopType == LoopType::Restart)
            Wrap(true);
        // A step spanning many loops plays the first and the last two; the ones between are skipped (an even
        // number, so that a yoyo keeps its direction).
        if (targetLoop - loop > 2)
            loop += (targetLoop - loop - 1) & ~std::int64_t{1};
    }
    // Going backwards, each loop is left through its start, and no loops are skipped.
    while (loop > targetLoop) {
        Render(EasedFraction(loop, 0.0f), silent);
        if (killed)
            return;
        --loop;
        position = duration;
        if (loopType == LoopType::Restart)
            Wrap(false);
    }
    Render(EasedFraction(loop, targetPos), silent);
    position = targetPos;
}

void TweenCore::Advance(float dt) {
    if (killed)
        return;
    stepped = true;
    {
        BusyScope busy(busy_);
        AdvanceBody(dt);
    }
    // Runs a completion that a callback asked for during the step. The scope above must have
    // closed first, or CompleteNow would find busy_ set and defer again.
    if (completeRequested_ && !killed) {
        completeRequested_ = false;
        CompleteNow();
    }
}

void TweenCore::AdvanceBody(float dt) {
    if (!started) {
        delayElapsed += dt;
        if (delayElapsed < delay)
            return;
        // Time beyond the delay carries into the first loop: with a delay of 0.5 and 0.6 elapsed,
        // 0.1 is played now.
        dt = delayElapsed - delay;
        Start(false);
        if (killed)
            return;
    }
    std::int64_t targetLoop = loop;
    float targetPos = position + dt;
    bool completes = false;
    // Without a length there is nothing to divide by: a finite tween jumps to its last loop and
    // completes, an endless one renders position 0 of the same loop at each step.
    if (duration <= 0.0f) {
        targetPos = 0.0f;
        if (!Endless()) {
            targetLoop = loops - 1;
            completes = true;
        }
    } else if (targetPos >= duration) {
        // For a duration of 2, position 1.5 and a step of 3 give 4.5, so two loops are crossed and
        // 0.5 s remains.
        float wraps = std::floor(targetPos / duration);
        const float whole = wraps * duration;
        targetPos = targetPos - whole;
        // Float rounding can leave the remainder slightly below zero or still at a full duration;
        // both cases are brought back into [0, duration).
        if (targetPos < 0.0f)
            targetPos = 0.0f;
        if (targetPos >= duration) {
            targetPos = 0.0f;
            wraps = wraps + 1.0f;
        }
        // Casting a float beyond the int64 range is undefined, so the count is capped before the
        // conversion.
        constexpr float kMaxWraps = 1e15f;
        targetLoop = loop + static_cast<std::int64_t>(std::min(wraps, kMaxWraps));
    }
    // The last loop stops at its full duration instead of wrapping to the start of a loop that
    // does not exist.
    if (!Endless() && targetLoop >= loops) {
        targetLoop = loops - 1;
        targetPos = duration;
        completes = true;
    }
    SeekLoop(targetLoop, targetPos, false);
    if (killed)
        return;
    Fire(onUpdate);
    if (killed)
        return;
    if (completes) {
        // OnComplete still sees killed as false. A CompleteNow call made inside it is only
        // recorded, and Advance then ignores the request because the tween is dead.
        done = true;
        Fire(onComplete);
        killed = true;
    }
}

void TweenCore::GotoElapsed(float local, bool silent) {
    if (killed)
        return;
    stepped = true;
    BusyScope busy(busy_);
    if (local < delay) {
        // Before its delay has passed, an unstarted tween has read no start values and has nothing
        // to restore; a started one goes back to its first loop's start.
        if (!started)
            return;
        SeekLoop(0, 0.0f, silent);
        done = false;
        return;
    }
    if (!started) {
        delayElapsed = delay;
        Start(silent);
        if (killed)
            return;
    }
    // Reaching the end does not kill the tween here, unlike in Advance, because the sequence may
    // rewind and replay it.
    const bool atEnd = local >= FullDuration();
    std::int64_t targetLoop = loops - 1;
    float targetPos = duration;
    if (!atEnd && duration > 0.0f) {
        const float inner = local - delay;
        const float wraps = std::floor(inner / duration);
        // Rounding in the division could name a loop past the last one, so the index is limited.
        targetLoop = std::min(static_cast<std::int64_t>(wraps), static_cast<std::int64_t>(loops - 1));
        const float whole = static_cast<float>(targetLoop) * duration;
        targetPos = std::clamp(inner - whole, 0.0f, duration);
    }
    SeekLoop(targetLoop, targetPos, silent);
    if (killed)
        return;
    if (!silent)
        Fire(onUpdate);
    if (killed)
        return;
    if (!atEnd) {
        // OnComplete fires once on arrival, and again only after the tween has been moved back
        // from its end.
        done = false;
    } else if (!done) {
        done = true;
        if (!silent)
            Fire(onComplete);
    }
}

void TweenCore::CompleteNow() {
    if (killed || nested)
        return;
    // SeekLoop is in progress further up the stack, so moving the loop and position now would
    // disturb it.
    if (busy_) {
        completeRequested_ = true;
        return;
    }
    if (LinksExpired()) {
        killed = true;
        return;
    }
    stepped = true;
    try {
        BusyScope busy(busy_);
        if (!started) {
            delayElapsed = delay;
            Start(false);
        }
        // The end is that of the last loop, not always the end value: a yoyo of 2 loops finishes
        // on its start value.
        if (!killed)
            SeekLoop(Endless() ? loop : loops - 1, duration, false);
        if (!killed)
            Fire(onUpdate);
        if (!killed) {
            done = true;
            Fire(onComplete);
        }
    } catch (...) {
        killed = true;
        throw;
    }
    killed = true;
}

// ---- SequenceCore ----

void SequenceCore::CheckEditable(const char* what) const {
    if (killed)
        throw std::logic_error(fmt::format("{}: the sequence has finished", what));
    // Since stepped is set before any callback can run, a sequence's own callbacks cannot edit it
    // either.
    if (stepped)
        throw std::logic_error(fmt::format("{}: the sequence is already playing", what));
    if (nested)
        throw std::logic_error(fmt::format("{}: the sequence is inside another sequence", what));
}

void SequenceCore::CheckChild(const std::shared_ptr<TweenCore>& tween, const char* what) const {
    if (!tween)
        throw std::invalid_argument(fmt::format("{}: the tween handle is empty", what));
    if (tween.get() == this)
        throw std::invalid_argument(fmt::format("{}: a sequence cannot contain itself", what));
    if (tween->killed)
        throw std::invalid_argument(fmt::format("{}: the tween has finished", what));
    if (tween->nested)
        throw std::logic_error(fmt::format("{}: the tween is already inside a sequence", what));
    if (tween->stepped)
        throw std::logic_error(fmt::format("{}: the tween is already playing", what));
    if (tween->Endless())
        throw std::invalid_argument(fmt::format("{}: an endless tween cannot be in a sequence", what));
    if (tween->manager != manager) {
        throw std::invalid_argument(fmt::format("{}: the tween belongs to another runtime", what));
    }
}

void SequenceCore::Place(float at, const std::shared_ptr<TweenCore>& tween) {
    Element e;
    e.start = at;
    // The length is measured once, so delay, duration and loops have to be set before the tween is
    // placed.
    e.length = tween->FullDuration();
    e.tween = tween;
    const float end = e.start + e.length;
    elements_.push_back(std::move(e));
    tween->nested = true;
    // The sequence takes over the child's links, so one expired target ends the whole sequence.
    links.insert(links.end(), tween->links.begin(), tween->links.end());
    lastStart = at;
    duration = std::max(duration, end);
}

void SequenceCore::PlaceTween(float at, const std::shared_ptr<TweenCore>& tween, const char* what) {
    CheckEditable(what);
    CheckTweenSeconds(at, what);
    CheckChild(tween, what);
    Place(at, tween);
}

void SequenceCore::PrependTween(const std::shared_ptr<TweenCore>& tween, const char* what) {
    CheckEditable(what);
    CheckChild(tween, what);
    // Both checks come before the shift, so a rejected tween leaves the timeline as it was.
    Shift(tween->FullDuration(), what);
    Place(0.0f, tween);
}

void SequenceCore::PlaceCallback(float at, std::function<void()> callback, const char* what) {
    CheckEditable(what);
    CheckTweenSeconds(at, what);
    if (!callback)
        throw std::invalid_argument(fmt::format("{}: the callback is empty", what));
    Element e;
    e.start = at;
    // The length stays 0 and the tween stays empty; Seek tells the two kinds of element apart by
    // the callback.
    e.callback = std::move(callback);
    elements_.push_back(std::move(e));
    lastStart = at;
    duration = std::max(duration, at);
}

void SequenceCore::Shift(float seconds, const char* what) {
    CheckEditable(what);
    CheckTweenSeconds(seconds, what);
    for (Element& e : elements_)
        e.start = e.start + seconds;
    duration = duration + seconds;
}

void SequenceCore::AddInterval(float seconds, const char* what) {
    CheckEditable(what);
    CheckTweenSeconds(seconds, what);
    duration = duration + seconds;
}

void SequenceCore::Release() {
    // The list is detached first, so destructors run by dropping callbacks find the sequence
    // already empty.
    std::vector<Element> elements = std::move(elements_);
    elements_.clear();
    for (Element& e : elements) {
        if (e.tween) {
            e.tween->killed = true;
            e.tween->Release();
        }
    }
    TweenCore::Release();
}

void SequenceCore::Render(float eased, bool silent) {
    // The ease bends the sequence's playhead as a whole, on top of each child's own ease.
    Seek(eased >= 1.0f ? duration : eased * duration, silent);
}

void SequenceCore::Wrap(bool forwards) {
    if (forwards) {
        // Rewinds in reverse order, so where several tweens write the same property, the earliest
        // one's start value remains. Unstarted children are skipped, since moving them could read
        // start values too early.
        for (auto it = elements_.rbegin(); it != elements_.rend(); ++it) {
            if (it->tween && it->tween->started)
                it->tween->GotoElapsed(0.0f, true);
            if (killed)
                return;
        }
        playhead_ = 0.0f;
        fresh_ = true;
    } else {
        // Goes in list order here, so the last element's end value is the one that remains.
        for (Element& e : elements_) {
            if (e.tween)
                e.tween->GotoElapsed(e.length, true);
            if (killed)
                return;
        }
        playhead_ = duration;
        fresh_ = false;
    }
}

void SequenceCore::Seek(float target, bool silent) {
    const float from = playhead_;
    const bool fresh = fresh_;
    playhead_ = target;
    fresh_ = false;
    // Callbacks may add elements only to other sequences (this one is playing), so indices stay valid.
    const std::size_t count = elements_.size();
    if (target >= from) {
        for (std::size_t i = 0; i < count && !killed; ++i) {
            const Element& e = elements_[i];
            const float end = e.start + e.length;
            if (e.callback) {
                // A step covers times after from up to and including target, so moving from 0.9 to
                // 1.2 fires a callback at 1.2 and the next step does not repeat it. A fresh pass
                // includes from as well, which lets a callback at 0 fire.
                const bool crossed = (fresh ? e.start >= from : e.start > from) && e.start <= target;
                if (crossed && !silent) {
                    const std::function<void()> call = e.callback;
                    call();
                }
            } else {
                // Tweens that ended by the old playhead are left alone; one passed over in this
                // step gets its full length, so it lands on its end.
                const bool touched = (fresh ? end >= from : end > from) && e.start <= target;
                if (touched)
                    e.tween->GotoElapsed(target >= end ? e.length : std::max(0.0f, target - e.start), silent);
            }
        }
    } else {
        // Undoes elements in reverse, so earlier tweens write last.
        for (std::size_t n = count; n > 0 && !killed; --n) {
            const Element& e = elements_[n - 1];
            const float end = e.start + e.length;
            if (e.callback) {
                // Mirrors the forward rule: target is included and from is not.
                const bool crossed = e.start < from && e.start >= target;
                if (crossed && !silent) {
                    const std::function<void()> call = e.callback;
                    call();
                }
            } else {
                const bool touched = e.start < from && end >= target;
                if (touched) {
                    const float local =
                        target <= e.start ? 0.0f : (target >= end ? e.length : target - e.start);
                    e.tween->GotoElapsed(local, silent);
                }
            }
        }
    }
}

}  // namespace engine::detail
