/*
 * Common event logic of the ad formats: network callbacks come in through the Invoke methods and
 * go out as events to listeners. A small state machine filters them, from Idle on a new try, to
 * Shown or DisplayFailed, to Closed. It makes sure that a failed show is not closed and that a
 * reward does not arrive after the close.
 */
#include "ottaro/advertising/EventAdsImplementor.h"

namespace OttaroSDK::Module::Core::Data::Advertising {

void EventAdsImplementor::Raise(AdEvent& event, const AdActionParamsPtr& params) {
    if (event.HasListeners())
        event.Raise(params);
}

void EventAdsImplementor::Invoke_OnImpressionDataReceive(const AdActionParamsPtr& params) {
    Raise(onImpressionDataReceive_, params);
}

void EventAdsImplementor::Invoke_OnAdRequested(const AdActionParamsPtr& params) {
    Raise(onAdRequested_, params);
}

void EventAdsImplementor::Invoke_OnAdRespond(const AdActionParamsPtr& params) {
    Raise(onAdRespond_, params);
}

void EventAdsImplementor::Invoke_OnAdTryShow(const AdActionParamsPtr& params) {
    showState_ = ShowState::Idle;  // a new show begins
    Raise(onAdTryShow_, params);
}

void EventAdsImplementor::Invoke_OnAdShow(const AdActionParamsPtr& params) {
    // A failed display also arrives through this method, marked by an Error result, and is still
    // raised as an opened event.
    showState_ =
        params->ActionResultType() == AdActionResultType::Error ? ShowState::DisplayFailed : ShowState::Shown;
    isFullyWatched = false;
    Raise(onAdOpened_, params);
}

void EventAdsImplementor::Invoke_OnAdHide(const AdActionParamsPtr& params) {
    if (IsHideIgnored()) {
        // The ad never showed (its failure has been reported already) or its close has been reported: a hide
        // closes nothing.
        isFullyWatched = false;
        return;
    }
    CloseWithResult(params);
}

void EventAdsImplementor::CloseWithResult(const AdActionParamsPtr& params) {
    // Overwrites the caller's result: a rewarded video closed before its full view becomes Skip,
    // while other formats close with Success.
    params->SetActionResultType(isFullyWatched || AdType() != Advertising::AdType::RewardedVideo
                                    ? AdActionResultType::Success
                                    : AdActionResultType::Skip);
    // Set before raising, so a full view reported by a listener during the close is already
    // rejected.
    showState_ = ShowState::Closed;
    Raise(onAdClosed_, params);
    isFullyWatched = false;
}

void EventAdsImplementor::Invoke_OnAdClick(const AdActionParamsPtr& params) {
    Raise(onAdClick_, params);
}

void EventAdsImplementor::Invoke_OnAdFullyWatch(const AdActionParamsPtr& params) {
    if (showState_ == ShowState::DisplayFailed || showState_ == ShowState::Closed)
        return;  // no full view of a failed show, no reward after its close
    // Set before raising and kept until the close, where it decides between Success and Skip.
    isFullyWatched = true;
    Raise(onAdFullyWatch_, params);
}

void EventAdsImplementor::Invoke_OnAdNeeded(const AdActionParamsPtr& params) {
    Raise(onAdNeeded_, params);
}

}  // namespace OttaroSDK::Module::Core::Data::Advertising
