// A wrap grid of 48 items (4 columns, 12 rows) over 10,000 entries,
// scrolled from end to end one 10-unit step at a time: each step is one
// clip-move notification and its wrap pass. A recycling scroll view over
// 10,000 entries, dragged end to end and back 10 units a step: each step
// is one drag notification and its recycling. "allocs" counts the heap
// allocations of a step, which should stay at zero: items move and rebind,
// nothing is made.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "AllocCounter.h"
#include "engine/assets/ComponentFields.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/lists/BaseScrollView.h"
#include "ui/lists/ScrollViewFactory.h"
#include "ui/lists/UIWrapGrid.h"

namespace {

void BM_WrapGridScrollStep(benchmark::State& state) {
    engine::SceneObject* list = engine::SceneObject::Create("List");
    list->AddComponent<engine::UIPanel>();
    auto* scroll = list->AddComponent<engine::UIScrollView>();
    scroll->movement = engine::UIScrollView::Movement::Vertical;
    scroll->panel()->baseClipRegion = engine::Vector4(0, -450, 400, 1000);
    engine::SceneObject* gridObj = engine::SceneObject::Create("Grid", list);
    for (int i = 0; i < 48; ++i) {
        engine::SceneObject* item = engine::SceneObject::Create(std::to_string(i), gridObj);
        item->AddComponent<engine::UIWidget>()->SetDimensions(100, 100);
        item->transform().SetLocalPosition(engine::Vector3(0, -100.0f * static_cast<float>(i), 0));
    }
    auto* grid = gridObj->AddComponent<client::UIWrapGrid>();
    grid->colCount = 4;
    grid->rowCount = 12;
    grid->maxIndex = 9999;
    long bound = 0;
    grid->onInitializeItem = [&bound](engine::SceneObject*, std::int32_t, std::int32_t real) {
        bound += real;
    };
    engine::Player::Step(0.02f);
    const float end = 100.0f * (10000 / 4) - 1000;
    float moved = 0;
    long allocs = 0, steps = 0;
    for (auto _ : state) {
        const long before = g_allocs.load(std::memory_order_relaxed);
        const float step = moved < end ? 10.0f : -moved;
        scroll->MoveRelative(engine::Vector3(0, step, 0));
        moved += step;
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        ++steps;
    }
    benchmark::DoNotOptimize(bound);
    engine::DestroyImmediate(list);
    state.counters["allocs"] = steps ? static_cast<double>(allocs) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_WrapGridScrollStep)->Unit(benchmark::kMicrosecond);

// A row that only counts its rebinds.
class CountingItem : public client::BaseScrollItem {
public:
    void initUI() override {}
    void OnUpdateExc() override { ++refreshes; }
    float Width() const override { return 400; }
    float Height() const override { return 100; }
    long refreshes = 0;
};

void BM_BaseScrollViewDragStep(benchmark::State& state) {
    engine::ComponentRegistry::Register<CountingItem>("BenchCountingItem");
    engine::SceneObject* list = engine::SceneObject::Create("List");
    list->AddComponent<engine::UIPanel>();
    auto* view = client::ScrollViewFactory::CreateScrollView(list, engine::Vector4(0, 0, 400, 1000),
                                                             engine::UIScrollView::Movement::Vertical);
    std::vector<engine::Value> entries;
    for (int i = 0; i < 10000; ++i) entries.emplace_back(i);
    view->updateListData(entries, engine::ComponentRegistry::Find("BenchCountingItem"));
    engine::Player::Step(0.02f);
    const float end = 103.0f * 10000 - 1000;
    float moved = 0, direction = 1;
    long allocs = 0, steps = 0;
    for (auto _ : state) {
        const long before = g_allocs.load(std::memory_order_relaxed);
        if (moved >= end) direction = -1;
        if (moved <= 0) direction = 1;
        view->Drag(engine::Vector2(0, 10 * direction));
        moved += 10 * direction;
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        ++steps;
    }
    engine::DestroyImmediate(list);
    state.counters["allocs"] = steps ? static_cast<double>(allocs) / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_BaseScrollViewDragStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
