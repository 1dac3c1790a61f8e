/*
 * Keeps one ad event's data in a single object that is seen through two interfaces. Code that
 * fills the record works through IAdActionParamsWriter, usually held as an AdActionParamsPtr, and
 * code that only needs the values can take the IAdActionParams base, which has no setters.
 * AbstractAdActionParams stores the fields once and implements both sides, so a concrete record
 * type can be an empty subclass. Copies of the pointer share one record, so a later setter call is
 * seen by every holder.
 */
#pragma once
// The ad action record that travels with every ad event from a format module through the controllers to the
// ad analytics: its read side (IAdActionParams), its write side (IAdActionParamsWriter) and the shared
// implementation (AbstractAdActionParams) that each mediation's record type derives from. A new record is
// made for each module event.

#include "clients/EventParameters.h"
#include "ottaro/core/data/AdActionResultType.h"
#include "ottaro/core/data/AdType.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace OttaroSDK::Module::Core::Data::Advertising {

// The string and parameter getters return references into the record, so a caller must keep the
// record alive while using them and copy a value that has to outlast it or survive a later setter.
class IAdActionParams {
public:
    virtual ~IAdActionParams() = default;

    virtual const std::string& MediationName() const = 0;
    // The type is written with its namespace because the method name AdType hides the enum of the
    // same name inside the class.
    virtual Advertising::AdType AdType() const = 0;
    virtual AdActionResultType ActionResultType() const = 0;
    virtual std::int32_t ErrorCode() const = 0;
    virtual const std::string& ErrorMessage() const = 0;
    virtual const std::string& AdNetworkName() const = 0;
    virtual const std::string& AdFormatName() const = 0;
    virtual const std::string& CountryCode() const = 0;
    virtual double Revenue() const = 0;
    virtual const std::string& Placement() const = 0;
    // "video", "interstitial", "banner", "None"; any other type throws ArgumentOutOfRangeException.
    virtual std::string AdTypeName() const = 0;
    virtual const clients::EventParameters& GetImpressionParameters() const = 0;
};

// Extends the read side, so a writer pointer converts implicitly to a reader pointer, while the
// reverse needs a cast.
class IAdActionParamsWriter : public IAdActionParams {
public:
    virtual void SetMediationName(std::string_view value) = 0;
    virtual void SetAdType(Advertising::AdType value) = 0;
    virtual void SetActionResultType(AdActionResultType value) = 0;
    // Code and message go in through one call, so a new code is not left beside the message of an
    // earlier error.
    virtual void SetError(std::int32_t code, std::string_view message) = 0;
    virtual void SetAdNetworkName(std::string_view value) = 0;
    virtual void SetAdFormatName(std::string_view value) = 0;
    virtual void SetCountryCode(std::string_view value) = 0;
    // Stores the larger of `value` and 0.
    virtual void SetRevenue(double value) = 0;
    virtual void SetPlacement(std::string_view value) = 0;
    // Stores or overwrites the key.
    virtual void SetImpressionParameter(std::string_view key, clients::EventValue value) = 0;
};

using AdActionParamsPtr = std::shared_ptr<IAdActionParamsWriter>;

class AbstractAdActionParams : public IAdActionParamsWriter {
public:
    static constexpr std::string_view RewardedVideoAdTypeName = "video";
    static constexpr std::string_view InterstitialAdTypeName = "interstitial";
    static constexpr std::string_view BannerAdTypeName = "banner";

    // Assigning a string_view to the string member copies the characters, so the caller's buffer
    // may go away once the call returns. The other text setters written inline here work the same
    // way.
    void SetMediationName(std::string_view value) override { mediationName_ = value; }
    void SetAdType(Advertising::AdType value) override { adType_ = value; }
    void SetActionResultType(AdActionResultType value) override { actionResultType_ = value; }
    void SetError(std::int32_t code, std::string_view message) override;
    void SetAdNetworkName(std::string_view value) override { adNetworkName_ = value; }
    void SetAdFormatName(std::string_view value) override { adFormatName_ = value; }
    void SetCountryCode(std::string_view value) override { countryCode_ = value; }
    void SetRevenue(double value) override;
    void SetPlacement(std::string_view value) override { placement_ = value; }
    void SetImpressionParameter(std::string_view key, clients::EventValue value) override;

    const std::string& MediationName() const override { return mediationName_; }
    Advertising::AdType AdType() const override { return adType_; }
    AdActionResultType ActionResultType() const override { return actionResultType_; }
    std::int32_t ErrorCode() const override { return errorCode_; }
    const std::string& ErrorMessage() const override { return errorMessage_; }
    const std::string& AdNetworkName() const override { return adNetworkName_; }
    const std::string& AdFormatName() const override { return adFormatName_; }
    const std::string& CountryCode() const override { return countryCode_; }
    double Revenue() const override { return revenue_; }
    const std::string& Placement() const override { return placement_; }
    std::string AdTypeName() const override;
    const clients::EventParameters& GetImpressionParameters() const override { return impressionParameters_; }

protected:
    // No pure virtual method is left in this class, so the protected constructor is what keeps it
    // from being created directly; a derived type is needed.
    AbstractAdActionParams() = default;

private:
    clients::EventParameters impressionParameters_;
    std::string mediationName_;
    Advertising::AdType adType_ = Advertising::AdType::None;
    // A record starts as Error, not Unknown, so one whose result is never set reads as a failed
    // action. Producers of undecided events such as requests or clicks must set Unknown
    // themselves.
    AdActionResultType actionResultType_ = AdActionResultType::Error;
    // Zero with an empty message is the starting state, so together with the default Error result
    // it means that no details were recorded.
    std::int32_t errorCode_ = 0;
    std::string errorMessage_;
    std::string adNetworkName_;
    std::string adFormatName_;
    std::string countryCode_;
    double revenue_ = 0.0;
    std::string placement_;
};

}  // namespace OttaroSDK::Module::Core::Data::Advertising
