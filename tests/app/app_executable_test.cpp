// The vexmoor executable run as a child process.

#include "ExecutableTest.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace vexmoor_test;

// Neither "data" nor "nested" exists beforehand, so the run has to create the parent folder too.
// Consent is not given here, and the frame budget still runs out and ends the session with status
// 0.
TEST_F(ExecutableTest, RunsAHeadlessSessionOfNFramesAndCreatesTheDataFolder) {
    const fs::path data = dir_ / "data" / "nested";
    const Outcome r = Execute({"--headless", "--frames", "120", "--seed", "7", "--data-dir", data.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(fs::is_directory(data));
    EXPECT_NE(r.err.find("after 120 frames"), std::string::npos) << r.err;
}

// The lines of `text` in order.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    // A final line without a newline is kept, a trailing newline adds no empty entry, and empty
    // text gives no lines.
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

TEST_F(ExecutableTest, OnAnEmptyDataFolderTheGameStartsInOrderAndWarnsOnceForTheConfigurationOverlay) {
    const fs::path data = dir_ / "data";
    const std::vector<std::string> expected = {"Start Game Init...",           "Init game services",
                                               "Game services init complete!", "[warning] File not found",
                                               "Loading game scene...",        "Game Init complete!"};
    // Keeps the log lines that equal an expected one, in log order and with repeats. Comparing the
    // result with `expected` therefore checks presence, order and count together: a second
    // "[warning] File not found" would give seven entries instead of six.
    const auto startUpLines = [&](const std::string& err) {
        std::vector<std::string> seen;
        for (const std::string& line : Lines(err)) {
            for (const std::string& wanted : expected) {
                if (line == wanted)
                    seen.push_back(line);
            }
        }
        return seen;
    };

    // Nothing of the game runs before the package has started, and the package waits for the player's
    // consent.
    const Outcome waiting = Execute({"--headless", "--frames", "120", "--data-dir", data.string()});
    ASSERT_EQ(waiting.status, 0) << waiting.err;
    EXPECT_TRUE(startUpLines(waiting.err).empty()) << waiting.err;
    EXPECT_NE(waiting.err.find("after 120 frames in the scene \"Boot\""), std::string::npos) << waiting.err;

    // With the consent given, the game starts, loads its scene and stays there.
    const Outcome r =
        Execute({"--headless", "--frames", "120", "--data-dir", data.string(), "--accept-consent"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(startUpLines(r.err), expected) << r.err;
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("after 120 frames in the scene \"Game\""), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(data / "prefs.sqlite3"));

    // A later start keeps the consent; still no saved configuration, so the same warning once.
    const Outcome again = Execute({"--headless", "--frames", "5", "--data-dir", data.string()});
    // This run has no --accept-consent. It gets past the dialog only because the previous run
    // stored the consent in the same folder; without it the list of start-up lines would be empty,
    // as in the first run.
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_EQ(startUpLines(again.err), expected) << again.err;
}

TEST_F(ExecutableTest, DumpUiPrintsEveryPanelOfTheGameCanvasWithItsStateAfterTheRun) {
    const fs::path data = dir_ / "data";
    const Outcome r = Execute(
        {"--headless", "--frames", "120", "--data-dir", data.string(), "--accept-consent", "--dump-ui"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    // The space after the path makes the match exact: "GameCanvas/Display " does not match the
    // line of "GameCanvas/Display/Footer". A node that is not in the dump gives an empty string.
    const auto line = [&](const std::string& path) -> std::string {
        for (const std::string& l : lines) {
            if (l.rfind(path + " ", 0) == 0)
                return l;
        }
        return {};
    };
    EXPECT_NE(line("GameCanvas").find("mode=camera"), std::string::npos) << r.out;
    EXPECT_EQ(line("GameCanvas/Display").find("active=false"), std::string::npos) << "the display is shown";
    for (const char* hidden : {"GameCanvas/MapPanel", "GameCanvas/LevelLosePanel", "GameCanvas/SettingsPanel",
                               "GameCanvas/SummonPanel", "GameCanvas/MainCharacterPanel"}) {
        // A panel has to be listed to pass: for one absent from the dump the line is empty and
        // "active=false" is not found in it.
        EXPECT_NE(line(hidden).find("active=false"), std::string::npos) << hidden << "\n" << r.out;
    }
    EXPECT_NE(line("GameCanvas/Display/Footer/Summon/Toggle").find("on=false"), std::string::npos) << r.out;
    EXPECT_NE(line("GameCanvas/Display/LevelProgressBar/States/Waves/Progress/Text").find("text=\"0%\""),
              std::string::npos)
        << r.out;
    EXPECT_FALSE(line("GameCanvas/MapPanel/Map/Segment9/Point").empty()) << r.out;
}

TEST_F(ExecutableTest, WithDebugTheDumpListsTheGamesDebugPanelAndThePackagesWidgetAndWithoutItNeither) {
    const fs::path data = dir_ / "data";
    // True when a node with exactly this path is listed; a node that merely has the path as its
    // parent does not count.
    const auto has = [](const std::string& out, const std::string& path) {
        for (const std::string& l : Lines(out)) {
            if (l.rfind(path + " ", 0) == 0)
                return true;
        }
        return false;
    };
    const Outcome debug = Execute({"--headless", "--debug", "--frames", "120", "--data-dir", data.string(),
                                   "--accept-consent", "--dump-ui"});
    ASSERT_EQ(debug.status, 0) << debug.err;
    EXPECT_TRUE(has(debug.out, "DebugCanvas/DebugPanel")) << debug.out;
    EXPECT_TRUE(has(debug.out, "DebugCanvas/DebugPanel/Pages/GameConfig"));
    EXPECT_TRUE(has(debug.out, "DebugCanvas/DebugPanel/Pages/LevelConfig"));
    EXPECT_TRUE(has(debug.out, "DebugCanvas/OttaroDebugWidget/Widget"));
    EXPECT_TRUE(has(debug.out, "GameCanvas/Display"));

    const Outcome plain =
        Execute({"--headless", "--frames", "120", "--data-dir", data.string(), "--dump-ui"});
    // The run without --debug uses the folder of the debug run, so the consent is already stored
    // and the game canvas comes up without --accept-consent.
    ASSERT_EQ(plain.status, 0) << plain.err;
    EXPECT_TRUE(has(plain.out, "GameCanvas/Display")) << plain.out;
    EXPECT_FALSE(has(plain.out, "DebugCanvas"));
    // Searches the whole dump for the name, so the widget may not turn up under some other parent
    // either.
    EXPECT_EQ(plain.out.find("OttaroDebugWidget"), std::string::npos);
}

TEST_F(ExecutableTest, AHeadlessRunFromAnEmptyDataFolderShowsTheStatListOnceTheFirstLevelIsBuilt) {
    const fs::path data = dir_ / "data";
    const Outcome r = Execute(
        {"--headless", "--frames", "60", "--data-dir", data.string(), "--accept-consent", "--dump-ui"});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::string list = "GameCanvas/Display/StatsPanel/PlayerStatsPanel";
    std::vector<std::string> rows;
    bool shown = false;
    for (const std::string& l : Lines(r.out)) {
        if (l.rfind(list + " ", 0) == 0)
            shown = l.find("active=false") == std::string::npos;
        // "/Name " with its trailing space picks the name label of each row and leaves out the
        // row's other nodes.
        if (l.rfind(list + "/List/Viewport/Content/PlayerStatsItem", 0) == 0 &&
            l.find("/Name ") != std::string::npos) {
            // The 6 skips the characters of text=" so that `open` is the first character of the
            // value. For text="ATK" the closing quote is 3 further on, and "ATK" is cut out.
            const std::size_t open = l.find("text=\"") + 6;
            rows.push_back(l.substr(open, l.find('"', open) - open));
        }
    }
    EXPECT_TRUE(shown) << r.out;
    // Compares whole vectors, so a missing, extra or reordered stat fails as well as a wrong name.
    EXPECT_EQ(rows, (std::vector<std::string>{"ATK", "HP", "HP Recovery", "ASPD", "Crit Hit Chance",
                                              "Crit Hit Damage", "Double Shot", "Triple Shot", "ADV ATK"}))
        << r.out;
    EXPECT_NE(r.out.find(list + "/Power kind=Label"), std::string::npos);
    EXPECT_NE(r.out.find("text=\"22\""), std::string::npos) << "the squad's power";
}

TEST_F(ExecutableTest, HelpGoesToStdoutAndExitsZero) {
    const Outcome r = Execute({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("usage: vexmoor"), std::string::npos);
    EXPECT_TRUE(r.err.empty());
}

TEST_F(ExecutableTest, AnUnknownFlagOrBadValuePrintsOneLineAndExitsTwo) {
    // An ordinary file stands where a data folder is wanted. The last two cases pass the file
    // itself and a path beneath it, and neither can become a folder.
    std::ofstream(dir_ / "file") << "x";
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--bogus"},
                                                 {"--frames", "many"},
                                                 {"--seed"},
                                                 {"--data-dir", (dir_ / "file").string()},
                                                 {"--data-dir", (dir_ / "file" / "data").string()}}) {
        const Outcome r = Execute(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.err.rfind("vexmoor: ", 0), 0u) << r.err;
        // The first newline must also be the last character, which means exactly one line. For
        // "ab\n" the size is 3 and the newline is at 2.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_NE(r.err.find("; see --help\n"), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty());
    }
    // The refused --data-dir must leave the file in its way untouched.
    EXPECT_EQ(ReadFile(dir_ / "file"), "x");
}

TEST_F(ExecutableTest, WithoutAFrameBudgetItRunsUntilTerminatedAndEndsCleanly) {
    for (int sig : {SIGTERM, SIGINT}) {
        const pid_t pid = Start({"--headless", "--data-dir", (dir_ / "data").string()});
        // Gives the child time to set up its signal handling. A signal that arrives earlier would
        // end the process by default action, and Wait would then report -1 instead of 0.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ASSERT_EQ(kill(pid, sig), 0);
        const Outcome r = Wait(pid);
        EXPECT_EQ(r.status, 0) << "signal " << sig << ": " << r.err;
        EXPECT_NE(r.err.find("session ended"), std::string::npos) << r.err;
    }
}

TEST_F(ExecutableTest, TheDefaultDataFolderComesFromTheEnvironment) {
    const fs::path xdg = dir_ / "xdg";
    // The shell sets XDG_DATA_HOME for this one command, so the test process keeps its own
    // environment. No --data-dir is passed, since that would name the folder directly.
    const std::string command =
        "XDG_DATA_HOME='" + xdg.string() + "' '" + VEXMOOR_EXECUTABLE + "' --headless --frames 1 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::is_directory(xdg / "vexmoor"));
}

TEST_F(ExecutableTest, WithoutADisplayTheWindowedGameSaysSoInOneLineAndExitsTwo) {
    // The three variables are removed for the child alone, so the result is the same on a machine
    // that has a display. Its stderr goes to the file that Start would use.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER '" +
                                std::string(VEXMOOR_EXECUTABLE) + "' --frames 5 --data-dir '" +
                                (dir_ / "data").string() + "' 2>'" + (dir_ / "err").string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code, so it has to be unpacked with the wait
    // macros before it is compared with 2.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string err = ReadFile(dir_ / "err");
    EXPECT_EQ(err.rfind("vexmoor: no display", 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
}

TEST_F(ExecutableTest, AScreenshotIsAPngOfTheWindowSizeWithTheSameBytesForTheSameSeed) {
    std::vector<std::string> files;
    for (const char* name : {"a", "b"}) {
        // Each run gets its own data folder. With a shared one the second run would start from the
        // first one's saves and could draw a different picture.
        const fs::path data = dir_ / (std::string("data-") + name);
        const fs::path shot = dir_ / (std::string(name) + ".png");
        const Outcome r = Execute({"--headless", "--frames", "90", "--seed", "3", "--data-dir", data.string(),
                                   "--accept-consent", "--screenshot", shot.string()});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_NE(r.err.find("after 90 frames"), std::string::npos) << r.err;
        files.push_back(ReadFile(shot));
    }
    // The header fields read below end at byte 23: 8 bytes of signature, 4 of chunk length, 4 of
    // chunk type, then 4 each for width and height.
    ASSERT_GT(files[0].size(), 24u);
    // Byte 0 of the signature is not a letter; the text "PNG" is in bytes 1 to 3.
    EXPECT_EQ(files[0].substr(1, 3), "PNG");
    // The width and height of the header chunk, big-endian.
    const auto word = [&](std::size_t at) {
        std::uint32_t v = 0;
        for (std::size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(files[0][at + i]);
        return v;
    };
    EXPECT_EQ(word(16), 540u);
    EXPECT_EQ(word(20), 960u);
    EXPECT_TRUE(files[0] == files[1]) << "two runs with the same seed drew different pictures";
}

// The reports a start gives when it finds a damaged or unusable file.
bool ReportsDamage(const std::string& err) {
    // Any one phrase is enough, anywhere in the text. "[error]" makes the check broad: an error
    // that has nothing to do with files counts as well.
    for (const char* report : {"cannot be read", "damaged", "moved aside", "not a regular file", "[error]"}) {
        if (err.find(report) != std::string::npos)
            return true;
    }
    return false;
}

TEST_F(ExecutableTest, ASaveThatCannotBeWrittenNeverStopsTheGameAndTheRunExitsOneSayingSo) {
    // The equipment file's name is taken by a folder that cannot even be moved aside (every aside name is
    // taken too), so every write of it fails.
    const fs::path data = dir_ / "data";
    fs::create_directories(data / "Weapon.yqd");
    fs::create_directories(data / "Weapon.yqd.corrupt");
    for (int n = 1; n <= 1000; ++n)
        fs::create_directories(data / ("Weapon.yqd.corrupt." + std::to_string(n)));

    const Outcome r =
        Execute({"--headless", "--frames", "240", "--data-dir", data.string(), "--accept-consent"});
    // Status 1 sets a lost save apart from a refused command line, which ends with 2, and from a
    // normal run, which ends with 0.
    EXPECT_EQ(r.status, 1) << r.err;
    EXPECT_NE(r.err.find("[error] Cannot write the data file \"Weapon.yqd\""), std::string::npos) << r.err;
    // The game went on: the other equipment files were written and the session ran to its end.
    EXPECT_TRUE(fs::is_regular_file(data / "Armor.yqd"));
    EXPECT_NE(r.err.find("after 240 frames in the scene \"Game\""), std::string::npos) << r.err;
    const std::vector<std::string> lines = Lines(r.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "vexmoor: the run ended with 1 save file not written: Weapon.yqd");

    // With the way free, the next run writes it and exits 0.
    fs::remove(data / "Weapon.yqd");
    // The consent is not given again, so this run also relies on the first one having stored it
    // despite the failed equipment file.
    const Outcome next = Execute({"--headless", "--frames", "240", "--data-dir", data.string()});
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_TRUE(fs::is_regular_file(data / "Weapon.yqd"));
}

TEST_F(ExecutableTest, FilesThatAreNotRegularAreMovedAsideAndNeverFollowedOrWaitedOn) {
    const fs::path data = dir_ / "data";
    const fs::path outside = dir_ / "outside.txt";
    fs::create_directories(data);
    std::ofstream(outside) << "not the game's";
    ASSERT_EQ(::mkfifo((data / "gameConfig.yqd").c_str(), 0644), 0);  // a read of it would wait for ever
    // Two links lead to a file outside the data folder. If the game wrote through either of them,
    // the text of that file would change, which is checked after the run.
    fs::create_symlink(outside, data / "analytics-events.jsonl");
    fs::create_symlink(outside, data / "prefs.sqlite3");
    // A read through this link would never reach an end, so following it would hang the run or
    // exhaust its memory.
    fs::create_symlink("/dev/zero", data / "Armor.yqd");

    const Outcome r =
        Execute({"--headless", "--frames", "240", "--data-dir", data.string(), "--accept-consent"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile(outside), "not the game's");
    for (const char* name : {"gameConfig.yqd", "analytics-events.jsonl", "prefs.sqlite3", "Armor.yqd"}) {
        EXPECT_NE(r.err.find(name), std::string::npos) << name << ": no warning\n" << r.err;
        EXPECT_FALSE(fs::is_symlink(data / name)) << name;
        // symlink_status looks at the entry itself, without following a link. A name with nothing
        // behind it passes too, since the game need not write every file again.
        EXPECT_NE(fs::symlink_status(data / name).type(), fs::file_type::fifo) << name;
    }
    // The pipe still exists under the aside name, so it was renamed, not deleted or replaced by a
    // copy.
    EXPECT_EQ(fs::symlink_status(data / "gameConfig.yqd.corrupt").type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_regular_file(data / "Armor.yqd"));  // written fresh by the game
    EXPECT_NE(r.err.find("in the scene \"Game\""), std::string::npos) << r.err;
}

TEST_F(ExecutableTest, KilledAtRandomFramesEveryRestartReadsEverythingWithoutACorruptionReport) {
    const fs::path data = dir_ / "data";
    // The delays differ from one test run to the next. The trace prints the seed with a failure,
    // so the same delays can be used again.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMs(150, 1500);
    for (int round = 0; round < 6; ++round) {
        // All rounds share one data folder, so each start reads what the previous kill left. The
        // frame budget is far too large to run out: within the longest delay of 1.5 s it would
        // take over 66 million frames a second.
        const pid_t pid = Start({"--headless", "--frames", "100000000", "--seed", std::to_string(round),
                                 "--data-dir", data.string(), "--accept-consent", "--auto-skills"});
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(kill(pid, SIGKILL), 0);
        const Outcome killed = Wait(pid);
        // SIGKILL cannot be caught, so a killed child has no exit status and Wait reports -1. Any
        // other value means that the game ended by itself and the round tested nothing.
        EXPECT_EQ(killed.status, -1) << "round " << round << " ended before the kill: " << killed.err;
        // Start truncates the output files, so this text belongs to the current round alone.
        EXPECT_FALSE(ReportsDamage(killed.err)) << "round " << round << ":\n" << killed.err;
    }
    const Outcome last = Execute({"--headless", "--frames", "240", "--data-dir", data.string()});
    EXPECT_EQ(last.status, 0) << last.err;
    EXPECT_FALSE(ReportsDamage(last.err)) << last.err;
    // Reaching the game scene without --accept-consent shows that the consent stored in an earlier
    // round survived the kills.
    EXPECT_NE(last.err.find("in the scene \"Game\""), std::string::npos) << last.err;
    for (const char* name :
         {"prefs.sqlite3", "Weapon.yqd", "Armor.yqd", "PlayerSkills.yqd", "Companions.yqd"}) {
        EXPECT_TRUE(fs::is_regular_file(data / name)) << name;
    }
    for (const auto& entry : fs::directory_iterator(data)) {
        // Files moved aside carry "corrupt" in their names, so this also finds one left by an
        // earlier round, whose log has since been overwritten.
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos) << entry.path();
    }
}

}  // namespace
