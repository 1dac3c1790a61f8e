/*
 * Manages the three summon cards for gear, skills and companions. Init passes each card the shared
 * result panel, assets and squad along with its own item type. Opening the tab refreshes the ads
 * on each card and applies the tutorial, which locks cards whose stage has not come and points at
 * the one being introduced; closing the tab cancels pending ad rewards.
 */
#include "game/ui/panels/SummonPanel.h"

#include "game/configs/ConstNames.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/ui/summon/SummonAmounts.h"
#include "game/ui/summon/SummonResultPanel.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

void SummonPanel::Init(engine::Handle<SummonResultPanel> resultPanel,
                       std::shared_ptr<const AssetProvider> assetProvider,
                       engine::Handle<CharacterSquad> squad) {
    _summonResultPanel = resultPanel;
    _summonAssetProvider = assetProvider;
    _summonSquad = squad;
    // Each card is optional, and a missing one is skipped here and in the methods below.
    if (SummonTypeScrollItem* gear = _gearSummonItem.Get())
        gear->Init(resultPanel, assetProvider, squad, EquipItemType::Gear, "Gear");
    if (SummonTypeScrollItem* skills = _skillSummonItem.Get())
        skills->Init(resultPanel, assetProvider, squad, EquipItemType::Arsenal, "Arsenal");
    if (SummonTypeScrollItem* companions = _companionSummonItem.Get())
        companions->Init(resultPanel, assetProvider, squad, EquipItemType::Companion, ConstNames::Companions);
}

void SummonPanel::EnablePanel() {
    UIPanel::EnablePanel();
    for (SummonTypeScrollItem* card : {GearCard(), SkillCard(), CompanionCard()}) {
        if (card != nullptr)
            card->CheckAds();
    }
    ApplyTutorial();
}

void SummonPanel::DisablePanel() {
    UIPanel::DisablePanel();
    // A video still running when the tab goes away no longer pays.
    for (SummonTypeScrollItem* card : {GearCard(), SkillCard(), CompanionCard()}) {
        if (card != nullptr)
            card->CancelRewardRequest();
    }
}

void SummonPanel::ApplyTutorial() {
    struct Gate {
        SummonTypeScrollItem* card;
        TutorialMainStages stage;  // the card is locked below it and introduced at it
    };
    // Ties each card to the tutorial stage that opens it, so the loop below treats the three
    // alike.
    const Gate gates[] = {{GearCard(), TutorialMainStages::summonGear},
                          {SkillCard(), TutorialMainStages::summonSkills},
                          {CompanionCard(), TutorialMainStages::summonCompanions}};
    ITutorial* tutorial = FindTutorial();
    // The 0 is only a placeholder: both uses of the stage in the loop test for a tutorial first,
    // so without one no card is locked or pointed at.
    const int stage = tutorial != nullptr ? tutorial->CurrentStage() : 0;
    for (const Gate& gate : gates) {
        if (gate.card == nullptr)
            continue;
        // Locked strictly below its stage: at the gear stage the gear card is open, and so is any
        // card whose stage has already passed.
        gate.card->SwitchLockTint(tutorial != nullptr && stage < static_cast<int>(gate.stage));
        if (tutorial == nullptr || !tutorial->IsOnMainStage() || stage != static_cast<int>(gate.stage))
            continue;
        gate.card->SwitchLockTint(false);
        const int balance = ServiceContainer::Instance().Get<CurrencyService>().HardCurrencyAmount();
        // Points at the big summon only when the player can pay for it: a balance equal to the
        // cost is enough, one less selects the small button.
        SummonButton* target =
            balance < BigSummon.cost ? gate.card->SmallSummonButton() : gate.card->BigSummonButton();
        TutorialFingerRequest finger;
        // If the card lacks that button, the request still goes out with its parent left at the
        // default.
        if (target != nullptr)
            finger.parent = &target->transform();
        finger.isolationEnabled = true;
        tutorial->TutorialFingerDelay(finger);
    }
}

}  // namespace Vexmoor
