// One frame of 300 swimming fish: 300 path movers (speed and time paths,
// open and closed, every point carrying an event) stepped once each. The
// "allocs" counter is the number of heap allocations per frame; once the
// fish are swimming it must stay at zero (the tables are built when a path
// is set, never per evaluation).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "fish/paths/PathCtrler.h"
#include "AllocCounter.h"


using namespace client;
using engine::Vector3;

namespace {

CPathPtr MakePath(int index) {
    const bool timed = index % 2 == 1;
    const bool closed = index % 5 == 0;
    const int n = timed ? 11 : 8;
    std::vector<Vector3> points;
    for (int k = 0; k < n; ++k) {
        const float t = static_cast<float>(k) / static_cast<float>(n - 1);
        if (closed) {
            const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
            points.push_back({-300 + 150 * std::cos(a), 80 * std::sin(a), 300});
        } else {
            points.push_back(
                {-560 + 520 * t, 40 * std::sin(t * 6.28f + index), 300 + 10 * std::cos(t * 3.0f)});
        }
    }
    PathEventMap events;
    for (int k = 0; k < n; ++k)
        events[k] =
            PathEventData::ParseFromStr(k % 2 ? R"([{"eventName":"ChangeSpeed","speed":"1"}])"
                                              : R"([{"eventName":"PlayAudio","audioName":"bubble"}])");
    auto path = std::make_shared<CPath>(index, std::move(points), closed, CurveType::BSpline,
                                        timed ? PathMoveMode::TimePath : PathMoveMode::SpeedPath, 7.0f,
                                        std::move(events));
    path->hasRotations = index % 7 == 0 ? 1 : 0;
    if (path->hasRotations)
        path->SetRotations(std::vector<engine::Quaternion>(n, engine::Quaternion::identity));
    return path;
}

struct School {
    std::vector<CPathPtr> paths;
    std::vector<std::unique_ptr<PathCtrler>> movers;
    long events = 0;

    explicit School(int count) {
        engine::Player::Step(1.0f / 60.0f);  // the frame time the movers read
        for (int i = 0; i < count; ++i) {
            paths.push_back(MakePath(i));
            auto* fish = engine::SceneObject::Create("fish");
            engine::SceneObject::Create("model", fish);
            auto m = std::make_unique<PathCtrler>();
            m->SetTransform(&fish->transform());
            m->InitWithPath(paths.back());
            PathCtrler* raw = m.get();
            m->onPointReached = [this](std::int32_t, const PathEventList* e) { events += e ? e->size() : 0; };
            // Swims the path again, as a pooled fish given the same path would.
            m->onFinished = [raw] { raw->Reset(); };
            m->SetProgress(static_cast<float>(i % 10) / 10.0f);
            movers.push_back(std::move(m));
        }
    }
    void Frame() {
        for (auto& m : movers) m->Update();
    }
};

void BM_PathCtrlerFrame(benchmark::State& state) {
    School school(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) school.Frame();  // swimming
    long allocs = 0;
    for (auto _ : state) {
        const long before = g_allocs.load(std::memory_order_relaxed);
        school.Frame();
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
    }
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["fish"] = static_cast<double>(state.range(0));
    benchmark::DoNotOptimize(school.events);
}
BENCHMARK(BM_PathCtrlerFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_PathCtrlerFrameMirrored(benchmark::State& state) {
    PathCtrler::mirrored = true;
    PathCtrler::mirrorCentre = {-300, 0};
    School school(300);
    for (auto _ : state) school.Frame();
    PathCtrler::mirrored = false;
}
BENCHMARK(BM_PathCtrlerFrameMirrored)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
