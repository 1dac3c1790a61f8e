// The game's start-up in a test runtime with the shipped content: the first scene, the package's start-up
// event, the bootstrap state, the load of "Game" and the gameplay state.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Session.h"
#include "engine/ui/Canvas.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/GameConfig.h"
#include "game/core/AdsHelper.h"
#include "game/core/Game.h"
#include "game/core/GameBootstrap.h"
#include "game/core/PrefsSaver.h"
#include "game/core/ShellContent.h"
#include "game/core/save/SaveFileFormat.h"
#include "game/core/services/AnalyticService.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/TimeService.h"
#include "game/core/services/VibrationService.h"
#include "game/core/services/input/InputService.h"
#include "game/core/services/input/MobileInputService.h"
#include "game/core/services/notification/NotificationService.h"
#include "game/core/state_machines/GameStateMachine.h"
#include "game/core/state_machines/game_states/GameBootstrapState.h"
#include "game/core/state_machines/game_states/GameplayState.h"
#include "game/core/state_machines/game_states/LoadLevelState.h"
#include "game/ui/MainUI.h"
#include "ottaro/Ottaro.h"
#include "ottaro/privacypolicy/PrivacyPolicyConstants.h"
#include "support/TempFolder.h"

namespace {

using namespace Vexmoor;

constexpr float kFrame = 1.0f / 60.0f;

const std::vector<std::string> kStartUpLines = {"Start Game Init...", "Init game services",
                                                "Game services init complete!", "Loading game scene...",
                                                "Game Init complete!"};

class ShellStartUp : public ::testing::Test {
protected:
    void SetUp() override {
        OttaroSDK::Ottaro::ResetStaticState();
        AdsHelper::IsIntersititalCooldownOff = false;
        AdsHelper::CurrentInterstitialCooldown = 0.0f;
        RegisterConfigAssetLoaders();
        // The player accepted the package's consent dialog on an earlier start: the package does not ask
        // again.
        engine::PlayerPrefs::SetInt(OttaroSDK::Module::PrivacyPolicy::PrivacyPolicyConstants::GdprKey, 1);
    }
    void TearDown() override {
        runtime.reset();
        OttaroSDK::Ottaro::ResetStaticState();
    }

    // The runtime with the game's content and the first scene loaded.
    void Boot(const ShellOptions& options = {}) {
        runtime = std::make_unique<engine::Runtime>();
        RegisterShellContent(*runtime, session.dataFolder(), options);
        runtime->LoadScene(ShellNames::BootScene);
    }

    // A first scene like the game's, with a configuration object the test keeps, and the facade only when
    // asked.
    void BootWith(std::shared_ptr<GameConfig> config, bool withPackage) {
        runtime = std::make_unique<engine::Runtime>();
        RegisterShellContent(*runtime, session.dataFolder());
        runtime->RegisterScene("OwnBoot", [config, withPackage, saveFolder = session.dataFolder()] {
            if (withPackage)
                OttaroSDK::CreateFacadeObject();
            auto assets = engine::Resources::Load<AssetProvider>(ConfigPaths::AssetProvider);
            engine::GameObject::Create("GameBootstrap")
                .AddComponent<GameBootstrap>(assets, config,
                                             engine::Runtime::Current().FindTemplate("MainUI"), saveFolder);
        });
        runtime->LoadScene("OwnBoot");
    }

    // Steps frames until the package has started and the game with it (at most 10 frames); answers the frames
    // taken.
    int RunUntilGameStarts() {
        for (int frame = 1; frame <= 10; ++frame) {
            runtime->Step(kFrame);
            if (Bootstrap().GameInstance() != nullptr)
                return frame;
        }
        ADD_FAILURE() << "the game did not start: " << ::testing::PrintToString(log.Texts());
        return -1;
    }

    GameBootstrap& Bootstrap() const {
        auto* bootstrap = engine::FindFirstObjectOfType<GameBootstrap>();
        EXPECT_NE(bootstrap, nullptr);
        return *bootstrap;
    }

    // The log lines that are start-up lines or the overlay's warning, in order.
    std::vector<std::string> StartUpTrace() const {
        std::vector<std::string> out;
        for (const engine::LogLine& line : log.Lines()) {
            const bool startUp =
                std::find(kStartUpLines.begin(), kStartUpLines.end(), line.text) != kStartUpLines.end();
            if (startUp || line.text == "File not found")
                out.push_back(line.text);
        }
        return out;
    }

    shell_test::TempFolder folder;
    engine::Session session{folder.Path()};  // the data folder, fresh preferences and services
    engine::LogCapture log;
    std::unique_ptr<engine::Runtime> runtime;
};

TEST_F(ShellStartUp, OnAnEmptyDataFolderTheGameStartsLoadsGameAndReachesTheGameplayState) {
    Boot();
    GameBootstrap& bootstrap = Bootstrap();
    EXPECT_EQ(bootstrap.GameInstance(), nullptr);

    // The package raises its start-up event at the end of a frame; the whole start-up runs inside it.
    ASSERT_GT(RunUntilGameStarts(), 0);
    EXPECT_TRUE(OttaroSDK::Ottaro::IsInitialized());
    EXPECT_EQ(StartUpTrace(), (std::vector<std::string>{"Start Game Init...", "Init game services",
                                                        "Game services init complete!", "File not found",
                                                        "Loading game scene...", "Game Init complete!"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "File not found"));
    EXPECT_EQ(engine::Time::targetFrameRate(), 60);

    GameStateMachine& machine = bootstrap.GameInstance()->StateMachine();
    EXPECT_EQ(machine.States().size(), 3u);
    EXPECT_EQ(machine.GetActiveState(), machine.GetState<LoadLevelState>());

    // The services, in their order and under their declared types.
    EXPECT_EQ(ServiceContainer::RegisteredTypes(),
              (std::vector<std::type_index>{typeid(InputService), typeid(CameraService), typeid(SaveService),
                                            typeid(CurrencyService), typeid(VibrationService),
                                            typeid(NotificationService), typeid(AudioService),
                                            typeid(AnalyticService), typeid(TimeService)}));
    ServiceContainer& services = ServiceContainer::Instance();
    EXPECT_NE(dynamic_cast<MobileInputService*>(&services.Get<InputService>()), nullptr);
    EXPECT_FALSE(services.Has<MobileInputService>());
    CameraService& cameras = services.Get<CameraService>();
    ASSERT_NE(cameras.CurrentCamera(), nullptr);
    ASSERT_NE(cameras.CurrentVirtualCamera(), nullptr);
    ASSERT_NE(cameras.CameraBrain(), nullptr);

    // The scene "Game" loads at the start of the next frame; its completion enters the gameplay state.
    runtime->Step(kFrame);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(machine.GetActiveState(), machine.GetState<GameplayState>());
    EXPECT_EQ(PrefsSaver::LoopsCount(), 1);

    // What survives the load: the bootstrap with the UI root under it, the facade, the audio service, the
    // rig.
    EXPECT_EQ(&Bootstrap(), &bootstrap);
    auto* mainUI = engine::FindFirstObjectOfType<MainUI>();
    ASSERT_NE(mainUI, nullptr);
    EXPECT_EQ(mainUI->gameObject().parent(), &bootstrap.gameObject());
    EXPECT_NE(OttaroSDK::Ottaro::Instance(), nullptr);
    EXPECT_EQ(&services.Get<AudioService>(), engine::FindFirstObjectOfType<AudioService>());
    EXPECT_EQ(cameras.CurrentCamera(), engine::FindFirstObjectOfType<engine::Camera>());

    // The gameplay state made the game canvas, drawn by the rig's camera.
    engine::Canvas* canvas = mainUI->ActiveCanvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->worldCamera(), cameras.CurrentCamera());
    EXPECT_FLOAT_EQ(canvas->planeDistance(), 5.0f);

    // Nothing is started twice, and the overlay's warning came once.
    runtime->RunFrames(60, kFrame);
    EXPECT_EQ(log.Count("Start Game Init..."), 1u);
    EXPECT_EQ(log.Count("File not found"), 1u);
    EXPECT_EQ(machine.GetActiveState(), machine.GetState<GameplayState>());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "")) << ::testing::PrintToString(log.Texts());
}

TEST_F(ShellStartUp, TheSavedConfigurationOverlaysOnlyItsFieldsAndTheStoredSwitchesApply) {
    session.dataFolder().WriteAll("gameConfig.yqd", SaveFileFormat::Encode(R"({
    "CarSpeed": 9.5,
    "InterstitialAdsCooldown": 45.0
})"));
    engine::PlayerPrefs::SetInt("IsSoundDisabled", 1);
    engine::PlayerPrefs::SetInt("IsVibrationDisabled", 1);
    engine::PlayerPrefs::SetInt("UseDebug", 1);
    const std::shared_ptr<const GameConfig> shipped =
        engine::Resources::Load<GameConfig>(ConfigPaths::GameConfig);
    ASSERT_NE(shipped, nullptr);
    auto live = std::make_shared<GameConfig>(*shipped);

    BootWith(live, true);
    ASSERT_GT(RunUntilGameStarts(), 0);
    runtime->Step(kFrame);
    EXPECT_FALSE(log.Contains("File not found"));

    // UseDebug follows the component, whatever was stored.
    EXPECT_FALSE(PrefsSaver::UseDebug());

    // The live configuration has the saved fields and keeps the others; the shipped asset is untouched.
    GameConfig expected = *shipped;
    expected.CarSpeed = 9.5f;
    expected.InterstitialAdsCooldown = 45.0f;
    EXPECT_EQ(*live, expected);
    EXPECT_NE(shipped->CarSpeed, 9.5f);

    // The stored switches: silence through the mixer, no haptics.
    AudioService& audio = ServiceContainer::Instance().Get<AudioService>();
    EXPECT_TRUE(audio.IsAudioDisabled());
    float volume = 0.0f;
    ASSERT_TRUE(audio.AudioMixer()->GetFloat("SoundVolume", volume));
    EXPECT_FLOAT_EQ(volume, -80.0f);
    EXPECT_TRUE(ServiceContainer::Instance().Get<VibrationService>().IsVibrationDisabled());
}

TEST_F(ShellStartUp, UseDebugIsWrittenFromTheBootstrapAtEveryStart) {
    Boot(ShellOptions{true});
    ASSERT_GT(RunUntilGameStarts(), 0);
    runtime->Step(kFrame);
    EXPECT_TRUE(PrefsSaver::UseDebug());
    // The debug canvas stands under the UI root with its panel, and the game goes on.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "no debug canvas"));
    const MainUI* ui = engine::FindFirstObjectOfType<MainUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_NE(ui->DebugCanvas(), nullptr);
    EXPECT_NE(ui->GetDebugPanel(), nullptr);
    ASSERT_NE(Bootstrap().GameInstance(), nullptr);
    GameStateMachine& machine = Bootstrap().GameInstance()->StateMachine();
    EXPECT_EQ(machine.GetActiveState(), machine.GetState<GameplayState>());
}

TEST_F(ShellStartUp, WithoutThePackagesEventTheGameNeverStarts) {
    // A first scene with the bootstrap but no facade: nothing ever raises the start-up event.
    BootWith(std::make_shared<GameConfig>(*engine::Resources::Load<GameConfig>(ConfigPaths::GameConfig)),
             false);
    runtime->RunFrames(30, kFrame);

    EXPECT_EQ(Bootstrap().GameInstance(), nullptr);
    EXPECT_TRUE(StartUpTrace().empty());
    EXPECT_TRUE(ServiceContainer::RegisteredTypes().empty());
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "OwnBoot");
    // The interstitial cooldown only counts once the game runs.
    EXPECT_FALSE(AdsHelper::IsIntersititalCooldownOff);
}

TEST_F(ShellStartUp, TheFrameStepRunsTheStatePanelsAndCooldownOnlyOnceTheGameExists) {
    Boot();
    ASSERT_GT(RunUntilGameStarts(), 0);
    // GameInit ran at the end of a frame, after the frame's Update: the cooldown has not counted yet.
    EXPECT_FALSE(AdsHelper::IsIntersititalCooldownOff);
    // From the next frame on the game steps: the countdown from 0 switches the cooldown off at once.
    runtime->Step(kFrame);
    EXPECT_TRUE(AdsHelper::IsIntersititalCooldownOff);
}

TEST_F(ShellStartUp, ASecondStartInTheSameRegistryFailsOnTheFirstDuplicateService) {
    Boot();
    ASSERT_GT(RunUntilGameStarts(), 0);
    runtime->Step(kFrame);
    Game* game = Bootstrap().GameInstance();
    ASSERT_NE(game, nullptr);
    const std::vector<std::type_index> before = ServiceContainer::RegisteredTypes();

    GameBootstrapState& bootstrapState = *game->StateMachine().GetState<GameBootstrapState>();
    EXPECT_THROW(bootstrapState.SetupServices(), std::invalid_argument);
    EXPECT_EQ(ServiceContainer::RegisteredTypes(), before);
}

}  // namespace
