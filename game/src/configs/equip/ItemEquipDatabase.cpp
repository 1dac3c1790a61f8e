/*
 * Supplies the weights of the equipment list and registers the loader that reads the database from
 * JSON.
 */
#include "game/configs/equip/ItemEquipDatabase.h"

#include <memory>
#include <string>

#include "engine/platform/Resources.h"
#include "game/common/json/JsonCodec.h"

namespace Vexmoor {

// Gives one weight per entry in list order, so an index into the result is also an index into
// EquipDatas. A null entry counts as 0; skipping it would shift all later indices.
std::vector<float> ItemEquipDatabase::Weights() const {
    std::vector<float> weights;
    weights.reserve(EquipDatas.size());
    for (const EquipItemRef& item : EquipDatas)
        weights.push_back(item ? item->RandomWeight : 0.0f);
    return weights;
}

void RegisterEquipAssetLoaders() {
    engine::Resources::RegisterLoader<ItemEquipDatabase>([](const std::string& text, const std::string&) {
        auto database = std::make_shared<ItemEquipDatabase>();
        ReadJsonText(text, *database, JsonReadMode::Required);
        return database;
    });
}

}  // namespace Vexmoor
