/*
 * Registers a builder for each projectile name and for the manager that fires them. A builder
 * creates a new object, adds its component and sets what differs between kinds. The two thrown
 * kinds share one class and differ in arc height and end offset.
 */
#include "game/projectiles/ProjectileContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/world/Physics.h"
#include "game/enemy/EnemyContent.h"
#include "game/projectiles/GrenadeProjectile.h"
#include "game/projectiles/Projectile.h"
#include "game/projectiles/ProjectileManager.h"
#include "game/projectiles/RocketProjectile.h"

namespace Vexmoor {

namespace {
constexpr float GrenadePeak = 3.0f;
constexpr float GrenadeOffsetZ = 1.0f;
constexpr float DynamitePeak = 4.5f;
constexpr float DynamiteOffsetZ = 2.0f;

// Grenade and dynamite get their differences here as stored settings, because
// GrenadeProjectile::Init takes its z offset from the object and not from the shot.
engine::GameObject& BuildThrown(std::string_view name, float peak, float offsetZ) {
    engine::GameObject& root = engine::GameObject::Create(std::string(name));
    auto& grenade = root.AddComponent<GrenadeProjectile>();
    // The mask limits the blast's overlap query to the enemy layer.
    grenade.SetExplosionLayerMask(engine::LayerMask::Of({EnemyLayer}));
    grenade.SetThrowCurve(ThrowArc(peak));
    grenade.SetOffsetZ(offsetZ);
    return root;
}
}  // namespace

// The arc is 4 * peak * t * (1 - t), whose slope is 4 * peak at the start, 0 at the middle and -4
// * peak at the end. For a peak of 3 the slope is 12 and the height at t = 0.25 is 2.25. Starting
// and ending at 0 makes the throw leave from the launch point and land on the end point.
engine::AnimationCurve ThrowArc(float peak) {
    // Hermite slopes of a parabola through the three keys.
    const float slope = peak * 4.0f;
    return engine::AnimationCurve({engine::Keyframe(0.0f, 0.0f, slope, slope),
                                   engine::Keyframe(0.5f, peak, 0.0f, 0.0f),
                                   engine::Keyframe(1.0f, 0.0f, -slope, -slope)});
}

void RegisterProjectileContent(engine::Runtime& runtime) {
    runtime.RegisterTemplate(std::string(ProjectileNames::Bullet), []() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(std::string(ProjectileNames::Bullet));
        root.AddComponent<BulletProjectile>();
        return root;
    });
    runtime.RegisterTemplate(std::string(ProjectileNames::Rocket), []() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(std::string(ProjectileNames::Rocket));
        root.AddComponent<RocketProjectile>().SetExplosionLayerMask(engine::LayerMask::Of({EnemyLayer}));
        return root;
    });
    runtime.RegisterTemplate(std::string(ProjectileNames::Grenade), []() -> engine::GameObject& {
        return BuildThrown(ProjectileNames::Grenade, GrenadePeak, GrenadeOffsetZ);
    });
    runtime.RegisterTemplate(std::string(ProjectileNames::Dynamite), []() -> engine::GameObject& {
        return BuildThrown(ProjectileNames::Dynamite, DynamitePeak, DynamiteOffsetZ);
    });
    runtime.RegisterTemplate(std::string(ProjectileNames::Manager), []() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(std::string(ProjectileNames::Manager));
        root.AddComponent<ProjectileManager>();
        return root;
    });
}

}  // namespace Vexmoor
