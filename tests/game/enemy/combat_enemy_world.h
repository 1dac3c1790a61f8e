#pragma once
// A headless combat world for the projectile and enemy tests: a runtime with the enemy, projectile and hit
// effect templates, the shipped configuration, an audio service whose effect sounds are read back from the
// runtime's audio records, a camera service, the hit effects and a projectile manager built from the asset
// provider, a frame hook that runs the test's per-frame step after Update, and a dummy damage receiver.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Engine.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "engine/world/AudioMixer.h"
#include "engine/world/AudioSource.h"
#include "engine/world/AudioSystem.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "game/common/IDamage.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigAssets.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/CameraService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/effects/DamageParticleVFX.h"
#include "game/effects/HitEffectContent.h"
#include "game/enemy/BossEnemy.h"
#include "game/enemy/Enemy.h"
#include "game/enemy/EnemyContent.h"
#include "game/projectiles/ProjectileContent.h"
#include "game/projectiles/ProjectileManager.h"

namespace combat_test {

// A receiver of hits that records them (stands in for the player character).
class Dummy : public engine::Component, public Vexmoor::IDamage {
public:
    struct Hit {
        float amount;
        Vexmoor::Team team;
    };
    std::vector<Hit> hits;
    float health = 100.0f;

    bool IsAlive() const override { return health > 0.0f; }
    Vexmoor::Team Team() const override { return Vexmoor::Team::Team1; }
    engine::Transform& DamageTransform() override { return transform(); }
    bool Damage(float damageAmount, Vexmoor::Team damageTeam) override {
        hits.push_back({damageAmount, damageTeam});
        health = health - damageAmount;
        return true;
    }
    void OnDie() override {}
};

// Frame deltas that are exact in binary, so sums of steps are exact too.
inline constexpr float kFrame = 1.0f / 16.0f;

class CombatWorld : public ::testing::Test {
protected:
    void SetUp() override {
        Vexmoor::RegisterConfigAssetLoaders();
        engine::Random::InitState(1234u);
        Vexmoor::RegisterEnemyContent(runtime);
        Vexmoor::RegisterProjectileContent(runtime);
        Vexmoor::RegisterHitEffectContent(runtime);

        auto mixer = engine::AudioMixer::Create("TestMixer");
        mixer->ExposeVolume(std::string(Vexmoor::AudioService::SoundVolumeParameter), "Master");
        engine::GameObject& audioRoot = engine::GameObject::Create("Audio");
        auto& music = engine::GameObject::Create("Music", &audioRoot.transform())
                          .AddComponent<engine::AudioSource>(nullptr, false);
        auto& sfx = engine::GameObject::Create("SFX", &audioRoot.transform())
                        .AddComponent<engine::AudioSource>(nullptr, false);
        audio = &audioRoot.AddComponent<Vexmoor::AudioService>(
            engine::Handle<engine::AudioSource>(music), engine::Handle<engine::AudioSource>(sfx), mixer);
        Vexmoor::ServiceContainer::Instance().Set<Vexmoor::AudioService>(*audio);

        camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
        camera->transform().position(glm::vec3(0.0f, 10.0f, -20.0f));
        auto cameras = std::make_shared<Vexmoor::CameraService>();
        cameras->CurrentCamera(camera);
        Vexmoor::ServiceContainer::Instance().Set<Vexmoor::CameraService>(cameras);

        provider = engine::Resources::Load<Vexmoor::AssetProvider>(Vexmoor::ConfigPaths::AssetProvider);
        database = provider->AudioDatabase.Get();
        effects = &engine::Instantiate<Vexmoor::DamageParticleVFX>(Template(provider->DamageParticlePrefab));
        effects->Init(provider);
        projectiles =
            &engine::Instantiate<Vexmoor::ProjectileManager>(Template(provider->ProjectileManagerPrefab));
        projectiles->InitProjectiles(provider, effects);

        player = &engine::GameObject::Create("Player").AddComponent<Dummy>();

        runtime.AddFrameHook(engine::FramePhase::AfterUpdate, "combat-test-step", [this] {
            if (perFrame)
                perFrame();
        });
        engine::AudioSystem::Current().ClearRecords();
    }

    engine::Template Template(std::string_view name) const { return runtime.FindTemplate(name); }

    // An enemy of the named template at `position`, set up with the dummy as its target.
    template <class T = Vexmoor::Enemy>
    T& Spawn(std::string_view templateName, const glm::vec3& position, float health = 100.0f,
             float damage = 5.0f) {
        T& enemy =
            engine::Instantiate<T>(Template(templateName), position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        enemy.Init(player, effects, health, damage, database);
        return enemy;
    }

    // Names of the clips played as one-shots on the effect source since the last clear.
    std::vector<std::string> EffectClips() const {
        std::vector<std::string> clips;
        for (const engine::AudioRecord& record : engine::AudioSystem::Current().Records())
            if (record.action == engine::AudioAction::PlayOneShot && record.source == "SFX")
                clips.push_back(record.clip);
        return clips;
    }
    void ClearSounds() { engine::AudioSystem::Current().ClearRecords(); }

    void Frames(int count) { runtime.RunFrames(count, kFrame); }

    // Replaces the random source with a script for the draws the test fixes.
    std::shared_ptr<engine::ScriptedRandom> Script() {
        auto script = std::make_shared<engine::ScriptedRandom>();
        engine::Random::SetSource(script);
        return script;
    }

    engine::Session session;  // fresh services, content and random source, ended after the runtime
    engine::Runtime runtime;
    Vexmoor::AudioService* audio = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<const Vexmoor::AssetProvider> provider;
    std::shared_ptr<const Vexmoor::AudioDatabase> database;
    Vexmoor::DamageParticleVFX* effects = nullptr;
    Vexmoor::ProjectileManager* projectiles = nullptr;
    Dummy* player = nullptr;
    std::function<void()> perFrame;
};

}  // namespace combat_test
