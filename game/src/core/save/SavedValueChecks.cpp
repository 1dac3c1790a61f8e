/*
 * Refuses loaded records that hold values the game cannot use, by throwing JsonFieldError with the
 * field's name. Each overload takes the source JSON beside the record and checks a value only when
 * its key is present there, so a field left out of the file is not judged. The first failed check
 * ends the call.
 */
#include "game/core/save/SavedValueChecks.h"

#include <limits>
#include <string>
#include <string_view>

#include "game/character_stats/CharacterStats.h"
#include "game/common/json/JsonCodec.h"
#include "game/configs/GameConfig.h"

namespace Vexmoor {

namespace {
// JSON that is not an object counts as having no fields, so the checks let it through.
bool Has(const Json& file, std::string_view field) {
    return file.is_object() && file.contains(std::string(field));
}

void CheckPositive(const Json& file, float value, std::string_view field) {
    // Written as a negated comparison so that NaN fails too; value <= 0.0f would be false for NaN
    // and let it pass.
    if (Has(file, field) && !(value > 0.0f)) {
        throw JsonFieldError(std::string(field), "must be above zero, found " + std::to_string(value));
    }
}
}  // namespace

void CheckSavedValues(const Json& file, const GameConfig& record) {
    CheckPositive(file, record.BulletProjectileSpeed, "BulletProjectileSpeed");
    CheckPositive(file, record.RocketProjectileSpeed, "RocketProjectileSpeed");
    CheckPositive(file, record.GrenadeProjectileSpeed, "GrenadeProjectileSpeed");
    if (Has(file, "CameraSetups") && record.CameraSetups.empty()) {
        throw JsonFieldError("CameraSetups", "the list is empty; the game needs at least one camera setup");
    }
}

void CheckSavedValues(const Json& file, const Dulm::CharacterStats::CharacterStats& stats) {
    static constexpr const char* kNames[] = {"AttackSpeed",        "AttackDamage",   "Health",
                                             "HealthRecoveryRate", "CriticalChance", "CriticalDamage"};
    // Runs parallel to kNames: the same index must mean the same stat in both arrays, or an error
    // would name the wrong field.
    const Dulm::CharacterStats::CharacterStat* fields[] = {&stats.AttackSpeed,    &stats.AttackDamage,
                                                           &stats.Health,         &stats.HealthRecoveryRate,
                                                           &stats.CriticalChance, &stats.CriticalDamage};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        if (!Has(file, kNames[i]))
            continue;
        const int level = fields[i]->StatLevel();
        // Both ends are refused, -1 as well as 2147483647. The highest level allowed is
        // 2147483646, so level + 1 still fits an int.
        if (level < 0 || level == std::numeric_limits<int>::max()) {
            throw JsonFieldError(std::string(kNames[i]) + "._level",
                                 "a stat level must be from 0 to " +
                                     std::to_string(std::numeric_limits<int>::max() - 1) + ", found " +
                                     std::to_string(level));
        }
    }
}

}  // namespace Vexmoor
