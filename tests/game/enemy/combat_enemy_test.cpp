// Enemies: set-up from their data and wave, jittered attack checks, movement with the bob, hits with limb
// loss, death and removal 2.5 s later, the health bar, and the boss's animation speed, material property and
// camera.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "enemy/combat_enemy_world.h"
#include "engine/base/Geometry.h"
#include "engine/core/Time.h"
#include "game/ui/HealthBar.h"
#include "game/ui/ProgressBar.h"

namespace {

using combat_test::CombatWorld;
using combat_test::kFrame;
using Vexmoor::BossEnemy;
using Vexmoor::Enemy;
using Vexmoor::Team;
namespace Names = Vexmoor::EnemyNames;

class CombatEnemy : public CombatWorld {
protected:
    // An enemy whose attack-rate jitter and run variant are fixed; later draws come from the seeded source.
    template <class T = Enemy>
    T& SpawnWith(std::string_view name, const glm::vec3& at, float jitter, float health = 100.0f,
                 float damage = 5.0f) {
        // The scripted values must match the order of Init's draws: the float is the attack-rate
        // jitter and the integer the run variant.
        Script()->PushFloat(jitter).PushInt(3);
        T& enemy = Spawn<T>(name, at, health, damage);
        // Undoes the script, so draws made later by the test or the enemy don't depend on an
        // emptied script.
        engine::Random::ResetSource();
        return enemy;
    }
    static int ActiveLimbGroups(const Enemy& enemy) {
        int active = 0;
        // A group is judged by its first limb alone; front() needs a group with at least one limb,
        // which the template test below checks.
        for (const Vexmoor::LimbObject& group : enemy.Limbs())
            if (group.Limbs.front()->activeSelf())
                ++active;
        return active;
    }
    static std::string BarText(const Enemy& enemy) { return enemy.Bar()->Bar()->Text()->text(); }
    static float BarAlpha(const Enemy& enemy) { return enemy.Bar()->Group()->alpha(); }
};

TEST_F(CombatEnemy, InitTakesTheWaveValuesAndJittersTheDataRateOnce) {
    auto script = Script();
    script->PushFloat(-0.15f).PushInt(7);
    Enemy& enemy = Spawn(Names::Dreel, glm::vec3(0.0f, 0.0f, 30.0f), 240.0f, 12.0f);
    // Nothing left over means that both scripted values were drawn during the spawn.
    EXPECT_EQ(script->Remaining(), 0u);
    const Vexmoor::EnemyData& data = *enemy.Data();
    EXPECT_EQ(data.Name, "Dreel");
    EXPECT_EQ(enemy.AttackRate(), data.AttackRate + -0.15f);
    // The countdown starts full, so a fresh enemy waits a whole period before its first attack
    // check.
    EXPECT_EQ(enemy.CurrentAttackTime(), enemy.AttackRate());
    EXPECT_EQ(enemy.AttackRange(), data.AttackRange);
    // The wave's health and damage, not the data's.
    EXPECT_EQ(enemy.Health(), 240.0f);
    EXPECT_EQ(enemy.MaxHealth(), 240.0f);
    EXPECT_EQ(enemy.AttackDamage(), 12.0f);
    EXPECT_EQ(enemy.EnemyAnimator()->GetFloat(Enemy::RandomRunParameter), 7.0f);
    // The bar: the camera, full health, hidden.
    EXPECT_EQ(enemy.Bar()->BarCamera(), camera);
    EXPECT_EQ(BarText(enemy), "240");
    EXPECT_EQ(enemy.Bar()->Bar()->BarSlider()->value(), 1.0f);
    EXPECT_EQ(BarAlpha(enemy), 0.0f);

    EXPECT_TRUE(enemy.IsAlive());
    EXPECT_EQ(enemy.Team(), Team::Team2);
    EXPECT_EQ(&enemy.DamageTransform(), &enemy.transform());
}

TEST_F(CombatEnemy, ABeforeInitEnemyHasItsConstructorValues) {
    engine::GameObject& object = engine::GameObject::Create("Bare");
    auto& bare = object.AddComponent<Enemy>();
    EXPECT_EQ(bare.Health(), 10.0f);
    EXPECT_EQ(bare.AttackRate(), 1.5f);
    EXPECT_EQ(bare.AttackRange(), 1.0f);
    EXPECT_EQ(bare.AttackDamage(), 1.0f);
    // Without data from a template Init is refused.
    EXPECT_THROW(bare.Init(player, effects, 10.0f, 1.0f, database), std::logic_error);
}

TEST_F(CombatEnemy, AHitOfMoreThanHalfTheMaximumBlowsOffOneLimbGroup) {
    Enemy& sturdy = SpawnWith(Names::Dreel, glm::vec3(0.0f, 0.0f, 30.0f), 0.0f);
    // 50 of 100 is exactly half, which isn't enough: the limit is strict, and the 51 dealt to the
    // second enemy passes it.
    EXPECT_TRUE(sturdy.Damage(50.0f, Team::Team1));
    EXPECT_EQ(ActiveLimbGroups(sturdy), static_cast<int>(sturdy.Limbs().size()));
    EXPECT_EQ(sturdy.Health(), 50.0f);

    Enemy& torn = SpawnWith(Names::Dreel, glm::vec3(4.0f, 0.0f, 30.0f), 0.0f);
    // Set after the spawn, whose own draws would otherwise use up these values. The order below is
    // the order in which Damage draws them.
    auto script = Script();
    script
        ->PushInt(2)  // damage variant
        .PushInt(1)   // limb group
        .PushInt(0)   // limb explosion effect
        .PushInt(1);  // hit sound
    ClearSounds();
    EXPECT_TRUE(torn.Damage(51.0f, Team::Team1));
    EXPECT_EQ(script->Remaining(), 0u);
    EXPECT_EQ(ActiveLimbGroups(torn), static_cast<int>(torn.Limbs().size()) - 1);
    // The scripted group index 1 picks this group; the hit switches off its limb and starts its
    // particle, while a separate burst plays 1.5 above the limb.
    const Vexmoor::LimbObject& lost = torn.Limbs()[1];
    EXPECT_FALSE(lost.Limbs.front()->activeSelf());
    EXPECT_TRUE(lost.LimbParticle->isPlaying());
    engine::ParticleSystem& burst = *effects->LimbParticles()[0];
    EXPECT_TRUE(burst.isPlaying());
    const glm::vec3 limbAt = lost.Limbs.front()->transform().position();
    EXPECT_EQ(burst.transform().position(), glm::vec3(limbAt.x, limbAt.y + 1.5f, limbAt.z));
    EXPECT_EQ(torn.EnemyAnimator()->GetFloat(Enemy::RandomDamageParameter), 2.0f);
    EXPECT_EQ(EffectClips(), std::vector<std::string>{database->BulletHits[1]});
}

TEST_F(CombatEnemy, TheKillingHitRaisesOnDiedOnceAndTheObjectGoesAfterTwoAndAHalfSeconds) {
    Enemy& enemy = Spawn(Names::Dreel, glm::vec3(0.0f, 0.0f, 30.0f), 10.0f);
    // The handle can still be asked after the object has been destroyed; the plain reference
    // `enemy` must not be used from then on.
    const engine::Handle<Enemy> handle = enemy;
    std::vector<Enemy*> died;
    enemy.OnDied.Add([&](Enemy& e) {
        died.push_back(&e);
        EXPECT_EQ(e.Health(), 0.0f);  // already clamped when the level hears of it
    });
    ClearSounds();
    EXPECT_TRUE(enemy.Damage(15.0f, Team::Team1));
    EXPECT_EQ(enemy.Health(), 0.0f);
    EXPECT_FALSE(enemy.IsAlive());
    ASSERT_EQ(died.size(), 1u);
    EXPECT_EQ(died.front(), &enemy);
    EXPECT_EQ(BarText(enemy), "0");
    std::vector<std::string> clips = EffectClips();
    ASSERT_EQ(clips.size(), 2u);  // the death, then the hit
    EXPECT_NE(std::find(database->DreelDeaths.begin(), database->DreelDeaths.end(), clips[0]),
              database->DreelDeaths.end());
    EXPECT_NE(std::find(database->BulletHits.begin(), database->BulletHits.end(), clips[1]),
              database->BulletHits.end());
    const float deathVariant = enemy.EnemyAnimator()->GetFloat(Enemy::RandomDeathParameter);
    EXPECT_GE(deathVariant, 0.0f);
    EXPECT_LT(deathVariant, 8.0f);

    // A frame lasts 1/16 s, so 20 frames are 1.25 s: the next hit meets a dead enemy whose object
    // still exists, and is refused without a sound or a second OnDied.
    Frames(20);
    ClearSounds();
    EXPECT_FALSE(enemy.Damage(5.0f, Team::System));
    EXPECT_EQ(died.size(), 1u);
    EXPECT_TRUE(EffectClips().empty());
    EXPECT_EQ(enemy.Health(), 0.0f);

    Frames(19);  // 2.4375 s
    EXPECT_TRUE(handle.IsValid());
    Frames(1);  // 2.5 s
    EXPECT_FALSE(handle.IsValid());
}

TEST_F(CombatEnemy, HitsCountFromEverySide) {
    Enemy& enemy = Spawn(Names::Dreel, glm::vec3(0.0f, 0.0f, 30.0f), 100.0f);
    // Team2 is the enemy's own team, yet its hit counts as well: 100 - 10 - 10 = 80.
    EXPECT_TRUE(enemy.Damage(10.0f, Team::Team2));
    EXPECT_TRUE(enemy.Damage(10.0f, Team::System));
    EXPECT_EQ(enemy.Health(), 80.0f);
}

TEST_F(CombatEnemy, TheBarShowsOnTheFirstHitAndTurnsToTheCamera) {
    Enemy& enemy = Spawn(Names::Dreel, glm::vec3(0.0f, 0.0f, 30.0f), 80.0f);
    EXPECT_EQ(BarAlpha(enemy), 0.0f);
    // 80 - 20.25 leaves 59.75: the text shows it as the whole number 60, while the slider keeps
    // the exact share, about 0.747.
    enemy.Damage(20.25f, Team::Team1);
    EXPECT_EQ(BarAlpha(enemy), 1.0f);
    EXPECT_EQ(BarText(enemy), "60");
    EXPECT_FLOAT_EQ(enemy.Bar()->Bar()->BarSlider()->value(), 59.75f / 80.0f);

    perFrame = [&] { enemy.UpdateEnemy(enemy.transform().position()); };
    Frames(1);
    const engine::Transform& bar = enemy.Bar()->transform();
    const glm::vec3 toCamera = engine::geo::Normalize(camera->transform().position() - bar.position());
    // The dot product of two unit vectors is the cosine of the angle between them, so 0.9999
    // allows the bar to be off by less than one degree.
    EXPECT_GT(glm::dot(bar.forward(), toCamera), 0.9999f);
}

TEST_F(CombatEnemy, ABarWithoutACanvasGroupIgnoresSwitchAlphaAndWithoutACameraStaysPut) {
    engine::GameObject& object = engine::GameObject::Create("LooseBar");
    auto& bar = object.AddComponent<Vexmoor::HealthBar>();
    EXPECT_NO_THROW(bar.SwitchAlpha(true));
    EXPECT_NO_THROW(bar.UpdateHealthBar(5.0f, 10.0f));
    // UpdatePosition has no camera to turn to before Init, so the rotation must be unchanged;
    // after Init(camera) the same call turns the bar.
    const glm::quat before = bar.transform().rotation();
    bar.UpdatePosition();
    EXPECT_EQ(bar.transform().rotation(), before);
    bar.Init(camera);
    bar.UpdatePosition();
    EXPECT_NE(bar.transform().rotation(), before);
}

TEST_F(CombatEnemy, OutOfReachTheEnemyOnlyChecksAtItsRate) {
    // 1.5 + 0.125: 26 frames of countdown, then the check in the 27th.
    Enemy& enemy = SpawnWith(Names::Dreel, glm::vec3(0.0f), 0.125f, 100.0f, 6.0f);
    // 1.625 is 26 frames of 1/16 s and is exact in binary, so the countdown reaches zero without
    // rounding error and the frame counts below are sharp.
    ASSERT_EQ(enemy.AttackRate(), 1.625f);
    // Five units beyond the reach, so the check in frame 27 finds nobody to hit but still restarts
    // the countdown.
    player->transform().position(glm::vec3(0.0f, 0.0f, enemy.AttackRange() + 5.0f));
    const glm::vec3 place = enemy.transform().position();
    perFrame = [&] { enemy.UpdateEnemy(place); };
    Frames(27);
    EXPECT_TRUE(player->hits.empty());
    EXPECT_EQ(enemy.CurrentAttackTime(), 1.625f);  // restarted at the check
    // In reach between two checks: nothing until the next check.
    player->transform().position(glm::vec3(0.0f, 0.0f, 2.0f));
    ClearSounds();
    Frames(26);
    EXPECT_TRUE(player->hits.empty());
    Frames(1);
    ASSERT_EQ(player->hits.size(), 1u);
    EXPECT_EQ(player->hits[0].amount, 6.0f);
    EXPECT_EQ(player->hits[0].team, Team::Team2);
    const std::vector<std::string> clips = EffectClips();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_NE(std::find(database->DreelAttacks.begin(), database->DreelAttacks.end(), clips[0]),
              database->DreelAttacks.end());
    // The trigger may already have been consumed by the transition, so either the pending trigger
    // or the attack state it leads to is accepted.
    EXPECT_TRUE(enemy.EnemyAnimator()->GetBool(Enemy::AttackTrigger) ||
                enemy.EnemyAnimator()->GetCurrentAnimatorStateInfo(0).IsName("Attack Blend Tree"));
    // Another full period, 26 frames of countdown and one for the check, brings the second hit.
    Frames(27);
    EXPECT_EQ(player->hits.size(), 2u);
}

TEST_F(CombatEnemy, TheEnemyRunsToItsPlaceAtItsSpeedAndBobsAlongZ) {
    Enemy& enemy = SpawnWith(Names::DreelRunner, glm::vec3(0.0f), 0.0f);
    // The distance covered in one frame; with a speed of 4, for example, it would be 4 / 16 =
    // 0.25.
    const float step = enemy.Data()->MoveSpeed * kFrame;
    const glm::vec3 place(60.0f, 0.0f, 0.0f);
    perFrame = [&] { enemy.SetDestination(place); };
    Frames(1);
    const glm::vec3 first = enemy.transform().position();
    EXPECT_NEAR(engine::geo::Magnitude(first), step, 1e-5f);
    EXPECT_GT(first.x, 0.0f);
    // The facing moved toward the place by a vector step, not all the way.
    const glm::vec3 facing = enemy.transform().forward();
    // The place lies along +x, so a finished turn would leave z near 0; both components above 0
    // show the turn still under way.
    EXPECT_GT(facing.x, 0.0f);
    EXPECT_GT(facing.z, 0.0f);

    // The cast rounds down, so four extra frames make sure the place is reached: a step of 0.25
    // would give 240 + 4 frames, in addition to the one already run.
    const int framesToArrive = static_cast<int>(60.0f / step) + 4;
    float time = 0.0f;
    perFrame = [&] {
        enemy.SetDestination(place);
        // The bob depends on the time of the frame in which the enemy moved, so that time is
        // recorded here rather than read after Frames returns.
        time = engine::Time::time();
    };
    Frames(framesToArrive);
    const glm::vec3 there = enemy.transform().position();
    // Exact equality on x holds because the enemy stops on the place instead of stepping past it;
    // z is the place's 0 plus the sine of the time.
    EXPECT_EQ(there.x, place.x);
    EXPECT_FLOAT_EQ(there.z, std::sin(time));
}

TEST_F(CombatEnemy, AnEnemyWithoutAHitPositionIsAimedAtItself) {
    Enemy& enemy = Spawn(Names::Dreel, glm::vec3(3.0f, 0.0f, 12.0f));
    EXPECT_NE(enemy.HitPosition(), enemy.transform().position());
    // Without a hit position HitPosition() falls back to the enemy's own position, and a bullet
    // shot at it takes that as its end point.
    enemy.SetHitPosition(nullptr);
    EXPECT_EQ(enemy.HitPosition(), glm::vec3(3.0f, 0.0f, 12.0f));
    Vexmoor::BulletProjectile* bullet =
        projectiles->ShootBullet(glm::vec3(0.0f), enemy, 1.0f, 4.0f, Vexmoor::WeaponType::Pistol);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->EndPosition(), glm::vec3(3.0f, 0.0f, 12.0f));
}

TEST_F(CombatEnemy, TheBossSlowsItsAnimationAndDrivesItsMaterialsUntilTheKillingHit) {
    auto script = Script();
    script->PushFloat(0.0f).PushInt(4).PushInt(6);  // jitter, base run variant, the boss's own run variant
    BossEnemy& boss = Spawn<BossEnemy>(Names::BossDreel, glm::vec3(0.0f, 0.0f, 40.0f), 1000.0f, 20.0f);
    EXPECT_EQ(script->Remaining(), 0u);
    engine::Random::ResetSource();
    EXPECT_EQ(boss.EnemyAnimator()->speed(), 0.75f);
    // The base set-up draws 4 first and the boss then overwrites it with its own 6.
    EXPECT_EQ(boss.EnemyAnimator()->GetFloat(Enemy::RandomRunParameter), 6.0f);
    ASSERT_FALSE(boss.Materials().empty());
    for (const auto& material : boss.Materials()) {
        EXPECT_TRUE(material->HasProperty(BossEnemy::DetailAlbedoMapScaleProperty));
        EXPECT_EQ(material->GetFloat(BossEnemy::DetailAlbedoMapScaleProperty), 0.0f);
    }
    ASSERT_TRUE(boss.BossCamera().IsValid());
    EXPECT_EQ(boss.BossCamera()->lookAt().Get()->position(), boss.HitPosition());
    EXPECT_EQ(boss.BossCamera()->priority(), -1);
    boss.SetBossCameraPriority(1000);
    EXPECT_EQ(boss.BossCamera()->priority(), 1000);

    const auto scale = [&] {
        return boss.Materials().front()->GetFloat(BossEnemy::DetailAlbedoMapScaleProperty);
    };
    boss.Damage(500.0f, Team::Team1);
    EXPECT_EQ(scale(), 1.0f);
    boss.Damage(250.0f, Team::Team1);
    EXPECT_EQ(boss.Health(), 250.0f);
    EXPECT_EQ(scale(), 2.0f);
    // The last material is checked too, since `scale` reads just the first.
    EXPECT_EQ(boss.Materials().back()->GetFloat(BossEnemy::DetailAlbedoMapScaleProperty), 2.0f);
    boss.Damage(250.0f, Team::Team1);  // exactly to 0: unchanged
    EXPECT_FALSE(boss.IsAlive());
    EXPECT_EQ(scale(), 2.0f);
    EXPECT_FALSE(boss.Damage(1.0f, Team::Team1));
    EXPECT_EQ(scale(), 2.0f);
}

TEST_F(CombatEnemy, EveryTemplateBuildsADamageableEnemyOfItsKind) {
    for (std::string_view name : {Names::Dreel, Names::DreelRunner, Names::DreelBrute, Names::BossDreel}) {
        // Names the template in a failure message, which would otherwise not tell the loop passes
        // apart.
        SCOPED_TRACE(std::string(name));
        Enemy& enemy = Spawn(name, glm::vec3(0.0f, 0.0f, 30.0f), 50.0f);
        ASSERT_TRUE(enemy.Data());
        EXPECT_GT(enemy.Data()->MoveSpeed, 0.0f);
        EXPECT_GT(enemy.Data()->AttackRange, 0.0f);
        EXPECT_GT(enemy.Data()->AttackRate, 0.15f);  // the jitter never makes the rate negative
        EXPECT_EQ(enemy.gameObject().layer(), Vexmoor::EnemyLayer);
        EXPECT_NE(enemy.GetComponent<engine::Collider>(), nullptr);
        ASSERT_FALSE(enemy.Limbs().empty());
        for (const Vexmoor::LimbObject& group : enemy.Limbs())
            EXPECT_FALSE(group.Limbs.empty());
        EXPECT_TRUE(enemy.Bar().IsValid());
        // The cast succeeds exactly when the object is a BossEnemy, so this also catches an
        // ordinary template built as a boss.
        EXPECT_EQ(dynamic_cast<BossEnemy*>(&enemy) != nullptr, name == Names::BossDreel);
    }
    EXPECT_EQ(engine::LayerMask::NameToLayer(Vexmoor::EnemyLayerName), Vexmoor::EnemyLayer);
}

}  // namespace
