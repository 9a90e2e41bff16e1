// Throughput of the sproto stack on the game's own messages: schema parsing,
// encoding and decoding of typical packages, and zero-packing. The
// "allocs" counter is the number of heap allocations per iteration.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpPacker.h"
#include "net/sproto/SpTypeManager.h"

namespace {
std::atomic<long> g_allocs{0};
}

void* operator new(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

using namespace client;

namespace {

SpTypeManager& C2s() {
    static auto m = SpTypeManager::Parse(GameSchemas::ClientToServer());
    return *m;
}

SpTypeManager& S2c() {
    static auto m = SpTypeManager::Parse(GameSchemas::ServerToClient());
    return *m;
}

SpObjectPtr FishNet() {
    auto victims = SpObject::NewArray(30);
    for (int i = 0; i < 30; ++i) {
        victims->Append(SpObject::Table({"type", 2000 + i, "tag_id", 40000 + i * 7, "pos",
                                         SpObject::Table({"x", 12345 + i, "y", -150000, "z", 200000})}));
    }
    return SpObject::Table({"net_type", 0, "victims", victims, "factor", 100, "frozen", 0, "is_combo_net", 0,
                            "violent", false, "count", 3, "fire_enhance", false, "fire_id",
                            SpObject::Array({1001, 1002, 1003})});
}

SpObjectPtr SpawnFishClassic() {
    auto fishs = SpObject::NewArray(20);
    for (int i = 0; i < 20; ++i) {
        fishs->Append(SpObject::Table({"type", 10 + i, "tag_id", 70000 + i, "path_id", 300 + i, "quantity",
                                       1 + i % 3, "fixed_bonus", 0}));
    }
    return SpObject::Table({"fishs", fishs});
}

SpObjectPtr LoginResponse() {
    auto account = SpObject::Table({"uid",       "10000482913",
                                    "nickname",  "fisher",
                                    "gender",    "1",
                                    "is_vip",    1,
                                    "is_svip",   0,
                                    "xg_alias",  "alias_10000482913",
                                    "member_id", 77,
                                    "guild_id",  0,
                                    "url_pic",   "https://img.example/head/10000482913.png",
                                    "openid",    "oXy12AbCdEfGhIjKlMnOpQrStUv",
                                    "picbg",     3,
                                    "pic",       "12"});
    return SpObject::Table({"errorCode",
                            0,
                            "accountInfo",
                            account,
                            "errorMsg",
                            "",
                            "now",
                            1767052800,
                            "attach_msg",
                            "{\"notice\":1}",
                            "update_bonus",
                            "",
                            "update_text",
                            "",
                            "authen_cooldown",
                            0,
                            "is_authen",
                            1,
                            "anti_max_online",
                            0,
                            "anti_rest_time",
                            0,
                            "srv_type",
                            "kv",
                            "lianxu_login_day",
                            3,
                            "mi_md5",
                            "d41d8cd98f00b204e9800998ecf8427e",
                            "review_state",
                            0});
}

struct Message {
    SpTypeManager& (*manager)();
    SpType* (*type)(SpTypeManager&);
    SpObjectPtr (*value)();
};

const Message kFishNet{C2s, [](SpTypeManager& m) { return m.GetProtocolByName("fish_net")->Request.get(); },
                       FishNet};
const Message kSpawn{
    S2c, [](SpTypeManager& m) { return m.GetProtocolByName("spawn_fish_classic")->Request.get(); },
    SpawnFishClassic};
const Message kLogin{C2s,
                     [](SpTypeManager& m) { return m.GetProtocolByName("login_openid2")->Response.get(); },
                     LoginResponse};

void BM_ParseClientToServer(benchmark::State& state) {
    auto text = GameSchemas::ClientToServer();
    for (auto _ : state) benchmark::DoNotOptimize(SpTypeManager::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseClientToServer)->Unit(benchmark::kMillisecond);

void BM_Encode(benchmark::State& state, const Message& msg) {
    SpTypeManager& m = msg.manager();
    SpType* type = msg.type(m);
    auto value = msg.value();
    SpStream s;
    int64_t bytes = 0;
    long allocs = 0;
    for (auto _ : state) {
        s.Reset();
        long before = g_allocs.load(std::memory_order_relaxed);
        if (!m.Codec().Encode(type, value.get(), s)) state.SkipWithError("encode failed");
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        bytes += s.Length();
    }
    state.SetBytesProcessed(bytes);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
    state.counters["wire_bytes"] = s.Length();
}

void BM_Decode(benchmark::State& state, const Message& msg) {
    SpTypeManager& m = msg.manager();
    SpType* type = msg.type(m);
    auto encoded = m.Codec().Encode(type, msg.value().get());
    int64_t bytes = 0;
    long allocs = 0;
    for (auto _ : state) {
        encoded->SetPosition(0);
        long before = g_allocs.load(std::memory_order_relaxed);
        auto v = m.Codec().Decode(type, *encoded);
        allocs += g_allocs.load(std::memory_order_relaxed) - before;
        benchmark::DoNotOptimize(v);
        bytes += encoded->Length();
    }
    state.SetBytesProcessed(bytes);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}

void BM_Pack(benchmark::State& state, const Message& msg) {
    SpTypeManager& m = msg.manager();
    auto encoded = m.Codec().Encode(msg.type(m), msg.value().get());
    SpStream out;
    int64_t bytes = 0;
    for (auto _ : state) {
        out.Reset();
        SpPacker::Pack(*encoded, out);
        bytes += encoded->Length();
    }
    state.SetBytesProcessed(bytes);
    state.counters["packed_bytes"] = out.Length();
}

void BM_Unpack(benchmark::State& state, const Message& msg) {
    SpTypeManager& m = msg.manager();
    auto encoded = m.Codec().Encode(msg.type(m), msg.value().get());
    auto packed = SpPacker::Pack(*encoded);
    SpStream out;
    int64_t bytes = 0;
    for (auto _ : state) {
        out.Reset();
        if (!SpPacker::Unpack(*packed, out)) state.SkipWithError("unpack failed");
        bytes += out.Length();
    }
    state.SetBytesProcessed(bytes);
}

BENCHMARK_CAPTURE(BM_Encode, fish_net_30_victims, kFishNet);
BENCHMARK_CAPTURE(BM_Decode, fish_net_30_victims, kFishNet);
BENCHMARK_CAPTURE(BM_Pack, fish_net_30_victims, kFishNet);
BENCHMARK_CAPTURE(BM_Unpack, fish_net_30_victims, kFishNet);
BENCHMARK_CAPTURE(BM_Encode, spawn_fish_classic_20, kSpawn);
BENCHMARK_CAPTURE(BM_Decode, spawn_fish_classic_20, kSpawn);
BENCHMARK_CAPTURE(BM_Pack, spawn_fish_classic_20, kSpawn);
BENCHMARK_CAPTURE(BM_Unpack, spawn_fish_classic_20, kSpawn);
BENCHMARK_CAPTURE(BM_Encode, login_openid2_response, kLogin);
BENCHMARK_CAPTURE(BM_Decode, login_openid2_response, kLogin);
BENCHMARK_CAPTURE(BM_Pack, login_openid2_response, kLogin);
BENCHMARK_CAPTURE(BM_Unpack, login_openid2_response, kLogin);

}  // namespace

BENCHMARK_MAIN();
