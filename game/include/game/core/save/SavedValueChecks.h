#pragma once
// Checks of the values read from save files, beyond their JSON types: values the game cannot run with are
// refused like a file that does not parse, so the file is moved aside and the game starts from its defaults.
// Only the fields present in the file are checked (the others keep values that did not come from it). Each
// check throws JsonFieldError naming the field.
//
// - A stat level must be 0 or more and below the int32 limit (the next level and the shown level number,
//   level + 1, must be representable).
// - The game configuration needs at least one camera setup, and every projectile speed must be above zero.

#include "game/common/json/Json.h"

namespace Dulm::CharacterStats {
class CharacterStats;
}

namespace Vexmoor {

struct GameConfig;

// `file` is the file's JSON, `record` what was read from it.
void CheckSavedValues(const Json& file, const GameConfig& record);
void CheckSavedValues(const Json& file, const Dulm::CharacterStats::CharacterStats& record);

}  // namespace Vexmoor
