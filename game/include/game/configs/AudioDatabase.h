/*
 * Stores clips by name alone, and the JSON codec fills and writes those names through the static
 * field list.
 */
#pragma once
// The game's sounds: one clip for each fixed cue and lists of clips from which their users pick one.

#include <vector>

#include "game/configs/AssetNames.h"

namespace Vexmoor {

struct AudioDatabase {
    AudioClipName MainTheme;
    AudioClipName CarEngineLoop;
    AudioClipName BossRoar;
    AudioClipName PistolShot;
    AudioClipName RifleShot;
    AudioClipName Explosion;
    AudioClipName RocketLaunch;
    AudioClipName GrenadeThrow;
    // Reading accepts an empty array for any of these lists, so a size of 0 is possible when a
    // clip is picked.
    std::vector<AudioClipName> CarHits;
    std::vector<AudioClipName> DreelAttacks;
    std::vector<AudioClipName> DreelDeaths;
    std::vector<AudioClipName> BulletHits;

    // Visiting order is the order of the members in written JSON; reading looks each key up by
    // name, so order in the text is irrelevant.
    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("MainTheme", self.MainTheme);
        visit("CarEngineLoop", self.CarEngineLoop);
        visit("BossRoar", self.BossRoar);
        visit("PistolShot", self.PistolShot);
        visit("RifleShot", self.RifleShot);
        visit("Explosion", self.Explosion);
        visit("RocketLaunch", self.RocketLaunch);
        visit("GrenadeThrow", self.GrenadeThrow);
        visit("CarHits", self.CarHits);
        visit("DreelAttacks", self.DreelAttacks);
        visit("DreelDeaths", self.DreelDeaths);
        visit("BulletHits", self.BulletHits);
    }
};

}  // namespace Vexmoor
