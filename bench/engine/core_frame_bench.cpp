// Costs of the engine core: a frame step over many components and routines, handle reads, instantiation.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.h"

namespace {

class Mover : public engine::Component {
protected:
    void Update() override { transform().Translate(glm::vec3(0.0f, 0.0f, engine::Time::deltaTime())); }
};

class Host : public engine::Component {};

// A frame over many objects with one component of type C each.
template <class C>
void BM_StepWith(benchmark::State& state) {
    engine::Runtime runtime;
    for (int i = 0; i < state.range(0); ++i)
        engine::GameObject::Create("Object").AddComponent<C>();
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state)
        runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepWith<Mover>)->Name("BM_StepWithUpdatingComponents")->Arg(100)->Arg(1000)->Arg(10000);
// Components without per-frame work (the usual case for UI and data components).
BENCHMARK(BM_StepWith<Host>)->Name("BM_StepWithIdleComponents")->Arg(1000);

void BM_StepWithWaitingRoutines(benchmark::State& state) {
    engine::Runtime runtime;
    auto& host = engine::GameObject::Create("Host").AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) {
        host.StartRoutine([]() -> engine::Routine {
            while (true) {
                co_await engine::NextFrame();
                co_await engine::WaitForSeconds(0.05f);
            }
        });
    }
    for (auto _ : state)
        runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StepWithWaitingRoutines)->Arg(100)->Arg(1000);

void BM_HandleGet(benchmark::State& state) {
    engine::Runtime runtime;
    std::vector<engine::Handle<Host>> handles;
    for (int i = 0; i < 1000; ++i)
        handles.emplace_back(engine::GameObject::Create("H").AddComponent<Host>());
    for (auto _ : state) {
        int live = 0;
        for (const auto& h : handles)
            live += h ? 1 : 0;
        benchmark::DoNotOptimize(live);
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_HandleGet);

void BM_InstantiateAndDestroyTemplate(benchmark::State& state) {
    engine::Runtime runtime;
    const engine::Template tree("Tree", []() -> engine::GameObject& {
        auto& root = engine::GameObject::Create("Root");
        root.AddComponent<Mover>();
        for (int i = 0; i < 9; ++i)
            engine::GameObject::Create("Leaf", &root.transform()).AddComponent<Host>();
        return root;
    });
    for (auto _ : state) {
        engine::Destroy(engine::Instantiate(tree));
        runtime.Step(1.0f / 60.0f);
    }
}
BENCHMARK(BM_InstantiateAndDestroyTemplate);

}  // namespace

namespace {

// Component lookups as the frame's passes make them: an object with a few components of a class tree, asked
// for a type it holds (found after a failed cast or two) and for types it lacks.
class Base : public engine::Component {};
class Middle : public Base {};
class Leaf : public Middle {};
class Other : public engine::Component {};
class Absent : public engine::Component {};

void BM_GetComponent(benchmark::State& state) {
    engine::Runtime runtime;
    auto& object = engine::GameObject::Create("Object");
    object.AddComponent<Other>();
    object.AddComponent<Host>();
    object.AddComponent<Leaf>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(object.GetComponent<Base>());
        benchmark::DoNotOptimize(object.GetComponent<Absent>());
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_GetComponent);

// A search through a tree of 1 + 8 + 64 objects for a component only the last leaf has.
void BM_GetComponentInChildren(benchmark::State& state) {
    engine::Runtime runtime;
    auto& root = engine::GameObject::Create("Root");
    engine::GameObject* last = nullptr;
    for (int i = 0; i < 8; ++i) {
        auto& branch = engine::GameObject::Create("Branch", &root.transform());
        branch.AddComponent<Other>();
        for (int j = 0; j < 8; ++j) {
            last = &engine::GameObject::Create("Leaf", &branch.transform());
            last->AddComponent<Host>();
        }
    }
    last->AddComponent<Leaf>();
    for (auto _ : state)
        benchmark::DoNotOptimize(root.GetComponentInChildren<Middle>());
}
BENCHMARK(BM_GetComponentInChildren);

}  // namespace
