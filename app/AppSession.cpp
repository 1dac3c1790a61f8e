#include "AppSession.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"

namespace Vexmoor {

namespace {
constexpr int kDefaultFrameRate = 60;
}

std::int64_t RunSession(const AppOptions& options, const std::function<bool()>& stopRequested) {
    std::int64_t frames = 0;
    engine::Runtime runtime;
    // The first scene; the game's own content joins it in later issues.
    runtime.RegisterScene(kFirstSceneName, [] {});
    runtime.LoadScene(kFirstSceneName);
    engine::Log::Info(fmt::format("Vexmoor {} ({}), data folder {}{}", VEXMOOR_VERSION,
                                  options.headless ? "headless" : "windowed", options.dataDir.string(),
                                  options.seed ? fmt::format(", seed {}", *options.seed) : std::string()));

    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now();
    while (!(options.frames && frames >= *options.frames) && !stopRequested()) {
        const int rate = runtime.clock().targetFrameRate > 0 ? runtime.clock().targetFrameRate : kDefaultFrameRate;
        const float delta = 1.0f / static_cast<float>(rate);
        runtime.Step(delta);
        ++frames;
        if (!options.frames) {
            // Keep to real time; after a long stall, start counting again from now instead of catching up.
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delta));
            const Clock::time_point now = Clock::now();
            if (next < now - std::chrono::seconds(1)) next = now;
            std::this_thread::sleep_until(next);
        }
    }
    runtime.Shutdown();
    engine::Log::Info(fmt::format("Vexmoor session ended after {} frames", frames));
    return frames;
}

}  // namespace Vexmoor
