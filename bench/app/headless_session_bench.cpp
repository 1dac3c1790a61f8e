// The game executable's headless run: a fresh data folder, a fixed seed, the consent dialog pressed by
// --accept-consent and automatic skill use, for 30000 frames (500 s of game time at 60 frames per second).
// Reports simulated seconds per real second ("sim_s_per_real_s"); the game's log lines are kept off stderr.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "AppOptions.h"
#include "AppSession.h"
#include "engine/platform/Log.h"

namespace {

constexpr std::int64_t kFrames = 30000;

void BM_HeadlessSession(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vexmoor_session_bench_" + std::to_string(::getpid()));
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    double realSeconds = 0.0;
    for (auto _ : state) {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        std::filesystem::create_directories(folder);
        Vexmoor::AppOptions options;
        options.headless = true;
        options.frames = kFrames;
        options.seed = 1;
        options.dataDir = folder;
        options.acceptConsent = true;
        options.autoSkills = true;
        const auto start = std::chrono::steady_clock::now();
        Vexmoor::RunSession(options, [] { return false; });
        realSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(realSeconds);
    }
    engine::Log::SetStderrLevel(engine::LogLevel::Info);
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    state.counters["sim_s_per_real_s"] =
        realSeconds > 0.0 ? (static_cast<double>(kFrames) / 60.0) / realSeconds : 0.0;
}
BENCHMARK(BM_HeadlessSession)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
