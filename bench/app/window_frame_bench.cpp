// One frame of the game drawn by the window layer into a 540 x 960 software surface (the scene, then the UI
// tree) while a wave is on the road: the game is played headless from a fresh start until the wave has
// spawned, then that frame is drawn again and again. The frame budget at 60 frames per second is 16.7 ms;
// "budget_share" is the cost as a share of it.

#include <benchmark/benchmark.h>

#include <memory>

#include "AppOptions.h"
#include "AppSession.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/RenderTarget.h"
#include "game/enemy/Enemy.h"
#include "game/level/Level.h"
#include "window/GameLooks.h"
#include "window/WindowedRun.h"

namespace {

constexpr double kFrameBudgetSeconds = 1.0 / 60.0;

int LivingEnemies(engine::Runtime& runtime) {
    int count = 0;
    for (engine::GameObject* root : runtime.RootObjects())
        for (Vexmoor::Enemy* enemy : root->GetComponentsInChildren<Vexmoor::Enemy>())
            count += enemy->IsAlive() ? 1 : 0;
    return count;
}

void BM_DrawFrameWithAWave(benchmark::State& state) {
    Vexmoor::AppOptions options;
    options.headless = true;
    options.seed = 1;
    options.acceptConsent = true;
    options.frames = 3000;
    int enemies = 0;
    Vexmoor::RunSession(options, [&]() {
        engine::Runtime& runtime = engine::Runtime::Current();
        // A full wave: every enemy of the wave spawned and alive.
        const Vexmoor::Level* level = engine::FindFirstObjectOfType<Vexmoor::Level>(false);
        enemies = LivingEnemies(runtime);
        if (level == nullptr || level->EnemiesPerWave <= 0 || enemies < level->EnemiesPerWave)
            return false;
        std::unique_ptr<engine::RenderTarget> surface =
            engine::RenderTarget::CreateSoftware(Vexmoor::kWindowWidth, Vexmoor::kWindowHeight);
        engine::FrameRenderer renderer(*surface, Vexmoor::GameSceneLooks());
        for (auto _ : state) {
            renderer.Draw(runtime);
            benchmark::ClobberMemory();
        }
        return true;
    });
    if (state.iterations() == 0) {
        state.SkipWithError("no full wave came");
        return;
    }
    state.counters["enemies"] = enemies;
    state.counters["budget_share"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrameBudgetSeconds,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawFrameWithAWave)->Unit(benchmark::kMillisecond);

}  // namespace
