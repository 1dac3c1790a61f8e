// The skill bar on the player's real skills: a skill button's ready / duration / cooldown cycle after a
// press, presses that start nothing, the card an equip slot fills, and the automatic use, which passes by a
// ready button over an empty slot instead of stalling there.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/ui/Factory.h"
#include "engine/ui/InputDriver.h"
#include "game/characters/skills/PlayerSkillBase.h"
#include "game/characters/skills/PlayerSkills.h"
#include "game/core/PrefsSaver.h"
#include "game/core/ShellContent.h"
#include "game/ui/MainGameplayPanel.h"
#include "game/ui/SkillButton.h"
#include "game/ui/canvas/BonusLevelBuilders.h"
#include "game/ui/canvas/DisplayBuilder.h"
#include "game/ui/canvas/GameCanvas.h"
#include "game/ui/canvas/UiLook.h"
#include "game/ui/canvas/WidgetBuilders.h"
#include "game/ui/items/EquipItemInfo.h"
#include "support/SquadCombatFixture.h"
#include "ui_panels_fixture.h"

namespace {

using namespace Vexmoor;
using combat_test::kFrame;

// An equip slot as far as the skill bar sees it: its equip event.
struct FakeSlot {
    // The skill bar subscribes to this event, so raising it does what equipping an item would: it
    // hands over the item, the provider and the item's save data. The tests pass null for the save
    // data.
    engine::Event<std::shared_ptr<const EquipItemData>, std::shared_ptr<const AssetProvider>,
                  EquipItemSaveData*>
        OnSlotEquip;
};

// Positions in the skill database's item list, also used to index the saved items, so they must
// follow the order of that list.
enum SkillIndex { Dynamite = 0, Rocket = 5 };

// Offers two setups: MakeButton puts single buttons on a bare canvas, while MakeDisplay builds the
// whole gameplay panel with its slots. In both, the skill objects are added separately through
// Slot, so a button can have an item without a skill to start.
class SkillBarTest : public combat_test::SquadCombatFixture {
protected:
    void SetUp() override {
        // Must come first, because the lines below use the provider and the runtime it sets up.
        SquadCombatFixture::SetUp();
        skills = provider->SkillsEquipDatabase.Get();
        screen = &engine::ui::CreateCanvas("Screen");
        input = std::make_unique<engine::InputDriver>(runtime);
    }

    // Database item `index` with the given duration and cooldown.
    std::shared_ptr<const SkillItemData> Data(int index, float duration, float cooldown) {
        // Works on a copy, since the database item is shared and const and other tests must not
        // see the changed times. The index has to name a skill item, as the result of the cast is
        // used unchecked.
        auto data = std::make_shared<SkillItemData>(*std::dynamic_pointer_cast<const SkillItemData>(
            skills->EquipDatas[static_cast<std::size_t>(index)]));
        data->SkillDurationTime = duration;
        data->SkillCooldownTime = cooldown;
        return data;
    }
    // Puts the skill object of database item `index` into `slot` of the player's skills.
    void Slot(int index, int slot) {
        const auto& item = skills->EquipDatas[static_cast<std::size_t>(index)];
        const auto data = std::dynamic_pointer_cast<const SkillItemData>(item);
        // The skill object is made from the item's own prefab template, as a child of the player.
        // It then gets its item and its save entry, both found by the same index, before it is
        // added to the player's skills.
        PlayerSkillBase& skill = engine::Instantiate<PlayerSkillBase>(runtime.FindTemplate(data->SkillPrefab),
                                                                      &Player().transform());
        skill.InitSkill(Player().SharedStats(), engine::Handle<CharacterSquad>(squad), provider, config,
                        item);
        skill.UpdateSave(&squad->GetSaveData(EquipItemType::Arsenal)[static_cast<std::size_t>(index)]);
        Player().Skills().AddSkill(slot, skill);
    }
    // The id is both the button's number and the slot it starts, so MakeButton(1) presses what
    // Slot(index, 1) put in place.
    SkillButton& MakeButton(int id) {
        SkillButton& button = canvas::BuildSkillButton(
            *UiLook::Game(), "Display/SkillBar/Skill" + std::to_string(id), screen->rectTransform());
        button.Init(Player().Skills(), id);
        return button;
    }
    // The game's canvas registered with the UI root, its display's skill buttons bound to `slots` and the
    // player's skills.
    MainGameplayPanel& MakeDisplay() {
        // The audio service and the bonus item template are registered before the canvas is built
        // and its panels are initialised.
        ServiceContainer::Instance().Set<AudioService>(uipanels::MakeAudioService());
        runtime.RegisterTemplate(
            std::string(ShellNames::BonusLevelItemTemplate),
            []() -> engine::GameObject& { return canvas::BuildBonusLevelItemTemplate(); });
        engine::Canvas& gameCanvas = *canvas::BuildGameCanvas().GetComponent<engine::Canvas>();
        ui->InitPanels(gameCanvas);
        MainGameplayPanel& display = ui->GetPanel<MainGameplayPanel>();
        std::vector<FakeSlot*> slotPointers;
        for (FakeSlot& slot : slots)
            slotPointers.push_back(&slot);
        // Hands over pointers to the fixture's own slots, so raising an event on slots[1] later
        // reaches button 1.
        display.InitSkillButtons(slotPointers, Player().Skills());
        return display;
    }
    // Without a display only the runtime advances. With one, its OnUpdate follows each step, and
    // that is where automatic use gets its chance. The half added before the cast rounds to the
    // nearest frame, so Seconds(kFrame) is exactly one frame.
    void Seconds(float seconds, MainGameplayPanel* display = nullptr) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            runtime.Step(kFrame);
            if (display != nullptr)
                display->OnUpdate();
        }
    }

    std::shared_ptr<const ItemEquipDatabase> skills;
    engine::Canvas* screen = nullptr;
    std::unique_ptr<engine::InputDriver> input;
    // Sized once and not changed afterwards, because MakeDisplay takes the addresses of the
    // elements.
    std::vector<FakeSlot> slots = std::vector<FakeSlot>(3);
};

// With a duration of 3 s and a cooldown of 10 s, the duration tint runs for 3 + 2 = 5 s and the
// cooldown follows from 5 s to 15 s, when the button is ready again.
TEST_F(SkillBarTest, APressRunsTheDurationPlusTwoSecondsAndThenTheCooldown) {
    Slot(Rocket, 0);
    SkillButton& button = MakeButton(0);
    button.SetItemInfo(Data(Rocket, 3.0f, 10.0f), provider, nullptr);
    EXPECT_TRUE(button.IsReady());
    EXPECT_FLOAT_EQ(button.ItemInfo()->Group()->alpha(), 1.0f) << "the card shows the skill";

    // No frame is run between the press and the checks, so the button must lock and show the full
    // tint within the press itself.
    input->Click(*button.Button());
    EXPECT_TRUE(Player().Skills().UsingSkill);
    EXPECT_FALSE(button.IsReady());
    EXPECT_FALSE(button.Button()->interactable());
    EXPECT_TRUE(button.DurationTint()->enabled());
    EXPECT_FLOAT_EQ(button.DurationTint()->fillAmount(), 1.0f);
    EXPECT_FALSE(button.CooldownTint()->enabled());

    Seconds(2.5f);
    EXPECT_NEAR(button.DurationTint()->fillAmount(), 0.5f, 0.01f) << "linear over 3 + 2 s";
    // Now 5.1 s after the press, just past the change from duration to cooldown.
    Seconds(2.6f);
    EXPECT_FALSE(button.DurationTint()->enabled());
    EXPECT_TRUE(button.CooldownTint()->enabled());
    EXPECT_FALSE(button.IsReady());
    Seconds(5.0f);
    // At 10.1 s the cooldown is 5.1 s old, so the fill is a little off one half, which the wider
    // tolerance allows for.
    EXPECT_NEAR(button.CooldownTint()->fillAmount(), 0.5f, 0.02f) << "linear over 10 s";
    // A press of the player while not ready is ignored (the sequence of the first press is over by now).
    ASSERT_FALSE(Player().Skills().UsingSkill);
    // UsingSkill was false just before, so finding it still false shows that this press started
    // nothing.
    input->Click(*button.Button());
    EXPECT_FALSE(Player().Skills().UsingSkill);
    Seconds(4.7f);  // 14.8 s after the press
    EXPECT_FALSE(button.IsReady());
    // Reaches about 15.2 s. Together with the look at 14.8 s, this pins the end of the cooldown to
    // a 0.4 s window.
    Seconds(0.4f);
    EXPECT_TRUE(button.IsReady());
    EXPECT_TRUE(button.Button()->interactable());
    EXPECT_FALSE(button.CooldownTint()->enabled());
}

TEST_F(SkillBarTest, APressThatStartsNoSkillLeavesTheButtonReady) {
    Slot(Rocket, 0);
    Slot(Dynamite, 1);
    SkillButton& first = MakeButton(0);
    SkillButton& second = MakeButton(1);
    SkillButton& empty = MakeButton(2);
    first.SetItemInfo(Data(Rocket, 1.0f, 1.0f), provider, nullptr);
    second.SetItemInfo(Data(Dynamite, 1.0f, 1.0f), provider, nullptr);
    empty.SetItemInfo(Data(Dynamite, 1.0f, 1.0f), provider, nullptr);

    // Pressed first, while no skill is running, so the missing skill object is the one reason for
    // the refusal.
    input->Click(*empty.Button());
    EXPECT_TRUE(empty.IsReady()) << "no skill object in the slot";
    input->Click(*first.Button());
    // Follows the first press without a frame between them, so the first skill is certainly still
    // in use. The refused button must not start its own duration or cooldown.
    input->Click(*second.Button());
    EXPECT_FALSE(first.IsReady());
    EXPECT_TRUE(second.IsReady()) << "another skill was running";
}

TEST_F(SkillBarTest, AnEmptiedSlotClearsTheCardAndKeepsTheStoredSkill) {
    SkillButton& button = MakeButton(0);
    const auto data = Data(Rocket, 1.0f, 1.0f);
    button.SetItemInfo(data, provider, nullptr);
    button.SetItemInfo(nullptr, provider, nullptr);
    // Taking the item out hides the card by its alpha, while the data stored last stays readable.
    EXPECT_FLOAT_EQ(button.ItemInfo()->Group()->alpha(), 0.0f);
    EXPECT_EQ(button.SkillData(), data);
    // A slot item that is no skill stores none.
    button.SetItemInfo(provider->WeaponEquipDatabase.Get()->EquipDatas.front(), provider, nullptr);
    EXPECT_EQ(button.SkillData(), nullptr);
    // The card is filled from any equip item, so a weapon shows on it even though it leaves no
    // skill to use.
    EXPECT_FLOAT_EQ(button.ItemInfo()->Group()->alpha(), 1.0f);
}

TEST_F(SkillBarTest, TheSlotsFillTheirButtonsAndTooManySlotsAreRefused) {
    MainGameplayPanel& display = MakeDisplay();
    // Raises one slot's event and then looks at two buttons, so a slot wired to the wrong button
    // or to all of them would show.
    slots[1].OnSlotEquip.Raise(Data(Rocket, 1.0f, 1.0f), provider, nullptr);
    EXPECT_NE(display.SkillButtons()[1]->SkillData(), nullptr);
    EXPECT_EQ(display.SkillButtons()[0]->SkillData(), nullptr);
    // One slot more than there are buttons, which is the smallest list that must be refused. The
    // display has already been bound to its three slots by then.
    std::vector<FakeSlot> many(canvas::SkillButtonCount + 1);
    std::vector<FakeSlot*> pointers;
    for (FakeSlot& slot : many)
        pointers.push_back(&slot);
    EXPECT_THROW(display.InitSkillButtons(pointers, Player().Skills()), std::logic_error);
}

TEST_F(SkillBarTest, AutomaticUsePassesAReadyButtonOverAnEmptySlot) {
    Slot(Rocket, 1);
    MainGameplayPanel& display = MakeDisplay();
    // Button 0 has a skill item but its slot holds no skill object; button 1 is usable.
    slots[0].OnSlotEquip.Raise(Data(Dynamite, 1.0f, 1.0f), provider, nullptr);
    slots[1].OnSlotEquip.Raise(Data(Rocket, 1.0f, 1.0f), provider, nullptr);
    const SkillButton& first = *display.SkillButtons()[0];
    const SkillButton& second = *display.SkillButtons()[1];

    // The display is updated all this time with two ready buttons, so the second one staying ready
    // shows that the toggle holds automatic use back.
    Seconds(0.5f, &display);
    EXPECT_TRUE(second.IsReady()) << "automatic use is off";

    display.AutoUseToggle()->isOn(true);
    // A single frame is enough only if the scan tries button 0, sees that nothing started and goes
    // on to button 1 in the same pass. A scan that stopped at the first ready button would try
    // button 0 again on each update and never reach the usable skill.
    Seconds(kFrame, &display);
    EXPECT_TRUE(first.IsReady());
    EXPECT_FALSE(second.IsReady()) << "the scan went past the empty slot";
    EXPECT_TRUE(Player().Skills().UsingSkill);
    // Switching the toggle also stores the choice as a preference.
    EXPECT_TRUE(PrefsSaver::IsAutoSkillUse());
}

}  // namespace
