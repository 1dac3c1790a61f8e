#pragma once
// The squad's templates, registered with a runtime by the names the asset provider and the equipment
// databases give them, with the fighter data read from "Configs/Characters/<template name>":
//   "Player"           the player character: 13 weapon models (ids 0 to 6 the weapons of the weapon database,
//                      7 to 12 the skill weapons), 4 shields, a backpack, the aim rig and PlayerSkills;
//   "BulletCompanion"  a companion with a rifle; "RocketCompanion" one with a rocket launcher;
//   "DynamiteSkill", "GrenadeSkill", "SecondGunSkill", "RifleSkill", "M16Skill", "RPGSkill"  the skills;
//   "Car"              the car with three camera setups of seats and world stat buttons, the enemy places and
//                      the engine sound;
//   "Squad"            the squad object.
// Every fighter plays the same animation controller: the triggers "Shoot", "WeaponSwap", "UseSkill", the
// float "CurrentWeapon", the bool "Crouch", and the state "Weapon Shoot Blend Tree" whose event "Shoot"
// releases the shot ShotEventTime seconds after the state starts.

#include <memory>
#include <string>
#include <string_view>

#include "engine/world/AnimatorController.h"

namespace engine {
class Runtime;
}

namespace Vexmoor {

namespace FighterNames {
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view BulletCompanion = "BulletCompanion";
inline constexpr std::string_view RocketCompanion = "RocketCompanion";
inline constexpr std::string_view Car = "Car";
inline constexpr std::string_view Squad = "Squad";
inline constexpr std::string_view DynamiteSkill = "DynamiteSkill";
inline constexpr std::string_view GrenadeSkill = "GrenadeSkill";
inline constexpr std::string_view SecondGunSkill = "SecondGunSkill";
inline constexpr std::string_view RifleSkill = "RifleSkill";
inline constexpr std::string_view M16Skill = "M16Skill";
inline constexpr std::string_view RPGSkill = "RPGSkill";
}  // namespace FighterNames

// Seconds from the start of the shooting state to its "Shoot" event, and the state's length.
inline constexpr float ShotEventTime = 0.1f;
inline constexpr float ShootStateLength = 0.4f;
// The number of weapon models in the player's hands (weapons and skill weapons).
inline constexpr int PlayerWeaponModels = 13;
inline constexpr int PlayerShieldModels = 4;

// The resource path of a fighter's CharacterData.
std::string CharacterDataPath(std::string_view templateName);

std::shared_ptr<const engine::AnimatorController> FighterAnimatorController();

// Registers the templates above (replacing earlier registrations).
void RegisterFighterContent(engine::Runtime& runtime);

}  // namespace Vexmoor
