// A frame of hit detection: 300 fish circles and 100 bullet circles spread
// over a 1280 x 720 screen, frames of two fixed steps (one detection pass and
// one delivery each), and ten one-net queries. "allocs" counts the heap
// allocations per frame once the pools are warm, less those of the engine's
// frame loop itself ("frame_loop_allocs", measured with the manager idle).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "combat/hit/ColliderManager.h"
#include "engine/core/Player.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/util/GlobalObjs.h"
#include "AllocCounter.h"


using namespace client;

namespace {

engine::Transform* At(engine::Camera* cam, float sx, float sy, float depth) {
    engine::Transform* t = &engine::SceneObject::Create("o")->transform();
    t->SetPosition(cam->ScreenToWorldPoint(engine::Vector3(sx, sy, depth)));
    return t;
}

void BM_HitDetectionFrame(benchmark::State& state) {
    engine::Player::Reset();
    engine::Screen::SetResolution(1280, 720);
    auto* cam = engine::SceneObject::Create("MainCam")->AddComponent<engine::Camera>();
    // As the sample's camera: the pool lies left of the parked fish's x 30.
    cam->transform().SetPosition(engine::Vector3(-300, 0, -10));
    GlobalObjs::s_mainCam = engine::Ref<engine::Camera>(cam);
    ColliderManager::Init();
    ColliderManager* mgr = ColliderManager::instance();
    for (int i = 0; i < 300; ++i)
        mgr->AddFish(
            At(cam, 20.0f + static_cast<float>(i % 30) * 42, 20.0f + static_cast<float>(i / 30) * 70, 300),
            3.0f);
    long delivered = 0;
    for (int i = 0; i < 100; ++i)
        // On every third fish, so that each pass finds hits.
        mgr->AddBullet(At(cam, 20.0f + static_cast<float>((3 * i) % 30) * 42,
                          20.0f + static_cast<float>(3 * i / 30) * 70, 300),
                       3000, 9000, [&delivered](const TransformList& fish) {
                           delivered += static_cast<long>(fish.size());
                       });
    std::vector<engine::Transform*> nets;
    for (int i = 0; i < 10; ++i) nets.push_back(At(cam, 100.0f + static_cast<float>(i) * 110, 360, 300));
    // Warm the pools: every bullet queued once, and the query buffer grown.
    for (int i = 0; i < 200; ++i) engine::Player::Step(0.04f);
    // The frame loop's own allocations, with the manager idle, are not its.
    mgr->DebugDoWork = false;
    const long idleBefore = g_allocs.load(std::memory_order_relaxed);
    for (int i = 0; i < 100; ++i) engine::Player::Step(0.04f);
    const double idle = static_cast<double>(g_allocs.load(std::memory_order_relaxed) - idleBefore) / 100.0;
    mgr->DebugDoWork = true;
    long caught = 0, allocs = 0, frames = 0;
    for (auto _ : state) {
        const long before = g_allocs.load(std::memory_order_relaxed);
        engine::Player::Step(0.04f);
        for (engine::Transform* net : nets)
            if (const TransformList* r = mgr->CatchFishUseOneNet(net, 80))
                caught += static_cast<long>(r->size());
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    benchmark::DoNotOptimize(caught);
    state.counters["allocs"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) - idle : 0.0;
    state.counters["frame_loop_allocs"] = idle;
    state.counters["delivered_fish"] = static_cast<double>(delivered);
    GlobalObjs::s_mainCam.Reset();
    engine::Player::Reset();
}
BENCHMARK(BM_HitDetectionFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
