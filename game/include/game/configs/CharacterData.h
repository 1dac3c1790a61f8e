#pragma once
// The fixed values of one fighter of the squad. Its name also names the fighter's stats file.

#include <string>

#include "game/configs/ConfigEnums.h"

namespace Vexmoor {

struct CharacterData {
    std::string Name;
    Vexmoor::AttackType AttackType = Vexmoor::AttackType::Bullet;
    float AttackRange = 0.0f;
    float ProjectileSpeed = 0.0f;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Name", self.Name);
        visit("AttackType", self.AttackType);
        visit("AttackRange", self.AttackRange);
        visit("ProjectileSpeed", self.ProjectileSpeed);
    }
};

}  // namespace Vexmoor
