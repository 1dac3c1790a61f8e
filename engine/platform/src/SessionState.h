#pragma once
// The state a session keeps behind the Random and Resources facades (see Session.h).

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/platform/Random.h"

namespace engine::detail {

struct RandomState {
    // Recursive so that a custom source may itself use the random API.
    std::recursive_mutex mutex;
    std::shared_ptr<SeededRandom> builtIn;
    std::shared_ptr<RandomSource> override;

    RandomState();
};

struct ResourceEntry {
    std::type_index type;
    std::string typeName;
    std::shared_ptr<const void> asset;
    bool fromFile;
};

struct ResourceState {
    std::mutex mutex;
    std::optional<std::filesystem::path> root;  // found on first use when not set
    std::map<std::string, ResourceEntry, std::less<>> entries;
};

}  // namespace engine::detail
