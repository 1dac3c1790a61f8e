/*
 * Slides the level name in from the left, holds it in the middle and slides it out to the right,
 * then closes the panel. SetLevelName should come before PlayLevelNameAnimation, which shows
 * whatever text is set.
 */
#include "game/ui/panels/LevelNamePanel.h"

#include "engine/world/TweenTransform.h"

namespace Vexmoor {

void LevelNamePanel::SetLevelName(const std::string& levelName) {
    _levelNameText->text(levelName);
}

void LevelNamePanel::PlayLevelNameAnimation() {
    // An earlier slide's end must not hide the banner in the middle of this one.
    _slideTween.Kill();
    EnablePanel();
    engine::Transform& container = _levelNameContainer->transform();
    _slideTween = engine::DOLocalMoveX(container, 0.0f, SlideSeconds)
                      .From(-SlideDistance)
                      .SetLink(*this)
                      .OnComplete([this, &container] {
                          // The second half is stored in the same member as the first, so the Kill
                          // at the start of a new animation stops whichever half is running.
                          _slideTween = engine::DOLocalMoveX(container, SlideDistance, SlideSeconds)
                                            .SetDelay(HoldSeconds)
                                            .SetLink(*this)
                                            .OnComplete([this] { DisablePanel(); });
                      });
}

}  // namespace Vexmoor
