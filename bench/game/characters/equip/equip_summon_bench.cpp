// A big summon (35 items) from the shipped databases: the weighted draws, the record updates and the save of
// the touched files.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Random.h"
#include "engine/platform/Resources.h"
#include "engine/platform/Session.h"
#include "game/characters/equip/SquadEquipment.h"
#include "game/configs/AssetProvider.h"
#include "game/configs/ConfigAssets.h"
#include "game/core/services/SaveService.h"
#include "game/core/services/ServiceContainer.h"

namespace {

using Vexmoor::EquipItemType;

// A session on a data folder of its own for the run, removed afterwards.
class BenchFolder {
public:
    // The process id in the name keeps two runs at the same time out of each other's folder.
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("vexmoor_equip_bench_" + std::to_string(::getpid()))),
          session_(std::in_place, path_) {}
    ~BenchFolder() {
        // The session ends before its folder is deleted; the error_code overload then keeps a
        // failed delete from throwing out of the destructor.
        session_.reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const engine::DataFolder& Folder() const { return session_->dataFolder(); }

private:
    // Declared before session_, because members initialise in declaration order and the session is
    // built from this path.
    std::filesystem::path path_;
    std::optional<engine::Session> session_;
};

void BM_Summon35(benchmark::State& state) {
    // Benchmark arguments are plain integers, so the registration casts each item type to int and
    // this casts it back.
    const auto type = static_cast<EquipItemType>(state.range(0));
    BenchFolder folder;
    Vexmoor::RegisterConfigAssetLoaders();
    const auto provider =
        engine::Resources::Load<Vexmoor::AssetProvider>(Vexmoor::ConfigPaths::AssetProvider);
    if (!provider) {
        state.SkipWithError("the shipped AssetProvider was not found");
        return;
    }
    Vexmoor::ServiceContainer::Instance().Set<Vexmoor::SaveService>(
        std::make_shared<Vexmoor::SaveService>(folder.Folder()));
    // Reseeded on every call, so each item type starts from the same random sequence; the
    // iterations within a call continue it and draw on.
    engine::Random::InitState(2024u);

    // Lives across the iterations, so later summons work on the records that earlier ones left.
    Vexmoor::SquadEquipment equipment;
    equipment.LoadEquipItems(*provider);
    for (auto _ : state) {
        const Vexmoor::SummonResult result = equipment.RandomAndUnlockEquipItems(type, 35, *provider);
        benchmark::DoNotOptimize(result.Items.data());
    }
    // Must match the count passed to the summon: 200 iterations report 7000 items.
    state.SetItemsProcessed(state.iterations() * 35);
}
BENCHMARK(BM_Summon35)
    ->Arg(static_cast<int>(EquipItemType::Gear))
    ->Arg(static_cast<int>(EquipItemType::Arsenal))
    ->Arg(static_cast<int>(EquipItemType::Companion))
    ->Unit(benchmark::kMicrosecond);

}  // namespace
