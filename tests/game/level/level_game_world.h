#pragma once
// The whole game in a test runtime, started as the executable starts it (shipped content, the package's
// start-up with the consent already given, the load of "Game"), up to the gameplay state with its first level
// built. Tests steer the level through the state, the level and the preferences, and read the AppMetrica
// client's events and the log.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "clients/AppMetrica.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "engine/ui/InputDriver.h"
#include "game/characters/CharacterSquad.h"
#include "game/characters/PlayerCharacter.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigAssets.h"
#include "game/core/AdsHelper.h"
#include "game/core/Game.h"
#include "game/core/GameBootstrap.h"
#include "game/core/PrefsSaver.h"
#include "game/core/ShellContent.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/state_machines/GameStateMachine.h"
#include "game/core/state_machines/game_states/GameplayState.h"
#include "game/effects/DamageParticleVFX.h"
#include "game/enemy/Enemy.h"
#include "game/level/Car.h"
#include "game/level/Level.h"
#include "game/level/LevelContent.h"
#include "game/level/LevelTemplateData.h"
#include "game/projectiles/ProjectileManager.h"
#include "game/ui/MainUI.h"
#include "ottaro/Ottaro.h"
#include "ottaro/privacypolicy/PrivacyPolicyConstants.h"
#include "support/TempFolder.h"

namespace level_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class LevelGameWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh world on the same data folder (a test may restart the game with TearDown and SetUp), with
        // fresh preferences in memory.
        session.emplace(folder.Path());
        engine::PlayerPrefs::Close();
        OttaroSDK::Ottaro::ResetStaticState();
        clients::AppMetrica::ResetCurrent();
        Vexmoor::AdsHelper::IsIntersititalCooldownOff = false;
        Vexmoor::AdsHelper::CurrentInterstitialCooldown = 0.0f;
        engine::Random::InitState(11u);
        Vexmoor::RegisterConfigAssetLoaders();
        engine::PlayerPrefs::SetInt(OttaroSDK::Module::PrivacyPolicy::PrivacyPolicyConstants::GdprKey, 1);
    }

    void TearDown() override {
        runtime.reset();
        OttaroSDK::Ottaro::ResetStaticState();
        clients::AppMetrica::ResetCurrent();
        session.reset();
    }

    // Starts the game and runs until the gameplay state has built its first level.
    void StartGame(const Vexmoor::ShellOptions& shell = {}) {
        runtime = std::make_unique<engine::Runtime>();
        Vexmoor::RegisterShellContent(*runtime, session->dataFolder(), shell);
        if (!WithTutorial()) {
            // The shipped content without the tutorial: the level starts two frames after it is built.
            auto provider =
                std::make_shared<Vexmoor::AssetProvider>(*engine::Resources::Load<Vexmoor::AssetProvider>(
                    std::string(Vexmoor::ConfigPaths::AssetProvider)));
            provider->TutorialPrefab.clear();
            engine::Resources::Register<Vexmoor::AssetProvider>(
                std::string(Vexmoor::ConfigPaths::AssetProvider), provider);
        }
        BeforeBoot();
        runtime->LoadScene(Vexmoor::ShellNames::BootScene);
        for (int frame = 0; frame < 20 && State() == nullptr; ++frame)
            runtime->Step(kFrame);
        ASSERT_NE(State(), nullptr) << ::testing::PrintToString(log.Texts());
        ASSERT_NE(Level(), nullptr);
    }

    // Objects the test puts into the world before the first scene (keep them with DontDestroyOnLoad).
    virtual void BeforeBoot() {}
    // Whether the game starts with the shipped tutorial (the level tests play without it).
    virtual bool WithTutorial() const { return false; }

    Vexmoor::GameBootstrap* Bootstrap() const {
        return engine::FindFirstObjectOfType<Vexmoor::GameBootstrap>();
    }

    // The gameplay state once it is the active state; nullptr before.
    Vexmoor::GameplayState* State() const {
        Vexmoor::GameBootstrap* bootstrap = Bootstrap();
        if (bootstrap == nullptr || bootstrap->GameInstance() == nullptr)
            return nullptr;
        Vexmoor::GameStateMachine& machine = bootstrap->GameInstance()->StateMachine();
        auto* state = machine.GetState<Vexmoor::GameplayState>();
        return machine.GetActiveState() == state ? state : nullptr;
    }
    Vexmoor::Level* Level() const { return State() != nullptr ? State()->CurrentLevel() : nullptr; }
    Vexmoor::CharacterSquad& Squad() const { return *State()->Squad(); }
    Vexmoor::PlayerCharacter& Player() const { return *Squad().Player(); }
    Vexmoor::MainUI& UI() const { return *engine::FindFirstObjectOfType<Vexmoor::MainUI>(); }
    Vexmoor::CurrencyService& Currency() const {
        return Vexmoor::ServiceContainer::Instance().Get<Vexmoor::CurrencyService>();
    }

    void Frames(int n) { runtime->RunFrames(n, kFrame); }
    // The player's input into the game's screens.
    engine::InputDriver input() const { return engine::InputDriver(*runtime); }
    // Runs frames until `done` holds (checked before each frame), at most `limit`; whether it came to hold.
    bool RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done())
                return true;
            runtime->Step(kFrame);
        }
        return done();
    }
    // Runs until the current level has started its first wave.
    void RunUntilStarted() {
        ASSERT_TRUE(RunUntil([this] { return Level() != nullptr && Level()->IsStarted(); }, 10));
    }

    // Kills every enemy of the running wave as the debug page does.
    void KillWave() { Level()->DEBUG_KillAllEnemies(); }
    // Kills waves until the boss wave is current (at most `limit` waves).
    void KillUntilBossWave(int limit = 20) {
        for (int i = 0; i < limit && !Level()->IsBossWaveCurrent(); ++i)
            KillWave();
        ASSERT_TRUE(Level()->IsBossWaveCurrent());
    }
    // Runs until the state has built a level other than `old` behind the map transition.
    bool RunUntilNextLevel(const Vexmoor::Level* old, int limit = 600) {
        return RunUntil(
            [this, old] { return Level() != nullptr && Level() != old && State()->IsLevelInited(); }, limit);
    }

    // Registers a level template `name` built from `data` (the road and enemies of the game are registered).
    engine::Template AddLevelTemplate(const std::string& name, const Vexmoor::LevelTemplateData& data) {
        Vexmoor::RegisterLevelTemplate(*runtime, name, std::make_shared<Vexmoor::LevelTemplateData>(data));
        return runtime->FindTemplate(name);
    }
    // A short level: `waves` waves of `perWave` Dreels and the boss wave.
    static Vexmoor::LevelTemplateData ShortLevel(Vexmoor::LevelType type, int waves, int perWave) {
        Vexmoor::LevelTemplateData data;
        data.LevelName = "Test Road";
        data.LevelType = type;
        data.EnemyHealth = 10.0f;
        data.BossHealth = 50.0f;
        data.EnemyDamage = 1.0f;
        data.BossDamage = 1.0f;
        data.EnemiesPerWave = perWave;
        for (int i = 0; i < waves; ++i)
            data.Waves.push_back(Vexmoor::LevelWave{{"Dreel"}, 0, Vexmoor::WaveType::enemies});
        data.BossWave = Vexmoor::LevelWave{{"BossDreel"}, 0, Vexmoor::WaveType::boss};
        data.RoadChunks = {"RoadStraight", "RoadCrossing"};
        return data;
    }

    // The names of the events the AppMetrica client accepted, in order.
    std::vector<std::string> AppMetricaEvents() const {
        std::vector<std::string> out;
        for (const clients::ReportedEvent& event : AppMetricaClient().AcceptedEvents())
            out.push_back(event.name);
        return out;
    }
    // The accepted events named `name`.
    std::vector<clients::ReportedEvent> AppMetricaEvents(const std::string& name) const {
        std::vector<clients::ReportedEvent> out;
        for (const clients::ReportedEvent& event : AppMetricaClient().AcceptedEvents()) {
            if (event.name == name)
                out.push_back(event);
        }
        return out;
    }
    clients::LocalAppMetricaClient& AppMetricaClient() const {
        auto client =
            std::dynamic_pointer_cast<clients::LocalAppMetricaClient>(clients::AppMetrica::Current());
        if (!client)
            throw std::logic_error("no local AppMetrica client");
        return *client;
    }
    static int IntParameter(const clients::ReportedEvent& event, const std::string& key) {
        return event.parameters->At(key).Get<std::int32_t>();
    }

    shell_test::TempFolder folder;
    std::optional<engine::Session> session;  // the data folder, content and services of one start
    engine::LogCapture log;
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace level_test
