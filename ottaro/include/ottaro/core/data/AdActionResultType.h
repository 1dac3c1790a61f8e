#pragma once
// The outcome of one ad action (load, show, close, hide), as carried by every ad event.

#include <cstdint>
#include <string>

namespace OttaroSDK::Module::Core::Data::Advertising {

enum class AdActionResultType : std::int32_t {
    Error = 0,         // the load, show or hide failed
    Success = 1,       // loaded, opened, closed after a full view, hidden
    Skip = 2,          // a rewarded video closed without the reward
    NoInternet = 3,    // the device has no internet reachability
    NotAvailable = 4,  // nothing ready, locked, or another full-screen ad showing
    Unknown = -1,      // not decided yet (requests, try-show, clicks, revenue)
};

// The value's name ("Success"); a value without a name as its number.
std::string ToString(AdActionResultType result);

}  // namespace OttaroSDK::Module::Core::Data::Advertising
