#pragma once
// The result of enhancing one item: the item and its levels before and after (saved levels, from 0).

#include <utility>

#include "game/configs/equip/EquipItemData.h"

namespace Vexmoor {

struct EnhanceData {
    EquipItemRef EnhanceItemData;
    int FromLevel = 0;
    int ToLevel = 0;

    EnhanceData(EquipItemRef item, int from, int to)
        : EnhanceItemData(std::move(item)), FromLevel(from), ToLevel(to) {}
};

}  // namespace Vexmoor
