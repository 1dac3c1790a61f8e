/*
 * Polls the number keys so that stats can be bought and the interface switched without touching
 * the screen. Init has to supply the UI and the debug panel first, as Update does nothing without
 * both. The builTest methods only write to the log.
 */
#include "game/debug/DebugForCreo.h"

#include "engine/platform/Log.h"
#include "engine/ui/Input.h"
#include "game/debug/DebugPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/stats/PlayerStatsItem.h"
#include "game/ui/stats/PlayerStatsPanel.h"

namespace Vexmoor {

void DebugForCreo::Init(MainUI& ui, DebugPanel& debugPanel) {
    _mainUI = &ui;
    _debugPanel = &debugPanel;
    _statsPanel = &ui.GetPanel<PlayerStatsPanel>();
}

void DebugForCreo::Update() {
    MainUI* ui = _mainUI.Get();
    DebugPanel* panel = _debugPanel.Get();
    if (ui == nullptr || panel == nullptr)
        return;
    // Keys 1 to 6 of the main row buy a level of stat row 0 to 5 (when affordable).
    if (PlayerStatsPanel* stats = _statsPanel.Get()) {
        const auto& rows = stats->StatItems();
        // Every row is checked, so two keys pressed in the same frame both count.
        for (int i = 0; i < PlayerStatsPanel::StatCount; ++i) {
            if (!engine::Input::GetKeyDown(engine::AlphaKey(i + 1)))
                continue;
            if (PlayerStatsItem* row = rows[static_cast<std::size_t>(i)].Get())
                row->Upgrade();
        }
    }
    // The game interface and the debug controls are flipped by the same key, each from its own
    // current state.
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha0)) {
        ui->SwitchUI();
        panel->SwitchDebugUI();
    }
}

void builTest::Awake() {
    engine::Log::Info("Awake");
    engine::Log::Info("Awake");
}

void builTest::Start() {
    engine::Log::Info("Start");
    engine::Log::Info("Start");
}

}  // namespace Vexmoor
