/*
 * Runs a stat button placed in the world, joined to a target by a line. Init wires it to a stat, a
 * seller and the input; after that a click buys one level, and holding buys more through OnHold,
 * which the owner calls every frame. Stat and balance changes both end in SetAffordable, which
 * sets the flag OnHold obeys and the button's opacity.
 */
#include "game/ui/stats/WorldStatItem.h"

#include "engine/core/Time.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/CurrencyService.h"

namespace Vexmoor {

void WorldStatItem::SetWidgets(engine::Handle<engine::Label> levelText, engine::Handle<engine::Image> icon,
                               engine::Handle<engine::Button> button,
                               engine::Handle<engine::PointerTrigger> trigger,
                               engine::Handle<engine::CanvasGroup> buttonGroup,
                               engine::Handle<engine::LineRenderer> line) {
    _statLevelText = levelText;
    _iconImage = icon;
    _statUpgradeButton = button;
    _statUpgradeTrigger = trigger;
    _statUpgradeButtonCanvasGroup = buttonGroup;
    _lineRenderer = line;
}

void WorldStatItem::Init(engine::Handle<engine::Transform> end, std::shared_ptr<const engine::Sprite> icon,
                         StatSeller seller, Stat& stat) {
    if (engine::Image* image = _iconImage.Get()) {
        // The line starts at the icon, so without an image the start stays unset and
        // UpdateStatPosition leaves that end alone.
        _startPoint = image->transform();
        image->sprite(std::move(icon));
    }
    _endPoint = end;
    _seller = std::move(seller);
    // Must follow the seller's assignment, because it reads the balance through it. Init
    // subscribes without removing anything, so a second call would double the handlers.
    UpdateStatInfo(stat);
    stat.OnBaseStatChanged.Add(this, &WorldStatItem::UpdateStatInfo);
    if (engine::Button* button = _statUpgradeButton.Get()) {
        // A click does not consult the affordable flag; the payment inside Buy decides.
        button->onClick.Add(Lifetime(), [this] { TryUpgrade(); });
    }
    if (CurrencyService* currency = _seller.Currency())
        currency->OnSoftCurrencyUpdated.Add(this, &WorldStatItem::SetAffordable);
    SetAffordable(PrefsSaver::SoftCurrency());
    if (engine::PointerTrigger* trigger = _statUpgradeTrigger.Get()) {
        trigger->Entry(engine::PointerTriggerType::PointerDown)
            .Add(Lifetime(), [this](const engine::PointerEventData&) { _isHolding = true; });
        trigger->Entry(engine::PointerTriggerType::PointerUp)
            .Add(Lifetime(), [this](const engine::PointerEventData&) {
                _isHolding = false;
                // Letting go restores the full delay, so the next hold waits it out before its
                // first purchase.
                _currentUpgradeDelay = _upgradeDelay;
            });
    }
}

void WorldStatItem::UpdateStatInfo(Stat& stat) {
    _currentStat = &stat;
    // A level bought raises the price: the button follows the new one at once.
    if (const CurrencyService* currency = _seller.Currency())
        SetAffordable(currency->SoftCurrencyAmount());
    // Shows the level after the stored one: a stat at level 4 reads 5.
    if (engine::Label* label = _statLevelText.Get())
        label->text(_levelPrefix + std::to_string(stat.StatLevel() + 1));
}

const std::string& WorldStatItem::LevelText() const {
    // The method returns a reference, so the empty result needs storage that outlives the call.
    static const std::string empty;
    const engine::Label* label = _statLevelText.Get();
    return label != nullptr ? label->text() : empty;
}

bool WorldStatItem::TryUpgrade() {
    return _currentStat != nullptr && _seller.Buy(*_currentStat);
}

void WorldStatItem::SetAffordable(int balance) {
    _isUpgradeAffordable = _currentStat != nullptr && balance >= _currentStat->StatUpgradeCost;
    if (engine::CanvasGroup* group = _statUpgradeButtonCanvasGroup.Get()) {
        group->alpha(_isUpgradeAffordable ? AffordableAlpha : UnaffordableAlpha);
    }
}

void WorldStatItem::OnHold() {
    if (!_isHolding || !_isUpgradeAffordable)
        return;
    _currentUpgradeDelay = _currentUpgradeDelay - engine::Time::deltaTime();
    // Only a successful purchase restarts the delay; after a failed one the next frame tries
    // again.
    if (_currentUpgradeDelay <= 0.0f && TryUpgrade())
        _currentUpgradeDelay = _upgradeDelay;
}

void WorldStatItem::UpdateStatPosition() {
    engine::LineRenderer* line = _lineRenderer.Get();
    // Both ends are written by index, 0 and 1, so the line needs at least two points.
    if (line == nullptr || line->positionCount() < 2)
        return;
    if (const engine::Transform* start = _startPoint.Get())
        line->SetPosition(0, start->position());
    if (const engine::Transform* end = _endPoint.Get())
        line->SetPosition(1, end->position());
}

}  // namespace Vexmoor
