// The squad and the car: target choice, the per-frame step's aim and range rules, the dead player's early
// stop, companion seating with its bonus, equipment modifiers, camera setups, stats files, focus-lost saving
// and the car's enemy places and spawn points.

#include <gtest/gtest.h>

#include <functional>

#include "game/characters/CompanionCharacters.h"
#include "game/ui/stats/WorldStats.h"
#include "support/SquadCombatFixture.h"

namespace combat_test {
namespace {

using Vexmoor::EquipItemType;
using Vexmoor::Team;

// Tests arrange enemies and companions around the fixture's car, then either call the squad
// directly or hook UpdateSquad into each frame. That step counts down the attack timers, chooses a
// target, turns the aim and starts attacks, and it takes the enemies from the level's list, so
// that list must be kept in line with what a test destroys.
class SquadTest : public SquadCombatFixture {
protected:
    Vexmoor::Enemy& Spawn(const glm::vec3& at, float health = 100.0f) {
        return level->Spawn("Dreel", at, health, 1.0f);
    }
    // Keeps the database in a member because the returned reference points into it and is used
    // long after this call. An entry of another type makes the cast throw.
    const Vexmoor::CompanionItemData& Companion(std::size_t index) {
        companions = provider->CompanionsEquipDatabase.Get();
        return dynamic_cast<const Vexmoor::CompanionItemData&>(*companions->EquipDatas[index]);
    }
    void EveryFrame(std::function<void()> step) {
        runtime.AddFrameHook(engine::FramePhase::AfterUpdate, "test", std::move(step));
    }
    std::shared_ptr<const Vexmoor::ItemEquipDatabase> companions;
};

TEST_F(SquadTest, TargetIsTheLiveEnemyWithTheLeastZFirstOfEqualOnes) {
    Vexmoor::Enemy& far = Spawn({0.0f, 0.0f, -5.0f});
    Vexmoor::Enemy& nearA = Spawn({1.0f, 0.0f, -30.0f});
    Vexmoor::Enemy& nearB = Spawn({-1.0f, 0.0f, -30.0f});
    Vexmoor::Enemy& dead = Spawn({0.0f, 0.0f, -50.0f});
    dead.Damage(1000.0f, Team::Team1);
    // The choice goes by z alone and takes the smallest: -30 beats -5, and the dead enemy at -50
    // is passed over. Of the two at -30, the one earlier in the list wins.
    EXPECT_EQ(Vexmoor::CharacterSquad::GetClosestEnemy(level->enemies).Get(), &nearA);
    engine::Destroy(nearA.gameObject());
    Frames(1);
    // The list still holds the handle of the destroyed enemy, so the search has to skip entries
    // whose object is gone as well as the dead.
    EXPECT_EQ(Vexmoor::CharacterSquad::GetClosestEnemy(level->enemies).Get(), &nearB);
    nearB.Damage(1000.0f, Team::Team1);
    far.Damage(1000.0f, Team::Team1);
    // With nobody alive, or an empty list, the result is an empty handle, which callers must check
    // before use.
    EXPECT_FALSE(Vexmoor::CharacterSquad::GetClosestEnemy(level->enemies).IsValid());
    EXPECT_FALSE(Vexmoor::CharacterSquad::GetClosestEnemy({}).IsValid());
}

TEST_F(SquadTest, ReadyFighterWaitsForAimAndRange) {
    // Out of range (the player's reach is 45): the target is kept, the fighter stays ready.
    Vexmoor::Enemy& far = Spawn({0.0f, 0.0f, -80.0f});
    EveryFrame([this] { squad->UpdateSquad(level->enemies); });
    Frames(30);
    // Ready means that no attack was started: the target is chosen and kept, but the timer is not
    // touched until the enemy is within reach.
    EXPECT_TRUE(Player().IsAttackReady());
    EXPECT_EQ(Player().CurrentTarget().Get(), &far);

    // In range but to the side: not before the weapon has turned to within 5 degrees.
    engine::Destroy(far.gameObject());
    Frames(1);
    // Leaves the new enemy as the only candidate. At x 25 and z -8 it is about 26 from the origin,
    // within the reach of 45, so the aim is all that holds the attack back.
    level->enemies.clear();
    Vexmoor::Enemy& side = Spawn({25.0f, 0.0f, -8.0f});
    Frames(1);
    EXPECT_TRUE(Player().IsAttackReady()) << "the weapon still points behind the car";
    EXPECT_EQ(Player().CurrentTarget().Get(), &side);
    // More than one frame shows that the attack waited for the turn; fewer than 120 shows that the
    // turn was finished in time.
    const int frames = RunUntil([this] { return !Player().IsAttackReady(); }, 120);
    EXPECT_GT(frames, 1);
    EXPECT_LT(frames, 120) << "attacks once the aim has come round";
}

TEST_F(SquadTest, DeadPlayerStopsTheStepAtTheFirstReadyFighter) {
    // The seats matter. The step walks the fighters in seat order, so the ready one in seat 0 is
    // met before the busy one in seat 1. The other way round, the busy timer would be counted down
    // before the step could stop.
    Vexmoor::ShootingCharacter& ready =
        squad->AddCharacter(Companion(0), 0, squad->GetSaveData(EquipItemType::Companion)[0]);
    Vexmoor::ShootingCharacter& busy =
        squad->AddCharacter(Companion(1), 1, squad->GetSaveData(EquipItemType::Companion)[1]);
    Vexmoor::Enemy& enemy = Spawn({0.0f, 0.0f, -80.0f});
    busy.Attack(enemy);
    const float busyLeft = busy.TimeToNextAttack();
    // Takes exactly the health that is left, which is enough to kill.
    Player().Damage(Player().Health(), Team::Team2);
    ASSERT_FALSE(Player().IsAlive());
    const float regen = Player().CurrentHealthRegenTime();
    EveryFrame([this] { squad->UpdateSquad(level->enemies); });
    Frames(10);
    EXPECT_TRUE(ready.IsAttackReady());
    // Compared exactly: ten frames went by and the timer must not have been reached once.
    EXPECT_EQ(busy.TimeToNextAttack(), busyLeft) << "later seats are not counted down";
    EXPECT_EQ(Player().CurrentHealthRegenTime(), regen) << "no regeneration that frame";
    EXPECT_FALSE(ready.CurrentTarget().IsValid()) << "the step ended before targeting";
}

TEST_F(SquadTest, EnemyPlacesStandInRowsOfFour) {
    const glm::vec3 origin = car->GetEnemyPos(0);
    for (int n = 0; n < 8; ++n) {
        const glm::vec3 place = car->GetEnemyPos(n);
        // Place 5, for example, is column 1 of row 1, so it lies 2.5 to the side of place 0 and
        // 2.5 behind it. The row comes from an integer division, and each new row goes further
        // towards negative z.
        EXPECT_FLOAT_EQ(place.x, origin.x + 2.5f * static_cast<float>(n % 4)) << n;
        EXPECT_FLOAT_EQ(place.y, origin.y) << n;
        EXPECT_FLOAT_EQ(place.z, origin.z - 2.5f * static_cast<float>(n / 4)) << n;
    }
}

TEST_F(SquadTest, SpawnPointsAreBesideAndBehindTheCar) {
    auto script = std::make_shared<engine::ScriptedRandom>();
    engine::Random::SetSource(script);
    const float carZ = car->transform().position().z;
    // Each spawn point draws a side first and then a distance, so the pushes come in pairs and in
    // that order. Side 1 is x +10 and side 0 is x -10; the distance is subtracted from the car's
    // z.
    script->PushInt(1).PushFloat(55.0f).PushInt(0).PushFloat(65.0f);
    const glm::vec3 right = car->GetEnemyPosForSpawn();
    const glm::vec3 left = car->GetEnemyPosForSpawn();
    EXPECT_FLOAT_EQ(right.x, 10.0f);
    EXPECT_FLOAT_EQ(right.z, carZ - 55.0f);
    EXPECT_FLOAT_EQ(left.x, -10.0f);
    EXPECT_FLOAT_EQ(left.z, carZ - 65.0f);
    // Spawn points share the height of the enemy places.
    EXPECT_FLOAT_EQ(left.y, car->GetEnemyPos(0).y);
}

TEST_F(SquadTest, CompanionBonusIsAShareOfThePlayersPowerAndFollowsItsLevel) {
    // Power at the start values: 1 x (10 + 0.1 x 120) = 22. The Rocketeer's row 0 gives 20 %, row 1 25 %.
    auto& record = squad->GetSaveData(EquipItemType::Companion)[3];
    const Vexmoor::CompanionItemData& item = Companion(3);
    Vexmoor::ShootingCharacter& companion = squad->AddCharacter(item, 1, record);
    EXPECT_NE(dynamic_cast<Vexmoor::RocketShootingCharacter*>(&companion), nullptr);
    // The 25 is the companion's own attack; 20 % of the player's power of 22 adds 4.4.
    EXPECT_NEAR(companion.CharacterStats().AttackDamage.Value(), 25.0f + 4.4f, 1e-4f);
    EXPECT_FLOAT_EQ(companion.CharacterStats().AttackSpeed.Value(), item.AttackSpeed);
    EXPECT_EQ(companion.transform().localPosition(), car->GetCharacterPosition(1));
    EXPECT_TRUE(companion.CharacterAnimator()->GetBool("Crouch")) << "seats 0 and 1 crouch";

    // The record alone changes, and the seated companion picks up the new share of 25 %, 5.5,
    // without being added again.
    record.UpdateLevel(1, 4);
    EXPECT_NEAR(companion.CharacterStats().AttackDamage.Value(), 25.0f + 5.5f, 1e-4f);

    // Removed with the companion: the record's later changes reach nothing.
    const std::shared_ptr<Vexmoor::ShootingCharacter::Stats> stats = companion.SharedStats();
    // The companion is destroyed here, so its reference must not be used any more. The shared
    // stats taken beforehand stay readable.
    squad->RemoveCharacterFromPos(1);
    Frames(1);
    EXPECT_FALSE(squad->Characters()[1].IsValid());
    // Back at level 0 the share would be 4.4 again. The value staying at 30.5 shows that the
    // removed companion's stats no longer listen to the record.
    record.UpdateLevel(0, 2);
    EXPECT_NEAR(stats->AttackDamage.Value(), 25.0f + 5.5f, 1e-4f);
}

TEST_F(SquadTest, SetCharacterSeatsChangesAndEmptiesASlot) {
    auto& records = squad->GetSaveData(EquipItemType::Companion);
    squad->SetCharacter(&Companion(0), provider, records[0], 4);
    Vexmoor::ShootingCharacter* first = squad->Characters()[4].Get();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<Vexmoor::BulletShootingCharacter*>(first), nullptr);
    // Seating someone in an occupied seat replaces the fighter there. The check after it compares
    // addresses only, since the first companion must not be read any more.
    squad->SetCharacter(&Companion(3), provider, records[3], 4);
    Frames(1);
    Vexmoor::ShootingCharacter* second = squad->Characters()[4].Get();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The list has a fixed six entries, five companion seats and the player's, and an empty seat
    // is an invalid handle in its place. Emptying a seat therefore does not shift the others.
    EXPECT_EQ(squad->Characters().size(), 6u);
    squad->SetCharacter(nullptr, provider, records[3], 4);
    Frames(1);
    EXPECT_FALSE(squad->Characters()[4].IsValid());
    EXPECT_THROW(squad->SetCharacter(&Companion(0), provider, records[0], 5), std::out_of_range)
        << "seat 5 is the player's";
}

TEST_F(SquadTest, WeaponRecordModifierFollowsItsEquipSlot) {
    // Weapon 0: row 0 owns 1 %, equipped 5 %.
    auto& record = squad->GetSaveData(EquipItemType::Weapon)[0];
    const float base = Player().CharacterStats().AttackDamage.Value();
    // Owning the weapon is enough for the 1 %, even before it is equipped.
    record.UpdateAmount(1);  // the first copy unlocks it
    EXPECT_NEAR(Player().CharacterStats().AttackDamage.Value(), base * 1.01f, 1e-4f);
    record.SetEquipSlot(0);
    // The equipped effect takes the place of the owned one and does not stack with it: from a base
    // of 10 the value goes to 10.1, then 10.5, and back to 10.1 when the weapon is taken off.
    EXPECT_NEAR(Player().CharacterStats().AttackDamage.Value(), base * 1.05f, 1e-4f);
    record.SetEquipSlot(-1);
    EXPECT_NEAR(Player().CharacterStats().AttackDamage.Value(), base * 1.01f, 1e-4f);

    // Equipping another weapon gives the player that weapon.
    auto& rifle = squad->GetSaveData(EquipItemType::Weapon)[2];
    rifle.UpdateAmount(1);
    rifle.SetEquipSlot(0);
    EXPECT_EQ(Player().Arsenal().CurrentWeaponModelID(), 2);

    // Shields raise HP and show the shield.
    auto& shield = squad->GetSaveData(EquipItemType::Shield)[1];
    const float hp = Player().CharacterStats().Health.Value();
    shield.UpdateAmount(1);
    // One slot change has to reach three places: the health stat, the shield model on the player,
    // and the player's maximum health.
    shield.SetEquipSlot(0);
    EXPECT_NEAR(Player().CharacterStats().Health.Value(), hp * 1.08f, 1e-3f);
    EXPECT_TRUE(Player().ShieldModels()[1]->activeSelf());
    EXPECT_NEAR(Player().MaxHealth(), hp * 1.08f, 1e-3f) << "the player's maximum follows the stat";
}

TEST_F(SquadTest, SwitchingTheCameraSetupReseatsCrouchesAndShowsItsWorldStats) {
    squad->AddCharacter(Companion(0), 3, squad->GetSaveData(EquipItemType::Companion)[0]);
    // The setup is read from the saved preference, so the ID has to be stored before
    // SetCameraSettings is called.
    Vexmoor::PrefsSaver::CameraSetupID(1);
    squad->SetCameraSettings();
    // Seats belong to a setup, so the player and the companion must both move to the positions the
    // car now reports.
    EXPECT_EQ(Player().transform().localPosition(), car->PlayerPosition());
    EXPECT_EQ(squad->Characters()[3]->transform().localPosition(), car->GetCharacterPosition(3));
    EXPECT_TRUE(Player().CharacterAnimator()->GetBool("Crouch"));
    for (std::size_t s = 0; s < car->Setups().size(); ++s) {
        // Exactly one setup's world stats may be visible. The gameplay panel has to point at the
        // same one, or it would feed a hidden display.
        EXPECT_EQ(car->Setups()[s].WorldStats->gameObject().activeSelf(), s == 1) << s;
    }
    EXPECT_EQ(ui->GetPanel<Vexmoor::MainGameplayPanel>().CurrentWorldStats(),
              car->Setups()[1].WorldStats.Get());
    auto& cameras = Vexmoor::ServiceContainer::Instance().Get<Vexmoor::CameraService>();
    EXPECT_EQ(cameras.CurrentVirtualCamera()->followOffset(), config->CameraSetups[1].CameraOffset);
    EXPECT_EQ(cameras.CurrentVirtualCamera()->follow().Get(), &car->transform());

    Vexmoor::PrefsSaver::CameraSetupID(2);
    squad->SetCameraSettings();
    // Whether the player crouches depends on the setup: 1 crouches and 2 stands, so the flag must
    // also be cleared and not just set.
    EXPECT_FALSE(Player().CharacterAnimator()->GetBool("Crouch"));
    Vexmoor::PrefsSaver::CameraSetupID(9);  // a saved id beyond the setups reads as setup 0
    EXPECT_NO_THROW(squad->SetCameraSettings());
    EXPECT_TRUE(car->Setups()[0].WorldStats->gameObject().activeSelf());
}

TEST_F(SquadTest, CameraSwitchCyclesThroughTheSetups) {
    squad->InitUI(provider, *ui);
    auto& panel = ui->GetPanel<Vexmoor::MainGameplayPanel>();
    // The label is the setup ID plus one, so the saved 0 reads as 1.
    EXPECT_EQ(panel.CameraSetupSwitchText()->text(), "1");
    std::vector<std::string> labels;
    std::vector<int> saved;
    // Four clicks on three setups go once past the end, which shows the wrap from ID 2 to 0. The
    // choice is saved on each click.
    for (int i = 0; i < 4; ++i) {
        panel.CameraSetupSwitchButton()->onClick.Raise();
        labels.push_back(panel.CameraSetupSwitchText()->text());
        saved.push_back(Vexmoor::PrefsSaver::CameraSetupID());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"2", "3", "1", "2"}));
    EXPECT_EQ(saved, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(SquadTest, InitUIFillsTheScreensAndEnhanceButtonsFollowReadiness) {
    squad->InitUI(provider, *ui);
    auto& weapons = ui->GetPanel<Vexmoor::PlayerWeaponsEquipPanel>();
    // Addresses are compared on purpose: the screens have to work on the squad's own records,
    // because a copy would miss later changes to amounts, levels and slots.
    EXPECT_EQ(weapons.SaveData(), &squad->GetSaveData(EquipItemType::Weapon));
    EXPECT_EQ(ui->GetPanel<Vexmoor::PlayerShieldsEquipPanel>().SaveData(),
              &squad->GetSaveData(EquipItemType::Shield));
    EXPECT_EQ(ui->GetPanel<Vexmoor::PlayerSkillsPanel>().Skills(), &Player().Skills());
    EXPECT_EQ(ui->GetPanel<Vexmoor::CompanionsPanel>().SaveData(),
              &squad->GetSaveData(EquipItemType::Companion));
    EXPECT_EQ(ui->GetPanel<Vexmoor::SummonPanel>().Squad().Get(), squad);
    EXPECT_NEAR(ui->GetPanel<Vexmoor::PlayerStatsPanel>().Stats()->Power(), 22.0f, 1e-4f);

    // Weapon 0 needs 2 copies for level 1: the button turns interactable when it gets them.
    engine::Button* enhance = weapons.GetEnhanceButton()->EnhButton();
    EXPECT_FALSE(enhance->interactable());
    auto& record = squad->GetSaveData(EquipItemType::Weapon)[0];
    // Adds exactly the number of copies the next level asks for. The button reacts to the record's
    // change without the panel being opened again.
    record.UpdateAmount(record.AmountForNextLevel);
    EXPECT_TRUE(enhance->interactable());
    auto& results = ui->GetPanel<Vexmoor::EnhanceResultPanel>();
    ASSERT_FALSE(results.gameObject().activeSelf());
    enhance->onClick.Raise();
    EXPECT_EQ(record.ItemLevel, 1);
    EXPECT_TRUE(results.gameObject().activeSelf()) << "something was enhanced: the dialog opens";
    // Closed by hand so that the second click starts from a hidden dialog. Raise fires the click
    // event directly, so the handler itself has to cope with having nothing to enhance.
    results.DisablePanel();
    enhance->onClick.Raise();
    EXPECT_FALSE(results.gameObject().activeSelf()) << "nothing ready: no dialog";
}

TEST_F(SquadTest, StatsComeFromTheFighterStatsFile) {
    auto& saves = Vexmoor::ServiceContainer::Instance().Get<Vexmoor::SaveService>();
    // A separate stats object is written under the name Player, so the level can reach the fighter
    // only through the stored file.
    Vexmoor::ShootingCharacter::Stats stats;
    stats.AttackDamage.StatLevel(3);
    saves.SaveCharacterStats(stats, "Player");
    squad->LoadCharacters();
    EXPECT_EQ(Player().CharacterStats().AttackDamage.StatLevel(), 3);
    // The base value follows from the level, so loading has to bring back both together.
    EXPECT_FLOAT_EQ(Player().CharacterStats().AttackDamage.BaseValue(), stats.AttackDamage.BaseValue());
}

TEST_F(SquadTest, LosingFocusSavesTheEquipmentFiles) {
    // The third skill gets seven copies in memory only; losing focus is what writes them out. They
    // are read back through the save service, so the check looks at the stored data and not at the
    // live records.
    squad->GetSaveData(EquipItemType::Arsenal)[2].UpdateAmount(7);
    runtime.SetApplicationFocus(false);
    auto& saves = Vexmoor::ServiceContainer::Instance().Get<Vexmoor::SaveService>();
    const auto stored = saves.LoadEquipItems<Vexmoor::EquipItemSaveData>("PlayerSkills");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ((*stored)[2].Amount, 7);
    // Adding copies also unlocked the item, and that flag has to be stored with the amount.
    EXPECT_TRUE((*stored)[2].IsUnlocked);
}

TEST_F(SquadTest, LaterLevelsTakeTheCarAndReseatTheFighters) {
    engine::GameObject& nextLevelObject = engine::GameObject::Create("NextLevel");
    TestLevel& next = nextLevelObject.AddComponent<TestLevel>();
    // The squad and the car must be taken out of the level first, since destroying an object
    // destroys its children with it.
    squad->SetSquadParent(nullptr);
    engine::Destroy(level->gameObject());
    Frames(1);
    ASSERT_NE(squad->GetCar(), nullptr) << "the car hung at the scene root";
    // Put in a wrong place on purpose, so that the check after Init can only pass if the fighters
    // were seated again.
    Player().transform().localPosition(glm::vec3(5.0f, 5.0f, 5.0f));
    squad->Init(*car, provider, *projectiles, config, *ui, next);
    EXPECT_EQ(car->transform().parent(), &next.transform());
    EXPECT_EQ(Player().transform().localPosition(), car->PlayerPosition());
    // The same player object carries over to the new level; it is not created anew.
    EXPECT_EQ(squad->Player(), &Player());
}

TEST_F(SquadTest, MovingCarDrivesForwardAndSways) {
    const float z0 = car->transform().position().z;
    EveryFrame([this] { car->MoveCar(config->CarSpeed); });
    Frames(60);
    const float z1 = car->transform().position().z;
    // One second of driving at the configured speed, with a small allowance.
    EXPECT_NEAR(z1 - z0, config->CarSpeed * 1.0f, 0.2f);
    const float yaw = car->transform().eulerAngles().y;
    // Euler angles run from 0 to 360, so a slight turn to the other side reads as, say, 359.5.
    // Folding it to -0.5 lets the sway of at most 0.75 degrees be checked on both sides.
    const float sway = yaw > 180.0f ? yaw - 360.0f : yaw;
    EXPECT_LE(std::abs(sway), 0.75f + 1e-3f);
}

// The squad feeds the quest tracker: summon counters and the player's stat levels.
class SquadQuestTest : public SquadTest {
protected:
    // The quests have to be registered, and the provider hook set, before the base setup runs,
    // because that is where the provider is built and the squad takes its quests. The order counts
    // too: the summon quest is index 0 and runs first, and the stat quest is index 1.
    void SetUp() override {
        auto quests = std::make_shared<Vexmoor::QuestDatabase>();
        auto summon = std::make_shared<Vexmoor::SummonQuestData>();
        summon->QuestType = Vexmoor::QuestType::summon;
        summon->SummonType = EquipItemType::Arsenal;
        summon->TargetQuestValue = 3;
        auto stat = std::make_shared<Vexmoor::StatQuestData>();
        stat->QuestType = Vexmoor::QuestType::enhanceStat;
        stat->StatType = Vexmoor::StatType::ATK;
        stat->TargetQuestValue = 2;
        quests->Quests = {summon, stat};
        engine::Resources::Register<Vexmoor::QuestDatabase>("Test/Quests", quests);
        adjustProvider = [](Vexmoor::AssetProvider& p) {
            p.QuestDatabase = Vexmoor::AssetRef<Vexmoor::QuestDatabase>("Test/Quests");
        };
        SquadTest::SetUp();
    }
    Vexmoor::PlayerQuests& Quests() { return *squad->Quests(); }
};

TEST_F(SquadQuestTest, SummonsAndStatLevelsFeedTheRunningQuest) {
    ASSERT_NE(Quests().CurrentQuest(), nullptr);
    // Summons count by the number of items and not by call: two and then one make the three the
    // quest asks for.
    squad->RandomAndUnlockEquipItems(EquipItemType::Arsenal, 2, *provider);
    EXPECT_EQ(Quests().ObjectiveText()->text(), "Buy 3 items in arsenal");
    EXPECT_EQ(Quests().ProgressText()->text(), "(2/3)");
    EXPECT_FALSE(Quests().QuestReadyToComplete());
    squad->RandomAndUnlockEquipItems(EquipItemType::Arsenal, 1, *provider);
    EXPECT_EQ(Quests().ProgressText()->text(), "(3/3)");
    EXPECT_TRUE(Quests().QuestReadyToComplete());

    // The next quest asks for ATK level 2: fed at once when shown, then on every level change.
    Quests().SetQuestData(1);
    EXPECT_EQ(Quests().ObjectiveText()->text(), "Enhance ATK To 2");
    // The current level 0 is shown as soon as the quest appears, without waiting for a change.
    EXPECT_EQ(Quests().ProgressText()->text(), "(0/2)");
    Player().CharacterStats().Health.StatLevel(5);
    EXPECT_EQ(Quests().ProgressText()->text(), "(0/2)") << "another stat feeds nothing";
    // ATK in the quest data is matched to the AttackDamage stat. Reaching the target level makes
    // the quest ready at once, with no frame stepped in between.
    Player().CharacterStats().AttackDamage.StatLevel(2);
    EXPECT_EQ(Quests().ProgressText()->text(), "(2/2)");
    EXPECT_TRUE(Quests().QuestReadyToComplete());
}

}  // namespace
}  // namespace combat_test
