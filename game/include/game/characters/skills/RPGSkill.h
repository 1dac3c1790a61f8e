#pragma once
// The rocket skill: after the weapon swap and 0.35 s, one rocket at the nearest live enemy (with the rocket
// speed of the configuration) and the shooting animation; nothing without a target; then 1.35 s.

#include "game/characters/skills/PlayerSkillBase.h"

namespace Vexmoor {

class RPGSkill final : public PlayerSkillBase {
public:
    static constexpr float AimDelay = 0.35f;
    static constexpr float EndDelay = 1.35f;

    engine::Routine SkillSequence(engine::Handle<ICombatLevel> currentLevel,
                                  engine::Handle<ProjectileManager> projectileManager) override;
};

}  // namespace Vexmoor
