// The equipment screens in the running game, driven through the UI tree and the input driver: the gear
// inventories of the character tab (equip, stats, badges, locked entries), the skills screen (slots, skill
// objects, the skill bar, equip mode and its way out), the companions tab (seats) and the enhance button with
// its result dialog of item cards.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/characters/CharacterSquad.h"
#include "game/characters/skills/PlayerSkills.h"
#include "game/core/PrefsSaver.h"
#include "game/ui/FooterNavigationBar.h"
#include "game/ui/FooterToggle.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/SkillButton.h"
#include "game/ui/enhance/EnhanceButton.h"
#include "game/ui/enhance/EnhanceResultPanel.h"
#include "game/ui/inventory/PlayerGearEquipPanel.h"
#include "game/ui/inventory/PlayerSkillsPanel.h"
#include "game/ui/items/EquipButton.h"
#include "game/ui/items/EquipItemInfo.h"
#include "game/ui/items/EquipItemScrollToggle.h"
#include "game/ui/items/EquipSlotButton.h"
#include "game/ui/items/SelectedEquipItemInfo.h"
#include "game/ui/items/SelectedItemPanel.h"
#include "game/ui/panels/CompanionsPanel.h"
#include "game/ui/panels/MainCharacterPanel.h"
#include "level/level_game_world.h"

namespace {

using namespace Vexmoor;

// Starts a level, presses controls at their screen positions and checks the outcome in the save
// records, in the player's stats and skill objects, and on the cards. A test first raises an
// item's amount in its record to unlock it, then goes from the footer to a tab and on to an
// inventory or dialog. The records changed here are the ones the screens show, so entries, badges
// and slots have to follow them without the test rebuilding anything. The best-item test needs no
// running game and works on a small database of its own.
class EquipmentScreensTest : public level_test::LevelGameWorld {
protected:
    void SetUp() override {
        LevelGameWorld::SetUp();
        // Stored before StartGame so that the started level sees this id. A derived fixture
        // changes the member first and then calls this method.
        PrefsSaver::CurrentQuestID(questID);
        StartGame();
        input = std::make_unique<engine::InputDriver>(*runtime);
    }

    FooterNavigationBar& Footer() { return *UI().GetPanel<MainGameplayPanel>().Footer(); }
    template <class T>
    T& Panel() {
        return UI().GetPanel<T>();
    }
    // Returns the squad's own vector, not a copy: a change made through it is a change to the
    // running game, and equipped slots point to its elements.
    std::vector<EquipItemSaveData>& Records(EquipItemType type) { return Squad().GetSaveData(type); }
    // A press at the centre of the control; the object that took the click.
    engine::GameObject* Press(const engine::Component& control) { return input->Click(control); }
    // The top-most node under the control's centre.
    engine::GameObject* TopAt(const engine::Component& control) {
        // Hit-tests the same control without clicking it, so a test can name what covers a control
        // before pressing it.
        return input->TopHitAt(input->ScreenPointOf(control));
    }
    // Looks at the parents as well: a button whose own object is active still counts as hidden
    // when its tab or view is switched off.
    static bool Shown(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }
    // A slot's card is emptied by fading, 0 without an item and 1 with one, so its active state
    // would not tell the two apart.
    static float Alpha(const EquipItemInfo& card) { return card.Group()->alpha(); }
    // Reads the badge's own active flag, which also works while the inventory is closed. A child
    // that is not found gives false, the same answer as a hidden badge.
    static bool Badge(const EquipItemInfo& card, const char* name) {
        const engine::Transform* badge = card.transform().Find(name);
        return badge != nullptr && badge->gameObject().activeSelf();
    }
    // Expects the character tab to be closed, because a press on the footer toggle of an open tab
    // closes it.
    PlayerSkillsPanel& OpenSkills() {
        Press(Footer().CharacterToggle().Toggle());
        Press(*Panel<MainCharacterPanel>().SkillsToggle());
        return Panel<PlayerSkillsPanel>();
    }
    // Entry → dialog → equip → slot, all by presses.
    void EquipThroughDialog(EquipSlotsPanel& screen, SelectedItemPanel& dialog, int item, int slot) {
        // The ASSERT lines in this helper return from the helper alone; the calling test goes on
        // and has to check the result itself.
        Press(*screen.Entry(item)->Toggle());
        ASSERT_TRUE(Shown(dialog));
        Press(*dialog.GetEquipButton()->Button());
        // Checked before the slot is pressed, since a slot takes an item in equip mode and is
        // disarmed outside it.
        ASSERT_TRUE(screen.IsInEquipMode());
        Press(*screen.Slot(slot)->SlotButton());
    }

    // High enough that the tests can equip into slots 2 to 5 without meeting a lock.
    int questID = 20;
    std::unique_ptr<engine::InputDriver> input;
};

TEST_F(EquipmentScreensTest, AWeaponAndAShieldEquippedThroughTheInventoriesChangeTheStatsAtOnce) {
    // One copy unlocks an item. Index 3 is used rather than 0 because the details start on the
    // first item, so selecting this entry has to change them.
    Records(EquipItemType::Weapon)[3].UpdateAmount(1);
    Records(EquipItemType::Shield)[1].UpdateAmount(1);
    // The baselines are read after the items are granted, so the rises checked later come from
    // equipping and not from owning.
    const float attack = Player().CharacterStats().AttackDamage.Value();
    const float health = Player().CharacterStats().Health.Value();

    Press(Footer().CharacterToggle().Toggle());
    auto& tab = Panel<MainCharacterPanel>();
    ASSERT_TRUE(Shown(tab));
    EXPECT_TRUE(tab.CharacterToggle()->isOn()) << "the tab opens on the character view";

    Press(*tab.WeaponSlotButton());
    auto& weapons = Panel<PlayerWeaponsEquipPanel>();
    ASSERT_TRUE(Shown(weapons));
    EXPECT_EQ(weapons.Details()->NameText()->text(), weapons.GearDatabase()->EquipDatas[0]->ItemName)
        << "the details start on the first item";
    // This reference is used until the end of the test, after the inventory has been closed and
    // reopened, so the list has to keep its entry objects.
    EquipItemScrollToggle& entry = *weapons.Entry(3);
    // Levels are saved from 0 and shown from 1.
    EXPECT_EQ(entry.LevelText()->text(), "LVL. 1");
    EXPECT_FALSE(entry.LockTint()->activeSelf());

    // A locked entry: the press stops on its tint, nothing is selected.
    EquipItemScrollToggle& locked = *weapons.Entry(5);
    EXPECT_TRUE(locked.LockTint()->activeSelf());
    EXPECT_FALSE(locked.LevelText()->gameObject().activeSelf());
    EXPECT_EQ(TopAt(locked), locked.LockTint());
    // The tint is the top hit but handles no click, so the driver reports null instead of the
    // tint.
    EXPECT_EQ(Press(locked), nullptr);
    EXPECT_FALSE(locked.Toggle()->isOn());

    Press(*entry.Toggle());
    EXPECT_EQ(weapons.Details()->NameText()->text(), entry.Data()->ItemName);
    // Gear has a single slot per inventory, so the button equips the selected entry directly, with
    // no dialog or equip mode as for skills.
    Press(*weapons.GetEquipButton()->Button());
    // A saved slot of -1 means not equipped. Going through all the records also catches an equip
    // that touches a second weapon.
    for (std::size_t i = 0; i < Records(EquipItemType::Weapon).size(); ++i)
        EXPECT_EQ(Records(EquipItemType::Weapon)[i].EquipSlot, i == 3 ? 0 : -1) << i;
    EXPECT_FLOAT_EQ(Alpha(*weapons.SlotCard()), 1.0f);
    EXPECT_TRUE(Badge(*entry.ItemInfo(), "EquippedBadge"));
    EXPECT_GT(Player().CharacterStats().AttackDamage.Value(), attack)
        << "the equipped weapon's bonus applies at once";

    Press(*weapons.CloseButton());
    EXPECT_FALSE(Shown(weapons));

    Press(*tab.ShieldSlotButton());
    auto& shields = Panel<PlayerShieldsEquipPanel>();
    ASSERT_TRUE(Shown(shields));
    Press(*shields.Entry(1)->Toggle());
    Press(*shields.GetEquipButton()->Button());
    EXPECT_EQ(Records(EquipItemType::Shield)[1].EquipSlot, 0);
    EXPECT_GT(Player().CharacterStats().Health.Value(), health);

    // Equipping another weapon moves the badge.
    Records(EquipItemType::Weapon)[1].UpdateAmount(1);
    // Weapon 1 was granted while its inventory was closed, so the entry pressed below has to have
    // unlocked while hidden.
    Press(*shields.CloseButton());
    Press(*tab.WeaponSlotButton());
    Press(*weapons.Entry(1)->Toggle());
    Press(*weapons.GetEquipButton()->Button());
    EXPECT_TRUE(Badge(*weapons.Entry(1)->ItemInfo(), "EquippedBadge"));
    // The old card must be redrawn too, although the press concerned a different entry.
    EXPECT_FALSE(Badge(*entry.ItemInfo(), "EquippedBadge"));
}

TEST_F(EquipmentScreensTest, TheSummonShortcutClosesTheInventoryAndTheTabReopensOnTheCharacterView) {
    auto& tab = Panel<MainCharacterPanel>();
    auto& weapons = Panel<PlayerWeaponsEquipPanel>();
    int closed = 0;
    Press(Footer().CharacterToggle().Toggle());
    Press(*tab.WeaponSlotButton());
    // Added once the inventory is open, so the count starts from there. The shortcut closes the
    // inventory and also switches tabs, and together these may raise the event once, not twice.
    weapons.OnGearPanelClosed.Add([&closed] { ++closed; });
    Press(*weapons.SummonButton());
    EXPECT_FALSE(Shown(weapons));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(Footer().SummonToggle().Toggle().isOn());
    EXPECT_FALSE(Shown(tab)) << "the summon tab replaced the character tab";

    // The skills sub-tab shown, the tab left and opened again: the character view is back.
    Press(Footer().CharacterToggle().Toggle());
    Press(*tab.SkillsToggle());
    EXPECT_TRUE(Shown(Panel<PlayerSkillsPanel>()));
    Press(Footer().SummonToggle().Toggle());
    Press(Footer().CharacterToggle().Toggle());
    EXPECT_TRUE(tab.CharacterToggle()->isOn());
    EXPECT_FALSE(tab.SkillsToggle()->isOn());
    // Seeing the slot button takes both the tab and its character view being active, so this
    // covers more than the toggle states above.
    EXPECT_TRUE(Shown(*tab.WeaponSlotButton()));
    EXPECT_FALSE(Shown(Panel<PlayerSkillsPanel>()));
}

TEST_F(EquipmentScreensTest, AListEntryShowsTheCopiesTowardTheNextLevelAndSixteenPastTheLastRow) {
    // The inventory stays closed in this test; its entry still has to follow each change of the
    // record.
    auto& weapons = Panel<PlayerWeaponsEquipPanel>();
    auto& record = Records(EquipItemType::Weapon)[0];
    EquipItemScrollToggle& entry = *weapons.Entry(0);
    record.UpdateAmount(3);  // next row's merge cost is 2
    EXPECT_EQ(entry.AmountBar()->Text()->text(), "3");
    // 3 / 2 would be 1.5, but the bar stops at 1 while the text keeps the real amount.
    EXPECT_FLOAT_EQ(entry.AmountBar()->BarSlider()->value(), 1.0f) << "3 of 2: a full bar";
    const int last = weapons.GearDatabase()->EquipDatas[0]->LastLevel();
    // The last level has no next row to take a cost from, so the cost is passed in. With 16 as the
    // cost, 4 copies fill a quarter of the bar.
    record.UpdateLevel(last, kMergeCostPastLastRow);
    record.UpdateAmount(4);
    EXPECT_EQ(entry.LevelText()->text(), "LVL. " + std::to_string(last + 1));
    EXPECT_FLOAT_EQ(entry.AmountBar()->BarSlider()->value(), 4.0f / 16.0f);
}

TEST(EquipItemListTest, TheBestItemIsTheFirstWithTheGreatestEquippedEffectAtItsSavedLevel) {
    const auto item = [](std::vector<float> effects) {
        auto data = std::make_shared<EquipItemData>();
        // The first two values are the same in every row, so the comparison can rest on the third
        // alone.
        for (float e : effects)
            data->ItemLevels.push_back(EquipLevelData{2, 1.0f, e});
        return EquipItemRef(data);
    };
    ItemEquipDatabase database;
    database.EquipDatas = {item({5.0f, 9.0f}), item({7.0f, 8.0f}), item({7.0f, 20.0f})};
    // Default records start at level 0, which makes the effects compared 5, 7 and 7: the first 7,
    // at index 1, wins.
    std::vector<EquipItemSaveData> saves(3);
    EXPECT_EQ(EquipItemList::BestIndex(database, saves), 1)
        << "a tie goes to the earlier item; locked ones count";
    // Now 9, 7 and 7 are compared, so index 0 wins; raising the third item below gives 9, 7 and
    // 20, and index 2 wins.
    saves[0].ItemLevel = 1;
    EXPECT_EQ(EquipItemList::BestIndex(database, saves), 0);
    saves[2].ItemLevel = 1;
    EXPECT_EQ(EquipItemList::BestIndex(database, saves), 2);
    // An empty list has no best item, so callers must rule out -1 before they use the result as an
    // index.
    EXPECT_EQ(EquipItemList::BestIndex(ItemEquipDatabase{}, {}), -1);
}

TEST_F(EquipmentScreensTest, AnEnhancePressFillsTheResultDialogWithItemCardsAndRefreshesTheScreen) {
    auto& weapons = Panel<PlayerWeaponsEquipPanel>();
    auto& records = Records(EquipItemType::Weapon);
    const auto bestBadges = [&] {
        std::vector<bool> shown;
        for (int i = 0; i < static_cast<int>(records.size()); ++i)
            shown.push_back(Badge(*weapons.Entry(i)->ItemInfo(), "BestBadge"));
        return shown;
    };
    // Computes the expected flags from the records at the moment of the call, so the same check
    // serves before and after the levels change. It needs at least one item, or the index would be
    // -1.
    const auto expectedBadges = [&] {
        std::vector<bool> shown(records.size(), false);
        shown[static_cast<std::size_t>(EquipItemList::BestIndex(*weapons.GearDatabase(), records))] = true;
        return shown;
    };
    EXPECT_EQ(bestBadges(), expectedBadges());

    Press(Footer().CharacterToggle().Toggle());
    Press(*Panel<MainCharacterPanel>().WeaponSlotButton());
    engine::Button& enhance = *weapons.GetEnhanceButton()->EnhButton();
    EXPECT_FALSE(enhance.interactable());
    records[0].UpdateAmount(7);  // merge costs 2 and 4: level 0 to 2, one copy left
    // Exactly the first merge cost: level 0 to 1 with no copy left.
    records[2].UpdateAmount(2);
    EXPECT_TRUE(enhance.interactable()) << "a ready item makes the button interactable at once";
    EXPECT_EQ(weapons.Entry(0)->AmountBar()->Text()->text(), "7");
    // The details still show the first item, which is one of the two that level up, so this text
    // has to change with the press.
    const std::string ownedBefore = weapons.Details()->OwnedText()->text();

    Press(enhance);
    auto& results = Panel<EnhanceResultPanel>();
    ASSERT_TRUE(Shown(results));
    EXPECT_EQ(records[0].ItemLevel, 2);
    EXPECT_EQ(records[2].ItemLevel, 1);
    // A row for each item that gained a level, in record order: items 0 and 2, with nothing for
    // the rest.
    ASSERT_EQ(results.Rows().size(), 2u);
    // Joins the two labels of a result card into one string. They count from 1, so saved levels 0
    // to 2 read as 1>3.
    const auto levels = [](const EquipItemInfo& card) {
        const engine::Transform& row = *card.transform().Find("Levels");
        return row.Find("From")->gameObject().GetComponent<engine::Label>()->text() + ">" +
               row.Find("To")->gameObject().GetComponent<engine::Label>()->text();
    };
    EXPECT_EQ(levels(*results.Rows()[0].Get()), "1>3");
    EXPECT_EQ(levels(*results.Rows()[1].Get()), "1>2");
    EXPECT_TRUE(results.Rows()[0]->transform().Find("Levels")->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(Alpha(*results.Rows()[0].Get()), 1.0f);
    EXPECT_EQ(weapons.Entry(0)->LevelText()->text(), "LVL. 3");
    EXPECT_NE(weapons.Details()->OwnedText()->text(), ownedBefore)
        << "the details show the new level's effects";
    EXPECT_EQ(bestBadges(), expectedBadges()) << "the best badge follows every change";

    Press(*results.transform().Find("Window/CloseButton")->gameObject().GetComponent<engine::Button>());
    EXPECT_FALSE(Shown(results));
    // Nothing ready: the rows are cleared and no dialog opens.
    Press(enhance);
    EXPECT_FALSE(Shown(results));
    // Item 0 kept 7 - 2 - 4 = 1 copy and item 2 none. The two rows of the previous result must not
    // linger.
    EXPECT_TRUE(results.Rows().empty());
}

TEST_F(EquipmentScreensTest, ASkillEquippedIntoSlotTwoAndMovedToSlotThreeFollowsWithItsObjectAndSkillButton) {
    Records(EquipItemType::Arsenal)[0].UpdateAmount(1);
    Records(EquipItemType::Arsenal)[1].UpdateAmount(1);
    PlayerSkillsPanel& skills = OpenSkills();
    ASSERT_TRUE(Shown(skills));
    auto& dialog = Panel<SkillSelectedItemPanel>();
    // Indexed like the slots, so button 2 shows what slot 2 holds.
    const auto& buttons = UI().GetPanel<MainGameplayPanel>().SkillButtons();

    Press(*skills.Entry(0)->Toggle());
    ASSERT_TRUE(Shown(dialog));
    // The steps below press this same entry again and again, and each press has to open the
    // dialog.
    EXPECT_FALSE(skills.Entry(0)->Toggle()->isOn()) << "an entry never stays selected";
    EXPECT_FALSE(dialog.DescriptionText()->text().empty());
    Press(*dialog.GetEquipButton()->Button());
    EXPECT_FALSE(Shown(dialog));
    EXPECT_TRUE(skills.IsInEquipMode());
    EXPECT_FALSE(Shown(*skills.ScrollContent())) << "equip mode hides the list";
    EXPECT_FLOAT_EQ(Alpha(*skills.EquipModeInfo()), 1.0f);

    Press(*skills.Slot(2)->SlotButton());
    EXPECT_FALSE(skills.IsInEquipMode());
    EXPECT_EQ(Records(EquipItemType::Arsenal)[0].EquipSlot, 2);
    EXPECT_NE(Player().Skills().Skill(2), nullptr);
    EXPECT_TRUE(buttons[2]->HasSkill()) << "the skill bar follows the slots";
    EXPECT_FLOAT_EQ(Alpha(*buttons[2]->ItemInfo()), 1.0f);

    EquipThroughDialog(skills, dialog, 0, 3);
    EXPECT_EQ(Records(EquipItemType::Arsenal)[0].EquipSlot, 3);
    EXPECT_EQ(Player().Skills().Skill(2), nullptr) << "slot 2's object is gone";
    EXPECT_NE(Player().Skills().Skill(3), nullptr);
    // The press went to slot 3, so slot 2 has to notice by itself that its item has left.
    EXPECT_EQ(skills.Slot(2)->CurrentSave(), nullptr);
    EXPECT_FLOAT_EQ(Alpha(*skills.Slot(2)->ItemInfo()), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(*buttons[2]->ItemInfo()), 0.0f);
    EXPECT_TRUE(buttons[3]->HasSkill());

    // Into its own slot again, then on to slot 4: slot 3 follows the skill once, so putting another skill
    // into slot 3 afterwards is not undone by a stale handler when the first one moves again.
    EquipThroughDialog(skills, dialog, 0, 3);
    EXPECT_EQ(Records(EquipItemType::Arsenal)[0].EquipSlot, 3);
    // Skill 0 moves from 3 to 4, skill 1 takes the freed slot 3, and skill 0 moves on to 5. At the
    // end skill 1 is in 3, skill 0 in 5, and slot 4 is empty.
    EquipThroughDialog(skills, dialog, 0, 4);
    EquipThroughDialog(skills, dialog, 1, 3);
    EquipThroughDialog(skills, dialog, 0, 5);
    EXPECT_EQ(Records(EquipItemType::Arsenal)[1].EquipSlot, 3);
    // Compares addresses: the slot holds a pointer to the squad's record, so the vector must not
    // reallocate while slots are in use.
    EXPECT_EQ(skills.Slot(3)->CurrentSave(), &Records(EquipItemType::Arsenal)[1]);
    EXPECT_FLOAT_EQ(Alpha(*skills.Slot(3)->ItemInfo()), 1.0f);
    EXPECT_NE(Player().Skills().Skill(3), nullptr);
    EXPECT_NE(Player().Skills().Skill(5), nullptr);
    EXPECT_EQ(Player().Skills().Skill(4), nullptr);
}

// Runs the same setup at quest 0, where slot 1 is open and slot 2 is still locked.
class LockedSlotsTest : public EquipmentScreensTest {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which stores the id and starts the game; set
        // afterwards, the level would have started with 20.
        questID = 0;
        EquipmentScreensTest::SetUp();
    }
};

TEST_F(LockedSlotsTest, ALockedSlotTakesNoPressAndEquipModeEndsByCancelOrByHidingTheScreen) {
    Records(EquipItemType::Arsenal)[0].UpdateAmount(1);
    PlayerSkillsPanel& skills = OpenSkills();
    auto& dialog = Panel<SkillSelectedItemPanel>();
    EquipSlotButton& slot2 = *skills.Slot(2);
    EXPECT_TRUE(slot2.IsLocked()) << "slot 2 opens with quest 3";
    EXPECT_FALSE(skills.Slot(1)->IsLocked());

    Press(*skills.Entry(0)->Toggle());
    Press(*dialog.GetEquipButton()->Button());
    EXPECT_EQ(TopAt(*slot2.SlotButton()), slot2.LockedImage()) << "the lock takes the press";
    EXPECT_EQ(Press(*slot2.SlotButton()), nullptr);
    // A press on the lock neither equips nor cancels: the player can still choose another slot.
    EXPECT_TRUE(skills.IsInEquipMode());
    EXPECT_EQ(Records(EquipItemType::Arsenal)[0].EquipSlot, -1);

    // Cancelling brings the list back and leaves the record as it was.
    Press(*skills.CancelButton());
    EXPECT_FALSE(skills.IsInEquipMode());
    EXPECT_TRUE(Shown(*skills.ScrollContent()));
    EXPECT_FLOAT_EQ(Alpha(*skills.EquipModeInfo()), 0.0f);

    Press(*skills.Entry(0)->Toggle());
    Press(*dialog.GetEquipButton()->Button());
    ASSERT_TRUE(skills.IsInEquipMode());
    // Switches the tab to its other view, which hides the skills screen while equip mode is on.
    Press(*Panel<MainCharacterPanel>().CharacterToggle());
    EXPECT_FALSE(Shown(skills));
    EXPECT_FALSE(skills.IsInEquipMode()) << "hiding the screen ends equip mode";
    // The slot is hidden now and no press could reach it, so its click event is raised directly.
    // Slot 1 is not locked, so an unchanged record shows that the slot no longer listens.
    skills.Slot(1)->SlotButton()->onClick.Raise();
    EXPECT_EQ(Records(EquipItemType::Arsenal)[0].EquipSlot, -1) << "the slots are disarmed";
}

TEST_F(EquipmentScreensTest, ACompanionSeatedThroughTheCompanionsTabJoinsTheCarAndAnotherReplacesIt) {
    Records(EquipItemType::Companion)[0].UpdateAmount(1);
    Records(EquipItemType::Companion)[1].UpdateAmount(1);
    Press(Footer().CompanionsToggle().Toggle());
    auto& companions = Panel<CompanionsPanel>();
    ASSERT_TRUE(Shown(companions));
    auto& dialog = Panel<CompanionSelectedItemPanel>();

    EquipThroughDialog(companions, dialog, 0, 0);
    // Kept for the comparison below and not dereferenced after the replacement, when the first
    // character may be gone.
    ShootingCharacter* first = Squad().Characters()[0].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Records(EquipItemType::Companion)[0].EquipSlot, 0);

    // The seat is taken already: the newcomer must get it and the previous record must go back to
    // -1.
    EquipThroughDialog(companions, dialog, 1, 0);
    Frames(1);
    ShootingCharacter* second = Squad().Characters()[0].Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(Records(EquipItemType::Companion)[0].EquipSlot, -1) << "the replaced companion leaves its seat";
    EXPECT_EQ(Records(EquipItemType::Companion)[1].EquipSlot, 0);
}

}  // namespace
