/*
 * Registers loaders that turn configuration text into typed assets. The shared loader template
 * reads the JSON in Required mode into a new object, runs the CheckLoaded overload for its type
 * and only then returns it, so a rejected value throws before the asset is handed out. The
 * equipment database registers through its own function, called last.
 */
#include "game/configs/ConfigAssets.h"

#include <memory>
#include <string>

#include "engine/platform/Resources.h"
#include "game/common/json/JsonCodec.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/AudioDatabase.h"
#include "game/configs/BonusLevelData.h"
#include "game/configs/CharacterData.h"
#include "game/configs/EnemyData.h"
#include "game/configs/GameConfig.h"
#include "game/configs/LevelDatabase.h"
#include "game/configs/LevelWave.h"
#include "game/configs/TutorialNarratorMessageData.h"
#include "game/configs/equip/ItemEquipDatabase.h"
#include "game/configs/quests/QuestDatabase.h"

namespace Vexmoor {

namespace {
// A projectile flies 1 / speed seconds: a speed of 0 or less (or not a number) would never arrive.
void RequirePositiveProjectileSpeed(float speed, const char* field) {
    // The negated form also catches NaN: NaN > 0 is false, so the check fires, whereas "speed <=
    // 0" would be false too and let it pass.
    if (!(speed > 0.0f)) {
        throw JsonFieldError(field,
                             "a projectile speed must be greater than 0, found " + std::to_string(speed));
    }
}

// Checks of loaded values beyond their JSON types.
template <class T>
void CheckLoaded(const T&) {}
// For an exact match a plain overload wins over the empty template, so types without an overload
// pass with no further check. A new overload must stand above RegisterRecordLoader, or the call
// there will not find it.
void CheckLoaded(const CharacterData& data) {
    RequirePositiveProjectileSpeed(data.ProjectileSpeed, "ProjectileSpeed");
}
void CheckLoaded(const GameConfig& config) {
    // The first bad speed throws, so a configuration with several reports only the earliest in
    // this order.
    RequirePositiveProjectileSpeed(config.BulletProjectileSpeed, "BulletProjectileSpeed");
    RequirePositiveProjectileSpeed(config.RocketProjectileSpeed, "RocketProjectileSpeed");
    RequirePositiveProjectileSpeed(config.GrenadeProjectileSpeed, "GrenadeProjectileSpeed");
}

template <class T>
void RegisterRecordLoader() {
    engine::Resources::RegisterLoader<T>([](const std::string& text, const std::string&) {
        auto asset = std::make_shared<T>();
        ReadJsonText(text, *asset, JsonReadMode::Required);
        CheckLoaded(*asset);
        return asset;
    });
}
}  // namespace

void RegisterConfigAssetLoaders() {
    RegisterRecordLoader<AssetProvider>();
    RegisterRecordLoader<GameConfig>();
    RegisterRecordLoader<AudioDatabase>();
    RegisterRecordLoader<LevelDatabase>();
    RegisterRecordLoader<LevelWave>();
    RegisterRecordLoader<EnemyData>();
    RegisterRecordLoader<CharacterData>();
    RegisterRecordLoader<BonusLevelData>();
    RegisterRecordLoader<QuestDatabase>();
    RegisterRecordLoader<TutorialNarratorMessageData>();
    RegisterEquipAssetLoaders();
}

}  // namespace Vexmoor
