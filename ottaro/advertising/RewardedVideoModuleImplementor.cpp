/*
 * Delays the close of a rewarded video so that a full-view event arriving just after the hide
 * event is still reported first. Invoke_OnAdHide starts the wait, Invoke_OnAdFullyWatch cuts it
 * short, and otherwise the close follows once FullyWatchEventDelay has passed.
 */
#include "ottaro/advertising/RewardedVideoModuleImplementor.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

// The request is passed on even when no video is available; only its result is marked.
void RewardedVideoModuleImplementor::Invoke_OnAdNeeded(const AdActionParamsPtr& params) {
    if (!IsVideoAvailable())
        params->SetActionResultType(AdActionResultType::NotAvailable);
    EventAdsImplementor::Invoke_OnAdNeeded(params);
}

void RewardedVideoModuleImplementor::Invoke_OnAdFullyWatch(const AdActionParamsPtr& params) {
    // The full view is handled before the wait ends, which keeps it ahead of the close.
    EventAdsImplementor::Invoke_OnAdFullyWatch(params);
    if (_fullyWatchEventWaiter)
        _fullyWatchEventWaiter->End();
}

void RewardedVideoModuleImplementor::Invoke_OnAdHide(const AdActionParamsPtr& params) {
    engine::Component* runner = runner_.Get();
    // There is nothing to wait for once the full view is known, and no way to wait without an
    // active runner, so the close goes out directly.
    if (isFullyWatched || IsHideIgnored() || runner == nullptr || !runner->gameObject().activeInHierarchy()) {
        EventAdsImplementor::Invoke_OnAdHide(params);
        return;
    }
    engine::WaitForSecondsRealtime wait(FullyWatchEventDelay);
    _fullyWatchEventWaiter = wait;
    const std::uint64_t waitNumber = ++waitCount_;
    runner->StartRoutine([this, alive = Lifetime(), wait, params, waitNumber]() -> engine::Routine {
        co_await wait;
        // The object may have been destroyed during the wait, so members are used only after this
        // check.
        if (alive.expired())
            co_return;
        // A newer wait stays remembered; this one's close still follows.
        if (waitNumber == waitCount_)
            _fullyWatchEventWaiter.reset();
        EventAdsImplementor::Invoke_OnAdHide(params);
    });
}

}  // namespace OttaroSDK::Module::Core::Data::Advertising
