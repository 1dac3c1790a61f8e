/*
 * Shows or hides a weapon and supplies its muzzle effect and position. A weapon made of several
 * models passes the switching and the shown state on to those models and leaves its own object
 * alone.
 */
#include "game/characters/weapons/CharacterWeapon.h"

#include "engine/core/GameObject.h"

namespace Vexmoor {

void CharacterWeapon::SwitchWeaponModel(bool state) {
    if (!_multipleModels.empty()) {
        for (const auto& model : _multipleModels)
            if (CharacterWeapon* m = model.Get())
                m->gameObject().SetActive(state);
        return;
    }
    gameObject().SetActive(state);
}

bool CharacterWeapon::IsShown() const {
    if (!_multipleModels.empty()) {
        // The first model stands for the whole set, as SwitchWeaponModel switches them together.
        const CharacterWeapon* first = _multipleModels.front().Get();
        return first != nullptr && first->gameObject().activeSelf();
    }
    return gameObject().activeSelf();
}

void CharacterWeapon::PlayerMuzzleParticle() {
    if (engine::ParticleSystem* particle = _muzzleParticle.Get())
        particle->Play();
}

glm::vec3 CharacterWeapon::MuzzlePosition() const {
    if (const engine::Transform* muzzle = _muzzlePosition.Get())
        return muzzle->position();
    return transform().position();
}

}  // namespace Vexmoor
