// A combat frame: 100 bouncing bullets of the local seat against 300 fish
// circles whose transforms swim every frame, through the real hit detector
// and bullet controllers. A bullet that ends on a fish is fired again at the
// start of the next frame from the pool, so that 100 stay in flight.
// "allocs" counts heap allocations per frame once the pools are warm, less
// those of the engine's frame loop itself ("frame_loop_allocs", measured
// with the same scene while bullets, fish and hit detection are paused);
// "hits_per_frame" counts the bullets that ended on fish.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "AllocCounter.h"
#include "combat/ScreenBorder.h"
#include "combat/hit/BulletMgr.h"
#include "combat/hit/ColliderManager.h"
#include "combat/hit/NormalBullet.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/config/WeaponResCfg.h"
#include "foundation/util/GlobalObjs.h"

using namespace client;

namespace {

constexpr int kBullets = 100;
constexpr int kFish = 300;
constexpr std::int32_t kTemplate = 701;

// A fish circle's node drifting on a small loop around its place.
class Swim : public engine::Behaviour {
public:
    engine::Vector3 centre;
    float phase = 0;
    static bool on;

protected:
    void Update() override {
        if (!on) return;
        phase += engine::Time::deltaTime();
        transform().SetPosition(centre +
                                engine::Vector3(std::cos(phase) * 0.3f, std::sin(phase * 1.3f) * 0.2f, 0));
    }
};
bool Swim::on = true;

void BM_CombatFrame(benchmark::State& state) {
    engine::Player::Reset();
    engine::Screen::SetResolution(1280, 720);
    auto* cam = engine::SceneObject::Create("MainCam")->AddComponent<engine::Camera>();
    cam->transform().SetPosition(engine::Vector3(0, 0, -10));
    GlobalObjs::s_mainCam = engine::Ref<engine::Camera>(cam);
    ColliderManager::Init();
    ColliderManager* hits = ColliderManager::instance();
    ScreenBorder::resetBorder();
    ScreenBorder::InitBorder();
    MyInfoMgr::instance().SetUid(std::string("me"));
    SeatManager::instance().SetChairId("me", 0);

    for (int i = 0; i < kFish; ++i) {
        auto* go = engine::SceneObject::Create("fish");
        auto* swim = go->AddComponent<Swim>();
        swim->centre = cam->ViewportToWorldPoint(
            {0.03f + 0.0323f * static_cast<float>(i % 30), 0.05f + 0.1f * static_cast<float>(i / 30), 10});
        swim->phase = static_cast<float>(i);
        hits->AddFish(&go->transform(), 0.2f);
    }

    WeaponCfgItem weapon;
    weapon.speed = 3.5f;
    weapon.radius2 = 60;
    weapon.pingpong = 1 << 30;
    WeaponResCfgItem res;
    res.bullet_prefab = kTemplate;
    // The bullet template's objects, parked as a warm pool holds them.
    BulletMgr& bullets = BulletMgr::instance();
    bullets.ClearAll();
    for (int i = 0; i < kBullets + 10; ++i) {
        auto* go = engine::SceneObject::Create("bullet", bullets.pool().Root());
        auto* b = go->AddComponent<NormalBullet>();
        b->bounceMargin = 0.05f;
        b->templateId = kTemplate;
        bullets.pool().CacheBullet(b);
    }

    long ended = 0, endedOnFish = 0;
    int shot = 0;
    BulletShot s;
    s.weapon = &weapon;
    s.res = &res;
    s.chairId = 0;
    s.report = [&](IBullet&, const TransformList& fish) {
        ++ended;
        endedOnFish += fish.empty() ? 0 : 1;
    };
    auto refill = [&] {
        while (bullets.GetFlyingBulletCnt(0) < kBullets) {
            ++shot;
            s.from = cam->ViewportToWorldPoint({0.5f, 0.05f, 2});
            s.to = s.from;
            s.angle = 20.0f + static_cast<float>((shot * 37) % 140);
            s.fireId = shot;
            bullets.MakeBullet<NormalBullet>(s);
        }
    };

    // Warm up: every record, list and queue grown.
    for (int i = 0; i < 300; ++i) {
        refill();
        engine::Player::Step(0.02f);
    }
    // The frame loop's own allocations: the same scene with the bullets,
    // the fish and the hit detector paused.
    auto pause = [&](bool paused) {
        Swim::on = !paused;
        hits->DebugDoWork = !paused;
        for (engine::SceneObject* o : bullets.pool().Root()->children())
            if (auto* b = o->GetComponent<NormalBullet>()) b->SetEnabled(!paused);
    };
    pause(true);
    const long idleBefore = g_allocs.load(std::memory_order_relaxed);
    for (int i = 0; i < 100; ++i) engine::Player::Step(0.02f);
    const double idle = static_cast<double>(g_allocs.load(std::memory_order_relaxed) - idleBefore) / 100.0;
    pause(false);

    long allocs = 0, frames = 0;
    ended = endedOnFish = 0;
    for (auto _ : state) {
        const long before = g_allocs.load(std::memory_order_relaxed);
        refill();
        engine::Player::Step(0.02f);
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs"] =
        frames ? static_cast<double>(allocs) / static_cast<double>(frames) - idle : 0.0;
    state.counters["frame_loop_allocs"] = idle;
    state.counters["hits_per_frame"] =
        frames ? static_cast<double>(endedOnFish) / static_cast<double>(frames) : 0;
    state.counters["flying"] = bullets.GetFlyingBulletCnt(0);
    bullets.ClearAll();
    GlobalObjs::s_mainCam.Reset();
    SeatManager::instance().Reset();
    engine::Player::Reset();
}
BENCHMARK(BM_CombatFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
