/*
 * Pins down the rules of a single equipment record, without database or files. Each setter changes
 * its fields first, then raises the events that apply, with the save event last. EventLog writes
 * down every event with the values a listener sees at that moment, so the expected lines check
 * both order and state. Plain field writes raise nothing, which the tests use to prepare a record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/characters/equip/EquipItemSaveData.h"
#include "game/common/json/JsonCodec.h"

namespace {

using Vexmoor::EquipItemSaveData;

// Records every event of a record with the state it was raised in.
struct EventLog {
    std::vector<std::string> lines;

    void Watch(EquipItemSaveData& record) {
        // The name is copied into each listener but the log is reached through "this", so the log
        // must stay where it is and outlive the events it watches.
        auto add = [this](const char* name) {
            return [this, name](EquipItemSaveData& r) {
                lines.push_back(std::string(name) + " amount " + std::to_string(r.Amount) + " level " +
                                std::to_string(r.ItemLevel) + " slot " + std::to_string(r.EquipSlot));
            };
        };
        record.OnSaveUpdated.Add(add("saved"));
        record.OnEnhanceReady.Add(add("ready"));
        record.OnEquip.Add(add("equip"));
        record.OnUnequip.Add(add("unequip"));
    }
};

TEST(EquipSaveData, ANewRecordIsEmptyAndUnequipped) {
    const EquipItemSaveData record;
    EXPECT_EQ(record.ItemLevel, 0);
    EXPECT_EQ(record.Amount, 0);
    EXPECT_EQ(record.AmountForNextLevel, 0);
    EXPECT_FALSE(record.IsUnlocked);
    // -1 means not equipped; 0 is a real slot.
    EXPECT_EQ(record.EquipSlot, -1);
}

TEST(EquipSaveData, UpdateAmountUnlocksAndReportsReadiness) {
    EquipItemSaveData record;
    // Written directly so that no event is raised before the log starts watching.
    record.AmountForNextLevel = 2;
    EventLog log;
    log.Watch(record);

    record.UpdateAmount(1);
    EXPECT_TRUE(record.IsUnlocked);
    EXPECT_FALSE(record.IsEnhanceReady());
    // The amount is set, not added: after 1 and then 2 the record holds 2. That equals the
    // requirement, which is enough to be ready, and "ready" comes before "saved".
    record.UpdateAmount(2);
    EXPECT_TRUE(record.IsEnhanceReady());
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"saved amount 1 level 0 slot -1", "ready amount 2 level 0 slot -1",
                                        "saved amount 2 level 0 slot -1"}));
}

TEST(EquipSaveData, AnItemAtItsLastLevelIsNeverReady) {
    EquipItemSaveData record;
    // Level 2 is the cap here, so 40 copies against a requirement of 16 raise only the save event.
    record.BindLastLevel(2);
    record.ItemLevel = 2;
    record.AmountForNextLevel = 16;
    EventLog log;
    log.Watch(record);

    record.UpdateAmount(40);
    EXPECT_FALSE(record.IsEnhanceReady());
    EXPECT_EQ(log.lines, (std::vector<std::string>{"saved amount 40 level 2 slot -1"}));

    // One level below the cap the same copies count again. Readiness is worked out when asked, so
    // a plain field write is enough to change it.
    record.ItemLevel = 1;
    EXPECT_TRUE(record.IsEnhanceReady());
}

TEST(EquipSaveData, EquipSlotEventsComeBeforeTheSaveEvent) {
    EquipItemSaveData record;
    EventLog log;
    log.Watch(record);
    record.SetEquipSlot(0);
    // Moving from slot 0 to slot 3 raises "equip" again, with no "unequip" in between. Listeners
    // already see the new slot.
    record.SetEquipSlot(3);
    record.SetEquipSlot(-1);
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "equip amount 0 level 0 slot 0", "saved amount 0 level 0 slot 0",
                             "equip amount 0 level 0 slot 3", "saved amount 0 level 0 slot 3",
                             "unequip amount 0 level 0 slot -1", "saved amount 0 level 0 slot -1"}));
}

TEST(EquipSaveData, UpdateLevelAndUnlockedRaiseOnlyTheSaveEvent) {
    EquipItemSaveData record;
    EventLog log;
    log.Watch(record);
    record.UpdateLevel(3, 8);
    // Unlocking raises its own save event, but the log does not show that flag, so both expected
    // lines read the same.
    record.UpdateUnlocked(true);
    EXPECT_EQ(record.ItemLevel, 3);
    EXPECT_EQ(record.AmountForNextLevel, 8);
    EXPECT_TRUE(record.IsUnlocked);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"saved amount 0 level 3 slot -1", "saved amount 0 level 3 slot -1"}));
}

TEST(EquipSaveData, TheJsonFormHoldsTheFiveFieldsInOrder) {
    EquipItemSaveData record;
    record.ItemLevel = 2;
    record.Amount = 5;
    record.AmountForNextLevel = 8;
    record.IsUnlocked = true;
    record.EquipSlot = 1;
    // A listener is attached to show that events leave no trace in the JSON and are dropped by the
    // copy below.
    record.OnSaveUpdated.Add([](EquipItemSaveData&) {});
    EXPECT_EQ(Vexmoor::ToJsonText(record, false),
              R"({"ItemLevel":2,"Amount":5,"AmountForNextLevel":8,"IsUnlocked":true,"EquipSlot":1})");

    // A copy (as the file writer makes) carries no listeners.
    const EquipItemSaveData copy = record;
    EXPECT_FALSE(copy.OnSaveUpdated.HasListeners());
}

}  // namespace
