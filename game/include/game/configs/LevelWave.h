#pragma once
// One wave of a level: the enemy templates it draws from and whether it is the boss wave.

#include <vector>

#include "game/configs/AssetNames.h"
#include "game/configs/ConfigEnums.h"

namespace Vexmoor {

struct LevelWave {
    std::vector<TemplateName> EnemyPrefabs;  // one is drawn per spawned enemy; boss templates in a boss wave
    int EnemiesAmount = 0;
    WaveType Type = WaveType::enemies;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("EnemyPrefabs", self.EnemyPrefabs);
        visit("EnemiesAmount", self.EnemiesAmount);
        visit("Type", self.Type);
    }
};

}  // namespace Vexmoor
