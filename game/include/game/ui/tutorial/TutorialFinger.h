#pragma once
// The finger artwork of the tutorial: the two finger images (pointing from below and from above). It has no
// behaviour; the tutorial shows one of the two.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace Vexmoor {

class TutorialFinger : public engine::Component {
public:
    engine::Image* BottomFingerImage() const noexcept { return _bottomFingerImage.Get(); }
    engine::Image* TopFingerImage() const noexcept { return _topFingerImage.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Image> bottom, engine::Handle<engine::Image> top) noexcept {
        _bottomFingerImage = bottom;
        _topFingerImage = top;
    }

private:
    engine::Handle<engine::Image> _bottomFingerImage;
    engine::Handle<engine::Image> _topFingerImage;
};

}  // namespace Vexmoor
