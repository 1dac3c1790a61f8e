/*
 * Makes sure the masking object has a RectTransform, whose rectangle does the clipping.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ui/RectTransform.h"

namespace engine {

void RectMask2D::Awake() {
    RectOf(gameObject());
}

}  // namespace engine
