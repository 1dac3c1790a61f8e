/*
 * Checks how copies of an item are turned into levels. RecursiveEnhance works on one record: it
 * pays the requirement, raises the level, takes the next row's cost as the new requirement and
 * repeats until the copies or the rows run out. EnhanceAllItems does this for a whole kind,
 * returns the items that rose and saves the kind's file. The first tests call the static function
 * on loose records and follow the events; the later ones go through loaded equipment and compare
 * memory with disk.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/equip/EquipTestSupport.h"

namespace {

using equip_test::MakeItem;
using equip_test::State;
using equip_test::StateOf;
using equip_test::StatesOf;
using Vexmoor::EnhanceData;
using Vexmoor::EquipItemSaveData;
using Vexmoor::EquipItemType;
using Vexmoor::SquadEquipment;

// Every event of a record with the state it was raised in.
std::vector<std::string> Watch(EquipItemSaveData& record, std::vector<std::string>& log) {
    // Builds one listener per event name. The log is captured by reference, so it must stay alive
    // while the record raises events; each line reads level/amount/requirement.
    auto line = [&log](const char* name) {
        return [&log, name](EquipItemSaveData& r) {
            log.push_back(std::string(name) + " " + std::to_string(r.ItemLevel) + "/" +
                          std::to_string(r.Amount) + "/" + std::to_string(r.AmountForNextLevel));
        };
    };
    record.OnSaveUpdated.Add(line("saved"));
    record.OnEnhanceReady.Add(line("ready"));
    // The return value is a copy taken before anything is logged. Callers read the vector they
    // passed in.
    return log;
}

class EquipEnhance : public equip_test::EquipFixture {};

TEST_F(EquipEnhance, RecursiveEnhanceClimbsAsFarAsTheCopiesReach) {
    const auto item = MakeItem("Pistol", 1.0f, {0, 2, 4, 8});
    EquipItemSaveData record = Record(0, 7, 2);
    // Gives the record the same cap as the item, as loading does for records from a file.
    record.BindLastLevel(item->LastLevel());
    std::vector<std::string> log;
    Watch(record, log);

    int toLevel = -1;
    // Seven copies pay 2 for level 1, leaving 5, then 4 for level 2, leaving 1. The next step
    // costs 8, so it stops there.
    SquadEquipment::RecursiveEnhance(record, *item, toLevel);

    EXPECT_EQ(toLevel, 2);
    EXPECT_EQ(StateOf(record), (State{2, 1, 8, true, -1}));
    // Each pass: the copies (with readiness against the old requirement), then the new level.
    EXPECT_EQ(log, (std::vector<std::string>{"ready 0/5/2", "saved 0/5/2", "saved 1/5/4", "saved 1/1/4",
                                             "saved 2/1/8"}));
}

TEST_F(EquipEnhance, OnePassLeavesTheRestOfTheCopies) {
    const auto item = MakeItem("Pistol", 1.0f, {0, 2, 4, 8});
    EquipItemSaveData record = Record(0, 5, 2);
    std::vector<std::string> log;
    Watch(record, log);
    int toLevel = 0;
    // 5 - 2 leaves 3, which is short of the 4 needed for level 2, so a single pass is made.
    SquadEquipment::RecursiveEnhance(record, *item, toLevel);
    EXPECT_EQ(toLevel, 1);
    EXPECT_EQ(StateOf(record), (State{1, 3, 4, true, -1}));
    EXPECT_EQ(log, (std::vector<std::string>{"ready 0/3/2", "saved 0/3/2", "saved 1/3/4"}));
}

TEST_F(EquipEnhance, TheLastRowNeedsSixteenAndIsNeverPassed) {
    const auto item = MakeItem("Pistol", 1.0f, {0, 2, 4, 8});
    EquipItemSaveData record = Record(0, 40, 2);
    record.BindLastLevel(item->LastLevel());
    int toLevel = 0;
    // The costs 2, 4 and 8 take 40 down to 26 at level 3. No row follows, so the requirement
    // becomes 16.
    SquadEquipment::RecursiveEnhance(record, *item, toLevel);
    EXPECT_EQ(toLevel, 3);
    EXPECT_EQ(StateOf(record), (State{3, 26, 16, true, -1}));
    EXPECT_FALSE(record.IsEnhanceReady()) << "at the last row, whatever the copies";

    // Called again it stays where it is, and the level reached is the current one.
    toLevel = -7;
    SquadEquipment::RecursiveEnhance(record, *item, toLevel);
    EXPECT_EQ(toLevel, 3);
    EXPECT_EQ(record.Amount, 26);
}

TEST_F(EquipEnhance, AnItemWithOneRowCannotBeEnhanced) {
    const auto item = MakeItem("Relic", 1.0f, {0});
    // 20 copies exceed the 16 asked for, and this record has no bound cap, so it is the item's
    // single row that stops the enhance.
    EquipItemSaveData record = Record(0, 20, 16);
    int toLevel = 5;
    SquadEquipment::RecursiveEnhance(record, *item, toLevel);
    EXPECT_EQ(toLevel, 0);
    EXPECT_EQ(record.Amount, 20);
}

TEST_F(EquipEnhance, EnhanceAllLevelsEveryReadyItemAndSavesTheKind) {
    weapons =
        equip_test::MakeDatabase({MakeItem<Vexmoor::WeaponEquipData>("Pistol", 1.0f, {0, 2, 4, 8}),
                                  MakeItem<Vexmoor::WeaponEquipData>("Rifle", 1.0f, {0, 3, 5}),
                                  MakeItem<Vexmoor::WeaponEquipData>("Shotgun", 1.0f, {0, 1, 1, 1, 1, 1, 1}),
                                  MakeItem<Vexmoor::WeaponEquipData>("RPG", 1.0f, {0, 2})});
    RegisterDatabases();
    // Written before loading so that the records come from the file. The third record starts at
    // level 4 and has exactly the one copy its next step costs; the fourth is already at the last
    // row of its item.
    Saves().SaveEquipItems<EquipItemSaveData>(
        "Weapon",
        std::vector<EquipItemSaveData>{Record(0, 7, 2), Record(0, 2, 3), Record(4, 1, 1), Record(1, 30, 16)});
    equipment.LoadEquipItems(provider);

    const std::vector<EnhanceData> result = equipment.EnhanceAllItems(EquipItemType::Weapon, provider);

    ASSERT_EQ(result.size(), 2u) << "the not-ready rifle and the RPG at its last row are left out";
    // Results keep database order and skip items that did not rise, so result index 1 belongs to
    // database index 2.
    EXPECT_EQ(result[0].EnhanceItemData, weapons->EquipDatas[0]);
    EXPECT_EQ(result[0].FromLevel, 0);
    EXPECT_EQ(result[0].ToLevel, 2);
    EXPECT_EQ(result[1].EnhanceItemData, weapons->EquipDatas[2]);
    EXPECT_EQ(result[1].FromLevel, 4);
    EXPECT_EQ(result[1].ToLevel, 5);

    // The third item goes from level 4 to 5, spends its only copy and then needs 1 from row 6. The
    // second and fourth records are unchanged.
    const std::vector<State> expected{
        {2, 1, 8, true, -1}, {0, 2, 3, true, -1}, {5, 0, 1, true, -1}, {1, 30, 16, true, -1}};
    EXPECT_EQ(StatesOf(equipment.GetSaveData(EquipItemType::Weapon)), expected);
    EXPECT_EQ(StatesOf(*Stored("Weapon")), expected);
}

TEST_F(EquipEnhance, EnhanceAllWithNothingReadyStillSaves) {
    equipment.LoadEquipItems(provider);
    // Loading has just written this file because it was missing. Removing it makes its return
    // proof that the enhance call saves.
    session.dataFolder().Remove("Companions.yqd");
    EXPECT_TRUE(equipment.EnhanceAllItems(EquipItemType::Companion, provider).empty());
    EXPECT_TRUE(Saves().CheckFileExists("Companions"));
}

TEST_F(EquipEnhance, EachKindEnhancesItsOwnRecordsAndFile) {
    equipment.LoadEquipItems(provider);
    struct Kind {
        EquipItemType type;
        const char* file;
    };
    // Gear comes last and shares the Weapon records and file, so its round starts from the level
    // the Weapon round reached. That is why the starting level is read inside the loop.
    for (const Kind kind :
         {Kind{EquipItemType::Weapon, "Weapon"}, Kind{EquipItemType::Shield, "Armor"},
          Kind{EquipItemType::Arsenal, "PlayerSkills"}, Kind{EquipItemType::Companion, "Companions"},
          Kind{EquipItemType::Gear, "Weapon"}}) {
        SCOPED_TRACE(kind.file);
        EquipItemSaveData& first = equipment.GetSaveData(kind.type)[0];
        // Exactly the required copies: enough for one level, with none left over for a second.
        first.Amount = first.AmountForNextLevel;
        const int level = first.ItemLevel;
        const auto result = equipment.EnhanceAllItems(kind.type, provider);
        ASSERT_EQ(result.size(), 1u);
        EXPECT_EQ(result[0].FromLevel, level);
        EXPECT_EQ(result[0].ToLevel, level + 1);
        EXPECT_EQ(Stored(kind.file)->at(0).ItemLevel, level + 1);
    }
}

}  // namespace
