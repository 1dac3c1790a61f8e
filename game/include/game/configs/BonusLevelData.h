#pragma once
// One bonus mode (boss rush or gold rush): its name, the key currency that entering costs, the key count
// shown as full, its own level list and its icon.

#include <string>

#include "game/configs/AssetNames.h"
#include "game/configs/AssetRef.h"
#include "game/configs/ConfigEnums.h"
#include "game/configs/LevelDatabase.h"

namespace Vexmoor {

struct BonusLevelData {
    std::string BonusLevelName;
    CurrencyType CurrencyToEnter = CurrencyType::soft;
    int CurrencyMaxAmount = 0;
    AssetRef<Vexmoor::LevelDatabase> LevelDatabase;
    SpriteName BonusLevelIcon;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("BonusLevelName", self.BonusLevelName);
        visit("CurrencyToEnter", self.CurrencyToEnter);
        visit("CurrencyMaxAmount", self.CurrencyMaxAmount);
        visit("LevelDatabase", self.LevelDatabase);
        visit("BonusLevelIcon", self.BonusLevelIcon);
    }
};

}  // namespace Vexmoor
