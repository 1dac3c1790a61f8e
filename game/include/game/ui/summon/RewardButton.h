#pragma once
// The rewarded-video button of a summon card. While the publisher package has no rewarded video to show at
// the placement "Summon" it is disabled and shows a spinning loading image in place of its ad image; it
// enables itself when the package reports a rewarded video loaded.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/world/Tween.h"
#include "ottaro/core/data/AdType.h"

namespace Vexmoor {

class RewardButton : public engine::Component {
public:
    using AdType = OttaroSDK::Module::Core::Data::Advertising::AdType;

    // The placement of the availability question.
    static constexpr const char* AvailabilityPlacement = "Summon";
    // One turn of the loading image, in seconds.
    static constexpr float SpinTime = 2.0f;

    // Nothing while a rewarded video is available; otherwise disabled with the spinning loading image until
    // the package reports a rewarded video loaded (one subscription for the button's life).
    void CheckAdAvailable();

    engine::Button* Button() const noexcept { return _button.Get(); }
    bool IsInteractable() const;
    void Interactable(bool value);
    bool IsLoading() const;

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Button> button, engine::Handle<engine::Image> adImage,
              engine::Handle<engine::Image> loadImage) noexcept {
        _button = button;
        _buttonAdImage = adImage;
        _buttonLoadImage = loadImage;
    }

private:
    void OnAdLoaded(AdType type);
    void ShowLoading(bool loading);

    engine::Handle<engine::Button> _button;
    engine::Handle<engine::Image> _buttonAdImage;
    engine::Handle<engine::Image> _buttonLoadImage;
    engine::Tween _spin;
    bool _waitsForLoad = false;
};

}  // namespace Vexmoor
