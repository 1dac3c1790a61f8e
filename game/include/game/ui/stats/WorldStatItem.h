#pragma once
// One world-space stat button near the car: a line from its icon to what it upgrades (the weapon or the car),
// the stat's level (shown plus one), and an upgrade by click or hold that spends the stat's price in soft
// currency. Its alpha shows whether the price is affordable (0.75) or not (0.2).

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineRenderer.h"
#include "engine/ui/PointerTrigger.h"
#include "engine/ui/Sprite.h"
#include "game/character_stats/CharacterStats.h"
#include "game/ui/stats/StatSeller.h"

namespace Vexmoor {

class WorldStatItem : public engine::Component {
public:
    using Stats = Dulm::CharacterStats::CharacterStats;
    using Stat = Dulm::CharacterStats::CharacterStat;

    static constexpr float AffordableAlpha = 0.75f;
    static constexpr float UnaffordableAlpha = 0.2f;
    static constexpr float UpgradeDelay = 0.05f;

    // Binds the button to `stat` (a stat of the seller's owner, kept alive with it): the line from the icon
    // to `end`, the icon, the level label, the click and hold upgrades (sold through `seller`) and the
    // affordability alpha.
    void Init(engine::Handle<engine::Transform> end, std::shared_ptr<const engine::Sprite> icon,
              StatSeller seller, Stat& stat);
    // The level label: "LVL. " followed by the stat's level plus one.
    void UpdateStatInfo(Stat& stat);
    // The hold step: while held and affordable, one level every 0.05 s of frame time.
    void OnHold();
    // The line between the icon and its end point.
    void UpdateStatPosition();

    bool IsUpgradeAffordable() const noexcept { return _isUpgradeAffordable; }
    bool IsHolding() const noexcept { return _isHolding; }
    Stat* CurrentStat() const noexcept { return _currentStat; }
    const std::string& LevelText() const;

    // ---- template wiring ----
    void SetWidgets(engine::Handle<engine::Label> levelText, engine::Handle<engine::Image> icon,
                    engine::Handle<engine::Button> button, engine::Handle<engine::PointerTrigger> trigger,
                    engine::Handle<engine::CanvasGroup> buttonGroup,
                    engine::Handle<engine::LineRenderer> line);

private:
    // One purchase of the next level; false (nothing changes) when the balance is too low.
    bool TryUpgrade();
    void SetAffordable(int balance);

    engine::Handle<engine::LineRenderer> _lineRenderer;
    engine::Handle<engine::Label> _statLevelText;
    engine::Handle<engine::PointerTrigger> _statUpgradeTrigger;
    engine::Handle<engine::Image> _iconImage;
    engine::Handle<engine::CanvasGroup> _statUpgradeButtonCanvasGroup;
    engine::Handle<engine::Button> _statUpgradeButton;
    engine::Handle<engine::Transform> _startPoint;
    engine::Handle<engine::Transform> _endPoint;
    StatSeller _seller;
    std::string _levelPrefix = "LVL. ";
    Stat* _currentStat = nullptr;
    bool _isUpgradeAffordable = false;
    bool _isHolding = false;
    float _upgradeDelay = UpgradeDelay;
    float _currentUpgradeDelay = UpgradeDelay;
};

}  // namespace Vexmoor
