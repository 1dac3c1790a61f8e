#pragma once
// Small text tests shared by the package.

#include <string_view>

namespace OttaroSDK::Module::Core {

// True for an empty text or one made only of white space (blank, tab, line breaks, vertical tab, form feed).
constexpr bool IsNullOrWhiteSpace(std::string_view text) noexcept {
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f')
            return false;
    }
    return true;
}

}  // namespace OttaroSDK::Module::Core
