#pragma once
// The AppLovin MAX network adapters of the build, from the resource "AdaptersData":
//     { "Data": [ { "Name": "Facebook", "Version": "6.16.0.0" } ] }

#include <memory>
#include <string>
#include <vector>

#include "ottaro/core/SingletonAsset.h"

namespace OttaroSDK::Module::AppLovinSDK {

struct AdapterInfo {
    std::string Name;
    std::string Version;
};

class AdaptersData : public Core::SingletonAsset<AdaptersData> {
public:
    std::vector<AdapterInfo> Data;

    // Registers the resource loader (once), then the instance (an empty list, after the warning, without the
    // resource).
    static std::shared_ptr<const AdaptersData> Load();
};

}  // namespace OttaroSDK::Module::AppLovinSDK
