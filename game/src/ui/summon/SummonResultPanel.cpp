/*
 * Draws equip items for a squad, shows them as cards in a dialog and carries the tutorial on when
 * the dialog closes. ShowSummon is the main path: the squad makes the draw, InitResult rebuilds
 * the cards and EnablePanel opens the dialog. The two summon buttons lead back into ShowSummon, so
 * the player can draw again from the dialog. On the summon stages of the tutorial, opening points
 * the finger at the close button.
 */
#include "game/ui/summon/SummonResultPanel.h"

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/world/TweenTransform.h"
#include "game/characters/CharacterSquad.h"
#include "game/configs/AssetProvider.h"
#include "game/core/PrefsSaver.h"
#include "game/core/Templates.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/VibrationService.h"
#include "game/level/LevelScreenHooks.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/FooterToggle.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/summon/SummonAmounts.h"
#include "game/ui/summon/SummonButton.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

namespace {

bool IsSummonStage(int stage) {
    return stage == static_cast<int>(TutorialMainStages::summonGear) ||
           stage == static_cast<int>(TutorialMainStages::summonSkills) ||
           stage == static_cast<int>(TutorialMainStages::summonCompanions);
}

// The tutorial when it is on one of its main stages; nullptr otherwise.
ITutorial* MainStageTutorial() {
    ITutorial* tutorial = FindTutorial();
    return tutorial != nullptr && tutorial->IsOnMainStage() ? tutorial : nullptr;
}

}  // namespace

void SummonResultPanel::InitPanel(GameStateMachine& stateMachine,
                                  std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
                                  std::shared_ptr<GameConfig> config) {
    // The shared pointers are moved into the base call, so the parameters must not be used after
    // it.
    UIPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
    if (engine::Button* close = _closeButton.Get())
        close->onClick.Add(this, &SummonResultPanel::DisablePanel);
}

void SummonResultPanel::EnablePanel() {
    UIPanel::EnablePanel();
    ITutorial* tutorial = MainStageTutorial();
    if (tutorial == nullptr || !IsSummonStage(tutorial->CurrentStage()))
        return;
    TutorialFingerRequest finger;
    if (engine::Button* close = _closeButton.Get())
        finger.parent = &close->transform();
    // Isolation frames the finger's parent. When the close button is missing the parent stays
    // null, and Tutorial::ShowTutorialFinger switches the frame off.
    finger.isolationEnabled = true;
    tutorial->ShowTutorialFinger(finger);
}

void SummonResultPanel::DisablePanel() {
    UIPanel::DisablePanel();
    ITutorial* tutorial = MainStageTutorial();
    if (tutorial == nullptr)
        return;
    const int stage = tutorial->CurrentStage();
    // This stage is not advanced here. The narrator speaks the message of the current stage, and
    // its continue press moves the stage on.
    if (stage == static_cast<int>(TutorialMainStages::summonGear)) {
        if (auto* narrator = dynamic_cast<ITutorialNarrator*>(tutorial))
            narrator->ShowTutorialNarator();
        return;
    }
    const bool skills = stage == static_cast<int>(TutorialMainStages::summonSkills);
    if (!skills && stage != static_cast<int>(TutorialMainStages::summonCompanions))
        return;
    const int next = stage + 1;
    // Progress is saved and passed to the tutorial before the footer is looked up, so a missing
    // footer costs only the finger hint.
    PrefsSaver::CurrentTutorialStage(next);
    tutorial->SetCurrentStage(next);
    MainUI* root = _mainUI.Get();
    FooterNavigationBar* footer = root != nullptr ? root->GetPanel<MainGameplayPanel>().Footer() : nullptr;
    if (footer == nullptr)
        return;
    // After the skills summon the finger points at the character tab, after the companions summon
    // at the companions tab.
    FooterToggle& tab = skills ? footer->CharacterToggle() : footer->CompanionsToggle();
    TutorialFingerRequest finger;
    finger.parent = &tab.transform();
    finger.isUpFinger = true;
    finger.isolationEnabled = true;
    tutorial->ShowTutorialFinger(finger);
}

void SummonResultPanel::InitSummonButtons(SummonResultPanel& resultPanel,
                                          std::shared_ptr<const AssetProvider> assetProvider,
                                          CharacterSquad& squad, EquipItemType type) {
    CurrencyService& currency = ServiceContainer::Instance().Get<CurrencyService>();
    // Handles are captured instead of references because the callbacks are kept by the buttons and
    // may outlive both objects; each press resolves them anew.
    const engine::Handle<SummonResultPanel> panel = resultPanel;
    const engine::Handle<CharacterSquad> squadHandle = squad;
    const auto bind = [&](SummonButton* button, SummonOffer offer) {
        if (button == nullptr)
            return;
        // The inner callback copies what it captures, since it runs long after this call has
        // returned. The outer lambda may capture by reference because it is used only within it.
        button->Init(
            [panel, squadHandle, assetProvider, type, offer] {
                SummonResultPanel* dialog = panel.Get();
                CharacterSquad* owner = squadHandle.Get();
                if (dialog != nullptr && owner != nullptr)
                    dialog->ShowSummon(*owner, assetProvider, type, offer.amount);
            },
            currency, offer.cost, *assetProvider);
    };
    bind(_summonSmallButton.Get(), SmallSummon);
    bind(_summonBigButton.Get(), BigSummon);
}

void SummonResultPanel::ShowSummon(CharacterSquad& squad,
                                   const std::shared_ptr<const AssetProvider>& assetProvider,
                                   EquipItemType type, int amount) {
    const SummonResult result = squad.RandomAndUnlockEquipItems(type, amount, *assetProvider);
    // Cards are rebuilt before the panel is enabled, so it opens with the new items.
    InitResult(result.Items, result.Types, *assetProvider);
    EnablePanel();
}

void SummonResultPanel::InitResult(const std::vector<EquipItemRef>& data,
                                   const std::vector<EquipItemType>& types,
                                   const AssetProvider& assetProvider) {
    (void)types;
    engine::RectTransform* content = _scrollContent.Get();
    if (content == nullptr)
        return;
    const engine::Transform& holder = content->transform();
    // Counts down because unparenting shifts the later children. With three children, removing
    // index 0 first would move the second into its place, and index 1 would then reach the third.
    for (int i = holder.childCount() - 1; i >= 0; --i) {
        engine::GameObject& old = holder.GetChild(i).gameObject();
        // Gone from the layout at once; destroyed at the end of the frame.
        old.SetActive(false);
        old.transform().SetParent(nullptr, false);
        engine::Destroy(old);
    }
    const engine::Template card =
        RequireTemplate(assetProvider.EquipItemInfoPrefab, "AssetProvider.EquipItemInfoPrefab");
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (!data[i])
            continue;
        EquipItemInfo& info = engine::Instantiate<EquipItemInfo>(card, &content->transform());
        info.SetInfo(*data[i], GameSprite(assetProvider.GetSpriteByRarity(data[i]->Rarity)),
                     assetProvider.GetColorByRarity(data[i]->Rarity));
        // Starts at zero scale, so a card stays invisible until its own delay has passed.
        info.transform().localScale(glm::vec3(0.0f));
        // The delay follows the index in data, not the number of cards made. With an empty entry
        // between two items, the second card starts after 2 * CardDelayStep.
        engine::DOScale(info.transform(), 1.0f, CardGrowTime).SetDelay(static_cast<float>(i) * CardDelayStep);
    }
    ServiceContainer& services = ServiceContainer::Instance();
    // Vibration is optional: the cards are shown as usual where the service isn't registered.
    if (services.Has<VibrationService>())
        services.Get<VibrationService>().PlayVibration(engine::HapticImpact::Soft);
}

// Lists the cards in child order, without ownership. The pointers go stale when InitResult next
// replaces the cards; children without an EquipItemInfo are left out.
std::vector<EquipItemInfo*> SummonResultPanel::Cards() const {
    std::vector<EquipItemInfo*> cards;
    if (const engine::RectTransform* content = _scrollContent.Get()) {
        const engine::Transform& holder = content->transform();
        for (int i = 0; i < holder.childCount(); ++i) {
            if (EquipItemInfo* info = holder.GetChild(i).gameObject().GetComponent<EquipItemInfo>())
                cards.push_back(info);
        }
    }
    return cards;
}

}  // namespace Vexmoor
