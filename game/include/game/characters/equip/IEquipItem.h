#pragma once
// An equipment piece worn by the player as a scene component: the stat its bonus raises and its owned and
// equipped amounts. The weapon and shield pieces name their stat; their amounts are not provided (reading one
// throws NotImplementedError). No flow of the game creates or reads them.

#include <stdexcept>
#include <string>

#include "engine/core/Component.h"
#include "game/configs/equip/EquipEnums.h"

namespace Vexmoor {

// An operation this build does not provide.
class NotImplementedError : public std::logic_error {
public:
    explicit NotImplementedError(const std::string& what) : std::logic_error(what) {}
};

class IEquipItem {
public:
    virtual ~IEquipItem() = default;
    virtual float OwnedEffectAmount() const = 0;
    virtual float EquipEffectAmount() const = 0;
    virtual EquipEffectType EffectType() const = 0;

protected:
    IEquipItem() = default;
    IEquipItem(const IEquipItem&) = default;
    IEquipItem& operator=(const IEquipItem&) = default;
};

// The player's weapon piece: raises Attack.
class WeaponPlayerEquip : public engine::Component, public IEquipItem {
public:
    float OwnedEffectAmount() const override;
    float EquipEffectAmount() const override;
    EquipEffectType EffectType() const override { return EquipEffectType::Attack; }
};

// The player's shield piece: raises Health.
class ShieldPlayerEquip : public engine::Component, public IEquipItem {
public:
    float OwnedEffectAmount() const override;
    float EquipEffectAmount() const override;
    EquipEffectType EffectType() const override { return EquipEffectType::Health; }
};

}  // namespace Vexmoor
