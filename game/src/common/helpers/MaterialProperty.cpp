/*
 * Overrides one colour on one material slot of a renderer through a single property block that all
 * calls share.
 */
#include "game/common/helpers/MaterialProperty.h"

#include <glm/vec4.hpp>

#include "engine/world/Renderer.h"

namespace MaterialProperty {

engine::MaterialPropertyBlock& SharedBlock() {
    static engine::MaterialPropertyBlock _materialProperty;
    return _materialProperty;
}

void SetProperty(engine::Renderer& renderer, int propertyHash, const engine::Color& value,
                 int materialIndex) {
    engine::MaterialPropertyBlock& block = SharedBlock();
    // The slot's current block is read first, so its other properties are written back and nothing
    // remains from the previous renderer.
    renderer.GetPropertyBlock(block, materialIndex);
    block.SetColor(propertyHash, glm::vec4(value.r, value.g, value.b, value.a));
    renderer.SetPropertyBlock(block, materialIndex);
}

}  // namespace MaterialProperty
