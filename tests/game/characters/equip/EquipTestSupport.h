/*
 * Builds the world the equipment tests run in. SetUp publishes the save service, installs the
 * scripted random source and registers the databases; tests then call LoadEquipItems with the
 * provider, act on the equipment and compare records in memory with those read back by Stored. The
 * provider holds paths rather than databases, so a test can swap a database and register it again
 * before loading. State is a plain copy of a record's stored fields, which makes whole lists
 * comparable and printable in a failure.
 */
#pragma once
// A fixture for the equipment records: a fresh data folder and preference store, the save service in the
// registry, a scripted random source, and four small in-memory databases reached through an AssetProvider.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "game/characters/equip/EquipItemSaveData.h"
#include "game/characters/equip/SquadEquipment.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/equip/ItemEquipDatabase.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"
#include "support/TempFolder.h"

namespace equip_test {

// An item whose level rows have the given merge costs (row 0 first) and effects 10 x k percent.
template <class Item = Vexmoor::EquipItemData>
std::shared_ptr<Item> MakeItem(const std::string& name, float weight, std::initializer_list<int> mergeCosts) {
    // The cost in row n is what it takes to reach level n, so row 0 is never paid. With {0, 2, 4}
    // the rows become (0, 0, 0), (2, 10, 20) and (4, 20, 40), and the last level is 2.
    auto item = std::make_shared<Item>();
    item->ItemName = name;
    item->RandomWeight = weight;
    int k = 0;
    for (int cost : mergeCosts) {
        item->ItemLevels.push_back({cost, 10.0f * static_cast<float>(k), 20.0f * static_cast<float>(k)});
        ++k;
    }
    return item;
}

// The position of an item matters: the record at the same index in the equipment's list belongs to
// it.
inline std::shared_ptr<Vexmoor::ItemEquipDatabase> MakeDatabase(std::vector<Vexmoor::EquipItemRef> items) {
    auto database = std::make_shared<Vexmoor::ItemEquipDatabase>();
    database->EquipDatas = std::move(items);
    return database;
}

class EquipFixture : public ::testing::Test {
protected:
    static constexpr const char* kWeapons = "Test/Weapons";
    static constexpr const char* kShields = "Test/Shields";
    static constexpr const char* kSkills = "Test/Skills";
    static constexpr const char* kCompanions = "Test/Companions";

    void SetUp() override {
        // This has to come before any equipment call: those calls take no save service, and
        // Saves() below reads the same registry entry.
        Vexmoor::ServiceContainer::Instance().Set<Vexmoor::SaveService>(
            std::make_shared<Vexmoor::SaveService>(session.dataFolder()));
        // From here on random draws take their values from the script, so a test pushes them in
        // the order the code will ask for them.
        engine::Random::SetSource(script);

        provider.WeaponEquipDatabase = Vexmoor::AssetRef<Vexmoor::ItemEquipDatabase>(kWeapons);
        provider.ShieldEquipDatabase = Vexmoor::AssetRef<Vexmoor::ItemEquipDatabase>(kShields);
        provider.SkillsEquipDatabase = Vexmoor::AssetRef<Vexmoor::ItemEquipDatabase>(kSkills);
        provider.CompanionsEquipDatabase = Vexmoor::AssetRef<Vexmoor::ItemEquipDatabase>(kCompanions);

        // A fresh record needs the cost in row 1, so the Pistol starts with a requirement of 2 and
        // the Rifle with 3. Equal weights give each half of the draws.
        weapons = MakeDatabase({MakeItem<Vexmoor::WeaponEquipData>("Pistol", 1.0f, {0, 2, 4, 8}),
                                MakeItem<Vexmoor::WeaponEquipData>("Rifle", 1.0f, {0, 3, 5})});
        // Weights 1 and 3 add up to 4, giving Wood a share of 0.25 and Iron 0.75.
        shields = MakeDatabase({MakeItem("Wood", 1.0f, {0, 2, 4}), MakeItem("Iron", 3.0f, {0, 2, 4})});
        // The Rocket's weight of 0 keeps it out of every draw while it still owns a record at
        // index 1, so the Rifle Burst stays at index 2.
        skills = MakeDatabase({MakeItem<Vexmoor::SkillItemData>("Dynamite", 1.0f, {0, 2, 4}),
                               MakeItem<Vexmoor::SkillItemData>("Rocket", 0.0f, {0, 2, 4}),
                               MakeItem<Vexmoor::SkillItemData>("Rifle Burst", 1.0f, {0, 1})});
        companions = MakeDatabase({MakeItem<Vexmoor::CompanionItemData>("Scout", 2.0f, {0, 2}),
                                   MakeItem<Vexmoor::CompanionItemData>("Gunner", 2.0f, {0, 2, 2})});
        RegisterDatabases();
    }

    // Puts the four databases (as they are now) under their paths.
    void RegisterDatabases() {
        // Registering again under the same path replaces the earlier database. Needed after a
        // member is given a new database, but not after adding to the existing one, since the
        // registered object is the same.
        engine::Resources::Register<Vexmoor::ItemEquipDatabase>(kWeapons, weapons);
        engine::Resources::Register<Vexmoor::ItemEquipDatabase>(kShields, shields);
        engine::Resources::Register<Vexmoor::ItemEquipDatabase>(kSkills, skills);
        engine::Resources::Register<Vexmoor::ItemEquipDatabase>(kCompanions, companions);
    }

    Vexmoor::SaveService& Saves() {
        return Vexmoor::ServiceContainer::Instance().Get<Vexmoor::SaveService>();
    }

    // The records stored in the file of a kind name ("Weapon", ...), or none.
    std::optional<std::vector<Vexmoor::EquipItemSaveData>> Stored(const std::string& name) {
        // Checking first keeps a missing file apart from one that holds an empty list.
        if (!Saves().CheckFileExists(name))
            return std::nullopt;
        return Saves().LoadEquipItems<Vexmoor::EquipItemSaveData>(name);
    }

    // A record with the given state.
    static Vexmoor::EquipItemSaveData Record(int level, int amount, int next, bool unlocked = true,
                                             int slot = -1) {
        // The last level is not bound here, so readiness looks at the copies alone. A test that
        // needs the cap calls BindLastLevel itself.
        Vexmoor::EquipItemSaveData record;
        record.ItemLevel = level;
        record.Amount = amount;
        record.AmountForNextLevel = next;
        record.IsUnlocked = unlocked;
        record.EquipSlot = slot;
        return record;
    }

    // The folder must exist before the session that is opened on its path. Members are destroyed
    // in reverse, so the equipment goes first and the folder last.
    shell_test::TempFolder folder;
    engine::Session session{folder.Path()};  // a fresh world on the folder, ended after everything below
    // Shared with the engine, which draws from it while the test keeps pushing values and asks how
    // many remain.
    std::shared_ptr<engine::ScriptedRandom> script = std::make_shared<engine::ScriptedRandom>();
    Vexmoor::AssetProvider provider;
    std::shared_ptr<Vexmoor::ItemEquipDatabase> weapons, shields, skills, companions;
    Vexmoor::SquadEquipment equipment;
};

// The five stored fields of a record, for comparisons.
struct State {
    int level, amount, next;
    bool unlocked;
    int slot;
    // Compares all five fields, so one expected State checks a whole record.
    friend bool operator==(const State&, const State&) = default;
    // GoogleTest uses this operator to print both sides of a failed comparison; without it the
    // output would be raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const State& s) {
        return out << "{level " << s.level << ", amount " << s.amount << ", next " << s.next << ", unlocked "
                   << s.unlocked << ", slot " << s.slot << "}";
    }
};

// Takes only the stored values; listeners and the bound last level are left out of comparisons.
inline State StateOf(const Vexmoor::EquipItemSaveData& r) {
    return {r.ItemLevel, r.Amount, r.AmountForNextLevel, r.IsUnlocked, r.EquipSlot};
}

// Keeps the order, so a comparison also checks that each record sits at its item's index.
inline std::vector<State> StatesOf(const std::vector<Vexmoor::EquipItemSaveData>& records) {
    std::vector<State> out;
    for (const auto& r : records)
        out.push_back(StateOf(r));
    return out;
}

}  // namespace equip_test
