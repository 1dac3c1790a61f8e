#pragma once
// The enemy templates of the game, registered with a runtime by name (the names the level waves list), with
// the data of each kind read from "Configs/Enemies/<template name>" in the content folder:
//   "Dreel"        the common enemy;
//   "DreelRunner"  fast and frail;
//   "DreelBrute"   slow, tough and hard-hitting;
//   "BossDreel"    the boss (a BossEnemy with its camera and materials).
// Every enemy carries a capsule collider on the layer "Enemy", which the explosive projectiles search.

#include <memory>
#include <string>
#include <string_view>

#include "engine/world/AnimatorController.h"

namespace engine {
class Runtime;
}

namespace Vexmoor {

namespace EnemyNames {
inline constexpr std::string_view Dreel = "Dreel";
inline constexpr std::string_view DreelRunner = "DreelRunner";
inline constexpr std::string_view DreelBrute = "DreelBrute";
inline constexpr std::string_view BossDreel = "BossDreel";
}  // namespace EnemyNames

// The layer of every damageable enemy collider.
inline constexpr int EnemyLayer = 8;
inline constexpr std::string_view EnemyLayerName = "Enemy";

// The resource path of a kind's EnemyData.
std::string EnemyDataPath(std::string_view templateName);

// The animation controller every enemy template plays: the float parameters "RandomRun", "RandomAttack",
// "RandomDamage", "RandomDeath" and the triggers "Attack" and "Damage".
std::shared_ptr<const engine::AnimatorController> EnemyAnimatorController();

// Names the layer "Enemy" and registers the four enemy templates (replacing earlier registrations).
void RegisterEnemyContent(engine::Runtime& runtime);

}  // namespace Vexmoor
