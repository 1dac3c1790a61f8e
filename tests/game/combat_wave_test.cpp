// The squad on the moving car against one wave, with a fixed seed: the level's per-frame order runs the car,
// the projectiles, the squad and the enemies. Checks the numbers of the combat rules in a real fight: the
// attack interval, the projectiles' flight time, enemy hits on the player and regeneration, removal 2.5 s
// after death, limb loss, the explosion's buffer, and that the same seed fights the same fight.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "game/characters/CompanionCharacters.h"
#include "game/characters/skills/RPGSkill.h"
#include "support/SquadCombatFixture.h"

namespace combat_test {
namespace {

using Vexmoor::EquipItemType;
using Vexmoor::Team;

constexpr int kWaveSize = 8;

struct FightLog {
    std::vector<int> playerAttackFrames;  // frames on which the player started an attack
    std::vector<int> flightFrames;        // frames each player bullet flew
    std::map<int, int> deathFrame;        // enemy index -> frame of its death
    std::map<int, int> removalFrame;      // enemy index -> frame its object was gone
    float lowestHealth = 1e9f;
    int healthRises = 0;
    int framesRun = 0;
};

class WaveTest : public SquadCombatFixture {
protected:
    // Spawns the wave at the car's spawn points, seats two companions and fights until every enemy is gone.
    FightLog Fight(int frameLimit) {
        auto& records = squad->GetSaveData(EquipItemType::Companion);
        const auto companions = provider->CompanionsEquipDatabase.Get();
        squad->AddCharacter(dynamic_cast<const Vexmoor::CompanionItemData&>(*companions->EquipDatas[0]), 0,
                            records[0]);
        squad->AddCharacter(dynamic_cast<const Vexmoor::CompanionItemData&>(*companions->EquipDatas[3]), 2,
                            records[3]);
        for (int i = 0; i < kWaveSize; ++i) {
            level->Spawn("Dreel", car->GetEnemyPosForSpawn(), 30.0f, 5.0f);
        }
        FightLog log;
        for (int i = 0; i < kWaveSize; ++i) {
            level->enemies[static_cast<std::size_t>(i)]->OnDied.Add(
                [&log, i, this](Vexmoor::Enemy&) { log.deathFrame[i] = frame; });
        }
        level->running = true;
        bool wasReady = Player().IsAttackReady();
        float health = Player().Health();
        std::map<const void*, int> launched;
        for (frame = 0; frame < frameLimit; ++frame) {
            runtime.Step(kFrame);
            const bool ready = Player().IsAttackReady();
            if (wasReady && !ready)
                log.playerAttackFrames.push_back(frame);
            wasReady = ready;
            const float now = Player().Health();
            log.lowestHealth = std::min(log.lowestHealth, now);
            if (now > health)
                ++log.healthRises;
            health = now;
            std::set<const void*> flying;
            for (const auto& bullet : projectiles->BulletPool().ActiveObjects)
                flying.insert(bullet.Get());
            for (const void* b : flying)
                launched.try_emplace(b, frame);
            for (auto it = launched.begin(); it != launched.end();) {
                if (flying.count(it->first) == 0) {
                    log.flightFrames.push_back(frame - it->second);
                    it = launched.erase(it);
                } else {
                    ++it;
                }
            }
            for (int i = 0; i < kWaveSize; ++i) {
                if (!level->enemies[static_cast<std::size_t>(i)].IsValid())
                    log.removalFrame.try_emplace(i, frame);
            }
            if (static_cast<int>(log.removalFrame.size()) == kWaveSize || !Player().IsAlive())
                break;
        }
        log.framesRun = frame;
        return log;
    }

    int frame = 0;
};

TEST_F(WaveTest, SquadBeatsTheWaveByTheRules) {
    const FightLog log = Fight(60 * 90);
    ASSERT_TRUE(Player().IsAlive());
    ASSERT_EQ(static_cast<int>(log.removalFrame.size()), kWaveSize) << "every enemy killed and removed";

    // ASPD 1: one attack a second (whole frames: 60 or 61 of them), never sooner.
    ASSERT_GE(log.playerAttackFrames.size(), 3u);
    for (std::size_t i = 1; i < log.playerAttackFrames.size(); ++i) {
        EXPECT_GE(log.playerAttackFrames[i] - log.playerAttackFrames[i - 1], 60) << i;
    }
    EXPECT_LE(log.playerAttackFrames[1] - log.playerAttackFrames[0], 62)
        << "attacks back to back while in reach";

    // Bullets of speed 4 arrive after 0.25 s whatever the distance.
    ASSERT_FALSE(log.flightFrames.empty());
    for (const int flight : log.flightFrames) {
        EXPECT_GE(flight, 15);
        EXPECT_LE(flight, 16);
    }

    // Each enemy's object goes 2.5 s of game time after its death.
    for (const auto& [enemy, died] : log.deathFrame) {
        ASSERT_TRUE(log.removalFrame.count(enemy)) << enemy;
        const float removedAfter = static_cast<float>(log.removalFrame.at(enemy) - died) * kFrame;
        EXPECT_NEAR(removedAfter, 2.5f, 2.0f * kFrame) << enemy;
    }
}

TEST_F(WaveTest, EnemiesInReachHitThePlayerWhoRegenerates) {
    // A tough wave that reaches its places around the car and strikes.
    Player().CharacterStats().AttackDamage.BaseValue(1.0f);
    for (int i = 0; i < 4; ++i)
        level->Spawn("Dreel", car->GetEnemyPosForSpawn(), 5000.0f, 3.0f);
    level->running = true;
    float lowest = Player().Health();
    int rises = 0;
    float health = Player().Health();
    for (int f = 0; f < 60 * 20; ++f) {
        runtime.Step(kFrame);
        lowest = std::min(lowest, Player().Health());
        if (Player().Health() > health)
            ++rises;
        health = Player().Health();
    }
    EXPECT_LT(lowest, Player().MaxHealth()) << "the enemies struck";
    EXPECT_GT(rises, 0) << "regeneration ticks between the strikes";
}

// Two fixtures with the same seed record the same fight, frame for frame.
FightLog RecordFight() {
    struct Runner : WaveTest {
        void TestBody() override {}
        FightLog Run() {
            // Each fight draws from the same seeded sequence.
            SetUp();
            FightLog log = Fight(60 * 90);
            TearDown();
            return log;
        }
    };
    Runner runner;
    return runner.Run();
}

TEST(WaveDeterminism, SameSeedSameDeathsAndAttacks) {
    const FightLog a = RecordFight();
    const FightLog b = RecordFight();
    EXPECT_EQ(a.deathFrame, b.deathFrame);
    EXPECT_EQ(a.playerAttackFrames, b.playerAttackFrames);
    EXPECT_EQ(a.framesRun, b.framesRun);
}

TEST_F(WaveTest, HeavyRocketBlowsOffALimbAndTheBlastStopsAtThirtyColliders) {
    // 35 enemies packed inside the blast radius; a rocket of 60 against health 100 (more than half) each.
    level->moveEnemies = false;
    for (int i = 0; i < 35; ++i) {
        const float x = static_cast<float>(i % 7) - 3.0f;
        const float z = -20.0f - static_cast<float>(i / 7);
        level->Spawn("Dreel", {x, 0.0f, z}, 100.0f, 1.0f);
    }
    Player().CharacterStats().AttackDamage.BaseValue(60.0f);
    const auto skills = provider->SkillsEquipDatabase.Get();
    const auto data = std::dynamic_pointer_cast<const Vexmoor::SkillItemData>(skills->EquipDatas[5]);
    Vexmoor::PlayerSkillBase& rocket = engine::Instantiate<Vexmoor::PlayerSkillBase>(
        runtime.FindTemplate(data->SkillPrefab), &Player().transform());
    rocket.InitSkill(Player().SharedStats(), engine::Handle<Vexmoor::CharacterSquad>(squad), provider, config,
                     skills->EquipDatas[5]);
    Player().Skills().AddSkill(0, rocket);
    ASSERT_TRUE(Player().Skills().UseSkill(0, data));
    level->running = true;
    // Only the player's rocket may hit: no companion is seated and the player's next bullet is 100 s away.
    Player().CharacterStats().AttackSpeed.BaseValue(0.01f);
    Player().Attack(engine::Handle<Vexmoor::Enemy>());
    RunUntil([this] { return !Player().Skills().UsingSkill; }, 600);
    int hit = 0;
    int limbless = 0;
    for (const auto& handle : level->enemies) {
        const Vexmoor::Enemy* enemy = handle.Get();
        ASSERT_NE(enemy, nullptr);
        if (enemy->Health() < 100.0f)
            ++hit;
        for (const auto& group : enemy->Limbs()) {
            if (!group.Limbs.front()->activeSelf()) {
                ++limbless;
                break;
            }
        }
    }
    EXPECT_EQ(hit, 30) << "the overlap buffer holds 30 colliders";
    EXPECT_EQ(limbless, hit) << "every hit above half health cost a limb";
}

}  // namespace
}  // namespace combat_test
