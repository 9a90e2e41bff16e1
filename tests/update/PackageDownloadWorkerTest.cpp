/*
 * Runs PackageDownloadWorker against a local HTTP host and checks what it asks for, saves, logs
 * and reports. The fixture builds packages whose MD5 comes from the true content, starts a worker
 * on them and steps frames until isDone() turns true. Callbacks arrive on the worker's thread and
 * are gathered under a mutex, then compared with the host's record of requests and the files on
 * disk. They have to be attached before Start, and their collector has to outlive the worker. A
 * last test repeats one download over HTTPS with three certificates.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/HttpGet.h"
#include "engine/core/Settings.h"
#include "engine/runtime/Hash.h"
#include "packagehost/PackageHost.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "support/TestCa.h"
#include "update/PackageDownloadWorker.h"

using client::DownloadProgress;
using client::PackageDownloadWorker;
using client::PackageInfo;
using client::WorkerState;
using packagehost::PackageHost;
using Mode = PackageHost::Mode;

namespace {

// Fills size bytes with a repeatable pattern. The i / 97 term matters: i * 13 alone repeats after
// 256 bytes, so a piece written 256 bytes off could pass unseen. With seed 1, byte 0 is 7 and byte
// 97 is (1261 + 7 + 1) & 0xFF = 245. Seed 2 shifts each byte by 7, so two packages cannot be
// mistaken for each other.
std::string Pattern(size_t size, int seed = 1) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 13 + seed * 7 + i / 97) & 0xFF);
    return s;
}

// What a worker told its callbacks, from its thread.
struct Heard {
    // Guards the three members below. It is not recursive, so a test that holds it reads the
    // members directly and must not call Errors() or Progresses() meanwhile.
    std::mutex m;
    std::vector<DownloadProgress> progress;
    std::vector<std::optional<std::string>> md5s;
    int errors = 0;

    // The lambdas capture this, so the Heard object has to live longer than the worker. The tests
    // declare it before the worker, which means it is destroyed after it.
    void Attach(PackageDownloadWorker& w) {
        w.onProgress = [this](DownloadProgress p) {
            std::lock_guard lock(m);
            progress.push_back(p);
        };
        w.onError = [this] {
            std::lock_guard lock(m);
            ++errors;
        };
        w.onMd5Check = [this](const std::optional<std::string>& md5) {
            std::lock_guard lock(m);
            md5s.push_back(md5);
        };
    }
    int Errors() {
        std::lock_guard lock(m);
        return errors;
    }
    size_t Progresses() {
        std::lock_guard lock(m);
        return progress.size();
    }
};

class WorkerTest : public ::testing::Test {
protected:
    static constexpr size_t kSize = 40000;
    static constexpr size_t kHalf = 20000;

    void SetUp() override { ASSERT_TRUE(host.Start()); }

    // The leading slash is cut off to name the file, so "/a.zip" is saved as a.zip inside dir. The
    // MD5 is that of content, whatever the host sends later, and size is passed separately so that
    // a case can list one that differs.
    PackageInfo Package(const std::string& path, const std::string& content, std::int32_t size) {
        PackageInfo p(host.Url(path), engine::Md5Hex(engine::AsBytes(content)), path.substr(1), size);
        p.SetSavePath((dir / path.substr(1)).string());
        return p;
    }
    // Returns a worker that has its callbacks but is not started yet. The timeouts are short
    // against the limit in WaitDone, so a stalled answer can fail and be retried before the test
    // gives up.
    std::unique_ptr<PackageDownloadWorker> Worker(std::vector<PackageInfo> list, Heard& heard) {
        auto w = std::make_unique<PackageDownloadWorker>(std::move(list));
        w->SetTimeouts(2000, 300);
        heard.Attach(*w);
        return w;
    }
    bool WaitDone(PackageDownloadWorker& w) {
        return frames.StepUntilAnswered([&] { return w.isDone(); }, 20000);
    }

    testsupport::FrameDriver frames;
    testsupport::TempDir dir;
    testsupport::LogCapture logs;
    PackageHost host;
    const std::string content = Pattern(kSize);
};

}  // namespace

// One package against each way the host can answer.
TEST_F(WorkerTest, HostModes) {
    // One row per kind of answer. ranges lists what each request asked for, in order, so its
    // length is also the number of requests; a complete file expects none. lines are texts the log
    // must contain, in whatever order.
    struct Case {
        const char* name;
        PackageHost::Behaviour behaviour;
        std::optional<size_t> before;  // bytes of the package already in the file
        bool ok;
        std::vector<std::string> ranges;
        int errors;
        std::vector<std::string> lines;
        std::optional<size_t> after;  // file size at the end; none: no file
        // The size the package list claims. The row that sets 0 still expects no request for a
        // complete file, so a missing size alone must not force a download.
        std::int32_t size = static_cast<std::int32_t>(kSize);
    };
    const std::string half = "bytes=" + std::to_string(kHalf) + "-";
    // A drop after 15000 bytes costs one error and keeps those bytes, so the second request asks
    // for bytes=15000-. Wrong or extra bytes lead to four requests and no file at the end, since
    // resuming from bad content could not give the right MD5. A 404 leaves the 20000 bytes already
    // there, and all four requests ask for the same half. A 206 that starts at byte 0 instead of
    // 20000 is refused, and the next request no longer asks for the half.
    const Case cases[] = {
        {"fresh",
         {},
         std::nullopt,
         true,
         {""},
         0,
         {"server not support partial content.", "CWWW request start."},
         kSize},
        {"resume from half",
         {},
         kHalf,
         true,
         {half},
         0,
         {"断点续传", "Seek: " + std::to_string(kHalf) + ", targetSize: " + std::to_string(kSize),
          "response.StatusCode: PartialContent"},
         kSize},
        {"partial, host ignores the range",
         {Mode::IgnoreRange},
         kHalf,
         true,
         {half},
         0,
         {"response.StatusCode: OK", "server not support partial content."},
         kSize},
        {"complete file", {}, kSize, true, {}, 0, {"断点续传", "downloadEnd"}, kSize},
        {"complete file, size absent", {}, kSize, true, {}, 0, {"断点续传"}, kSize, 0},
        {"drop mid-body",
         {Mode::CloseAfter, 15000, 0, 1},
         std::nullopt,
         true,
         {"", "bytes=15000-"},
         1,
         {"download error, url:", "rerequest."},
         kSize},
        {"stall mid-body",
         {Mode::StallAfter, 9000, 0, 1},
         std::nullopt,
         true,
         {"", "bytes=9000-"},
         1,
         {"Timeout: no data"},
         kSize},
        {"one failure then success",
         {Mode::ServerError, 0, 0, 1},
         std::nullopt,
         true,
         {"", ""},
         1,
         {"the server answered 500"},
         kSize},
        {"not found, partial kept",
         {Mode::NotFound},
         kHalf,
         false,
         {half, half, half, half},
         4,
         {"the server answered 404", "response.StatusCode: NotFound", "thread abort."},
         kHalf},
        {"wrong bytes",
         {Mode::WrongBytes},
         std::nullopt,
         false,
         {"", "", "", ""},
         4,
         {"server md5: ", " client md5: ", " savePath: "},
         std::nullopt},
        {"more bytes than listed",
         {Mode::ExtraBytes, 100},
         std::nullopt,
         false,
         {"", "", "", ""},
         4,
         {"more than the listed 40000 bytes"},
         std::nullopt},
        {"206 from the wrong byte",
         {Mode::RangeFromStart, 0, 0, 1},
         kHalf,
         true,
         {half, ""},
         1,
         {"the partial answer starts at byte 0"},
         kSize},
    };
    int n = 0;
    for (const auto& c : cases) {
        // A path of its own for each row keeps the host's request record and the saved file apart
        // from those of earlier rows.
        const std::string path = "/p" + std::to_string(++n) + ".zip";
        host.Serve(path, content);
        host.SetBehaviour(path, c.behaviour);
        // Written under the name Package() will use, and before Start, so the worker finds it as
        // the result of an earlier download.
        if (c.before) dir.Write(path.substr(1), content.substr(0, *c.before));
        logs.Clear();
        Heard heard;
        auto w = Worker({Package(path, content, c.size)}, heard);
        w->Start();
        ASSERT_TRUE(WaitDone(*w)) << c.name;
        EXPECT_EQ(!w->IsError(), c.ok) << c.name;
        EXPECT_EQ(w->state(), c.ok ? WorkerState::End : WorkerState::Error) << c.name;
        // With one package in the list, index() has moved past it on success and still points at
        // it on failure.
        EXPECT_EQ(w->index(), c.ok ? 1 : 0) << c.name;
        EXPECT_EQ(host.Ranges(path), c.ranges) << c.name;
        EXPECT_EQ(heard.Errors(), c.errors) << c.name;
        for (const auto& line : c.lines)
            EXPECT_TRUE(logs.Contains(line)) << c.name << ": no \"" << line << "\"";
        const auto file = dir / path.substr(1);
        EXPECT_EQ(std::filesystem::exists(file), c.after.has_value()) << c.name;
        if (c.after) {
            EXPECT_EQ(std::filesystem::file_size(file), *c.after) << c.name;
        }
        if (c.ok) {
            EXPECT_EQ(dir.Read(path.substr(1)), content) << c.name;
            EXPECT_TRUE(logs.Contains("download finish, " + host.Url(path))) << c.name;
            EXPECT_TRUE(logs.Contains("download thread stop")) << c.name;
            // Zero also for the rows that failed once on the way, so a success must clear the
            // retry count.
            EXPECT_EQ(w->retries(), 0) << c.name;
            std::lock_guard lock(heard.m);
            // A hash is told in two calls, first nullopt and then the digest. Only the last pair
            // is checked, as an earlier attempt may have added calls of its own.
            ASSERT_GE(heard.md5s.size(), 2u) << c.name;
            EXPECT_EQ(heard.md5s[heard.md5s.size() - 2], std::nullopt) << c.name << ": before hashing";
            EXPECT_EQ(heard.md5s.back(), engine::Md5Hex(engine::AsBytes(content))) << c.name;
        } else {
            // A failed package must have used up its retries; the worker may not give up early.
            EXPECT_EQ(w->retries(), PackageDownloadWorker::kMaxRetries) << c.name;
        }
    }
}

TEST_F(WorkerTest, ProgressOfTwoPackagesByValue) {
    // The two sizes, 40000 and 9000, show that the counters belong to one package and not to the
    // whole list.
    const std::string second = Pattern(9000, 2);
    host.Serve("/a.zip", content);
    host.Serve("/b.zip", second);
    Heard heard;
    auto w = Worker({Package("/a.zip", content, kSize), Package("/b.zip", second, 9000)}, heard);
    w->Start();
    ASSERT_TRUE(WaitDone(*w));
    EXPECT_FALSE(w->IsError());
    EXPECT_EQ(w->index(), 2);
    EXPECT_EQ(w->byteCount(0), static_cast<std::int64_t>(kSize));
    EXPECT_EQ(w->byteCount(1), 9000);
    // Held to the end of the test, which is why the vectors are read directly from here on.
    std::lock_guard lock(heard.m);
    ASSERT_FALSE(heard.progress.empty());
    std::int64_t last = 0;
    int lastIndex = 0;
    for (const auto& p : heard.progress) {
        EXPECT_EQ(p.fileCount, 2);
        EXPECT_GE(p.fileIndex, lastIndex);
        // currentSize starts again with each package: after the first one ends at 40000, the
        // second's first report must equal its own readSize. Within a package each report adds its
        // chunk, so 8000 followed by a chunk of 1000 must read 9000.
        if (p.fileIndex != lastIndex) last = 0;
        lastIndex = p.fileIndex;
        EXPECT_GT(p.readSize, 0);
        EXPECT_LE(p.readSize, static_cast<std::int32_t>(engine::HttpGet::kMaxChunk));
        EXPECT_EQ(p.currentSize, last + p.readSize);
        last = p.currentSize;
        EXPECT_EQ(p.targetSize, p.fileIndex == 0 ? static_cast<std::int64_t>(kSize) : 9000);
    }
    EXPECT_EQ(heard.progress.back().fileIndex, 1);
    EXPECT_EQ(heard.progress.back().currentSize, 9000);
    // Two packages with two calls each, the nullopt and the digest.
    EXPECT_EQ(heard.md5s.size(), 4u);
    EXPECT_EQ(dir.Read("b.zip"), second);
}

TEST_F(WorkerTest, EmptyListIsDoneAtOnce) {
    Heard heard;
    auto w = Worker({}, heard);
    EXPECT_FALSE(w->isDone());
    // No frame is stepped between Start and the checks, so Start itself has to bring an empty list
    // to End, and that counts as success.
    w->Start();
    EXPECT_TRUE(w->isDone());
    EXPECT_FALSE(w->IsError());
    EXPECT_EQ(w->state(), WorkerState::End);
}

// The main thread polls while a package fails four times: the worker may
// count as done only after its fourth failure has been told.
TEST_F(WorkerTest, DoneOnlyAfterTheLastFailureIsTold) {
    host.Serve("/bad.zip", content);
    host.SetBehaviour("/bad.zip", {Mode::WrongBytes});
    Heard heard;
    auto w = Worker({Package("/bad.zip", content, kSize)}, heard);
    w->Start();
    // No real count can be -1, so a wait that runs out shows up as -1 and not as a wrong number of
    // errors.
    int errorsWhenDone = -1;
    frames.StepUntilAnswered(
        [&] {
            const int errors = heard.Errors();
            if (w->isDone()) {
                errorsWhenDone = errors;
                return true;
            }
            return false;
        },
        20000);
    EXPECT_EQ(errorsWhenDone, 4);
    EXPECT_EQ(heard.Errors(), 4);
    EXPECT_TRUE(w->IsError());
    EXPECT_EQ(host.RequestCount("/bad.zip"), 4) << "a wrong file is fetched again, not found complete";
    EXPECT_EQ(logs.Count("server md5: "), 4u);
}

TEST_F(WorkerTest, DestroyMidReadStopsEverything) {
    host.Serve("/slow.zip", content);
    host.SetBehaviour("/slow.zip", {Mode::StallAfter, 10000});
    Heard heard;
    // Built without Worker(), because the timeouts must be long: with short ones the stalled read
    // could end in a timeout error before Destroy is called.
    auto w = std::make_unique<PackageDownloadWorker>(
        std::vector<PackageInfo>{Package("/slow.zip", content, kSize)});
    w->SetTimeouts(60000, 60000);
    heard.Attach(*w);
    w->Start();
    // By now the 10000 bytes have been read and the host is silent, so Destroy meets a worker that
    // is waiting for data.
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return heard.Progresses() > 0 && w->byteCount(0) >= 10000; }));
    w->Destroy();
    // The counts are taken after Destroy and compared again once the worker is gone, so a callback
    // that still arrives in between fails the test.
    const size_t progresses = heard.Progresses();
    const int errors = heard.Errors();
    EXPECT_EQ(w->state(), WorkerState::End);
    w.reset();
    EXPECT_EQ(heard.Progresses(), progresses);
    EXPECT_EQ(heard.Errors(), errors);
    EXPECT_EQ(errors, 0) << "a stop is no failure to report";
}

// HTTPS: the chain must lead to a trusted CA and name the host.
TEST(WorkerTls, OnlyATrustedCertificateForTheHostPasses) {
    testsupport::TempDir dir;
    // Only ca goes into the extra CA file. The stranger's certificate names the right address, so
    // the chain is what fails there; the one for other.invalid comes from ca, so there it is the
    // name.
    testsupport::TestCa ca, stranger("stranger CA");
    const auto caFile = dir.Write("ca.pem", ca.certPem());
    engine::Settings::SetValue(engine::HttpGet::kExtraCaFileSetting, caFile.string());
    // The setting is global and would reach later tests. A destructor also runs when an ASSERT
    // leaves the function early.
    struct Restore {
        ~Restore() { engine::Settings::SetValue(engine::HttpGet::kExtraCaFileSetting, ""); }
    } restore;
    struct Case {
        const char* name;
        testsupport::TlsIdentity identity;
        bool ok;
        const char* cause;
    };
    const Case cases[] = {
        {"trusted", ca.Issue({"IP:127.0.0.1", "DNS:localhost"}), true, ""},
        {"wrong host name", ca.Issue({"DNS:other.invalid"}), false, "TrustFailure"},
        {"untrusted", stranger.Issue({"IP:127.0.0.1"}), false, "TrustFailure"},
    };
    const std::string content = Pattern(5000);
    for (const auto& c : cases) {
        // Created anew in each round, so a cause logged in the round before cannot satisfy this
        // one.
        testsupport::FrameDriver frames;
        testsupport::LogCapture logs;
        PackageHost host(c.identity.certPem, c.identity.keyPem);
        host.Serve("/t.zip", content);
        ASSERT_TRUE(host.Start());
        PackageInfo p(host.Url("/t.zip"), engine::Md5Hex(engine::AsBytes(content)), "t.zip", 5000);
        p.SetSavePath((dir / (std::string(c.name) + ".zip")).string());
        PackageDownloadWorker w({p});
        w.SetTimeouts(2000, 2000);
        w.Start();
        ASSERT_TRUE(frames.StepUntilAnswered([&] { return w.isDone(); }, 20000)) << c.name;
        EXPECT_EQ(!w.IsError(), c.ok) << c.name;
        if (!c.ok) {
            EXPECT_TRUE(logs.Contains(c.cause)) << c.name;
        }
        // A refused handshake comes before any HTTP request, so the host must have counted none,
        // retries included.
        EXPECT_EQ(host.RequestCount("/t.zip"), c.ok ? 1 : 0)
            << c.name << ": no request reaches an unchecked peer";
    }
}
