#pragma once
// The screen of the summon tab: three summon cards, for gear (weapons and armour), skills ("Arsenal") and
// companions. Shown and hidden by its footer tab. When shown, each card checks whether a rewarded video can
// be offered, and the tutorial unlocks the card it introduces and points at its summon button.

#include <memory>

#include "engine/core/Handle.h"
#include "game/ui/UIPanel.h"
#include "game/ui/summon/SummonTypeScrollItem.h"

namespace Vexmoor {

class CharacterSquad;
class SummonResultPanel;

class SummonPanel : public UIPanel {
public:
    // Called once by the squad when it fills its panels: the result dialog, the provider and the squad that
    // the three cards work with.
    void Init(engine::Handle<SummonResultPanel> resultPanel,
              std::shared_ptr<const AssetProvider> assetProvider, engine::Handle<CharacterSquad> squad);
    // The base, the cards' rewarded-video check, then the tutorial's locks and finger.
    void EnablePanel() override;
    // The base; a rewarded request still running is ended without its reward.
    void DisablePanel() override;

    const engine::Handle<SummonResultPanel>& ResultPanel() const noexcept { return _summonResultPanel; }
    const engine::Handle<CharacterSquad>& Squad() const noexcept { return _summonSquad; }
    SummonTypeScrollItem* GearCard() const noexcept { return _gearSummonItem.Get(); }
    SummonTypeScrollItem* SkillCard() const noexcept { return _skillSummonItem.Get(); }
    SummonTypeScrollItem* CompanionCard() const noexcept { return _companionSummonItem.Get(); }

    // ---- template wiring ----
    void Wire(engine::Handle<SummonTypeScrollItem> gear, engine::Handle<SummonTypeScrollItem> skills,
              engine::Handle<SummonTypeScrollItem> companions) noexcept {
        _gearSummonItem = gear;
        _skillSummonItem = skills;
        _companionSummonItem = companions;
    }

private:
    void ApplyTutorial();

    engine::Handle<SummonTypeScrollItem> _gearSummonItem;
    engine::Handle<SummonTypeScrollItem> _skillSummonItem;
    engine::Handle<SummonTypeScrollItem> _companionSummonItem;
    engine::Handle<SummonResultPanel> _summonResultPanel;
    std::shared_ptr<const AssetProvider> _summonAssetProvider;
    engine::Handle<CharacterSquad> _summonSquad;
};

}  // namespace Vexmoor
