// A game session as the executable runs it (RunSession), on a prepared data folder, played through the UI by
// the input driver between frames: a skill owned in the skills file is slotted through the skills screen and,
// with automatic skill use, fires in level 1 with one log line per use; a better weapon equipped through the
// weapon inventory raises the power shown (by the next start, from the saved equipment).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "AppSession.h"
#include "engine/core/Engine.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/characters/equip/EquipItemSaveData.h"
#include "game/characters/skills/PlayerSkills.h"
#include "game/core/services/SaveService.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/FooterToggle.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/MainUI.h"
#include "game/ui/inventory/PlayerGearEquipPanel.h"
#include "game/ui/inventory/PlayerSkillsPanel.h"
#include "game/ui/items/EquipButton.h"
#include "game/ui/items/EquipItemScrollToggle.h"
#include "game/ui/items/EquipSlotButton.h"
#include "game/ui/items/SelectedItemPanel.h"
#include "game/ui/panels/MainCharacterPanel.h"
#include "game/ui/stats/PlayerStatsPanel.h"

namespace {

namespace fs = std::filesystem;
using namespace Vexmoor;

constexpr int kFramesPerSecond = 60;
constexpr int kBetterWeapon = 6;

// `count` fresh records needing 2 copies each.
std::vector<EquipItemSaveData> FreshRecords(std::size_t count) {
    std::vector<EquipItemSaveData> records(count);
    for (EquipItemSaveData& record : records)
        record.AmountForNextLevel = 2;
    return records;
}

class EquipmentSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("vexmoor-equipment-session-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The skills file owns one skill (the first); the weapon file has the pistol equipped and a better
        // weapon owned.
        SaveService saves{engine::DataFolder(dir_)};
        std::vector<EquipItemSaveData> skills = FreshRecords(6);
        skills[0].UpdateAmount(1);
        saves.SaveEquipItems("PlayerSkills", skills);
        std::vector<EquipItemSaveData> weapons = FreshRecords(7);
        weapons[0].UpdateAmount(1);
        weapons[0].EquipSlot = 0;
        weapons[kBetterWeapon].UpdateAmount(1);
        saves.SaveEquipItems("Weapon", weapons);
    }
    void TearDown() override { fs::remove_all(dir_); }

    AppOptions Options(std::int64_t frames) const {
        AppOptions options;
        options.frames = frames;
        options.headless = true;  // as fast as it can, not paced to real time
        options.seed = 5;
        options.dataDir = dir_;
        options.acceptConsent = true;
        options.autoSkills = true;
        options.tutorialDone = true;
        return options;
    }

    // The UI root once the game canvas holds the filled skills screen; nullptr before.
    static MainUI* ReadyUI() {
        MainUI* ui = engine::FindFirstObjectOfType<MainUI>();
        if (ui == nullptr || ui->Panels().empty())
            return nullptr;
        try {
            PlayerSkillsPanel& skills = ui->GetPanel<PlayerSkillsPanel>();
            return skills.Skills() != nullptr && skills.Entry(0) != nullptr ? ui : nullptr;
        } catch (const std::out_of_range&) {
            return nullptr;
        }
    }
    static int PowerShown(MainUI& ui) {
        const engine::Transform* power = ui.GetPanel<PlayerStatsPanel>().transform().Find("Power");
        return std::stoi(power->gameObject().GetComponent<engine::Label>()->text());
    }

    fs::path dir_;
};

TEST_F(EquipmentSessionTest, ASkillSlottedThroughTheSkillsScreenFiresByItselfAndABetterWeaponRaisesThePower) {
    engine::LogCapture log;
    int frame = 0;
    int slottedAt = -1;
    int uses = 0;
    bool wasUsing = false;
    int powerBefore = -1;
    bool weaponEquipped = false;
    const auto play = [&]() {
        ++frame;
        MainUI* ui = ReadyUI();
        if (ui == nullptr)
            return false;
        engine::InputDriver input;
        PlayerSkillsPanel& skills = ui->GetPanel<PlayerSkillsPanel>();
        FooterNavigationBar& footer = *ui->GetPanel<MainGameplayPanel>().Footer();
        if (slottedAt < 0) {
            powerBefore = PowerShown(*ui);
            input.Click(footer.CharacterToggle().Toggle());
            input.Click(*ui->GetPanel<MainCharacterPanel>().SkillsToggle());
            input.Click(*skills.Entry(0)->Toggle());
            input.Click(*ui->GetPanel<SkillSelectedItemPanel>().GetEquipButton()->Button());
            input.Click(*skills.Slot(0)->SlotButton());
            input.Click(footer.CharacterToggle().Toggle());  // the tab closes
            slottedAt = frame;
            return false;
        }
        const bool using_ = skills.Skills()->UsingSkill;
        if (using_ && !wasUsing)
            ++uses;
        wasUsing = using_;
        if (!weaponEquipped && frame > slottedAt + 40 * kFramesPerSecond) {
            input.Click(footer.CharacterToggle().Toggle());
            input.Click(*ui->GetPanel<MainCharacterPanel>().WeaponSlotButton());
            auto& weapons = ui->GetPanel<PlayerWeaponsEquipPanel>();
            input.Click(*weapons.Entry(kBetterWeapon)->Toggle());
            input.Click(*weapons.GetEquipButton()->Button());
            input.Click(*weapons.CloseButton());
            input.Click(footer.CharacterToggle().Toggle());
            // The player leaves the game: the equipment is saved.
            engine::Runtime::Current().SetApplicationFocus(false);
            weaponEquipped = true;
        }
        return false;
    };
    RunSession(Options(45 * kFramesPerSecond), play);

    ASSERT_GT(slottedAt, 0) << ::testing::PrintToString(log.Texts());
    EXPECT_GE(uses, 2) << "the automatic use fires the slotted skill again after its cooldown";
    EXPECT_EQ(static_cast<int>(log.Count("Skill used: Dynamite (slot 0)")), uses) << "one log line per use";
    EXPECT_EQ(log.Count("Skill used:"), log.Count("Skill used: Dynamite (slot 0)"));
    ASSERT_TRUE(weaponEquipped);

    // The next start shows the power of the saved equipment.
    int powerAfter = -1;
    RunSession(Options(10 * kFramesPerSecond), [&]() {
        if (MainUI* ui = ReadyUI(); ui != nullptr && powerAfter < 0)
            powerAfter = PowerShown(*ui);
        return powerAfter >= 0;
    });
    EXPECT_GT(powerAfter, powerBefore);
}

}  // namespace
