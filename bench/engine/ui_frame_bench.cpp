// Costs of the UI layer's per-frame work: the layout pass over a canvas of list panels (rows, columns and
// content-size fitters), the scroll views clamped to their viewports, and the draw order of many canvases.
// Each reports the heap allocations per frame ("allocs_per_frame"), which a steady frame keeps at 0.

#include <benchmark/benchmark.h>

#include <string>

#include "../support/AllocationCount.h"
#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace {

// A screen canvas with `panels` scrolling lists of 12 rows each; a row is a horizontal group of three cells.
void BuildListCanvas(int panels) {
    engine::Canvas& canvas = engine::ui::CreateCanvas("Canvas", engine::RenderMode::ScreenSpaceOverlay);
    for (int p = 0; p < panels; ++p) {
        engine::RectTransform& view =
            engine::ui::CreateNode("View" + std::to_string(p), canvas.rectTransform());
        view.sizeDelta(glm::vec2(400.0f, 600.0f));
        engine::RectTransform& content = engine::ui::CreateNode("Content", view);
        auto& list = content.gameObject().AddComponent<engine::VerticalLayoutGroup>();
        list.spacing = 4.0f;
        list.childControlHeight = true;
        auto& fitter = content.gameObject().AddComponent<engine::ContentSizeFitter>();
        fitter.verticalFit = engine::FitMode::PreferredSize;
        auto& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
        scroll.content(&content);
        for (int r = 0; r < 12; ++r) {
            engine::RectTransform& row = engine::ui::CreateNode("Row", content);
            auto& cells = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
            cells.spacing = 2.0f;
            auto& element = row.gameObject().AddComponent<engine::LayoutElement>();
            element.preferredHeight = 48.0f;
            for (int c = 0; c < 3; ++c)
                engine::ui::CreateNode("Cell", row).sizeDelta(glm::vec2(120.0f, 40.0f));
        }
    }
}

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    const std::uint64_t after = bench_support::allocations.load();
    state.counters["allocs_per_frame"] =
        static_cast<double>(after - before) / static_cast<double>(state.iterations());
}

void BM_UiFrameWithListPanels(benchmark::State& state) {
    engine::Runtime runtime;
    BuildListCanvas(static_cast<int>(state.range(0)));
    runtime.RunFrames(3, 1.0f / 60.0f);
    const std::uint64_t before = bench_support::allocations.load();
    for (auto _ : state)
        runtime.Step(1.0f / 60.0f);
    ReportAllocations(state, before);
    state.SetLabel(std::to_string(state.range(0)) + " scrolling lists of 12 rows");
}
BENCHMARK(BM_UiFrameWithListPanels)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

// Many small world canvases (like the health bars over enemies) beside one screen canvas.
void BM_UiFrameWithWorldCanvases(benchmark::State& state) {
    engine::Runtime runtime;
    BuildListCanvas(1);
    for (int i = 0; i < state.range(0); ++i) {
        engine::Canvas& bar = engine::ui::CreateCanvas("Bar", engine::RenderMode::WorldSpace);
        engine::ui::CreateNode("Fill", bar.rectTransform());
    }
    runtime.RunFrames(3, 1.0f / 60.0f);
    const std::uint64_t before = bench_support::allocations.load();
    for (auto _ : state)
        runtime.Step(1.0f / 60.0f);
    ReportAllocations(state, before);
}
BENCHMARK(BM_UiFrameWithWorldCanvases)->Arg(40)->Unit(benchmark::kMicrosecond);

}  // namespace
