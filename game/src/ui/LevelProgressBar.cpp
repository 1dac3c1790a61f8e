/*
 * Shows the level's title, wave progress and boss state, and passes boss button presses to a
 * callback.
 */
#include "game/ui/LevelProgressBar.h"

#include <cstddef>
#include <utility>

namespace Vexmoor {

std::string LevelProgressBar::LevelTitle(const std::string& levelName, int levelLoopNumber) {
    // Loop 0 shows the level's own name; loop 3 shows NORMAL 3.
    if (levelLoopNumber > 0)
        return "NORMAL " + std::to_string(levelLoopNumber);
    return levelName;
}

void LevelProgressBar::Bind(const std::string& title, std::function<void()> callBoss) {
    if (engine::Label* label = _levelNameText.Get())
        label->text(title);
    engine::Button& button = *_bossSwitchButton;
    // Cleared first so that binding again replaces the callback.
    button.onClick.Clear();
    button.onClick.Add(std::move(callBoss));
}

void LevelProgressBar::UpdateLevelProgressBar(int currentWave, int maxWave) {
    // The waves are reduced to a share here, hence the maximum of 1 below.
    const float share = ProgressBar::Ratio(static_cast<float>(currentWave), static_cast<float>(maxWave));
    _progressBar->UpdateProgressBar(share, 1.0f, true, 0.0f, true);
}

void LevelProgressBar::SwitchState(LevelProgressState state) {
    const auto active = static_cast<std::size_t>(state);
    // State values index this array, so their orders must match.
    for (std::size_t i = 0; i < _levelProgressStates.size(); ++i) {
        if (engine::GameObject* object = _levelProgressStates[i].Get())
            object->SetActive(i == active);
    }
}

}  // namespace Vexmoor
