/*
 * Makes the effect amounts of these weapon and shield types fail loudly: a getter throws
 * NotImplementedError with its own name instead of returning a made-up number.
 */
#include "game/characters/equip/IEquipItem.h"

namespace Vexmoor {

namespace {
// [[noreturn]] is what lets the float getters end without a return statement.
[[noreturn]] void NoAmount(const char* what) {
    throw NotImplementedError(std::string(what) + " has no value");
}
}  // namespace

float WeaponPlayerEquip::OwnedEffectAmount() const {
    NoAmount("WeaponPlayerEquip.OwnedEffectAmount");
}
float WeaponPlayerEquip::EquipEffectAmount() const {
    NoAmount("WeaponPlayerEquip.EquipEffectAmount");
}
float ShieldPlayerEquip::OwnedEffectAmount() const {
    NoAmount("ShieldPlayerEquip.OwnedEffectAmount");
}
float ShieldPlayerEquip::EquipEffectAmount() const {
    NoAmount("ShieldPlayerEquip.EquipEffectAmount");
}

}  // namespace Vexmoor
