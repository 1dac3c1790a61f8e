#pragma once
// engine::RectMask2D: clips the node's descendants to its rect (a scroll view's viewport). Clipped parts take
// no pointer input and the UI snapshot marks nodes lying wholly outside the mask as clipped.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
public:
    RectMask2D() = default;

protected:
    void Awake() override;
};

}  // namespace engine
