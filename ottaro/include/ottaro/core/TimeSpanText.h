#pragma once
// The constant text form of a time span: "[-][d.]hh:mm:ss[.fffffff]", days only when there are any, the
// seven-digit fraction (ten-millionths of a second) only when it is not zero ("00:00:01.5000000").

#include <chrono>
#include <string>

namespace OttaroSDK::Module::Core {

std::string FormatTimeSpan(std::chrono::microseconds span);

}  // namespace OttaroSDK::Module::Core
