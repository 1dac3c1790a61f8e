// Area damage of the explosive projectiles: the sphere of radius 35 on the enemy layer, the full damage to
// each collider's receiver, the buffer of 30, and the target hit only when it lies in the sphere.

#include <gtest/gtest.h>

#include <vector>

#include "enemy/combat_enemy_world.h"

namespace {

using combat_test::CombatWorld;
using combat_test::Dummy;
using Vexmoor::Enemy;
using Vexmoor::GrenadeProjectile;
using Vexmoor::RocketProjectile;

class CombatProjectileExplosion : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        perFrame = [this] { projectiles->UpdateProjectiles(); };
    }
    Enemy& Soak(const glm::vec3& position) { return Spawn(Vexmoor::EnemyNames::Dreel, position, 1.0e6f); }
    static float Taken(const Enemy& enemy) { return enemy.MaxHealth() - enemy.Health(); }
};

TEST_F(CombatProjectileExplosion, ARocketDealsItsFullDamageToEveryEnemyInTheSphere) {
    Enemy& target = Soak(glm::vec3(0.0f, 0.0f, 50.0f));
    std::vector<Enemy*> inside{&Soak(glm::vec3(10.0f, 0.0f, 50.0f)), &Soak(glm::vec3(-20.0f, 0.0f, 60.0f)),
                               &Soak(glm::vec3(0.0f, 0.0f, 80.0f)), &Soak(glm::vec3(24.0f, 0.0f, 74.0f))};
    Enemy& outside = Soak(glm::vec3(0.0f, 0.0f, 100.0f));
    ASSERT_NE(projectiles->ShootRocket(glm::vec3(0.0f), target, 40.0f, 4.0f), nullptr);
    Frames(4);
    EXPECT_EQ(Taken(target), 40.0f);
    for (Enemy* enemy : inside)
        EXPECT_EQ(Taken(*enemy), 40.0f) << enemy->transform().position().x;
    EXPECT_EQ(Taken(outside), 0.0f);
}

TEST_F(CombatProjectileExplosion, AtMostThirtyCollidersAreHitInTheOrderReported) {
    Enemy& target = Soak(glm::vec3(0.0f, 0.0f, 30.0f));
    std::vector<Enemy*> crowd;
    for (int i = 0; i < 34; ++i)
        crowd.push_back(&Soak(glm::vec3(static_cast<float>(i % 6), 0.0f, 30.0f + static_cast<float>(i / 6))));
    RocketProjectile* rocket = projectiles->ShootRocket(glm::vec3(0.0f), target, 5.0f, 16.0f);
    ASSERT_NE(rocket, nullptr);
    Frames(1);
    // The target was made first, then the crowd: the first 29 of the crowd share the buffer with it.
    EXPECT_EQ(Taken(target), 5.0f);
    int hit = 0;
    for (std::size_t i = 0; i < crowd.size(); ++i) {
        const bool taken = Taken(*crowd[i]) == 5.0f;
        EXPECT_EQ(taken, i < 29) << i;
        hit += taken ? 1 : 0;
    }
    EXPECT_EQ(hit, 29);
}

TEST_F(CombatProjectileExplosion, TheTargetIsHitOnlyWhenItLiesInTheSphere) {
    Enemy& target = Soak(glm::vec3(0.0f, 0.0f, 20.0f));
    Enemy& bystander = Soak(glm::vec3(5.0f, 0.0f, 20.0f));
    ASSERT_NE(projectiles->ShootRocket(glm::vec3(0.0f), target, 9.0f, 4.0f), nullptr);
    Frames(1);
    target.transform().position(glm::vec3(0.0f, 0.0f, 200.0f));
    Frames(3);
    EXPECT_EQ(Taken(target), 0.0f);
    EXPECT_EQ(Taken(bystander), 9.0f);
}

TEST_F(CombatProjectileExplosion, OnlyTheMaskLayersAreSearched) {
    Enemy& target = Soak(glm::vec3(0.0f, 0.0f, 20.0f));
    // A receiver with a collider on the default layer, right at the blast.
    engine::GameObject& other = engine::GameObject::Create("Crate");
    other.transform().position(glm::vec3(1.0f, 0.0f, 20.0f));
    other.AddComponent<engine::SphereCollider>(1.0f);
    auto& crate = other.AddComponent<Dummy>();
    GrenadeProjectile* grenade = projectiles->ThrowGrenade(glm::vec3(0.0f), target, 12.0f, 4.0f);
    ASSERT_NE(grenade, nullptr);
    Frames(4);
    EXPECT_EQ(Taken(target), 12.0f);
    EXPECT_TRUE(crate.hits.empty());
}

TEST_F(CombatProjectileExplosion, ABlastThatKillsCountsEveryHitWithTheShootersSide) {
    // Five enemies with 30 health; a 40-damage rocket kills all five, each hit refused by nobody.
    std::vector<Enemy*> pack;
    for (int i = 0; i < 5; ++i)
        pack.push_back(
            &Spawn(Vexmoor::EnemyNames::Dreel, glm::vec3(2.0f * static_cast<float>(i), 0.0f, 25.0f), 30.0f));
    int deaths = 0;
    // A death that spawns the next enemy into the blast (as a new wave would): the walk is not disturbed and
    // the newcomer is not part of this blast.
    std::vector<Enemy*> newcomers;
    for (Enemy* enemy : pack)
        enemy->OnDied.Add([&](Enemy&) {
            ++deaths;
            newcomers.push_back(&Soak(glm::vec3(0.0f, 0.0f, 26.0f)));
        });
    ASSERT_NE(projectiles->ShootRocket(glm::vec3(0.0f), *pack.front(), 40.0f, 16.0f), nullptr);
    Frames(1);
    EXPECT_EQ(deaths, 5);
    for (Enemy* enemy : pack)
        EXPECT_EQ(enemy->Health(), 0.0f);
    for (Enemy* enemy : newcomers)
        EXPECT_EQ(Taken(*enemy), 0.0f);
}

}  // namespace
