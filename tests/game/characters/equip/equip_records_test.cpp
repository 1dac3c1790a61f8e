/*
 * Covers how equipment records are brought in line with the databases when loaded and how they go
 * back to disk. LoadEquipItems reads one file per kind, makes fresh records where there is nothing
 * usable, fits the list's length and the levels to the database, and writes the result back. Tests
 * prepare a file first, load, then expect the same states in memory and on disk. Loading has to
 * come before any summon, because a summon changes records that must already exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/equip/EquipTestSupport.h"
#include "engine/platform/Log.h"

namespace {

using equip_test::MakeItem;
using equip_test::State;
using equip_test::StatesOf;
using Vexmoor::EquipItemSaveData;
using Vexmoor::EquipItemType;
using Vexmoor::SquadEquipment;

class EquipRecords : public equip_test::EquipFixture {};

TEST_F(EquipRecords, MissingFilesGiveFreshRecordsThatAreSavedAtOnce) {
    // The registered database is this same object, so the extra item counts without registering
    // again. With no row 1 to take a cost from, its record starts with a requirement of 16.
    skills->EquipDatas.push_back(MakeItem<Vexmoor::SkillItemData>("Relic", 1.0f, {0}));  // one row only
    // Has to exist before loading, or messages logged during the load would be missed.
    engine::LogCapture log;
    equipment.LoadEquipItems(provider);

    EXPECT_EQ(StatesOf(equipment.GetSaveData(EquipItemType::Weapon)),
              (std::vector<State>{{0, 0, 2, false, -1}, {0, 0, 3, false, -1}}));
    EXPECT_EQ(StatesOf(equipment.GetSaveData(EquipItemType::Shield)),
              (std::vector<State>{{0, 0, 2, false, -1}, {0, 0, 2, false, -1}}));
    EXPECT_EQ(StatesOf(equipment.GetSaveData(EquipItemType::Arsenal)),
              (std::vector<State>{
                  {0, 0, 2, false, -1}, {0, 0, 2, false, -1}, {0, 0, 1, false, -1}, {0, 0, 16, false, -1}}));
    EXPECT_EQ(equipment.GetSaveData(EquipItemType::Companion).size(), 2u);

    for (const char* name : {"Weapon", "Armor", "PlayerSkills", "Companions"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Saves().CheckFileExists(name));
    }
    // The new records are already on disk, though nothing but loading has happened.
    EXPECT_EQ(StatesOf(*Stored("PlayerSkills")), StatesOf(equipment.GetSaveData(EquipItemType::Arsenal)));
    EXPECT_FALSE(log.Contains("File not found")) << "the files are looked for before they are read";
}

TEST_F(EquipRecords, GetSaveDataByKind) {
    equipment.LoadEquipItems(provider);
    // Comparing addresses shows that Gear is another way to the weapon records, not a copy of
    // them.
    EXPECT_EQ(&equipment.GetSaveData(EquipItemType::Gear), &equipment.GetSaveData(EquipItemType::Weapon));
    EXPECT_EQ(equipment.GetSaveData(EquipItemType::Shield).size(), shields->Count());
    EXPECT_EQ(equipment.GetSaveData(EquipItemType::Arsenal).size(), skills->Count());
    EXPECT_EQ(equipment.GetSaveData(EquipItemType::Companion).size(), companions->Count());
    // A value outside the enum falls back to the weapon records instead of failing.
    EXPECT_EQ(&equipment.GetSaveData(static_cast<EquipItemType>(42)),
              &equipment.GetSaveData(EquipItemType::Weapon));
}

TEST_F(EquipRecords, ProgressSurvivesAReload) {
    equipment.LoadEquipItems(provider);
    // Each gear draw takes a weapon float, a shield float and a coin, with 0 for weapon and 1 for
    // shield. The three draws give two Pistols and one Iron shield.
    script->PushFloat(0.1f).PushFloat(0.9f).PushInt(0);
    script->PushFloat(0.1f).PushFloat(0.9f).PushInt(0);
    script->PushFloat(0.1f).PushFloat(0.9f).PushInt(1);
    equipment.RandomAndUnlockEquipItems(EquipItemType::Gear, 3, provider);
    // The two Pistol copies pay the cost of 2, leaving level 1, no copies and a requirement of 4,
    // as checked after the reload.
    equipment.EnhanceAllItems(EquipItemType::Weapon, provider);
    equipment.GetSaveData(EquipItemType::Companion)[1].SetEquipSlot(2);  // not saved by itself
    equipment.SaveAllEquipItems();

    // A second object shares no memory with the first, so whatever it holds came through the
    // files.
    SquadEquipment reloaded;
    reloaded.LoadEquipItems(provider);
    for (EquipItemType type :
         {EquipItemType::Weapon, EquipItemType::Shield, EquipItemType::Arsenal, EquipItemType::Companion}) {
        EXPECT_EQ(StatesOf(reloaded.GetSaveData(type)), StatesOf(equipment.GetSaveData(type)));
    }
    EXPECT_EQ(equip_test::StateOf(reloaded.GetSaveData(EquipItemType::Weapon)[0]),
              (State{1, 0, 4, true, -1}));
    EXPECT_EQ(reloaded.GetSaveData(EquipItemType::Shield)[1].Amount, 1);
    EXPECT_EQ(reloaded.GetSaveData(EquipItemType::Companion)[1].EquipSlot, 2);
    // Loaded records know their last level.
    EXPECT_EQ(reloaded.GetSaveData(EquipItemType::Weapon)[0].LastLevel(), 3);
}

TEST_F(EquipRecords, AShortFileIsFilledUpWithFreshRecordsAndSaved) {
    // One record for a database of two. It keeps its progress and slot, and the Rifle gets a fresh
    // record with its own requirement of 3.
    Saves().SaveEquipItems<EquipItemSaveData>("Weapon",
                                              std::vector<EquipItemSaveData>{Record(1, 3, 4, true, 0)});
    engine::LogCapture log;
    equipment.LoadEquipItems(provider);
    const std::vector<State> expected{{1, 3, 4, true, 0}, {0, 0, 3, false, -1}};
    EXPECT_EQ(StatesOf(equipment.GetSaveData(EquipItemType::Weapon)), expected);
    EXPECT_EQ(StatesOf(*Stored("Weapon")), expected);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"Weapon.yqd\" holds 1 records for 2 items"));
}

TEST_F(EquipRecords, ALongFileIsCutToTheDatabaseAndSaved) {
    // Three records for two companions: the first two keep their values and the third is dropped,
    // from memory and from the file.
    Saves().SaveEquipItems<EquipItemSaveData>(
        "Companions", std::vector<EquipItemSaveData>{Record(0, 1, 2), Record(1, 0, 2), Record(0, 9, 9)});
    equipment.LoadEquipItems(provider);
    const std::vector<State> expected{{0, 1, 2, true, -1}, {1, 0, 2, true, -1}};
    EXPECT_EQ(StatesOf(equipment.GetSaveData(EquipItemType::Companion)), expected);
    EXPECT_EQ(StatesOf(*Stored("Companions")), expected);
}

TEST_F(EquipRecords, ALevelOutsideTheItemsRowsIsBroughtBack) {
    // The armor items have three rows, so level 9 comes down to 2 and level -2 goes up to 0.
    // Amounts and requirements stay as they were stored.
    Saves().SaveEquipItems<EquipItemSaveData>(
        "Armor", std::vector<EquipItemSaveData>{Record(9, 5, 16), Record(-2, 1, 2)});
    equipment.LoadEquipItems(provider);
    const std::vector<State> expected{{2, 5, 16, true, -1}, {0, 1, 2, true, -1}};
    EXPECT_EQ(StatesOf(equipment.GetSaveData(EquipItemType::Shield)), expected);
    EXPECT_EQ(StatesOf(*Stored("Armor")), expected);
}

TEST_F(EquipRecords, AnUnreadableFileGivesFreshRecords) {
    // Valid JSON with a string where a number belongs, so it is reading the field that fails, not
    // parsing the text.
    Saves().SaveFile(R"({"Items": [{"ItemLevel": "two"}]})", "Weapon.yqd");
    engine::LogCapture log;
    equipment.LoadEquipItems(provider);
    EXPECT_EQ(StatesOf(equipment.GetSaveData(EquipItemType::Weapon)),
              (std::vector<State>{{0, 0, 2, false, -1}, {0, 0, 3, false, -1}}));
    EXPECT_TRUE(session.dataFolder().Exists("Weapon.yqd.corrupt"));
    // The unreadable file was moved to the ".corrupt" name, and a new file with one fresh record
    // per item has taken its place.
    EXPECT_EQ(Stored("Weapon")->size(), 2u);
}

TEST_F(EquipRecords, AMissingDatabaseFailsClearly) {
    // Nothing is registered under this path. The reference can be made all the same; the failure
    // comes when loading needs the database.
    provider.CompanionsEquipDatabase = Vexmoor::AssetRef<Vexmoor::ItemEquipDatabase>("Test/Nothing");
    EXPECT_THROW(equipment.LoadEquipItems(provider), Vexmoor::MissingAssetError);
}

TEST_F(EquipRecords, SummoningBeforeLoadingFailsClearly) {
    // A companion draw takes one float and one coin, so the script has what the call may ask for
    // and the exception is down to the records not being loaded.
    script->PushFloat(0.0f).PushInt(0);
    EXPECT_THROW(equipment.RandomAndUnlockEquipItems(EquipItemType::Companion, 1, provider),
                 std::logic_error);
}

}  // namespace
