/*
 * Tests HttpFileDownloader, which fetches a list of files in order from a local HTTP host, resumes
 * partial files and verifies size and md5, and FirstResInitMgr, which parses such a list. Item()
 * describes a file, and Run() starts a downloader and steps frames until it finishes or fails. The
 * host's record of requested ranges then shows what was asked for, and the local file, state, logs
 * and finished names show the outcome.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/runtime/Hash.h"
#include "foundation/l10n/I18NS.h"
#include "packagehost/PackageHost.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "update/FirstResInitMgr.h"
#include "update/HttpFileDownloader.h"

using client::DownloadState;
using client::FirstResItem;
using client::HttpFileDownloader;
using packagehost::PackageHost;
using Mode = PackageHost::Mode;

namespace {

std::string Pattern(size_t size, int seed = 1) {
    std::string s(size, '\0');
    // The i / 89 term breaks the 256-byte cycle of i * 31. If the first half were written in place
    // of the second, each byte would be off by 16 or 17, so a wrong offset cannot pass unnoticed.
    for (size_t i = 0; i < size; ++i) s[i] = static_cast<char>((i * 31 + seed * 5 + i / 89) & 0xFF);
    return s;
}

std::string Upper(std::string s) {
    // The cast matters: std::toupper is undefined for negative values, which a plain char may
    // hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A missing file gives nullopt and an empty one an empty string, so the tests can tell them apart.
std::optional<std::string> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class FirstResDownloadTest : public ::testing::Test {
protected:
    static constexpr size_t kSize = 30000;
    static constexpr size_t kHalf = 15000;

    void SetUp() override { ASSERT_TRUE(host.Start()); }

    // The size is given both as text and as a number, as the list parser produces them. The
    // address points at the fixture's host; a test with its own host overwrites it.
    FirstResItem Item(const std::string& name, const std::string& body, const std::string& md5) {
        FirstResItem item;
        item.name = name;
        item.md5 = md5;
        item.size = std::to_string(body.size());
        item.sizeBytes = static_cast<std::int64_t>(body.size());
        item.url = name;
        item.localPath = (dir / "first_res" / name).string();
        item.address = host.Url("/first_res/" + name);
        return item;
    }
    std::unique_ptr<HttpFileDownloader> Run(std::vector<FirstResItem> items) {
        auto d = std::make_unique<HttpFileDownloader>(nullptr, std::move(items));
        // The timeouts are set before Begin() and kept short, so a stalled transfer fails quickly.
        d->SetTimeouts(2000, 300);
        d->Begin();
        // Waits for either end state. If the limit passes first, the caller's check of the state
        // fails.
        frames.StepUntilAnswered(
            [&] { return d->state() == DownloadState::Finish || d->state() == DownloadState::CommonError; },
            20000);
        return d;
    }
    // Drains the names: each is handed out once, so a second call returns only newer ones.
    std::vector<std::string> Finished(HttpFileDownloader& d) {
        std::vector<std::string> out;
        while (auto n = d.TakeFinishedName()) out.push_back(*n);
        return out;
    }

    testsupport::FrameDriver frames;
    testsupport::TempDir dir;
    testsupport::LogCapture logs;
    PackageHost host;
    const std::string body = Pattern(kSize);
    // Must stay below body, because members are initialized in the order they are declared.
    const std::string md5 = engine::Md5Hex(engine::AsBytes(body));
};

}  // namespace

// One item: (local file, md5 as listed, host mode) -> (ranges asked, file,
// state, error text, finished names).
TEST_F(FirstResDownloadTest, OneItemAgainstTheHost) {
    struct Case {
        const char* name;
        std::optional<std::string> before;  // the local file's bytes at the start
        bool upperMd5;                      // the list writes the md5 in capitals
        PackageHost::Behaviour behaviour;
        // One entry per request in order; an empty string is a request without a range, and an
        // empty list means no request at all.
        std::vector<std::string> ranges;
        DownloadState state;
        bool fileIsBody;
        std::vector<std::string> lines;
    };
    // An open range, "bytes=15000-", asks for everything from the first byte that is still
    // missing.
    const std::string half = "bytes=" + std::to_string(kHalf) + "-";
    const std::string halfBody = body.substr(0, kHalf);
    // Four ranges mean one try plus three retries; a 404 is not retried. A 1 in the fourth place
    // of the behaviour limits the fault to the first answer. With the md5 in capitals, the
    // complete local file does not count as a match and is fetched once more, while the check
    // after the download accepts it.
    const Case cases[] = {
        {"fresh", std::nullopt, false, {}, {""}, DownloadState::Finish, true, {"download a.bin ok"}},
        {"resumed from half",
         halfBody,
         false,
         {},
         {half},
         DownloadState::Finish,
         true,
         {"文件续传, url: ", "m_fs.Seek: 15000"}},
        {"a 200 to the range starts over",
         halfBody,
         false,
         {Mode::IgnoreRange},
         {half},
         DownloadState::Finish,
         true,
         {}},
        {"a range answered from byte 0 is fetched again",
         halfBody,
         false,
         {Mode::RangeFromStart, 0, 0, 1},
         {half, ""},
         DownloadState::Finish,
         true,
         {"a.bin again: the partial answer"}},
        {"complete with the listed md5: no request", body, false, {}, {}, DownloadState::Finish, true, {}},
        {"complete, but the listed md5 only matches lowered",
         body,
         true,
         {},
         {""},
         DownloadState::Finish,
         true,
         {"download a.bin ok"}},
        {"longer file starts over", body + "xx", false, {}, {""}, DownloadState::Finish, true, {}},
        {"404",
         std::nullopt,
         false,
         {Mode::NotFound},
         {""},
         DownloadState::CommonError,
         false,
         {"HttpRequest error: http://127.0.0.1:", "/first_res/a.bin, response.StatusCode: 404"}},
        {"other bytes: three retries",
         std::nullopt,
         false,
         {Mode::WrongBytes},
         {"", "", "", ""},
         DownloadState::CommonError,
         false,
         {"a.bin is still wrong after 3 retries"}},
        {"a body beyond the size is bounded",
         std::nullopt,
         false,
         {Mode::ExtraBytes, 100},
         {"", "", "", ""},
         DownloadState::CommonError,
         false,
         {"more than the listed 30000 bytes"}},
        {"wrong once, then right",
         std::nullopt,
         false,
         {Mode::WrongBytes, 0, 0, 1},
         {"", ""},
         DownloadState::Finish,
         true,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host per case, so its list of ranges starts empty.
        PackageHost h;
        ASSERT_TRUE(h.Start());
        h.Serve("/first_res/a.bin", body);
        h.SetBehaviour("/first_res/a.bin", c.behaviour);
        FirstResItem item = Item("a.bin", body, c.upperMd5 ? Upper(md5) : md5);
        item.address = h.Url("/first_res/a.bin");
        std::filesystem::remove_all(dir / "first_res");
        if (c.before) dir.Write("first_res/a.bin", *c.before);
        logs.Clear();

        auto d = Run({item});
        EXPECT_EQ(d->state(), c.state);
        EXPECT_EQ(h.Ranges("/first_res/a.bin"), c.ranges);
        // Stays empty for a 404 and for wrong bytes too; the refused connection in the next test
        // does set a text.
        EXPECT_EQ(d->errorText(), "");
        // A file that was already complete finishes without being reported, so a name is expected
        // only after a request.
        const bool requested = !c.ranges.empty();
        const bool ok = c.state == DownloadState::Finish;
        EXPECT_EQ(Finished(*d),
                  ok && requested ? std::vector<std::string>{"a.bin"} : std::vector<std::string>{});
        // A missing file compares unequal to the body, so the failing cases hold whether or not a
        // file was left behind.
        const auto file = ReadFile(dir / "first_res/a.bin");
        if (c.fileIsBody)
            EXPECT_EQ(file, body);
        else
            EXPECT_NE(file, body);
        for (const std::string& line : c.lines) EXPECT_TRUE(logs.Contains(line)) << line;
    }
}

TEST_F(FirstResDownloadTest, ARefusedConnectionGivesTheConnectFailureText) {
    FirstResItem item = Item("a.bin", body, md5);
    int port = 0;
    {
        // Starting a host and destroying it at the end of this block yields a port on which
        // nothing listens any more.
        PackageHost closed;
        ASSERT_TRUE(closed.Start());
        port = closed.Port();
    }
    item.address = "http://127.0.0.1:" + std::to_string(port) + "/first_res/a.bin";
    auto d = Run({item});
    EXPECT_EQ(d->state(), DownloadState::CommonError);
    EXPECT_TRUE(logs.Contains("ConnectFailure"));
    EXPECT_EQ(d->errorText(), client::I18NS::GetStr(HttpFileDownloader::kConnectFailureStr));
}

TEST_F(FirstResDownloadTest, ItemsComeInOrderAndTheEmptyListFinishesAtOnce) {
    const std::string second = Pattern(5000, 2);
    host.Serve("/first_res/a.bin", body);
    host.Serve("/first_res/b.bin", second);
    auto d = Run({Item("a.bin", body, md5), Item("b.bin", second, engine::Md5Hex(engine::AsBytes(second)))});
    EXPECT_EQ(d->state(), DownloadState::Finish);
    EXPECT_TRUE(d->isDone());
    // Reads 1, not 2, after both items are done.
    EXPECT_EQ(d->currentSize(), 1);
    EXPECT_EQ(Finished(*d), (std::vector<std::string>{"a.bin", "b.bin"}));
    EXPECT_EQ(ReadFile(dir / "first_res/b.bin"), second);

    HttpFileDownloader empty(nullptr, {});
    // With nothing to fetch, the state is final when Begin() returns, with no frame stepped.
    empty.Begin();
    EXPECT_EQ(empty.state(), DownloadState::Finish);
}

TEST_F(FirstResDownloadTest, DestroyStopsAStalledTransferAndWritesNoMore) {
    host.Serve("/first_res/a.bin", body);
    host.SetBehaviour("/first_res/a.bin", {Mode::StallAfter, 4096});
    // Built by hand, because Run() would wait for an end that a stalled transfer does not reach.
    auto d =
        std::make_unique<HttpFileDownloader>(nullptr, std::vector<FirstResItem>{Item("a.bin", body, md5)});
    // The long second timeout keeps the stall open, so Destroy() is what stops the transfer.
    d->SetTimeouts(2000, 60000);
    d->Begin();
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return d->bytesDone() >= 4096; }, 10000));
    d->Destroy();
    EXPECT_NE(d->state(), DownloadState::Finish);
    // Taken after Destroy() returns; a worker still writing would change the length during the
    // wait that follows.
    const auto length = std::filesystem::file_size(dir / "first_res/a.bin");
    // The condition is never true, so this just runs frames until its limit.
    frames.StepUntilAnswered([] { return false; }, 50);
    EXPECT_EQ(std::filesystem::file_size(dir / "first_res/a.bin"), length);
    d.reset();
    host.Stop();
}

TEST(FirstResListTest, ItemsTakeTheBaseAddressAndABadSizeIsNamed) {
    testsupport::LogCapture log;
    // The base ends in a slash and the item's url is appended to it as is. ParseList() only builds
    // the address and does not connect.
    engine::Settings::SetValue(client::FirstResInitMgr::kBaseUrlSetting,
                               "http://127.0.0.1:1/game_space/nerio/first_res/");
    auto items = client::FirstResInitMgr::ParseList(
        R"([{"name":"a.bundle","md5":"1","size":"10","url":"x/a.bundle"},{"name":"b.bundle","md5":"1","size":"ten"}])");
    // The setting is global, so it is cleared before the first ASSERT could leave the test.
    engine::Settings::SetValue(client::FirstResInitMgr::kBaseUrlSetting, "");
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].address, "http://127.0.0.1:1/game_space/nerio/first_res/x/a.bundle");
    EXPECT_EQ(items[0].sizeBytes, 10);
    // An unreadable size does not drop the item: it stays in the list with 0 bytes, and the log
    // names it.
    EXPECT_EQ(items[1].sizeBytes, 0);
    EXPECT_TRUE(log.Contains("FirstResInitMgr: b.bundle lists a size that is no number: \"ten\""));
}
