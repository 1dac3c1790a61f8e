#pragma once
// The authored content of one level template: what the level's fields hold when the template is built (its
// name and kind, the enemy tuning, the ordinary waves and the boss wave, the road segments and a bonus
// level's reward). Read from "Levels/<template name>" in the content folder.

#include <string>
#include <vector>

#include "game/configs/AssetNames.h"
#include "game/configs/ConfigEnums.h"
#include "game/configs/LevelWave.h"

namespace Vexmoor {

struct LevelTemplateData {
    std::string LevelName;
    Vexmoor::LevelType LevelType = LevelType::defaultLevel;
    bool IsWavesLooping = false;
    int BonusLevelReward = 0;
    float EnemyHealth = 0.0f;
    float BossHealth = 0.0f;
    float EnemyDamage = 5.0f;
    float BossDamage = 5.0f;
    int EnemiesPerWave = 0;
    std::vector<LevelWave> Waves;
    LevelWave BossWave;
    std::vector<TemplateName> RoadChunks;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("LevelName", self.LevelName);
        visit("LevelType", self.LevelType);
        visit("IsWavesLooping", self.IsWavesLooping);
        visit("BonusLevelReward", self.BonusLevelReward);
        visit("EnemyHealth", self.EnemyHealth);
        visit("BossHealth", self.BossHealth);
        visit("EnemyDamage", self.EnemyDamage);
        visit("BossDamage", self.BossDamage);
        visit("EnemiesPerWave", self.EnemiesPerWave);
        visit("Waves", self.Waves);
        visit("BossWave", self.BossWave);
        visit("RoadChunks", self.RoadChunks);
    }
};

}  // namespace Vexmoor
