/*
 * Runs one row of the stat list: it shows a stat's level, name, value and price, and buys levels
 * while its button is held. Wire hands over the widgets, then UpdateStatInfo binds a stat and,
 * when the first usable seller arrives, the input. Presses and releases only set the hold flag and
 * raise events; the buying happens in UpdateItem, which the owner has to call every frame. Balance
 * changes come in through SetAffordable, which also rechecks the tutorial finger.
 */
#include "game/ui/stats/PlayerStatsItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/common/helpers/ValueFormatter.h"
#include "game/configs/ConstNames.h"
#include "game/configs/quests/QuestData.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/CurrencyService.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

namespace {

std::string TextOf(const engine::Handle<engine::Label>& label) {
    const engine::Label* l = label.Get();
    return l != nullptr ? l->text() : std::string();
}

// The value's format: one decimal past 1000, else by the stat (chance "F1", attack speed "F2", others "F0").
std::string ValueFormatOf(Dulm::CharacterStats::CharacterStat& stat) {
    // The size test comes first, so an attack speed of 1500 gets "F1", not "F2". Exactly 1000
    // still falls through to the name checks.
    if (stat.Value() > 1000.0f)
        return "F1";
    if (stat.StatName() == ConstNames::CritChanceName)
        return "F1";
    if (stat.StatName() == ConstNames::AttackSpeedName)
        return "F2";
    return "F0";
}

}  // namespace

void PlayerStatsItem::Wire(const Widgets& widgets) {
    _statLevelText = widgets.level;
    _statNameText = widgets.name;
    _statValueText = widgets.value;
    _statUpgradeCostText = widgets.cost;
    _statUpgradeButton = widgets.upgradeButton;
    _statUpgradeButtonCanvasGroup = widgets.upgradeButtonGroup;
    _statIconImage = widgets.icon;
    _background = widgets.background;
    _lockedTint = widgets.lockedTint;
}

void PlayerStatsItem::UpdateStatInfo(Stat& stat, int statID, std::shared_ptr<const engine::Sprite> statIcon,
                                     engine::Handle<PlayerQuests> quests, const StatSeller& seller) {
    _statID = statID;
    _playerQuests = quests;
    // Only the address is kept, and later balance changes and purchases read through it, so the
    // stat must outlive its binding to this row.
    _currentStat = &stat;
    // A null icon means "keep the present picture", which lets a refresh leave it out.
    if (statIcon) {
        if (engine::Image* icon = _statIconImage.Get())
            icon->sprite(std::move(statIcon));
    }
    if (seller.IsSet()) {
        // Read before _seller is overwritten; afterwards it would be false every time and the
        // input would never be bound.
        const bool firstBinding = !_seller.IsSet();
        _seller = seller;
        // Bound once: later refreshes reuse the subscription and the pointer entries.
        if (firstBinding)
            BindInput();
    }
    // Every refresh follows the price in force: a level bought may have made the next one unaffordable.
    const int balance =
        _seller.IsSet() ? _seller.Currency()->SoftCurrencyAmount() : PrefsSaver::SoftCurrency();
    // A balance equal to the price is enough: 50 buys a level priced at 50, 49 does not.
    _isUpgradeAffordable = balance >= stat.StatUpgradeCost;
    if (engine::CanvasGroup* group = _statUpgradeButtonCanvasGroup.Get())
        group->alpha(_isUpgradeAffordable ? AffordableAlpha : UnaffordableAlpha);

    if (engine::Label* value = _statValueText.Get())
        value->text(ValueFormatter::Format(stat.BaseValue(), ValueFormatOf(stat)));
    if (engine::Label* name = _statNameText.Get())
        name->text(stat.StatName());
    if (engine::Label* level = _statLevelText.Get())
        level->text(_levelPrefix + std::to_string(stat.StatLevel()));
    if (engine::Label* cost = _statUpgradeCostText.Get()) {
        const float price = static_cast<float>(stat.StatUpgradeCost);
        cost->text(ValueFormatter::Format(price, stat.StatUpgradeCost > 1000 ? "F1" : "F0"));
    }
}

// Needs a set seller, because Currency() is dereferenced unchecked. A second call would add every
// handler again, so one press would raise OnUpgradeStart twice.
void PlayerStatsItem::BindInput() {
    _seller.Currency()->OnSoftCurrencyUpdated.Add(this, &PlayerStatsItem::SetAffordable);
    if (engine::PointerTrigger* trigger = _statUpgradeButton.Get()) {
        trigger->Entry(engine::PointerTriggerType::PointerDown)
            .Add(Lifetime(), [this](const engine::PointerEventData&) { OnPointerDown(); });
        trigger->Entry(engine::PointerTriggerType::PointerUp)
            .Add(Lifetime(), [this](const engine::PointerEventData&) { OnPointerUp(); });
    }
}

// With no stat bound the row counts as unaffordable, whatever the balance.
void PlayerStatsItem::SetAffordable(int balance) {
    _isUpgradeAffordable = _currentStat != nullptr && balance >= _currentStat->StatUpgradeCost;
    if (engine::CanvasGroup* group = _statUpgradeButtonCanvasGroup.Get())
        group->alpha(_isUpgradeAffordable ? AffordableAlpha : UnaffordableAlpha);
    CheckTutorStat();
}

void PlayerStatsItem::OnPointerDown() {
    // The hold is noted even when the price is out of reach, so UpdateItem can start buying if the
    // balance catches up while the button stays down.
    _isHolding = true;
    if (_isUpgradeAffordable)
        OnUpgradeStart.Raise();
}

void PlayerStatsItem::OnPointerUp() {
    _isHolding = false;
    // Raised on every release, even if the press raised no OnUpgradeStart, so listeners must
    // accept an end without a start.
    OnUpgradeEnd.Raise();
}

void PlayerStatsItem::UpdateItem() {
    // The delay runs down only while the button is held and the level affordable. If _upgradeDelay
    // were 0.25 s, frames of 0.125 s would buy on every second frame.
    if (_isHolding && _isUpgradeAffordable) {
        _currentUpgradeDelay = _currentUpgradeDelay - engine::Time::deltaTime();
        // The delay is set anew, not topped up, so a long frame buys one level at most. A failed
        // purchase leaves it at or below zero, and the next frame tries again.
        if (_currentUpgradeDelay <= 0.0f && Upgrade())
            _currentUpgradeDelay = _upgradeDelay;
    }
    // Kept outside the hold check so that the flash lit by Upgrade goes on fading after the
    // release.
    if (engine::CanvasGroup* background = _background.Get()) {
        const float fade = BackgroundFadeSpeed * engine::Time::deltaTime();
        background->alpha(std::max(0.0f, background->alpha() - fade));
    }
}

bool PlayerStatsItem::Upgrade() {
    if (_currentStat == nullptr || !_seller.Buy(*_currentStat))
        return false;
    if (engine::CanvasGroup* background = _background.Get())
        background->alpha(1.0f);
    // Raised only once Buy has succeeded, so listeners already see the new level.
    OnUpgrade.Raise();
    return true;
}

void PlayerStatsItem::CheckTutorStat() {
    // The quest first: it is cheap to look at, and it rules most calls out before the tutorial is looked for.
    const PlayerQuests* quests = _playerQuests.Get();
    const QuestData* quest = quests != nullptr ? quests->CurrentQuest() : nullptr;
    if (quest == nullptr || quest->QuestType != QuestType::enhanceStat)
        return;
    const auto* statQuest = dynamic_cast<const StatQuestData*>(quest);
    // Each row checks the quest for itself, and a row with another id leaves the finger as it is
    // instead of hiding it.
    if (statQuest == nullptr || static_cast<int>(statQuest->StatType) != _statID)
        return;
    ITutorial* tutorial = FindTutorial();
    if (tutorial == nullptr)
        return;
    if (tutorial->CurrentStage() > static_cast<int>(TutorialMainStages::showSummonPanelForGear) ||
        tutorial->IsOnMainStage())
        return;
    if (!_isUpgradeAffordable || quests->QuestReadyToComplete()) {
        tutorial->HideTutorialFinger();
        return;
    }
    TutorialFingerRequest finger;
    if (engine::PointerTrigger* button = _statUpgradeButton.Get())
        finger.parent = &button->transform();
    tutorial->ShowTutorialFinger(finger);
    // PlayerStatsPanel::UpdateSwipeFinger follows this transform to tell when the row has been
    // scrolled out of view.
    tutorial->SetTutorialSelectedStatTransform(transform());
}

// The text goes into the value label in both states. UpdateStatInfo writes the same label, so a
// lock has to be set after it.
void PlayerStatsItem::SwitchLock(bool state, const std::string& lockText) {
    if (engine::PointerTrigger* button = _statUpgradeButton.Get())
        button->gameObject().SetActive(!state);
    if (engine::Label* value = _statValueText.Get())
        value->text(lockText);
}

std::string PlayerStatsItem::LevelText() const {
    return TextOf(_statLevelText);
}
std::string PlayerStatsItem::NameText() const {
    return TextOf(_statNameText);
}
std::string PlayerStatsItem::ValueText() const {
    return TextOf(_statValueText);
}
std::string PlayerStatsItem::CostText() const {
    return TextOf(_statUpgradeCostText);
}

}  // namespace Vexmoor
