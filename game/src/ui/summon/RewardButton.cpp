/*
 * Blocks a rewarded-video button and spins a loading image while no video is ready, then restores
 * both once one has loaded. CheckAdAvailable begins the wait, and the ad-loaded event ends it
 * through OnAdLoaded.
 */
#include "game/ui/summon/RewardButton.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/world/TweenTransform.h"
#include "ottaro/Ottaro.h"

namespace Vexmoor {

void RewardButton::CheckAdAvailable() {
    if (OttaroSDK::Ottaro::IsAdAvailable(AdType::RewardedVideo, AvailabilityPlacement))
        return;
    Interactable(false);
    ShowLoading(true);
    // The flag is not cleared here, so repeated failed checks still add the handler a single time.
    if (!_waitsForLoad) {
        _waitsForLoad = true;
        OttaroSDK::Ottaro::OnAdLoaded.Add(this, &RewardButton::OnAdLoaded);
    }
}

void RewardButton::OnAdLoaded(AdType type) {
    if (type != AdType::RewardedVideo)
        return;
    Interactable(true);
    ShowLoading(false);
}

void RewardButton::ShowLoading(bool loading) {
    if (engine::Image* ad = _buttonAdImage.Get())
        ad->gameObject().SetActive(!loading);
    engine::Image* load = _buttonLoadImage.Get();
    if (load == nullptr)
        return;
    load->gameObject().SetActive(loading);
    // Killed before the early return: hiding stops the endless spin, and showing again doesn't
    // stack a second one.
    _spin.Kill();
    if (!loading)
        return;
    load->transform().localEulerAngles(glm::vec3(0.0f));
    // A linear relative turn of -360 degrees ends at the angle it started from, so the restart
    // shows no jump.
    _spin = engine::DOLocalRotate(load->transform(), glm::vec3(0.0f, 0.0f, -360.0f), SpinTime,
                                  engine::RotateMode::FastBeyond360)
                .SetRelative()
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Restart);
}

bool RewardButton::IsInteractable() const {
    const engine::Button* button = _button.Get();
    return button != nullptr && button->interactable();
}

void RewardButton::Interactable(bool value) {
    if (engine::Button* button = _button.Get())
        button->interactable(value);
}

bool RewardButton::IsLoading() const {
    const engine::Image* load = _buttonLoadImage.Get();
    return load != nullptr && load->gameObject().activeSelf();
}

}  // namespace Vexmoor
