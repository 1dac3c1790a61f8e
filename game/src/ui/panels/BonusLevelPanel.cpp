/*
 * Builds the scrolling list of bonus-level cards and switches the screen between the normal and
 * the bonus layout. InitPanel creates one card for each configured level, in configuration order,
 * and keeps handles to them. The tutorial steps later find their card by its index in that list,
 * so the order of the configured levels matters to them. The gold rush step arrives through the
 * tutorial's stage event, while the boss rush step is checked when the panel opens.
 */
#include "game/ui/panels/BonusLevelPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/configs/AssetProvider.h"
#include "game/core/Templates.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/panels/BonusLevelItem.h"
#include "game/ui/tutorial/Tutorial.h"

namespace Vexmoor {

void BonusLevelPanel::InitPanel(GameStateMachine& stateMachine,
                                std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
                                std::shared_ptr<GameConfig> config) {
    UIPanel::InitPanel(stateMachine, assetProvider, ui, std::move(config));
    _bonusLevelItems.clear();
    engine::ScrollRect* list = _scrollRect.Get();
    if (assetProvider && list != nullptr && list->content() != nullptr &&
        !assetProvider->BonusLevelTypes.empty()) {
        // The template is required only when at least one level is configured, so an empty list
        // never needs the prefab to be set.
        const engine::Template card =
            RequireTemplate(assetProvider->BonusLevelItemPrefab, "AssetProvider.BonusLevelItemPrefab");
        for (const AssetRef<BonusLevelData>& mode : assetProvider->BonusLevelTypes) {
            BonusLevelItem& item = engine::Instantiate<BonusLevelItem>(card, &list->content()->transform());
            item.Init(mode.Get(), ui, assetProvider);
            _bonusLevelItems.emplace_back(&item);
        }
    }
    ScrollTo(1.0f);
    if (Tutorial* tutorial = Tutorial::Instance()) {
        // Removing first keeps a single subscription when InitPanel runs again; otherwise one
        // stage change would point the finger twice.
        tutorial->OnNewTutorialStage().Remove(this, &BonusLevelPanel::OnTutorialStage);
        tutorial->OnNewTutorialStage().Add(this, &BonusLevelPanel::OnTutorialStage);
    }
}

// Skips cards that no longer exist, so the result can be shorter than _bonusLevelItems and its
// indices need not match those PointAtCard takes.
std::vector<BonusLevelItem*> BonusLevelPanel::Items() const {
    std::vector<BonusLevelItem*> items;
    for (const engine::Handle<BonusLevelItem>& item : _bonusLevelItems) {
        if (BonusLevelItem* card = item.Get())
            items.push_back(card);
    }
    return items;
}

void BonusLevelPanel::ScrollTo(float verticalPosition) const {
    if (engine::ScrollRect* list = _scrollRect.Get())
        list->verticalNormalizedPosition(verticalPosition);
}

// The index counts from 0 in the order of BonusLevelTypes, so 1 means the second card. An index
// past the end, a destroyed card or a card without its button leaves the finger alone.
void BonusLevelPanel::PointAtCard(std::size_t index) const {
    Tutorial* tutorial = Tutorial::Instance();
    if (tutorial == nullptr || index >= _bonusLevelItems.size())
        return;
    BonusLevelItem* card = _bonusLevelItems[index].Get();
    engine::Button* enter = card != nullptr ? card->EnterButton() : nullptr;
    if (enter == nullptr)
        return;
    engine::Label* label = enter->GetComponentInChildren<engine::Label>(true);
    TutorialFingerRequest finger;
    // The finger hangs on the button's label when there is one, and on the button itself
    // otherwise.
    finger.parent = label != nullptr ? &label->transform() : &enter->transform();
    finger.isolationEnabled = true;
    tutorial->TutorialFingerDelay(finger);
}

void BonusLevelPanel::OnTutorialStage(int stage) {
    if (stage != static_cast<int>(TutorialMainStages::playGoldRush))
        return;
    // The list is moved before the finger is requested, so that the second card's place is settled
    // when the finger points at it.
    ScrollTo(0.0f);
    PointAtCard(1);
}

void BonusLevelPanel::EnablePanel() {
    UIPanel::EnablePanel();
    if (MainUI* ui = _mainUI.Get())
        ui->GetPanel<MainGameplayPanel>().EnableStatsIfDisabled();
    Tutorial* tutorial = Tutorial::Instance();
    // The boss rush step is tested at each opening, so the finger is requested again if the player
    // left and came back during that stage.
    if (tutorial != nullptr && tutorial->CurrentStage() == static_cast<int>(TutorialMainStages::playBossRush))
        PointAtCard(0);
    ScrollTo(1.0f);
}

void BonusLevelPanel::SwitchToBonusMode() {
    SwitchMode(true);
}

void BonusLevelPanel::SwitchToNormalMode() {
    SwitchMode(false);
}

// Footer and card list go together and the progress image is their opposite: with bonus true the
// first two are hidden, the image is shown and the stats toggle is turned off; false reverses all
// four. Any part that is absent is skipped and the rest still switch.
void BonusLevelPanel::SwitchMode(bool bonus) {
    MainUI* ui = _mainUI.Get();
    MainGameplayPanel* display = ui != nullptr ? &ui->GetPanel<MainGameplayPanel>() : nullptr;
    if (display != nullptr) {
        if (FooterNavigationBar* footer = display->Footer())
            footer->gameObject().SetActive(!bonus);
    }
    if (engine::ScrollRect* list = _scrollRect.Get())
        list->gameObject().SetActive(!bonus);
    if (engine::Image* progress = _progressImage.Get())
        progress->gameObject().SetActive(bonus);
    if (display != nullptr) {
        if (engine::Toggle* stats = display->HideStatsToggle())
            stats->isOn(!bonus);
    }
}

}  // namespace Vexmoor
