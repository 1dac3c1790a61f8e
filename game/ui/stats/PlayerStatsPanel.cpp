/*
 * Links the stat screen to the quest widget and displays the power. The power is computed once per
 * InitStatsPanel call, so later stat changes need another call to appear.
 */
#include "ui/stats/PlayerStatsPanel.h"

#include "characters/PlayerCharacter.h"
#include "common/helpers/ValueFormatter.h"
#include "ui/MainGameplayPanel.h"
#include "ui/MainUI.h"
#include "ui/quests/PlayerQuests.h"

namespace Vexmoor {

void PlayerStatsPanel::InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                                 MainUI& ui, std::shared_ptr<GameConfig> config) {
    // The provider and config are moved into the base call, so neither parameter may be used after
    // it.
    UIPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
    _quests = ui.GetPanel<MainGameplayPanel>().Quests();
}

void PlayerStatsPanel::InitStatsPanel(std::shared_ptr<Dulm::CharacterStats::CharacterStats> stats,
                                      std::shared_ptr<const AssetProvider> assetProvider, PlayerCharacter& player) {
    (void)assetProvider;
    _stats = std::move(stats);
    _player = player;
    // Without stats the label keeps its previous text.
    if (!_stats) return;
    const float power = _stats->CalculatePower();
    if (engine::Label* label = _powerCounterText.Get()) label->text(ValueFormatter::Format(power, "F0"));
}

}  // namespace Vexmoor
