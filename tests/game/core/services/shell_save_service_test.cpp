/*
 * Follows saves through SaveService, from a record to JSON text to encoded bytes in a DataFolder,
 * and back. A loader overlays just the fields found in the file. For an accepted name a load gives
 * the value, or reports a missing file and changes nothing, or moves an unreadable file to a
 * .corrupt name so the game can go on. A failed write is remembered by the DataFolder, and a later
 * save can complete it. The tests put raw bytes into the folder beside the service to reach the
 * failing paths.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "game/core/save/SaveFileFormat.h"
#include "game/core/services/SaveService.h"
#include "support/TempFolder.h"

namespace {

using Vexmoor::CameraSetup;
using Vexmoor::GameConfig;
using Vexmoor::SaveService;
namespace Format = Vexmoor::SaveFileFormat;

// Stand-ins for the stats and equipment records, which only need to be plain records.
struct TestStats {
    float Health = 100.0f;
    int Level = 1;
    std::string Title = "rookie";

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        // Self can be const or mutable, so one list serves both writing and reading. The strings
        // are the JSON keys: a changed key no longer finds its value in files already saved.
        visit("Health", self.Health);
        visit("Level", self.Level);
        visit("Title", self.Title);
    }
    // Compares whole records, so a field added later is covered by the round-trip test without
    // further work.
    friend bool operator==(const TestStats&, const TestStats&) = default;
};

struct TestItem {
    int ItemLevel = 0;
    bool IsUnlocked = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit&& visit) {
        visit("ItemLevel", self.ItemLevel);
        visit("IsUnlocked", self.IsUnlocked);
    }
    friend bool operator==(const TestItem&, const TestItem&) = default;
};

class ShellSaveService : public ::testing::Test {
protected:
    // A missing file reads as a marker that no encoded save can equal, since those begin with a
    // zero byte.
    std::string RawFile(const std::string& name) { return dataFolder.ReadAll(name).value_or("<none>"); }
    // Stores the bytes as they are, for broken files. PutText adds the record framing, which
    // leaves only the JSON inside in question.
    void PutRaw(const std::string& name, const std::string& bytes) { dataFolder.WriteAll(name, bytes); }
    void PutText(const std::string& name, const std::string& text) { PutRaw(name, Format::Encode(text)); }

    shell_test::TempFolder folder;
    // Declared after folder, because it takes its path and has to be destroyed before it.
    engine::DataFolder dataFolder{folder.Path()};
};

TEST_F(ShellSaveService, UsesThePersistentDataFolder) {
    SaveService save(dataFolder);
    save.SaveFile("{}", "a.yqd");
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "a.yqd"));
    EXPECT_TRUE(save.CheckFileExists("a"));
    // CheckFileExists adds the extension itself, so this asks for a.yqd.yqd, while SaveFile takes
    // the full name.
    EXPECT_FALSE(save.CheckFileExists("a.yqd"));
    EXPECT_FALSE(save.CheckFileExists("b"));
}

TEST_F(ShellSaveService, ShorterSaveOverALongerFileHoldsExactlyTheNewRecords) {
    SaveService save(dataFolder);
    save.SaveFile(std::string(300, 'L'), "x.yqd");
    save.SaveFile("short", "x.yqd");
    // Compared as raw bytes, because decoding stops at the end record and would hide a tail left
    // over from the longer file.
    EXPECT_EQ(RawFile("x.yqd"), Format::Encode("short"));
    EXPECT_EQ(save.LoadFile("x.yqd"), "short");
}

TEST_F(ShellSaveService, AFileWithStrayBytesAfterItsRecordsStillReads) {
    PutRaw("old.yqd", Format::Encode("{\"CarSpeed\": 2.5}") + std::string(40, '\x7F'));
    SaveService save(dataFolder);
    GameConfig config;
    EXPECT_EQ(save.LoadFile("old.yqd"), "{\"CarSpeed\": 2.5}");
    // LoadGameConfig reads one fixed name, so the same bytes are copied there.
    PutRaw(std::string(SaveService::GameConfigFileName), *dataFolder.ReadAll("old.yqd"));
    save.LoadGameConfig(config);
    EXPECT_EQ(config.CarSpeed, 2.5f);
    // Stray bytes do not count as damage, so the file was not moved aside.
    EXPECT_TRUE(dataFolder.Exists("old.yqd"));
}

TEST_F(ShellSaveService, AMissingFileWarnsFileNotFoundAndChangesNothing) {
    SaveService save(dataFolder);
    GameConfig config;
    config.CarSpeed = 4.0f;
    const GameConfig before = config;
    engine::LogCapture log;
    EXPECT_EQ(save.LoadFile("nothing.yqd"), std::nullopt);
    save.LoadGameConfig(config);
    EXPECT_EQ(config, before);
    // One from LoadFile and one from LoadGameConfig; the two loads further down run after this
    // count.
    EXPECT_EQ(log.Count("File not found"), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "File not found"));
    EXPECT_EQ(save.LoadCharacterStats<TestStats>("Nobody"), std::nullopt);
    EXPECT_EQ(save.LoadEquipItems<TestItem>("Weapon"), std::nullopt);
}

TEST_F(ShellSaveService, GameConfigIsPrettyPrintedInDeclarationOrder) {
    SaveService save(dataFolder);
    GameConfig config;
    // A float cannot hold 0.1 exactly. The text still has to read 0.1, without the extra digits
    // that widening to double would bring out.
    config.CarSpeed = 0.1f;
    config.BulletProjectileSpeed = 40.0f;
    config.RocketProjectileSpeed = 20.0f;
    config.GrenadeProjectileSpeed = 12.5f;
    config.CameraOffset = {1.0f, 2.5f, -3.0f};
    config.CameraSetups.push_back(CameraSetup{{0.0f, 5.0f, -5.0f}, {30.0f, 0.0f, 0.0f}, true});
    save.SaveGameConfig(config);

    const std::string text = Format::Decode(RawFile("gameConfig.yqd"));
    // With position 0, rfind can match only at the very start, so this tests a prefix.
    EXPECT_EQ(text.rfind("{\n    \"CarSpeed\": 0.1,\n    \"BulletProjectileSpeed\": 40.0,", 0), 0u) << text;
    EXPECT_NE(
        text.find(
            "\"CameraOffset\": {\n        \"x\": 1.0,\n        \"y\": 2.5,\n        \"z\": -3.0\n    }"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("\"IsPlayerCrouching\": true"), std::string::npos) << text;
    // Sorted keys would put CameraFollowSpeed before CameraSetups, so this order shows that the
    // declaration decides.
    EXPECT_LT(text.find("\"CameraSetups\""), text.find("\"CameraFollowSpeed\""));
    // The closing brace right behind it makes this the last field in the text.
    EXPECT_NE(text.find("\"FirstInterstitialAdsCooldown\": 300.0\n}"), std::string::npos) << text;

    GameConfig loaded;
    save.LoadGameConfig(loaded);
    EXPECT_EQ(loaded, config);
}

TEST_F(ShellSaveService, TheOverlayChangesOnlyTheFieldsPresent) {
    GameConfig config;
    config.CarSpeed = 7.0f;
    config.SoftCurrencyMultiplier = 1.5f;
    config.CameraOffset = {1.0f, 2.0f, 3.0f};
    config.CameraSetups = {CameraSetup{{1.0f, 1.0f, 1.0f}, {10.0f, 0.0f, 0.0f}, true}};
    // Gives one coordinate of a vector, a list whose element lacks two fields, and an unknown key,
    // which is skipped without refusing the file.
    PutText("gameConfig.yqd", R"({
        "CarSpeed": 3.5,
        "CameraOffset": {"y": -2},
        "CameraSetups": [{"CameraOffset": {"x": 9, "y": 8, "z": 7}}],
        "FieldOfAnOlderVersion": 12
    })");

    SaveService save(dataFolder);
    save.LoadGameConfig(config);

    EXPECT_EQ(config.CarSpeed, 3.5f);
    EXPECT_EQ(config.SoftCurrencyMultiplier, 1.5f);
    // Only y was in the file, so {1, 2, 3} becomes {1, -2, 3}.
    EXPECT_EQ(config.CameraOffset, glm::vec3(1.0f, -2.0f, 3.0f));
    EXPECT_EQ(config.CameraFollowSpeed, 8.0f);
    EXPECT_EQ(config.InterstitialAdsCooldown, 30.0f);
    // A list present in the file is replaced; its new elements start from the defaults.
    ASSERT_EQ(config.CameraSetups.size(), 1u);
    EXPECT_EQ(config.CameraSetups[0].CameraOffset, glm::vec3(9.0f, 8.0f, 7.0f));
    EXPECT_EQ(config.CameraSetups[0].CameraRotation, glm::vec3(0.0f));
    // The old element had true here; false shows that it was replaced and not merged.
    EXPECT_FALSE(config.CameraSetups[0].IsPlayerCrouching);
}

struct Unreadable {
    const char* what;
    // A std::string, as encoded cases contain zero bytes that would end a C string.
    std::string bytes;
};

TEST_F(ShellSaveService, AnUnreadableConfigIsMovedAsideAndTheGameGoesOnWithoutIt) {
    // The cases run from broken framing through broken JSON to single bad values. In the mistyped
    // case CarSpeed is read before the error, yet its 1.0 must not stay behind. 4294967296 is 2 to
    // the 32nd and would wrap to 0 in 32 bits; 1e39 lies above the float limit of about 3.4e38.
    const std::vector<Unreadable> cases = {
        {"not a record stream", "this is no save file"},
        {"root is not a string",
         [] {
             std::string b = Format::Encode("{}");
             // The header now names object 5 as the root, while the only string is object 1.
             b[1] = 0x05;
             return b;
         }()},
        {"JSON that does not parse", Format::Encode("{\"CarSpeed\": ")},
        {"root is not an object", Format::Encode("[1, 2]")},
        {"mistyped field after a good one",
         Format::Encode(R"({"CarSpeed": 1.0, "CameraFollowSpeed": "fast"})")},
        {"mistyped nested field", Format::Encode(R"({"CameraSetups": [{"IsPlayerCrouching": 1}]})")},
        {"number beyond the int range", Format::Encode(R"({"CurrentCameraSetupID": 4294967296})")},
        {"number beyond the float range", Format::Encode(R"({"CarSpeed": 1e39})")},
    };
    for (const Unreadable& c : cases) {
        SCOPED_TRACE(c.what);
        // The plain .corrupt name is given only while it is free, and each round expects it.
        dataFolder.Remove("gameConfig.yqd.corrupt");
        PutRaw("gameConfig.yqd", c.bytes);
        GameConfig config;
        config.CarSpeed = 5.0f;
        const GameConfig before = config;

        engine::LogCapture log;
        SaveService save(dataFolder);
        save.LoadGameConfig(config);

        EXPECT_EQ(config, before);
        EXPECT_FALSE(dataFolder.Exists("gameConfig.yqd"));
        // The file is renamed and not rewritten, so the bad bytes can still be examined.
        EXPECT_EQ(RawFile("gameConfig.yqd.corrupt"), c.bytes);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "\"gameConfig.yqd.corrupt\""));
        EXPECT_EQ(log.Count("File not found"), 0u);

        // The next start finds no file: nothing is moved again, the missing-file path runs.
        save.LoadGameConfig(config);
        EXPECT_EQ(log.Count("File not found"), 1u);
    }
}

TEST_F(ShellSaveService, MovingAsideNeverReplacesAnEarlierCorruptCopy) {
    SaveService save(dataFolder);
    // Three bad files arrive under one name: the first two fail in the framing, the third in the
    // type of a field.
    PutRaw("Hero.yqd", "first bad file");
    EXPECT_EQ(save.LoadCharacterStats<TestStats>("Hero"), std::nullopt);
    PutRaw("Hero.yqd", "second bad file");
    EXPECT_EQ(save.LoadCharacterStats<TestStats>("Hero"), std::nullopt);
    PutText("Hero.yqd", "{\"Health\": \"lots\"}");
    EXPECT_EQ(save.LoadCharacterStats<TestStats>("Hero"), std::nullopt);

    // Numbering starts with the second copy, so the oldest keeps both its name and its content.
    EXPECT_EQ(RawFile("Hero.yqd.corrupt"), "first bad file");
    EXPECT_EQ(RawFile("Hero.yqd.corrupt.1"), "second bad file");
    EXPECT_EQ(Format::Decode(RawFile("Hero.yqd.corrupt.2")), "{\"Health\": \"lots\"}");
    EXPECT_FALSE(save.CheckFileExists("Hero"));
}

TEST_F(ShellSaveService, StatsRoundTripAndAbsentFieldsKeepTheirDefaults) {
    SaveService save(dataFolder);
    const TestStats stats{250.5f, 7, "veteran"};
    save.SaveCharacterStats(stats, "Hero");
    EXPECT_TRUE(save.CheckFileExists("Hero"));
    EXPECT_EQ(save.LoadCharacterStats<TestStats>("Hero"), stats);

    PutText("Old.yqd", "{\"Level\": 3, \"Removed\": true}");
    const std::optional<TestStats> old = save.LoadCharacterStats<TestStats>("Old");
    ASSERT_TRUE(old.has_value());
    // Level comes from the file, the unknown key Removed is skipped, and the other two fields keep
    // their member initialisers.
    EXPECT_EQ(old->Level, 3);
    EXPECT_EQ(old->Health, 100.0f);
    EXPECT_EQ(old->Title, "rookie");
}

TEST_F(ShellSaveService, EquipmentFileHoldsOneObjectWhoseOnlyFieldIsItems) {
    SaveService save(dataFolder);
    const std::vector<TestItem> items = {{0, true}, {3, false}, {12, true}};
    save.SaveEquipItems("Weapon", items);

    const std::string text = Format::Decode(RawFile("Weapon.yqd"));
    const Vexmoor::Json json = Vexmoor::ParseJson(text);
    ASSERT_TRUE(json.is_object());
    // The list is wrapped in an object under Items rather than being the root, in line with a
    // config file whose root is an array being refused.
    EXPECT_EQ(json.size(), 1u);
    ASSERT_TRUE(json.contains("Items"));
    EXPECT_EQ(json["Items"].size(), 3u);
    EXPECT_NE(text.find("\n    \"Items\": [\n"), std::string::npos) << text;

    EXPECT_EQ(save.LoadEquipItems<TestItem>("Weapon"), items);
    save.SaveEquipItems("Armor", std::vector<TestItem>{});
    // An empty list comes back as an empty list. nullopt is kept for a file that is missing or
    // cannot be read.
    EXPECT_EQ(save.LoadEquipItems<TestItem>("Armor"), std::vector<TestItem>{});
}

TEST_F(ShellSaveService, AWriteThatDiesBeforeItEndsLeavesTheOldFileWhole) {
    SaveService save(dataFolder);
    save.SaveFile("old content", "x.yqd");
    // Stops the save just before the rename, the step that would put the new bytes under the real
    // name.
    dataFolder.SetBeforeRenameHook([](const std::filesystem::path&) { throw std::runtime_error("crash"); });
    {
        engine::LogCapture log;
        // The exception does not reach the caller: the save returns false and logs its text.
        EXPECT_FALSE(save.SaveFile("new content that lands later", "x.yqd"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"x.yqd\": crash")) << log.Texts().front();
    }
    // Removed again, or the save further down would fail in the same way.
    dataFolder.SetBeforeRenameHook({});
    EXPECT_EQ(save.LoadFile("x.yqd"), "old content");
    // The failed save is remembered by name, though the disk still holds the old content.
    EXPECT_EQ(dataFolder.Unwritten(), std::vector<std::string>{"x.yqd"});

    // The next save of any file writes the kept bytes as well.
    EXPECT_TRUE(save.SaveFile("{}", "y.yqd"));
    // Only y.yqd was saved, yet x.yqd now holds the text whose own save had failed.
    EXPECT_EQ(save.LoadFile("x.yqd"), "new content that lands later");
    EXPECT_TRUE(dataFolder.Unwritten().empty());
}

TEST_F(ShellSaveService, UnsafeFileNamesAreRefused) {
    SaveService save(dataFolder);
    engine::LogCapture log;
    // Saving under a refused name returns false, whereas loading one, as further down, throws
    // UnsafeFileNameError.
    EXPECT_FALSE(save.SaveFile("{}", "../outside.yqd"));
    save.SaveCharacterStats(TestStats{}, "a/b");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "unsafe file name \"a/b.yqd\""));
    // Refused names are listed as unwritten too, the second with the extension that
    // SaveCharacterStats added.
    EXPECT_EQ(dataFolder.Unwritten(), (std::vector<std::string>{"../outside.yqd", "a/b.yqd"}));
    EXPECT_THROW(save.LoadFile("/etc/passwd"), engine::UnsafeFileNameError);
    // Looks in the parent folder, where the ../ would have led.
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside.yqd"));
}

TEST_F(ShellSaveService, ATextThatCannotBeEncodedIsAnUnwrittenSaveUntilTheNextGoodOne) {
    SaveService save(dataFolder);
    engine::LogCapture log;
    // The byte 0xFF occurs in no UTF-8 text, so the save fails at encoding, before there is a file
    // image to write.
    EXPECT_FALSE(save.SaveFile("\xFF not UTF-8", "bad.yqd"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "\"bad.yqd\""));
    EXPECT_EQ(dataFolder.Unwritten(), std::vector<std::string>{"bad.yqd"});
    EXPECT_TRUE(save.SaveFile("{}", "bad.yqd"));
    // A good save under the same name takes it off the list.
    EXPECT_TRUE(dataFolder.Unwritten().empty());
}

TEST_F(ShellSaveService, TextResourcesComeFromTheContentFolder) {
    SaveService save(dataFolder);
    // Resource names carry no extension and may contain a folder, which a save name may not.
    const std::optional<std::string> text = save.LoadFileFromResources("Configs/GameConfig");
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\"CarSpeed\""), std::string::npos);
    // A resource that does not exist gives nullopt instead of an exception.
    EXPECT_EQ(save.LoadFileFromResources("Configs/NoSuchFile"), std::nullopt);
}

}  // namespace
