// Flight of the pooled projectiles: the 1 / speed rule, fixed end points, z offsets, the grenade's arc,
// arrival listeners and effects, pool exhaustion and resets, and the sounds of each shot.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "enemy/combat_enemy_world.h"
#include "engine/base/Geometry.h"

namespace {

using combat_test::CombatWorld;
using combat_test::kFrame;
using Vexmoor::BulletProjectile;
using Vexmoor::Enemy;
using Vexmoor::GrenadeProjectile;
using Vexmoor::Team;
using Vexmoor::WeaponType;

// Fires the manager's projectiles at enemies that don't die and steps them with Frames, which
// calls perFrame once a frame. A frame here is 1/16 s, so a projectile gains speed / 16 of its
// path per frame: speed 4 gives 0.25 and arrives on frame 4, speed 16 arrives on frame 1. These
// steps are exact in binary, which is why the tests compare floats with EXPECT_EQ.
class CombatProjectileFlight : public CombatWorld {
protected:
    // The base set-up comes first, then the hook that moves the projectiles. The lambda reads
    // `projectiles` through `this` on each call, and a test can replace the hook to step a
    // projectile of its own.
    void SetUp() override {
        CombatWorld::SetUp();
        perFrame = [this] { projectiles->UpdateProjectiles(); };
    }

    // A far-away enemy that soaks hits without dying, with its hit count read from its health.
    Enemy& Target(const glm::vec3& position) { return Spawn(Vexmoor::EnemyNames::Dreel, position, 1.0e6f); }
    // Floats near 1.0e6 are 1/16 apart, so the whole-number damages used here are subtracted and
    // read back exactly.
    static float Taken(const Enemy& enemy) { return enemy.MaxHealth() - enemy.Health(); }
};

// Progress counts time, not distance: both bullets have speed 4 and take 1 / 4 s, though one end
// point is a hundred times as far away.
TEST_F(CombatProjectileFlight, ABulletArrivesAfterOneOverSpeedWhateverTheDistance) {
    Enemy& near = Target(glm::vec3(0.0f, 0.0f, 5.0f));
    Enemy& far = Target(glm::vec3(0.0f, 0.0f, 500.0f));
    BulletProjectile* toNear =
        projectiles->ShootBullet(glm::vec3(0.0f), near, 7.0f, 4.0f, WeaponType::Pistol);
    BulletProjectile* toFar = projectiles->ShootBullet(glm::vec3(0.0f), far, 7.0f, 4.0f, WeaponType::Pistol);
    ASSERT_NE(toNear, nullptr);
    ASSERT_NE(toFar, nullptr);
    int arrivals = 0;
    // Added after the shot, because firing sets the projectile's listeners afresh.
    toNear->OnProjectileCompletePath.Add([&] { ++arrivals; });

    // Three frames at speed 4 give 3 x 0.25 = 0.75, one frame short of arrival, so neither target
    // may have lost health yet.
    Frames(3);  // 0.1875 s of 0.25 s
    EXPECT_EQ(Taken(near), 0.0f);
    EXPECT_EQ(Taken(far), 0.0f);
    EXPECT_EQ(toNear->PathProgress(), 0.75f);
    // Three quarters of the way to each end point.
    EXPECT_EQ(toFar->transform().position().z, far.HitPosition().z * 0.75f);

    Frames(1);  // 0.25 s
    EXPECT_EQ(Taken(near), 7.0f);
    EXPECT_EQ(Taken(far), 7.0f);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(toNear->transform().position(), near.HitPosition());
    // Arrival has taken both bullets off the active list and switched their objects off, yet the
    // position checked above is still the end point.
    EXPECT_TRUE(projectiles->BulletPool().ActiveObjects.empty());
    EXPECT_FALSE(toNear->gameObject().activeSelf());

    // Four more frames are a whole second flight at this speed, so a bullet that was still being
    // moved would hit and count again.
    Frames(4);  // idle bullets are not moved again
    EXPECT_EQ(Taken(near), 7.0f);
    EXPECT_EQ(arrivals, 1);
}

TEST_F(CombatProjectileFlight, TheEndPointIsFixedWhenFiredAndTheTargetIsNotFollowed) {
    Enemy& target = Target(glm::vec3(2.0f, 0.0f, 10.0f));
    // Read before the target moves, as the later comparison needs the hit position at the time of
    // the shot.
    const glm::vec3 aim = target.HitPosition();
    BulletProjectile* bullet =
        projectiles->ShootBullet(glm::vec3(0.0f), target, 3.0f, 2.0f, WeaponType::Rifle);
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->StartPosition(), glm::vec3(0.0f));
    EXPECT_EQ(bullet->EndPosition(), aim);  // offset -1: the hit z unchanged
    EXPECT_EQ(bullet->ShooterTeam(), Team::Team1);

    // Moved before the first frame, so a bullet that re-read its target at any point in the flight
    // would end away from `aim`.
    target.transform().position(glm::vec3(30.0f, 0.0f, 40.0f));
    Frames(8);  // 0.5 s at speed 2
    EXPECT_EQ(bullet->transform().position(), aim);
    // The bullet's damage lands on its own target wherever it went.
    EXPECT_EQ(Taken(target), 3.0f);
}

TEST_F(CombatProjectileFlight, AnOffsetOtherThanMinusOneShiftsTheEndAlongZ) {
    Enemy& target = Target(glm::vec3(0.0f, 0.0f, 10.0f));
    // A projectile outside the pools, so that Init can be called directly with offsets of the
    // test's choosing.
    engine::GameObject& object = engine::GameObject::Create("Loose");
    auto& loose = object.AddComponent<BulletProjectile>();
    loose.Init(target, 1.0f, 1.0f, Team::Team1, 2.5f);
    EXPECT_EQ(loose.EndPosition().z, target.HitPosition().z + 2.5f);
    // -1 means no shift rather than one unit back. It also follows an Init with 2.5 on the same
    // object, so the end point must be worked out anew each time and not added to.
    loose.Init(target, 1.0f, 1.0f, Team::Team1, -1.0f);
    EXPECT_EQ(loose.EndPosition().z, target.HitPosition().z);
    // Zero goes through the ordinary addition and gives the same end point as -1.
    loose.Init(target, 1.0f, 1.0f, Team::Team1, 0.0f);
    EXPECT_EQ(loose.EndPosition().z, target.HitPosition().z);
}

TEST_F(CombatProjectileFlight, AGrenadeFollowsItsArcAndLandsWithItsTemplateOffset) {
    Enemy& target = Target(glm::vec3(0.0f, 0.0f, 20.0f));
    // Thrown from y = 2, so the straight line between the end points has a height of its own that
    // the arc must be added to.
    GrenadeProjectile* grenade = projectiles->ThrowGrenade(glm::vec3(0.0f, 2.0f, 0.0f), target, 10.0f, 2.0f);
    ASSERT_NE(grenade, nullptr);
    // The template's offset replaces the manager's -1.
    EXPECT_EQ(grenade->EndPosition().z, target.HitPosition().z + grenade->OffsetZ());
    // A template offset of -1 would mean no shift, and the sum expected above would no longer
    // describe the end point.
    ASSERT_NE(grenade->OffsetZ(), -1.0f);

    // 4 frames x 2 / 16 = 0.5.
    Frames(4);  // half-way at speed 2
    ASSERT_EQ(grenade->PathProgress(), 0.5f);
    // The height of the straight line half-way. The curve's value at the same progress is added on
    // top, so y is line plus arc while z stays on the line.
    const float lineY = 2.0f + (grenade->EndPosition().y - 2.0f) * 0.5f;
    EXPECT_EQ(grenade->transform().position().y, lineY + grenade->ThrowCurve().Evaluate(0.5f));
    EXPECT_GT(grenade->transform().position().y, lineY);
    // The throw starts at z = 0, so half-way is simply half the end's z.
    EXPECT_EQ(grenade->transform().position().z, grenade->EndPosition().z * 0.5f);
    // After a step the last position is already the new one, not the one before the move.
    EXPECT_EQ(grenade->LastPosition(), grenade->transform().position());
}

TEST_F(CombatProjectileFlight, OnTheArrivalFrameTheCurveIsReadPastTheEnd) {
    // A path whose progress overshoots 1 on its last frame: 0.375 per frame, 0.375 x 3 = 1.125.
    Enemy& target = Target(glm::vec3(0.0f, 0.0f, 8.0f));
    // Made by hand so that its curve and offset can be set; it belongs to no pool, so the manager
    // doesn't move it.
    engine::GameObject& object = engine::GameObject::Create("Thrown");
    auto& thrown = object.AddComponent<GrenadeProjectile>();
    // Zero up to the end and 4 beyond it: only a read past 1 shows.
    thrown.SetThrowCurve(engine::AnimationCurve(
        {engine::Keyframe(0.0f, 0.0f), engine::Keyframe(1.0f, 0.0f), engine::Keyframe(1.125f, 4.0f)}));
    // The projectile's own offset wins over the one passed to Init: with -1 here, the 3.0 below
    // must have no effect.
    thrown.SetOffsetZ(-1.0f);
    // Init takes speed before damage, the other way round from ShootBullet: speed 6 gives 6 / 16 =
    // 0.375 per frame.
    thrown.Init(target, 6.0f, 1.0f, Team::Team1, 3.0f);
    EXPECT_EQ(thrown.EndPosition().z, target.HitPosition().z);  // its own offset -1: no shift
    bool arrived = false;
    // Replaces the manager's walk, so each frame calls UpdatePath once on this grenade and keeps
    // its answer, which is true on the frame it arrives.
    perFrame = [&] { arrived = thrown.UpdatePath(); };
    // Progress is 0.375 and then 0.75, both short of the end.
    Frames(2);
    EXPECT_FALSE(arrived);
    Frames(1);
    EXPECT_TRUE(arrived);
    // The progress itself isn't cut back to 1.
    EXPECT_EQ(thrown.PathProgress(), 1.125f);
    // The curve is read at 1.125 and gives 4, while the line stops at the end point. Without that
    // stop z would land an eighth of the path too far.
    EXPECT_EQ(thrown.transform().position().y, target.HitPosition().y + 4.0f);
    EXPECT_EQ(thrown.transform().position().z, target.HitPosition().z);
}

TEST_F(CombatProjectileFlight, ArrivalReturnsToThePoolThenPlaysTheEffectAtTheProjectile) {
    Enemy& target = Target(glm::vec3(3.0f, 0.0f, 6.0f));
    // Speed 16 covers the whole path in one frame.
    BulletProjectile* bullet =
        projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 16.0f, WeaponType::Pistol);
    ASSERT_NE(bullet, nullptr);
    engine::ParticleSystem* impact = effects->BulletParticle().Get();
    ASSERT_NE(impact, nullptr);
    Frames(1);
    EXPECT_TRUE(impact->isPlaying());
    EXPECT_EQ(impact->transform().position(), target.HitPosition());
    // A returning bullet goes to the back of the idle list, so the others are handed out before
    // it.
    EXPECT_EQ(projectiles->BulletPool().PooledObjects.back(), engine::Handle<BulletProjectile>(bullet));

    GrenadeProjectile* dynamite = projectiles->ThrowDynamite(glm::vec3(0.0f), target, 1.0f, 16.0f);
    ASSERT_NE(dynamite, nullptr);
    // Drops the sound of the throw, leaving only what the arrival frame plays.
    ClearSounds();
    Frames(1);
    engine::ParticleSystem* explosion = effects->ExplosionParticle().Get();
    ASSERT_NE(explosion, nullptr);
    EXPECT_TRUE(explosion->isPlaying());
    // Compared with the projectile's own position, as the explosion belongs where the dynamite
    // ended.
    EXPECT_EQ(explosion->transform().position(), dynamite->transform().position());
    EXPECT_TRUE(projectiles->DynamitePool().ActiveObjects.empty());
    // The explosion sounds once, with whatever the hit itself plays.
    const std::vector<std::string> clips = EffectClips();
    // Counts a single clip instead of comparing the whole list, since the hit may add sounds that
    // aren't this test's concern.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), database->Explosion), 1);
}

TEST_F(CombatProjectileFlight, AReusedProjectileCarriesOnlyItsNewListeners) {
    Enemy& target = Target(glm::vec3(0.0f, 0.0f, 4.0f));
    // Fill the bullet pool's rotation so the first bullet comes round again.
    std::vector<BulletProjectile*> fired;
    // Taking every bullet leaves none idle. They all arrive on the same frame and go back in
    // firing order, so the first one fired is the next to be handed out.
    for (int i = 0; i < Vexmoor::ProjectileManager::BulletPoolSize; ++i)
        fired.push_back(projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 16.0f, WeaponType::Pistol));
    int oldCalls = 0;
    // Stands for a listener left over from an earlier shot; it must fire for this flight and not
    // for the next.
    fired.front()->OnProjectileCompletePath.Add([&] { ++oldCalls; });
    Frames(1);
    EXPECT_EQ(oldCalls, 1);
    EXPECT_EQ(Taken(target), 30.0f);

    BulletProjectile* again =
        projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 16.0f, WeaponType::Pistol);
    // The rest of the test means something only if this really is the same object.
    ASSERT_EQ(again, fired.front());
    Frames(1);
    EXPECT_EQ(oldCalls, 1);
    // 30 first hits plus one. An impact listener kept from the first flight would hit a second
    // time and give 32.
    EXPECT_EQ(Taken(target), 31.0f);
    EXPECT_TRUE(projectiles->BulletPool().ActiveObjects.empty());
}

TEST_F(CombatProjectileFlight, AReusedProjectileWhoseListenersWereClearedGetsThemBack) {
    Enemy& target = Target(glm::vec3(0.0f, 0.0f, 4.0f));
    std::vector<BulletProjectile*> fired;
    for (int i = 0; i < Vexmoor::ProjectileManager::BulletPoolSize; ++i)
        fired.push_back(projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 16.0f, WeaponType::Pistol));
    Frames(1);
    ASSERT_TRUE(projectiles->BulletPool().ActiveObjects.empty());
    // Cleared while the bullet is idle, so the next shot can't rely on the listeners it had
    // before.
    fired.front()->OnProjectileCompletePath.Clear();

    BulletProjectile* again =
        projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 16.0f, WeaponType::Pistol);
    ASSERT_EQ(again, fired.front());
    // Firing must add both again: without the first the bullet would never leave the active list,
    // without the second it would do no damage.
    EXPECT_EQ(again->OnProjectileCompletePath.ListenerCount(), 2u);  // back to its pool, then the impact
    Frames(1);
    EXPECT_EQ(Taken(target), 31.0f);
    EXPECT_TRUE(projectiles->BulletPool().ActiveObjects.empty());
    EXPECT_FALSE(again->gameObject().activeSelf());
}

TEST_F(CombatProjectileFlight, AShotFromAnExhaustedPoolIsDroppedWithoutSound) {
    Enemy& target = Target(glm::vec3(0.0f, 0.0f, 40.0f));
    // No frame runs in this test, so nothing arrives and every shot keeps its place until the pool
    // is empty.
    for (int i = 0; i < 30; ++i)
        ASSERT_NE(projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 0.5f, WeaponType::Rifle), nullptr);
    ClearSounds();
    // An empty pool gives null instead of growing or taking back a bullet in flight, and the shot
    // sound is skipped with it.
    EXPECT_EQ(projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 0.5f, WeaponType::Rifle), nullptr);
    EXPECT_TRUE(EffectClips().empty());
    EXPECT_EQ(projectiles->BulletPool().ActiveObjects.size(), 30u);

    // Each kind has its own pool and limit, so the empty bullet pool doesn't stop five grenades or
    // ten rockets.
    for (int i = 0; i < 5; ++i)
        ASSERT_NE(projectiles->ThrowGrenade(glm::vec3(0.0f), target, 1.0f, 0.5f), nullptr);
    EXPECT_EQ(projectiles->ThrowGrenade(glm::vec3(0.0f), target, 1.0f, 0.5f), nullptr);
    for (int i = 0; i < 10; ++i)
        ASSERT_NE(projectiles->ShootRocket(glm::vec3(0.0f), target, 1.0f, 0.5f), nullptr);
    EXPECT_EQ(projectiles->ShootRocket(glm::vec3(0.0f), target, 1.0f, 0.5f), nullptr);
}

TEST_F(CombatProjectileFlight, ResetProjectilesLeavesNoneFlying) {
    Enemy& target = Target(glm::vec3(0.0f, 0.0f, 40.0f));
    for (int i = 0; i < 7; ++i)
        projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 0.5f, WeaponType::Pistol);
    projectiles->ShootRocket(glm::vec3(0.0f), target, 1.0f, 0.5f);
    projectiles->ThrowGrenade(glm::vec3(0.0f), target, 1.0f, 0.5f);
    projectiles->ThrowDynamite(glm::vec3(0.0f), target, 1.0f, 0.5f);
    // One frame at speed 0.5 puts everything in mid-flight, at 1 / 32 of its path.
    Frames(1);
    projectiles->ResetProjectiles();
    EXPECT_TRUE(projectiles->BulletPool().ActiveObjects.empty());
    EXPECT_TRUE(projectiles->RocketPool().ActiveObjects.empty());
    EXPECT_TRUE(projectiles->GrenadePool().ActiveObjects.empty());
    EXPECT_TRUE(projectiles->DynamitePool().ActiveObjects.empty());
    // All 30 are idle again, so the reset neither loses a bullet nor returns one twice.
    EXPECT_EQ(projectiles->BulletPool().PooledObjects.size(), 30u);
    // 40 frames are 2.5 s and a flight at speed 0.5 takes 2 s, so a projectile the reset had
    // missed would have hit by now.
    Frames(40);
    EXPECT_EQ(Taken(target), 0.0f);
}

TEST_F(CombatProjectileFlight, EveryProjectileFlyingAtTheWalkIsMovedOnceWhenOthersReturnMeanwhile) {
    Enemy& target = Target(glm::vec3(0.0f, 0.0f, 10.0f));
    // Fast ones arrive (and leave the active list) in the same walk as slow ones that must still move.
    std::vector<BulletProjectile*> slow;
    // Fast and slow alternate, so each fast bullet that leaves the list has a slow one right
    // behind it, the one a walk over the changing list would skip.
    for (int i = 0; i < 6; ++i) {
        projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 16.0f, WeaponType::Pistol);
        slow.push_back(projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 2.0f, WeaponType::Pistol));
    }
    Frames(1);
    EXPECT_EQ(Taken(target), 6.0f);
    // One step at speed 2 is 0.125; a skipped bullet would show 0 and one moved twice 0.25.
    for (BulletProjectile* bullet : slow)
        EXPECT_EQ(bullet->PathProgress(), 0.125f);
    EXPECT_EQ(projectiles->BulletPool().ActiveObjects.size(), 6u);
}

TEST_F(CombatProjectileFlight, EachShotSoundsByItsKind) {
    Enemy& target = Target(glm::vec3(0.0f, 0.0f, 30.0f));
    struct Case {
        WeaponType type;
        std::string clip;  // empty: silent
    };
    // Both pistols share one clip, and rifle and shotgun another. The last two types still fire a
    // bullet, but without a sound.
    const std::vector<Case> cases{{WeaponType::Pistol, database->PistolShot},
                                  {WeaponType::DualPistol, database->PistolShot},
                                  {WeaponType::Rifle, database->RifleShot},
                                  {WeaponType::Shotgun, database->RifleShot},
                                  {WeaponType::RPG, ""},
                                  {WeaponType::Grenade, ""}};
    // No frame runs between the shots, so the list holds sounds of firing and none of hits.
    for (const Case& c : cases) {
        ClearSounds();
        ASSERT_NE(projectiles->ShootBullet(glm::vec3(0.0f), target, 1.0f, 1.0f, c.type), nullptr);
        const std::vector<std::string> expected =
            c.clip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.clip};
        // Compares the whole list, so a doubled sound fails as well as a wrong one; the weapon
        // type's number is printed to tell which case it was.
        EXPECT_EQ(EffectClips(), expected) << static_cast<int>(c.type);
    }
    ClearSounds();
    projectiles->ShootRocket(glm::vec3(0.0f), target, 1.0f, 1.0f);
    projectiles->ThrowGrenade(glm::vec3(0.0f), target, 1.0f, 1.0f);
    projectiles->ThrowDynamite(glm::vec3(0.0f), target, 1.0f, 1.0f);
    // The clips are expected in firing order, and dynamite uses the grenade's throw sound.
    EXPECT_EQ(EffectClips(), (std::vector<std::string>{database->RocketLaunch, database->GrenadeThrow,
                                                       database->GrenadeThrow}));
}

TEST_F(CombatProjectileFlight, AShotAtADestroyedEnemyIsDroppedAndOneInFlightArrivesHarmlessly) {
    Enemy& gone = Target(glm::vec3(0.0f, 0.0f, 5.0f));
    // Kept because the reference can't be used once the enemy is gone, while a handle can still be
    // asked whether it is valid.
    const engine::Handle<Enemy> goneHandle = gone;
    engine::Destroy(gone.gameObject());
    // Lets the engine carry out the destruction, after which the handle must be invalid.
    Frames(1);
    ASSERT_FALSE(goneHandle.IsValid());
    ClearSounds();
    // A dead handle is treated like an empty pool: null comes back and no sound plays.
    EXPECT_EQ(projectiles->ShootBullet(glm::vec3(0.0f), goneHandle, 1.0f, 4.0f, WeaponType::Pistol), nullptr);
    EXPECT_EQ(projectiles->ShootRocket(glm::vec3(0.0f), goneHandle, 1.0f, 4.0f), nullptr);
    EXPECT_TRUE(EffectClips().empty());

    Enemy& leaving = Target(glm::vec3(0.0f, 0.0f, 5.0f));
    BulletProjectile* bullet =
        projectiles->ShootBullet(glm::vec3(0.0f), leaving, 1.0f, 4.0f, WeaponType::Pistol);
    ASSERT_NE(bullet, nullptr);
    Frames(1);
    // Destroyed after a quarter of the flight, so the bullet has to finish without a target.
    engine::Destroy(leaving.gameObject());
    // 1 + 3 frames at speed 4 complete the path. The bullet goes idle and its impact effect plays
    // although there is nothing left to damage.
    Frames(3);
    EXPECT_FALSE(bullet->gameObject().activeSelf());
    EXPECT_TRUE(effects->BulletParticle()->isPlaying());
}

TEST_F(CombatProjectileFlight, TheManagerBuildsItsPoolsAsItsOwnChildren) {
    EXPECT_EQ(projectiles->RocketPool().PooledObjects.size(), 10u);
    EXPECT_EQ(projectiles->BulletPool().PooledObjects.size(), 30u);
    EXPECT_EQ(projectiles->GrenadePool().PooledObjects.size(), 5u);
    EXPECT_EQ(projectiles->DynamitePool().PooledObjects.size(), 5u);
    // 10 rockets + 30 bullets + 5 grenades + 5 dynamite.
    EXPECT_EQ(projectiles->transform().childCount(), 50);
    // Children in pool order: rockets, bullets, grenades, dynamite.
    EXPECT_EQ(projectiles->transform().GetChild(0).name(), std::string(Vexmoor::ProjectileNames::Rocket));
    // The first child of each kind sits after all earlier pools: 10, then 10 + 30 = 40, then 40 +
    // 5 = 45.
    EXPECT_EQ(projectiles->transform().GetChild(10).name(), std::string(Vexmoor::ProjectileNames::Bullet));
    EXPECT_EQ(projectiles->transform().GetChild(40).name(), std::string(Vexmoor::ProjectileNames::Grenade));
    EXPECT_EQ(projectiles->transform().GetChild(45).name(), std::string(Vexmoor::ProjectileNames::Dynamite));
    for (const auto& bullet : projectiles->BulletPool().PooledObjects)
        EXPECT_FALSE(bullet->gameObject().activeSelf());

    // A provider naming an unregistered template is refused with the field's name.
    auto broken = std::make_shared<Vexmoor::AssetProvider>(*provider);
    // Changed on a copy, so the provider the rest of the world shares keeps its valid name.
    broken->GrenadeProjectilePrefab = "NoSuchGrenade";
    auto& other = engine::GameObject::Create("OtherManager").AddComponent<Vexmoor::ProjectileManager>();
    try {
        other.InitProjectiles(broken, effects);
        // Reached only if nothing was thrown.
        FAIL() << "accepted an unregistered template";
    } catch (const std::exception& e) {
        // The message must name the provider's field, so that whoever edits the content knows
        // which entry to correct.
        EXPECT_NE(std::string(e.what()).find("GrenadeProjectilePrefab"), std::string::npos) << e.what();
    }
}

}  // namespace
