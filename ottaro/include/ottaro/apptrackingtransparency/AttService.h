#pragma once
// The tracking-permission service. On this platform tracking is granted without asking: the request ends in
// its first step and tracking stays allowed.

#include "ottaro/apptrackingtransparency/IAttService.h"

namespace OttaroSDK::Module::AppTrackingTransparency {

class AttService : public IAttService {
public:
    bool IsTrackingEnabled() const override { return isTrackingEnabled_; }
    engine::Routine RequestAttAuthorization() override;

private:
    bool isTrackingEnabled_ = true;
};

}  // namespace OttaroSDK::Module::AppTrackingTransparency
