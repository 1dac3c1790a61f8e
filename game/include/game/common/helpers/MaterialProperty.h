#pragma once
// Sets one colour property of one material slot of a renderer, keeping the slot's other overrides. One
// property block is shared by every call (made on first use), so setting a colour allocates no block of its
// own. Main thread only, like the renderer it writes to.

#include "engine/ui/Color.h"

namespace engine {
class MaterialPropertyBlock;
class Renderer;
}  // namespace engine

namespace MaterialProperty {

// Reads the renderer's property block of material slot `materialIndex` into the shared block, sets the colour
// of property id `propertyHash` (engine::Shader::PropertyToID) to `value`, and writes the block back to that
// slot. A slot index outside the renderer's slots throws std::out_of_range and changes nothing.
void SetProperty(engine::Renderer& renderer, int propertyHash, const engine::Color& value, int materialIndex);

// The shared block (created on first use).
engine::MaterialPropertyBlock& SharedBlock();

}  // namespace MaterialProperty
