/*
 * Moves the car along the road and answers where things around it belong: seats for the squad,
 * places for enemies and points where they spawn. SetConfig fetches sound, vibration and the UI;
 * Init hands the squad to the stats displays. The saved camera setup picks which CharacterSetup
 * the seats come from, while SwitchWorldStats takes its setup as an argument.
 */
#include "game/level/Car.h"

#include <cmath>

#include "engine/base/Geometry.h"
#include "engine/core/Time.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Random.h"
#include "engine/world/TweenTransform.h"
#include "game/core/PrefsSaver.h"
#include "game/core/services/AudioService.h"
#include "game/core/services/ServiceContainer.h"
#include "game/core/services/VibrationService.h"
#include "game/effects/EffectSounds.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/stats/WorldStats.h"

namespace Vexmoor {

void Car::SetConfig(std::shared_ptr<const GameConfig> config,
                    std::shared_ptr<const AssetProvider> assetProvider, MainUI& ui) {
    _mainUI = ui;
    _audioDatabase = assetProvider ? assetProvider->AudioDatabase.Get() : nullptr;
    _gameConfig = std::move(config);
    if (engine::AudioSource* source = _audioSource.Get(); source != nullptr && _audioDatabase) {
        source->clip(EffectSounds::Clip(_audioDatabase->CarEngineLoop));
        source->loop(true);
        source->Play();
    }
    _audioService = EffectSounds::FindAudioService();
    ServiceContainer& services = ServiceContainer::Instance();
    _vibrationService = services.Has<VibrationService>() ? &services.Get<VibrationService>() : nullptr;
}

void Car::Init(CharacterSquad& squad) {
    // All setups are prepared, not just the current one, so SwitchWorldStats can show another
    // later without the squad.
    for (const CharacterSetup& setup : _characterSetup) {
        if (Vexmoor::WorldStats* stats = setup.WorldStats.Get())
            stats->InitWorldStats(squad);
    }
}

void Car::MoveCar(float speed) {
    engine::Transform& t = transform();
    const float time = engine::Time::time();
    // One swing takes about 2.1 seconds, since 2 pi / 3 is 2.09. It moves the target sideways by
    // up to 0.05 and turns the car by up to 0.75.
    const float wave = std::sin(3.0f * time);
    const glm::vec3 position = t.position();
    const glm::vec3 forward = t.forward();
    glm::vec3 target;
    target.x = position.x + wave * 0.05f;
    target.y = position.y + 0.0f;
    target.z = position.z + forward.z;
    // MoveTowards stops at the target, so a step longer than the way to it is cut. At speed 5 and
    // 0.02 seconds the step is 0.1.
    const float step = speed * engine::Time::deltaTime();
    t.position(engine::geo::MoveTowards(position, target, step));
    const glm::vec3 euler = t.eulerAngles();
    // The yaw is set outright, not added up, while x and z are kept so that the roll from ShakeCar
    // survives.
    t.eulerAngles(glm::vec3(euler.x, wave * 0.75f, euler.z));
    if (Vexmoor::WorldStats* stats = _worldStats.Get())
        stats->UpdateStats();
}

void Car::ShakeCar() {
    engine::DOShakeRotation(transform(), 0.5f, glm::vec3(0.0f, 0.0f, 5.0f), 10, 90.0f, true);
    if (_audioDatabase)
        EffectSounds::PlayRandom(_audioService.Get(), _audioDatabase->CarHits);
    if (_vibrationService != nullptr)
        _vibrationService->PlayVibration(engine::HapticImpact::Light);
}

int Car::CurrentSetupIndex() const {
    // A saved ID that does not fit the list falls back to 0: with three setups, 3 and -1 both give
    // 0. An empty list gives 0 too, which is why CurrentSetup checks for that first.
    const int id = PrefsSaver::CameraSetupID();
    if (id < 0 || static_cast<std::size_t>(id) >= _characterSetup.size())
        return 0;
    return id;
}

const CharacterSetup& Car::CurrentSetup() const {
    if (_characterSetup.empty())
        throw std::logic_error("the car has no camera setups");
    return _characterSetup[static_cast<std::size_t>(CurrentSetupIndex())];
}

glm::vec3 Car::PlayerPosition() const {
    const engine::Transform* seat = CurrentSetup().PlayerPos.Get();
    if (seat == nullptr)
        throw std::logic_error("the car's setup has no player seat");
    // Local, so it only fits an object under the same parent as the seat.
    return seat->localPosition();
}

glm::vec3 Car::GetCharacterPosition(int id) const {
    if (id < 0 || id >= CharacterSetup::CompanionSeats) {
        throw std::out_of_range("companion seat " + std::to_string(id) + " outside 0..4");
    }
    const engine::Transform* seat = CurrentSetup().CharacterPositions[static_cast<std::size_t>(id)].Get();
    if (seat == nullptr)
        throw std::logic_error("the car's setup has no companion seat " + std::to_string(id));
    return seat->localPosition();
}

glm::vec3 Car::EnemyPlaceOrigin() const {
    const engine::Transform* place = _enemyPos.Get();
    return place != nullptr ? place->position() : transform().position();
}

glm::vec3 Car::GetEnemyPos(int enemyNumber) const {
    const glm::vec3 origin = EnemyPlaceOrigin();
    // Fills one row before starting the next. With four per row, number 6 would land in column 2
    // of row 1. The number must not be negative.
    const int column = enemyNumber % EnemiesPerRow;
    const int row = enemyNumber / EnemiesPerRow;
    glm::vec3 place;
    place.x = origin.x + _enemyPosOffset.x * static_cast<float>(column);
    place.y = origin.y;
    place.z = origin.z + _enemyPosOffset.z * static_cast<float>(row);
    return place;
}

glm::vec3 Car::EnemyBossPos() const {
    const engine::Transform* place = _enemyBossPos.Get();
    return place != nullptr ? place->position() : transform().position();
}

glm::vec3 Car::GetEnemyPosForSpawn() const {
    // 0 or 1 picks the side, at the same distance either way. The enemy starts back along z from
    // the car, at the height of its later place.
    const int side = engine::Random::Range(0, 2);
    const float back = engine::Random::Range(SpawnMinDistance, SpawnMaxDistance);
    glm::vec3 spawn;
    spawn.x = side == 1 ? SpawnSideOffset : -SpawnSideOffset;
    spawn.y = EnemyPlaceOrigin().y;
    spawn.z = transform().position().z - back;
    return spawn;
}

void Car::SwitchWorldStats(int setupID) {
    for (std::size_t i = 0; i < _characterSetup.size(); ++i) {
        if (Vexmoor::WorldStats* stats = _characterSetup[i].WorldStats.Get()) {
            stats->gameObject().SetActive(static_cast<int>(i) == setupID);
        }
    }
    // An unknown setup hides all the displays and leaves _worldStats as it was.
    if (setupID < 0 || static_cast<std::size_t>(setupID) >= _characterSetup.size())
        return;
    _worldStats = _characterSetup[static_cast<std::size_t>(setupID)].WorldStats;
    Vexmoor::WorldStats* stats = _worldStats.Get();
    MainGameplayPanel* panel = nullptr;
    if (MainUI* ui = _mainUI.Get())
        panel = &ui->GetPanel<MainGameplayPanel>();
    if (stats != nullptr)
        stats->Fade(panel != nullptr && panel->IsStatsHided());
    if (panel != nullptr)
        panel->SetWorldStats(_worldStats);
}

}  // namespace Vexmoor
