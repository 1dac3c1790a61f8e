#pragma once
// The ad types, as bit flags. Only the three single values are ad types; a combined value is a set of them
// (the settings' supported types).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace OttaroSDK::Module::Core::Data::Advertising {

enum class AdType : std::int32_t {
    None = 0,
    RewardedVideo = 1,
    Interstitial = 2,
    Banner = 4,
};

constexpr AdType operator|(AdType a, AdType b) noexcept {
    return static_cast<AdType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr AdType operator&(AdType a, AdType b) noexcept {
    return static_cast<AdType>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Whether every bit of `bits` is in `set`.
constexpr bool HasAll(AdType set, AdType bits) noexcept {
    return (set & bits) == bits;
}

// The value's name ("RewardedVideo"); a value without a name as its number.
std::string ToString(AdType type);
// The single type named `name`, or nothing.
std::optional<AdType> ParseAdType(std::string_view name);

}  // namespace OttaroSDK::Module::Core::Data::Advertising
