/*
 * Builds the stat list, keeps its rows tied to the player's current stats and shows the total
 * power. InitStatsPanel makes the rows on its first call and rebinds them to the new record on
 * later ones; InitPanel should have run before it, since it supplies the quests handed to the
 * rows. OnUpdate then drives each stat row, whose purchases come back as events that refresh the
 * power text, the pop-up and the particles. The same update watches the row picked by the tutorial
 * and shows a swipe finger when it leaves the view.
 */
#include "game/ui/stats/PlayerStatsPanel.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/platform/Log.h"
#include "game/characters/PlayerCharacter.h"
#include "game/common/helpers/ValueFormatter.h"
#include "game/configs/AssetProvider.h"
#include "game/core/Templates.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/stats/PowerChangePanel.h"
#include "game/ui/tutorial/ITutorial.h"

namespace Vexmoor {

namespace {

struct Placeholder {
    // The name doubles as the stat name of a dummy Stat, while lockText takes the place of its
    // value.
    const char* name;
    const char* lockText;
};
// The abilities the list shows locked, in their order.
constexpr Placeholder Placeholders[] = {
    {"ADV ATK", "Need Triple Shot lvl 1000 to unlock"},
    {"Triple Shot", "Need Double Shot lvl 1000 to unlock"},
    {"Double Shot", "Need ASPD lvl 1000 to unlock"},
};

// The stats that enter the power: ATK, ASPD, crit chance, crit damage.
bool EntersPower(int id) {
    return id == static_cast<int>(StatType::ATK) || id == static_cast<int>(StatType::ASPD) ||
           id == static_cast<int>(StatType::CritChance) || id == static_cast<int>(StatType::CritDamage);
}

}  // namespace

void PlayerStatsPanel::Wire(Widgets widgets) {
    _scrollRect = widgets.scrollRect;
    _scrollContent = widgets.scrollContent;
    _powerCounterText = widgets.powerCounter;
    _bottomPointSwipe = widgets.bottomPointSwipe;
    _topPointSwipe = widgets.topPointSwipe;
    _upgradeParticle = widgets.upgradeParticle;
    _statIcons = std::move(widgets.statIcons);
    _rowTemplate = std::move(widgets.rowTemplate);
}

void PlayerStatsPanel::InitPanel(GameStateMachine& stateMachine,
                                 std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui,
                                 std::shared_ptr<GameConfig> config) {
    // The provider and the config are moved away here, so nothing below may use those two
    // parameters.
    UIPanel::InitPanel(stateMachine, std::move(assetProvider), ui, std::move(config));
    _quests = ui.GetPanel<MainGameplayPanel>().Quests();
    if (PlayerQuests* quests = _quests.Get()) {
        // CheckTutorStat gives up while IsOnMainStage() holds. This handler clears that flag at
        // the camera switch stage, and it is added ahead of CheckStatsTutor, which depends on the
        // result.
        quests->OnNewQuest.Add(Lifetime(), [] {
            ITutorial* tutorial = FindTutorial();
            if (tutorial != nullptr &&
                tutorial->CurrentStage() == static_cast<int>(TutorialMainStages::showCameraSwitch))
                tutorial->IsOnMainStage(false);
        });
        quests->OnNewQuest.Add(this, &PlayerStatsPanel::CheckStatsTutor);
    }
}

void PlayerStatsPanel::EnablePanel() {
    UIPanel::EnablePanel();
    ScrollToTop();
}

void PlayerStatsPanel::OnUpdate() {
    UIPanel::OnUpdate();
    // Hold-to-buy and the background fade advance only through this call. The locked rows are kept
    // in _placeholders and take no part in it.
    for (const engine::Handle<PlayerStatsItem>& row : _statItems) {
        if (PlayerStatsItem* item = row.Get())
            item->UpdateItem();
    }
    UpdateSwipeFinger();
}

std::shared_ptr<const engine::Sprite> PlayerStatsPanel::Icon(std::size_t id) const {
    // An id past the end gives null, which UpdateStatInfo takes as "leave the picture alone".
    return id < _statIcons.size() ? _statIcons[id] : nullptr;
}

// Makes an unbound row at the top of the list, so callers must create rows from the bottom up. It
// throws when there is no content to hold the row or no template to make it from.
PlayerStatsItem& PlayerStatsPanel::CreateRow() {
    engine::RectTransform* content = _scrollContent.Get();
    if (content == nullptr)
        throw std::logic_error("PlayerStatsPanel: the stat list has no scroll content");
    // A template named by the asset provider wins over the wired _rowTemplate, which serves when
    // there is no provider or the name is empty.
    const TemplateName& named = _assetProvider ? _assetProvider->PlayerStatsItemPrefab : TemplateName();
    const engine::Template row =
        named.empty() ? _rowTemplate : RequireTemplate(named, "AssetProvider.PlayerStatsItemPrefab");
    if (!row)
        throw std::logic_error("PlayerStatsPanel: no stat row template");
    PlayerStatsItem& item = engine::Instantiate<PlayerStatsItem>(row, &content->transform());
    // The list shows the last row made on top: ATK first, the locked abilities last.
    item.transform().SetAsFirstSibling();
    return item;
}

// Points row id at a stat and refreshes it whenever that stat changes. The id indexes both arrays
// unchecked, so it must lie between 0 and StatCount - 1. A row that is gone is skipped and its
// binding left alone.
void PlayerStatsPanel::BindRow(int id, Stat& stat, bool withIcon) {
    PlayerStatsItem* row = _statItems[static_cast<std::size_t>(id)].Get();
    if (row == nullptr)
        return;
    row->UpdateStatInfo(stat, id, withIcon ? Icon(static_cast<std::size_t>(id)) : nullptr, _quests, _seller);
    RowBinding& binding = _bindings[static_cast<std::size_t>(id)];
    // Without this removal, binding again would leave the earlier stat still writing into the row.
    if (binding.stat != nullptr)
        binding.stat->OnBaseStatChanged.Remove(binding.token);
    binding.stat = &stat;
    const engine::Handle<PlayerStatsItem> handle = *row;
    // The subscription is tied to the row's lifetime, but the panel is captured as a plain
    // pointer, so it must live as long as its rows.
    binding.token = stat.OnBaseStatChanged.Add(row->Lifetime(), [handle, id, this](Stat& changed) {
        // A refresh keeps the row's seller: it runs in the middle of the row's own purchase.
        if (PlayerStatsItem* item = handle.Get())
            item->UpdateStatInfo(changed, id, nullptr, _quests, StatSeller());
    });
}

void PlayerStatsPanel::InitStatsPanel(std::shared_ptr<StatsRecord> stats,
                                      std::shared_ptr<const AssetProvider> assetProvider,
                                      PlayerCharacter& player) {
    (void)assetProvider;
    // Checked before anything is touched, so a null record leaves the present bindings intact.
    if (!stats)
        throw std::invalid_argument("PlayerStatsPanel::InitStatsPanel needs the player's stats");
    // The old record's refreshes go before it may be released.
    for (RowBinding& binding : _bindings) {
        if (binding.stat != nullptr)
            binding.stat->OnBaseStatChanged.Remove(binding.token);
        // Resetting the binding also stops BindRow from reaching for the old stat, which may be
        // gone once _stats is replaced.
        binding = RowBinding{};
    }
    _stats = std::move(stats);
    _player = player;
    // Built from _stats, since the parameter was emptied by the move above. Without character data
    // the save name is empty, and StatSeller then sells without saving.
    _seller = StatSeller(ServiceContainer::Instance().Get<CurrencyService>(), _stats,
                         player.CharacterData ? player.CharacterData->Name : std::string());

    if (!_rowsBuilt) {
        _rowsBuilt = true;
        // A missing pop-up is tolerated: the handle stays empty and every use of it below checks
        // for that.
        try {
            _powerChangePanel = _mainUI->GetPanel<PowerChangePanel>();
        } catch (const std::out_of_range&) {
            engine::Log::Warning("PlayerStatsPanel: the game canvas has no power pop-up");
        }
        // Made first, these rows are pushed down by all later ones. From the top, the list ends
        // with Double Shot, Triple Shot, ADV ATK.
        for (const Placeholder& placeholder : Placeholders) {
            // Each dummy is allocated on its own, so its address holds while the vector grows; the
            // row keeps a pointer to it.
            auto& stat = _placeholderStats.emplace_back(std::make_unique<Stat>(1.0f, 0, placeholder.name));
            PlayerStatsItem& row = CreateRow();
            // The id -1 lies outside the range used by the real rows and has no entry in
            // _statItems.
            row.UpdateStatInfo(*stat, -1, Icon(0), _quests, _seller);
            row.SwitchLock(true, placeholder.lockText);
            _placeholders.emplace_back(row);
        }
        // Counts down because each new row goes on top: id 0 is made last and so ends up first.
        for (int id = StatCount - 1; id >= 0; --id) {
            PlayerStatsItem& row = CreateRow();
            _statItems[static_cast<std::size_t>(id)] = row;
            BindRow(id, *_stats->StatList[static_cast<std::size_t>(id)], true);
            // Other stats leave the power unchanged, so their rows get no pop-up or power
            // handlers.
            if (!EntersPower(id))
                continue;
            const engine::Handle<PlayerStatsItem> handle = row;
            row.OnUpgradeStart.Add(row.Lifetime(), [this] {
                if (PowerChangePanel* popup = _powerChangePanel.Get())
                    popup->ShowPowerChange();
            });
            row.OnUpgrade.Add(row.Lifetime(), [this, handle] {
                if (PlayerStatsItem* item = handle.Get())
                    RefreshPower(*item);
            });
            row.OnUpgradeEnd.Add(row.Lifetime(), [this] {
                if (PowerChangePanel* popup = _powerChangePanel.Get())
                    popup->HidePowerChange();
            });
        }
        const float power = _stats->CalculatePower();
        if (engine::Label* label = _powerCounterText.Get())
            label->text(ValueFormatter::Format(power, "F0"));
    } else {
        // The rows, their icons and their event handlers stay from the first call; only the stat,
        // its subscription and the seller are exchanged.
        for (int id = 0; id < StatCount; ++id)
            BindRow(id, *_stats->StatList[static_cast<std::size_t>(id)], false);
    }

    // The tutorial exists from the start of the game or not at all: looked up once, not every frame.
    _tutorial = engine::Handle<engine::Component>(dynamic_cast<engine::Component*>(FindTutorial()));
    ScrollToTop();
    // The corners are taken once here, and UpdateSwipeFinger goes on measuring against them.
    if (engine::ScrollRect* view = _scrollRect.Get())
        _corners = view->rectTransform().GetWorldCorners();
    // The list's layout settles over the next frames: scroll again then. The UI root hosts the wait, since
    // the list may still be hidden.
    if (MainUI* root = _mainUI.Get()) {
        // The panel may be destroyed during the wait, so the routine holds a handle and looks it
        // up again afterwards.
        const engine::Handle<PlayerStatsPanel> self = *this;
        root->StartRoutine([self]() -> engine::Routine {
            co_await engine::WaitFrames(2);
            if (PlayerStatsPanel* panel = self.Get())
                panel->ScrollToTop();
        });
    }
}

// Runs from a row's OnUpgrade, after the level has gone up, so CalculatePower already counts it.
// Without a power label it returns early, and the pop-up and particles are skipped too.
void PlayerStatsPanel::RefreshPower(PlayerStatsItem& row) {
    engine::Label* label = _powerCounterText.Get();
    if (label == nullptr || !_stats)
        return;
    const float power = _stats->CalculatePower();
    const std::string shown = ValueFormatter::Format(power, "F0");
    label->text(shown);
    // With a previous power of 120 and a new one of 135 the gain is 15, which the pop-up shows as
    // "+15".
    const float gain = power - _stats->PrevPower();
    if (PowerChangePanel* popup = _powerChangePanel.Get())
        popup->UpdatePowerChange(shown, ValueFormatter::Format(gain, "F0"));
    // One particle serves all rows, so it is moved to the pressed button before it plays.
    if (engine::UIParticle* particle = _upgradeParticle.Get()) {
        if (engine::PointerTrigger* button = row.UpgradeButton())
            particle->transform().position(button->transform().position());
        particle->Play();
    }
    if (PlayerCharacter* player = _player.Get())
        player->PlayUpgradeParticle();
}

void PlayerStatsPanel::CheckStatsTutor() {
    for (const engine::Handle<PlayerStatsItem>& row : _statItems) {
        if (PlayerStatsItem* item = row.Get())
            item->CheckTutorStat();
    }
}

std::string PlayerStatsPanel::PowerText() const {
    const engine::Label* label = _powerCounterText.Get();
    return label != nullptr ? label->text() : std::string();
}

void PlayerStatsPanel::ScrollToTop() {
    // In a normalized scroll position 1 is the top and 0 the bottom.
    if (engine::ScrollRect* view = _scrollRect.Get())
        view->verticalNormalizedPosition(1.0f);
}

// Acts only when the selected row crosses the edge of the view, with _isSelectedStatVisible
// remembering the side. With corners at y 100 and 500 and an offset of 20, the band runs from 80
// to 520: a row at 530 brings up the finger once, and back at 510 it hides it. A row exactly on an
// edge changes nothing.
void PlayerStatsPanel::UpdateSwipeFinger() {
    engine::Component* host = _tutorial.Get();
    ITutorial* tutorial = host != nullptr ? dynamic_cast<ITutorial*>(host) : nullptr;
    if (tutorial == nullptr)
        return;
    const engine::Handle<engine::Transform> selected = tutorial->TutorialSelectedStatTransform();
    const engine::Transform* row = selected.Get();
    if (row == nullptr)
        return;
    const float y = row->position().y;
    const float top = _corners[1].y + _statItemOffset;
    const float bottom = _corners[0].y - _statItemOffset;
    const auto swipe = [&](const engine::Handle<engine::Transform>& from,
                           const engine::Handle<engine::Transform>& to) {
        TutorialFingerRequest request;
        if (const engine::Transform* start = from.Get())
            request.position = start->position();
        if (const engine::Transform* end = to.Get())
            request.tweenPosition = end->position();
        tutorial->ShowTutorialSwipeFinger(request);
    };
    if (_isSelectedStatVisible) {
        if (y > top) {
            _isSelectedStatVisible = false;
            // A row above the view is reached by dragging the list down, so the finger moves from
            // the top point to the bottom one.
            swipe(_topPointSwipe, _bottomPointSwipe);
        } else if (y < bottom) {
            _isSelectedStatVisible = false;
            swipe(_bottomPointSwipe, _topPointSwipe);
        }
    } else if (bottom < y && y < top) {
        _isSelectedStatVisible = true;
        tutorial->HideTutorialSwipeFinger();
    }
}

}  // namespace Vexmoor
