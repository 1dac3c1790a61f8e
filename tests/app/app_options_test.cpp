/*
 * Tests the command line parser, the choice of the default data folder, and whole game sessions
 * run inside the test process. Parser tests pass literal argument lists through Parse and look at
 * the options or the OptionsError that comes back. Session tests give RunSession a callback that
 * is asked before each frame whether to stop; the same callback is where they look at live
 * services and preferences or request a quit. Sessions that keep data get a temporary folder named
 * after the process id and removed before and after use, so leftovers do not decide a result.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AppOptions.h"
#include "AppSession.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"

namespace {

using Vexmoor::AppOptions;
using Vexmoor::OptionsError;

// Takes the vector by value so that a test can write a braced list in place. The views point at
// string literals here, which live as long as the program.
AppOptions Parse(std::vector<std::string_view> args) {
    return Vexmoor::ParseAppOptions(args);
}

TEST(AppOptions, DefaultsAndEveryOption) {
    const AppOptions none = Parse({});
    EXPECT_FALSE(none.headless);
    // Not given is different from zero: an unset frame count tests false here and leaves a session
    // unbounded, while a count of 0 runs no frames at all.
    EXPECT_FALSE(none.frames);
    EXPECT_FALSE(none.seed);
    EXPECT_TRUE(none.dataDir.empty());
    EXPECT_FALSE(none.help);
    EXPECT_FALSE(none.dumpUi);
    EXPECT_TRUE(Parse({"--dump-ui"}).dumpUi);
    EXPECT_FALSE(none.autoSkills);
    EXPECT_TRUE(Parse({"--auto-skills"}).autoSkills);
    EXPECT_FALSE(none.autoplay);
    EXPECT_TRUE(Parse({"--autoplay"}).autoplay);
    EXPECT_FALSE(none.tutorialDone);
    EXPECT_TRUE(Parse({"--tutorial-done"}).tutorialDone);
    EXPECT_FALSE(none.debug);
    EXPECT_TRUE(Parse({"--debug"}).debug);

    // Values come in both forms, as the next argument and after an equals sign. A leading minus is
    // fine in a seed, and the space in the path survives because each argument arrives whole.
    const AppOptions all =
        Parse({"--headless", "--frames", "600", "--seed=-42", "--data-dir", "/tmp/v d", "--help"});
    EXPECT_TRUE(all.headless);
    EXPECT_EQ(all.frames, 600);
    EXPECT_EQ(all.seed, -42);
    EXPECT_EQ(all.dataDir, "/tmp/v d");
    EXPECT_TRUE(all.help);

    EXPECT_EQ(Parse({"--frames", "1", "--frames=0"}).frames, 0);  // the later one wins
    // The two ends of a 32-bit signed integer. One more, 2147483648, is among the refused values
    // of the next test.
    EXPECT_EQ(Parse({"--seed", "2147483647"}).seed, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(Parse({"--seed", "-2147483648"}).seed, -2147483647 - 1);
    EXPECT_TRUE(Parse({"-h"}).help);
    EXPECT_TRUE(none.screenshot.empty());
    // A screenshot needs both a frame count and headless mode. It stands first here, so that
    // requirement can only be judged once the whole list has been read.
    EXPECT_EQ(Parse({"--screenshot", "shot.png", "--frames", "3", "--headless"}).screenshot, "shot.png");
}

TEST(AppOptions, UnknownOptionsAndBadValuesAreRefusedWithOneLine) {
    // Each entry is a complete command line. Numbers must be whole, in range and without a plus
    // sign, switches take no value, and paths may not be empty. The screenshot entries each lack
    // headless mode, a frame count, both, or the path itself.
    const std::vector<std::vector<std::string_view>> bad = {
        {"--window"},
        {"stray"},
        {"-x"},
        {"--frames"},
        {"--frames", "-1"},
        {"--frames", "ten"},
        {"--frames", "1.5"},
        {"--frames", "+3"},
        {"--frames", "99999999999999999999"},
        {"--seed", "2147483648"},
        {"--seed", "x"},
        {"--seed", "--frames"},
        {"--data-dir"},
        {"--data-dir="},
        {"--headless=yes"},
        {"--help=1"},
        {"--dump-ui=yes"},
        {"--auto-skills=1"},
        {"--autoplay=on"},
        {"--tutorial-done=1"},
        {"--debug=1"},
        {"--screenshot", "a.png"},
        {"--headless", "--screenshot", "a.png"},
        {"--frames", "3", "--screenshot", "a.png"},
        {"--headless", "--frames", "3", "--screenshot="},
    };
    for (const auto& args : bad) {
        std::string joined;
        for (auto a : args)
            joined += std::string(a) + " ";
        try {
            Parse(args);
            // Reached only when nothing was thrown. The failure is not fatal, so the remaining
            // entries are still tried; an exception of another type would leave the loop and fail
            // the test.
            ADD_FAILURE() << "accepted: " << joined;
        } catch (const OptionsError& e) {
            const std::string message = e.what();
            EXPECT_FALSE(message.empty()) << joined;
            EXPECT_EQ(message.find('\n'), std::string::npos) << joined;
        }
    }
}

TEST(AppOptions, TheDefaultDataFolderFollowsXdgThenHome) {
    using Env = Vexmoor::Environment;
    // The first member wins only when it is an absolute path. Empty, relative and absent values
    // all fall back to .local/share under the second member, and with neither there is no folder
    // to name, hence the throw.
    EXPECT_EQ(Vexmoor::DefaultDataDir(Env{"/data", "/home/u"}), "/data/vexmoor");
    EXPECT_EQ(Vexmoor::DefaultDataDir(Env{"", "/home/u"}), "/home/u/.local/share/vexmoor");
    EXPECT_EQ(Vexmoor::DefaultDataDir(Env{"relative/path", "/home/u"}), "/home/u/.local/share/vexmoor");
    EXPECT_EQ(Vexmoor::DefaultDataDir(Env{std::nullopt, "/home/u"}), "/home/u/.local/share/vexmoor");
    EXPECT_THROW(Vexmoor::DefaultDataDir(Env{std::nullopt, std::nullopt}), OptionsError);
}

TEST(AppSession, RunsTheFrameBudgetOrUntilStopped) {
    engine::LogCapture log;
    AppOptions options;
    options.frames = 25;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vexmoor-session-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    options.dataDir = data;
    options.acceptConsent = true;
    // The callback never asks to stop, so the budget of 25 alone ends this run.
    EXPECT_EQ(Vexmoor::RunSession(options, [] { return false; }), 25);
    EXPECT_TRUE(log.Contains("after 25 frames"));
    EXPECT_TRUE(log.Contains("Game Init complete!"));

    AppOptions unbounded;
    int asked = 0;
    // Calls 1 to 3 return false and let three frames run; call 4 returns true, so the count stays
    // at 3.
    EXPECT_EQ(Vexmoor::RunSession(unbounded, [&] { return ++asked > 3; }), 3);
    // A quit the game asks for ends the session before the next frame.
    asked = 0;
    // The quit is requested during the third call, after two frames have run. The callback still
    // returns false, so it is the request that keeps the third frame from running.
    EXPECT_EQ(Vexmoor::RunSession(unbounded,
                                  [&] {
                                      if (++asked == 3)
                                          engine::Application::Quit();
                                      return false;
                                  }),
              2);
    EXPECT_TRUE(engine::Application::IsQuitRequested());
    // The request is still set after the session has returned, so it is cleared before the next
    // session starts.
    engine::Application::ClearQuitRequest();
    options.frames = 0;
    EXPECT_EQ(Vexmoor::RunSession(options, [] { return false; }), 0);
    // The session made the data folder it was given and kept its preferences there.
    EXPECT_TRUE(std::filesystem::exists(data / "prefs.sqlite3"));
    std::filesystem::remove_all(data);
}

// What a session looked like from inside: at its first stop check (before any frame) and while it ran.
struct SessionView {
    bool servicesEmptyAtStart = false;
    bool markerAtStart = false;  // the preference the previous sessions set
    std::optional<std::filesystem::path> saveFolder;
};

// Runs one session and copies out what it saw, because the services are looked up while the
// session is running. The callback never stops the run, so the options need a frame budget, or
// only a quit would end it.
SessionView RunAndLook(const AppOptions& options) {
    SessionView view;
    bool first = true;
    Vexmoor::RunSession(options, [&] {
        Vexmoor::ServiceContainer& services = Vexmoor::ServiceContainer::Instance();
        if (first) {
            first = false;
            view.servicesEmptyAtStart = Vexmoor::ServiceContainer::RegisteredTypes().empty();
            // Read before the marker is set on the next line; the other way round every session
            // would find its own marker.
            view.markerAtStart = engine::PlayerPrefs::HasKey("SessionMarker");
            engine::PlayerPrefs::SetInt("SessionMarker", 1);
        }
        // Asked on every call because the service is not there at the first one. The last folder
        // seen is the one returned.
        if (services.Has<Vexmoor::SaveService>())
            view.saveFolder = services.Get<Vexmoor::SaveService>().Folder().Root();
        return false;
    });
    return view;
}

TEST(AppSession, TheSaveServiceWritesInTheOptionsDataFolderAndEverySessionStartsFresh) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("vexmoor-session-state-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    AppOptions options;
    options.frames = 30;
    options.seed = 5;
    options.acceptConsent = true;
    options.dataDir = data;

    const SessionView onDisk = RunAndLook(options);
    EXPECT_TRUE(onDisk.servicesEmptyAtStart);
    EXPECT_FALSE(onDisk.markerAtStart);
    EXPECT_EQ(onDisk.saveFolder, data);
    EXPECT_TRUE(std::filesystem::exists(data / "Weapon.yqd"));

    // A volatile session in the same process: none of the first one's services or preferences, and saves that
    // go to a folder of its own.
    AppOptions volatileOptions = options;
    volatileOptions.dataDir.clear();
    const SessionView inMemory = RunAndLook(volatileOptions);
    EXPECT_TRUE(inMemory.servicesEmptyAtStart);
    EXPECT_FALSE(inMemory.markerAtStart);
    // Fatal on failure, since the lines below dereference the optional.
    ASSERT_TRUE(inMemory.saveFolder.has_value());
    EXPECT_NE(*inMemory.saveFolder, data);
    EXPECT_FALSE(std::filesystem::exists(*inMemory.saveFolder))
        << "the volatile folder ends with its session";

    // Back on the data folder: the preferences kept there, fresh services.
    const SessionView again = RunAndLook(options);
    EXPECT_TRUE(again.servicesEmptyAtStart);
    // The marker set by the first session was kept in the data folder, and the volatile session in
    // between did not remove it.
    EXPECT_TRUE(again.markerAtStart);
    EXPECT_EQ(again.saveFolder, data);
    std::filesystem::remove_all(data);
}

}  // namespace
