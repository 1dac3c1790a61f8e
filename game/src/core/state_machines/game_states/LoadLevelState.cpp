/*
 * Starts an asynchronous scene load and returns without waiting; the payload's callback, if set,
 * is moved into the completion handler because the payload ends with this call.
 */
#include "game/core/state_machines/game_states/LoadLevelState.h"

#include <utility>

#include "engine/core/Scene.h"

namespace Vexmoor {

void LoadLevelState::Enter(LoadLevelPayload payload) {
    engine::AsyncOperation load = engine::SceneManager::LoadSceneAsync(payload.LevelToLoad);
    if (payload.OnLoadComplete) {
        load.completed().Add([onLoadComplete = std::move(payload.OnLoadComplete)](
                                 const engine::AsyncOperation&) { onLoadComplete(); });
    }
}

}  // namespace Vexmoor
