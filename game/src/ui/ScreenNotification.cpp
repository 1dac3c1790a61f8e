/*
 * Shows a short message that fades in, stays and fades out, together with a warning vibration. The
 * vibration service is looked up on first use and kept for later calls.
 */
#include "game/ui/ScreenNotification.h"

#include "engine/ui/UiTweens.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/VibrationService.h"

namespace Vexmoor {

void ScreenNotification::ShowNotification(const std::string& text) {
    if (engine::Label* label = _notificationText.Get())
        label->text(text);
    FadeInOut(0.7f, 1.5f);
    if (_vibrationService == nullptr)
        _vibrationService = &ServiceContainer::Instance().Get<VibrationService>();
    _vibrationService->PlayVibration(engine::HapticImpact::Warning);
}

void ScreenNotification::FadeInOut(float time, float delay) {
    // A new message restarts the fade from 0 instead of competing with the previous one.
    _notificationTween.Kill();
    engine::CanvasGroup* group = _notificationCanvasGroup.Get();
    if (group == nullptr)
        return;
    // The time is split between both fades: 0.7 and a delay of 1.5 give 0.35 s in, 1.5 s held and
    // 0.35 s out, 2.2 s in total.
    const float half = time * 0.5f;
    _notificationTween = engine::DOFade(*group, 1.0f, half).From(0.0f).OnComplete([this, group, half, delay] {
        _notificationTween = engine::DOFade(*group, 0.0f, half).SetDelay(delay).SetLink(*this);
    });
    _notificationTween.SetLink(*this);
}

}  // namespace Vexmoor
