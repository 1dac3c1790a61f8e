/*
 * Checks the equipment databases from the shipped content down to a single item. The shipped files
 * are loaded through the asset provider and must hold enough complete items of the right kind to
 * play with. Other tests write and read items of mixed kinds as JSON, and check that errors carry
 * the path of the item field and, for a file, the resource name. The last one pins the level
 * arithmetic of one item, including its fallback cost.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/equip/ItemEquipDatabase.h"
#include "support/TempFolder.h"

namespace {

using Vexmoor::CompanionItemData;
using Vexmoor::EquipItemData;
using Vexmoor::EquipItemRef;
using Vexmoor::ItemEquipDatabase;
using Vexmoor::SkillItemData;
using Vexmoor::WeaponEquipData;
using Vexmoor::WeaponType;

class EquipDatabase : public ::testing::Test {
protected:
    // Runs before the test body so that the config types have their loaders when Resources::Load
    // asks for them.
    void SetUp() override { Vexmoor::RegisterConfigAssetLoaders(); }

    engine::Session session;  // the default content folder, fresh assets

    // The error of reading `text` as a database file ("" when it reads).
    static std::string LoadError(const std::string& text) {
        try {
            ItemEquipDatabase database;
            // Required mode turns any absent field into an error, which the missing-field cases
            // rely on.
            Vexmoor::ReadJsonText(text, database, Vexmoor::JsonReadMode::Required);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    // The shared pointer keeps the database alive while a test holds raw pointers to its items.
    static std::shared_ptr<const ItemEquipDatabase> Shipped(const Vexmoor::AssetRef<ItemEquipDatabase>& ref) {
        return ref.Get();
    }
};

// Every item has a name, an icon, a positive weight and at least two level rows; the kind has several
// rarities.
void CheckPlayable(const ItemEquipDatabase& database, const char* kind) {
    SCOPED_TRACE(kind);
    // A failed ASSERT leaves only this function, and the calling test goes on with the next
    // database.
    ASSERT_FALSE(database.EquipDatas.empty());
    std::set<Vexmoor::ItemRarity> rarities;
    for (const EquipItemRef& item : database.EquipDatas) {
        ASSERT_NE(item, nullptr);
        SCOPED_TRACE(item->ItemName);
        EXPECT_FALSE(item->ItemName.empty());
        EXPECT_FALSE(item->Icon.empty());
        EXPECT_GT(item->RandomWeight, 0.0f);
        EXPECT_GE(item->ItemLevels.size(), 2u);
        // Starts at 1 because row 0 is the level an item begins with. A row's MergeCost is the
        // price of reaching that row, so the first one is never paid.
        for (std::size_t k = 1; k < item->ItemLevels.size(); ++k)
            EXPECT_GT(item->ItemLevels[k].MergeCost, 0);
        rarities.insert(item->Rarity);
    }
    // The set drops repeats, so this counts distinct rarities and not items.
    EXPECT_GE(rarities.size(), 3u);
}

TEST_F(EquipDatabase, TheShippedDatabasesArePlayable) {
    const auto provider =
        engine::Resources::Load<Vexmoor::AssetProvider>(Vexmoor::ConfigPaths::AssetProvider);
    ASSERT_NE(provider, nullptr);

    const auto weapons = Shipped(provider->WeaponEquipDatabase);
    CheckPlayable(*weapons, "weapons");
    std::set<WeaponType> types;
    for (const EquipItemRef& item : weapons->EquipDatas) {
        // The list holds base pointers. The cast gives null for an item of another kind, so a
        // shield placed among the weapons fails here by name.
        const auto* weapon = dynamic_cast<const WeaponEquipData*>(item.get());
        ASSERT_NE(weapon, nullptr) << item->ItemName;
        types.insert(weapon->Type);
    }
    EXPECT_EQ(types.size(), 6u) << "a weapon of every WeaponType";
    // Order matters in the weapon file: the first entry has to be the pistol. The reference cast
    // would throw on another kind, but the loop above has already checked each item.
    EXPECT_EQ(dynamic_cast<const WeaponEquipData&>(*weapons->EquipDatas[0]).Type, WeaponType::Pistol)
        << "the default weapon";

    // The temporary shared pointer lives until the end of the full expression, so the reference
    // stays valid for the whole call.
    CheckPlayable(*Shipped(provider->ShieldEquipDatabase), "shields");

    const auto skills = Shipped(provider->SkillsEquipDatabase);
    CheckPlayable(*skills, "skills");
    std::set<std::string> prefabs;
    for (const EquipItemRef& item : skills->EquipDatas) {
        const auto* skill = dynamic_cast<const SkillItemData*>(item.get());
        ASSERT_NE(skill, nullptr) << item->ItemName;
        prefabs.insert(skill->SkillPrefab);
        EXPECT_FALSE(skill->SkillDescription.empty());
        EXPECT_GT(skill->SkillCooldownTime, 0.0f);
    }
    // An exact match, so adding, renaming or dropping a skill prefab in the content needs a change
    // here too.
    EXPECT_EQ(prefabs, (std::set<std::string>{"DynamiteSkill", "GrenadeSkill", "M16Skill", "RifleSkill",
                                              "RPGSkill", "SecondGunSkill"}));

    const auto companions = Shipped(provider->CompanionsEquipDatabase);
    CheckPlayable(*companions, "companions");
    EXPECT_GE(companions->EquipDatas.size(), 3u);
    for (const EquipItemRef& item : companions->EquipDatas) {
        const auto* companion = dynamic_cast<const CompanionItemData*>(item.get());
        ASSERT_NE(companion, nullptr) << item->ItemName;
        EXPECT_FALSE(companion->CompanionPrefab.empty());
        EXPECT_GT(companion->AttackSpeed, 0.0f);
        EXPECT_GT(companion->AttackDamage, 0.0f);
    }
}

TEST_F(EquipDatabase, ItemsKeepTheirKindThroughJson) {
    auto weapon = std::make_shared<WeaponEquipData>();
    weapon->ItemName = "Shotgun";
    // The first number of each row is its merge cost, so going from level 0 to level 1 costs 3.
    weapon->ItemLevels = {{0, 1.0f, 2.0f}, {3, 1.5f, 2.5f}};
    weapon->Rarity = Vexmoor::ItemRarity::rare;
    weapon->Icon = "Icon_Shotgun";
    weapon->RandomWeight = 9.0f;
    weapon->AnimationID = 3.0f;
    weapon->ModelID = 4;
    weapon->Type = WeaponType::Shotgun;
    // Only the name is set. The defaults must survive the trip as well, including an empty level
    // list and a weight of 0.
    auto plain = std::make_shared<EquipItemData>();
    plain->ItemName = "Wooden Shield";

    ItemEquipDatabase database;
    database.EquipDatas = {weapon, plain};
    const std::string text = Vexmoor::ToJsonText(database, true);

    ItemEquipDatabase read;
    Vexmoor::ReadJsonText(text, read, Vexmoor::JsonReadMode::Required);
    ASSERT_EQ(read.EquipDatas.size(), 2u);
    // The list stores base pointers, so the derived type can come back only through the Kind
    // written with each item.
    const auto* again = dynamic_cast<const WeaponEquipData*>(read.EquipDatas[0].get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->ItemName, "Shotgun");
    EXPECT_EQ(again->ItemLevels, weapon->ItemLevels);
    EXPECT_EQ(again->Rarity, Vexmoor::ItemRarity::rare);
    EXPECT_EQ(again->RandomWeight, 9.0f);
    EXPECT_EQ(again->ModelID, 4);
    EXPECT_EQ(again->Type, WeaponType::Shotgun);
    EXPECT_EQ(read.EquipDatas[1]->Kind(), "EquipItemData");
    // One weight per item in list order: 9 from the shotgun and the default 0 from the plain item.
    EXPECT_EQ(read.Weights(), (std::vector<float>{9.0f, 0.0f}));
}

TEST_F(EquipDatabase, ErrorsNameTheItemField) {
    const std::string unknownKind = LoadError(R"({"EquipDatas": [{"Kind": "Hat"}]})");
    EXPECT_NE(unknownKind.find("EquipDatas[0].Kind"), std::string::npos) << unknownKind;
    EXPECT_NE(unknownKind.find("Hat"), std::string::npos) << unknownKind;

    const std::string noKind = LoadError(R"({"EquipDatas": [{"ItemName": "x"}]})");
    EXPECT_NE(noKind.find("EquipDatas[0].Kind"), std::string::npos) << noKind;

    // Everything but RandomWeight is present, and an empty level list is accepted, so the weight
    // is the one thing left to report.
    const std::string missing = LoadError(
        R"({"EquipDatas": [{"Kind": "EquipItemData", "ItemName": "x", "ItemLevels": [], "Rarity": "epic", "Icon": ""}]})");
    EXPECT_NE(missing.find("EquipDatas[0].RandomWeight"), std::string::npos) << missing;

    // The base fields and the other weapon fields are valid, which leaves the unknown Type name as
    // the cause of the error.
    const std::string badType = LoadError(
        R"({"EquipDatas": [{"Kind": "WeaponEquipData", "ItemName": "x", "ItemLevels": [], "Rarity": "epic", "Icon": "",
            "RandomWeight": 1, "AnimationID": 0, "ModelID": 0, "Type": "Laser"}]})");
    EXPECT_NE(badType.find("EquipDatas[0].Type"), std::string::npos) << badType;
}

TEST_F(EquipDatabase, AFileThatDoesNotFitFailsToLoadNamingTheResource) {
    shell_test::TempFolder content;
    std::filesystem::create_directories(content.Path() / "Equip");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before it is loaded.
    std::ofstream(content.Path() / "Equip" / "Broken.json")
        << R"({"EquipDatas": [{"Kind": "SkillItemData"}]})";
    // Resource paths are relative to the root and leave out the extension: Equip/Broken now means
    // Equip/Broken.json in the scratch folder.
    engine::Resources::SetRoot(content.Path());
    try {
        (void)engine::Resources::Load<ItemEquipDatabase>("Equip/Broken");
        FAIL() << "the database loaded";
    } catch (const engine::ResourceLoadError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("Equip/Broken"), std::string::npos) << what;
        EXPECT_NE(what.find("EquipDatas[0].ItemName"), std::string::npos) << what;
    }
    // A file that does not exist gives null, while one that exists but cannot be read as the type
    // throws.
    EXPECT_EQ(engine::Resources::Load<ItemEquipDatabase>("Equip/Missing"), nullptr);
}

TEST_F(EquipDatabase, LevelRowHelpers) {
    EquipItemData item;
    // LastLevel is an index, size - 1, held at 0 when there are no rows.
    EXPECT_EQ(item.LastLevel(), 0);
    EXPECT_EQ(item.MergeCostAfter(0), 16);
    item.ItemLevels = {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}};
    EXPECT_EQ(item.LastLevel(), 2);
    // The cost after level k sits in row k + 1: after 0 it is row 1's 2, and after 1 it is row 2's
    // 4. After the last row there is nothing to read, so the fallback of 16 applies.
    EXPECT_EQ(item.MergeCostAfter(0), 2);
    EXPECT_EQ(item.MergeCostAfter(1), 4);
    EXPECT_EQ(item.MergeCostAfter(2), 16);
    // A negative level also gets the fallback, even though k + 1 = 0 would be a valid row.
    EXPECT_EQ(item.MergeCostAfter(-1), 16);
    EXPECT_EQ(item.LevelRow(3), nullptr);
    EXPECT_EQ(item.LevelRow(-1), nullptr);
    EXPECT_EQ(item.LevelRow(1)->MergeCost, 2);
}

}  // namespace
