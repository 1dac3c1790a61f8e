// Save files whose values the game cannot run with, and entries of a save file's name that are not files.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/character_stats/CharacterStats.h"
#include "game/configs/GameConfig.h"
#include "game/core/save/SaveFileFormat.h"
#include "game/core/services/SaveService.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Dulm::CharacterStats::CharacterStats;
using Vexmoor::GameConfig;
using Vexmoor::SaveService;

class SaveCheckedValues : public ::testing::Test {
protected:
    // Wraps the text in well-formed save records, so a refusal in these tests comes from the JSON
    // value and not from the framing around it.
    void PutText(const std::string& name, const std::string& text) {
        dataFolder.WriteAll(name, Vexmoor::SaveFileFormat::Encode(text));
    }
    // A configuration as the asset gives it: every value the game needs is set.
    static GameConfig Shipped() {
        // Positive speeds and two camera setups leave the bad field of a case as the only thing
        // wrong, and comparing with a fresh Shipped() shows whether anything was overlaid.
        GameConfig config;
        config.BulletProjectileSpeed = 4.0f;
        config.RocketProjectileSpeed = 2.0f;
        config.GrenadeProjectileSpeed = 1.5f;
        config.CameraSetups.resize(2);
        return config;
    }

    shell_test::TempFolder folder;
    engine::DataFolder dataFolder{folder.Path()};
};

struct Refused {
    const char* json;
    // Includes the single quotes, so the log has to name exactly this field.
    const char* field;
};

TEST_F(SaveCheckedValues, AConfigurationTheGameCannotRunWithIsRefusedNamingTheField) {
    // Covers an empty list, zero, a negative speed and minus zero, which compares equal to 0
    // despite its sign. The second case puts a good CarSpeed before the bad field: the load must
    // take neither.
    const std::vector<Refused> cases = {
        {R"({"CameraSetups": []})", "'CameraSetups'"},
        {R"({"CarSpeed": 3.0, "BulletProjectileSpeed": 0})", "'BulletProjectileSpeed'"},
        {R"({"RocketProjectileSpeed": -2.5})", "'RocketProjectileSpeed'"},
        {R"({"GrenadeProjectileSpeed": -0.0})", "'GrenadeProjectileSpeed'"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.json);
        // Frees the name for this round. A copy left by the round before would push the next one
        // to gameConfig.yqd.corrupt.1, and the quoted name expected in the log would not match.
        dataFolder.Remove("gameConfig.yqd.corrupt");
        PutText("gameConfig.yqd", c.json);
        GameConfig config = Shipped();
        engine::LogCapture log;
        SaveService(dataFolder).LoadGameConfig(config);
        EXPECT_EQ(config, Shipped());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.field)) << log.Texts().front();
        EXPECT_TRUE(log.Contains("moved aside as \"gameConfig.yqd.corrupt\""));
        EXPECT_FALSE(dataFolder.Exists("gameConfig.yqd"));
    }

    // Good values, and a file without the checked fields, still overlay.
    PutText("gameConfig.yqd", R"({"CarSpeed": 3.0, "BulletProjectileSpeed": 0.25, "CameraSetups": [{}]})");
    GameConfig config = Shipped();
    SaveService(dataFolder).LoadGameConfig(config);
    EXPECT_EQ(config.CarSpeed, 3.0f);
    EXPECT_EQ(config.BulletProjectileSpeed, 0.25f);
    // The list in the file replaces the two shipped setups by its single one, for which an empty
    // object is enough.
    EXPECT_EQ(config.CameraSetups.size(), 1u);
}

TEST_F(SaveCheckedValues, AStatLevelAtTheIntLimitOrBelowZeroIsRefused) {
    // 2147483647 leaves no room for a next level in an int; the other two lie below zero.
    for (const char* level : {"2147483647", "-1", "-2147483648"}) {
        SCOPED_TRACE(level);
        PutText("Player.yqd",
                std::string(R"({"Health": {"_level": 1}, "AttackDamage": {"_level": )") + level + "}}");
        engine::LogCapture log;
        // Health is good in each file, but one bad level refuses the whole record instead of
        // returning it half filled.
        EXPECT_EQ(SaveService(dataFolder).LoadCharacterStats<CharacterStats>("Player"), std::nullopt);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "'AttackDamage._level'")) << log.Texts().front();
        EXPECT_FALSE(dataFolder.Exists("Player.yqd"));
    }
    // One below the limit is still accepted, since 2147483646 + 1 fits an int.
    PutText("Player.yqd", R"({"AttackDamage": {"_level": 2147483646}})");
    const std::optional<CharacterStats> stats =
        SaveService(dataFolder).LoadCharacterStats<CharacterStats>("Player");
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->AttackDamage.StatLevel(), 2147483646);
}

TEST_F(SaveCheckedValues, ASaveNameTakenByAFolderFifoOrLinkIsMovedAsideAndCountsAsMissing) {
    const fs::path config = folder.Path() / "gameConfig.yqd";
    for (const char* kind : {"folder", "FIFO", "link"}) {
        SCOPED_TRACE(kind);
        const std::string k = kind;
        if (k == "folder")
            fs::create_directory(config);
        if (k == "FIFO") {
            // Fatal on failure, because without the FIFO the rest of the round would only test a
            // missing file.
            ASSERT_EQ(::mkfifo(config.c_str(), 0644), 0);
        }
        if (k == "link")
            fs::create_symlink("/dev/zero", config);
        GameConfig loaded = Shipped();
        engine::LogCapture log;
        SaveService save(dataFolder);
        save.LoadGameConfig(loaded);  // would wait for ever on the FIFO, or read /dev/zero without end
        EXPECT_EQ(loaded, Shipped());
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "not a regular file")) << log.Texts().front();
        // symlink_status looks at the entry itself. A plain exists would follow the link to
        // /dev/zero and find that instead.
        EXPECT_FALSE(fs::exists(fs::symlink_status(config)));

        // And the game's next save writes the file.
        save.SaveGameConfig(Shipped());
        EXPECT_TRUE(fs::is_regular_file(config));
        // Clears the name for the next round, where mkfifo and create_symlink fail if an entry is
        // already there.
        fs::remove(config);
    }
    fs::create_directory(folder.Path() / "Weapon.yqd");
    // No load comes before this: the check alone moves the folder aside and answers false.
    EXPECT_FALSE(SaveService(dataFolder).CheckFileExists("Weapon"));
    EXPECT_TRUE(fs::is_directory(folder.Path() / "Weapon.yqd.corrupt"));
    EXPECT_FALSE(fs::exists(folder.Path() / "Weapon.yqd"));
}

}  // namespace
