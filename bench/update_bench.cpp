// The package download path: a 64 MiB package through the download worker
// from our loopback package host (request, body to the file, md5 check), the
// md5 of a file of that size alone, and one frame of the download host while
// its worker runs (the check the main thread pays each frame); and the
// installation of a 64 MiB resource package of 1,000 entries below the
// persistent folder (entry checks, staging, the moves into place).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/runtime/Hash.h"
#include "pack/ZipWriter.h"
#include "packagehost/PackageHost.h"
#include "update/Downloader.h"
#include "update/PackageDownloadWorker.h"
#include "update/UpdateData.h"
#include "update/UpdateFileUtil.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPackageBytes = 64u << 20;

// The package, the host serving it and a folder to save into, made once.
class Env {
public:
    // Built on the first call, which each benchmark makes before its timed loop, so generating and
    // hashing the package is never measured. Later calls share the same host and folder until the
    // process exits.
    static Env& Get() {
        static Env env;
        return env;
    }
    // The host stops before its folder goes. The error_code overload keeps a failed removal from
    // throwing out of the destructor.
    ~Env() {
        host.Stop();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    packagehost::PackageHost host;
    fs::path dir;
    std::string md5;

private:
    Env() {
        // An array rather than a pointer to a literal, because mkdtemp writes the chosen name over
        // the X's.
        char pattern[] = "/tmp/fishupdatebench.XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("no temporary folder");
        dir = pattern;
        std::string content(kPackageBytes, '\0');
        // Xorshift generator: the fixed seed gives the same bytes in every run. The seed must not
        // be zero, since shifts and xors of zero stay zero.
        std::uint32_t x = 2463534242u;
        for (char& c : content) {
            x ^= x << 13;
            x ^= x >> 17;
            x ^= x << 5;
            c = static_cast<char>(x);
        }
        // Hashed before the next line moves the content into the host; afterwards the string no
        // longer reliably holds the package.
        md5 = engine::Md5Hex(engine::AsBytes(content));
        host.Serve("/res.zip", std::move(content));
        if (!host.Start()) throw std::runtime_error("the package host did not start");
    }
};

// The size, 64 << 20 = 67108864, fits the int32 field; a package of 2 GiB or more would not.
client::PackageInfo Package(Env& env) {
    client::PackageInfo p(env.host.Url("/res.zip"), env.md5, "res.zip",
                          static_cast<std::int32_t>(kPackageBytes));
    p.SetSavePath((env.dir / "res.zip").string());
    return p;
}

void BM_WorkerDownload64MiB(benchmark::State& state) {
    Env& env = Env::Get();
    for (auto _ : state) {
        // Each iteration starts without the file the previous one saved. The removal is inside the
        // timed loop, as is the worker's construction and destruction.
        fs::remove(env.dir / "res.zip");
        client::PackageDownloadWorker worker({Package(env)});
        worker.Start();
        while (!worker.isDone()) std::this_thread::sleep_for(std::chrono::microseconds(200));
        if (worker.IsError()) state.SkipWithError("the download failed");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kPackageBytes);
}
// Real time, because the transfer runs on the worker while this thread mostly sleeps; its CPU time
// would hide the cost. The 200 us poll is small against a 64 MiB transfer.
BENCHMARK(BM_WorkerDownload64MiB)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_GetMD5FromFile64MiB(benchmark::State& state) {
    Env& env = Env::Get();
    const fs::path file = env.dir / "hash.bin";
    // The library may call this function several times while settling the iteration count, so the
    // file is fetched once. It is a copy under its own name because the download benchmark deletes
    // res.zip.
    if (!fs::exists(file)) {
        client::PackageDownloadWorker worker({Package(env)});
        worker.Start();
        while (!worker.isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        fs::copy_file(env.dir / "res.zip", file, fs::copy_options::overwrite_existing);
    }
    for (auto _ : state) {
        if (client::UpdateFileUtil::GetMD5FromFile(file.string()) != env.md5)
            state.SkipWithError("wrong md5");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kPackageBytes);
}
BENCHMARK(BM_GetMD5FromFile64MiB)->Unit(benchmark::kMillisecond);

// One frame with a download host whose worker is busy on a stalled transfer.
void BM_DownloadHostFrame(benchmark::State& state) {
    Env& env = Env::Get();
    env.host.Serve("/stalled.zip", std::string(100000, 's'));
    // The host sends 50000 of the 100000 bytes and then stalls, so the transfer stays unfinished
    // while the frames are timed.
    env.host.SetBehaviour("/stalled.zip", {packagehost::PackageHost::Mode::StallAfter, 50000});
    engine::Player::Reset();
    client::UpdateData data;
    data.Initialize("{\"update_type\":2,\"package_type\":1,\"package_infos\":{\"url\":\"" +
                        env.host.Url("/stalled.zip") + "\",\"md5\":\"" + std::string(32, 'a') +
                        "\",\"size\":100000}}",
                    "", std::nullopt);
    data.SelectForDownload(data.packages(), false);
    data.packages()[0]->SetSavePath((env.dir / "stalled.zip").string());
    client::Downloader* host = client::Downloader::Create(-1);
    // Large timeouts, so that the stall does not end the worker during the measurement.
    host->SetWorkerTimeouts(600000, 600000);
    host->Startup(data, nullptr, nullptr, nullptr, nullptr);
    for (auto _ : state) engine::Player::Step(0.016f);
    // Checked after the loop: had the host stopped, the frames would not have carried the cost
    // being measured.
    if (!host->running()) state.SkipWithError("the host stopped");
    host->Dispose();
    engine::Player::Step(0.016f);
    engine::Player::Reset();
}
BENCHMARK(BM_DownloadHostFrame)->Unit(benchmark::kMicrosecond);

// The package zipped once: 1,000 entries of 64 KiB in 10 folders.
void BM_Install64MiBOf1000Entries(benchmark::State& state) {
    Env& env = Env::Get();
    const fs::path zip = env.dir / "install.zip";
    if (!fs::exists(zip)) {
        client::pack::ZipEntries entries;
        std::uint32_t x = 88172645u;
        for (int i = 0; i < 1000; ++i) {
            // 67108864 / 1024 = 65536 bytes an entry. The generator's state carries on from entry
            // to entry, so their contents differ.
            engine::Bytes bytes(kPackageBytes / 1024);
            for (auto& b : bytes) {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                b = static_cast<std::uint8_t>(x);
            }
            // Entry 123 becomes res/assets/3/e123.bundle; each folder gets 100 entries.
            entries.emplace_back(
                "res/assets/" + std::to_string(i % 10) + "/e" + std::to_string(i) + ".bundle",
                std::move(bytes));
        }
        const engine::Bytes data = client::pack::WriteZip(entries);
        // The temporary stream is closed at the end of this statement, so the zip is fully written
        // out before the installation reads it.
        std::ofstream(zip, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    const fs::path persistent = env.dir / "persistent";
    fs::create_directories(persistent);
    engine::Application::SetPersistentDataPath(persistent.string());
    client::UpdateData data;
    data.Initialize(
        "{\"update_type\":2,\"package_type\":1,\"package_infos\":{\"url\":\"http://h/i.zip\",\"md5\":\"" +
            std::string(32, 'a') + "\"}}",
        "", std::nullopt);
    // Points the package at the local zip; nothing here downloads from the URL above, which only
    // fills the field.
    data.packages()[0]->SetSavePath(zip.string());
    // The persistent folder is not emptied between iterations, so later ones run over what earlier
    // ones left there.
    for (auto _ : state)
        if (!client::UpdateFileUtil::ExtractAllFiles(&data)) state.SkipWithError("the installation failed");
    engine::Application::Reset();
}
BENCHMARK(BM_Install64MiBOf1000Entries)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
