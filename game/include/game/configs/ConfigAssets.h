#pragma once
// Loading the configuration assets from the content folder: each type has a loader that reads a JSON file
// (every field required, types checked; errors name the resource, file and field), and the assets the shell
// loads have fixed resource paths.

#include <string_view>

namespace Vexmoor {

namespace ConfigPaths {
inline constexpr std::string_view AssetProvider = "Configs/AssetProvider";
inline constexpr std::string_view GameConfig = "Configs/GameConfig";
inline constexpr std::string_view AudioDatabase = "Configs/AudioDatabase";
}  // namespace ConfigPaths

// Registers the loaders of every configuration asset type with engine::Resources. Safe to call again.
void RegisterConfigAssetLoaders();

}  // namespace Vexmoor
