#pragma once
// One weapon model in a fighter's hands: the kind of bullet it fires, the chest aim offset its pose needs,
// its muzzle and muzzle flash. A two-handed pair (dual pistols) is one weapon whose models are the two guns.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/world/ParticleSystem.h"
#include "game/configs/equip/EquipEnums.h"

namespace Vexmoor {

class CharacterWeapon : public engine::Component {
public:
    Vexmoor::WeaponType WeaponType = Vexmoor::WeaponType::Pistol;
    // Euler degrees given to the chest aim constraint while this weapon is held.
    glm::vec3 AimAnimationOffset{0.0f};

    // Shows or hides the weapon: its models when it has any, otherwise its own object.
    void SwitchWeaponModel(bool state);
    // Plays the muzzle flash when the weapon has one.
    void PlayerMuzzleParticle();
    // The muzzle's world position (the weapon's own position without a muzzle).
    glm::vec3 MuzzlePosition() const;

    // ---- template wiring ----
    void SetMuzzle(engine::Handle<engine::Transform> muzzle,
                   engine::Handle<engine::ParticleSystem> particle = {}) {
        _muzzlePosition = muzzle;
        _muzzleParticle = particle;
    }
    void SetMultipleModels(std::vector<engine::Handle<CharacterWeapon>> models) {
        _multipleModels = std::move(models);
    }
    engine::ParticleSystem* MuzzleParticle() const noexcept { return _muzzleParticle.Get(); }
    const std::vector<engine::Handle<CharacterWeapon>>& MultipleModels() const noexcept {
        return _multipleModels;
    }
    // Whether the weapon is shown: its first model when it has models, otherwise its own object.
    bool IsShown() const;

private:
    engine::Handle<engine::Transform> _muzzlePosition;
    engine::Handle<engine::ParticleSystem> _muzzleParticle;  // may be empty
    std::vector<engine::Handle<CharacterWeapon>> _multipleModels;
};

}  // namespace Vexmoor
