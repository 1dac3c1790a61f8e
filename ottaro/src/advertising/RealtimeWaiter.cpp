/*
 * Runs a function after a real-time delay, on a routine hosted by a component, and lets End cut
 * the latest delay short.
 */
#include "ottaro/advertising/RealtimeWaiter.h"

#include "engine/core/GameObject.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

bool RealtimeWaiter::Start(const AdRoutineRunner& runner, float seconds, std::weak_ptr<const void> alive,
                           std::function<void()> then) {
    engine::Component* host = runner.Get();
    // A routine needs an active host; false tells the caller that the function will not run, so it
    // must act itself.
    if (host == nullptr || !host->gameObject().activeInHierarchy())
        return false;
    engine::WaitForSecondsRealtime wait(seconds);
    wait_ = wait;
    const std::uint64_t number = ++count_;
    host->StartRoutine(
        [this, alive = std::move(alive), wait, number, then = std::move(then)]() -> engine::Routine {
            co_await wait;
            // Must come first after the wait, as this may be gone by then.
            if (alive.expired())
                co_return;
            // Only the newest wait clears wait_; an older one finishing late would otherwise take
            // away the handle End needs.
            if (number == count_)
                wait_.reset();
            then();
        });
    return true;
}

void RealtimeWaiter::End() {
    if (wait_)
        wait_->End();
}

}  // namespace OttaroSDK::Module::Core::Data::Advertising
