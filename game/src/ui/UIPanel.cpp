/*
 * Base behaviour of a UI panel: it keeps the dependencies given by MainUI and shows or hides
 * itself by switching its game object, at once or after a delay.
 */
#include "game/ui/UIPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/ui/MainUI.h"

namespace Vexmoor {

void UIPanel::InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                        MainUI& ui, std::shared_ptr<GameConfig> config) {
    _stateMachine = &stateMachine;
    _assetProvider = std::move(assetProvider);
    _mainUI = &ui;
    _gameConfig = std::move(config);
}

void UIPanel::EnablePanel() {
    gameObject().SetActive(true);
}

void UIPanel::EnableWithDelay(float delay) {
    // The panel may be destroyed during the wait, so the routine holds a handle and checks it
    // afterwards.
    engine::Handle<UIPanel> self = this;
    // Started on MainUI, since this panel is normally inactive at this point. InitPanel must have
    // set the pointer.
    _mainUI->StartRoutine([self, delay]() -> engine::Routine {
        co_await engine::WaitForSeconds(delay);
        if (UIPanel* panel = self.Get())
            panel->EnablePanel();
    });
}

void UIPanel::DisablePanel() {
    gameObject().SetActive(false);
}

void UIPanel::OnUpdate() {}

}  // namespace Vexmoor
