// What a user of the sproto stack pays, on the game's own messages with the
// values a full table sends: schema parsing, encoding (from a tree built
// beforehand, and with building the tree from the values, as scripts and
// SpRpc do per message), decoding (building the tree the caller receives and
// destroying it), zero-packing and unpacking. Times are wall-clock; rates are
// bytes of the encoded form per second, except for unpacking, which is
// counted over the packed bytes it reads. The "allocs" counter is the number
// of heap allocations per message. After the table, the rates of encoding,
// decoding and packing are set against unpacking the same message (the
// medians when run with --benchmark_repetitions). On a machine others share,
// add --benchmark_enable_random_interleaving=true, so that a change in load
// falls on every operation alike rather than on the one running then.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpPacker.h"
#include "net/sproto/SpTypeManager.h"
// The messages are the ones the wire tests check byte for byte.
#include "../tests/net/sproto/SpSampleMessages.h"

namespace {
std::atomic<long> g_allocs{0};

void* Allocate(std::size_t n) {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) {
    return Allocate(n);
}
void* operator new[](std::size_t n) {
    return Allocate(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    g_allocs.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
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

struct Message {
    SpTypeManager& (*manager)();
    SpType* (*type)(SpTypeManager&);
    SpObjectPtr (*value)();
};

const Message kFishNet{C2s, [](SpTypeManager& m) { return m.GetProtocolByName("fish_net")->Request.get(); },
                       sample::FishNetMessage};
const Message kSpawn{
    S2c, [](SpTypeManager& m) { return m.GetProtocolByName("spawn_fish_classic")->Request.get(); },
    sample::SpawnFishClassicMessage};
const Message kLogin{C2s,
                     [](SpTypeManager& m) { return m.GetProtocolByName("login_openid2")->Response.get(); },
                     sample::LoginResponseMessage};

std::unique_ptr<SpStream> Encoded(const Message& msg) {
    SpTypeManager& m = msg.manager();
    return m.Codec().Encode(msg.type(m), msg.value().get());
}

// Allocations per message over the whole timed loop, and the bytes counted
// for each message (so that every row has the same columns).
class AllocCount {
public:
    AllocCount() : start_(g_allocs.load(std::memory_order_relaxed)) {}
    void Report(benchmark::State& state, int64_t bytes) const {
        double n = static_cast<double>(g_allocs.load(std::memory_order_relaxed) - start_);
        state.counters["allocs"] = benchmark::Counter(n, benchmark::Counter::kAvgIterations);
        state.counters["msg_bytes"] =
            benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
        state.SetBytesProcessed(bytes);
    }

private:
    long start_;
};

void BM_ParseClientToServer(benchmark::State& state) {
    auto text = GameSchemas::ClientToServer();
    for (auto _ : state) benchmark::DoNotOptimize(SpTypeManager::Parse(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseClientToServer)->Unit(benchmark::kMillisecond);

// Encoding one tree over and over, into a stream that has grown already.
void EncodeEach(benchmark::State& state, const Message& msg, const SpObjectPtr& value) {
    SpTypeManager& m = msg.manager();
    SpType* type = msg.type(m);
    SpStream s;
    int64_t bytes = 0;
    AllocCount allocs;
    for (auto _ : state) {
        s.Reset();
        if (!m.Codec().Encode(type, value.get(), s)) state.SkipWithError("encode failed");
        bytes += s.Length();
    }
    allocs.Report(state, bytes);
}

// Encoding a tree built beforehand.
void BM_Encode(benchmark::State& state, const Message& msg) { EncodeEach(state, msg, msg.value()); }

// Encoding a tree over the type's own keys, as decoded trees and the trees
// sproto.core builds for scripts are.
void BM_EncodeTyped(benchmark::State& state, const Message& msg) {
    auto encoded = Encoded(msg);
    encoded->SetPosition(0);
    SpTypeManager& m = msg.manager();
    EncodeEach(state, msg, m.Codec().Decode(msg.type(m), *encoded));
}

// Building the tree from the values, then encoding it.
void BM_BuildEncode(benchmark::State& state, const Message& msg) {
    SpTypeManager& m = msg.manager();
    SpType* type = msg.type(m);
    SpStream s;
    int64_t bytes = 0;
    AllocCount allocs;
    for (auto _ : state) {
        s.Reset();
        auto value = msg.value();
        if (!m.Codec().Encode(type, value.get(), s)) state.SkipWithError("encode failed");
        bytes += s.Length();
    }
    allocs.Report(state, bytes);
}

// Decoding into the tree the caller receives, and destroying it.
void BM_Decode(benchmark::State& state, const Message& msg) {
    SpTypeManager& m = msg.manager();
    SpType* type = msg.type(m);
    auto encoded = Encoded(msg);
    int64_t bytes = 0;
    AllocCount allocs;
    for (auto _ : state) {
        encoded->SetPosition(0);
        auto v = m.Codec().Decode(type, *encoded);
        if (!v) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(v.get());
        bytes += encoded->Length();
    }
    allocs.Report(state, bytes);
}

// Counted over the encoded bytes (before the padding packing adds).
void BM_Pack(benchmark::State& state, const Message& msg) {
    auto encoded = Encoded(msg);
    const int length = encoded->Length();
    SpStream out;
    int64_t bytes = 0;
    AllocCount allocs;
    for (auto _ : state) {
        out.Reset();
        SpPacker::Pack(*encoded, out);
        bytes += length;
    }
    allocs.Report(state, bytes);
}

// Counted over the packed bytes read.
void BM_Unpack(benchmark::State& state, const Message& msg) {
    auto encoded = Encoded(msg);
    auto packed = SpPacker::Pack(*encoded);
    SpStream out;
    int64_t bytes = 0;
    AllocCount allocs;
    for (auto _ : state) {
        out.Reset();
        if (!SpPacker::Unpack(*packed, out)) state.SkipWithError("unpack failed");
        bytes += packed->Length();
    }
    allocs.Report(state, bytes);
}

#define SPROTO_CASES(name, msg)                                  \
    BENCHMARK_CAPTURE(BM_Encode, name, msg)->UseRealTime();      \
    BENCHMARK_CAPTURE(BM_EncodeTyped, name, msg)->UseRealTime(); \
    BENCHMARK_CAPTURE(BM_BuildEncode, name, msg)->UseRealTime(); \
    BENCHMARK_CAPTURE(BM_Decode, name, msg)->UseRealTime();      \
    BENCHMARK_CAPTURE(BM_Pack, name, msg)->UseRealTime();        \
    BENCHMARK_CAPTURE(BM_Unpack, name, msg)->UseRealTime()

SPROTO_CASES(fish_net_30_victims, kFishNet);
SPROTO_CASES(spawn_fish_classic_20, kSpawn);
SPROTO_CASES(login_openid2_response, kLogin);

// The console table, then each operation's rate over the unpack rate of the
// same message, from the medians of repeated runs (or the single run).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            if (r.run_type == Run::RT_Aggregate && !median) continue;
            const std::string& name = r.run_name.function_name;
            auto slash = name.find('/');
            if (slash == std::string::npos) continue;
            auto rate = r.counters.find("bytes_per_second");
            if (rate == r.counters.end()) continue;
            Result& out = results_[name.substr(slash + 1)][name.substr(0, slash)];
            if (median || !out.median) out = {rate->second.value, r.GetAdjustedRealTime(), median};
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        auto& os = GetOutputStream();
        if (results_.empty()) return;
        os << "\nEach rate over the unpack rate of the same message (bytes/s of the encoded form; unpack\n"
              "over its packed bytes), and in brackets unpack time over the operation's time:\n";
        char line[256];
        std::snprintf(line, sizeof(line), "%-24s %14s %14s %14s %14s %14s\n", "message", "encode",
                      "encode typed", "build+encode", "decode", "pack");
        os << line;
        for (auto& [message, ops] : results_) {
            auto unpack = ops.find("BM_Unpack");
            if (unpack == ops.end()) continue;
            auto cell = [&](const char* op) {
                auto it = ops.find(op);
                if (it == ops.end() || it->second.rate <= 0) return std::string("-");
                char c[64];
                std::snprintf(c, sizeof(c), "%.2f (%.2f)", it->second.rate / unpack->second.rate,
                              unpack->second.time / it->second.time);
                return std::string(c);
            };
            std::snprintf(line, sizeof(line), "%-24s %14s %14s %14s %14s %14s\n", message.c_str(),
                          cell("BM_Encode").c_str(), cell("BM_EncodeTyped").c_str(),
                          cell("BM_BuildEncode").c_str(), cell("BM_Decode").c_str(), cell("BM_Pack").c_str());
            os << line;
        }
    }

private:
    struct Result {
        double rate = 0;
        double time = 0;
        bool median = false;
    };
    std::map<std::string, std::map<std::string, Result>> results_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
