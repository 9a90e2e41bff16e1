// Coin flights, one frame at a time: 200 sprite coins in flight (half of
// them on curves) and ten particle bursts of 20 coins homing in on their
// seats, stepped by the frame loop. "allocs" counts the heap allocations of
// a frame; BM_EmptyFrame gives the frame loop's own for comparison, so
// that flying coins can be seen to allocate nothing per coin.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>

#include "effects/scene/RavoCoinParticle.h"
#include "engine/assets/XmlDocument.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "rewards/coins/FlyCoinAnimate.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "startup/core/Registrations.h"
#include "ui/lists/UISpriteAnimation.h"
#include "AllocCounter.h"

using namespace client;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void Setup() {
    static bool done = [] {
        InstallClient();
        // Slow coins: they stay in flight for the whole run.
        auto doc = engine::XmlDocument::Parse(
            R"(<root><item flyCoinType="Coin" popupType="0" popupHight_1="40" popupHight_2="20" popupTime_1="0.1"
                 popupTime_2="0.05" popupScaleTime="0.2" delayPath="0.1" flySpeed="1" flyEndScaleFac="0.6"/></root>)");
        FlyCoinConfig::instance().SetTable(std::make_unique<ConfigFile<FlyCoinConfigItem>>(doc.get()));
        FlyCoinConfig::instance().SelectType(FlyCoinType::Coin);
        return true;
    }();
    (void)done;
}

engine::SceneObject* Coins(int count) {
    auto* root = engine::SceneObject::Create("Coins");
    auto* atlas = engine::SceneObject::Create("Atlas", root)->AddComponent<engine::UIAtlas>();
    for (int i = 1; i <= 8; ++i) atlas->sprites.push_back({"coin_gold_0" + std::to_string(i), 0, 0, 32, 32});
    for (int i = 0; i < count; ++i) {
        auto* go = engine::SceneObject::Create("Coin", root);
        go->AddComponent<engine::UISprite>()->atlas = atlas;
        go->AddComponent<UISpriteAnimation>()->mPrefix = "coin_gold_";
        auto* coin = go->AddComponent<FlyCoinAnimate>();
        coin->StartCoin(0, nullptr, nullptr, i % 2 == 0, engine::Value(), 96, {static_cast<float>(i), 0, 0},
                        {}, {500, 1000, 0}, 1.0f);
    }
    return root;
}

engine::SceneObject* Bursts(int count, int coins) {
    auto* root = engine::SceneObject::Create("Bursts");
    for (int i = 0; i < count; ++i) {
        auto* go = engine::SceneObject::Create("Burst", root);
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->startSpeed = 0;
        ps->startLifetime = 1e6f;
        ps->playOnAwake = false;
        auto* b = go->AddComponent<RavoCoinParticle>();
        b->coinnumber = coins;
        b->startlife = 1e6f;
        b->aimpos = {1e6f, 1e6f, 0};
        b->globalspeed = 0;
        b->globalspeedcurve = engine::AnimationCurve({{0, 1, 0, 0}});
        b->StartFly();
    }
    return root;
}

void Run(benchmark::State& state) {
    long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long before = g_allocs.load(std::memory_order_relaxed);
        engine::Player::Step(kFrame);
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        ++frames;
    }
    state.counters["allocs"] = frames ? static_cast<double>(allocs) / static_cast<double>(frames) : 0.0;
}

void BM_CoinFlightFrame(benchmark::State& state) {
    Setup();
    engine::SceneObject* coins = Coins(200);
    engine::SceneObject* bursts = Bursts(10, 20);
    // Past the pop-ups and the rest, and every burst coin shown: all flying.
    for (int i = 0; i < 200; ++i) engine::Player::Step(kFrame);
    Run(state);
    engine::DestroyImmediate(coins);
    engine::DestroyImmediate(bursts);
}
BENCHMARK(BM_CoinFlightFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    Setup();
    Run(state);
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
