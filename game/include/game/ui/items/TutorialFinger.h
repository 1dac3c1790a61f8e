#pragma once
// The pointing finger of the inventory screens' tutorial steps: zero position and tween position, isolation
// on, time running and no text; on `parent`, with or without the black background, up or down.

#include "game/ui/tutorial/ITutorial.h"

namespace engine {
class Component;
}

namespace Vexmoor {

TutorialFingerRequest ScreenFinger(const engine::Component& parent, bool background = false,
                                   bool upFinger = false);

// The tutorial when it exists, is on a main stage and its stage is `stage`; else nullptr.
ITutorial* TutorialAtStage(int stage);

}  // namespace Vexmoor
