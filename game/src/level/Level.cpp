/*
 * Runs one level from building to its end. InitLevel wires the level to car, squad and UI and sets
 * the start gate; StartLevel then begins the first wave. UpdateLevel moves everything once per
 * frame. Deaths drive the rest: OnEnemyDied finds the end of a wave, and OnWaveEnd goes on to the
 * next wave, the loop, the boss or the win, while OnPlayerDied loses the level. _isLevelEnded
 * stops the updates, and _isBossDefeated stops new waves.
 */
#include "game/level/Level.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

#include "clients/EventParameters.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "game/characters/CharacterSquad.h"
#include "game/characters/PlayerCharacter.h"
#include "game/characters/ShootingCharacter.h"
#include "game/characters/skills/PlayerSkills.h"
#include "game/common/helpers/AppMetricaReport.h"
#include "game/core/PrefsSaver.h"
#include "game/core/Templates.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/TimeService.h"
#include "game/core/services/VibrationService.h"
#include "game/effects/DamageParticleVFX.h"
#include "game/effects/EffectSounds.h"
#include "game/enemy/BossEnemy.h"
#include "game/enemy/Enemy.h"
#include "game/level/Car.h"
#include "game/level/LevelMath.h"
#include "game/level/LevelScreenHooks.h"
#include "game/level/SoftCurrencyDrop.h"
#include "game/projectiles/ProjectileManager.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/panels/LevelLosePanel.h"
#include "game/ui/panels/LevelNamePanel.h"
#include "game/ui/quests/PlayerQuests.h"
#include "game/ui/tutorial/ITutorial.h"
#include "ottaro/Ottaro.h"

namespace Vexmoor {

namespace {

// For services the level can do without. InitLevel takes currency, vibration and saving straight
// from the container, because later code uses them without a check.
template <class TService>
TService* FindService() {
    ServiceContainer& services = ServiceContainer::Instance();
    return services.Has<TService>() ? &services.Get<TService>() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------------------
// Building

void Level::InitLevel(std::shared_ptr<const GameConfig> config,
                      std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui, CharacterSquad& squad,
                      ProjectileManager& projectileManager, DamageParticleVFX& damageParticle,
                      SoftCurrencyDrop& softCurrencyDrop) {
    if (!config || !assetProvider)
        throw std::invalid_argument("Level::InitLevel: no configuration or asset provider");
    if (_waves.empty())
        throw std::logic_error("Level \"" + LevelName + "\": a level needs at least one wave");

    // 1. What the level keeps.
    _softCurrencyDrop = &softCurrencyDrop;
    _mainUI = &ui;
    _levelNamePanel = &ui.GetPanel<LevelNamePanel>();
    _assetProvider = std::move(assetProvider);
    _projectileManager = &projectileManager;
    _damageParticleVFX = &damageParticle;
    _gameConfig = std::move(config);
    ServiceContainer& services = ServiceContainer::Instance();
    _currencyService = &services.Get<CurrencyService>();
    _vibrationService = &services.Get<VibrationService>();
    _saveService = &services.Get<SaveService>();
    _characterSquad = &squad;
    MainGameplayPanel& display = ui.GetPanel<MainGameplayPanel>();
    _mainGameplayPanel = &display;
    _levelProgressBar = display.LevelProgressBar();

    // 2. Shots of the previous level go back to their pools.
    projectileManager.ResetProjectiles();

    // 3. The road.
    _levelProceduralBackground = std::make_unique<LevelProceduralBackground>();
    _levelProceduralBackground->Init(_levelChunkPrefabs, glm::vec3(0.0f), _chunkContainer.Get());

    // 4. The car: made by the first level, taken over by every later one.
    Car* car = squad.GetCar();
    if (car == nullptr) {
        const engine::Template carTemplate =
            RequireTemplate(_assetProvider->CarPrefab, "AssetProvider.CarPrefab");
        // SetConfig runs only for a new car; a later level gets the configured one back from the
        // squad, which is why it is handed over here.
        car = &engine::Instantiate<Car>(carTemplate, &transform());
        car->SetConfig(_gameConfig, _assetProvider, ui);
        squad.SetCar(engine::Handle<Car>(car));
    }
    _car = car;

    // 5. The squad on the car under this level.
    squad.Init(*car, _assetProvider, projectileManager, _gameConfig, ui, *this);
    PlayerCharacter* player = squad.Player();
    if (player == nullptr)
        throw std::logic_error("Level::InitLevel: the squad has no player character");
    player->Skills().CurrentLevel = engine::Handle<ICombatLevel>(this);
    // The road above was laid out from zero, so a car taken over from far down the last road has
    // to return there.
    car->transform().localPosition(glm::vec3(0.0f));

    // 6. The start gate: two frames, or the narrator's continue at the tutorial's first stage.
    ITutorial* tutorial = FindTutorial();
    ITutorialNarrator* narrator = dynamic_cast<ITutorialNarrator*>(tutorial);
    // The narrator gate applies only at stage 0 of a tutorial that can narrate; in all other cases
    // the level starts by itself.
    if (tutorial == nullptr || tutorial->CurrentStage() != 0 || narrator == nullptr) {
        StartRoutine(StartDelay());
    } else {
        _narrator = narrator;
        engine::Event<>& pressed = narrator->OnNarratorContinuePressed();
        _narratorStartToken = pressed.Add(Lifetime(), [this] { StartLevel(); });
        // The continue starts the level once.
        _narratorOnceToken = pressed.Add(Lifetime(), [this] {
            // Runs after the start handler, which was added first, and removes both. The cleared
            // tokens leave nothing for OnDestroy to remove.
            if (ITutorialNarrator* n = _narrator.Get()) {
                n->OnNarratorContinuePressed().Remove(_narratorStartToken);
                n->OnNarratorContinuePressed().Remove(_narratorOnceToken);
            }
            _narratorStartToken = {};
            _narratorOnceToken = {};
        });
    }

    // 7. The player's death ends this level.
    _playerDiedToken = player->OnPlayerDied.Add(this, &Level::OnPlayerDied);
    player->ResetPlayerHealth();

    // 8. Quest tracker, lose dialog, debug page.
    _playerQuests = display.Quests();
    ui.GetPanel<LevelLosePanel>().InitContinueButton(*this);
    if (IGameplayDebug* debug = engine::FindFirstObjectOfType<IGameplayDebug>())
        debug->SwitchGameplayDebug(true);

    // 9. Kills count toward a running quest of defeating enemies.
    if (PlayerQuests* quests = _playerQuests.Get(); quests != nullptr && quests->CurrentQuest() != nullptr) {
        _questToken = quests->OnNewQuest.Add(this, &Level::OnQuestShown);
        // Raised at once because a quest that is already running gets no new-quest event of its
        // own; OnQuestShown then writes the saved count.
        if (quests->OnNewQuest.HasListeners())
            quests->OnNewQuest.Raise();
    }

    // 10. The name banner.
    _levelNamePanel->SetLevelName(DisplayName());

    // 11. The camera brain that this level moves the camera with.
    CameraService* cameraService = FindService<CameraService>();
    _cameraBrain = cameraService != nullptr ? cameraService->CameraBrain() : nullptr;

    // 12. The wave bar.
    if (LevelProgressBar* bar = _levelProgressBar.Get()) {
        bar->InitLevelProgressBar(*this);
        bar->SwitchState(LevelProgressBar::LevelProgressState::waves);
        bar->UpdateLevelProgressBar(0, WaveCount());
    }

    // 13. In the boss wave every hit on the player shakes the car.
    _playerDamagedToken = player->OnPlayerDamaged.Add(Lifetime(), [this] {
        // Also skipped once this level is to be destroyed, because its handlers stay attached
        // until that happens.
        if (!IsBossWaveCurrent() || gameObject().IsDestroyRequested())
            return;
        if (Car* shaken = _car.Get())
            shaken->ShakeCar();
    });
}

std::string Level::DisplayName() const {
    return LevelProgressBar::LevelTitle(LevelName, LevelLoopNumber);
}

void Level::OnQuestShown() {
    PlayerQuests* quests = _playerQuests.Get();
    if (quests == nullptr)
        return;
    const QuestData* quest = quests->CurrentQuest();
    if (quest != nullptr && quest->QuestType == QuestType::defeatEnemies) {
        quests->UpdateProgress(PrefsSaver::QuestEnemiesDefeated());
    }
}

engine::Routine Level::StartDelay() {
    co_await engine::WaitFrames(StartDelayFrames);
    StartLevel();
}

// ---------------------------------------------------------------------------------------------------------------
// Per frame

void Level::UpdateLevel() {
    // This is what freezes car, shots and enemies after a win or a loss. During the win delay the
    // flag is still false, so the world keeps moving.
    if (_isLevelEnded)
        return;
    Car* car = _car.Get();
    if (car != nullptr && _levelProceduralBackground) {
        _levelProceduralBackground->CheckEndCurrentChunk(car->transform().position());
    }
    if (car != nullptr)
        car->MoveCar(_gameConfig->CarSpeed);
    // After MoveCar, so the camera follows where the car is in this frame, not where it was in the
    // last.
    if (engine::CameraBrain* brain = _cameraBrain.Get())
        brain->ManualUpdate();
    if (ProjectileManager* projectiles = _projectileManager.Get())
        projectiles->UpdateProjectiles();
    if (SoftCurrencyDrop* drop = _softCurrencyDrop.Get())
        drop->UpdateDropedCurrency();
    if (CharacterSquad* squad = _characterSquad.Get())
        squad->UpdateSquad(_currentEnemies);
    UpdateEnemies();
}

void Level::UpdateEnemies() {
    Car* car = _car.Get();
    if (car == nullptr)
        return;
    const bool toBossPlace = _currentWave && _currentWave->Type != WaveType::enemies;
    // By index: a hit on the player may end the level, but the list stays as it is within the frame.
    for (std::size_t i = 0; i < _currentEnemies.size(); ++i) {
        // The dead keep their entry until the next wave, so the index of a living enemy, and with
        // it the place it runs to, does not shift.
        Enemy* enemy = _currentEnemies[i].Get();
        if (enemy == nullptr || !(enemy->Health() > 0.0f))
            continue;
        enemy->UpdateEnemy(toBossPlace ? car->EnemyBossPos() : car->GetEnemyPos(static_cast<int>(i)));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Start and waves

void Level::StartLevel() {
    // Guards against a second start, which would spawn the first wave twice.
    if (_isLevelStarted)
        return;
    _isLevelStarted = true;
    const int currentLevel = PrefsSaver::CurrentLevel();
    const int levelID = PrefsSaver::CurrentLevelID();
    const int cameraSetupID = PrefsSaver::CameraSetupID();
    // Stored numbers count from 0, the ones logged and reported here from 1: a stored level 4 is
    // reported as 5.
    engine::Log::Info(fmt::format("Level start: \"{}\" (level {}, levelID {}, cameraSetupID {})",
                                  DisplayName(), WrapAdd(currentLevel, 1), WrapAdd(levelID, 1),
                                  WrapAdd(cameraSetupID, 1)));
    if (OttaroSDK::Ottaro::IsInitialized()) {
        clients::EventParameters data;
        data.Add("levelID", WrapAdd(levelID, 1));
        data.Add("cameraSetupID", WrapAdd(cameraSetupID, 1));
        OttaroSDK::Ottaro::NotifyLevelStart(WrapAdd(currentLevel, 1), data);
    }
    StartWave(WaveAt(_currentWaveNumber));
    if (LevelNamePanel* banner = _levelNamePanel.Get())
        banner->PlayLevelNameAnimation();
}

// Turns a bad index into an exception that names the level. The reference points into _waves, so
// that list must not change while it is in use.
const LevelWave& Level::WaveAt(int index) const {
    if (index < 0 || index >= WaveCount()) {
        throw std::out_of_range(
            fmt::format("Level \"{}\": no wave {} among {}", LevelName, index, WaveCount()));
    }
    return _waves[static_cast<std::size_t>(index)];
}

// Returns false without spawning when the level has ended or the boss is dead, so that
// SwitchToBossWave knows whether there is a boss to introduce.
bool Level::StartWave(const LevelWave& wave) {
    if (_isLevelEnded || _isBossDefeated)
        return false;
    // Set before spawning, because the enemy places, the rewards and the car's shaking are judged
    // by the current wave.
    _currentWave = wave;
    if (wave.Type == WaveType::boss) {
        engine::Log::Info(fmt::format("Boss wave of \"{}\"", DisplayName()));
    } else {
        engine::Log::Info(
            fmt::format("Wave {}/{} of \"{}\"", _currentWaveNumber + 1, WaveCount(), DisplayName()));
    }
    SpawnEnemies(*_currentWave);
    if (LevelType == LevelType::defaultLevel) {
        clients::EventParameters data;
        data.Add("waveNumber", _currentWaveNumber);
        data.Add("levelID", PrefsSaver::CurrentLevelID());
        ReportToAppMetrica("waveStart", data);
    }
    return true;
}

// Grows in a straight line with the loop, not by compounding. A base of 100 stays 100 below loop
// 1, then becomes 110, 220 and 330 for loops 1, 2 and 3.
float Level::LoopScaled(float base, int levelLoopNumber) {
    if (levelLoopNumber < 1)
        return base;
    const float factor = static_cast<float>(levelLoopNumber) * 1.1f;
    return base * factor;
}

void Level::SpawnEnemies(const LevelWave& wave) {
    // Drops only the handles. Bodies of the last wave stay in the world until their own removal
    // routine destroys them.
    _currentEnemies.clear();
    const bool ordinary = wave.Type == WaveType::enemies;
    const int count = ordinary ? EnemiesPerWave : 1;
    Car* car = _car.Get();
    if (car == nullptr)
        throw std::logic_error("Level::SpawnEnemies: the level has no car");
    PlayerCharacter* player = _characterSquad ? _characterSquad->Player() : nullptr;
    // Later loops make enemies tougher but not stronger: damage is not scaled.
    const float health = LoopScaled(ordinary ? EnemyHealth : BossHealth, LevelLoopNumber);
    const float damage = ordinary ? EnemyDamage : BossDamage;
    for (int i = 0; i < count; ++i) {
        const int templateCount = static_cast<int>(wave.EnemyPrefabs.size());
        const int drawn = engine::Random::Range(0, templateCount);
        // Catches an empty list before the index is used: the count is then 0, and a draw of 0
        // already fails the test.
        if (drawn >= templateCount) {
            throw std::logic_error("Level \"" + LevelName + "\": a wave has no enemy templates");
        }
        const TemplateName& name = wave.EnemyPrefabs[static_cast<std::size_t>(drawn)];
        const engine::Template enemyTemplate = RequireTemplate(name, "LevelWave.EnemyPrefabs");
        Enemy& enemy = engine::Instantiate<Enemy>(enemyTemplate, car->GetEnemyPosForSpawn(),
                                                  glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &transform());
        _currentEnemies.emplace_back(enemy);
        // Added first, so it runs before the wave bookkeeping of OnEnemyDied.
        if (LevelType == LevelType::defaultLevel && wave.Type == WaveType::boss) {
            enemy.OnDied.Add(this, &Level::OnBossDied);
        }
        enemy.OnDied.Add(this, &Level::OnEnemyDied);
        // Without a player the target handle is empty; such an enemy still walks but does not
        // attack.
        enemy.Init(engine::Handle<IDamage>(player), _damageParticleVFX, health, damage,
                   _assetProvider->AudioDatabase.Get());
    }
}

void Level::OnBossDied(Enemy&) {
    // Set before the win delay so that StartWave refuses further waves while it runs. OnEnemyDied
    // follows for the same death and, in OnWaveEnd, stops at the boss check.
    _isBossDefeated = true;
    StartWinDelay();
}

// Enemy::Damage sets the health to 0 before raising OnDied, so the last death already counts here.
// An empty list also counts as a finished wave.
bool Level::IsWaveEnd() const {
    for (const engine::Handle<Enemy>& handle : _currentEnemies) {
        const Enemy* enemy = handle.Get();
        if (enemy != nullptr && enemy->Health() > 0.0f)
            return false;
    }
    return true;
}

// Rounded up. With a multiplier of 1 at level 3, an ordinary enemy gives 1.5 + 3 = 4.5, so 5, and
// the boss 1.5 + 10 = 11.5, so 12.
int Level::KillReward(float softCurrencyMultiplier, int levelNumber, bool bossWave) {
    const float half = static_cast<float>(levelNumber) * 0.5f;
    const float base = half + (bossWave ? 10.0f : 3.0f);
    const float amount = softCurrencyMultiplier * base;
    return CeilToInt(amount);
}

void Level::OnEnemyDied(Enemy& enemy) {
    // 1. The wave may end here, and the next one may already be current.
    if (IsWaveEnd())
        OnWaveEnd();

    // 2. Coins, by the wave current now.
    if (LevelType == LevelType::defaultLevel) {
        // Only default levels drop coins; the others pay once, through the reward dialog in
        // OnWaveEnd.
        const bool bossWave = IsBossWaveCurrent();
        const int amount = KillReward(_gameConfig->SoftCurrencyMultiplier, LevelNumber, bossWave);
        if (SoftCurrencyDrop* drop = _softCurrencyDrop.Get()) {
            drop->DropSoftCurrency(amount, bossWave ? BossCoinCount : EnemyCoinCount,
                                   enemy.transform().position());
        }
    }

    // 3. A running quest of defeating enemies counts the kill.
    if (PlayerQuests* quests = _playerQuests.Get()) {
        const QuestData* quest = quests->CurrentQuest();
        if (quest != nullptr && quest->QuestType == QuestType::defeatEnemies) {
            PrefsSaver::QuestEnemiesDefeated(WrapAdd(PrefsSaver::QuestEnemiesDefeated(), 1));
            quests->UpdateProgress(PrefsSaver::QuestEnemiesDefeated());
        }
    }
}

// Runs inside the death of the wave's last enemy and may fill _currentEnemies with the next wave
// before it returns. Code that deals damage while walking that list must therefore work on a copy,
// as DEBUG_KillAllEnemies does.
void Level::OnWaveEnd() {
    // 1. The squad's stats are saved at every wave end.
    if (CharacterSquad* squad = _characterSquad.Get()) {
        for (const engine::Handle<ShootingCharacter>& member : squad->Characters()) {
            ShootingCharacter* character = member.Get();
            if (character == nullptr || !character->CharacterData)
                continue;
            _saveService->SaveCharacterStats(character->CharacterStats(), character->CharacterData->Name);
        }
    }

    // The boss's death is the win (already under way): no wave follows it.
    if (LevelType == LevelType::defaultLevel && IsBossWaveCurrent())
        return;

    // 2.
    _currentWaveNumber = WrapAdd(_currentWaveNumber, 1);

    // 3. Past the last wave.
    if (_currentWaveNumber >= WaveCount()) {
        // Bonus levels end after their last wave: Gold pays soft currency, the others hard. Dialog
        // and mode switch are both optional, and the win follows without them.
        if (LevelType != LevelType::defaultLevel) {
            const bool gold = LevelType == LevelType::Gold;
            if (IBonusLevelRewardDialog* dialog = FindScreen<IBonusLevelRewardDialog>(*_mainUI)) {
                dialog->ShowBonusReward(
                    BonusLevelReward, gold ? CurrencyType::soft : CurrencyType::hard,
                    gold ? _assetProvider->SoftCurrencyIconSprite : _assetProvider->HardCurrencyIconSprite);
            }
            if (IBonusModeSwitch* modes = FindScreen<IBonusModeSwitch>(*_mainUI))
                modes->SwitchToNormalMode();
            StartWinDelay();
            return;
        }
        // The switch starts the boss wave itself; going on from here would start the first
        // ordinary wave on top of it.
        if (!IsWavesLooping) {
            SwitchToBossWave(false);
            return;
        }
        if (LevelProgressBar* bar = _levelProgressBar.Get())
            bar->SwitchState(LevelProgressBar::LevelProgressState::loop);
        // With three waves the number has just gone from 2 to 3; looping takes it back to 0.
        _currentWaveNumber = 0;
        clients::EventParameters data;
        data.Add("waveNumber", 0);
        data.Add("levelID", PrefsSaver::CurrentLevelID());
        ReportToAppMetrica("waveComplete", data);
    }

    // 4.
    if (LevelProgressBar* bar = _levelProgressBar.Get())
        bar->UpdateLevelProgressBar(_currentWaveNumber, WaveCount());
    StartWave(WaveAt(_currentWaveNumber));
}

// ---------------------------------------------------------------------------------------------------------------
// Boss wave

bool Level::HasBossIntro(int levelID) {
    // IDs 0, 1 and 3 go without the introduction; the others, 2 among them, get it.
    return levelID != 0 && levelID != 1 && levelID != 3;
}

void Level::DestroyCurrentEnemies() {
    // Destroys without Damage, so OnDied is not raised: no coins, no quest count, no end of wave.
    // The handles stay until SpawnEnemies clears them.
    for (const engine::Handle<Enemy>& handle : _currentEnemies) {
        if (Enemy* enemy = handle.Get())
            engine::Destroy(enemy->gameObject());
    }
}

void Level::SwitchToBossWave(bool isFromButton) {
    // From the button the ordinary enemies may still be alive; after OnWaveEnd they are already
    // dead.
    if (isFromButton)
        DestroyCurrentEnemies();
    _currentWaveNumber = 0;
    if (LevelProgressBar* bar = _levelProgressBar.Get())
        bar->SwitchState(LevelProgressBar::LevelProgressState::boss);
    const bool spawned = StartWave(_bossWave);
    // The introduction shows the boss: only once it is there.
    if (spawned && HasBossIntro(PrefsSaver::CurrentLevelID())) {
        // An introduction still running is undone first; a second one would overwrite _introBoss
        // and _bossIntro, and the first could no longer be stopped.
        EndBossIntro();
        _bossIntro = StartRoutine(ShowBoss());
    }
}

void Level::SwitchBossBanner(bool value) {
    _bossBannerShown = value;
    if (MainGameplayPanel* display = _mainGameplayPanel.Get())
        display->SwitchBossAnounce(value);
}

// Changes the time scale, shows the banner and raises the boss camera, then undoes this in two
// steps: camera and banner after the first wait, time after the second. The level goes on
// meanwhile, so EndBossIntro can cut it short at either wait.
engine::Routine Level::ShowBoss() {
    BossEnemy* boss =
        _currentEnemies.empty() ? nullptr : dynamic_cast<BossEnemy*>(_currentEnemies.front().Get());
    if (boss == nullptr)
        throw std::logic_error("Level \"" + LevelName + "\": the boss wave's enemy is no BossEnemy");
    // Set before the first change, so EndBossIntro finds a flag to act on wherever the routine is
    // stopped.
    _bossIntroRunning = true;
    _introBoss = boss;

    ServiceContainer::Instance().Get<TimeService>().SetTimeScale(BossIntroTimeScale);
    SwitchBossBanner(true);
    boss->SetBossCameraPriority(BossIntroCameraPriority);
    _vibrationService->PlayVibration(engine::HapticImpact::Light);
    EffectSounds::Play(EffectSounds::FindAudioService().Get(), _assetProvider->AudioDatabase.Get()->BossRoar);
    // Real seconds, because the time scale set above would stretch or shrink a wait in game time.
    co_await engine::WaitForSecondsRealtime(BossAnnounceSeconds);

    if (BossEnemy* stillThere = _introBoss.Get())
        stillThere->SetBossCameraPriority(BossCameraRestPriority);
    SwitchBossBanner(false);
    co_await engine::WaitForSecondsRealtime(BossOutroSeconds);

    ServiceContainer::Instance().Get<TimeService>().StartTime();
    _bossIntroRunning = false;
    _introBoss = nullptr;
}

// Undoes whatever ShowBoss has changed so far, and does nothing when no introduction runs, so win,
// loss, a new boss and OnDestroy can all call it. Without it the time scale would stay changed
// after the level.
void Level::EndBossIntro() {
    if (!_bossIntroRunning)
        return;
    _bossIntroRunning = false;
    StopRoutine(_bossIntro);
    if (BossEnemy* boss = _introBoss.Get())
        boss->SetBossCameraPriority(BossCameraRestPriority);
    _introBoss = nullptr;
    if (_bossBannerShown) {
        _bossBannerShown = false;
        // The display may already be gone while the world is torn down.
        if (MainGameplayPanel* display = _mainGameplayPanel.Get())
            display->SwitchBossAnounce(false);
    }
    if (TimeService* time = FindService<TimeService>())
        time->StartTime();
}

// ---------------------------------------------------------------------------------------------------------------
// End of the level

void Level::StartWinDelay() {
    // One win at a time: a second call neither restarts the delay nor raises OnLevelWin again.
    if (_winDelay.IsRunning() || _isLevelWon)
        return;
    _winDelay = StartRoutine(LevelWinDelay());
}

engine::Routine Level::LevelWinDelay() {
    co_await engine::WaitForSeconds(WinDelaySeconds);
    // Set only after the wait, which leaves the player able to die in between; OnPlayerDied then
    // stops this routine and the win does not count.
    _isLevelEnded = true;
    _isLevelWon = true;
    EndBossIntro();
    engine::Log::Info(fmt::format("Level won: \"{}\"", DisplayName()));
    if (OnLevelWin.HasListeners())
        OnLevelWin.Raise();
}

void Level::CancelPendingWin() {
    if (!_winDelay.IsRunning())
        return;
    StopRoutine(_winDelay);
    _winDelay = {};
}

void Level::OnPlayerDied() {
    // Once ended (won, or lost already) the level ends no more; a level being replaced no longer listens (its
    // handlers go with it at the end of the frame).
    if (_isLevelEnded || gameObject().IsDestroyRequested())
        return;
    // A death while the win is pending loses the level: the win is called off.
    if (_winDelay.IsRunning()) {
        StopRoutine(_winDelay);
        _winDelay = {};
        // StartWave refuses while this is set, so a retry through SwitchToEnemyWave would spawn
        // nothing.
        _isBossDefeated = false;
    }
    // Set before OnLevelLose is raised, so a further hit on a dead player does not lose the level
    // twice.
    _isLevelEnded = true;
    EndBossIntro();
    engine::Log::Info(fmt::format("Level lost: \"{}\" in wave {}", DisplayName(), _currentWaveNumber + 1));
    if (OnLevelLose.HasListeners())
        OnLevelLose.Raise();

    clients::EventParameters data;
    data.Add("waveNumber", _currentWaveNumber);
    data.Add("levelID", PrefsSaver::CurrentLevelID());
    data.Add("softCurrency", _currencyService->SoftCurrencyAmount());
    PlayerCharacter* player = _characterSquad ? _characterSquad->Player() : nullptr;
    data.Add("playerPower", player != nullptr ? player->CharacterStats().Power() : 0.0f);
    ReportToAppMetrica("PlayerDied", data);
}

// Starts the level again from its first wave, as after a loss; a won level stays won. If the boss
// wave was current, looping is switched on, so the last ordinary wave leads back to the first and
// not straight to the boss.
void Level::SwitchToEnemyWave() {
    if (_isLevelWon)
        return;
    _isLevelEnded = false;
    DestroyCurrentEnemies();
    _currentWaveNumber = 0;
    if (LevelProgressBar* bar = _levelProgressBar.Get()) {
        // Asked before StartWave below replaces the current wave.
        if (IsBossWaveCurrent()) {
            IsWavesLooping = true;
            bar->SwitchState(LevelProgressBar::LevelProgressState::loop);
        } else {
            bar->SwitchState(LevelProgressBar::LevelProgressState::waves);
            bar->UpdateLevelProgressBar(0, WaveCount());
        }
    } else if (IsBossWaveCurrent()) {
        IsWavesLooping = true;
    }
    StartWave(WaveAt(0));
    if (CharacterSquad* squad = _characterSquad.Get()) {
        if (PlayerCharacter* player = squad->Player())
            player->ResetPlayerHealth();
    }
}

void Level::DEBUG_KillAllEnemies() {
    // A copy, because killing the last enemy can spawn the next wave into _currentEnemies during
    // the loop. The new enemies are not in the copy and survive.
    const std::vector<engine::Handle<Enemy>> enemies = _currentEnemies;
    for (const engine::Handle<Enemy>& handle : enemies) {
        if (Enemy* enemy = handle.Get())
            enemy->Damage(DebugEnemyKillDamage, Team::System);
    }
}

void Level::DEBUG_KillPlayer() {
    if (CharacterSquad* squad = _characterSquad.Get()) {
        if (PlayerCharacter* player = squad->Player())
            player->Damage(DebugPlayerKillDamage, Team::System);
    }
}

void Level::OnDestroy() {
    // The time scale is held by a service, not by this level, so it would stay changed without
    // this.
    EndBossIntro();
    // Narrator, quests and player are not owned by the level, so its handlers have to be taken off
    // before it goes.
    if (ITutorialNarrator* narrator = _narrator.Get()) {
        narrator->OnNarratorContinuePressed().Remove(_narratorStartToken);
        narrator->OnNarratorContinuePressed().Remove(_narratorOnceToken);
    }
    if (PlayerQuests* quests = _playerQuests.Get())
        quests->OnNewQuest.Remove(_questToken);
    if (CharacterSquad* squad = _characterSquad.Get()) {
        if (PlayerCharacter* player = squad->Player()) {
            player->OnPlayerDied.Remove(_playerDiedToken);
            player->OnPlayerDamaged.Remove(_playerDamagedToken);
        }
    }
    if (SoftCurrencyDrop* drop = _softCurrencyDrop.Get())
        drop->CollectDropedCurrency();
}

}  // namespace Vexmoor
