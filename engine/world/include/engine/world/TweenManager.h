#pragma once
// engine::TweenManager: the per-runtime tween service (runtime.Service<TweenManager>()).
//
// It steps every running tween once per frame in FramePhase::AfterRoutines, in the order the tweens were
// created, each on scaled or real time as it asks. Tweens created during the tween phase (in a callback) take
// their first step in the next frame; tweens killed during it are skipped from then on. Tweens are normally
// made through the factories of Tween.h and TweenTransform.h, which register them here. Main thread only.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Runtime.h"

namespace engine {

namespace detail {
class TweenCore;
}

class TweenManager {
public:
    explicit TweenManager(Runtime& runtime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The service of a runtime (created on first use).
    static TweenManager& Of(Runtime& runtime) { return runtime.Service<TweenManager>(); }

    Runtime& runtime() const noexcept { return runtime_; }

    // Adds a new tween to the running list.
    void Register(std::shared_ptr<detail::TweenCore> tween);

    // One step of every running tween: by `scaledDelta` or, for unscaled tweens, `unscaledDelta` (both >= 0).
    // The frame hook calls it with the frame's deltas.
    void Update(float scaledDelta, float unscaledDelta);

    // Kills every tween (completing it first with `complete`); returns how many were active.
    int KillAll(bool complete = false);
    // Kills the tweens whose target is `target`; returns how many.
    int KillTarget(const void* target, bool complete = false);

    // Tweens not yet completed or killed (tweens inside sequences not counted).
    int ActiveCount() const noexcept;

private:
    void Compact();

    Runtime& runtime_;
    FrameHookToken hook_;
    std::vector<std::shared_ptr<detail::TweenCore>> tweens_;
    std::vector<std::shared_ptr<detail::TweenCore>> dead_;  // Compact's room, empty between frames
    bool updating_ = false;
};

}  // namespace engine
