/*
 * Rewarded video events where the full view may be reported after the hide. A hide without a full
 * view is held for a short time, and a full view arriving meanwhile ends the wait so that the
 * close counts as Success; otherwise it becomes Skip.
 */
#include "ottaro/advertising/RewardedVideoModuleImplementor.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

void RewardedVideoModuleImplementor::Invoke_OnAdNeeded(const AdActionParamsPtr& params) {
    if (!IsVideoAvailable())
        params->SetActionResultType(AdActionResultType::NotAvailable);
    EventAdsImplementor::Invoke_OnAdNeeded(params);
}

void RewardedVideoModuleImplementor::Invoke_OnAdFullyWatch(const AdActionParamsPtr& params) {
    // The flag must be set before the wait ends, because the delayed hide reads it to choose the
    // result.
    EventAdsImplementor::Invoke_OnAdFullyWatch(params);
    _fullyWatchEventWaiter.End();
}

void RewardedVideoModuleImplementor::Invoke_OnAdHide(const AdActionParamsPtr& params) {
    // The close goes out at once if the view is already complete, if the hide is to be ignored
    // anyway, or if no wait can be started.
    if (isFullyWatched || IsHideIgnored() ||
        !_fullyWatchEventWaiter.Start(runner_, FullyWatchEventDelay, Lifetime(),
                                      [this, params] { EventAdsImplementor::Invoke_OnAdHide(params); }))
        EventAdsImplementor::Invoke_OnAdHide(params);
}

}  // namespace OttaroSDK::Module::Core::Data::Advertising
