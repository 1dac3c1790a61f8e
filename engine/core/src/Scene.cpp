/*
 * Forwards scene loads and the active scene's name to the current Runtime, makes a load's
 * completion awaitable, and flags objects to be kept across loads.
 */
#include "engine/core/Scene.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Log.h"

namespace engine {

AsyncOperation::AsyncOperation() : state_(std::make_shared<State>()) {}

WaitUntil AsyncOperation::operator co_await() const {
    // The lambda holds its own shared pointer, so the wait stays valid after this operation is
    // destroyed.
    std::shared_ptr<State> state = state_;
    return WaitUntil([state] { return state->done; });
}

namespace SceneManager {
AsyncOperation LoadSceneAsync(std::string_view sceneName) {
    return Runtime::Current().LoadSceneAsync(sceneName);
}
const std::string& ActiveSceneName() {
    return Runtime::Current().activeSceneName();
}
}  // namespace SceneManager

void DontDestroyOnLoad(GameObject& object) {
    object.keepOnLoad_ = true;
    // A parent neither clears the flag nor throws; it only adds the warning.
    if (object.parent() != nullptr) {
        Log::Warning(
            fmt::format("DontDestroyOnLoad only works for root objects: '{}' has a parent", object.name()));
    }
}

void DontDestroyOnLoad(Component& component) {
    DontDestroyOnLoad(component.gameObject());
}

}  // namespace engine
