// One frame of a fight: the car drives, the projectiles fly, the squad (the player and five companions) aims
// and fires, and 30 enemies run to their places and strike, in the level's per-frame order, with the whole
// engine frame (animators, aim rigs, routines, tweens) around it. Reports the heap allocations per frame of
// the steady fight (none expected).

#include <benchmark/benchmark.h>

#include "../../tests/game/support/SquadCombatWorld.h"
#include "../support/AllocationCount.h"

namespace {

using combat_test::kFrame;

class CombatFrameWorld : public combat_test::SquadCombatWorld {
public:
    // `warmUpFrames` of the fight run before the measured ones.
    CombatFrameWorld(int enemies, int warmUpFrames) {
        Build(11u);
        const auto companions = provider->CompanionsEquipDatabase.Get();
        auto& records = squad->GetSaveData(Vexmoor::EquipItemType::Companion);
        for (int seat = 0; seat < Vexmoor::CharacterSquad::CompanionSeats; ++seat) {
            const std::size_t item = static_cast<std::size_t>(seat) % companions->EquipDatas.size();
            squad->AddCharacter(
                dynamic_cast<const Vexmoor::CompanionItemData&>(*companions->EquipDatas[item]), seat,
                records[item]);
        }
        // Enemies that never fall and never hurt: the fight goes on at full size for every measured frame.
        for (int i = 0; i < enemies; ++i)
            level->Spawn("Dreel", car->GetEnemyPosForSpawn(), 1e9f, 0.0f);
        level->running = true;
        runtime.RunFrames(warmUpFrames, kFrame);
    }
};

void BM_CombatFrame(benchmark::State& state) {
    // 30 s: the wave is at its places, the squad is firing, and every pooled projectile has flown once (its
    // first shot makes its arrival listeners), so the measured frames are the steady fight.
    CombatFrameWorld world(static_cast<int>(state.range(0)), 1800);
    const std::uint64_t before = bench_support::allocations.load();
    for (auto _ : state) {
        world.runtime.Step(kFrame);
    }
    const std::uint64_t allocations = bench_support::allocations.load() - before;
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["allocs"] =
        static_cast<double>(allocations);  // over all measured frames: a stray one shows
    state.SetLabel(std::to_string(state.range(0)) + " enemies, 6 fighters");
}
BENCHMARK(BM_CombatFrame)->Arg(30)->Unit(benchmark::kMicrosecond);

// The squad's own step alone (targeting, aim and range checks, countdowns, regeneration) over 30 enemies.
void BM_SquadUpdate(benchmark::State& state) {
    CombatFrameWorld world(static_cast<int>(state.range(0)), 120);  // the wave reaches its places
    world.level->running = false;
    for (auto _ : state) {
        world.squad->UpdateSquad(world.level->enemies);
    }
}
BENCHMARK(BM_SquadUpdate)->Arg(30)->Unit(benchmark::kMicrosecond);

}  // namespace
