/*
 * Turns command-line words into an AppOptions value and picks the default data folder, throwing
 * OptionsError for input it can't use. ParseAppOptions walks the arguments once from left to
 * right, sharing its index with a helper that may take the following argument as a value, and
 * checks the rule between options after the walk. DefaultDataDir works from the Environment passed
 * in, and FromProcess is the one place that reads the process's own environment.
 */
#include "AppOptions.h"

#include <fmt/format.h>
#include <pwd.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <limits>
#include <vector>

namespace Vexmoor {

namespace {

// Accepts the text only when the whole of it is a number that fits Int: "12x" stops at the x, so
// ptr != end and the result is empty, and a value out of range sets ec. A minus sign is read for
// signed types, but a leading plus or space isn't.
template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    Int value{};
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (text.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

}  // namespace

// An empty HOME still counts as set here, so the user database isn't asked; DefaultDataDir then
// passes over the empty name.
Environment Environment::FromProcess() {
    Environment env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"))
        env.xdgDataHome = xdg;
    if (const char* home = std::getenv("HOME")) {
        env.home = home;
    } else if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        // getpwuid returns a record that a later call may overwrite; the assignment copies the
        // text out.
        env.home = pw->pw_dir;
    }
    return env;
}

AppOptions ParseAppOptions(std::span<const std::string_view> args) {
    AppOptions options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg.size() < 2 || arg[0] != '-')
            throw OptionsError(fmt::format("unexpected argument '{}'", arg));

        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=' and for "--" names alone: "--data-dir=a=b" gives the value
        // "a=b", while "-h=1" stays whole and ends as an unknown option. "--data-dir=" gives a
        // value that is present but empty, so the next argument isn't taken in its place.
        if (const std::size_t eq = arg.find('='); eq != std::string_view::npos && arg.rfind("--", 0) == 0) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        const auto flag = [&] {
            if (inlineValue)
                throw OptionsError(fmt::format("option {} takes no value", name));
        };
        // Moves i past the argument it takes, so a branch must call it no more than once.
        const auto value = [&]() -> std::string_view {
            if (inlineValue)
                return *inlineValue;
            // A leading "--" marks the next argument as an option, so "--seed -5" reads -5 as the
            // seed, while "--seed --debug" is refused.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                throw OptionsError(fmt::format("option {} needs a value", name));
            }
            return args[++i];
        };

        if (name == "--help" || name == "-h") {
            flag();
            options.help = true;
        } else if (name == "--headless") {
            flag();
            options.headless = true;
        } else if (name == "--frames") {
            const std::string_view text = value();
            const auto frames = ParseInteger<std::int64_t>(text);
            // 0 is a valid budget and differs from no budget, because the optional then holds a
            // value.
            if (!frames || *frames < 0) {
                throw OptionsError(
                    fmt::format("bad value for --frames: '{}' (expected a whole number, 0 or more)", text));
            }
            options.frames = *frames;
        } else if (name == "--seed") {
            const std::string_view text = value();
            const auto seed = ParseInteger<std::int32_t>(text);
            if (!seed) {
                throw OptionsError(fmt::format(
                    "bad value for --seed: '{}' (expected an integer from {} to {})", text,
                    std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
            }
            options.seed = *seed;
        } else if (name == "--accept-consent") {
            flag();
            options.acceptConsent = true;
        } else if (name == "--dump-ui") {
            flag();
            options.dumpUi = true;
        } else if (name == "--auto-skills") {
            flag();
            options.autoSkills = true;
        } else if (name == "--autoplay") {
            flag();
            options.autoplay = true;
        } else if (name == "--tutorial-done") {
            flag();
            options.tutorialDone = true;
        } else if (name == "--debug") {
            flag();
            options.debug = true;
        } else if (name == "--data-dir") {
            const std::string_view text = value();
            if (text.empty())
                throw OptionsError("bad value for --data-dir: the folder name is empty");
            options.dataDir = std::filesystem::path(std::string(text));
        } else if (name == "--screenshot") {
            const std::string_view text = value();
            if (text.empty())
                throw OptionsError("bad value for --screenshot: the file name is empty");
            options.screenshot = std::filesystem::path(std::string(text));
        } else {
            throw OptionsError(fmt::format("unknown option '{}'", name));
        }
    }
    // Checked after the loop because the three options may come in any order.
    if (!options.screenshot.empty() && (!options.headless || !options.frames))
        throw OptionsError("--screenshot needs --headless and --frames N");
    return options;
}

// With XDG_DATA_HOME "data" and HOME "/home/u", the relative name is passed over and the result is
// /home/u/.local/share/vexmoor. The folder is named here, not created.
std::filesystem::path DefaultDataDir(const Environment& environment) {
    if (environment.xdgDataHome && !environment.xdgDataHome->empty() &&
        std::filesystem::path(*environment.xdgDataHome).is_absolute()) {
        return std::filesystem::path(*environment.xdgDataHome) / "vexmoor";
    }
    if (environment.home && !environment.home->empty()) {
        return std::filesystem::path(*environment.home) / ".local" / "share" / "vexmoor";
    }
    throw OptionsError("cannot find the data folder: neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

// The text is a format string with one placeholder for the program name, so a literal brace in it
// must be doubled. The option list is kept by hand and has to follow the branches in
// ParseAppOptions.
std::string Usage(std::string_view program) {
    return fmt::format(
        "usage: {} [--headless] [--frames N] [--seed S] [--data-dir DIR] [--accept-consent] [--dump-ui]\n"
        "       [--auto-skills] [--autoplay] [--tutorial-done] [--debug] [--screenshot FILE] [--help]\n"
        "  --headless      run without a window (without it the game opens a window)\n"
        "  --frames N      run N frames, then exit (default: until interrupted)\n"
        "  --seed S        seed of the random numbers (a 32-bit integer)\n"
        "  --data-dir DIR  the persistent data folder (default: $XDG_DATA_HOME/vexmoor,\n"
        "                  else ~/.local/share/vexmoor)\n"
        "  --accept-consent  press the consent dialog's accept button when it is shown\n"
        "  --dump-ui       print the UI tree with every node's state (hidden ones too) when the run ends\n"
        "  --auto-skills   switch the automatic skill use on (the preference \"IsAutoSkillUse\") at start\n"
        "  --autoplay      a scripted player plays through the screens, one log line \"autoplay: ...\" per\n"
        "                  press, and prints a summary at the end (it never accepts the consent dialog)\n"
        "  --tutorial-done  start with the tutorial over (the preference \"CurrentTutorialStage\" 16)\n"
        "  --debug         start with the debug tools: the game's debug panel and the package's debug "
        "widget\n"
        "  --screenshot FILE  with --headless and --frames N: after N frames draw the frame (540x960) and\n"
        "                  write it to FILE as a PNG\n"
        "  --help          show this text\n"
        "In the window: click and drag with the left mouse button, scroll lists with the wheel; closing the\n"
        "window ends the game.\n",
        program);
}

}  // namespace Vexmoor
