#pragma once
// What LoadLevelState is entered with: the scene to load and what to do once it has loaded.

#include <functional>
#include <string>
#include <utility>

namespace Vexmoor {

class LoadLevelPayload {
public:
    LoadLevelPayload(std::string levelToLoad, std::function<void()> onLoadComplete)
        : LevelToLoad(std::move(levelToLoad)), OnLoadComplete(std::move(onLoadComplete)) {}

    std::string LevelToLoad;
    // May be empty: nothing then runs on completion.
    std::function<void()> OnLoadComplete;
};

}  // namespace Vexmoor
