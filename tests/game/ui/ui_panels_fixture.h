#pragma once
// A runtime with the game's services and the UI root holding the real game canvas, for the panel tests. The
// canvas is the one the game builds (from content/UI/GameCanvas.json); input goes through the input driver.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Session.h"
#include "engine/ui/Ui.h"
#include "engine/world/AudioMixer.h"
#include "engine/world/AudioSource.h"
#include "engine/world/Camera.h"
#include "engine/world/TweenManager.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/GameConfig.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/CurrencyService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/TimeService.h"
#include "game/core/services/VibrationService.h"
#include "game/core/state_machines/GameStateMachine.h"
#include "game/ui/MainUI.h"
#include "game/ui/canvas/GameCanvas.h"

namespace uipanels {

inline constexpr float kFrame = 1.0f / 60.0f;

// Makes the audio service object the way the game's template does.
inline Vexmoor::AudioService& MakeAudioService() {
    std::shared_ptr<engine::AudioMixer> mixer = engine::AudioMixer::Create("TestMixer");
    const engine::AudioMixerGroup music = mixer->AddGroup("Music");
    const engine::AudioMixerGroup effects = mixer->AddGroup("SFX");
    mixer->ExposeVolume(std::string(Vexmoor::AudioService::SoundVolumeParameter), "Master");
    engine::GameObject& root = engine::GameObject::Create("AudioService");
    auto& musicSource = engine::GameObject::Create("Music", &root.transform())
                            .AddComponent<engine::AudioSource>(nullptr, false);
    musicSource.outputAudioMixerGroup(music);
    auto& effectSource = engine::GameObject::Create("SFX", &root.transform())
                             .AddComponent<engine::AudioSource>(nullptr, false);
    effectSource.outputAudioMixerGroup(effects);
    auto& service =
        root.AddComponent<Vexmoor::AudioService>(engine::Handle<engine::AudioSource>(musicSource),
                                                 engine::Handle<engine::AudioSource>(effectSource), mixer);
    service.Init();
    return service;
}

class PanelsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Haptics::Clear();
        config = std::make_shared<Vexmoor::GameConfig>();
        config->CameraSetups.resize(3);
        auto provider = std::make_shared<Vexmoor::AssetProvider>();
        provider->SoftCurrencyIconSprite = "SoftCurrencyIcon";
        provider->HardCurrencyIconSprite = "HardCurrencyIcon";
        provider->RaritySprites = {"RarityCommon", "RarityUncommon", "RarityRare", "RarityEpic"};
        provider->RarityColor = {Vexmoor::Color{}, Vexmoor::Color{}, Vexmoor::Color{}, Vexmoor::Color{}};
        assetProvider = provider;
    }

    // Registers the services the panels fetch (after the test has set the preferences it wants them to read).
    void RegisterServices() {
        Vexmoor::ServiceContainer& services = Vexmoor::ServiceContainer::Instance();
        engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
        camera = &cameraObject.AddComponent<engine::Camera>();
        auto cameras = std::make_shared<Vexmoor::CameraService>();
        cameras->CurrentCamera(camera);
        services.Set<Vexmoor::CameraService>(cameras);
        currency = std::make_shared<Vexmoor::CurrencyService>();
        services.Set<Vexmoor::CurrencyService>(currency);
        vibration = std::make_shared<Vexmoor::VibrationService>();
        services.Set<Vexmoor::VibrationService>(vibration);
        audio = &MakeAudioService();
        services.Set<Vexmoor::AudioService>(*audio);
        services.Set<Vexmoor::TimeService>(std::make_shared<Vexmoor::TimeService>());
    }

    // The services, the UI root and the game canvas with every panel registered and initialised.
    Vexmoor::MainUI& StartUI() {
        RegisterServices();
        const engine::Template canvas = runtime.RegisterTemplate(
            "GameCanvas", []() -> engine::GameObject& { return Vexmoor::canvas::BuildGameCanvas(); });
        ui = &engine::GameObject::Create("MainUI").AddComponent<Vexmoor::MainUI>(canvas);
        machine =
            std::make_unique<Vexmoor::GameStateMachine>(assetProvider, ui, config, session.dataFolder());
        ui->InitUI(*machine, assetProvider, config);
        ui->InitGameCanvas();
        return *ui;
    }

    // Frames of the given real delta, each followed by the panels' per-frame step (as the game does it).
    void Frames(int count, float delta = kFrame) {
        for (int i = 0; i < count; ++i) {
            runtime.Step(delta);
            if (ui != nullptr)
                ui->UpdatePanels();
        }
    }
    // Frames until `seconds` of real time have passed.
    void Seconds(float seconds, float delta = kFrame) {
        const int count = static_cast<int>(seconds / delta + 0.5f);
        Frames(count, delta);
    }

    engine::GameObject& Node(const std::string& path) {
        engine::GameObject* node = engine::UiSnapshot::Find(runtime, path);
        if (node == nullptr)
            throw std::runtime_error("no UI node " + path);
        return *node;
    }

    engine::Session session;  // fresh preferences and services, ended after the runtime
    engine::Runtime runtime;
    engine::InputDriver input{runtime};
    std::shared_ptr<Vexmoor::GameConfig> config;
    std::shared_ptr<const Vexmoor::AssetProvider> assetProvider;
    std::shared_ptr<Vexmoor::CurrencyService> currency;
    std::shared_ptr<Vexmoor::VibrationService> vibration;
    Vexmoor::AudioService* audio = nullptr;
    engine::Camera* camera = nullptr;
    Vexmoor::MainUI* ui = nullptr;
    std::unique_ptr<Vexmoor::GameStateMachine> machine;
};

}  // namespace uipanels
