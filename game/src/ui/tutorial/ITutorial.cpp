/*
 * Looks up the tutorial object, returning null without a search when no engine runtime is current.
 */
#include "game/ui/tutorial/ITutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace Vexmoor {

ITutorial* FindTutorial() {
    if (engine::Runtime::TryCurrent() == nullptr)
        return nullptr;
    return engine::FindFirstObjectOfType<ITutorial>(true);
}

}  // namespace Vexmoor
