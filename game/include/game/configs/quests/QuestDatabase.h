#pragma once
// The fixed sequence of quests; the preference "CurrentQuestID" walks it.

#include <memory>
#include <vector>

#include "game/configs/quests/QuestData.h"

namespace Vexmoor {

struct QuestDatabase {
    std::vector<std::shared_ptr<const QuestData>> Quests;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Quests", self.Quests);
    }
};

}  // namespace Vexmoor
