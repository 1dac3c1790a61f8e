#pragma once
// A debug display of the tracking permission. The permission is granted without asking on this platform, so
// there is nothing to show: its creation step does nothing.

#include "engine/core/Component.h"

namespace OttaroSDK::Module::AppTrackingTransparency::Debug {

class AttStatusComponent : public engine::Component {
protected:
    void Awake() override {}
};

}  // namespace OttaroSDK::Module::AppTrackingTransparency::Debug
