// One full frame of play: 300 fish made from the sample's rows, models and
// paths, 100 bullets of the local seat made by the attack coordinator and
// kept in flight, the hit detector finding and delivering their hits, the
// coordinator's hit handling (nets, sounds, hit marks) and the fish-net
// cache batching the local seat's hits, its reports packed by the real
// encoder into a sink that counts them. The frame is the engine's step
// (bullets, hit detection, routines), the fish manager's update and the
// cache's flush step, as the game carrier runs them. "allocs" counts heap
// allocations per frame; "reports" and "report_bytes" what the sink took
// per second of play.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "AllocCounter.h"
#include "SampleWorld.h"
#include "combat/ScreenBorder.h"
#include "combat/fire/AttackCommander.h"
#include "combat/hit/BulletMgr.h"
#include "combat/hit/ColliderManager.h"
#include "combat/hit/FireNetCache.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "effects/audio/ZQAudioMgr.h"
#include "engine/core/Screen.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/config/WeaponResCfg.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpRpc.h"

using namespace client;

namespace {

constexpr int kBullets = 100;
constexpr int kFish = 300;
constexpr std::int32_t kChair = 1;

void BM_Frame(benchmark::State& state) {
    benchsample::TheSample();
    engine::Screen::SetResolution(1280, 720);
    WeaponCfg::instance().Init();
    WeaponResCfg::instance().Init();
    ZQSystem::ZQAudioMgr::instance().Init();
    engine::Camera* cam = GlobalObjs::s_mainCam.Get();
    ColliderManager::Init();
    ScreenBorder::resetBorder();
    ScreenBorder::InitBorder();
    MyInfoMgr::instance().SetUid(std::string("me"));
    SeatManager::instance().SetChairId("me", kChair);
    AttackCommander& commander = AttackCommander::instance();
    commander.Init();
    FireNetCache& cache = FireNetCache::instance();
    cache.Clear();

    // The reports, packed as the game connection packs them.
    auto rpc = SpRpc::Create(GameSchemas::ServerToClient(), GameSchemas::kPackageType);
    rpc->Attach(GameSchemas::ClientToServer());
    long reports = 0, reportBytes = 0;
    FireNetCache::SetSender([&](const std::string& name, const SpObjectPtr& value) {
        ++reports;
        reportBytes += rpc->PackRequest(name, value.get(), 0)->Length();
    });

    // The school swims on the sample's open paths.
    benchsample::School school({1, 2, 3, 4, 5, 6, 7, 8}, kFish);

    // The sample's first weapon, bouncing forever so that every bullet ends
    // on a fish.
    WeaponCfgItem weapon = *WeaponCfg::instance().GetWeaponCfg(1, 1);
    weapon.pingpong = 1 << 30;
    const WeaponResCfgItem* res = WeaponResCfg::instance().GetWeaponResCfg(weapon.resId);
    int shot = 0;
    auto refill = [&] {
        while (commander.GetFlyingBulletCnt(kChair) < kBullets) {
            ++shot;
            const engine::Vector3 from = cam->ViewportToWorldPoint({0.5f, 0.05f, 2});
            commander.DoAttack(from, from, 20.0f + static_cast<float>((shot * 37) % 140), kChair, 1, &weapon,
                               res, 1, -1, shot);
        }
    };
    auto frame = [&] {
        refill();
        engine::Player::Step(benchsample::kFrame);
        MonsterMgr::instance().Update();
        cache.Update(benchsample::kFrame);
        school.TopUp();
    };
    for (int i = 0; i < 300; ++i) frame();  // pools and queues grown

    long allocs = 0, frames = 0;
    reports = reportBytes = 0;
    for (auto _ : state) {
        const long before = g_allocs.load(std::memory_order_relaxed);
        frame();
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    const double seconds = static_cast<double>(frames) * benchsample::kFrame;
    state.counters["allocs"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
    state.counters["reports_per_s"] = seconds > 0 ? static_cast<double>(reports) / seconds : 0.0;
    state.counters["report_bytes_per_s"] = seconds > 0 ? static_cast<double>(reportBytes) / seconds : 0.0;
    state.counters["fish"] = MonsterMgr::instance().GetMonsterCount();
    state.counters["flying"] = commander.GetFlyingBulletCnt(kChair);
    FireNetCache::SetSender(nullptr);
    BulletMgr::instance().ClearAll();
    SeatManager::instance().Reset();
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
