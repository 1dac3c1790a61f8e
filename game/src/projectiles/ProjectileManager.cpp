/*
 * Owns one pool for each of four projectile kinds and runs a shot from launch to return.
 * InitProjectiles must come first, as it builds the pools. A shot takes a projectile from its
 * pool, attaches listeners for its arrival and aims it; UpdateProjectiles then moves the active
 * ones until arrival sends them back and plays an effect. ResetProjectiles calls them back early.
 */
#include "game/projectiles/ProjectileManager.h"

#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "game/core/Templates.h"
#include "game/effects/DamageParticleVFX.h"
#include "game/effects/EffectSounds.h"

namespace Vexmoor {

ProjectileManager::ProjectileManager() = default;
ProjectileManager::~ProjectileManager() = default;

void ProjectileManager::InitProjectiles(std::shared_ptr<const AssetProvider> assetProvider,
                                        engine::Handle<DamageParticleVFX> damageParticles) {
    // Checked before any member changes, so a refused call leaves the manager as it was.
    if (!assetProvider)
        throw std::invalid_argument("ProjectileManager::InitProjectiles: no asset provider");
    _damageParticles = damageParticles;
    // Pools get this object's transform as the container for their projectiles.
    engine::Transform* container = &transform();
    _rocketProjectilePool = std::make_unique<ObjectPool<RocketProjectile>>(
        RequireTemplate(assetProvider->RocketProjectilePrefab, "AssetProvider.RocketProjectilePrefab"),
        RocketPoolSize, container);
    _bulletProjectilePool = std::make_unique<ObjectPool<BulletProjectile>>(
        RequireTemplate(assetProvider->BulletProjectilePrefab, "AssetProvider.BulletProjectilePrefab"),
        BulletPoolSize, container);
    _grenadeProjectilePool = std::make_unique<ObjectPool<GrenadeProjectile>>(
        RequireTemplate(assetProvider->GrenadeProjectilePrefab, "AssetProvider.GrenadeProjectilePrefab"),
        GrenadePoolSize, container);
    // Dynamite is the same class as the grenade but needs its own pool, because arc and offset
    // come from the template.
    _dynamiteProjectilePool = std::make_unique<ObjectPool<GrenadeProjectile>>(
        RequireTemplate(assetProvider->DynamiteProjectilePrefab, "AssetProvider.DynamiteProjectilePrefab"),
        DynamitePoolSize, container);
    _audioService = EffectSounds::FindAudioService();
    _audioDatabase = assetProvider->AudioDatabase.IsSet() ? assetProvider->AudioDatabase.Get() : nullptr;
    // Moved last, since the lines above still read the provider.
    _assetProvider = std::move(assetProvider);
    _walk.reserve(static_cast<std::size_t>(BulletPoolSize));
    // Entries are keyed by projectile address, and those addresses belonged to the pools just
    // replaced.
    _arrivalListeners.clear();
    _arrivalListeners.reserve(
        static_cast<std::size_t>(RocketPoolSize + BulletPoolSize + GrenadePoolSize + DynamitePoolSize));
}

// Shared launch path of the four kinds; effect is the member function to play at the arrival
// position. Returns null when no projectile is free or the target is gone, and the callers then
// play no sound.
template <class T, class Effect>
T* ProjectileManager::Fire(ObjectPool<T>& pool, const glm::vec3& position,
                           const engine::Handle<IDamage>& target, float damage, float speed, Effect effect) {
    if (pool.PooledObjects.empty() || !target.IsValid())
        return nullptr;
    // The pool places the projectile first, because Init takes the flight's start from its
    // transform.
    T& projectile = pool.TakeFromPool(position);
    // The two listeners are the same on every shot of this projectile: they are made on its first shot and
    // kept, and any other listener is dropped, as if they were made anew.
    ArrivalListeners& listeners = ListenersOf(projectile);
    // When the stored pair is not attached, as on a first shot, the list is emptied and both
    // listeners are built again.
    if (!projectile.OnProjectileCompletePath.RemoveAllExcept({listeners.toPool, listeners.effect})) {
        projectile.OnProjectileCompletePath.Clear();
        const engine::Handle<T> self(&projectile);
        ObjectPool<T>* owner = &pool;
        // The projectile is held by handle and checked on arrival, while the pool is a plain
        // pointer and must outlive the listener.
        listeners.toPool = projectile.OnProjectileCompletePath.Add(Lifetime(), [owner, self]() {
            if (T* p = self.Get())
                owner->ReturnToPool(*p);
        });
        listeners.effect = projectile.OnProjectileCompletePath.Add(Lifetime(), [this, self, effect]() {
            if (T* p = self.Get())
                (this->*effect)(p->transform().position());
        });
    }
    // Grenades and dynamite ignore this last argument and use their own offset.
    projectile.Init(target, speed, damage, Team::Team1, NoOffsetZ);
    return &projectile;
}

// Linear search by address; an unknown projectile gets a new entry with empty listeners. The
// reference points into a vector, so it must not be kept across a later call that may add an
// entry.
ProjectileManager::ArrivalListeners& ProjectileManager::ListenersOf(const Projectile& projectile) {
    for (ArrivalListeners& listeners : _arrivalListeners)
        if (listeners.projectile == &projectile)
            return listeners;
    return _arrivalListeners.emplace_back(ArrivalListeners{&projectile, {}, {}});
}

// The weapon type chooses the launch sound and nothing else; damage and speed come from the
// caller. Types without a case fire silently.
BulletProjectile* ProjectileManager::ShootBullet(const glm::vec3& position, engine::Handle<IDamage> target,
                                                 float damage, float speed, WeaponType type) {
    BulletProjectile* bullet =
        Fire(BulletPool(), position, target, damage, speed, &ProjectileManager::PlayBulletImpactAt);
    if (bullet == nullptr)
        return nullptr;
    switch (type) {
        case WeaponType::Pistol:
        case WeaponType::DualPistol:
            PlaySound(&AudioDatabase::PistolShot);
            break;
        case WeaponType::Rifle:
        case WeaponType::Shotgun:
            PlaySound(&AudioDatabase::RifleShot);
            break;
        default:
            break;
    }
    return bullet;
}

RocketProjectile* ProjectileManager::ShootRocket(const glm::vec3& position, engine::Handle<IDamage> target,
                                                 float damage, float speed) {
    RocketProjectile* rocket =
        Fire(RocketPool(), position, target, damage, speed, &ProjectileManager::PlayExplosionAt);
    if (rocket != nullptr)
        PlaySound(&AudioDatabase::RocketLaunch);
    return rocket;
}

GrenadeProjectile* ProjectileManager::ThrowGrenade(const glm::vec3& position, engine::Handle<IDamage> target,
                                                   float damage, float speed) {
    GrenadeProjectile* grenade =
        Fire(GrenadePool(), position, target, damage, speed, &ProjectileManager::PlayExplosionAt);
    if (grenade != nullptr)
        PlaySound(&AudioDatabase::GrenadeThrow);
    return grenade;
}

GrenadeProjectile* ProjectileManager::ThrowDynamite(const glm::vec3& position, engine::Handle<IDamage> target,
                                                    float damage, float speed) {
    GrenadeProjectile* dynamite =
        Fire(DynamitePool(), position, target, damage, speed, &ProjectileManager::PlayExplosionAt);
    // Dynamite shares the grenade's throwing sound.
    if (dynamite != nullptr)
        PlaySound(&AudioDatabase::GrenadeThrow);
    return dynamite;
}

template <class T>
void ProjectileManager::UpdatePool(ObjectPool<T>& pool) {
    // Walks a copy, because an arriving projectile goes back to the pool during its own update and
    // so changes the active list.
    _walk.assign(pool.ActiveObjects.begin(), pool.ActiveObjects.end());
    for (const engine::Handle<Projectile>& item : _walk) {
        Projectile* projectile = item.Get();
        // Skip one that went back to its pool during this walk (it is no longer flying).
        if (projectile == nullptr || !projectile->gameObject().activeSelf())
            continue;
        projectile->UpdateProjectile();
    }
    _walk.clear();
}

// Does nothing before InitProjectiles, so it can be called from the first frame on.
void ProjectileManager::UpdateProjectiles() {
    if (!IsInitialized())
        return;
    UpdatePool(*_bulletProjectilePool);
    UpdatePool(*_rocketProjectilePool);
    UpdatePool(*_grenadeProjectilePool);
    UpdatePool(*_dynamiteProjectilePool);
}

// Returns flying projectiles straight to the pool without completing their paths, so a reset deals
// no damage and plays no arrival effect.
template <class T>
void ProjectileManager::ResetPool(ObjectPool<T>& pool) {
    _walk.assign(pool.ActiveObjects.begin(), pool.ActiveObjects.end());
    // The downcast holds because the list was just filled from a pool of T.
    for (const engine::Handle<Projectile>& item : _walk)
        if (auto* projectile = static_cast<T*>(item.Get()))
            pool.ReturnToPool(*projectile);
    _walk.clear();
}

void ProjectileManager::ResetProjectiles() {
    if (!IsInitialized())
        return;
    ResetPool(*_bulletProjectilePool);
    ResetPool(*_rocketProjectilePool);
    ResetPool(*_grenadeProjectilePool);
    ResetPool(*_dynamiteProjectilePool);
}

// Effects are optional: once the particle object is gone, arrival still works but shows nothing.
void ProjectileManager::PlayExplosionAt(const glm::vec3& position) {
    if (DamageParticleVFX* effects = _damageParticles.Get())
        effects->PlayExplosionParticle(position);
}

void ProjectileManager::PlayBulletImpactAt(const glm::vec3& position) {
    if (DamageParticleVFX* effects = _damageParticles.Get())
        effects->PlayBulletParticle(position);
}

// The clip is passed as a pointer to a database member, so callers need not check for a database
// themselves; without one the sound is skipped.
void ProjectileManager::PlaySound(const AudioClipName AudioDatabase::*clip) {
    if (_audioDatabase)
        EffectSounds::Play(_audioService.Get(), (*_audioDatabase).*clip);
}

}  // namespace Vexmoor
