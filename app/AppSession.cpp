#include "AppSession.h"

#include "AdEventLog.h"
#include "autoplay/AutoPlayer.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/platform/Session.h"
#include "engine/ui/UiSnapshot.h"
#include "game/configs/ConfigAssets.h"
#include "game/core/PrefsSaver.h"
#include "game/core/ShellContent.h"
#include "game/ui/tutorial/Tutorial.h"
#include "ottaro/Ottaro.h"
#include "ottaro/privacypolicy/PrivacyPolicyController.h"

namespace Vexmoor {

namespace {
constexpr int kDefaultFrameRate = 60;

// One run of the game: the engine session on the options' data folder (its data folder, preferences, random
// source, content and the game's service container) and the package's facade state, which starts and ends
// with it. Ending it tells `report` which files of the data folder were left unwritten.
class GameSession {
public:
    GameSession(const AppOptions& options, SessionReport* report)
        : session_(options.dataDir), report_(report) {
        OttaroSDK::Ottaro::ResetStaticState();
        RegisterConfigAssetLoaders();
    }
    ~GameSession() {
        OttaroSDK::Ottaro::ResetStaticState();
        if (report_)
            report_->unwritten = session_.dataFolder().Unwritten();
    }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    const engine::DataFolder& dataFolder() const noexcept { return session_.dataFolder(); }

private:
    engine::Session session_;
    SessionReport* report_;
};

std::uint32_t SeedOf(const AppOptions& options) {
    if (options.seed)
        return static_cast<std::uint32_t>(*options.seed);
    std::random_device device;
    return device();
}
}  // namespace

std::int64_t RunSession(const AppOptions& options, const std::function<bool()>& stopRequested,
                        SessionReport* report) {
    std::int64_t frames = 0;
    const GameSession session(options, report);
    const std::uint32_t seed = SeedOf(options);
    engine::Random::InitState(seed);
    engine::Log::Info(
        fmt::format("Vexmoor {} ({}), data folder {}, seed {}", VEXMOOR_VERSION,
                    options.headless ? "headless" : "windowed",
                    options.dataDir.empty() ? std::string("(volatile)") : options.dataDir.string(),
                    static_cast<std::int32_t>(seed)));

    if (options.autoSkills)
        PrefsSaver::IsAutoSkillUse(true);
    if (options.tutorialDone)
        PrefsSaver::CurrentTutorialStage(Tutorial::FinalStage);

    engine::Runtime runtime;
    const AdEventLog adEventLog;
    ShellOptions shell;
    shell.useDebug = options.debug;
    RegisterShellContent(runtime, session.dataFolder(), shell);
    runtime.LoadScene(kFirstSceneName);
    std::optional<AutoPlayer> autoPlayer;
    if (options.autoplay)
        autoPlayer.emplace(runtime, seed);

    using Clock = std::chrono::steady_clock;
    Clock::time_point next = Clock::now();
    // A quit the game asks for (the package's reset saves) ends the session before the next frame.
    engine::Application::ClearQuitRequest();
    bool consentPressed = false;  // the dialog is pressed once; the search stops then
    while (!(options.frames && frames >= *options.frames) && !stopRequested() &&
           !engine::Application::IsQuitRequested()) {
        const int rate =
            runtime.clock().targetFrameRate > 0 ? runtime.clock().targetFrameRate : kDefaultFrameRate;
        const float delta = 1.0f / static_cast<float>(rate);
        runtime.Step(delta);
        ++frames;
        if (options.acceptConsent && !consentPressed &&
            OttaroSDK::Module::PrivacyPolicy::PressPrivacyPolicyAcceptButton(runtime)) {
            consentPressed = true;
            engine::Log::Info("--accept-consent: pressed the consent dialog's accept button");
        }
        if (autoPlayer)
            autoPlayer->Step();
        if (!options.frames || !options.headless) {
            // Keep to real time (a window always does); after a long stall, start counting again from now
            // instead of catching up.
            next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delta));
            const Clock::time_point now = Clock::now();
            if (next < now - std::chrono::seconds(1))
                next = now;
            std::this_thread::sleep_until(next);
        }
    }
    if (options.dumpUi) {
        engine::UiSnapshotOptions dump;
        dump.includeInactive = true;
        std::fputs(engine::UiSnapshot::Dump(runtime, dump).c_str(), stdout);
        std::fflush(stdout);
    }
    if (autoPlayer)
        engine::Log::Info(autoPlayer->Summary());
    const std::string scene = runtime.activeSceneName();
    runtime.Shutdown();
    engine::Log::Info(
        fmt::format("Vexmoor session ended after {} frames in the scene \"{}\"", frames, scene));
    return frames;
}

}  // namespace Vexmoor
