// Ten minutes of simulated play, headless: the game started from an empty data folder with a fixed seed and
// automatic skill use, stepped at 60 frames per second of game time; a lost level is continued at once, as a
// player would. Reports simulated seconds per real second ("sim_s_per_real_s") and the levels won.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "clients/AppMetrica.h"
#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/Session.h"
#include "game/configs/ConfigAssets.h"
#include "game/core/GameBootstrap.h"
#include "game/core/PrefsSaver.h"
#include "game/core/ShellContent.h"
#include "game/core/services/ServiceContainer.h"
#include "game/ui/MainUI.h"
#include "game/ui/panels/LevelLosePanel.h"
#include "ottaro/Ottaro.h"
#include "ottaro/privacypolicy/PrivacyPolicyConstants.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSimulatedSeconds = 600;
constexpr int kFrames = kSimulatedSeconds * 60;

class PlaySession {
public:
    PlaySession()
        : folder_(std::filesystem::temp_directory_path() /
                  ("vexmoor_level_bench_" + std::to_string(::getpid()))) {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
        std::filesystem::create_directories(folder_);
        // The game's own lines (level starts, waves, wins) would drown the results.
        engine::Log::SetStderrLevel(engine::LogLevel::Warning);
        session_.emplace(folder_);
        engine::PlayerPrefs::Close();  // preferences in memory: their disk writes are not what is measured
        OttaroSDK::Ottaro::ResetStaticState();
        clients::AppMetrica::ResetCurrent();
        engine::Random::InitState(1u);
        Vexmoor::RegisterConfigAssetLoaders();
        engine::PlayerPrefs::SetInt(OttaroSDK::Module::PrivacyPolicy::PrivacyPolicyConstants::GdprKey, 1);
        Vexmoor::PrefsSaver::IsAutoSkillUse(true);
        runtime_ = std::make_unique<engine::Runtime>();
        Vexmoor::RegisterShellContent(*runtime_, session_->dataFolder());
        runtime_->LoadScene(Vexmoor::ShellNames::BootScene);
    }
    ~PlaySession() {
        runtime_.reset();
        OttaroSDK::Ottaro::ResetStaticState();
        clients::AppMetrica::ResetCurrent();
        session_.reset();
        engine::Log::SetStderrLevel(engine::LogLevel::Info);
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    void Frame() {
        runtime_->Step(kFrame);
        ContinueAfterALoss();
    }

private:
    void ContinueAfterALoss() {
        auto* ui = engine::FindFirstObjectOfType<Vexmoor::MainUI>();
        if (ui == nullptr || ui->ActiveCanvas() == nullptr)
            return;
        Vexmoor::LevelLosePanel& lose = ui->GetPanel<Vexmoor::LevelLosePanel>();
        if (lose.gameObject().activeSelf())
            lose.Continue();
    }

    std::filesystem::path folder_;
    std::optional<engine::Session> session_;
    std::unique_ptr<engine::Runtime> runtime_;
};

void BM_TenMinutesOfPlay(benchmark::State& state) {
    double realSeconds = 0.0;
    int levelsWon = 0;
    for (auto _ : state) {
        PlaySession session;
        const auto start = std::chrono::steady_clock::now();
        for (int frame = 0; frame < kFrames; ++frame)
            session.Frame();
        const auto end = std::chrono::steady_clock::now();
        realSeconds = std::chrono::duration<double>(end - start).count();
        levelsWon = Vexmoor::PrefsSaver::CurrentLevel();
        state.SetIterationTime(realSeconds);
    }
    state.counters["sim_s_per_real_s"] = realSeconds > 0.0 ? kSimulatedSeconds / realSeconds : 0.0;
    state.counters["levels_won"] = levelsWon;
}

BENCHMARK(BM_TenMinutesOfPlay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
