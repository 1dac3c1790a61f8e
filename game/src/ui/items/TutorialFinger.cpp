/*
 * Prepares requests for the tutorial finger and finds the tutorial only when it is at a wanted
 * stage.
 */
#include "game/ui/items/TutorialFinger.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Vexmoor {

TutorialFingerRequest ScreenFinger(const engine::Component& parent, bool background, bool upFinger) {
    TutorialFingerRequest finger;
    // The request holds a plain pointer, so the component must still exist when the request is
    // used.
    finger.parent = &parent.transform();
    finger.enableBackground = background;
    finger.isUpFinger = upFinger;
    finger.isolationEnabled = true;
    finger.stopTime = false;
    return finger;
}

ITutorial* TutorialAtStage(int stage) {
    ITutorial* tutorial = FindTutorial();
    // Callers get one null check for three cases: no tutorial, not on the main stage, or another
    // stage.
    if (tutorial == nullptr || !tutorial->IsOnMainStage() || tutorial->CurrentStage() != stage)
        return nullptr;
    return tutorial;
}

}  // namespace Vexmoor
