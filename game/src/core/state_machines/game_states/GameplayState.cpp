/*
 * Runs the playing phase of the game. Enter creates the objects that outlive a single level,
 * builds the level of the saved progress and hooks the bonus screen to the same InitLevel path.
 * InitLevel builds at once when no level stands; otherwise it waits until the transition panel
 * reports that it has closed. A win comes back through the level's event, moves the saved progress
 * and calls InitLevel again, which closes the cycle. BuildLevel dereferences the handles that
 * Enter fills, so Enter has to run first.
 */
#include "game/core/state_machines/game_states/GameplayState.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "clients/EventParameters.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "game/characters/CharacterSquad.h"
#include "game/common/helpers/AppMetricaReport.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/BonusLevelData.h"
#include "game/configs/ConfigEnums.h"
#include "game/configs/GameConfig.h"
#include "game/configs/LevelDatabase.h"
#include "game/configs/quests/QuestData.h"
#include "game/core/PrefsSaver.h"
#include "game/core/Templates.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/VibrationService.h"
#include "game/effects/DamageParticleVFX.h"
#include "game/effects/EffectSounds.h"
#include "game/level/Level.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelMath.h"
#include "game/level/LevelScreenHooks.h"
#include "game/level/LevelTemplateData.h"
#include "game/level/SoftCurrencyDrop.h"
#include "game/projectiles/ProjectileManager.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/panels/LevelLosePanel.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/stats/PlayerStatsPanel.h"
#include "game/ui/tutorial/ITutorial.h"
#include "ottaro/Ottaro.h"

namespace Vexmoor {

namespace {

// The boss rush is entry 0 of the asset provider's bonus modes, the gold rush entry 1.
constexpr std::size_t BossRushEntry = 0;
constexpr std::size_t GoldRushEntry = 1;
// The tutorial stage at which a won boss rush brings the narrator back.
constexpr int BossRushTutorialStage = 14;

// A saved bonus index one step on, held within a list of `count` levels.
int AdvanceCapped(int saved, int count) {
    // With 5 levels a saved 3 becomes 4, and a saved 4 stays 4, so the last bonus level is
    // repeated once the list is through.
    const int next = WrapAdd(saved, 1);
    return next >= count ? count - 1 : next;
}

}  // namespace

GameplayState::GameplayState(std::shared_ptr<const AssetProvider> assetProvider,
                             std::shared_ptr<GameConfig> gameConfig, engine::Handle<MainUI> ui)
    : _assetProvider(std::move(assetProvider)), _gameConfig(std::move(gameConfig)), _mainUI(ui) {}

void GameplayState::Update() {
    // The flag is down from the moment InitLevel starts a replacement until BuildLevel ends, so
    // the outgoing level stands still behind the transition.
    if (!_levelInited)
        return;
    if (Level* level = _currentLevel.Get())
        level->UpdateLevel();
}

int GameplayState::MainLevelCount() const {
    return static_cast<int>(_assetProvider->LevelDatabase.Get()->Levels.size());
}

// Saved progress may run past the list, because main-level wins are saved without a cap. With 10
// levels a saved ID of 12 is clamped to index 9, so the last level is played again. The empty list
// must be refused first: std::clamp needs an upper bound no lower than the lower one, and here it
// would be -1.
engine::Template GameplayState::LevelTemplateForProgress() const {
    const std::vector<TemplateName>& levels = _assetProvider->LevelDatabase.Get()->Levels;
    if (levels.empty())
        throw std::logic_error("GameplayState: the main level list is empty");
    const int last = static_cast<int>(levels.size()) - 1;
    const int index = std::clamp(PrefsSaver::CurrentLevelID(), 0, last);
    return RequireTemplate(levels[static_cast<std::size_t>(index)], "LevelDatabase.Levels");
}

// An entry that the provider does not list counts as having no levels, instead of indexing past
// the end of the modes.
int GameplayState::BonusLevelCount(std::size_t entry) const {
    const std::vector<AssetRef<BonusLevelData>>& modes = _assetProvider->BonusLevelTypes;
    if (entry >= modes.size())
        return 0;
    return static_cast<int>(modes[entry].Get()->LevelDatabase.Get()->Levels.size());
}

// The name is not in the list itself, so the level's data is loaded to read it. Both an index
// outside the list and data that does not load give an empty result, which callers must expect.
std::optional<std::string> GameplayState::MainLevelName(int index) const {
    const std::vector<TemplateName>& levels = _assetProvider->LevelDatabase.Get()->Levels;
    if (index < 0 || index >= static_cast<int>(levels.size()))
        return std::nullopt;
    const std::shared_ptr<const LevelTemplateData> data =
        engine::Resources::Load<LevelTemplateData>(LevelDataPath(levels[static_cast<std::size_t>(index)]));
    if (!data)
        return std::nullopt;
    return data->LevelName;
}

// The order of the steps matters. The projectile manager is given the hit effects, and BuildLevel
// hands effects, projectiles, squad and coin drop to the level, so all four must exist before step
// 7. The quest hooks of step 9 report the level number that step 7 sets.
void GameplayState::Enter() {
    engine::Runtime& runtime = engine::Runtime::Current();
    // The templates of play (fighters, enemies, shots, effects, road, coins, levels) join the world with it.
    RegisterGameplayContent(runtime, *_assetProvider);

    // 1. Every start of the game counts its loops afresh.
    PrefsSaver::LoopsCount(1);

    // 2. The game canvas, the in-level display's quest tracker and footer.
    MainUI& ui = *_mainUI;
    ui.InitGameCanvas();
    MainGameplayPanel& display = ui.GetPanel<MainGameplayPanel>();
    // May be absent; HookQuests then registers nothing.
    _playerQuests = display.Quests();
    if (FooterNavigationBar* footer = display.Footer())
        footer->Init(ui);

    // 3. Hit effects.
    DamageParticleVFX& effects = engine::Instantiate<DamageParticleVFX>(
        RequireTemplate(_assetProvider->DamageParticlePrefab, "AssetProvider.DamageParticlePrefab"));
    // The mark keeps the object alive when a scene load clears the current scene; the projectile
    // manager and the squad get it for the same reason.
    engine::DontDestroyOnLoad(effects.gameObject());
    effects.Init(_assetProvider);
    _damageParticleVFX = &effects;

    // 4. Projectile manager.
    ProjectileManager& projectiles = engine::Instantiate<ProjectileManager>(
        RequireTemplate(_assetProvider->ProjectileManagerPrefab, "AssetProvider.ProjectileManagerPrefab"));
    engine::DontDestroyOnLoad(projectiles.gameObject());
    projectiles.InitProjectiles(_assetProvider, _damageParticleVFX);
    _projectileManager = &projectiles;

    // 5. Squad.
    CharacterSquad& squad = engine::Instantiate<CharacterSquad>(
        RequireTemplate(_assetProvider->SquadPrefab, "AssetProvider.SquadPrefab"));
    engine::DontDestroyOnLoad(squad.gameObject());
    squad.LoadEquipItems(_assetProvider);
    _characterSquad = &squad;

    // 6. Coin drop (no further scene load follows, so it needs no mark).
    SoftCurrencyDrop& drop = engine::Instantiate<SoftCurrencyDrop>(
        RequireTemplate(_assetProvider->SoftCurrencyDrop, "AssetProvider.SoftCurrencyDrop"));
    drop.Init(RequireTemplate(_assetProvider->SoftCurrencyPoolItem, "AssetProvider.SoftCurrencyPoolItem"),
              ui);
    _softCurrencyDrop = &drop;

    // 7. The level of the saved progress, built at once.
    InitLevel(LevelTemplateForProgress());

    // 8. The squad's widgets.
    squad.InitUI(_assetProvider, ui);

    // 9. Quest hooks.
    HookQuests();

    // 10. The bonus-level entry builds the chosen level and switches the bonus screen to its mode.
    if (IBonusLevelEntry* entry = FindScreen<IBonusLevelEntry>(ui)) {
        // Enter has already built a level by now, so a bonus choice normally takes the deferred
        // branch of InitLevel.
        entry->OnLoadBonusLevel().Add(
            [this](const engine::Template& levelPrefab) { InitLevel(levelPrefab); });
        // Mode switching is a handler of its own and does not check that the new level is
        // finished. The UI is looked up through its handle when the event fires, not captured as a
        // reference.
        entry->OnLoadBonusLevel().Add([this](const engine::Template&) {
            if (MainUI* root = _mainUI.Get()) {
                if (IBonusModeSwitch* modes = FindScreen<IBonusModeSwitch>(*root))
                    modes->SwitchToBonusMode();
            }
        });
    }

    // 11. The stat list.
    ui.EnablePanel<PlayerStatsPanel>(false);

    // 12. The main theme.
    if (ServiceContainer::Instance().Has<AudioService>()) {
        // Reached only when an audio service is registered, so play can start without one.
        ServiceContainer::Instance().Get<AudioService>().PlayMusicSound(
            EffectSounds::Clip(_assetProvider->AudioDatabase.Get()->MainTheme));
    }
}

// Each of the two handlers is added to OnNewQuest and also called once directly, because the quest
// already current will not raise that event for handlers added now. Each one ignores quests of the
// other type, so both can listen to the same event.
void GameplayState::HookQuests() {
    PlayerQuests* quests = _playerQuests.Get();
    if (quests == nullptr || quests->CurrentQuest() == nullptr)
        return;

    // Progress here is the zero-based ID stored when the level was built, not a count of wins. The
    // tracker and its quest are read again on each call, since the quest has changed by the time
    // the event fires.
    auto completeLevel = [this] {
        PlayerQuests* tracker = _playerQuests.Get();
        const QuestData* quest = tracker != nullptr ? tracker->CurrentQuest() : nullptr;
        if (quest == nullptr || quest->QuestType != QuestType::completeLevel)
            return;
        // A target outside the main list has no level name to show.
        tracker->UpdateProgress(_currentLevelNumber, MainLevelName(quest->TargetQuestValue));
    };
    auto clearRush = [this] {
        PlayerQuests* tracker = _playerQuests.Get();
        const QuestData* quest = tracker != nullptr ? tracker->CurrentQuest() : nullptr;
        if (quest == nullptr || quest->QuestType != QuestType::clearRush)
            return;
        // RushType exists only on the derived quest data, so a clearRush quest of another class
        // reports nothing.
        const auto* rush = dynamic_cast<const RushQuestData*>(quest);
        if (rush == nullptr)
            return;
        const std::string rushType(EnumName(rush->RushType));
        // Gold and boss rushes each have their own saved index; any other level type leaves the
        // progress as it is.
        if (rush->RushType == LevelType::Gold) {
            tracker->UpdateProgress(PrefsSaver::CurrentGoldRushLevelID(), rushType);
        } else if (rush->RushType == LevelType::Boss) {
            tracker->UpdateProgress(PrefsSaver::CurrentBossRushLevelID(), rushType);
        }
    };
    quests->OnNewQuest.Add(completeLevel);
    completeLevel();
    quests->OnNewQuest.Add(clearRush);
    clearRush();
}

// Entry point for every change of level: the first start, a bonus choice, the level after a win
// and the debug restart. The first call builds immediately. Later calls return before the new
// level exists, so callers must not expect _currentLevel to have changed.
void GameplayState::InitLevel(const engine::Template& levelPrefab) {
    if (!levelPrefab)
        throw std::invalid_argument("GameplayState::InitLevel: no level template");
    if (_currentLevel.Get() == nullptr) {
        BuildLevel(levelPrefab);
        return;
    }
    // The old level stops now and is replaced when the map transition ends: a win it still had pending is
    // off.
    _levelInited = false;
    _currentLevel->CancelPendingWin();
    MainGameplayPanel& display = _mainUI->GetPanel<MainGameplayPanel>();
    // Drops the handler of an earlier request that is still waiting. Without this, two requests
    // during one transition would build two levels; with it, the latest request wins.
    display.OnCloseTransitionPanel.Clear();
    // The template is captured by value because the caller's reference may be gone by the time the
    // panel closes.
    display.OnCloseTransitionPanel.Add([this, levelPrefab] {
        // Destruction takes effect at the end of this frame; the new level takes the car over before that.
        if (Level* old = _currentLevel.Get())
            engine::Destroy(old->gameObject());
        BuildLevel(levelPrefab);
    });
    // Called after the handler is in place, so the build is not missed however soon the panel
    // reports that it has closed.
    display.CloseTransitionPanel();
}

// The loop number is set before Level::InitLevel so that it is there during initialisation, while
// the win and lose handlers are added after it. Each build creates a new Level, so its events get
// these handlers exactly once.
void GameplayState::BuildLevel(const engine::Template& levelPrefab) {
    MainUI& ui = *_mainUI;
    // B1.
    _currentLevelNumber = PrefsSaver::CurrentLevelID();
    // B2.
    Level& level = engine::Instantiate<Level>(levelPrefab);
    _currentLevel = &level;
    // B3. Past the last main level every level counts the loops.
    if (PrefsSaver::CurrentLevelID() >= MainLevelCount())
        level.LevelLoopNumber = PrefsSaver::LoopsCount();
    // B4.
    level.InitLevel(_gameConfig, _assetProvider, ui, *_characterSquad, *_projectileManager,
                    *_damageParticleVFX, *_softCurrencyDrop);
    // B5.
    level.LevelNumber = _currentLevelNumber;
    level.OnLevelWin.Add([this] { OnGameWin(); });
    level.OnLevelLose.Add([this] { OnGameLose(); });
    engine::Log::Info(fmt::format(
        "Level built: \"{}\" from the template \"{}\" (CurrentLevelID {}, CurrentLevel {})",
        level.DisplayName(), levelPrefab.name(), _currentLevelNumber, PrefsSaver::CurrentLevel()));
    // B6.
    ui.GetPanel<MainGameplayPanel>().OpenTransitionPanel();
    // Raised last, so Update does not tick a level that is only partly set up.
    _levelInited = true;
}

// Saves the progress for the kind of level just won, then moves on. Gold and boss wins change only
// their own index and leave CurrentLevelID alone, so the player returns to the main level that was
// waiting.
void GameplayState::OnGameWin() {
    Level* level = _currentLevel.Get();
    if (level == nullptr)
        return;
    switch (level->LevelType) {
        case LevelType::Gold: {
            const int saved = PrefsSaver::CurrentGoldRushLevelID();
            clients::EventParameters data;
            // Carries the ID of the level just won, read before the saved index moves on.
            data.Add("goldRushLevelID", saved);
            ReportToAppMetrica("GoldRushComplete", data);
            PrefsSaver::CurrentGoldRushLevelID(AdvanceCapped(saved, BonusLevelCount(GoldRushEntry)));
            break;
        }
        case LevelType::Boss: {
            const int saved = PrefsSaver::CurrentBossRushLevelID();
            clients::EventParameters data;
            data.Add("bossRushLevelID", saved);
            ReportToAppMetrica("BossRushComplete", data);
            PrefsSaver::CurrentBossRushLevelID(AdvanceCapped(saved, BonusLevelCount(BossRushEntry)));
            ITutorial* tutorial = FindTutorial();
            if (tutorial != nullptr && tutorial->CurrentStage() == BossRushTutorialStage) {
                // Only a tutorial that also implements the narrator interface can show it; others
                // are passed over silently.
                if (auto* narrator = dynamic_cast<ITutorialNarrator*>(tutorial))
                    narrator->ShowTutorialNarator();
            }
            break;
        }
        case LevelType::defaultLevel: {
            // Not capped, unlike the bonus indexes. With 10 levels, winning ID 9 saves 10, and
            // LevelTemplateForProgress then clamps it to the last level.
            PrefsSaver::CurrentLevelID(WrapAdd(PrefsSaver::CurrentLevelID(), 1));
            if (PrefsSaver::CurrentLevelID() >= MainLevelCount()) {
                // In that example 10 reaches the count, so the loops go from 1 to 2, and every
                // later main win adds one more. BuildLevel hands the figure to the next level.
                PrefsSaver::LoopsCount(WrapAdd(PrefsSaver::LoopsCount(), 1));
            }
            if (OttaroSDK::Ottaro::IsInitialized()) {
                // The number reported is one above the saved CurrentLevel, so a saved 4 is sent as
                // 5. The save below has to stay after this call, or the report would be one too
                // high.
                OttaroSDK::Ottaro::NotifyLevelCompleted(WrapAdd(PrefsSaver::CurrentLevel(), 1), true);
            }
            PrefsSaver::CurrentLevel(WrapAdd(PrefsSaver::CurrentLevel(), 1));
            break;
        }
    }
    // The car carries the squad out of the old level before that is destroyed.
    if (CharacterSquad* squad = _characterSquad.Get())
        squad->SetSquadParent(nullptr);
    // Must follow the switch, since the template is chosen from the progress saved there.
    InitLevel(LevelTemplateForProgress());
}

// No progress is saved and no level is built here, so the same level is still the one to play. The
// failed attempt is reported under the same number a win would have had.
void GameplayState::OnGameLose() {
    // The game runs only once the package has started, so the facade is ready.
    OttaroSDK::Ottaro::NotifyLevelCompleted(WrapAdd(PrefsSaver::CurrentLevel(), 1), false);
    if (ServiceContainer::Instance().Has<VibrationService>()) {
        ServiceContainer::Instance().Get<VibrationService>().PlayVibration(engine::HapticImpact::Soft);
    }
    _mainUI->EnablePanel<LevelLosePanel>(false);
}

}  // namespace Vexmoor
