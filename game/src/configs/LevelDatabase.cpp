/*
 * Resolves the saved level index to a level template. The index lives in PrefsSaver and not in
 * this object, which is why SetLevel can be const.
 */
#include "game/configs/LevelDatabase.h"

#include <stdexcept>
#include <string>

#include "game/core/PrefsSaver.h"

namespace Vexmoor {

int LevelDatabase::CurrentLevelID() const {
    return PrefsSaver::CurrentLevelID();
}

const TemplateName& LevelDatabase::CurrentLevel() const {
    const int id = CurrentLevelID();
    if (id < 0 || static_cast<std::size_t>(id) >= Levels.size()) {
        throw std::out_of_range("LevelDatabase: level index " + std::to_string(id) + " is outside the " +
                                std::to_string(Levels.size()) + " levels");
    }
    return Levels[static_cast<std::size_t>(id)];
}

// Stores the index as given; the range is checked on reading, so with 10 levels a stored 10 makes
// CurrentLevel throw.
void LevelDatabase::SetLevel(int levelID) const {
    PrefsSaver::CurrentLevelID(levelID);
}

}  // namespace Vexmoor
