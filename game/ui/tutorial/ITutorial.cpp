/*
 * Looks up the tutorial object, returning nullptr without a search when no runtime is current.
 */
#include "ui/tutorial/ITutorial.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Vexmoor {

ITutorial* FindTutorial() {
    if (engine::Runtime::TryCurrent() == nullptr) return nullptr;
    return engine::FindFirstObjectOfType<ITutorial>(true);
}

}  // namespace Vexmoor
