/*
 * Holds details of an ad action, namely its error, revenue and impression parameters, and gives
 * the name of its ad type.
 */
#include "ottaro/core/data/AdActionParams.h"

#include "ottaro/core/Exceptions.h"

#include <algorithm>

namespace OttaroSDK::Module::Core::Data::Advertising {

void AbstractAdActionParams::SetError(std::int32_t code, std::string_view message) {
    errorCode_ = code;
    errorMessage_ = message;
}

// NaN needs no check of its own because a greater-than test on it is false: -1.0 and NaN both
// store 0.0, while 0.25 is kept.
void AbstractAdActionParams::SetRevenue(double value) {
    // A negative revenue (the clients' "unknown") counts as none; NaN too.
    revenue_ = value > 0.0 ? value : 0.0;
}

void AbstractAdActionParams::SetImpressionParameter(std::string_view key, clients::EventValue value) {
    impressionParameters_.Set(std::string(key), std::move(value));
}

std::string AbstractAdActionParams::AdTypeName() const {
    switch (adType_) {
        case Advertising::AdType::RewardedVideo:
            return std::string(RewardedVideoAdTypeName);
        case Advertising::AdType::Interstitial:
            return std::string(InterstitialAdTypeName);
        case Advertising::AdType::Banner:
            return std::string(BannerAdTypeName);
        case Advertising::AdType::None:
            return "None";
    }
    // Unlike ToString, this method throws for a value outside the enumerators; the message then
    // carries its number.
    throw ArgumentOutOfRangeException("AdType", "Unsupported AdType: " + ToString(adType_));
}

}  // namespace OttaroSDK::Module::Core::Data::Advertising
