// The update flow over a recording handler: what it asks the handler, in
// which order, and which event each update-info reply ends in; the download
// through the real host against the loopback package host.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Hash.h"
#include "foundation/config/GData.h"
#include "pack/UpdatePackage.h"
#include "packagehost/PackageHost.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/SampleContent.h"
#include "support/TempDir.h"
#include "update/Downloader.h"
#include "update/GameServerMgr.h"
#include "update/UpdateFileUtil.h"
#include "update/UpdateSystem.h"

using client::UpdateSystem;

namespace {

// Each call the flow makes, as a line; the callbacks are kept for the test
// to answer.
class RecordingHandler : public client::IUpdateHandler {
public:
    std::vector<std::string> calls;
    ConnectCallback connected;
    UpdateInfoCallback updateInfo;
    NoticeCallback notice;
    std::function<void()> afterNotice, startDownload;
    bool network = true;

    void Update() override {}
    bool IsNetworkAvailable() override { return network; }
    void Connect(ConnectCallback cb) override {
        calls.push_back("Connect");
        connected = std::move(cb);
    }
    void Close() override { calls.push_back("Close"); }
    void QueryUpdateInfo(UpdateInfoCallback cb) override {
        calls.push_back("QueryUpdateInfo");
        updateInfo = std::move(cb);
    }
    void RequestPopupNotice(NoticeCallback cb) override {
        calls.push_back("RequestPopupNotice");
        notice = std::move(cb);
    }
    bool IsWifi() override { return true; }
    void OnEvent(std::int32_t code, const engine::ValueList& args) override {
        std::string line = "OnEvent " + std::to_string(code);
        for (const auto& a : args) line += " " + std::to_string(a.AsInt());
        calls.push_back(line);
    }
    void HandleInstallApp(bool) override { calls.push_back("HandleInstallApp"); }
    void ShowNotice(const client::SpObjectPtr&, std::function<void()> after) override {
        calls.push_back("ShowNotice");
        afterNotice = std::move(after);
    }
    void AskDownload(std::function<void()> start) override {
        calls.push_back("AskDownload");
        startDownload = std::move(start);
    }
    void JumpToStore(const std::string& address) override { calls.push_back("JumpToStore " + address); }
    void OnProgress(client::DownloadProgress) override { ++progress; }
    void OnDownloadError() override { ++errors; }
    void OnMd5Check(const std::optional<std::string>&) override { ++md5Checks; }

    std::atomic<int> progress{0}, errors{0}, md5Checks{0};
};

const std::string kMd5 = "0123456789abcdef0123456789abcdef";

std::string Manifest(const std::string& version = "1.0.0.1", const std::string& extra = "") {
    return R"({"update_type":1,"package_type":1,"newest_version":")" + version +
           R"(","package_infos":[{"url":"http://127.0.0.1:1/res.zip","md5":")" + kMd5 + R"(","size":10}])" +
           extra + "}";
}

std::string Reply(const nlohmann::json& fields) {
    return fields.dump();
}

class UpdateSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        UpdateSystem::instance().ResetForTests();
        engine::Application::SetPersistentDataPath(persistent.str());
        engine::Settings::SetValue(client::UpdateFileUtil::kManifestKeySetting, "");
        handler = std::make_shared<RecordingHandler>();
    }
    void TearDown() override {
        UpdateSystem::instance().ResetForTests();
        engine::Settings::SetValue(client::UpdateFileUtil::kManifestKeySetting, "");
        engine::Application::Reset();
    }
    // Runs to the update-info query (the notice answered with an error, so
    // that the query goes over the same connection).
    void RunToQuery() {
        UpdateSystem::instance().Run(handler);
        ASSERT_TRUE(handler->connected);
        handler->connected();
        ASSERT_TRUE(handler->notice);
        handler->notice(1, nullptr);
        ASSERT_TRUE(handler->updateInfo);
        handler->calls.clear();
    }

    testsupport::FrameDriver frames;
    testsupport::TempDir persistent;
    testsupport::LogCapture logs;
    std::shared_ptr<RecordingHandler> handler;
};

}  // namespace

// Each reply and what the flow does with it: the calls it makes after it.
TEST_F(UpdateSystemTest, UpdateInfoRepliesEndInTheirEvents) {
    const engine::RsaKeyPair other = engine::RsaKeyPair::Generate(1024);
    const engine::RsaKeyPair key = engine::RsaKeyPair::Generate(1024);
    auto signedManifest = [&](const engine::RsaKeyPair& k) {
        return client::pack::ResourceManifest("1.0.0.1", {{"http://127.0.0.1:1/res.zip", kMd5, 10}}, &k);
    };
    std::string changed = signedManifest(key);
    changed.replace(changed.find("res.zip"), 7, "evil.zip");
    struct Case {
        const char* name;
        std::string reply;
        std::vector<std::string> calls;
        bool keySet = false;
    };
    const Case cases[] = {
        {"no error_code", Reply({{"attach_msg", Manifest()}}), {"OnEvent 1 -1"}},
        {"error_code 5 with packages", Reply({{"error_code", 5}, {"attach_msg", Manifest()}}), {"OnEvent 0"}},
        {"error_code 3", Reply({{"error_code", "3"}}), {"OnEvent 1 3"}},
        {"not JSON", "not json", {"OnEvent 1 -1"}},
        {"no manifest", Reply({{"error_code", 0}, {"attach_msg", "{}"}}), {"OnEvent 0"}},
        {"update type 0", Reply({{"error_code", 0}, {"attach_msg", R"({"update_type":0})"}}), {"OnEvent 0"}},
        {"broken manifest",
         Reply({{"error_code", 0}, {"attach_msg", "{\"update_type\":1"}}),
         {"OnEvent 1 -1"}},
        {"a resource update without a four-part version",
         Reply({{"error_code", 0}, {"attach_msg", Manifest("1.0.1")}}),
         {"OnEvent 1 -1"}},
        {"packages", Reply({{"error_code", 0}, {"attach_msg", Manifest()}}), {"AskDownload"}},
        {"a store address with packages",
         Reply({{"error_code", 0}, {"attach_msg", Manifest()}, {"market_url", "market://fish"}}),
         {"JumpToStore market://fish"}},
        {"unsigned with a key set",
         Reply({{"error_code", 0}, {"attach_msg", Manifest()}}),
         {"OnEvent 1 -1"},
         true},
        {"signed by another key",
         Reply({{"error_code", 0}, {"attach_msg", signedManifest(other)}}),
         {"OnEvent 1 -1"},
         true},
        {"changed after signing",
         Reply({{"error_code", 0}, {"attach_msg", changed}}),
         {"OnEvent 1 -1"},
         true},
        {"signed", Reply({{"error_code", 0}, {"attach_msg", signedManifest(key)}}), {"AskDownload"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::SetValue(
            client::UpdateFileUtil::kManifestKeySetting,
            c.keySet ? engine::Base64Encode(key.PublicKey().ToSubjectPublicKeyInfoDer()) : std::string());
        UpdateSystem::instance().ResetForTests();
        RunToQuery();
        handler->updateInfo(c.reply);
        EXPECT_EQ(handler->calls, c.calls);
        // Refused manifests never reach a download.
        if (c.calls.front() != "AskDownload") {
            EXPECT_EQ(client::Downloader::Find(-1), nullptr);
        }
    }
    EXPECT_TRUE(logs.Contains("版本被限制更新，直接跳过"));
}

TEST_F(UpdateSystemTest, TheReplyStoresTheBindCodeAndTheServerType) {
    RunToQuery();
    handler->updateInfo(Reply({{"error_code", 0}, {"user_bind_code", 7}, {"srv_type", "guest"}}));
    EXPECT_EQ(client::GData::Get(client::GDataType::LoginKeyOpen, ""), "7");
    EXPECT_EQ(client::QUpdater::GameServerMgr::instance().serverType(), client::QUpdater::ServerType::Guest);
    handler->updateInfo(Reply({{"error_code", 0}}));
    EXPECT_EQ(client::GData::Get(client::GDataType::LoginKeyOpen, ""), "0");
    EXPECT_EQ(client::QUpdater::GameServerMgr::instance().serverType(),
              client::QUpdater::ServerType::Official);
}

TEST_F(UpdateSystemTest, NoticesAreShownBetweenTwoConnectionsAndAskedForOncePerProcess) {
    handler->network = false;
    UpdateSystem::instance().Run(handler);
    EXPECT_TRUE(handler->calls.empty()) << "no network: the run ends at once";
    handler->network = true;

    // A notice to show: the connection closes while the user reads it, then
    // the query goes over a new one.
    UpdateSystem::instance().Run(handler);
    handler->connected();
    handler->notice(0, nullptr);
    EXPECT_EQ(handler->calls,
              (std::vector<std::string>{"Connect", "RequestPopupNotice", "Close", "ShowNotice"}));
    EXPECT_FALSE(UpdateSystem::instance().isUpdating());
    handler->afterNotice();
    handler->connected();
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Connect", "RequestPopupNotice", "Close",
                                                        "ShowNotice", "Connect", "QueryUpdateInfo"}));
    EXPECT_TRUE(UpdateSystem::instance().isUpdating());
    EXPECT_TRUE(logs.Contains("展示登录前公告"));

    // A second run of the process asks for the update info at once.
    handler->calls.clear();
    UpdateSystem::instance().Run(handler);
    handler->connected();
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Connect", "QueryUpdateInfo"}));
}

TEST_F(UpdateSystemTest, ANoticeErrorQueriesOnTheSameConnection) {
    UpdateSystem::instance().Run(handler);
    handler->connected();
    handler->notice(-1, nullptr);
    EXPECT_EQ(handler->calls, (std::vector<std::string>{"Connect", "RequestPopupNotice", "QueryUpdateInfo"}));
}

// The offer's start downloads through the host of key -1 and ends in
// DownloadFinish with the package in the download folder.
TEST_F(UpdateSystemTest, AnAcceptedOfferDownloadsThroughTheMainHostToDownloadFinish) {
    packagehost::PackageHost host;
    const std::string content = "a resource package";
    host.Serve("/res.zip", content);
    ASSERT_TRUE(host.Start());
    const std::string md5 = engine::Md5Hex(engine::AsBytes(content));
    RunToQuery();
    handler->updateInfo(
        Reply({{"error_code", 0},
               {"attach_msg",
                client::pack::ResourceManifest(
                    "1.0.0.1", {{host.Url("/res.zip"), md5, static_cast<std::int64_t>(content.size())}})}}));
    ASSERT_EQ(handler->calls, std::vector<std::string>{"AskDownload"});
    handler->startDownload();
    ASSERT_NE(client::Downloader::Find(-1), nullptr);
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return handler->calls.back() == "OnEvent 5"; }));
    EXPECT_EQ(handler->errors, 0);
    EXPECT_EQ(handler->md5Checks, 2);
    EXPECT_GE(handler->progress, 1);
    EXPECT_EQ(testsupport::ReadText(persistent.path() / "Brinx3d_update" / ("res_" + md5 + ".zip")), content);
    frames.Step(1);
    EXPECT_EQ(client::Downloader::Find(-1), nullptr) << "the host removes itself";
}
