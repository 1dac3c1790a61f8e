/*
 * Maps typed properties onto the engine's PlayerPrefs store. Two macros generate a getter and a
 * setter overload for each property and use the property's name, turned into a string, as the
 * storage key. Nothing is cached here, so each call goes to the store. A key that was never
 * written reads as 0 or false.
 */
#include "game/core/PrefsSaver.h"

#include <string_view>

#include "engine/platform/PlayerPrefs.h"

namespace Vexmoor {

namespace {

int GetInt(std::string_view key) {
    return engine::PlayerPrefs::GetInt(key, 0);
}
void SetInt(std::string_view key, int value) {
    engine::PlayerPrefs::SetInt(key, value);
}
// Flags are stored as integers and only exactly 1 counts as true, so a stored 2 reads as false.
bool GetFlag(std::string_view key) {
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}
void SetFlag(std::string_view key, bool value) {
    engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
}

}  // namespace

// With SoftCurrency as Key this yields SoftCurrency(), which reads the key "SoftCurrency", and
// SoftCurrency(int), which writes it. Renaming a property therefore changes its key, and values
// saved under the old name are no longer found.
#define VEXMOOR_PREFS_INT(Key)        \
    int PrefsSaver::Key() {           \
        return GetInt(#Key);          \
    }                                 \
    void PrefsSaver::Key(int value) { \
        SetInt(#Key, value);          \
    }

#define VEXMOOR_PREFS_FLAG(Key)        \
    bool PrefsSaver::Key() {           \
        return GetFlag(#Key);          \
    }                                  \
    void PrefsSaver::Key(bool value) { \
        SetFlag(#Key, value);          \
    }

// Each property bears its key's name.
VEXMOOR_PREFS_INT(CurrentLevelID)
VEXMOOR_PREFS_INT(CurrentLevel)
VEXMOOR_PREFS_INT(LoopsCount)
VEXMOOR_PREFS_INT(CurrentGoldRushLevelID)
VEXMOOR_PREFS_INT(CurrentBossRushLevelID)
VEXMOOR_PREFS_INT(SoftCurrency)
VEXMOOR_PREFS_INT(HardCurrency)
VEXMOOR_PREFS_INT(BossRushKeyCurrency)
VEXMOOR_PREFS_INT(GoldRushKeyCurrency)
VEXMOOR_PREFS_INT(CurrentQuestID)
VEXMOOR_PREFS_INT(QuestEnemiesDefeated)
VEXMOOR_PREFS_INT(GearItemsSummoned)
VEXMOOR_PREFS_INT(SkillsItemsSummoned)
VEXMOOR_PREFS_INT(CompanionsItemsSummoned)
VEXMOOR_PREFS_INT(CameraSetupID)
VEXMOOR_PREFS_INT(CurrentTutorialStage)

VEXMOOR_PREFS_FLAG(IsAutoSkillUse)
VEXMOOR_PREFS_FLAG(IsAdsRemoved)
VEXMOOR_PREFS_FLAG(IsFirstAdWatched)
VEXMOOR_PREFS_FLAG(IsVibrationDisabled)
VEXMOOR_PREFS_FLAG(IsSoundDisabled)
VEXMOOR_PREFS_FLAG(UseDebug)
VEXMOOR_PREFS_FLAG(IsTutorialComplete)

#undef VEXMOOR_PREFS_INT
#undef VEXMOOR_PREFS_FLAG

int PrefsSaver::GetCurrencyValueByType(CurrencyType type) {
    switch (type) {
        case CurrencyType::soft:
            return SoftCurrency();
        case CurrencyType::hard:
            return HardCurrency();
        case CurrencyType::keyGoldRush:
            return GoldRushKeyCurrency();
        case CurrencyType::keyBossRush:
            return BossRushKeyCurrency();
    }
    // A value that matches none of the cases gives -1, which differs from the 0 of a currency that
    // was never saved.
    return -1;
}

}  // namespace Vexmoor
