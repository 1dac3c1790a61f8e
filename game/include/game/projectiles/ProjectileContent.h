#pragma once
// The projectile templates and the projectile manager's template, registered with a runtime by the names the
// asset provider gives them:
//   "BulletProjectile", "RocketProjectile", "GrenadeProjectile", "DynamiteProjectile" (a grenade projectile
//   with a higher throw and a longer landing shift) and "ProjectileManager".
// The explosive kinds search the layer "Enemy" (enemy/EnemyContent.h).

#include <string_view>

#include "engine/world/AnimationCurve.h"

namespace engine {
class Runtime;
}

namespace Vexmoor {

namespace ProjectileNames {
inline constexpr std::string_view Bullet = "BulletProjectile";
inline constexpr std::string_view Rocket = "RocketProjectile";
inline constexpr std::string_view Grenade = "GrenadeProjectile";
inline constexpr std::string_view Dynamite = "DynamiteProjectile";
inline constexpr std::string_view Manager = "ProjectileManager";
}  // namespace ProjectileNames

// A throw arc over the path progress: 0 at both ends, `peak` half-way.
engine::AnimationCurve ThrowArc(float peak);

void RegisterProjectileContent(engine::Runtime& runtime);

}  // namespace Vexmoor
