// Recomputing a stat's final value: sorting its modifiers and applying them, as every change of an equipment
// record makes the squad do.

#include <benchmark/benchmark.h>

#include <vector>

#include "game/character_stats/CharacterStat.h"
#include "game/character_stats/CharacterStats.h"
#include "game/configs/ConfigEnums.h"

namespace {

using Dulm::CharacterStats::CharacterStat;
using Dulm::CharacterStats::CharacterStats;
using Dulm::CharacterStats::StatModifier;
using Dulm::CharacterStats::StatModType;

// A stat with `count` modifiers of mixed types and orders, recomputed from scratch on every iteration.
void BM_StatRecompute(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::vector<int> owners(static_cast<std::size_t>(count));
    CharacterStat stat(10.0f, 0, "ATK");
    int listener = 0;
    stat.OnStatChanged.Add([&](CharacterStat&) { ++listener; });
    const StatModType types[] = {StatModType::PercentAdd, StatModType::Flat, StatModType::PercentAdd,
                                 StatModType::PercentMult};
    for (int i = 0; i < count; ++i) {
        const StatModType type = types[i % 4];
        const float value = type == StatModType::PercentAdd ? 1.05f : 0.5f;
        stat.AddModifier(StatModifier(value, type, (i * 7) % 5, &owners[static_cast<std::size_t>(i)]));
    }
    for (auto _ : state) {
        stat.MarkDirty();
        benchmark::DoNotOptimize(stat.Value());
    }
    benchmark::DoNotOptimize(listener);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_StatRecompute)->Arg(0)->Arg(4)->Arg(16)->Arg(64);

// Replacing an equipment bonus and recomputing, as a record's save event does.
void BM_ChangeEquipmentBonus(benchmark::State& state) {
    CharacterStats stats;
    std::vector<int> owners(12);
    for (int& owner : owners)
        stats.AddModifier(Vexmoor::StatType::ATK, 1.05f, StatModType::PercentAdd, &owner);
    float bonus = 1.0f;
    for (auto _ : state) {
        bonus = bonus < 2.0f ? bonus + 0.01f : 1.0f;
        stats.AddModifier(Vexmoor::StatType::ATK, bonus, StatModType::PercentAdd, &owners[5]);
        benchmark::DoNotOptimize(stats.AttackDamage.Value());
    }
}
BENCHMARK(BM_ChangeEquipmentBonus);

// A cached read: no modifier or base value changed.
void BM_StatCachedRead(benchmark::State& state) {
    CharacterStats stats;
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.AttackDamage.Value());
}
BENCHMARK(BM_StatCachedRead);

void BM_CalculatePower(benchmark::State& state) {
    CharacterStats stats;
    for (auto _ : state)
        benchmark::DoNotOptimize(stats.CalculatePower());
}
BENCHMARK(BM_CalculatePower);

}  // namespace
