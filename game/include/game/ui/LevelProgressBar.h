#pragma once
// The wave bar of the in-level display: the level's title, a progress bar of the waves done, and one state
// object per LevelProgressState (regular waves, the boss wave, repeating waves with the button that calls the
// boss). The level binds itself with InitLevelProgressBar for every level built.

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ui/ProgressBar.h"

namespace Vexmoor {

// What the wave bar needs of a level: its name, its loop number and the call of the boss wave.
template <class TLevel>
concept WaveBarLevel = std::derived_from<TLevel, engine::Object> && requires(TLevel& level) {
    { level.LevelName } -> std::convertible_to<std::string>;
    { level.LevelLoopNumber } -> std::convertible_to<int>;
    level.SwitchToBossWave(true);
};

class LevelProgressBar : public engine::Component {
public:
    enum class LevelProgressState { waves = 0, boss = 1, loop = 2 };

    // The title of a level: "NORMAL " followed by the loop number when that is above 0, else the level's
    // name.
    static std::string LevelTitle(const std::string& levelName, int levelLoopNumber);

    // Shows the level's title and binds the boss button (every earlier listener removed) to the level's
    // SwitchToBossWave(true). The binding does nothing once the level is destroyed.
    template <WaveBarLevel TLevel>
    void InitLevelProgressBar(TLevel& level) {
        engine::Handle<TLevel> bound = &level;
        Bind(LevelTitle(level.LevelName, level.LevelLoopNumber), [bound] {
            if (TLevel* target = bound.Get())
                target->SwitchToBossWave(true);
        });
    }
    // The same with the title and the boss call given directly.
    void Bind(const std::string& title, std::function<void()> callBoss);

    // Animates the bar to the share of waves done, shown as a whole percent followed by "%" (0% when there
    // are no waves).
    void UpdateLevelProgressBar(int currentWave, int maxWave);
    // Activates the state object of `state` and deactivates the others.
    void SwitchState(LevelProgressState state);

    ProgressBar* Bar() const noexcept { return _progressBar.Get(); }
    engine::Button* BossSwitchButton() const noexcept { return _bossSwitchButton.Get(); }
    engine::Label* LevelNameText() const noexcept { return _levelNameText.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<engine::Label> levelNameText, engine::Handle<ProgressBar> progressBar,
              std::vector<engine::Handle<engine::GameObject>> levelProgressStates,
              engine::Handle<engine::Button> bossSwitchButton) {
        _levelNameText = levelNameText;
        _progressBar = progressBar;
        _levelProgressStates = std::move(levelProgressStates);
        _bossSwitchButton = bossSwitchButton;
    }

private:
    engine::Handle<engine::Label> _levelNameText;
    engine::Handle<ProgressBar> _progressBar;
    std::vector<engine::Handle<engine::GameObject>> _levelProgressStates;  // indexed by LevelProgressState
    engine::Handle<engine::Button> _bossSwitchButton;
};

}  // namespace Vexmoor
