// Frame cost with tweens: 1,000 objects with one per-frame update each and 200 running tweens, next to each
// part alone.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/world/Tween.h"
#include "engine/world/TweenTransform.h"

namespace {

// A typical small per-frame behaviour: moves its object a little along z.
class Drifter : public engine::Component {
protected:
    void Update() override {
        glm::vec3 p = transform().localPosition();
        p.z = p.z + speed * engine::Time::deltaTime();
        transform().localPosition(p);
    }

private:
    float speed = 1.0f;
};

// Endless tweens of the kinds the game runs: moves, scales, rotations, value tweens, on scaled and real time.
void StartTweens(int count, float* values) {
    for (int i = 0; i < count; ++i) {
        engine::Transform& t = engine::GameObject::Create("Tweened " + std::to_string(i)).transform();
        switch (i % 4) {
            case 0:
                engine::DOLocalMoveY(t, 2.0f, 0.75f).SetLoops(-1, engine::LoopType::Yoyo);
                break;
            case 1:
                engine::DOScale(t, 0.85f, 0.35f)
                    .SetEase(engine::Ease::InOutCubic)
                    .SetLoops(-1, engine::LoopType::Yoyo)
                    .SetUpdate(true);
                break;
            case 2:
                engine::DOLocalRotate(t, {0.0f, 0.0f, -360.0f}, 2.0f, engine::RotateMode::FastBeyond360)
                    .SetRelative()
                    .SetEase(engine::Ease::Linear)
                    .SetLoops(-1, engine::LoopType::Restart);
                break;
            default: {
                float* v = &values[i];
                engine::DOTween::To<float>(
                    t, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.25f)
                    .SetLoops(-1, engine::LoopType::Yoyo);
                break;
            }
        }
    }
}

void BM_FrameWithUpdatesAndTweens(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const int tweens = static_cast<int>(state.range(1));
    engine::Runtime runtime;
    for (int i = 0; i < objects; ++i)
        engine::GameObject::Create("Object " + std::to_string(i)).AddComponent<Drifter>();
    std::vector<float> values(static_cast<std::size_t>(tweens), 0.0f);
    StartTweens(tweens, values.data());
    runtime.Step(1.0f / 60.0f);  // Start of every component, first tween steps
    for (auto _ : state) {
        runtime.Step(1.0f / 60.0f);
    }
    state.counters["active_tweens"] = static_cast<double>(engine::DOTween::TotalActiveTweens());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameWithUpdatesAndTweens)
    ->Args({1000, 200})
    ->Args({1000, 0})
    ->Args({0, 200})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
