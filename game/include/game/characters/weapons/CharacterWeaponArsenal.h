#pragma once
// A fighter's weapons: which model is in its hands, the animation parameters of a weapon swap, the chest aim
// offset of the held weapon, and the skill weapon the player holds while a skill runs. The shooting
// animation's event ("Shoot") reaches the fighter through OnAnimationShoot at the moment the shot leaves the
// weapon.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/world/AimConstraint.h"
#include "engine/world/Animator.h"
#include "game/characters/weapons/CharacterWeapon.h"
#include "game/configs/equip/EquipItemData.h"

namespace Vexmoor {

class CharacterWeaponArsenal : public engine::Component {
public:
    // Animation parameters of a fighter template.
    static constexpr std::string_view ShootTrigger = "Shoot";
    static constexpr std::string_view WeaponSwapTrigger = "WeaponSwap";
    static constexpr std::string_view UseSkillTrigger = "UseSkill";
    static constexpr std::string_view CurrentWeaponParameter = "CurrentWeapon";
    // The function name of the shooting animation's event.
    static constexpr std::string_view ShootEvent = "Shoot";

    // Raised when the shooting animation releases the shot.
    engine::Event<> OnAnimationShoot;

    // Holds the weapon of `data` (its animation id taken toward zero as an integer, its model id). Throws
    // std::invalid_argument for missing data or an animation id that is no integer range value.
    void SwitchToWeapon(std::shared_ptr<const WeaponEquipData> data, bool isPlayer);
    // Swaps the animation to `animID`. The player shows only the model `modelID` and takes its aim offset; a
    // companion always keeps weapon object 0 (current model 0, its aim offset) and shows or hides nothing.
    void ChangeWeapon(int animID, int modelID, bool isPlayer);
    // The player's skill weapon: freezes the attack timer (IsUsingSkillWeapon) until DisableSkillWeapon.
    void EnableSkillWeapon(int animID, int modelID);
    // Back to the weapon of the current weapon data.
    void DisableSkillWeapon();
    // Raises OnAnimationShoot (the shooting animation's event).
    void Shoot();
    // Kept for the animation set-up; does nothing.
    void SetWeaponToWeaponHolder() {}

    // The held weapon object, or nullptr when the current model id names none.
    CharacterWeapon* CurrentWeapon() const;
    const std::shared_ptr<const WeaponEquipData>& CurrentWeaponData() const noexcept {
        return _currentWeaponData;
    }
    engine::AimConstraint* ChestAimConstraint() const noexcept { return _chestAimContraint.Get(); }
    bool IsUsingSkillWeapon() const noexcept { return _usingSkillWeapon; }
    int CurrentWeaponModelID() const noexcept { return _currentWeaponModelID; }
    const std::vector<engine::Handle<CharacterWeapon>>& WeaponObjects() const noexcept {
        return _weaponObjects;
    }

    // ---- template wiring ----
    // Also subscribes Shoot to the animator's "Shoot" events.
    void SetAnimator(engine::Handle<engine::Animator> animator);
    void SetWeaponObjects(std::vector<engine::Handle<CharacterWeapon>> weapons) {
        _weaponObjects = std::move(weapons);
    }
    void SetChestAimConstraint(engine::Handle<engine::AimConstraint> constraint) {
        _chestAimContraint = constraint;
    }

private:
    engine::Handle<engine::Animator> _animator;
    std::vector<engine::Handle<CharacterWeapon>> _weaponObjects;
    engine::Handle<engine::AimConstraint> _chestAimContraint;
    std::shared_ptr<const WeaponEquipData> _currentWeaponData;
    int _currentWeaponModelID = 0;
    bool _usingSkillWeapon = false;
};

// The animation id of weapon data (stored as a real) as the integer the animator takes, toward zero.
int WeaponAnimationID(float animationID);

}  // namespace Vexmoor
