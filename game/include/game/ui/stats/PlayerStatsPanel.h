#pragma once
// The stat list of the in-level display: one upgrade row per stat of the player character (ATK on top), three
// locked placeholder rows (at the bottom) for abilities that are not sold, and the squad's power. Holding a
// row's button buys levels; for the four stats that enter the power the power pop-up (PowerChangePanel) shows
// the new power and its gain, and a particle plays at the row. In the tutorial's first stages the list keeps
// the tutorial's selected row in sight with a swipe finger.
//
// The squad hands it the player's stats once per entry into the gameplay state (InitStatsPanel).

#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIParticle.h"
#include "game/character_stats/CharacterStats.h"
#include "game/ui/UIPanel.h"
#include "game/ui/stats/PlayerStatsItem.h"
#include "game/ui/stats/StatSeller.h"

namespace Vexmoor {

class PlayerCharacter;
class PlayerQuests;
class PowerChangePanel;

class PlayerStatsPanel : public UIPanel {
public:
    using StatsRecord = Dulm::CharacterStats::CharacterStats;
    using Stat = Dulm::CharacterStats::CharacterStat;

    static constexpr int StatCount = 6;
    // The margin, in world units, beyond the view's top and bottom edges within which the selected row counts
    // as visible.
    static constexpr float StatItemOffset = 100.0f;

    // The base; the quest widget of the in-level display, whose new quests re-check the tutorial's fingers.
    void InitPanel(GameStateMachine& stateMachine, std::shared_ptr<const AssetProvider> assetProvider,
                   MainUI& ui, std::shared_ptr<GameConfig> config) override;
    // The base, then the list scrolled to its top.
    void EnablePanel() override;
    // The rows' hold steps, then the swipe finger rule.
    void OnUpdate() override;

    // Builds the rows on the first call (the placeholders, then the stats from id 5 down to 0) and shows the
    // power; later calls show the new record in the same rows. Each call scrolls the list to its top, now and
    // two frames later (when its layout has settled).
    void InitStatsPanel(std::shared_ptr<StatsRecord> stats,
                        std::shared_ptr<const AssetProvider> assetProvider, PlayerCharacter& player);
    // The tutorial finger rule of every stat row.
    void CheckStatsTutor();

    PlayerQuests* Quests() const noexcept { return _quests.Get(); }
    const std::shared_ptr<StatsRecord>& Stats() const noexcept { return _stats; }
    // The six stat rows by stat id (empty before the first InitStatsPanel).
    const std::array<engine::Handle<PlayerStatsItem>, StatCount>& StatItems() const noexcept {
        return _statItems;
    }
    const std::vector<engine::Handle<PlayerStatsItem>>& PlaceholderItems() const noexcept {
        return _placeholders;
    }
    std::string PowerText() const;
    engine::ScrollRect* ScrollView() const noexcept { return _scrollRect.Get(); }
    engine::UIParticle* UpgradeParticle() const noexcept { return _upgradeParticle.Get(); }
    bool IsSelectedStatVisible() const noexcept { return _isSelectedStatVisible; }

    // ---- template wiring ----
    struct Widgets {
        engine::Handle<engine::ScrollRect> scrollRect;
        engine::Handle<engine::RectTransform> scrollContent;
        engine::Handle<engine::Label> powerCounter;
        engine::Handle<engine::Transform> bottomPointSwipe, topPointSwipe;
        engine::Handle<engine::UIParticle> upgradeParticle;
        std::vector<std::shared_ptr<const engine::Sprite>> statIcons;
        // The row, used when the asset provider names no stat row template.
        engine::Template rowTemplate;
    };
    void Wire(Widgets widgets);
    void SetPowerCounter(engine::Handle<engine::Label> label) noexcept { _powerCounterText = label; }

private:
    std::shared_ptr<const engine::Sprite> Icon(std::size_t id) const;
    PlayerStatsItem& CreateRow();
    // Shows `stat` in row `id` and follows its base value (one subscription per row).
    void BindRow(int id, Stat& stat, bool withIcon);
    void RefreshPower(PlayerStatsItem& row);
    void ScrollToTop();
    void UpdateSwipeFinger();

    engine::Handle<engine::RectTransform> _scrollContent;
    engine::Handle<engine::ScrollRect> _scrollRect;
    engine::Handle<engine::Label> _powerCounterText;
    std::vector<std::shared_ptr<const engine::Sprite>> _statIcons;
    engine::Handle<engine::Transform> _bottomPointSwipe;
    engine::Handle<engine::Transform> _topPointSwipe;
    engine::Handle<engine::UIParticle> _upgradeParticle;
    engine::Template _rowTemplate;
    std::array<engine::Handle<PlayerStatsItem>, StatCount> _statItems;
    bool _rowsBuilt = false;
    std::vector<engine::Handle<PlayerStatsItem>> _placeholders;
    std::vector<std::unique_ptr<Stat>> _placeholderStats;
    engine::Handle<PlayerQuests> _quests;
    engine::Handle<PowerChangePanel> _powerChangePanel;
    engine::Handle<engine::Component> _tutorial;  // the tutorial object, when the game has one
    std::array<glm::vec3, 4> _corners{};
    bool _isSelectedStatVisible = false;
    float _statItemOffset = StatItemOffset;

    std::shared_ptr<StatsRecord> _stats;
    engine::Handle<PlayerCharacter> _player;
    StatSeller _seller;
    // The refresh each row's stat raises on a new base value (removed when the row shows another record).
    struct RowBinding {
        Stat* stat = nullptr;
        engine::EventToken token;
    };
    std::array<RowBinding, StatCount> _bindings{};
};

}  // namespace Vexmoor
