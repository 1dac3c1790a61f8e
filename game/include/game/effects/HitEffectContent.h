#pragma once
// The hit effects' template "DamageParticles": the DamageParticleVFX with its explosion, bullet impact and
// three limb explosions, each an effect object of its own under it.

#include <string_view>

namespace engine {
class Runtime;
}

namespace Vexmoor {

namespace HitEffectNames {
inline constexpr std::string_view DamageParticles = "DamageParticles";
}

void RegisterHitEffectContent(engine::Runtime& runtime);

}  // namespace Vexmoor
