// A projectile speed of 0 or less in a loaded configuration is refused with an error that names the field,
// since such a projectile would never arrive.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "game/configs/CharacterData.h"
#include "game/configs/ConfigAssets.h"
#include "game/configs/GameConfig.h"
#include "support/TempFolder.h"

namespace {

using Vexmoor::CharacterData;
using Vexmoor::GameConfig;

// Runs hand-written JSON through the resource loaders and checks what comes back. Author writes a
// file under the scratch folder and makes that folder the resource root, so it has to run before
// the load of the same path. LoadError turns the outcome into text, which the tests search for the
// field name. Each test ends with a valid configuration, so a loader that refused everything would
// fail too.
class CombatProjectileConfig : public ::testing::Test {
protected:
    void SetUp() override { Vexmoor::RegisterConfigAssetLoaders(); }
    engine::Session session;  // the content folder the test points elsewhere ends with it

    void Author(const std::string& path, const std::string& json) {
        // Asset paths carry no extension: "Characters/Bad0" becomes Characters/Bad0.json under the
        // scratch folder.
        const auto file = scratch.Path() / (path + ".json");
        std::filesystem::create_directories(file.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a load can read it.
        std::ofstream(file) << json;
        engine::Resources::SetRoot(scratch.Path());
    }
    template <class T>
    std::string LoadError(const std::string& path) {
        try {
            engine::Resources::Load<T>(path);
        } catch (const engine::ResourceLoadError& e) {
            return e.what();
        }
        // Contains none of the searched fragments, so an unexpected success fails the checks.
        // Other exception types are not caught and fail the test themselves.
        return "<loaded>";
    }
    // The speed is pasted in as raw JSON text, so "-0.0" keeps its sign and spelling.
    static std::string Character(const std::string& speed) {
        return R"({"Name": "Gunner", "AttackType": "Bullet", "AttackRange": 30, "ProjectileSpeed": )" +
               speed + "}";
    }
    static std::string Config(const std::string& bullet, const std::string& rocket,
                              const std::string& grenade) {
        return R"({"CarSpeed": 6, "BulletProjectileSpeed": )" + bullet + R"(, "RocketProjectileSpeed": )" +
               rocket + R"(, "GrenadeProjectileSpeed": )" + grenade + R"(, "SoftCurrencyMultiplier": 1,
                 "CameraOffset": {"x": 0, "y": 0, "z": 0}, "CameraRotation": {"x": 0, "y": 0, "z": 0},
                 "StartCameraOffset": {"x": 0, "y": 0, "z": 0}, "StartCameraRotation": {"x": 0, "y": 0, "z": 0},
                 "CurrentCameraSetupID": 0, "CameraSetups": [], "CameraFollowSpeed": 8,
                 "InterstitialAdsCooldown": 30, "FirstInterstitialAdsCooldown": 300})";
    }

    shell_test::TempFolder scratch;
};

TEST_F(CombatProjectileConfig, AFighterWithoutAPositiveProjectileSpeedIsRefused) {
    int n = 0;
    // Negative zero compares equal to 0, so a check for values below 0 would miss it. The counter
    // gives each case its own path, Bad0 to Bad3.
    for (const char* speed : {"0", "-2.5", "0.0", "-0.0"}) {
        const std::string path = "Characters/Bad" + std::to_string(n++);
        Author(path, Character(speed));
        const std::string error = LoadError<CharacterData>(path);
        EXPECT_NE(error.find("'ProjectileSpeed'"), std::string::npos) << error;
        EXPECT_NE(error.find("greater than 0"), std::string::npos) << error;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
    Author("Characters/Good", Character("0.5"));
    // 0.5 is exact in binary, so plain equality holds.
    EXPECT_EQ(engine::Resources::Load<CharacterData>("Characters/Good")->ProjectileSpeed, 0.5f);
}

TEST_F(CombatProjectileConfig, AGameConfigNamesTheSpeedItRefuses) {
    // One speed is bad per configuration, so the error can only rightly name that field.
    Author("Configs/BulletZero", Config("0", "2", "1.5"));
    EXPECT_NE(LoadError<GameConfig>("Configs/BulletZero").find("'BulletProjectileSpeed'"), std::string::npos);
    Author("Configs/RocketNegative", Config("4", "-1", "1.5"));
    EXPECT_NE(LoadError<GameConfig>("Configs/RocketNegative").find("'RocketProjectileSpeed'"),
              std::string::npos);
    Author("Configs/GrenadeZero", Config("4", "2", "0"));
    EXPECT_NE(LoadError<GameConfig>("Configs/GrenadeZero").find("'GrenadeProjectileSpeed'"),
              std::string::npos);
    Author("Configs/Fine", Config("4", "2", "1.5"));
    EXPECT_EQ(engine::Resources::Load<GameConfig>("Configs/Fine")->GrenadeProjectileSpeed, 1.5f);
}

}  // namespace
