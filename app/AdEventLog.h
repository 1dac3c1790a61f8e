#pragma once
// The session's log of the ad side: the AppLovin MAX client's start and the facade's ad results (loaded,
// opened, closed, failed to show, rewarded), one line each, so that a headless run shows what the ads did.
// Lines are written while the object lives.

#include <memory>

namespace Vexmoor {

class AdEventLog {
public:
    AdEventLog();
    ~AdEventLog();
    AdEventLog(const AdEventLog&) = delete;
    AdEventLog& operator=(const AdEventLog&) = delete;

private:
    std::shared_ptr<const int> lifetime_ = std::make_shared<const int>(0);
};

}  // namespace Vexmoor
