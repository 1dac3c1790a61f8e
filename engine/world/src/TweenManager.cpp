#include "engine/world/TweenManager.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "TweenCore.h"
#include "engine/core/Object.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
void ReportCallbackFailure(const detail::TweenCore& tween, std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error(fmt::format("A {} callback failed: {}; the tween is killed", tween.KindName(), what));
}
}  // namespace

TweenManager::TweenManager(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddFrameHook(FramePhase::AfterRoutines, "tweens", [this] {
        const FrameClock& clock = runtime_.clock();
        Update(clock.deltaTime, clock.unscaledDeltaTime);
    });
}

TweenManager::~TweenManager() {
    runtime_.RemoveFrameHook(hook_);
    std::vector<std::shared_ptr<detail::TweenCore>> tweens = std::move(tweens_);
    tweens_.clear();
    for (const auto& t : tweens) {
        t->killed = true;
        if (!t->nested)
            t->Release();
    }
}

void TweenManager::Register(std::shared_ptr<detail::TweenCore> tween) {
    if (!tween)
        throw std::invalid_argument("TweenManager::Register: no tween");
    tween->manager = this;
    tweens_.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    if (updating_)
        return;
    updating_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{updating_};
    // Tweens registered by callbacks land past `count` and wait for the next frame. The vector may grow while
    // this runs, but the tweens themselves stay where they are.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::TweenCore* t = tweens_[i].get();
        if (t->killed || t->nested)
            continue;
        if (t->LinksExpired()) {  // paused or not
            t->killed = true;
            continue;
        }
        if (t->paused)
            continue;
        try {
            t->Advance(t->unscaled ? unscaledDelta : scaledDelta);
        } catch (...) {
            t->killed = true;
            ReportCallbackFailure(*t, std::current_exception());
        }
    }
    Compact();
}

void TweenManager::Compact() {
    // The live tweens close up in order; the dead ones (those inside sequences belong to their sequence) go
    // to a list made in kept room, taken out while in use.
    std::vector<std::shared_ptr<detail::TweenCore>> dead = std::move(dead_);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<detail::TweenCore>& t = tweens_[i];
        if (!t->killed && !t->nested) {
            if (kept != i)
                tweens_[kept] = std::move(t);
            ++kept;
        } else if (!t->nested) {
            dead.push_back(std::move(t));
        }
    }
    tweens_.erase(tweens_.begin() + static_cast<std::ptrdiff_t>(kept), tweens_.end());
    // Released after the list is consistent: dropping callbacks may run destructors that make new tweens.
    for (const auto& t : dead)
        t->Release();
    dead.clear();
    dead_ = std::move(dead);
}

namespace {
// Kills the active tweens of `tweens` that `chosen` picks (completing each first with `complete`); returns
// how many. Works on a copy: completion callbacks may start or kill tweens.
template <class Chosen>
int KillWhere(std::vector<std::shared_ptr<detail::TweenCore>> tweens, bool complete, Chosen&& chosen) {
    int count = 0;
    for (const auto& t : tweens) {
        if (t->killed || t->nested || !chosen(*t))
            continue;
        ++count;
        if (!complete) {
            t->killed = true;
            continue;
        }
        try {
            t->CompleteNow();
        } catch (...) {
            ReportCallbackFailure(*t, std::current_exception());
        }
    }
    return count;
}
}  // namespace

int TweenManager::KillAll(bool complete) {
    return KillWhere(tweens_, complete, [](const detail::TweenCore&) { return true; });
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (target == nullptr)
        return 0;
    return KillWhere(tweens_, complete, [target](const detail::TweenCore& t) { return t.target == target; });
}

int TweenManager::ActiveCount() const noexcept {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return !t->killed && !t->nested; }));
}

namespace detail {

Runtime& TweenRuntime(const Object* target) {
    return target != nullptr ? target->runtime() : Runtime::Current();
}

Tween RegisterTween(const std::shared_ptr<TweenCore>& tween, const Object* target) {
    if (target != nullptr) {
        tween->target = target;
        tween->links.push_back(target->Lifetime());
    }
    TweenManager::Of(TweenRuntime(target)).Register(tween);
    return Tween(tween);
}

}  // namespace detail

}  // namespace engine
