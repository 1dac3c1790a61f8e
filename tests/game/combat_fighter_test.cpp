// Shooting characters and weapons: attack timer, critical hits, the player's health, regeneration, shields,
// the arsenal's weapon swaps and skill weapon, and the shot leaving on the shooting animation's event.

#include <gtest/gtest.h>

#include <functional>

#include "game/characters/CompanionCharacters.h"
#include "support/SquadCombatFixture.h"

namespace combat_test {
namespace {

using Vexmoor::Team;

// Tests put their own values into the player's live stats, hook the one update they check with
// EveryFrame, and then step time with Frames or RunUntil. The attack timer, regeneration, panel
// fades and bullet flight are driven through such hooks here, so a new test on one of them has to
// register its update before it steps frames.
class FighterTest : public SquadCombatFixture {
protected:
    // Returns the player's own stats by reference, so a BaseValue set through it acts on the
    // fighter under test and not on a copy.
    Vexmoor::ShootingCharacter::Stats& Stats() { return Player().CharacterStats(); }
    // Gives the enemy 100 health, the figure the damage sums start from; the default place is 20
    // units away on negative z.
    Vexmoor::Enemy& Target(const glm::vec3& at = {0.0f, 0.0f, -20.0f}) {
        return level->Spawn("Dreel", at, 100.0f, 1.0f);
    }
    std::size_t FlyingBullets() { return projectiles->BulletPool().ActiveObjects.size(); }
    // Runs `step` after Update in every following frame.
    void EveryFrame(std::function<void()> step) {
        runtime.AddFrameHook(engine::FramePhase::AfterUpdate, "test", std::move(step));
    }
    // Replaces the global random source with one that hands out pushed values. The test keeps the
    // pointer to queue rolls and to check that none are left. Code that draws values nobody pushed
    // needs ResetSource first, as the shot test does before the enemy is hit.
    std::shared_ptr<engine::ScriptedRandom> Script() {
        auto script = std::make_shared<engine::ScriptedRandom>();
        engine::Random::SetSource(script);
        return script;
    }
};

TEST_F(FighterTest, AttackIntervalIsSixtyOverAspdTimesSixty) {
    Vexmoor::Enemy& enemy = Target();
    struct Case {
        float aspd;
        float interval;
    };
    // The interval is 60 / (ASPD x 60) seconds, so 2.0 gives 0.5 and 1.05 gives about 0.952. No
    // frame runs between the cases: the second and third Attack come while the timer is still
    // pending, and each restarts it with the new interval.
    for (const Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{1.05f, 60.0f / (1.05f * 60.0f)}}) {
        Stats().AttackSpeed.BaseValue(c.aspd);
        Player().Attack(enemy);
        EXPECT_FALSE(Player().IsAttackReady());
        EXPECT_FLOAT_EQ(Player().TimeToNextAttack(), c.interval) << "ASPD " << c.aspd;
        EXPECT_EQ(Player().CurrentTarget().Get(), &enemy);
    }
}

TEST_F(FighterTest, CountdownReadiesAfterOneSecondAndStandsStillUnderTheSkillWeapon) {
    Vexmoor::Enemy& enemy = Target();
    Player().Attack(enemy);
    EveryFrame([this] { Player().UpdateAttackTime(); });
    // The interval is one second at the starting attack speed, and 30 frames at 60 a second use up
    // half of it, which leaves the 0.5 checked below.
    Frames(30);
    EXPECT_FALSE(Player().IsAttackReady());
    const float left = Player().TimeToNextAttack();
    EXPECT_NEAR(left, 0.5f, 1e-4f);

    // The timer value was taken before the swap and is compared exactly afterwards, because a
    // frozen timer must not change by even a rounding step. The aim is sampled after the swap, so
    // its movement has to come from the frames run with the skill weapon out.
    Player().Arsenal().EnableSkillWeapon(2, 10);
    const glm::vec3 aimBefore = Player().AimTarget()->position();
    Frames(60);
    EXPECT_EQ(Player().TimeToNextAttack(), left) << "the timer is frozen while the skill weapon is out";
    EXPECT_NE(Player().AimTarget()->position(), aimBefore) << "the aim still follows the target";
    EXPECT_FALSE(Player().IsAttackReady());

    Player().Arsenal().DisableSkillWeapon();
    // Half a second is 30 frames, and the expected count is one more. The number is exact, so
    // changing how the timer is compared with zero, or when its update runs in the frame, will
    // show up here.
    const int frames = RunUntil([this] { return Player().IsAttackReady(); }, 120);
    EXPECT_EQ(frames, 31) << "the remaining half second, counted to 0 or below";
}

TEST_F(FighterTest, CriticalRollAgainstCriticalChance) {
    Stats().AttackDamage.BaseValue(10.0f);
    Stats().CriticalDamage.BaseValue(120.0f);
    struct Case {
        float chance;
        int roll;
        bool critical;
    };
    // The shot is critical when the roll is at or below the chance: 0 passes 0.1 but 1 does not,
    // and 1 passes 1.0 but 2 does not. A chance over 100 is accepted and passes the roll of 99. A
    // critical adds 120 % of the attack: 10 + 10 x 1.2 = 22.
    const Case cases[] = {{0.1f, 0, true},  {0.1f, 1, false},  {1.0f, 1, true},
                          {1.0f, 2, false}, {99.0f, 99, true}, {150.0f, 99, true}};
    auto script = Script();
    for (const Case& c : cases) {
        Stats().CriticalChance.BaseValue(c.chance);
        script->PushInt(c.roll);
        const float damage = Player().ComputeShotDamage();
        EXPECT_FLOAT_EQ(damage, c.critical ? 22.0f : 10.0f) << "chance " << c.chance << " roll " << c.roll;
    }
    // Six rolls were pushed for six calls, so a leftover would mean that some call computed its
    // damage without drawing.
    EXPECT_EQ(script->Remaining(), 0u);
}

TEST_F(FighterTest, PlayerShotLeavesOnTheAnimationEventWithItsRolledDamage) {
    Vexmoor::Enemy& enemy = Target({0.0f, 0.0f, -10.0f});
    auto script = Script();
    script->PushInt(0);  // critical
    Player().Attack(enemy);
    EXPECT_EQ(FlyingBullets(), 0u) << "nothing leaves before the event";
    // Attack only starts the shooting animation; the bullet appears when the animation reaches its
    // event. Two frames of tolerance cover the rounding of the event time to whole frames.
    const int frames = RunUntil([this] { return FlyingBullets() == 1u; }, 60);
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, Vexmoor::ShotEventTime, 2.0f * kFrame);
    EXPECT_EQ(script->Remaining(), 0u) << "the roll is drawn when the shot leaves";
    engine::Random::ResetSource();  // the enemy draws its hit animation
    // 0.25 s of flight (speed 4), then the enemy takes 22.
    EveryFrame([this] { projectiles->UpdateProjectiles(); });
    // The flight takes about 15 frames, so 20 leave room for the hit to be applied. The scripted
    // roll of 0 made the shot critical, hence 22 and not the plain 10.
    Frames(20);
    EXPECT_FLOAT_EQ(enemy.Health(), 100.0f - 22.0f);
}

TEST_F(FighterTest, PlayerShotWithoutALiveTargetIsDropped) {
    Vexmoor::Enemy& enemy = Target();
    // Sets the target without starting an attack, so the direct Shoot call below is the only thing
    // that could fire. The frame stepped after the destroy lets the enemy's object go before the
    // target is looked up.
    Player().SetCurrentEnemyTarget(enemy);
    engine::Destroy(enemy.gameObject());
    Frames(1);
    Player().Shoot();
    EXPECT_EQ(FlyingBullets(), 0u);
}

TEST_F(FighterTest, HitToZeroRaisesDeathOnceThenRefusesHits) {
    int died = 0;
    int damaged = 0;
    std::vector<std::string> order;
    Player().OnPlayerDied.Add([&] {
        ++died;
        order.push_back("died");
    });
    Player().OnPlayerDamaged.Add([&] {
        ++damaged;
        order.push_back("damaged");
    });
    // Works from the maximum so that exactly 5 health remain whatever the starting stat is. The
    // next hit of 5 then lands on zero precisely, which must already count as dead.
    ASSERT_TRUE(Player().Damage(Player().MaxHealth() - 5.0f, Team::Team2));
    EXPECT_FLOAT_EQ(Player().Health(), 5.0f);
    auto* vignette = ui->GetPanel<Vexmoor::MainGameplayPanel>().DamageVignette();
    // Cleared by hand so that the full alpha checked later can only come from the killing hit.
    vignette->alpha(0.0f);
    EXPECT_TRUE(Player().Damage(5.0f, Team::Team2));
    EXPECT_FLOAT_EQ(Player().Health(), 0.0f);
    EXPECT_FALSE(Player().IsAlive());
    EXPECT_EQ(died, 1);
    EXPECT_EQ(damaged, 2);
    // The killing hit raises both events, death first and damage after it, so the whole list reads
    // damaged, died, damaged. A listener of the damage event can therefore find the player already
    // dead.
    EXPECT_EQ(order.back(), "damaged");
    EXPECT_FLOAT_EQ(vignette->alpha(), 1.0f);
    // A dead player refuses the hit: the call returns false and neither event is raised again.
    EXPECT_FALSE(Player().Damage(5.0f, Team::Team2));
    EXPECT_EQ(died, 1);
    EXPECT_EQ(damaged, 2);
}

TEST_F(FighterTest, DamageVignetteFadesInAFifthOfASecondAfterTheLastHit) {
    auto& display = ui->GetPanel<Vexmoor::MainGameplayPanel>();
    EveryFrame([this] { ui->UpdatePanels(); });
    Player().Damage(1.0f, Team::Team2);
    Player().Damage(1.0f, Team::Team2);
    EXPECT_FLOAT_EQ(display.DamageVignette()->alpha(), 1.0f) << "kept within 0 to 1";
    // The alpha drops by 5 a second: 6 frames are 0.1 s and take it from 1 to 0.5. Twelve frames
    // would reach zero, and the thirteenth absorbs rounding.
    Frames(6);
    EXPECT_NEAR(display.DamageVignette()->alpha(), 0.5f, 1e-4f);
    Frames(7);
    EXPECT_FLOAT_EQ(display.DamageVignette()->alpha(), 0.0f);
}

TEST_F(FighterTest, BossBannerFadesOnRealTimeWhileTheGameIsSlowed) {
    auto& display = ui->GetPanel<Vexmoor::MainGameplayPanel>();
    engine::GameObject& bannerObject = engine::GameObject::Create("BossBanner");
    auto& banner = bannerObject.AddComponent<engine::CanvasGroup>();
    banner.alpha(0.0f);
    display.SetBossAnounce(banner, {});
    // At a tenth of the speed, 36 frames hold 0.6 s of real time but just 0.06 s of game time, so
    // a fade that ran on game time would still be far from its end.
    engine::Time::timeScale(0.1f);
    display.SwitchBossAnounce(true);
    Frames(36);  // 0.6 s of real time
    EXPECT_FLOAT_EQ(banner.alpha(), 1.0f);
    display.SwitchBossAnounce(false);
    Frames(36);
    EXPECT_FLOAT_EQ(banner.alpha(), 0.0f);
    // The time scale is global and would slow whatever runs next. The checks above are EXPECTs,
    // which carry on after a failure, so this line is still reached; an ASSERT before it could
    // skip it.
    engine::Time::timeScale(1.0f);
}

TEST_F(FighterTest, HealCapsAtMaximumAndDoesNothingWhileDead) {
    Stats().Health.BaseValue(100.0f);
    // Raising the stat alone is not relied on to fill the health; the reset puts it at the new
    // maximum, so the sums below start from 100.
    Player().ResetPlayerHealth();
    Player().Damage(5.0f, Team::Team2);
    Player().Heal(10.0f);
    EXPECT_FLOAT_EQ(Player().Health(), 100.0f);
    Player().Damage(200.0f, Team::Team2);
    Player().Heal(10.0f);
    EXPECT_LE(Player().Health(), 0.0f) << "a dead player is not healed back to life";
    // Resetting brings a dead player back at full health, which Heal must not do.
    Player().ResetPlayerHealth();
    EXPECT_FLOAT_EQ(Player().Health(), 100.0f);
}

TEST_F(FighterTest, HealthStatChangesMoveHealthButNeverKill) {
    Stats().Health.BaseValue(100.0f);
    Player().ResetPlayerHealth();
    Player().Damage(40.0f, Team::Team2);  // 60 of 100
    // The change of the maximum is added to the current health: 60 + 30 = 90, and later 90 - 20 =
    // 70.
    Stats().Health.BaseValue(130.0f);
    EXPECT_FLOAT_EQ(Player().MaxHealth(), 130.0f);
    EXPECT_FLOAT_EQ(Player().Health(), 90.0f) << "a larger maximum heals by the increase";
    Stats().Health.BaseValue(110.0f);
    EXPECT_FLOAT_EQ(Player().Health(), 70.0f) << "a smaller one lowers health by the drop";

    int died = 0;
    Player().OnPlayerDied.Add([&] { ++died; });
    Player().Damage(67.0f, Team::Team2);  // 3 left
    // Applied in full, the drop would take 3 to -87. The loss stops at 1 instead, so no death is
    // raised by a stat change.
    Stats().Health.BaseValue(20.0f);      // a drop of 90
    EXPECT_FLOAT_EQ(Player().Health(), 1.0f);
    EXPECT_TRUE(Player().IsAlive());
    EXPECT_EQ(died, 0);

    Player().Damage(5.0f, Team::Team2);
    ASSERT_FALSE(Player().IsAlive());
    // The raise of 180 goes to the maximum alone. Adding it to the health, as for a living player,
    // would bring the player back.
    Stats().Health.BaseValue(200.0f);
    EXPECT_LE(Player().Health(), 0.0f) << "a raise of the maximum does not revive a dead player";
    EXPECT_FLOAT_EQ(Player().MaxHealth(), 200.0f);
}

TEST_F(FighterTest, RegenerationTicksOneHealthEveryTickLength) {
    Stats().HealthRecoveryRate.BaseValue(2.5f);  // one tick a second
    EXPECT_FLOAT_EQ(Player().RegenTimeTick(), 1.0f);
    Player().Damage(10.0f, Team::Team2);
    const float start = Player().Health();
    EveryFrame([this] { Player().UpdatePlayer(); });
    // Each tick comes once a second of frame time has added up (the remainder is dropped at each tick).
    float expected = start;
    for (int tick = 0; tick < 3; ++tick) {
        // Waits until the health passes the last expected value, so each pass of the loop measures
        // one tick. The range of 59 to 61 frames allows for rounding in the added frame times.
        const int frames = RunUntil([&] { return Player().Health() > expected; }, 120);
        EXPECT_GE(frames, 59) << tick;
        EXPECT_LE(frames, 61) << tick;
        expected = expected + 1.0f;
        EXPECT_FLOAT_EQ(Player().Health(), expected);
    }
    // Three of the ten lost points are back by now. The other seven need about 7 s, so most of
    // these 20 s run at full health and would show any overshoot.
    Frames(60 * 20);
    EXPECT_FLOAT_EQ(Player().Health(), Player().MaxHealth()) << "never above the maximum";
}

TEST_F(FighterTest, ShieldsAndBackpack) {
    Player().SetShield(-1);
    for (const auto& shield : Player().ShieldModels())
        EXPECT_FALSE(shield->activeSelf());
    EXPECT_TRUE(Player().Backpack()->activeSelf());
    // Shield 1 hides the backpack while shield 2 leaves it visible, so the backpack depends on
    // which shield is worn and not just on whether there is one.
    Player().SetShield(1);
    for (std::size_t i = 0; i < Player().ShieldModels().size(); ++i) {
        EXPECT_EQ(Player().ShieldModels()[i]->activeSelf(), i == 1) << i;
    }
    EXPECT_FALSE(Player().Backpack()->activeSelf());
    Player().SetShield(2);
    EXPECT_TRUE(Player().Backpack()->activeSelf());
}

TEST_F(FighterTest, PlayerWeaponSwapShowsOneModelAndTakesItsAimOffset) {
    Vexmoor::CharacterWeaponArsenal& arsenal = Player().Arsenal();
    // Has to be set before the swap, since the swap is what copies the offset to the chest aim
    // constraint.
    arsenal.WeaponObjects()[3]->AimAnimationOffset = glm::vec3(0.0f, 12.0f, 0.0f);
    auto data = std::make_shared<Vexmoor::WeaponEquipData>();
    data->AnimationID = 2.9f;  // taken toward zero
    data->ModelID = 3;
    Player().SetWeapon(data);
    EXPECT_EQ(arsenal.CurrentWeaponModelID(), 3);
    EXPECT_FLOAT_EQ(Player().CharacterAnimator()->GetFloat("CurrentWeapon"), 2.0f);
    for (std::size_t i = 0; i < arsenal.WeaponObjects().size(); ++i) {
        EXPECT_EQ(arsenal.WeaponObjects()[i]->IsShown(), i == 3) << i;
    }
    EXPECT_EQ(arsenal.ChestAimConstraint()->offset(), glm::vec3(0.0f, 12.0f, 0.0f));

    // The skill weapon and back again.
    arsenal.EnableSkillWeapon(5, 7);
    EXPECT_TRUE(arsenal.IsUsingSkillWeapon());
    EXPECT_EQ(arsenal.CurrentWeaponModelID(), 7);
    EXPECT_FALSE(Player().CharacterAnimator()->GetBool("WeaponSwap"));
    // The equipped weapon's model ID, 3, must survive while the skill weapon is out, because this
    // call takes no argument saying what to go back to.
    arsenal.DisableSkillWeapon();
    EXPECT_FALSE(arsenal.IsUsingSkillWeapon());
    EXPECT_EQ(arsenal.CurrentWeaponModelID(), 3);
    EXPECT_TRUE(arsenal.WeaponObjects()[3]->IsShown());
    EXPECT_FALSE(arsenal.WeaponObjects()[7]->IsShown());
    // A pair shows and hides both guns.
    arsenal.EnableSkillWeapon(1, 9);
    for (const auto& gun : arsenal.WeaponObjects()[9]->MultipleModels())
        EXPECT_TRUE(gun->gameObject().activeSelf());
    arsenal.DisableSkillWeapon();
    for (const auto& gun : arsenal.WeaponObjects()[9]->MultipleModels())
        EXPECT_FALSE(gun->gameObject().activeSelf());
}

TEST_F(FighterTest, CompanionAlwaysAimsWithWeaponObjectZero) {
    auto& records = squad->GetSaveData(Vexmoor::EquipItemType::Companion);
    // Held in a local because the item below is a reference into this database. The reference cast
    // after it throws if the entry is not a companion item.
    const auto database = provider->CompanionsEquipDatabase.Get();
    const auto& item = dynamic_cast<const Vexmoor::CompanionItemData&>(*database->EquipDatas[0]);
    Vexmoor::ShootingCharacter& companion = squad->AddCharacter(item, 2, records[0]);
    Vexmoor::CharacterWeaponArsenal& arsenal = companion.Arsenal();
    arsenal.WeaponObjects()[0]->AimAnimationOffset = glm::vec3(0.0f, 7.0f, 0.0f);
    // Asks for model 5, yet the companion stays on weapon object 0 and takes that object's offset.
    // The offset was set after seating, so it can only have arrived through this call.
    arsenal.ChangeWeapon(3, 5, false);
    EXPECT_EQ(arsenal.CurrentWeaponModelID(), 0);
    EXPECT_EQ(arsenal.ChestAimConstraint()->offset(), glm::vec3(0.0f, 7.0f, 0.0f));
    EXPECT_TRUE(arsenal.WeaponObjects()[0]->gameObject().activeSelf());
}

TEST_F(FighterTest, CompanionFiresAtItsStoredTargetAndDropsTheShotOnceTheEnemyIsGone) {
    auto& records = squad->GetSaveData(Vexmoor::EquipItemType::Companion);
    const auto database = provider->CompanionsEquipDatabase.Get();
    const auto& item = dynamic_cast<const Vexmoor::CompanionItemData&>(*database->EquipDatas[0]);
    Vexmoor::ShootingCharacter& companion = squad->AddCharacter(item, 0, records[0]);
    Vexmoor::Enemy& enemy = Target({0.0f, 0.0f, -10.0f});
    companion.Attack(enemy);
    // The enemy is killed before the shot event comes. What counts for the companion is whether
    // the enemy's object exists, not whether the enemy is alive.
    enemy.Damage(1000.0f, Team::Team1);  // dead, its object still there
    RunUntil([this] { return FlyingBullets() == 1u; }, 30);
    EXPECT_EQ(FlyingBullets(), 1u) << "fires at the dead enemy while its object exists";

    Vexmoor::Enemy& other = Target({2.0f, 0.0f, -10.0f});
    Frames(30);
    companion.Attack(other);
    // The object goes between Attack and the shot event, so the event finds no target. The
    // comparison is with the count taken here, because the bullet of the first attack may still be
    // flying.
    engine::Destroy(other.gameObject());
    const std::size_t before = FlyingBullets();
    Frames(20);
    EXPECT_LE(FlyingBullets(), before) << "no shot at a destroyed enemy";
}

}  // namespace
}  // namespace combat_test
