// Player skills: the sequence around each skill (skill weapon, UsingSkill, the second after), the six skills'
// timings and shots, and the guards: one sequence at a time, an empty slot, a skill removed mid-sequence.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "game/characters/skills/BurstSkills.h"
#include "game/characters/skills/RPGSkill.h"
#include "game/characters/skills/ThrowSkills.h"
#include "support/SquadCombatFixture.h"

namespace combat_test {
namespace {

using Vexmoor::EquipItemType;

// Skill indices of the skills database.
enum SkillIndex { Dynamite = 0, Grenade = 1, SecondGun = 2, Rifle = 3, M16 = 4, Rocket = 5 };

// Slot builds a skill from its database item and puts it into the player's slot; UseSkill then
// starts the timed sequence, and tests step frames until UsingSkill clears or a projectile
// appears. Projectiles are updated in every frame, so shots land while a sequence is still
// running.
class SkillTest : public SquadCombatFixture {
protected:
    // The base setup comes first, as the provider and the projectiles used here are taken from the
    // base fixture.
    void SetUp() override {
        SquadCombatFixture::SetUp();
        skills = provider->SkillsEquipDatabase.Get();
        runtime.AddFrameHook(engine::FramePhase::AfterUpdate, "projectiles",
                             [this] { projectiles->UpdateProjectiles(); });
    }

    // The cast gives null when the item is not a skill. Slot reads the result without checking it,
    // so pass only indices of the enum above.
    std::shared_ptr<const Vexmoor::SkillItemData> Data(int index) {
        return std::dynamic_pointer_cast<const Vexmoor::SkillItemData>(
            skills->EquipDatas[static_cast<std::size_t>(index)]);
    }

    // Slots the skill of database item `index` into `slot`.
    Vexmoor::PlayerSkillBase& Slot(int index, int slot = 0) {
        // The skill gets its stats, squad and item data first, then its save record, and goes into
        // the slot last. The record is found under the same index as the database item, so both
        // lists have to keep the same order.
        const auto data = Data(index);
        Vexmoor::PlayerSkillBase& skill = engine::Instantiate<Vexmoor::PlayerSkillBase>(
            runtime.FindTemplate(data->SkillPrefab), &Player().transform());
        skill.InitSkill(Player().SharedStats(), engine::Handle<Vexmoor::CharacterSquad>(squad), provider,
                        config, skills->EquipDatas[static_cast<std::size_t>(index)]);
        skill.UpdateSave(&squad->GetSaveData(EquipItemType::Arsenal)[static_cast<std::size_t>(index)]);
        Player().Skills().AddSkill(slot, skill);
        return skill;
    }

    Vexmoor::PlayerSkills& Skills() { return Player().Skills(); }

    // Seconds of game time until UsingSkill clears after a start.
    float BusyTime() {
        // The limit of 1200 frames is 20 s, well beyond the sequences timed here, so one that
        // never ends fails its time check and does not hang the run.
        const int frames = RunUntil([this] { return !Skills().UsingSkill; }, 60 * 20);
        return static_cast<float>(frames) * kFrame;
    }

    std::size_t Grenades() { return projectiles->GrenadePool().ActiveObjects.size(); }
    std::size_t Dynamites() { return projectiles->DynamitePool().ActiveObjects.size(); }
    std::size_t Rockets() { return projectiles->RocketPool().ActiveObjects.size(); }

    std::shared_ptr<const Vexmoor::ItemEquipDatabase> skills;
};

TEST_F(SkillTest, EmptySlotAndMissingDataStartNothing) {
    EXPECT_FALSE(Skills().UseSkill(0, Data(Rocket)));
    // A slot number that was never filled is refused with false, just like the empty slot 0, and
    // does not throw.
    EXPECT_FALSE(Skills().UseSkill(7, Data(Rocket)));
    EXPECT_FALSE(Skills().UsingSkill);
    // With the slot now filled, the missing item data is the one reason left to refuse.
    Slot(Rocket, 0);
    EXPECT_FALSE(Skills().UseSkill(0, nullptr));
}

TEST_F(SkillTest, RocketWithNoEnemyFiresNothingAndTheSequenceTakesItsTimes) {
    Slot(Rocket);
    ASSERT_TRUE(Skills().UseSkill(0, Data(Rocket)));
    EXPECT_TRUE(Skills().UsingSkill);
    EXPECT_TRUE(Player().Arsenal().IsUsingSkillWeapon());
    EXPECT_EQ(Player().Arsenal().CurrentWeaponModelID(), Data(Rocket)->ModelID);
    // Weapon swap 1.5 + 0.35 + 1.35, then 1 s more.
    const float busy = BusyTime();
    // The parts add up to 4.2 s. Each wait ends on a whole frame, so three frames of tolerance
    // cover the rounding across the steps.
    EXPECT_NEAR(busy, 1.5f + 0.35f + 1.35f + 1.0f, 3.0f * kFrame);
    EXPECT_EQ(Rockets(), 0u);
    EXPECT_FALSE(Player().Arsenal().IsUsingSkillWeapon());
    EXPECT_EQ(Player().Arsenal().CurrentWeaponModelID(), 0) << "back to the equipped weapon";
}

TEST_F(SkillTest, RocketFiresAtTheNearestEnemy) {
    Vexmoor::Enemy& enemy = level->Spawn("Dreel", {0.0f, 0.0f, -12.0f}, 1000.0f, 1.0f);
    Slot(Rocket);
    Skills().UseSkill(0, Data(Rocket));
    // The rocket leaves after the 1.5 s swap and a further 0.35 s, about 111 frames in, well
    // inside the limit of 300.
    const int frames = RunUntil([this] { return Rockets() == 1u; }, 300);
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 1.5f + 0.35f, 3.0f * kFrame);
    Frames(40);  // rockets fly 0.5 s
    // The hit costs exactly one attack value, with no critical share added.
    EXPECT_FLOAT_EQ(enemy.Health(), 1000.0f - Player().CharacterStats().AttackDamage.Value());
}

TEST_F(SkillTest, GrenadeThrowsOnlyAtAnEnemyCloserThanFifty) {
    const glm::vec3 player = Player().transform().position();
    struct Case {
        float distance;
        bool throws;
    };
    // The limit itself is excluded: 49 throws and 50 does not. Distances are laid out from the
    // player's position because the reach is measured from there.
    for (const Case c : {Case{49.0f, true}, Case{50.0f, false}}) {
        // Enemies of the pass before would still be candidates for the throw, so they are
        // destroyed, and the list is emptied a frame later to drop the handles to them.
        for (const auto& e : level->enemies)
            if (e)
                engine::Destroy(e->gameObject());
        Frames(1);
        level->enemies.clear();
        level->Spawn("Dreel", player + glm::vec3(0.0f, 0.0f, -c.distance), 1000.0f, 1.0f);
        Slot(Grenade);
        ASSERT_TRUE(Skills().UseSkill(0, Data(Grenade))) << c.distance;
        // Stops at whichever comes first, a grenade or the end of the sequence. The same count is
        // thus the throw time of 2.05 s in the first case and the whole length of about 3.32 s in
        // the second.
        const int thrown = RunUntil([this] { return Grenades() > 0u || !Skills().UsingSkill; }, 600);
        if (c.throws) {
            EXPECT_EQ(Grenades(), 1u);
            EXPECT_NEAR(static_cast<float>(thrown) * kFrame, 1.5f + 0.55f, 3.0f * kFrame);
        } else {
            EXPECT_EQ(Grenades(), 0u) << "nothing thrown at 50";
            // Weapon swap, one frame and 0.8 s, then the second after.
            EXPECT_NEAR(static_cast<float>(thrown) * kFrame, 1.5f + kFrame + 0.8f + 1.0f, 3.0f * kFrame);
        }
        // After a throw the sequence is still running and would refuse the next UseSkill.
        // Resetting the projectiles brings the grenade count back to zero for the next case.
        RunUntil([this] { return !Skills().UsingSkill; }, 600);
        projectiles->ResetProjectiles();
    }
}

TEST_F(SkillTest, DynamiteThrowsADynamiteStick) {
    level->Spawn("Dreel", {0.0f, 0.0f, -10.0f}, 1000.0f, 1.0f);
    Slot(Dynamite);
    Skills().UseSkill(0, Data(Dynamite));
    // Sticks and grenades live in separate pools, so counting both shows which kind was thrown.
    RunUntil([this] { return Dynamites() > 0u; }, 300);
    EXPECT_EQ(Dynamites(), 1u);
    EXPECT_EQ(Grenades(), 0u);
}

TEST_F(SkillTest, BurstSkillsFireAtTheirIntervalForTheirDuration) {
    struct Case {
        SkillIndex skill;
        int level;
        float interval;
    };
    // Rifle: 10 shots over 2 s; second gun: 5 a second for 3 s; M16 at level 2: its row 2 EquippedEffect (6).
    const Case cases[] = {{Rifle, 0, 0.2f}, {SecondGun, 0, 0.2f}, {M16, 2, 60.0f / (6.0f * 60.0f)}};
    for (const Case& c : cases) {
        for (const auto& e : level->enemies)
            if (e)
                engine::Destroy(e->gameObject());
        Frames(1);
        level->enemies.clear();
        Vexmoor::Enemy& enemy = level->Spawn("Dreel", {0.0f, 0.0f, -10.0f}, 1000.0f, 1.0f);
        // The level is set before the skill is slotted, so the interval read below already belongs
        // to it. For the M16 at level 2 that is 60 / (6 x 60), about 0.167 s.
        squad->GetSaveData(EquipItemType::Arsenal)[c.skill].UpdateLevel(c.level, 2);
        Vexmoor::PlayerSkillBase& skill = Slot(c.skill);
        const auto* burst = dynamic_cast<Vexmoor::BurstSkill*>(&skill);
        ASSERT_NE(burst, nullptr);
        EXPECT_NEAR(burst->ShotInterval(), c.interval, 1e-6f) << c.skill;
        ASSERT_TRUE(Skills().UseSkill(0, Data(c.skill)));
        RunUntil([this] { return !Skills().UsingSkill; }, 60 * 20);
        Frames(30);  // the last bullets land
        const float damage = Player().CharacterStats().AttackDamage.Value();
        // Bullets land during the burst, so the pool cannot tell how many were fired. The lost
        // health divided by the attack value gives the number; 1000 health outlasts every burst
        // here.
        const float shots = (1000.0f - enemy.Health()) / damage;
        const float expected = Data(c.skill)->SkillDurationTime / c.interval;
        // The first shot waits one interval; at 60 frames a second an interval rounds up to whole frames.
        EXPECT_LE(shots, expected + 0.01f) << "at most one shot per interval, " << c.skill;
        // Waiting one interval first and rounding to whole frames can cost up to two shots: the
        // second gun's 3 s at 0.2 s give 15, and 13 still pass.
        EXPECT_GE(shots, expected - 2.01f) << c.skill;
        EXPECT_NEAR(shots, std::round(shots), 1e-3f) << "whole bullets of the attack value";
    }
}

TEST_F(SkillTest, BurstHoldsItsFireWhileNoTargetIsInReach) {
    // At 80 units the enemy is out of the gun's reach. The sequence still runs its full course,
    // and the untouched health shows that no shot hit.
    Vexmoor::Enemy& far = level->Spawn("Dreel", {0.0f, 0.0f, -80.0f}, 1000.0f, 1.0f);
    Slot(SecondGun);
    Skills().UseSkill(0, Data(SecondGun));
    RunUntil([this] { return !Skills().UsingSkill; }, 60 * 20);
    Frames(30);
    EXPECT_FLOAT_EQ(far.Health(), 1000.0f);
}

TEST_F(SkillTest, UseSkillRefusesWhileASequenceRuns) {
    Slot(Rocket, 0);
    Slot(M16, 1);
    ASSERT_TRUE(Skills().UseSkill(0, Data(Rocket)));
    Frames(10);
    EXPECT_FALSE(Skills().UseSkill(1, Data(M16)));
    // The refused call must not have swapped the weapon, so the rocket's model is still in hand.
    EXPECT_EQ(Player().Arsenal().CurrentWeaponModelID(), Data(Rocket)->ModelID);
    RunUntil([this] { return !Skills().UsingSkill; }, 600);
    EXPECT_TRUE(Skills().UseSkill(1, Data(M16))) << "free again once the sequence has ended";
}

TEST_F(SkillTest, RemovingASkillMidSequenceRestoresTheWeaponAndUsingSkill) {
    Slot(Rocket);
    ASSERT_TRUE(Skills().UseSkill(0, Data(Rocket)));
    // Half a second in, the sequence is still in its 1.5 s weapon swap and the rocket has not
    // left.
    Frames(30);
    Skills().RemoveSkill(0);
    const float busy = BusyTime();
    // Removing the skill cuts out the rest of its steps but not the closing wait, so UsingSkill
    // stays set for about another second.
    EXPECT_NEAR(busy, 1.0f, 3.0f * kFrame) << "the weapon comes back, then the usual second";
    EXPECT_FALSE(Player().Arsenal().IsUsingSkillWeapon());
    EXPECT_FALSE(Skills().IsSequenceRunning());
    EXPECT_FALSE(Skills().UseSkill(0, Data(Rocket))) << "the slot is empty";
}

TEST_F(SkillTest, StoppingTheSequenceRestoresTheWeaponAndUsingSkill) {
    Slot(Rocket);
    ASSERT_TRUE(Skills().UseSkill(0, Data(Rocket)));
    Frames(30);
    Skills().StopAllRoutines();
    // No frame is stepped after the stop: the flag and the weapon are restored within the call
    // itself, unlike removal, which still waits its second.
    EXPECT_FALSE(Skills().UsingSkill);
    EXPECT_FALSE(Player().Arsenal().IsUsingSkillWeapon());
    Frames(200);
    EXPECT_EQ(Rockets(), 0u) << "the skill's own routine was stopped with it";
}

TEST_F(SkillTest, AttackTimerStandsStillDuringASkill) {
    Vexmoor::Enemy& enemy = level->Spawn("Dreel", {0.0f, 0.0f, -80.0f}, 1000.0f, 1.0f);
    Player().Attack(enemy);
    Slot(Rocket);
    Skills().UseSkill(0, Data(Rocket));
    runtime.AddFrameHook(engine::FramePhase::AfterUpdate, "squad",
                         [this] { squad->UpdateSquad(level->enemies); });
    const float left = Player().TimeToNextAttack();
    // These 120 frames are 2 s, twice the attack interval, so a running timer would have finished.
    // They also end before the skill weapon is put away at about 3.2 s.
    Frames(120);
    EXPECT_EQ(Player().TimeToNextAttack(), left);
    // Waits for the weapon and not for UsingSkill, because the timer resumes as soon as the skill
    // weapon is gone. The 70 frames then cover the full second that may be left, and the enemy at
    // 80 is too far away for a new attack to restart the timer.
    RunUntil([this] { return !Player().Arsenal().IsUsingSkillWeapon(); }, 600);
    Frames(70);
    EXPECT_TRUE(Player().IsAttackReady());
}

}  // namespace
}  // namespace combat_test
