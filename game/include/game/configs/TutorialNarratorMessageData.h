#pragma once
// A line the tutorial's narrator tells when the quest of the given index becomes active.

#include <string>

namespace Vexmoor {

struct TutorialNarratorMessageData {
    int TriggerQuestID = 0;
    std::string TutorialMessage;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("TriggerQuestID", self.TriggerQuestID);
        visit("TutorialMessage", self.TutorialMessage);
    }
};

}  // namespace Vexmoor
