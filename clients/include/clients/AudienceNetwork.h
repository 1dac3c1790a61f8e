#pragma once
// The Audience Network client beneath the AppLovin MAX client: its data-processing options (a list of
// options, a country and a state) and its initialisation.
//
// `LocalAudienceNetworkClient` is the local stand-in: it records every call and keeps what it was given.

#include "clients/ClientScript.h"
#include "clients/ClientSlot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace clients {

class IAudienceNetworkClient {
public:
    virtual ~IAudienceNetworkClient() = default;

    virtual void SetDataProcessingOptions(const std::vector<std::string>& options, std::int32_t country,
                                          std::int32_t state) = 0;
    virtual void Initialize() = 0;
};

class LocalAudienceNetworkClient : public IAudienceNetworkClient {
public:
    void SetDataProcessingOptions(const std::vector<std::string>& options, std::int32_t country,
                                  std::int32_t state) override;
    void Initialize() override;

    ClientScript& Script() noexcept { return script_; }
    const ClientScript& Script() const noexcept { return script_; }
    const std::vector<std::string>& DataProcessingOptions() const noexcept { return options_; }
    bool IsInitialized() const noexcept { return initialized_; }

private:
    ClientScript script_{"AudienceNetwork"};
    std::vector<std::string> options_;
    bool initialized_ = false;
};

using AudienceNetwork = ClientSlot<IAudienceNetworkClient, LocalAudienceNetworkClient>;

}  // namespace clients
