#pragma once
// Type names as the package writes them in its log lines: the namespace path joined with dots
// ("OttaroSDK.Module.GameAnalyticsSDK.FacebookAnalytics"), and the simple name without namespaces.

#include <string>
#include <typeinfo>

namespace OttaroSDK::Module::Core {

std::string FullTypeName(const std::type_info& type);
std::string SimpleTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <class T>
std::string SimpleTypeName() {
    return SimpleTypeName(typeid(T));
}

}  // namespace OttaroSDK::Module::Core
