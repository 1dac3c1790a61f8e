#pragma once
// The game's small persistent values on the engine's preference store: one property per key, read as 0 when
// absent and written at once on every assignment. Flags are stored as 1 and 0 and read as true only when the
// stored value is exactly 1. Nothing else in the game touches these keys.

#include "game/configs/ConfigEnums.h"

namespace Vexmoor {

class PrefsSaver {
public:
    PrefsSaver() = delete;

    // Progress.
    static int CurrentLevelID();
    static void CurrentLevelID(int value);
    static int CurrentLevel();
    static void CurrentLevel(int value);
    static int LoopsCount();
    static void LoopsCount(int value);
    static int CurrentGoldRushLevelID();
    static void CurrentGoldRushLevelID(int value);
    static int CurrentBossRushLevelID();
    static void CurrentBossRushLevelID(int value);

    // Balances.
    static int SoftCurrency();
    static void SoftCurrency(int value);
    static int HardCurrency();
    static void HardCurrency(int value);
    static int BossRushKeyCurrency();
    static void BossRushKeyCurrency(int value);
    static int GoldRushKeyCurrency();
    static void GoldRushKeyCurrency(int value);

    // Quests and summon counters.
    static int CurrentQuestID();
    static void CurrentQuestID(int value);
    static int QuestEnemiesDefeated();
    static void QuestEnemiesDefeated(int value);
    static int GearItemsSummoned();
    static void GearItemsSummoned(int value);
    static int SkillsItemsSummoned();
    static void SkillsItemsSummoned(int value);
    static int CompanionsItemsSummoned();
    static void CompanionsItemsSummoned(int value);

    // Settings and tutorial.
    static int CameraSetupID();
    static void CameraSetupID(int value);
    static int CurrentTutorialStage();
    static void CurrentTutorialStage(int value);

    // Flags.
    static bool IsAutoSkillUse();
    static void IsAutoSkillUse(bool value);
    static bool IsAdsRemoved();
    static void IsAdsRemoved(bool value);
    static bool IsFirstAdWatched();
    static void IsFirstAdWatched(bool value);
    static bool IsVibrationDisabled();
    static void IsVibrationDisabled(bool value);
    static bool IsSoundDisabled();
    static void IsSoundDisabled(bool value);
    static bool UseDebug();
    static void UseDebug(bool value);
    static bool IsTutorialComplete();
    static void IsTutorialComplete(bool value);

    // The stored balance of a currency; -1 for a value that names no currency.
    static int GetCurrencyValueByType(CurrencyType type);
};

}  // namespace Vexmoor
