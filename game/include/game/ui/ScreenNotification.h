#pragma once
// A short toast: a text that fades in, stays and fades out, with a warning haptic.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/world/Tween.h"

namespace Vexmoor {

class VibrationService;

class ScreenNotification : public engine::Component {
public:
    // Shows `text` with FadeInOut(0.7, 1.5) and plays the warning haptic.
    void ShowNotification(const std::string& text);
    // Stops the running fade where it stands, fades in over time / 2, waits `delay` seconds and fades out
    // over time / 2.
    void FadeInOut(float time, float delay);

    const engine::Tween& NotificationTween() const noexcept { return _notificationTween; }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::CanvasGroup> group, engine::Handle<engine::Label> text) noexcept {
        _notificationCanvasGroup = group;
        _notificationText = text;
    }

private:
    engine::Handle<engine::CanvasGroup> _notificationCanvasGroup;
    engine::Handle<engine::Label> _notificationText;
    engine::Tween _notificationTween;
    VibrationService* _vibrationService = nullptr;  // fetched on first use; services live for the process
};

}  // namespace Vexmoor
