/*
 * Checks summoning: which random values a draw consumes, which item they select, and what happens
 * to records, counters and files. An item is picked by comparing a float from 0 to 1 with the
 * running sum of the weight shares; a coin then decides between weapon and shield in a gear
 * summon. Each hit adds a copy to the record at the item's index and counts towards the kind's
 * total in the preferences, and the files are saved afterwards. Scripted values must be pushed in
 * exactly the order of use, since one value too many or too few shifts every later draw.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/equip/EquipTestSupport.h"
#include "game/core/PrefsSaver.h"

namespace {

using equip_test::State;
using equip_test::StateOf;
using equip_test::StatesOf;
using Vexmoor::EquipItemSaveData;
using Vexmoor::EquipItemType;
using Vexmoor::PrefsSaver;
using Vexmoor::SquadEquipment;

class EquipSummon : public equip_test::EquipFixture {
protected:
    void SetUp() override {
        // The base set-up comes first because loading needs its save service and databases.
        // Records must be loaded before a summon can add copies to them.
        EquipFixture::SetUp();
        equipment.LoadEquipItems(provider);
    }

    std::vector<std::string> Names(const Vexmoor::SummonResult& result) {
        std::vector<std::string> names;
        for (const auto& item : result.Items)
            names.push_back(item->ItemName);
        return names;
    }
};

TEST_F(EquipSummon, AGearSummonDrawsWeaponShieldAndCoinInOrder) {
    // Weapons: shares 0.5 / 0.5. Shields: shares 0.25 / 0.75.
    script->PushFloat(0.2f).PushFloat(0.9f).PushInt(1);   // shield Iron
    // Both floats are used up in each draw, even though the coin discards one of the two picks.
    // 0.7 lies above the Pistol's 0.5, so the Rifle is taken and 0.1 has no effect.
    script->PushFloat(0.7f).PushFloat(0.1f).PushInt(0);   // weapon Rifle
    // 0.26 is just past Wood's share of 0.25, which makes it Iron.
    script->PushFloat(0.5f).PushFloat(0.26f).PushInt(1);  // shield Iron
    // 1.0 is a possible value and must still land on the last item.
    script->PushFloat(1.0f).PushFloat(0.0f).PushInt(0);   // weapon Rifle

    const Vexmoor::SummonResult result =
        equipment.RandomAndUnlockEquipItems(EquipItemType::Gear, 4, provider);

    // Nothing left over shows that four draws took exactly twelve values.
    EXPECT_EQ(script->Remaining(), 0u);
    EXPECT_EQ(Names(result), (std::vector<std::string>{"Iron", "Rifle", "Iron", "Rifle"}));
    EXPECT_EQ(result.Types, (std::vector<EquipItemType>{EquipItemType::Shield, EquipItemType::Weapon,
                                                        EquipItemType::Shield, EquipItemType::Weapon}));
    EXPECT_EQ(result.Items[0], shields->EquipDatas[1]) << "the database's own item";

    // Two Rifle copies unlock it but stay below its requirement of 3. Undrawn items keep their
    // locked, empty records.
    EXPECT_EQ(StatesOf(equipment.GetSaveData(EquipItemType::Weapon)),
              (std::vector<State>{{0, 0, 2, false, -1}, {0, 2, 3, true, -1}}));
    EXPECT_EQ(StatesOf(equipment.GetSaveData(EquipItemType::Shield)),
              (std::vector<State>{{0, 0, 2, false, -1}, {0, 2, 2, true, -1}}));
    // One counter covers both sides of a gear summon: two weapons and two shields make 4.
    EXPECT_EQ(PrefsSaver::GearItemsSummoned(), 4);
    EXPECT_EQ(PrefsSaver::SkillsItemsSummoned(), 0);

    EXPECT_EQ(StatesOf(*Stored("Weapon")), StatesOf(equipment.GetSaveData(EquipItemType::Weapon)));
    EXPECT_EQ(StatesOf(*Stored("Armor")), StatesOf(equipment.GetSaveData(EquipItemType::Shield)));
}

TEST_F(EquipSummon, BothGearFilesAreWrittenEvenWhenOnlyWeaponsWereDrawn) {
    // Loading created this file, so it is removed to show that the summon writes it again without
    // having drawn a shield.
    session.dataFolder().Remove("Armor.yqd");
    script->PushFloat(0.0f).PushFloat(0.0f).PushInt(0);
    const auto result = equipment.RandomAndUnlockEquipItems(EquipItemType::Gear, 1, provider);
    EXPECT_EQ(Names(result), (std::vector<std::string>{"Pistol"}));
    EXPECT_TRUE(Saves().CheckFileExists("Armor"));
}

TEST_F(EquipSummon, ASkillSummonDrawsNoSecondaryIndex) {
    // Skills: shares 0.5 / - / 0.5 (the Rocket has weight 0 and is never drawn).
    script->PushFloat(0.0f).PushInt(1);
    // The upper edge of a share belongs to its item, so exactly 0.5 is still Dynamite.
    script->PushFloat(0.5f).PushInt(0);
    // Just past the edge the Rocket is passed over, because its weight adds nothing to the sum,
    // and the Rifle Burst is taken.
    script->PushFloat(0.50001f).PushInt(1);

    const auto result = equipment.RandomAndUnlockEquipItems(EquipItemType::Arsenal, 3, provider);

    EXPECT_EQ(script->Remaining(), 0u);
    EXPECT_EQ(Names(result), (std::vector<std::string>{"Dynamite", "Dynamite", "Rifle Burst"}));
    EXPECT_EQ(result.Types, std::vector<EquipItemType>(3, EquipItemType::Arsenal));
    EXPECT_EQ(equipment.GetSaveData(EquipItemType::Arsenal)[0].Amount, 2);
    EXPECT_EQ(equipment.GetSaveData(EquipItemType::Arsenal)[1].Amount, 0);
    EXPECT_EQ(equipment.GetSaveData(EquipItemType::Arsenal)[2].Amount, 1);
    EXPECT_EQ(PrefsSaver::SkillsItemsSummoned(), 3);
    EXPECT_EQ(Stored("PlayerSkills")->at(2).Amount, 1);
}

TEST_F(EquipSummon, ACompanionSummonCountsCompanions) {
    // A count from earlier summons: the two new companions are added to it, giving 9.
    PrefsSaver::CompanionsItemsSummoned(7);
    script->PushFloat(0.9f).PushInt(0).PushFloat(0.1f).PushInt(1);
    const auto result = equipment.RandomAndUnlockEquipItems(EquipItemType::Companion, 2, provider);
    EXPECT_EQ(Names(result), (std::vector<std::string>{"Gunner", "Scout"}));
    EXPECT_EQ(result.Types, std::vector<EquipItemType>(2, EquipItemType::Companion));
    EXPECT_EQ(PrefsSaver::CompanionsItemsSummoned(), 9);
    EXPECT_EQ(SquadEquipment::SummonedCount(EquipItemType::Companion), 9);
    // Weapons on their own have no count, and none is reported as an empty value rather than 0.
    EXPECT_EQ(SquadEquipment::SummonedCount(EquipItemType::Weapon), std::nullopt);
}

TEST_F(EquipSummon, TheSecondCopyMakesAFreshWeaponReady) {
    // The reference and its listeners stay in use across both summons, which works because a
    // summon changes the record in place.
    EquipItemSaveData& pistol = equipment.GetSaveData(EquipItemType::Weapon)[0];
    int ready = 0, saved = 0;
    pistol.OnEnhanceReady.Add([&](EquipItemSaveData&) { ++ready; });
    pistol.OnSaveUpdated.Add([&](EquipItemSaveData&) { ++saved; });

    script->PushFloat(0.1f).PushFloat(0.1f).PushInt(0);
    equipment.RandomAndUnlockEquipItems(EquipItemType::Gear, 1, provider);
    EXPECT_TRUE(pistol.IsUnlocked);
    EXPECT_FALSE(pistol.IsEnhanceReady());
    EXPECT_EQ(ready, 0);

    script->PushFloat(0.1f).PushFloat(0.1f).PushInt(0);
    // The second copy meets the requirement of 2, so "ready" is raised once. The save event came
    // once per copy.
    equipment.RandomAndUnlockEquipItems(EquipItemType::Gear, 1, provider);
    EXPECT_TRUE(pistol.IsEnhanceReady());
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(saved, 2);
}

TEST_F(EquipSummon, WeaponAndShieldSummonsChangeNoRecord) {
    // This kind takes a single float and a coin, like skills. 0.9 selects the Rifle from the
    // weapon database, the result carries the requested kind, and no copy or count is added.
    script->PushFloat(0.9f).PushInt(1);
    const auto result = equipment.RandomAndUnlockEquipItems(EquipItemType::Shield, 1, provider);
    EXPECT_EQ(Names(result), (std::vector<std::string>{"Rifle"}));
    EXPECT_EQ(result.Types, (std::vector<EquipItemType>{EquipItemType::Shield}));
    for (const auto& record : equipment.GetSaveData(EquipItemType::Weapon))
        EXPECT_EQ(record.Amount, 0);
    for (const auto& record : equipment.GetSaveData(EquipItemType::Shield))
        EXPECT_EQ(record.Amount, 0);
    EXPECT_EQ(PrefsSaver::GearItemsSummoned(), 0);
}

TEST_F(EquipSummon, NothingIsDrawnFromADatabaseWithoutPositiveWeights) {
    for (const auto& item : skills->EquipDatas)
        std::const_pointer_cast<Vexmoor::EquipItemData>(item)->RandomWeight = 0.0f;
    script->PushFloat(0.5f).PushInt(0).PushFloat(1.0f).PushInt(1);
    const auto result = equipment.RandomAndUnlockEquipItems(EquipItemType::Arsenal, 2, provider);
    EXPECT_TRUE(result.Items.empty());
    EXPECT_TRUE(result.Types.empty());
    // The counter follows items that were found, not the amount asked for.
    EXPECT_EQ(PrefsSaver::SkillsItemsSummoned(), 0);
    for (const auto& record : equipment.GetSaveData(EquipItemType::Arsenal))
        EXPECT_FALSE(record.IsUnlocked);

    // In a gear summon the coin may pick the empty side: that draw finds nothing, the other side still works.
    for (const auto& item : shields->EquipDatas)
        std::const_pointer_cast<Vexmoor::EquipItemData>(item)->RandomWeight = -1.0f;
    // The first coin picks the emptied shield side and yields nothing; the second picks weapons,
    // where 0.2 gives the Pistol. Two draws therefore count as one item.
    script->PushFloat(0.2f).PushFloat(0.3f).PushInt(1);
    script->PushFloat(0.2f).PushFloat(0.3f).PushInt(0);
    const auto gear = equipment.RandomAndUnlockEquipItems(EquipItemType::Gear, 2, provider);
    EXPECT_EQ(Names(gear), (std::vector<std::string>{"Pistol"}));
    EXPECT_EQ(PrefsSaver::GearItemsSummoned(), 1);
}

TEST_F(EquipSummon, ANonPositiveAmountDrawsNothing) {
    // With a negative amount no draw is made, so no script values are needed.
    const auto result = equipment.RandomAndUnlockEquipItems(EquipItemType::Gear, -3, provider);
    EXPECT_TRUE(result.Items.empty());
    EXPECT_EQ(PrefsSaver::GearItemsSummoned(), 0);
}

TEST_F(EquipSummon, SeededBigSummonsFollowTheWeights) {
    // Leaves the script for the engine's own generator; the fixed seed then makes every run draw
    // the same items.
    engine::Random::ResetSource();
    engine::Random::InitState(77u);
    int rockets = 0;
    int skillCopies = 0;
    for (int round = 0; round < 20; ++round) {
        const auto result = equipment.RandomAndUnlockEquipItems(EquipItemType::Arsenal, 35, provider);
        // Every draw must find an item: the weight of 0 is skipped, not counted as a miss.
        ASSERT_EQ(result.Items.size(), 35u);
        for (const auto& item : result.Items)
            rockets += item->ItemName == "Rocket" ? 1 : 0;
    }
    for (const auto& record : equipment.GetSaveData(EquipItemType::Arsenal))
        skillCopies += record.Amount;
    EXPECT_EQ(rockets, 0) << "an item with weight 0 is never drawn";
    // 20 rounds of 35 add up to 700. Records and counter must both reach it, so no copy is lost
    // between rounds.
    EXPECT_EQ(skillCopies, 700);
    EXPECT_EQ(PrefsSaver::SkillsItemsSummoned(), 700);

    const auto gear = equipment.RandomAndUnlockEquipItems(EquipItemType::Gear, 35, provider);
    // The local name hides the fixture's weapon database for the rest of the test.
    int weapons = 0, shieldsDrawn = 0;
    for (EquipItemType type : gear.Types)
        (type == EquipItemType::Weapon ? weapons : shieldsDrawn) += 1;
    EXPECT_EQ(weapons + shieldsDrawn, 35);
    EXPECT_GT(weapons, 0);
    EXPECT_GT(shieldsDrawn, 0);
    int gearCopies = 0;
    // Read from disk, so the sum of 35 below shows that both files were saved with the new copies.
    const auto storedWeapons = Stored("Weapon");
    const auto storedShields = Stored("Armor");
    ASSERT_TRUE(storedWeapons && storedShields);
    for (const auto& r : *storedWeapons)
        gearCopies += r.Amount;
    for (const auto& r : *storedShields)
        gearCopies += r.Amount;
    EXPECT_EQ(gearCopies, 35);
}

}  // namespace
