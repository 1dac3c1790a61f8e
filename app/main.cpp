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
#include "engine/render/RenderTarget.h"
#include "window/WindowedRun.h"

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int) { stopSignal = 1; }

void InstallStopHandlers() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    Vexmoor::AppOptions options;
    try {
        options = Vexmoor::ParseAppOptions(args);
    } catch (const Vexmoor::OptionsError& e) {
        std::fprintf(stderr, "vexmoor: %s\n%s", e.what(), Vexmoor::Usage().c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(Vexmoor::Usage().c_str(), stdout);
        return 0;
    }
    try {
        if (options.dataDir.empty()) options.dataDir = Vexmoor::DefaultDataDir(Vexmoor::Environment::FromProcess());
    } catch (const Vexmoor::OptionsError& e) {
        std::fprintf(stderr, "vexmoor: %s\n", e.what());
        return 1;
    }
    std::error_code error;
    std::filesystem::create_directories(options.dataDir, error);
    if (error || !std::filesystem::is_directory(options.dataDir)) {
        std::fprintf(stderr, "vexmoor: cannot create the data folder '%s': %s\n", options.dataDir.c_str(),
                     error ? error.message().c_str() : "not a folder");
        return 1;
    }

    InstallStopHandlers();
    try {
        const auto stopRequested = [] { return stopSignal != 0; };
        if (!options.headless) {
            Vexmoor::RunWindowed(options, stopRequested);
        } else if (!options.screenshot.empty()) {
            Vexmoor::RunWithScreenshot(options, stopRequested);
        } else {
            Vexmoor::RunSession(options, stopRequested);
        }
        return 0;
    } catch (const engine::DisplayUnavailableError& e) {
        std::fprintf(stderr, "vexmoor: %s\n", e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexmoor: %s\n", e.what());
        return 1;
    }
}
