#pragma once
// The game's tuning: car and projectile speeds, coin multiplier, camera placement and setups, and the
// interstitial cooldowns. The one configuration asset that changes at run time: the saved "gameConfig.yqd"
// overlays it at start-up and the debug page edits it.

#include <glm/vec3.hpp>

#include <vector>

namespace Vexmoor {

// One camera arrangement the player can pick.
struct CameraSetup {
    glm::vec3 CameraOffset{0.0f};    // the virtual camera's follow offset
    glm::vec3 CameraRotation{0.0f};  // Euler degrees of the virtual camera and its tracked-object offset
    bool IsPlayerCrouching = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("CameraOffset", self.CameraOffset);
        visit("CameraRotation", self.CameraRotation);
        visit("IsPlayerCrouching", self.IsPlayerCrouching);
    }

    friend bool operator==(const CameraSetup&, const CameraSetup&) = default;
};

struct GameConfig {
    float CarSpeed = 0.0f;
    float BulletProjectileSpeed = 0.0f;
    float RocketProjectileSpeed = 0.0f;
    float GrenadeProjectileSpeed = 0.0f;
    float SoftCurrencyMultiplier = 0.0f;
    glm::vec3 CameraOffset{0.0f};
    glm::vec3 CameraRotation{0.0f};  // Euler degrees
    glm::vec3 StartCameraOffset{0.0f};
    glm::vec3 StartCameraRotation{0.0f};
    int CurrentCameraSetupID = 0;
    std::vector<CameraSetup> CameraSetups;
    float CameraFollowSpeed = 8.0f;
    float InterstitialAdsCooldown = 30.0f;        // seconds
    float FirstInterstitialAdsCooldown = 300.0f;  // seconds

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("CarSpeed", self.CarSpeed);
        visit("BulletProjectileSpeed", self.BulletProjectileSpeed);
        visit("RocketProjectileSpeed", self.RocketProjectileSpeed);
        visit("GrenadeProjectileSpeed", self.GrenadeProjectileSpeed);
        visit("SoftCurrencyMultiplier", self.SoftCurrencyMultiplier);
        visit("CameraOffset", self.CameraOffset);
        visit("CameraRotation", self.CameraRotation);
        visit("StartCameraOffset", self.StartCameraOffset);
        visit("StartCameraRotation", self.StartCameraRotation);
        visit("CurrentCameraSetupID", self.CurrentCameraSetupID);
        visit("CameraSetups", self.CameraSetups);
        visit("CameraFollowSpeed", self.CameraFollowSpeed);
        visit("InterstitialAdsCooldown", self.InterstitialAdsCooldown);
        visit("FirstInterstitialAdsCooldown", self.FirstInterstitialAdsCooldown);
    }

    friend bool operator==(const GameConfig&, const GameConfig&) = default;
};

}  // namespace Vexmoor
