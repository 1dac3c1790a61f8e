#pragma once
// Scenes: named builders registered with the runtime (Runtime::RegisterScene), loaded by name.
//
// Loading a scene replaces the loaded one: every root object not marked with DontDestroyOnLoad is destroyed
// with its children (destroy hooks run), the scene's builder creates the new objects (they are awoken when it
// returns), and then the load's completion handlers run. LoadSceneAsync does this at the start of the next
// frame step (never in the frame that asked for it); loads asked for in one frame run one after another in
// that order.
//
//     engine::AsyncOperation op = engine::SceneManager::LoadSceneAsync("Game");
//     op.completed().Add([](const engine::AsyncOperation&) { ... });
//     co_await op;   // in a routine: resumes in the first frame after the load

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Component;

// The progress of an asynchronous scene load. Copies share one state.
class AsyncOperation {
public:
    AsyncOperation();

    bool isDone() const noexcept { return state_->done; }
    float progress() const noexcept { return state_->done ? 1.0f : 0.0f; }
    // The scene this operation loads.
    const std::string& sceneName() const noexcept { return state_->sceneName; }
    // Raised once, after the new scene's objects exist. Handlers added after that are not called.
    Event<const AsyncOperation&>& completed() const noexcept { return state_->completed; }

    // co_await op; waits (once per frame, from the next frame on) until the operation is done.
    WaitUntil operator co_await() const;

private:
    friend class Runtime;
    struct State {
        std::string sceneName;
        bool done = false;
        Event<const AsyncOperation&> completed;
    };
    explicit AsyncOperation(std::shared_ptr<State> state) noexcept : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

namespace SceneManager {
// Asks the current runtime to load a registered scene (see above). Throws std::invalid_argument for an
// unknown name.
AsyncOperation LoadSceneAsync(std::string_view sceneName);
// The name of the scene loaded last (empty before the first load).
const std::string& ActiveSceneName();
}  // namespace SceneManager

// Marks a root object (or the object of a component) to survive scene loads. On an object that is not a root
// the mark is stored but only takes effect once it is a root (a warning is logged), since a load destroys
// whole trees of unmarked roots.
void DontDestroyOnLoad(GameObject& object);
void DontDestroyOnLoad(Component& component);

}  // namespace engine
