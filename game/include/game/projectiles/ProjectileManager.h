#pragma once
// Owns the four fixed-size projectile pools (10 rockets, 30 bullets, 5 grenades, 5 dynamite sticks, made at
// start-up as its children), fires projectiles with their sounds and arrival effects, and moves every flying
// projectile once per frame for the running level. Made once from its template by the gameplay state and kept
// for the whole process.
//
// A shot whose pool has no idle projectile, or whose target no longer exists, is dropped: no projectile, no
// sound.

#include <memory>
#include <stdexcept>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/common/IDamage.h"
#include "game/common/pool/ObjectPool.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/equip/EquipEnums.h"
#include "game/projectiles/GrenadeProjectile.h"
#include "game/projectiles/Projectile.h"
#include "game/projectiles/RocketProjectile.h"

namespace Vexmoor {

class AudioService;
class DamageParticleVFX;

class ProjectileManager : public engine::Component {
public:
    static constexpr int RocketPoolSize = 10;
    static constexpr int BulletPoolSize = 30;
    static constexpr int GrenadePoolSize = 5;
    static constexpr int DynamitePoolSize = 5;
    // Passed as the z offset of bullets and rockets: the end point keeps the hit position's z.
    static constexpr float NoOffsetZ = -1.0f;

    ProjectileManager();
    ~ProjectileManager() override;

    // Stores the hit effects, builds the pools from the provider's templates (rockets, bullets, grenades,
    // dynamite, in this order), fetches the audio service and stores the provider. Throws when a template is
    // not registered, std::invalid_argument without a provider.
    void InitProjectiles(std::shared_ptr<const AssetProvider> assetProvider,
                         engine::Handle<DamageParticleVFX> damageParticles);

    // Fires a bullet from `position` at `target`; its arrival returns it to its pool and plays the bullet
    // impact. Pistols and dual pistols sound the pistol shot, rifles and shotguns the rifle shot, other kinds
    // nothing. Returns the bullet, or nullptr when the shot was dropped.
    BulletProjectile* ShootBullet(const glm::vec3& position, engine::Handle<IDamage> target, float damage,
                                  float speed, WeaponType type);
    // Fires a rocket (sound "RocketLaunch"); its arrival returns it and plays the explosion.
    RocketProjectile* ShootRocket(const glm::vec3& position, engine::Handle<IDamage> target, float damage,
                                  float speed);
    // Throws a grenade or a dynamite stick (sound "GrenadeThrow"); arrival as for a rocket.
    GrenadeProjectile* ThrowGrenade(const glm::vec3& position, engine::Handle<IDamage> target, float damage,
                                    float speed);
    GrenadeProjectile* ThrowDynamite(const glm::vec3& position, engine::Handle<IDamage> target, float damage,
                                     float speed);

    // Moves every flying projectile once: bullets, then rockets, then grenades, then dynamite sticks. Each
    // one flying when its pool's walk begins is visited exactly once, also when another arrives and returns
    // to its pool meanwhile.
    void UpdateProjectiles();
    // Returns every flying projectile to its pool.
    void ResetProjectiles();

    ObjectPool<BulletProjectile>& BulletPool() { return Checked(_bulletProjectilePool); }
    ObjectPool<RocketProjectile>& RocketPool() { return Checked(_rocketProjectilePool); }
    ObjectPool<GrenadeProjectile>& GrenadePool() { return Checked(_grenadeProjectilePool); }
    ObjectPool<GrenadeProjectile>& DynamitePool() { return Checked(_dynamiteProjectilePool); }
    bool IsInitialized() const noexcept { return _bulletProjectilePool != nullptr; }

private:
    template <class T>
    static ObjectPool<T>& Checked(const std::unique_ptr<ObjectPool<T>>& pool) {
        if (!pool)
            throw std::logic_error("ProjectileManager: InitProjectiles has not run");
        return *pool;
    }

    // Takes a projectile from `pool` at `position`, replaces its arrival listeners with return-to-pool then
    // `effect` at its position, and aims it. nullptr when the shot is dropped.
    template <class T, class Effect>
    T* Fire(ObjectPool<T>& pool, const glm::vec3& position, const engine::Handle<IDamage>& target,
            float damage, float speed, Effect effect);
    template <class T>
    void UpdatePool(ObjectPool<T>& pool);
    template <class T>
    void ResetPool(ObjectPool<T>& pool);

    // The tokens of the return-to-pool and arrival-effect listeners this manager keeps on one projectile.
    struct ArrivalListeners {
        const Projectile* projectile;
        engine::EventToken toPool;
        engine::EventToken effect;
    };
    ArrivalListeners& ListenersOf(const Projectile& projectile);

    void PlayExplosionAt(const glm::vec3& position);
    void PlayBulletImpactAt(const glm::vec3& position);
    void PlaySound(const AudioClipName AudioDatabase::*clip);

    engine::Handle<DamageParticleVFX> _damageParticles;
    std::unique_ptr<ObjectPool<RocketProjectile>> _rocketProjectilePool;
    std::unique_ptr<ObjectPool<BulletProjectile>> _bulletProjectilePool;
    std::unique_ptr<ObjectPool<GrenadeProjectile>> _grenadeProjectilePool;
    std::unique_ptr<ObjectPool<GrenadeProjectile>> _dynamiteProjectilePool;
    engine::Handle<AudioService> _audioService;
    std::shared_ptr<const AssetProvider> _assetProvider;
    std::shared_ptr<const AudioDatabase> _audioDatabase;
    // Reused snapshot of a pool's flying projectiles for the per-frame walks (no allocation per frame).
    std::vector<engine::Handle<Projectile>> _walk;
    // One entry per projectile fired so far (at most every pooled projectile, room made at start-up).
    std::vector<ArrivalListeners> _arrivalListeners;
};

}  // namespace Vexmoor
