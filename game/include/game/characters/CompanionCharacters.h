#pragma once
// The companions: fighters that hold the weapon of their template and fire bullets (of that weapon's kind) or
// rockets at their stored target with their attack value, never critically. A companion fires at its target
// even when that enemy has died meanwhile; when the enemy object is gone the shot is dropped.

#include <memory>

#include "game/characters/ShootingCharacter.h"

namespace Vexmoor {

class CompanionCharacter : public ShootingCharacter {
public:
    // The base Init, then the template's weapon.
    void Init(ProjectileManager& projectileManager) override;

    // ---- template wiring ----
    void SetWeaponData(std::shared_ptr<const WeaponEquipData> data) { _weaponData = std::move(data); }
    const std::shared_ptr<const WeaponEquipData>& WeaponData() const noexcept { return _weaponData; }

protected:
    CompanionCharacter() = default;

    std::shared_ptr<const WeaponEquipData> _weaponData;
};

class BulletShootingCharacter final : public CompanionCharacter {
public:
    void Attack(engine::Handle<Enemy> target) override;
    // The muzzle flash, then one bullet of the held weapon's kind.
    void Shoot() override;
};

class RocketShootingCharacter final : public CompanionCharacter {
public:
    void Attack(engine::Handle<Enemy> target) override;
    // The muzzle flash, then one rocket.
    void Shoot() override;
};

}  // namespace Vexmoor
