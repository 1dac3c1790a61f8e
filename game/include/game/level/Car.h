#pragma once
// The squad's vehicle: carries the seats and the world stat buttons of every camera setup, drives forward
// with a gentle sway, gives the enemies their places around it and their spawn points behind it, and shakes
// when the player is hit in a boss wave.
//
// Camera setups are indexed by the preference "CameraSetupID"; a saved id outside the car's setups is read as
// setup 0.

#include <array>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/world/AudioSource.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/AudioDatabase.h"
#include "game/configs/GameConfig.h"

namespace Vexmoor {

class AudioService;
class CharacterSquad;
class MainUI;
class VibrationService;
class WorldStats;

// The seats and world stat buttons of one camera setup.
struct CharacterSetup {
    static constexpr int CompanionSeats = 5;
    engine::Handle<engine::Transform> PlayerPos;
    std::array<engine::Handle<engine::Transform>, CompanionSeats> CharacterPositions{};
    engine::Handle<Vexmoor::WorldStats> WorldStats;
};

class Car : public engine::Component {
public:
    static constexpr float SpawnSideOffset = 10.0f;
    static constexpr float SpawnMinDistance = 55.0f;
    static constexpr float SpawnMaxDistance = 65.0f;
    static constexpr int EnemiesPerRow = 4;

    // Keeps the UI root, the provider's audio database and the configuration; starts the engine loop on the
    // car's audio source; fetches the audio and vibration services.
    void SetConfig(std::shared_ptr<const GameConfig> config,
                   std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui);
    // The world stat buttons of every setup, in setup order, on the squad's stats.
    void Init(CharacterSquad& squad);
    // The per-frame drive toward (sin(3t) x 0.05, 0, forward z) at `speed`, the sway of the yaw, and the hold
    // step of the active world stat buttons.
    void MoveCar(float speed);
    // A 0.5 s rotation shake, a car-hit sound and a light haptic.
    void ShakeCar();

    // The local position of the player seat / companion seat `id` of the current setup.
    glm::vec3 PlayerPosition() const;
    glm::vec3 GetCharacterPosition(int id) const;
    // The world place of the n-th enemy: rows of four from the enemy place by the offset.
    glm::vec3 GetEnemyPos(int enemyNumber) const;
    glm::vec3 EnemyBossPos() const;
    // A spawn point 55 to 65 behind the car, 10 to its left or right.
    glm::vec3 GetEnemyPosForSpawn() const;
    // Shows only the buttons of setup `setupID`, fades them in (or out when the display hides its stats) and
    // hands them to the in-level display.
    void SwitchWorldStats(int setupID);

    Vexmoor::WorldStats* GetWorldStats() const noexcept { return _worldStats.Get(); }
    void SetWorldStats(engine::Handle<Vexmoor::WorldStats> stats) noexcept { _worldStats = stats; }
    const std::vector<CharacterSetup>& Setups() const noexcept { return _characterSetup; }
    // The index into the setups that the preference "CameraSetupID" selects (0 when it names none).
    int CurrentSetupIndex() const;

    // ---- template wiring ----
    void SetEnemyPlaces(engine::Handle<engine::Transform> enemyPos, engine::Handle<engine::Transform> bossPos,
                        const glm::vec3& offset) {
        _enemyPos = enemyPos;
        _enemyBossPos = bossPos;
        _enemyPosOffset = offset;
    }
    void SetSetups(std::vector<CharacterSetup> setups) { _characterSetup = std::move(setups); }
    void SetAudioSource(engine::Handle<engine::AudioSource> source) { _audioSource = source; }

private:
    const CharacterSetup& CurrentSetup() const;
    glm::vec3 EnemyPlaceOrigin() const;

    engine::Handle<engine::Transform> _playerPos;
    engine::Handle<engine::Transform> _enemyPos;
    engine::Handle<engine::Transform> _enemyBossPos;
    glm::vec3 _enemyPosOffset{0.0f};
    std::vector<CharacterSetup> _characterSetup;
    engine::Handle<Vexmoor::WorldStats> _worldStats;
    engine::Handle<engine::AudioSource> _audioSource;
    std::shared_ptr<const AudioDatabase> _audioDatabase;
    engine::Handle<AudioService> _audioService;
    VibrationService* _vibrationService = nullptr;  // registered services live for the whole process
    std::shared_ptr<const GameConfig> _gameConfig;
    engine::Handle<MainUI> _mainUI;
};

}  // namespace Vexmoor
