#pragma once
// The dialog shown when the player character dies. Its continue button reports a level start to the publisher
// package (while it has started), restarts the waves of the level it was bound to and closes the dialog. The
// level binds itself with InitContinueButton for every level built. While the dialog is up the tutorial's
// isolation frame is hidden; it comes back on close when it was shown before or a finger asked for it.

#include <concepts>
#include <functional>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/ui/UIPanel.h"

namespace Vexmoor {

// What the dialog needs of a level: the continue after a death.
template <class TLevel>
concept ContinuableLevel = std::derived_from<TLevel, engine::Object> && requires(TLevel& level) {
    level.SwitchToEnemyWave();
};

class LevelLosePanel : public UIPanel {
public:
    // Whether the tutorial's isolation frame is to be shown again when the dialog closes.
    bool ReenableTutorialIsolation = false;

    // Removes every listener from the continue button and binds it to the continue steps for `currentLevel`.
    template <ContinuableLevel TLevel>
    void InitContinueButton(TLevel& currentLevel) {
        engine::Handle<TLevel> level = &currentLevel;
        BindContinue([level] {
            if (TLevel* target = level.Get())
                target->SwitchToEnemyWave();
        });
    }
    // The same with the restart of the waves given directly.
    void BindContinue(std::function<void()> restartWaves);
    // The continue steps: the level-start report ("CurrentLevelID" + 1, no parameters) while the package has
    // started, the restart of the waves, then DisablePanel.
    void Continue();

    void EnablePanel() override;
    void DisablePanel() override;

    engine::Button* CloseButton() const noexcept { return _closeButton.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Button> closeButton) noexcept { _closeButton = closeButton; }

private:
    engine::Handle<engine::Button> _closeButton;
    std::function<void()> _restartWaves;
};

}  // namespace Vexmoor
