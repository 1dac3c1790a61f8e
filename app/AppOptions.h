#pragma once
// Command-line options of the vexmoor executable.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Vexmoor {

struct AppOptions {
    bool headless = false;               // no window: the frames run without a display
    std::optional<std::int64_t> frames;  // run this many frames, then exit; none: until interrupted
    std::optional<std::int32_t> seed;    // for the random service
    std::filesystem::path dataDir;     // the persistent data folder; empty: the default (see DefaultDataDir)
    bool acceptConsent = false;        // press the consent dialog's accept button once it is shown
    bool dumpUi = false;               // print the UI snapshot (every node, shown or not) when the run ends
    bool autoSkills = false;           // switch the automatic skill use on before the game starts
    bool autoplay = false;             // a scripted player plays through the UI (see autoplay/AutoPlayer.h)
    bool tutorialDone = false;         // start with the tutorial over (no narrator holds the first level)
    bool debug = false;                // start with the debug tools (the bootstrap's debug flag)
    std::filesystem::path screenshot;  // with --headless and --frames: the PNG of the last frame
    bool help = false;
};

// An unknown option or a bad value; what() is a one-line message.
class OptionsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The environment the default data folder depends on.
struct Environment {
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    // From the process environment; the home folder falls back to the user database when HOME is unset.
    static Environment FromProcess();
};

// Parses the arguments after the program name. Options: --headless, --frames N (N >= 0), --seed S (a 32-bit
// signed integer), --data-dir DIR, --accept-consent, --dump-ui, --auto-skills, --autoplay, --tutorial-done,
// --debug,
// --screenshot FILE (needs --headless and --frames), --help (or -h); values follow as the next argument or
// after
// '='. A later option overrides an earlier one. Throws OptionsError.
AppOptions ParseAppOptions(std::span<const std::string_view> args);

// $XDG_DATA_HOME/vexmoor when XDG_DATA_HOME is set to an absolute path, else $HOME/.local/share/vexmoor.
// Throws OptionsError when neither is usable.
std::filesystem::path DefaultDataDir(const Environment& environment);

std::string Usage(std::string_view program = "vexmoor");

}  // namespace Vexmoor
