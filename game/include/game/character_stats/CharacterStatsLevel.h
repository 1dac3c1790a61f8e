/*
 * Holds plain level counters, zero until set, which Fields passes to a visitor one by one as a
 * name and a reference.
 */
#pragma once
// The six stat levels of a character as one record.

namespace Dulm::CharacterStats {

struct CharacterStatsLevel {
    int AttackLevel = 0;
    int HealthLevel = 0;
    int HealthRecoveryLevel = 0;
    int AttackSpeedLevel = 0;
    int CriticalChanceLevel = 0;
    int CriticalDamageLevel = 0;

    // Self is deduced, so a const record gives the visitor read-only references, while a mutable
    // one lets it assign levels in place.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("AttackLevel", self.AttackLevel);
        visit("HealthLevel", self.HealthLevel);
        visit("HealthRecoveryLevel", self.HealthRecoveryLevel);
        visit("AttackSpeedLevel", self.AttackSpeedLevel);
        visit("CriticalChanceLevel", self.CriticalChanceLevel);
        visit("CriticalDamageLevel", self.CriticalDamageLevel);
    }
};

}  // namespace Dulm::CharacterStats
