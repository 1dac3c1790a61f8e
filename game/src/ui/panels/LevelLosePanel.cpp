/*
 * Shown after a lost level; its close button reports a level start, restarts the waves and closes
 * the panel. While it is open it hides the tutorial's isolation object, and closing brings that
 * back only if it was active before.
 */
#include "game/ui/panels/LevelLosePanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/PrefsSaver.h"
#include "game/ui/tutorial/ITutorial.h"
#include "ottaro/Ottaro.h"

namespace Vexmoor {

void LevelLosePanel::BindContinue(std::function<void()> restartWaves) {
    _restartWaves = std::move(restartWaves);
    engine::Button& button = *_closeButton;
    // Binding again replaces the handler, so one click restarts the waves once.
    button.onClick.Clear();
    button.onClick.Add(this, &LevelLosePanel::Continue);
}

void LevelLosePanel::Continue() {
    // The level ID counts from 0 and the report from 1: ID 4 is reported as 5.
    if (OttaroSDK::Ottaro::IsInitialized())
        OttaroSDK::Ottaro::NotifyLevelStart(PrefsSaver::CurrentLevelID() + 1);
    if (_restartWaves)
        _restartWaves();
    DisablePanel();
}

void LevelLosePanel::EnablePanel() {
    UIPanel::EnablePanel();
    // Reset first, so that a value from an earlier opening cannot switch the isolation on when
    // there is none to hide this time.
    ReenableTutorialIsolation = false;
    ITutorial* tutorial = FindTutorial();
    if (tutorial == nullptr)
        return;
    if (engine::GameObject* isolation = tutorial->Isolation()) {
        ReenableTutorialIsolation = isolation->activeSelf();
        isolation->SetActive(false);
    }
}

void LevelLosePanel::DisablePanel() {
    UIPanel::DisablePanel();
    ITutorial* tutorial = FindTutorial();
    if (tutorial == nullptr || !ReenableTutorialIsolation)
        return;
    if (engine::GameObject* isolation = tutorial->Isolation())
        isolation->SetActive(true);
}

}  // namespace Vexmoor
