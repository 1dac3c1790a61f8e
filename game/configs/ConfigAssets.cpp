/*
 * Registers, for each configuration type, a loader that turns a resource's text into a shared
 * object. The types go through one template, except the equipment assets, which have a
 * registration function of their own. Registration has to come before the first load that relies
 * on these loaders.
 */
#include "configs/ConfigAssets.h"

#include <memory>
#include <string>

#include "common/json/JsonCodec.h"
#include "configs/AssetProvider.h"
#include "configs/AudioDatabase.h"
#include "configs/BonusLevelData.h"
#include "configs/CharacterData.h"
#include "configs/EnemyData.h"
#include "configs/GameConfig.h"
#include "configs/LevelDatabase.h"
#include "configs/LevelWave.h"
#include "configs/TutorialNarratorMessageData.h"
#include "configs/equip/ItemEquipDatabase.h"
#include "configs/quests/QuestDatabase.h"
#include "engine/Resources.h"

namespace Vexmoor {

namespace {
template <class T>
void RegisterRecordLoader() {
    engine::Resources::RegisterLoader<T>([](const std::string& text, const std::string&) {
        auto asset = std::make_shared<T>();
        // Fills the fresh object in place. If reading throws, the return is not reached and no
        // partly filled asset gets out.
        ReadJsonText(text, *asset, JsonReadMode::Required);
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
