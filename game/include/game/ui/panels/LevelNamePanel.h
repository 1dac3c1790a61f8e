#pragma once
// The banner that slides the level's name across the screen when a level starts: in from the left (0.65 s),
// a second's pause, out to the right (0.65 s), then it hides itself.

#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Tween.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

class LevelNamePanel : public UIPanel {
public:
    static constexpr float SlideDistance = 1500.0f;
    static constexpr float SlideSeconds = 0.65f;
    static constexpr float HoldSeconds = 1.0f;

    void SetLevelName(const std::string& levelName);
    // Shows the banner and runs its slide (a slide still running starts over).
    void PlayLevelNameAnimation();

    engine::Label* LevelNameText() const noexcept { return _levelNameText.Get(); }
    engine::RectTransform* Container() const noexcept { return _levelNameContainer.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::RectTransform> container, engine::Handle<engine::Label> text) noexcept {
        _levelNameContainer = container;
        _levelNameText = text;
    }

private:
    engine::Handle<engine::RectTransform> _levelNameContainer;
    engine::Handle<engine::Label> _levelNameText;
    engine::Tween _slideTween;
};

}  // namespace Vexmoor
