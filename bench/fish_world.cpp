// A frame of the fish world: 300 fish made by MonsterMgr.CreateMonster from
// the sample's fish rows, models and paths (packed as the pack tool packs
// them), stepped by MonsterMgr.Update once a frame as the game carrier
// does. "allocs" counts the heap allocations of the frame's update alone;
// the frame with trees counts the whole engine frame as well (the fish's
// behaviour trees and their clips).
// On paths with events a fish passing a point hands its events on (a few
// allocations each, a few times a second across the school); swimming
// between points allocates nothing.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/script/LuaState.h"
#include "fish/world/MonsterMgr.h"
#include "foundation/util/LuaCallHelper.h"
#include "AllocCounter.h"
#include "SampleWorld.h"


using namespace client;

namespace {

using benchsample::kFrame;
using benchsample::School;

// "allocs": per frame in which no fish left (swimming and passing points);
// "allocs_leaving": per frame in which fish reached their path's end and
// were pooled (a departure allocates, as its events go out).
void Run(benchmark::State& state, School& school, bool engineFrame = false) {
    long swimming = 0, swimmingFrames = 0, leaving = 0, leavingFrames = 0;
    for (auto _ : state) {
        const long before = g_allocs.load(std::memory_order_relaxed);
        if (engineFrame) engine::Player::Step(kFrame);
        MonsterMgr::instance().Update();
        const long n = g_allocs.load(std::memory_order_relaxed) - before;
        if (MonsterMgr::instance().GetMonsterCount() < school.size) {
            leaving += n;
            ++leavingFrames;
            state.PauseTiming();
            school.TopUp();
            state.ResumeTiming();
        } else {
            swimming += n;
            ++swimmingFrames;
        }
    }
    state.counters["allocs"] =
        swimmingFrames ? static_cast<double>(swimming) / static_cast<double>(swimmingFrames) : 0.0;
    state.counters["allocs_leaving"] =
        leavingFrames ? static_cast<double>(leaving) / static_cast<double>(leavingFrames) : 0.0;
    state.counters["fish"] = MonsterMgr::instance().GetMonsterCount();
}

// Every sample path: speed and time paths, one closed, with their events.
void BM_FishWorldFrame(benchmark::State& state) {
    School school({1, 2, 3, 4, 5, 6, 7, 8, 3001, 3999}, static_cast<int>(state.range(0)));
    Run(state, school);
}
BENCHMARK(BM_FishWorldFrame)->Arg(300)->Unit(benchmark::kMicrosecond);

// The sample paths without point events: nothing but swimming.
void BM_FishWorldFrameSwimming(benchmark::State& state) {
    School school({6, 7, 3001, 3999}, static_cast<int>(state.range(0)));
    Run(state, school);
}
BENCHMARK(BM_FishWorldFrameSwimming)->Arg(300)->Unit(benchmark::kMicrosecond);

// The common fish swimming under their tree ("fish_common": the looped swim
// asked for every tick, a timer, a sound) with their clips, the engine's
// whole frame included. The tree's first task calls the scripts once per
// fish life.
void BM_FishWorldFrameWithTrees(benchmark::State& state) {
    engine::LuaState lua;
    lua.DoString("FishAi = { OnTreeStart = function(guid) end }");
    LuaCallHelper::SetState(&lua);
    {
        School school({6, 7, 3001, 3999}, static_cast<int>(state.range(0)), {1, 2, 3});
        Run(state, school, true);
        MonsterMgr::instance().ClearAllMonster();
        engine::Player::Step(kFrame);
    }
    LuaCallHelper::SetState(nullptr);
}
BENCHMARK(BM_FishWorldFrameWithTrees)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
