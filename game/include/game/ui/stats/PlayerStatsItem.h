#pragma once
// One row of the stat list: the stat's icon, name, level (as stored), value and price, and an upgrade button
// that buys a level every 0.05 s of game time while it is held and the price is affordable. A row without a
// stat id (-1) is a locked placeholder: it has no upgrade button and shows its lock text as its value.
//
// The button's alpha shows affordability (1 or 0.5); the row's background flashes on every level bought.

#include <string>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Sprite.h"
#include "game/character_stats/CharacterStats.h"
#include "game/ui/stats/StatSeller.h"

namespace Vexmoor {

class PlayerQuests;

class PlayerStatsItem : public engine::Component {
public:
    using Stat = Dulm::CharacterStats::CharacterStat;

    static constexpr float AffordableAlpha = 1.0f;
    static constexpr float UnaffordableAlpha = 0.5f;
    static constexpr float UpgradeDelay = 0.05f;
    // How fast the flashed background fades, in alpha per second.
    static constexpr float BackgroundFadeSpeed = 5.0f;

    // Raised when a press starts on an affordable row, on every level bought, and when the press ends.
    engine::Event<> OnUpgradeStart;
    engine::Event<> OnUpgrade;
    engine::Event<> OnUpgradeEnd;

    // Shows `stat` (id `statID`, -1 for a placeholder) and keeps the quest widget; `statIcon` replaces the
    // icon when given; levels are sold through `seller`. The first call also binds the row to the seller's
    // currency (affordability follows its soft balance) and to the button's pointer entries.
    void UpdateStatInfo(Stat& stat, int statID, std::shared_ptr<const engine::Sprite> statIcon,
                        engine::Handle<PlayerQuests> quests, const StatSeller& seller);
    // The per-frame hold step and the background's fade.
    void UpdateItem();
    // Buys the next level through the seller; false (nothing changes) when the spend fails. On success the
    // background flashes and OnUpgrade is raised.
    bool Upgrade();
    // The tutorial's finger on this row while the tutorial's early stages ask (by the running quest) to raise
    // this row's stat.
    void CheckTutorStat();
    // Hides the upgrade button while `state` holds; the value label shows `lockText`.
    void SwitchLock(bool state, const std::string& lockText);

    int StatID() const noexcept { return _statID; }
    Stat* CurrentStat() const noexcept { return _currentStat; }
    bool IsUpgradeAffordable() const noexcept { return _isUpgradeAffordable; }
    bool IsHolding() const noexcept { return _isHolding; }
    engine::PointerTrigger* UpgradeButton() const noexcept { return _statUpgradeButton.Get(); }
    engine::CanvasGroup* UpgradeButtonGroup() const noexcept { return _statUpgradeButtonCanvasGroup.Get(); }
    engine::CanvasGroup* Background() const noexcept { return _background.Get(); }
    std::string LevelText() const;
    std::string NameText() const;
    std::string ValueText() const;
    std::string CostText() const;

    // ---- template wiring ----
    struct Widgets {
        engine::Handle<engine::Label> level, name, value, cost;
        engine::Handle<engine::PointerTrigger> upgradeButton;
        engine::Handle<engine::CanvasGroup> upgradeButtonGroup;
        engine::Handle<engine::Image> icon;
        engine::Handle<engine::CanvasGroup> background;
        engine::Handle<engine::GameObject> lockedTint;
    };
    void Wire(const Widgets& widgets);

private:
    // Affordability against `balance` and the current price; then the tutorial's finger rule.
    void SetAffordable(int balance);
    void BindInput();
    void OnPointerDown();
    void OnPointerUp();

    engine::Handle<engine::Label> _statLevelText;
    engine::Handle<engine::Label> _statNameText;
    engine::Handle<engine::Label> _statValueText;
    engine::Handle<engine::Label> _statUpgradeCostText;
    engine::Handle<engine::PointerTrigger> _statUpgradeButton;
    engine::Handle<engine::CanvasGroup> _statUpgradeButtonCanvasGroup;
    engine::Handle<engine::Image> _statIconImage;
    engine::Handle<engine::CanvasGroup> _background;
    engine::Handle<engine::GameObject> _lockedTint;
    std::string _levelPrefix = "LVL. ";
    Stat* _currentStat = nullptr;  // lives with the stats record the seller keeps alive
    StatSeller _seller;
    engine::Handle<PlayerQuests> _playerQuests;
    int _statID = -1;
    bool _isUpgradeAffordable = false;
    bool _isHolding = false;
    float _upgradeDelay = UpgradeDelay;
    float _currentUpgradeDelay = UpgradeDelay;
};

}  // namespace Vexmoor
