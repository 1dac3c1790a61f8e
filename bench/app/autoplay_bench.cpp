// The executable's autoplay run as the session runs it (RunSession with --autoplay and --accept-consent):
// five minutes of simulated play from an empty data folder with a fixed seed, the scripted player pressing
// through the screens between frames. Reports simulated seconds per real second ("sim_s_per_real_s"), the
// presses and the levels won.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "AppOptions.h"
#include "AppSession.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"

namespace {

constexpr int kSimulatedSeconds = 300;
constexpr int kFramesPerSecond = 60;

void BM_AutoplayFiveMinutes(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vexmoor_autoplay_bench_" + std::to_string(::getpid()));
    double realSeconds = 0.0;
    int levelsWon = 0;
    std::int64_t presses = 0;
    for (auto _ : state) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder);
        Vexmoor::AppOptions options;
        options.headless = true;
        options.frames = static_cast<std::int64_t>(kSimulatedSeconds) * kFramesPerSecond;
        options.seed = 1;
        options.dataDir = folder;
        options.acceptConsent = true;
        options.autoplay = true;
        // The game's and the player's lines would drown the results; a capture counts the presses.
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        engine::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        Vexmoor::RunSession(options, [] { return false; });
        realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
        presses = static_cast<std::int64_t>(log.Count("autoplay: "));
        engine::PlayerPrefs::Open(folder);
        levelsWon = engine::PlayerPrefs::GetInt("CurrentLevelID");
        engine::PlayerPrefs::Close();
        state.SetIterationTime(realSeconds);
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    state.counters["sim_s_per_real_s"] = realSeconds > 0.0 ? kSimulatedSeconds / realSeconds : 0.0;
    state.counters["presses"] = static_cast<double>(presses);
    state.counters["levels_won"] = levelsWon;
}

BENCHMARK(BM_AutoplayFiveMinutes)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
