#pragma once
// The stat list of the character screen. The squad hands it the player's stats once per entry into the
// gameplay state; it shows the squad's power.
//
// This part keeps the stats, the player and the quest widget and shows the power ("F0"); the upgrade rows, the
// power popup and the tutorial fingers come with the stat screen itself.

#include <memory>

#include "character_stats/CharacterStats.h"
#include "engine/Handle.h"
#include "engine/ui/Label.h"
#include "ui/UIPanel.h"

namespace Vexmoor {

class PlayerCharacter;
class PlayerQuests;

class PlayerStatsPanel : public UIPanel {
public:
    // The base; the quest widget of the in-level display.
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
                   std::shared_ptr<GameConfig> config) override;
    // Keeps the stats and the player, computes the power and shows it.
    void InitStatsPanel(std::shared_ptr<Dulm::CharacterStats::CharacterStats> stats,
                        std::shared_ptr<const AssetProvider> assetProvider, PlayerCharacter& player);

    PlayerQuests* Quests() const noexcept { return _quests.Get(); }
    const std::shared_ptr<Dulm::CharacterStats::CharacterStats>& Stats() const noexcept { return _stats; }

    // ---- template wiring ----
    void SetPowerCounter(engine::Handle<engine::Label> label) noexcept { _powerCounterText = label; }

private:
    engine::Handle<engine::Label> _powerCounterText;
    engine::Handle<PlayerQuests> _quests;
    std::shared_ptr<Dulm::CharacterStats::CharacterStats> _stats;
    engine::Handle<PlayerCharacter> _player;
};

}  // namespace Vexmoor
