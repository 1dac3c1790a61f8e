#pragma once
// An ordered list of level templates. The main list's order is the play order; each bonus mode has a list of
// its own.

#include <vector>

#include "game/configs/AssetNames.h"

namespace Vexmoor {

struct LevelDatabase {
    std::vector<TemplateName> Levels;

    // The preference "CurrentLevelID": the index of the main level to play.
    int CurrentLevelID() const;
    // The entry of Levels at CurrentLevelID, not capped: throws std::out_of_range past either end.
    const TemplateName& CurrentLevel() const;
    // Stores `levelID` as the preference "CurrentLevelID".
    void SetLevel(int levelID) const;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("Levels", self.Levels);
    }
};

}  // namespace Vexmoor
