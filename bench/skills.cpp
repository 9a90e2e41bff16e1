// Skills in flight: the local player's twist laser and rolling ball, each
// fired and run for 10 s of 60 fps frames over 300 fish circles on moving
// transforms, on the sample's skill rows and templates. Time per frame, and
// "allocs": heap allocations per frame once warm (the twist laser's points
// come from its pool), less those of the engine's frame loop itself
// ("frame_loop_allocs", the same scene with no skill running).
#include <benchmark/benchmark.h>

#include <cmath>

#include "AllocCounter.h"
#include "PackedSample.h"
#include "SwimmingFish.h"
#include "combat/fire/BaseSkill.h"
#include "combat/fire/SkillCfg.h"
#include "combat/fire/SkillCtrl.h"
#include "combat/fire/SkillResCfg.h"
#include "combat/fire/Soldier.h"
#include "combat/hit/ColliderManager.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "engine/core/Input.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/util/GlobalObjs.h"

using namespace client;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFish = 300;

// The sample's skill rows and templates, loaded once.
struct Sample {
    PackedSample packed{"skills_bench"};
    Sample() {
        SkillCfg::instance().Init();
        SkillResCfg::instance().Init();
    }
};

Sample& TheSample() {
    static Sample s;
    return s;
}

void BM_SkillFrame(benchmark::State& state) {
    TheSample();
    const std::int32_t skillId = static_cast<std::int32_t>(state.range(0));
    engine::Screen::SetResolution(1280, 720);
    auto* cam = engine::SceneObject::Create("MainCam")->AddComponent<engine::Camera>();
    cam->transform().SetPosition({0, 0, -10});
    GlobalObjs::s_mainCam = engine::Ref<engine::Camera>(cam);
    ColliderManager::Init();
    ColliderManager* hits = ColliderManager::instance();
    MyInfoMgr::instance().SetUid(std::string("me"));
    SeatManager::instance().SetChairId("me", 1);
    AddSwimmingFish(cam, hits, kFish);
    for (int i = 0; i < 30; ++i) engine::Player::Step(kFrame);
    // The frame loop with the fish alone.
    long idleBefore = g_allocs.load(std::memory_order_relaxed);
    for (int i = 0; i < 60; ++i) engine::Player::Step(kFrame);
    const double idle = static_cast<double>(g_allocs.load(std::memory_order_relaxed) - idleBefore) / 60.0;

    Soldier me;
    me.uid = std::string("me");
    me.SetCurFactor(10);
    SkillCtrl starter;
    // Long enough for the whole run: the skill never times out here.
    SkillCfgItem* row = SkillCfg::instance().GetSkillCfgItem(skillId);
    const float duration = row->duration;
    row->duration = 0;
    starter.StartSkill(me, skillId, 0);
    BaseSkill* skill = starter.currentSkill();
    engine::Input::SetMousePosition({640, 400, 0});
    engine::Input::PressMouseButton(0);
    engine::Player::Step(kFrame);
    engine::Input::ReleaseMouseButton(0);
    // Warm: the point pool and every list grown; the pointer sweeps so the
    // laser bends and the ball rolls.
    int frame = 0;
    auto sweep = [&] {
        ++frame;
        const float x = 640 + 400 * std::sin(static_cast<float>(frame) * 0.02f);
        engine::Input::SetMousePosition({x, 400, 0});
    };
    for (int i = 0; i < 120; ++i) {
        sweep();
        engine::Player::Step(kFrame);
    }
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < 600; ++i) {  // 10 s
            sweep();
            const long before = g_allocs.load(std::memory_order_relaxed);
            engine::Player::Step(kFrame);
            allocs += g_allocs.load(std::memory_order_relaxed) - before;
            ++frames;
        }
    }
    state.counters["allocs"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) - idle : 0.0;
    state.counters["frame_loop_allocs"] = idle;
    state.counters["frames"] = static_cast<double>(frames);
    state.counters["running"] = skill && skill->state == SkillState::Fireing ? 1 : 0;
    if (BaseSkill* s = starter.currentSkill()) s->EndSkill();
    row->duration = duration;
    engine::Input::Reset();
    GlobalObjs::s_mainCam.Reset();
    SeatManager::instance().Reset();
    engine::Player::Reset();
}
// 103: the twist laser; 104: the rolling ball.
BENCHMARK(BM_SkillFrame)->Arg(103)->Arg(104)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
