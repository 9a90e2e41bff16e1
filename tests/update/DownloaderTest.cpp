/*
 * Tests the choice of the download folder, the removal of files an earlier update left, the size
 * texts and the Downloader scene object against a local HTTP host. Manifest() writes the JSON,
 * Data() parses it and selects the packages, and DownloadDirectory::Initialize() then gives each
 * package its local path, which has to happen before Downloader::Startup(). The folder hook and
 * the persistent path are shared statics that the fixture sets and puts back. Results arrive while
 * the tests step frames.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Hash.h"
#include "packagehost/PackageHost.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/SampleContent.h"
#include "support/TempDir.h"
#include "update/DownloadDirectory.h"
#include "update/Downloader.h"
#include "update/UpdateData.h"

using client::DownloadDirectory;
using client::Downloader;
using client::DownloadResult;
using client::UpdateData;
using packagehost::PackageHost;

namespace {

std::string Md5(const std::string& s) {
    return engine::Md5Hex(engine::AsBytes(s));
}

// A manifest of resource packages: (url, content) each.
std::string Manifest(const std::vector<std::pair<std::string, std::string>>& packages) {
    // The content itself is not written, only its md5 and length: "aaaa" gives size 4. Nothing is
    // escaped, so the urls must be free of quotes and backslashes.
    std::string infos;
    for (const auto& [url, content] : packages)
        infos += (infos.empty() ? "" : ",") + std::string("{\"url\":\"") + url + "\",\"md5\":\"" +
                 Md5(content) + "\",\"size\":" + std::to_string(content.size()) + "}";
    return "{\"update_type\":2,\"package_type\":1,\"package_infos\":[" + infos + "]}";
}

// Uses EXPECT because ASSERT only compiles in functions returning void. The selection covers the
// packages just parsed, and the download list shares its records with packages().
UpdateData Data(const std::string& manifest) {
    UpdateData data;
    EXPECT_TRUE(data.Initialize(manifest, "", std::nullopt));
    data.SelectForDownload(data.packages(), false);
    return data;
}

class DownloadTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(persistent.str());
        // Tests replace this hook with lambdas that capture their locals by reference. It is
        // restored after each test so that no later call reaches a dead local.
        saved = DownloadDirectory::platform;
    }
    void TearDown() override {
        DownloadDirectory::platform = saved;
        engine::Application::Reset();
    }
    testsupport::FrameDriver frames;
    testsupport::TempDir persistent, other;
    testsupport::LogCapture logs;
    DownloadDirectory::Platform saved;
};

}  // namespace

TEST_F(DownloadTest, FolderFromTheBridgeOrItsFallback) {
    UpdateData data = Data(Manifest({{"http://h/a", "aaaa"}, {"http://h/b", "bbbbbb"}}));
    // The bridge of this platform answers with the persistent data folder.
    ASSERT_TRUE(DownloadDirectory::Initialize(data, "first"));
    // The folder does not exist yet; Initialize() creates it below the persistent path.
    const std::string fallback = persistent.str() + "/Brinx3d_update";
    EXPECT_EQ(DownloadDirectory::current(), fallback);
    EXPECT_TRUE(std::filesystem::is_directory(fallback));
    // The total is the sum of the selected sizes, 4 + 6 = 10 bytes.
    EXPECT_TRUE(logs.Contains("DownloadDirectory.Initalize GetDownloadPathByNeedSize path:" + fallback +
                              " totalByte:10"));
    EXPECT_TRUE(logs.Contains("DownloadDirectory.resetSavePath Begin!"));
    // The file name comes from the md5 of the content, not from the url, so a changed package gets
    // a new name.
    EXPECT_EQ(data.downloadList()[1]->fullPath(), fallback + "/res_" + Md5("bbbbbb") + ".zip");
    EXPECT_EQ(data.packages()[1]->fullPath(), data.downloadList()[1]->fullPath()) << "the same records";
    // The second argument is stored as is; the next update reads it as the earlier description.
    EXPECT_EQ(testsupport::ReadText(fallback + "/updateInfo.txt"), "first");

    // Starts at -1 so that a hook that was never called differs from one asked for 0 bytes.
    std::int64_t asked = -1;
    DownloadDirectory::platform.downloadPathByNeedSize = [&](std::int64_t bytes) {
        asked = bytes;
        return (other / "roomy").string();
    };
    // A second Initialize() on the same data moves the current folder and every package path along
    // with it.
    ASSERT_TRUE(DownloadDirectory::Initialize(data, "second"));
    EXPECT_EQ(asked, 10);
    EXPECT_EQ(DownloadDirectory::current(), (other / "roomy").string());
    EXPECT_EQ(other.Read("roomy/updateInfo.txt"), "second");
    EXPECT_EQ(data.packages()[0]->fullPath(), (other / ("roomy/res_" + Md5("aaaa") + ".zip")).string());
}

TEST_F(DownloadTest, NoFolderMeansNoDownload) {
    UpdateData data = Data(Manifest({{"http://h/a", "aaaa"}}));
    // A plain file takes the place of the parent folder, so "file/sub" cannot be created on any
    // platform.
    other.Write("file", "in the way");
    DownloadDirectory::platform.downloadPathByNeedSize = [&](std::int64_t) {
        return (other / "file/sub").string();
    };
    EXPECT_FALSE(DownloadDirectory::Initialize(data, "x"));
    EXPECT_TRUE(logs.Contains("CreateDirectory error."));
    EXPECT_TRUE(logs.Contains("DownloadDirectory create failed"));
    EXPECT_EQ(DownloadDirectory::current(), "");
    EXPECT_EQ(data.packages()[0]->fullPath(), "") << "no package points at \"/\" + its name";

    // An empty path from the hook is a failure as well and does not lead to the fallback folder.
    DownloadDirectory::platform.downloadPathByNeedSize = [](std::int64_t) { return std::string(); };
    EXPECT_FALSE(DownloadDirectory::Initialize(data, "x"));
    EXPECT_EQ(data.packages()[0]->fullPath(), "");
    // The logs cover both attempts: neither got as far as assigning paths.
    EXPECT_FALSE(logs.Contains("DownloadDirectory.resetSavePath Begin!"));
}

// The files an earlier update left, against what the new one lists.
TEST_F(DownloadTest, StaleFilesOfAnEarlierUpdate) {
    // "keep" is in both updates, "old" and "new" are two contents of one url, and "dropped" is
    // listed only earlier. A file goes when the earlier description lists it and the new one does
    // not.
    const std::string keep = "keep", changedOld = "old", changedNew = "new", dropped = "dropped";
    const std::string folder = persistent.str() + "/Brinx3d_update";
    auto name = [](const std::string& content) { return "res_" + Md5(content) + ".zip"; };
    struct Case {
        const char* name;
        std::optional<std::string> earlier;  // updateInfo.txt; none: no file
        std::vector<std::string> removed, kept;
        // Log text to look for; null means the case checks none.
        const char* line;
    };
    const std::string earlier =
        Manifest({{"http://h/k", keep}, {"http://h/c", changedOld}, {"http://h/d", dropped}});
    const Case cases[] = {
        {"earlier description",
         earlier,
         {name(changedOld), name(dropped)},
         {name(keep), "other.bin"},
         nullptr},
        {"broken description",
         std::string("{ not json"),
         {},
         {name(keep), name(changedOld), name(dropped)},
         "last update data parse error"},
        {"no description",
         std::nullopt,
         {},
         {name(keep), name(changedOld), name(dropped)},
         "update file not exist"},
    };
    // The url of the changed package stays the same, yet its old file is stale because the md5 in
    // the name differs.
    const std::string next = Manifest({{"http://h/k", keep}, {"http://h/c", changedNew}});
    for (const auto& c : cases) {
        // Each case starts from an empty folder, as the previous one left files and a new
        // updateInfo.txt there.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        for (const auto& content : {keep, changedOld, dropped})
            testsupport::WriteText(folder + "/" + name(content), content);
        // No description lists this file, so it has to survive in the first case too.
        testsupport::WriteText(folder + "/other.bin", "not listed");
        if (c.earlier) testsupport::WriteText(folder + "/updateInfo.txt", *c.earlier);
        // Without this, a line logged by an earlier case could satisfy the check of a later one.
        logs.Clear();
        UpdateData data = Data(next);
        ASSERT_TRUE(DownloadDirectory::Initialize(data, next)) << c.name;
        for (const auto& f : c.removed)
            EXPECT_FALSE(std::filesystem::exists(folder + "/" + f)) << c.name << " " << f;
        for (const auto& f : c.kept)
            EXPECT_TRUE(std::filesystem::exists(folder + "/" + f)) << c.name << " " << f;
        if (c.line) {
            EXPECT_TRUE(logs.Contains(c.line)) << c.name;
        }
        // The old description must be read before it is overwritten; afterwards the file holds the
        // new one, even where the old was broken or absent.
        EXPECT_EQ(testsupport::ReadText(folder + "/updateInfo.txt"), next) << c.name << ": replaced";
    }
}

// Only plain files directly in the folder go, whatever an earlier
// description names.
TEST_F(DownloadTest, StaleRemovalStaysInTheFolder) {
    const std::string folder = persistent.str() + "/Brinx3d_update";
    const std::string md5 = Md5("gone");
    // A folder that bears a package's name. Creating it also creates the update folder around it.
    std::filesystem::create_directories(folder + "/res_" + md5 + ".zip");
    other.Write("outside", "precious");
    // A link that bears a package's name but leads out of the folder; its target must keep its
    // content.
    std::filesystem::create_symlink(other / "outside", folder + "/res_" + Md5("link") + ".zip");
    testsupport::WriteText(folder + "/updateInfo.txt",
                           Manifest({{"http://h/g", "gone"}, {"http://h/l", "link"}}));
    // Lists neither of the two, which makes both candidates for removal.
    UpdateData data = Data(Manifest({{"http://h/n", "new"}}));
    ASSERT_TRUE(DownloadDirectory::Initialize(data, "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/res_" + md5 + ".zip"));
    EXPECT_EQ(other.Read("outside"), "precious");
}

TEST(DownloaderFormat, SizeTexts) {
    // The unit is chosen before rounding: 1048575 bytes is below 1 MB, so it is shown as 1023.999
    // KB rounded to 1024.00KB. MB is the largest unit, so 5 GB reads 5120.00MB.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0B"},
        {1023, "1023B"},
        {1024, "1.00KB"},
        {1536, "1.50KB"},
        {1048575, "1024.00KB"},
        {1048576, "1.00MB"},
        {1572864, "1.50MB"},
        {5368709120LL, "5120.00MB"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(Downloader::FormatSize(bytes), text) << bytes;
}

class HostTest : public DownloadTest {
protected:
    void SetUp() override {
        DownloadTest::SetUp();
        ASSERT_TRUE(host.Start());
        host.Serve("/a.zip", content);
    }
    // Makes data ready for Startup(), with the paths already set. "info" is not JSON, so a second
    // call in the same test finds no readable earlier description and removes nothing.
    UpdateData Prepared(const std::string& path = "/a.zip") {
        UpdateData data = Data(Manifest({{host.Url(path), content}}));
        EXPECT_TRUE(DownloadDirectory::Initialize(data, "info"));
        return data;
    }
    PackageHost host;
    // 30003 bytes, long enough to stall a transfer in the middle.
    const std::string content = std::string(30000, 'z') + "end";
};

TEST_F(HostTest, FinishesOnceThenRemovesItself) {
    Downloader* host1 = Downloader::Create(-1);
    ASSERT_NE(host1, nullptr);
    EXPECT_EQ(Downloader::Create(-1), host1) << "the living host of the key";
    EXPECT_EQ(host1->sceneObject()->name(), "Downloader-1");
    EXPECT_EQ(Downloader::Create(7)->sceneObject()->name(), "Downloader7");
    std::vector<DownloadResult> results;
    // Atomic, so the callback may count from a worker thread. The results go into a plain vector,
    // which requires that callback to run on the thread stepping the frames.
    std::atomic<int> md5s{0};
    host1->Startup(
        Prepared(), [&](DownloadResult r) { results.push_back(r); }, nullptr, nullptr,
        [&](const std::optional<std::string>&) { ++md5s; });
    EXPECT_TRUE(logs.Contains("DownLoader.Startup!!!"));
    EXPECT_TRUE(host1->running());
    // The reference turns false once the object is destroyed; the raw host1 must not be used after
    // that.
    engine::Ref<Downloader> ref(host1);
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return !results.empty(); }, 20000));
    // Extra frames after the first result would reveal a second one and let the host remove
    // itself.
    frames.Step(3);
    EXPECT_EQ(results, std::vector<DownloadResult>{DownloadResult::Finish});
    EXPECT_EQ(md5s, 2);
    EXPECT_FALSE(ref) << "the host removes itself";
    EXPECT_EQ(Downloader::Find(-1), nullptr);
    Downloader* host2 = Downloader::Create(-1);
    // Not compared with host1, since a new object may get the address of the destroyed one.
    EXPECT_NE(host2, nullptr);
    EXPECT_EQ(Downloader::Find(-1), host2);
    EXPECT_EQ(testsupport::ReadText(persistent.str() + "/Brinx3d_update/res_" + Md5(content) + ".zip"),
              content);
    host2->Dispose();
    // The host of key 7 was never started, so it has no finish that would remove it.
    Downloader::Find(7)->Dispose();
    frames.Step();
    EXPECT_EQ(Downloader::Find(7), nullptr);
}

TEST_F(HostTest, FailedWorkerLeavesTheHostIdle) {
    host.SetBehaviour("/a.zip", {PackageHost::Mode::NotFound});
    Downloader* d = Downloader::Create(-1);
    d->SetWorkerTimeouts(2000, 300);
    // The result callback stays silent on failure. A caller learns of it through the error
    // callback, running() or the worker's IsError().
    int results = 0;
    std::atomic<int> errors{0};
    d->Startup(
        Prepared(), [&](DownloadResult) { ++results; }, nullptr, [&] { ++errors; }, nullptr);
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return !d->running(); }, 20000));
    frames.Step(3);
    EXPECT_EQ(results, 0);
    // The single missing package reports four errors before the worker gives up.
    EXPECT_EQ(errors, 4);
    EXPECT_EQ(d->result(), DownloadResult::None);
    // Unlike a finished host, a failed one keeps its key until someone disposes of it.
    EXPECT_EQ(Downloader::Find(-1), d) << "it stays, idle";
    EXPECT_TRUE(d->worker()->IsError());
    d->Dispose();
    frames.Step();
}

TEST_F(HostTest, SecondStartupEndsTheFirstWorker) {
    host.Serve("/stuck.zip", content);
    host.SetBehaviour("/stuck.zip", {PackageHost::Mode::StallAfter, 8000});
    Downloader* d = Downloader::Create(-1);
    // Timeouts this long keep the stalled worker from ending by itself, so only the second
    // Startup() can end it.
    d->SetWorkerTimeouts(60000, 60000);
    std::atomic<int> firstProgress{0};
    int firstResults = 0, results = 0;
    d->Startup(
        Prepared("/stuck.zip"), [&](DownloadResult) { ++firstResults; },
        [&](client::DownloadProgress) { ++firstProgress; }, nullptr, nullptr);
    // Waits until the first worker has its 8000 bytes, so it is replaced in the middle of a
    // transfer.
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return d->worker()->byteCount(0) >= 8000; }));
    // Both urls carry the same content, hence the same md5 and the same local file. The first
    // worker must have stopped before the second one uses it.
    d->Startup(
        Prepared(), [&](DownloadResult) { ++results; }, nullptr, nullptr, nullptr);
    // Read after Startup() has returned: from here on, the first worker's callback must not run
    // again.
    const int progressAfter = firstProgress;
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return results == 1; }, 20000));
    EXPECT_EQ(firstProgress, progressAfter) << "the first worker told nothing more";
    EXPECT_EQ(firstResults, 0);
}
