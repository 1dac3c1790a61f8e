#pragma once
// The Audience Network adapter that the AppLovin MAX service starts beneath its client.

namespace OttaroSDK::Module::Core::Data::Advertising {

class IFacebookAdsAdapter {
public:
    virtual ~IFacebookAdsAdapter() = default;

    virtual void Initialize() = 0;
    virtual void SetFBAdsTracking(bool value) = 0;
    virtual void SetDataProcessingOptions() = 0;
};

}  // namespace OttaroSDK::Module::Core::Data::Advertising
