#pragma once
// The thrown skills: after the weapon swap, when the level has enemies and the nearest one stands closer than
// ThrowReach to the player character, the throw animation plays and 0.55 s later a dynamite stick or grenade
// flies at that enemy with the grenade speed of the configuration; then one frame and 0.8 s more.

#include "game/characters/skills/PlayerSkillBase.h"

namespace Vexmoor {

class ThrowSkill : public PlayerSkillBase {
public:
    static constexpr float ThrowReach = 50.0f;
    static constexpr float ThrowDelay = 0.55f;
    static constexpr float EndDelay = 0.8f;

    engine::Routine SkillSequence(engine::Handle<ICombatLevel> currentLevel,
                                  engine::Handle<ProjectileManager> projectileManager) override;

protected:
    ThrowSkill() = default;
    // Sends the projectile of the kind.
    virtual void Throw(ProjectileManager& projectiles, const glm::vec3& from, engine::Handle<Enemy> target,
                       float damage, float speed) = 0;
};

class DynamiteSkill final : public ThrowSkill {
protected:
    void Throw(ProjectileManager& projectiles, const glm::vec3& from, engine::Handle<Enemy> target,
               float damage, float speed) override;
};

class GrenadeSkill final : public ThrowSkill {
protected:
    void Throw(ProjectileManager& projectiles, const glm::vec3& from, engine::Handle<Enemy> target,
               float damage, float speed) override;
};

}  // namespace Vexmoor
