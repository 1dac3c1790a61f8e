/*
 * Records privacy options and initialisation; the options are kept as a list, while country and
 * state go only into the call record.
 */
#include "clients/AudienceNetwork.h"

namespace clients {

void LocalAudienceNetworkClient::SetDataProcessingOptions(const std::vector<std::string>& options,
                                                          std::int32_t country, std::int32_t state) {
    std::string list;
    for (const auto& option : options)
        list += (list.empty() ? "" : "|") + option;
    script_.Record("SetDataProcessingOptions", {list, std::to_string(country), std::to_string(state)});
    options_ = options;
}

void LocalAudienceNetworkClient::Initialize() {
    script_.Record("Initialize");
    initialized_ = true;
}

}  // namespace clients
