/*
 * Loads the list of adapter names and versions from a JSON resource. The first call to Load
 * registers the parser, which has to happen before Instance asks for the data.
 */
#include "ottaro/debug/AdaptersData.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace OttaroSDK::Module::AppLovinSDK {

std::shared_ptr<const AdaptersData> AdaptersData::Load() {
    // A function-local static is initialized once, even when threads race, so the loader is not
    // registered twice.
    static const bool registered = [] {
        engine::Resources::RegisterLoader<AdaptersData>([](const std::string& text, const std::string&) {
            const nlohmann::json json = nlohmann::json::parse(text);
            auto data = std::make_shared<AdaptersData>();
            const auto list = json.find("Data");
            // A document without "Data" is valid and gives an empty list.
            if (list == json.end())
                return data;
            if (!list->is_array())
                throw std::runtime_error("AdaptersData: \"Data\" is not a list");
            for (const nlohmann::json& entry : *list) {
                data->Data.push_back(
                    AdapterInfo{entry.value("Name", std::string()), entry.value("Version", std::string())});
            }
            return data;
        });
        return true;
    }();
    (void)registered;
    return Instance();
}

}  // namespace OttaroSDK::Module::AppLovinSDK
