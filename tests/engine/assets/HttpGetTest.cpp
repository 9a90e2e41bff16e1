/*
 * Runs HttpGet against a local PackageHost that can be told to misbehave, and checks what arrives
 * and how a failure is reported. Perform blocks: it passes the response head to the first
 * callback, then the body in pieces to the second, and either callback stops the transfer by
 * returning false. A false result comes with an error text that begins with the cause. Range,
 * time-outs and cancellation belong to the HttpGet object, so each transfer here uses a new one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "engine/assets/HttpGet.h"
#include "gameserver/GameServer.h"
#include "packagehost/PackageHost.h"

using engine::HttpGet;
using packagehost::PackageHost;

namespace {

// The i / 251 term keeps the bytes from repeating every 256: byte 0 is 0 but byte 256 is 1. A
// piece put in the wrong place therefore shows up when the bodies are compared.
std::string Pattern(size_t size) {
    std::string s(size, '\0');
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return s;
}

struct Received {
    HttpGet::Response response;
    std::string body;
    size_t chunks = 0;
    size_t largest = 0;
};

bool Fetch(HttpGet& get, Received& r) {
    return get.Perform(
        [&](const HttpGet::Response& resp) {
            r.response = resp;
            return true;
        },
        [&](const std::uint8_t* p, std::size_t n) {
            r.body.append(reinterpret_cast<const char*>(p), n);
            ++r.chunks;
            r.largest = std::max(r.largest, n);
            return true;
        });
}

class HttpGetTest : public ::testing::Test {
protected:
    void SetUp() override {
        host.Serve("/file", content);
        ASSERT_TRUE(host.Start());
    }
    const std::string content = Pattern(100000);
    PackageHost host;
};

}  // namespace

TEST_F(HttpGetTest, WholeBodyAndRangeArriveInPiecesOfAtMost8192Bytes) {
    Received whole;
    HttpGet get(host.Url("/file"));
    ASSERT_TRUE(Fetch(get, whole)) << get.Error();
    EXPECT_EQ(whole.response.status, 200);
    EXPECT_EQ(whole.response.reason, "OK");
    EXPECT_EQ(whole.response.contentLength, 100000);
    EXPECT_EQ(whole.response.contentRange, "");
    EXPECT_EQ(whole.body, content);
    EXPECT_LE(whole.largest, HttpGet::kMaxChunk);
    // 100000 / 8192 is 12 in whole numbers; 12 full pieces hold 98304 bytes, so at least 13 must
    // really arrive.
    EXPECT_GE(whole.chunks, 100000 / HttpGet::kMaxChunk);
    EXPECT_EQ(get.Error(), "");

    Received tail;
    HttpGet ranged(host.Url("/file"));
    ranged.SetRangeFrom(60000);
    ASSERT_TRUE(Fetch(ranged, tail)) << ranged.Error();
    EXPECT_EQ(tail.response.status, 206);
    EXPECT_EQ(tail.response.reason, "Partial Content");
    EXPECT_EQ(tail.response.contentRange, "bytes 60000-99999/100000");
    // 100000 - 60000 leaves 40000: the length is that of the part sent, and the full size appears
    // in contentRange.
    EXPECT_EQ(tail.response.contentLength, 40000);
    EXPECT_EQ(tail.body, content.substr(60000));
    // The first request carried no Range header and is listed as an empty string.
    EXPECT_EQ(host.Ranges("/file"), (std::vector<std::string>{"", "bytes=60000-"}));
}

TEST_F(HttpGetTest, ErrorStatusIsAnAnswerNotAFailure) {
    host.SetBehaviour("/file", {PackageHost::Mode::NotFound});
    Received r;
    HttpGet get(host.Url("/file"));
    // Perform returns true for a 404, so a caller must look at the status before using the body.
    EXPECT_TRUE(Fetch(get, r)) << get.Error();
    EXPECT_EQ(r.response.status, 404);
    EXPECT_EQ(r.response.reason, "Not Found");
}

// Each failure names its cause first.
TEST_F(HttpGetTest, FailuresNameTheirCause) {
    struct Case {
        const char* name;
        PackageHost::Behaviour behaviour;
        bool refused;
        const char* cause;
        size_t bodyBytes;
    };
    const Case cases[] = {
        {"refused", {}, true, "ConnectFailure: ", 0},
        {"no headers in time",
         {PackageHost::Mode::WaitBeforeHeaders, 0, 5000},
         false,
         "Timeout: no response",
         0},
        {"silence in the body", {PackageHost::Mode::StallAfter, 3000}, false, "Timeout: no data", 3000},
        {"closed mid-body", {PackageHost::Mode::CloseAfter, 5000}, false, "ReceiveFailure: ", 5000},
    };
    for (const auto& c : cases) {
        host.SetBehaviour("/file", c.behaviour);
        // A port nobody listens on makes the connection itself fail; the other cases reach the
        // host.
        const std::string url =
            c.refused ? "http://127.0.0.1:" + std::to_string(gameserver::GameServer::FreePort()) + "/file"
                      : host.Url("/file");
        HttpGet get(url);
        // 300 ms is far below the host's 5000 ms wait, so the client gives up first.
        get.SetResponseTimeoutMs(300);
        get.SetReadTimeoutMs(300);
        Received r;
        EXPECT_FALSE(Fetch(get, r)) << c.name;
        EXPECT_EQ(get.Error().rfind(c.cause, 0), 0u) << c.name << ": " << get.Error();
        // Bytes that came before the failure have already been handed over, so the receiver is
        // left with a partial body.
        EXPECT_EQ(r.body.size(), c.bodyBytes) << c.name;
    }
}

TEST_F(HttpGetTest, ReceiverStopsTheTransfer) {
    HttpGet get(host.Url("/file"));
    size_t got = 0;
    EXPECT_FALSE(get.Perform([](const HttpGet::Response&) { return true; },
                             [&](const std::uint8_t*, std::size_t n) {
                                 got += n;
                                 return false;
                             }));
    EXPECT_EQ(get.Error().rfind("Stopped: ", 0), 0u) << get.Error();
    EXPECT_LE(got, HttpGet::kMaxChunk);

    HttpGet refused(host.Url("/file"));
    // No range was set, so the status is 200 and the head callback refuses it; the response can
    // still be read afterwards.
    EXPECT_FALSE(refused.Perform([](const HttpGet::Response& r) { return r.status == 206; },
                                 [](const std::uint8_t*, std::size_t) { return true; }));
    EXPECT_EQ(refused.GetResponse().status, 200);
    EXPECT_EQ(refused.Error().rfind("Stopped: ", 0), 0u) << refused.Error();
}

// A transfer blocked on a silent peer ends as soon as another thread cancels
// it; no time-out would end it first.
TEST_F(HttpGetTest, CancelFromAnotherThreadEndsABlockedTransfer) {
    host.SetBehaviour("/file", {PackageHost::Mode::StallAfter, 1000});
    HttpGet get(host.Url("/file"));
    std::mutex m;
    std::condition_variable cv;
    size_t got = 0;
    bool ok = true;
    std::thread t([&] {
        ok = get.Perform([](const HttpGet::Response&) { return true; },
                         [&](const std::uint8_t*, std::size_t n) {
                             std::lock_guard lock(m);
                             got += n;
                             cv.notify_all();
                             return true;
                         });
    });
    {
        std::unique_lock lock(m);
        // Waits until the first 1000 bytes are in, so the cancel meets a transfer whose peer has
        // gone silent.
        ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(5), [&] { return got >= 1000; }));
    }
    get.Cancel();
    t.join();
    // `ok` is written by the other thread without the lock; the join is what makes reading it here
    // well ordered.
    EXPECT_FALSE(ok);
    EXPECT_TRUE(get.Cancelled());
    EXPECT_EQ(get.Error().rfind("RequestCanceled: ", 0), 0u) << get.Error();
}

TEST(HttpGetUrls, OnlyWebSchemes) {
    HttpGet get("file:///etc/passwd");
    Received r;
    EXPECT_FALSE(Fetch(get, r));
    EXPECT_EQ(get.Error().rfind("UnsupportedUrl: ", 0), 0u) << get.Error();
    EXPECT_TRUE(r.body.empty());
}
