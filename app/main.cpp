// vexmoor: the game, in a window (or headless with --headless).

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "AppOptions.h"
#include "AppSession.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/RenderTarget.h"
#include "window/WindowedRun.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int) {
    stopSignal = 1;
}

void InstallStopHandlers() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

// Prints the last line of a run that ends with save files the game could not write, and gives its status.
int UnwrittenStatus(const Vexmoor::SessionReport& report) {
    const std::vector<std::string>& unwritten = report.unwritten;
    if (unwritten.empty())
        return 0;
    std::string names;
    for (const std::string& name : unwritten)
        names += (names.empty() ? "" : ", ") + name;
    std::fprintf(stderr, "vexmoor: the run ended with %zu save file%s not written: %s\n", unwritten.size(),
                 unwritten.size() == 1 ? "" : "s", names.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    Vexmoor::AppOptions options;
    try {
        options = Vexmoor::ParseAppOptions(args);
    } catch (const Vexmoor::OptionsError& e) {
        std::fprintf(stderr, "vexmoor: %s; see --help\n", e.what());
        return 2;
    }
    if (options.help) {
        std::fputs(Vexmoor::Usage().c_str(), stdout);
        return 0;
    }
    try {
        if (options.dataDir.empty())
            options.dataDir = Vexmoor::DefaultDataDir(Vexmoor::Environment::FromProcess());
    } catch (const Vexmoor::OptionsError& e) {
        std::fprintf(stderr, "vexmoor: %s\n", e.what());
        return 1;
    }
    // Made here, before the run, so that a bad folder is told as a bad value; the session opens it.
    if (const std::error_code error = engine::DataFolder::Create(options.dataDir)) {
        // A file in the way (the folder itself, or one of its parents) is a bad value, not a failure of the
        // run.
        const bool notAFolder = error == std::errc::not_a_directory || error == std::errc::file_exists;
        if (notAFolder) {
            std::fprintf(stderr,
                         "vexmoor: bad value for the data folder '%s': a file is in the way; see --help\n",
                         options.dataDir.c_str());
            return 2;
        }
        std::fprintf(stderr, "vexmoor: cannot create the data folder '%s': %s\n", options.dataDir.c_str(),
                     error.message().c_str());
        return 1;
    }

    InstallStopHandlers();
    Vexmoor::SessionReport report;
    try {
        const auto stopRequested = [] { return stopSignal != 0; };
        if (!options.headless) {
            Vexmoor::RunWindowed(options, stopRequested, &report);
        } else if (!options.screenshot.empty()) {
            Vexmoor::RunWithScreenshot(options, stopRequested, &report);
        } else {
            Vexmoor::RunSession(options, stopRequested, &report);
        }
    } catch (const engine::DisplayUnavailableError& e) {
        std::fprintf(stderr, "vexmoor: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexmoor: %s\n", e.what());
        UnwrittenStatus(report);
        return 1;
    }
    return UnwrittenStatus(report);
}
