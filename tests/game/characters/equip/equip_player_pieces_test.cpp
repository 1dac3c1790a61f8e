// The player's weapon and shield pieces: the stat each raises, and amounts that are not provided.

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/characters/equip/IEquipItem.h"

namespace {

using namespace Vexmoor;

TEST(PlayerEquipPieces, NameTheirStatAndRefuseTheirAmounts) {
    engine::Runtime runtime;
    engine::GameObject& object = engine::GameObject::Create("Player");
    const IEquipItem& weapon = object.AddComponent<WeaponPlayerEquip>();
    const IEquipItem& shield = object.AddComponent<ShieldPlayerEquip>();
    EXPECT_EQ(weapon.EffectType(), EquipEffectType::Attack);
    EXPECT_EQ(shield.EffectType(), EquipEffectType::Health);
    for (const IEquipItem* piece : {&weapon, &shield}) {
        EXPECT_THROW((void)piece->OwnedEffectAmount(), NotImplementedError);
        EXPECT_THROW((void)piece->EquipEffectAmount(), NotImplementedError);
    }
}

}  // namespace
