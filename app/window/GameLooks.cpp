/*
 * Builds the table that tells the scene renderer which coloured shapes to draw for which game
 * object. Entries are keyed either by a component type or by a predicate over the object, and
 * their offsets and sizes are constants written here. Several objects satisfy more than one entry,
 * such as a limb's particle burst, and the narrower entry is listed ahead of the broader one. Both
 * the live window and the screenshot path draw from this table, so a change here shows in both.
 */
#include "window/GameLooks.h"

#include <string_view>

#include "engine/world/ParticleSystem.h"
#include "game/characters/CompanionCharacters.h"
#include "game/characters/PlayerCharacter.h"
#include "game/characters/ShootingCharacter.h"
#include "game/effects/DamageParticleVFX.h"
#include "game/enemy/BossEnemy.h"
#include "game/enemy/Enemy.h"
#include "game/level/Car.h"
#include "game/level/LevelBackgroundChunk.h"
#include "game/level/SoftCurrencyPoolItem.h"
#include "game/projectiles/GrenadeProjectile.h"
#include "game/projectiles/Projectile.h"
#include "game/projectiles/RocketProjectile.h"

namespace Vexmoor {

namespace {

using engine::Color;
using engine::ShapeLook;

// The palette: asphalt, the car's paint, the squad's uniforms, the Dreel's hides, gold coins, fire.
constexpr Color Asphalt(0.30f, 0.31f, 0.34f);
constexpr Color CarPaint(0.86f, 0.36f, 0.18f);
constexpr Color CarGlass(0.55f, 0.78f, 0.92f);
constexpr Color Tyre(0.10f, 0.10f, 0.11f);
constexpr Color PlayerUniform(0.20f, 0.45f, 0.90f);
constexpr Color CompanionUniform(0.25f, 0.70f, 0.55f);
constexpr Color DreelHide(0.52f, 0.78f, 0.28f);
constexpr Color DreelLimb(0.42f, 0.64f, 0.22f);
constexpr Color BossHide(0.62f, 0.20f, 0.55f);
constexpr Color Bullet(1.00f, 0.92f, 0.45f);
constexpr Color Rocket(1.00f, 0.55f, 0.20f);
constexpr Color Grenade(0.35f, 0.45f, 0.25f);
constexpr Color Coin(1.00f, 0.80f, 0.15f);
// The fourth component is alpha: the burst colours are slightly see-through, while the solid
// shapes leave it at its default.
constexpr Color Fire(1.00f, 0.60f, 0.20f, 0.9f);
constexpr Color Gore(0.70f, 0.95f, 0.35f, 0.9f);
constexpr Color Skin(0.95f, 0.78f, 0.62f);

// Looks at the direct parent only, so a node of that name deeper in an enemy's hierarchy does not
// count. The parent is tested for null before its components are read, because a root object has
// none.
bool IsLimbOfEnemy(const engine::GameObject& object, std::string_view name) {
    return object.name() == name && object.parent() != nullptr &&
           object.parent()->GetComponent<Enemy>() != nullptr;
}

}  // namespace

engine::SceneLooks GameSceneLooks() {
    engine::SceneLooks looks;
    // Takes a colour and no dimensions, since the box comes from the object's own collider; the
    // other shapes here spell out their size.
    looks.Add<LevelBackgroundChunk>({ShapeLook::ColliderBox(Asphalt).AsGround()});
    // Wheels are centred at x = 1.95 and 0.3 wide, so they reach 2.1 while the body ends at 1.9;
    // that overhang keeps them visible. Their centre height of 0.35 is half their 0.7 height,
    // which rests them on y = 0.
    looks.Add<Car>({
        ShapeLook::Box({0.0f, 0.55f, 0.0f}, {3.8f, 0.7f, 5.6f}, CarPaint),
        ShapeLook::Box({0.0f, 1.0f, 2.2f}, {3.0f, 0.5f, 1.0f}, CarGlass),
        ShapeLook::Box({-1.95f, 0.35f, 2.0f}, {0.3f, 0.7f, 1.1f}, Tyre),
        ShapeLook::Box({1.95f, 0.35f, 2.0f}, {0.3f, 0.7f, 1.1f}, Tyre),
        ShapeLook::Box({-1.95f, 0.35f, -2.0f}, {0.3f, 0.7f, 1.1f}, Tyre),
        ShapeLook::Box({1.95f, 0.35f, -2.0f}, {0.3f, 0.7f, 1.1f}, Tyre),
    });
    // The body is 1.4 high and centred at 0.7, so the feet are at y = 0. The head spans 1.35 to
    // 1.95 and overlaps the body a little, leaving no gap; changing one height means moving the
    // other.
    looks.Add<PlayerCharacter>({
        ShapeLook::Box({0.0f, 0.7f, 0.0f}, {0.7f, 1.4f, 0.5f}, PlayerUniform),
        ShapeLook::Ball({0.0f, 1.65f, 0.0f}, 0.3f, Skin),
    });
    looks.Add<ShootingCharacter>({
        ShapeLook::Box({0.0f, 0.6f, 0.0f}, {0.6f, 1.2f, 0.45f}, CompanionUniform),
        ShapeLook::Ball({0.0f, 1.45f, 0.0f}, 0.26f, Skin),
    });
    looks.Add<BossEnemy>({ShapeLook::Box({0.0f, 0.75f, 0.0f}, {1.0f, 1.5f, 0.7f}, BossHide)});
    looks.Add<Enemy>({ShapeLook::Box({0.0f, 0.75f, 0.0f}, {0.8f, 1.5f, 0.55f}, DreelHide)});
    looks.AddMatcher([](const engine::GameObject& o) { return IsLimbOfEnemy(o, "Head"); },
                     {ShapeLook::Ball({0.0f, 0.0f, 0.0f}, 0.3f, DreelLimb)});
    // The centre sits 0.2 below the limb's own origin, so the 0.8 high box runs from -0.6 to 0.2
    // and hangs down from the joint.
    looks.AddMatcher(
        [](const engine::GameObject& o) {
            return IsLimbOfEnemy(o, "LeftArm") || IsLimbOfEnemy(o, "RightArm") ||
                   IsLimbOfEnemy(o, "BackSpikes");
        },
        {ShapeLook::Box({0.0f, -0.2f, 0.0f}, {0.22f, 0.8f, 0.22f}, DreelLimb)});
    looks.Add<GrenadeProjectile>({ShapeLook::Ball({0.0f, 0.0f, 0.0f}, 0.25f, Grenade)});
    looks.Add<RocketProjectile>({ShapeLook::Ball({0.0f, 0.0f, 0.0f}, 0.3f, Rocket)});
    looks.Add<Projectile>({ShapeLook::Ball({0.0f, 0.0f, 0.0f}, 0.14f, Bullet)});
    looks.Add<SoftCurrencyPoolItem>({ShapeLook::Ball({0.0f, 0.4f, 0.0f}, 0.35f, Coin)});
    // Hit effects and the limbs' bursts: sparks while their particle system runs.
    looks.AddMatcher(
        [](const engine::GameObject& o) {
            return o.GetComponent<engine::ParticleSystem>() != nullptr && o.parent() != nullptr &&
                   o.parent()->GetComponent<Enemy>() != nullptr;
        },
        {ShapeLook::Burst(0.9f, Gore)});
    looks.Add<engine::ParticleSystem>({ShapeLook::Burst(1.2f, Fire)});
    return looks;
}

}  // namespace Vexmoor
