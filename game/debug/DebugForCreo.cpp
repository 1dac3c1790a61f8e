/*
 * Lets the 0 key toggle the game's interface and the debug panel together; a second component logs
 * its start-up calls. Init supplies the objects that Update works on.
 */
#include "debug/DebugForCreo.h"

#include "debug/DebugPanel.h"
#include "engine/Log.h"
#include "engine/ui/Input.h"
#include "ui/MainUI.h"
#include "ui/stats/PlayerStatsPanel.h"

namespace Vexmoor {

void DebugForCreo::Init(MainUI& ui, DebugPanel& debugPanel) {
    _mainUI = &ui;
    _debugPanel = &debugPanel;
    _statsPanel = &ui.GetPanel<PlayerStatsPanel>();
}

void DebugForCreo::Update() {
    // Both handles are resolved anew each frame, and the key is ignored unless both objects exist,
    // so the two interfaces switch in step.
    MainUI* ui = _mainUI.Get();
    DebugPanel* panel = _debugPanel.Get();
    if (ui == nullptr || panel == nullptr)
        return;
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
