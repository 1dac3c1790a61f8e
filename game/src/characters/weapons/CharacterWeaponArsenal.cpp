/*
 * Switches between the equipped weapon and skill weapons, keeping animator, visible model and
 * chest aim offset in step. SwitchToWeapon remembers the equipped data; EnableSkillWeapon shows
 * another model without touching it, so DisableSkillWeapon can go back. ChangeWeapon sets the
 * index that CurrentWeapon resolves. SetAnimator has to come first for the triggers to take effect
 * and for animation shots to reach OnAnimationShoot.
 */
#include "game/characters/weapons/CharacterWeaponArsenal.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Vexmoor {

int WeaponAnimationID(float animationID) {
    // Only values inside the int range convert; anything else (NaN, infinities, huge values) is a content
    // error.
    if (!(animationID > -2147483648.0f && animationID < 2147483648.0f)) {
        throw std::invalid_argument("weapon animation id " + std::to_string(animationID) +
                                    " is no integer value");
    }
    // The cast cuts off a fraction, so 2.9 gives 2.
    return static_cast<int>(animationID);
}

void CharacterWeaponArsenal::SetAnimator(engine::Handle<engine::Animator> animator) {
    _animator = animator;
    if (engine::Animator* a = _animator.Get()) {
        a->OnAnimationEvent(ShootEvent).Add(Lifetime(), [this](const engine::AnimationEvent&) { Shoot(); });
    }
}

void CharacterWeaponArsenal::SwitchToWeapon(std::shared_ptr<const WeaponEquipData> data, bool isPlayer) {
    if (!data)
        throw std::invalid_argument("SwitchToWeapon needs weapon data");
    // Converted before the data is stored, so an id that throws leaves the equipped weapon
    // unchanged.
    const int animID = WeaponAnimationID(data->AnimationID);
    _currentWeaponData = std::move(data);
    ChangeWeapon(animID, _currentWeaponData->ModelID, isPlayer);
}

void CharacterWeaponArsenal::ChangeWeapon(int animID, int modelID, bool isPlayer) {
    _currentWeaponModelID = modelID;
    if (engine::Animator* animator = _animator.Get()) {
        // Clears a shot still pending, which could otherwise play after the swap.
        animator->ResetTrigger(ShootTrigger);
        animator->SetTrigger(WeaponSwapTrigger);
        animator->SetFloat(CurrentWeaponParameter, static_cast<float>(animID));
    }
    engine::AimConstraint* chest = _chestAimContraint.Get();
    if (isPlayer) {
        for (std::size_t i = 0; i < _weaponObjects.size(); ++i) {
            CharacterWeapon* weapon = _weaponObjects[i].Get();
            if (weapon == nullptr)
                continue;
            // modelID is an index into _weaponObjects. A value outside the list hides every
            // weapon, and CurrentWeapon then returns null.
            const bool shown = static_cast<int>(i) == modelID;
            weapon->SwitchWeaponModel(shown);
            if (shown && chest != nullptr)
                chest->offset(weapon->AimAnimationOffset);
        }
        return;
    }
    // For characters other than the player no model is switched: the index goes back to 0 and the
    // first weapon's aim offset is used.
    _currentWeaponModelID = 0;
    if (!_weaponObjects.empty()) {
        if (CharacterWeapon* first = _weaponObjects.front().Get(); first != nullptr && chest != nullptr) {
            chest->offset(first->AimAnimationOffset);
        }
    }
}

void CharacterWeaponArsenal::EnableSkillWeapon(int animID, int modelID) {
    _usingSkillWeapon = true;
    if (engine::Animator* animator = _animator.Get())
        animator->SetTrigger(UseSkillTrigger);
    ChangeWeapon(animID, modelID, true);
    // ChangeWeapon has just set the swap trigger; clearing it leaves the skill trigger to drive
    // the animator.
    if (engine::Animator* animator = _animator.Get())
        animator->ResetTrigger(WeaponSwapTrigger);
}

void CharacterWeaponArsenal::DisableSkillWeapon() {
    _usingSkillWeapon = false;
    if (!_currentWeaponData)
        return;  // no weapon equipped yet: nothing to go back to
    ChangeWeapon(WeaponAnimationID(_currentWeaponData->AnimationID), _currentWeaponData->ModelID, true);
}

void CharacterWeaponArsenal::Shoot() {
    OnAnimationShoot.Raise();
}

CharacterWeapon* CharacterWeaponArsenal::CurrentWeapon() const {
    if (_currentWeaponModelID < 0 ||
        static_cast<std::size_t>(_currentWeaponModelID) >= _weaponObjects.size()) {
        return nullptr;
    }
    return _weaponObjects[static_cast<std::size_t>(_currentWeaponModelID)].Get();
}

}  // namespace Vexmoor
