/*
 * Answers questions about an item's level table and serialises items held by shared pointer
 * without losing their concrete type. Write puts a "Kind" member beside the item's own fields, and
 * Read uses that tag to choose the class to create before filling it. Both directions compare
 * against the classes' KindName, so a new item class needs a branch in each.
 */
#include "game/configs/equip/EquipItemData.h"

#include <cstddef>
#include <string>

namespace Vexmoor {

// The last valid zero-based level: 5 rows give 4. An empty table gives 0 as well, so 0 alone does
// not prove that a row exists.
int EquipItemData::LastLevel() const noexcept {
    return ItemLevels.empty() ? 0 : static_cast<int>(ItemLevels.size() - 1);
}

const EquipLevelData* EquipItemData::LevelRow(int level) const noexcept {
    if (level < 0 || static_cast<std::size_t>(level) >= ItemLevels.size())
        return nullptr;
    return &ItemLevels[static_cast<std::size_t>(level)];
}

// The cost sits on the row being reached, not on the one being left: with rows 0 to 4, level 3
// reads row 4's MergeCost, and level 4 returns kMergeCostPastLastRow.
int EquipItemData::MergeCostAfter(int level) const noexcept {
    if (level < 0 || level >= LastLevel())
        return kMergeCostPastLastRow;
    const EquipLevelData* next = LevelRow(level + 1);
    return next ? next->MergeCost : kMergeCostPastLastRow;
}

namespace {
template <class Item>
Json WriteItem(const EquipItemData& item) {
    Json out = Json::object();
    out["Kind"] = std::string(Item::KindName);
    // static_cast does not check the type, so Write has to match Kind() to Item before calling
    // this.
    const Json fields = WriteJson(static_cast<const Item&>(item));
    for (auto it = fields.begin(); it != fields.end(); ++it)
        out[it.key()] = it.value();
    return out;
}

template <class Item>
EquipItemRef ReadItem(const Json& value, JsonReadMode mode, const std::string& field) {
    auto item = std::make_shared<Item>();
    ReadJson(value, *item, mode, field);
    return item;
}
}  // namespace

Json JsonCodec<EquipItemRef>::Write(const EquipItemRef& item) {
    if (!item)
        return Json(nullptr);
    const std::string_view kind = item->Kind();
    if (kind == WeaponEquipData::KindName)
        return WriteItem<WeaponEquipData>(*item);
    if (kind == SkillItemData::KindName)
        return WriteItem<SkillItemData>(*item);
    if (kind == CompanionItemData::KindName)
        return WriteItem<CompanionItemData>(*item);
    return WriteItem<EquipItemData>(*item);
}

void JsonCodec<EquipItemRef>::Read(const Json& value, EquipItemRef& out, JsonReadMode mode,
                                   const std::string& field) {
    json_detail::CheckObject(value, field);
    const std::string kindField = json_detail::Member(field, "Kind");
    const auto it = value.find("Kind");
    // Fail throws, so the iterator is dereferenced below only when the member was found.
    if (it == value.end())
        json_detail::Fail(kindField, "missing");
    const std::string kind = json_detail::ReadString(*it, kindField);
    if (kind == WeaponEquipData::KindName) {
        // The new item is read in full before out is assigned, so a throw while reading leaves the
        // previous value in place.
        out = ReadItem<WeaponEquipData>(value, mode, field);
    } else if (kind == SkillItemData::KindName) {
        out = ReadItem<SkillItemData>(value, mode, field);
    } else if (kind == CompanionItemData::KindName) {
        out = ReadItem<CompanionItemData>(value, mode, field);
    } else if (kind == EquipItemData::KindName) {
        out = ReadItem<EquipItemData>(value, mode, field);
    } else {
        json_detail::Fail(kindField, "\"" + kind +
                                         "\" is not an equipment item kind (EquipItemData, WeaponEquipData, "
                                         "SkillItemData or CompanionItemData)");
    }
}

}  // namespace Vexmoor
