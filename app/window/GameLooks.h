#pragma once
// What the game's objects look like in the window: simple shaded shapes for the road, the car, the squad, the
// enemies and the boss, the projectiles, the coins and the hit effects.

#include "engine/render/SceneRenderer.h"

namespace Vexmoor {

engine::SceneLooks GameSceneLooks();

}  // namespace Vexmoor
