// Extension modules against our game server and package host on loopback:
// what each reply decides, a download and install to the stored md5, the
// retry of a failed attempt, and the progress page's speed.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Settings.h"
#include "engine/runtime/Hash.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UILabel.h"
#include "foundation/config/GData.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/socket/ClientNet.h"
#include "net/socket/HeartbeatTimer.h"
#include "pack/ZipWriter.h"
#include "packagehost/PackageHost.h"
#include "startup/core/LoadingFixture.h"
#include "startup/res/ResourceManager.h"
#include "startup/res/WidgetSlot.h"
#include "support/GameServerFixture.h"
#include "support/Paths.h"
#include "support/SampleContent.h"
#include "ui/panels/UIButtonEx.h"
#include "update/Downloader.h"
#include "update/ModuleDownloadSystem.h"
#include "update/ModuleDownloadingPage.h"
#include "update/ModuleExtDownloadUiMain.h"
#include "update/ModuleExtDownloadUnit.h"
#include "update/MyModuleDownloadHandler.h"
#include "update/UpdateData.h"
#include "update/UpdateFileUtil.h"
#include "update/VersionMgr.h"

namespace client::testing_res {
namespace {

using packagehost::PackageHost;
constexpr std::int32_t kExt = 7;

class ModuleDownloadSystemTest : public LoadingFixture {
protected:
    void SetUp() override {
        LoadingFixture::SetUp();
        HeartbeatTimer::SetManualTicks(true);
        engine::Settings::SetValue(UpdateFileUtil::kManifestKeySetting, std::string());
        // The sample's resource and module tables.
        XmlCfgUtil::SetTableTextProvider([](bool, const std::string& name) -> std::optional<std::string> {
            if (name != "resources" && name != "ModuleExtDownloadCfg") return std::nullopt;
            return testsupport::ReadText(testsupport::SourceDir() /
                                         "resources/sample/config/essentialconfig" / (name + ".xml"));
        });
        ResourceManager::instance().Initialize();
        ModuleDownloadSystem::instance().ResetForTests();
        ASSERT_TRUE(server.Start());
        ClientNet::Initialize();
        ModuleDownloadSystem::instance().Init();
        ClientNet::instance()->Connect("127.0.0.1", server.port(), false);
        ASSERT_TRUE(frames.StepUntilAnswered([] { return ClientNet::InstanceConnected(); }, 5000));
        const engine::Bytes zip = pack::WriteZip({{"ext/deepsea/a.txt", engine::ToBytes("module")}});
        package.assign(zip.begin(), zip.end());
        host.Serve("/ext_7.zip", package);
        ASSERT_TRUE(host.Start());
        for (const char* e :
             {"MODULE_EXT_DOWNLOAD_WORKING", "MODULE_EXT_DOWNLOAD_START", "MODULE_EXT_DOWNLOAD_ING",
              "MODULE_EXT_EXTRACT_RES", "MODULE_EXT_DOWNLOAD_FINISH"}) {
            const std::string name = e;
            EventDispatcher::instance().Regist(
                name, MyEventHandler::Lambda(this, name, [this, name](const engine::ValueList&) {
                    if (events.empty() || events.back() != name) events.push_back(name);
                }));
        }
    }
    void TearDown() override {
        for (const char* e :
             {"MODULE_EXT_DOWNLOAD_WORKING", "MODULE_EXT_DOWNLOAD_START", "MODULE_EXT_DOWNLOAD_ING",
              "MODULE_EXT_EXTRACT_RES", "MODULE_EXT_DOWNLOAD_FINISH"})
            EventDispatcher::instance().UnRegist(e, HandlerKey{this, std::string("lambda:") + e});
        if (Downloader* d = Downloader::Find(kExt)) d->Dispose();
        if (ClientNet::instance()) engine::DestroyImmediate(ClientNet::instance()->sceneObject());
        ModuleDownloadSystem::instance().ResetForTests();
        GData::ClearJsonData(GDataType::ModuleExtFileMd5);
        HeartbeatTimer::SetManualTicks(false);
        XmlCfgUtil::SetTableTextProvider(nullptr);
        LoadingFixture::TearDown();
    }
    std::string Md5() const { return engine::Md5Hex(engine::AsBytes(package)); }
    std::string Manifest() const {
        return nlohmann::json{
            {"update_type", 1},
            {"package_type", 3},
            {"newest_version", "1.0.0.1"},
            {"package_infos", {{{"url", host.Url("/ext_7.zip")}, {"md5", Md5()}, {"size", package.size()}}}}}
            .dump();
    }
    int Requests() {
        return server->RequestCount("get_ext_info") + server->RequestCount("get_update_ext_info");
    }
    // Waits for the answer of the n-th request.
    bool Answered(int n) {
        return frames.StepUntilAnswered(
            [&] { return log.Count("on get_ext_info reply!") >= static_cast<size_t>(n); }, 5000);
    }

    testsupport::GameServerFixture server;
    PackageHost host;
    std::string package;
    std::vector<std::string> events;
};

// One reply each: (stored md5, reply, check or download) -> what the caller hears.
TEST_F(ModuleDownloadSystemTest, WhatEachReplyDecides) {
    struct Case {
        const char* name;
        std::optional<std::string> stored;  // none: "-1"
        nlohmann::json reply;
        bool check;
        std::optional<bool> heard;  // none: no callback
        bool unitKept;
        const char* line;
    };
    const std::string manifest = Manifest();
    const Case cases[] = {
        {"installed, check",
         Md5(),
         {{"error_code", 0}, {"attach_msg", manifest}},
         true,
         true,
         false,
         "OnGetExtInfo CheckIfNeedDownLoad:False onlyCheck:True"},
        {"installed, download",
         Md5(),
         {{"error_code", 0}, {"attach_msg", manifest}},
         false,
         false,
         false,
         "已经下载过了，extId: 7"},
        {"never installed, check",
         std::nullopt,
         {{"error_code", 0}, {"attach_msg", manifest}},
         true,
         false,
         false,
         "纯粹判断用不用下载，extId: 7"},
        {"another md5 stored, check",
         std::string("0123"),
         {{"error_code", 0}, {"attach_msg", manifest}},
         true,
         false,
         false,
         "纯粹判断用不用下载，extId: 7"},
        {"error_code 1, check",
         std::nullopt,
         {{"error_code", 1}},
         true,
         false,
         true,
         "OnGetExtInfo error_code: 1"},
        {"error_code 1, download",
         std::nullopt,
         {{"error_code", 1}},
         false,
         std::nullopt,
         true,
         "OnGetExtInfo error_code: 1"},
        {"nothing to update, check",
         std::nullopt,
         {{"error_code", 0}, {"attach_msg", ""}},
         true,
         true,
         false,
         "下载初始化失败"},
        {"a broken description, check",
         std::nullopt,
         {{"error_code", 0}, {"attach_msg", "{\"update_type\":"}},
         true,
         false,
         false,
         "cannot be used"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GData::ClearJsonData(GDataType::ModuleExtFileMd5);
        if (c.stored) GData::SetJsonData(GDataType::ModuleExtFileMd5, "7", *c.stored);
        ModuleDownloadSystem::instance().ResetForTests();
        server->SetExtInfo(c.reply.dump());
        std::vector<bool> heard;
        auto cb = [&](bool b) { heard.push_back(b); };
        if (c.check)
            ModuleDownloadSystem::instance().CheckModuleIfHasDown(kExt, cb, false);
        else
            ModuleDownloadSystem::instance().ReqDownloadModule(false, kExt, cb, false);
        ASSERT_TRUE(Answered(++n));
        frames.Step(2);
        EXPECT_EQ(heard, c.heard ? std::vector<bool>{*c.heard} : std::vector<bool>{});
        EXPECT_EQ(ModuleDownloadSystem::instance().units().count(kExt), c.unitKept ? 1u : 0u);
        EXPECT_TRUE(log.Contains(c.line)) << c.line;
        EXPECT_FALSE(ModuleDownloadSystem::instance().isdownloading());
    }
    const auto requests = server->Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(SpObject::GetLong(requests.back().value, "ext_id"), kExt);
}

TEST_F(ModuleDownloadSystemTest, ABusySystemSendsNothingAndBeforeLoginAsksWithTheVersion) {
    ModuleDownloadSystem::instance().SetDownloadTag(true);
    ModuleDownloadSystem::instance().ReqDownloadModule(false, kExt, nullptr, false);
    EXPECT_EQ(events, std::vector<std::string>{"MODULE_EXT_DOWNLOAD_WORKING"});
    frames.StepUntilAnswered([] { return false; }, 100);
    EXPECT_EQ(Requests(), 0);

    ModuleDownloadSystem::instance().SetDownloadTag(false);
    VersionMgr::data().aResIdentifer = "1.0.0.4";
    ModuleDownloadSystem::instance().CheckModuleIfHasDown(kExt, nullptr, true);
    ASSERT_TRUE(server->WaitForRequest("get_update_ext_info"));
    const auto r = server->Requests().back();
    EXPECT_EQ(SpObject::GetLong(r.value, "phone_plat"), 1);
    EXPECT_EQ(SpObject::GetString(r.value, "res_version"), "1.0.0.4");
    ASSERT_TRUE(Answered(1));
    EXPECT_TRUE(log.Contains("get_update_ext_info OnGetExtInfoBeforeLogin"));
}

// A download without dialogs: the events in order, the caller's true, the
// first package's md5 stored, and the next request finds it there.
TEST_F(ModuleDownloadSystemTest, ADownloadIsInstalledStoredAndThenAlreadyThere) {
    server->SetExtInfo(nlohmann::json{{"error_code", 0}, {"attach_msg", Manifest()}}.dump());
    std::vector<bool> heard;
    ModuleDownloadSystem::instance().ReqDownloadModule(
        false, kExt, [&](bool b) { heard.push_back(b); }, false);
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return !heard.empty(); }, 15000)) << events.size();
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(events, (std::vector<std::string>{"MODULE_EXT_DOWNLOAD_START", "MODULE_EXT_DOWNLOAD_ING",
                                                "MODULE_EXT_EXTRACT_RES", "MODULE_EXT_DOWNLOAD_FINISH"}));
    EXPECT_EQ(GData::GetJsonData(GDataType::ModuleExtFileMd5, "7", ""), Md5());
    EXPECT_FALSE(ModuleDownloadSystem::instance().isdownloading());
    EXPECT_EQ(testsupport::ReadText(persistent() / "ext/deepsea/a.txt"), "module");

    heard.clear();
    ModuleDownloadSystem::instance().ReqDownloadModule(
        false, kExt, [&](bool b) { heard.push_back(b); }, false);
    ASSERT_TRUE(Answered(2));
    frames.Step(2);
    EXPECT_EQ(heard, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("已经下载过了，extId: 7"));
}

// Without dialogs a failing module is asked for again by get_update_ext_info,
// with the caller's callback, and no more than three times in a row.
TEST_F(ModuleDownloadSystemTest, FailedAttemptsAskAgainAtMostThreeTimes) {
    host.SetBehaviour("/ext_7.zip", {PackageHost::Mode::NotFound});
    server->SetExtInfo(nlohmann::json{{"error_code", 0}, {"attach_msg", Manifest()}}.dump());
    ModuleDownloadSystem::instance().ReqDownloadModule(
        false, kExt, [](bool) {}, false);
    ASSERT_TRUE(frames.StepUntilAnswered(
        [&] { return log.Contains("failed 4 times in a row, no further request"); }, 30000));
    EXPECT_EQ(server->RequestCount("get_ext_info"), 1);
    EXPECT_EQ(server->RequestCount("get_update_ext_info"), 3);
    EXPECT_EQ(log.Count("ModuleDownloadSystem.ReqDownloadModule unit.cb:True"), 4u);
    EXPECT_FALSE(ModuleDownloadSystem::instance().isdownloading());
}

// The entrance's answer: false shows the pages whatever the caller asked,
// a missing function keeps the caller's choice. With the pages a failed
// attempt waits on the error page, whose retry asks by get_update_ext_info.
TEST_F(ModuleDownloadSystemTest, TheEntranceDecidesTheDialogsAndTheErrorPageRetries) {
    server->SetExtInfo(nlohmann::json{{"error_code", 0}, {"attach_msg", "{}"}}.dump());
    ModuleDownloadSystem::instance().ReqDownloadModule(false, kExt, nullptr, false);
    EXPECT_FALSE(ModuleDownloadSystem::instance().showDlg());  // no script state: no answer
    ASSERT_TRUE(Answered(1));

    engine::LuaState lua;
    lua.DoString("ModuleDownloadUi = { IsModuleEntranceUiHasRegist = function(id) return id ~= 7 end }");
    LuaCallHelper::SetState(&lua);
    host.SetBehaviour("/ext_7.zip", {PackageHost::Mode::NotFound});
    server->SetExtInfo(nlohmann::json{{"error_code", 0}, {"attach_msg", Manifest()}}.dump());
    ModuleDownloadSystem::instance().ReqDownloadModule(false, kExt, nullptr, false);
    LuaCallHelper::SetState(nullptr);
    EXPECT_TRUE(ModuleDownloadSystem::instance().showDlg());
    ASSERT_TRUE(
        frames.StepUntilAnswered([&] { return log.Contains("UpdateErrorPage.Show, text id: 1453"); }, 15000));
    EXPECT_EQ(server->RequestCount("get_update_ext_info"), 0);  // the player decides
    UpdateErrorPage* page = nullptr;
    ModuleExtDownloadUiMain* shown = nullptr;
    for (auto* screen : gamePanel->GetComponentsInChildren<ModuleExtDownloadUiMain>(true))
        if (screen->errorPage().visible()) page = &(shown = screen)->errorPage();
    ASSERT_NE(page, nullptr);
    // The module's name from the table.
    EXPECT_EQ(shown->content()->GetComponent<WidgetSlot>()->GetObj<engine::UILabel>("moduleName")->text,
              "深海探险");
    page->root()->GetComponent<WidgetSlot>()->GetObj<UIButtonEx>("retryBtn")->OnClick();
    ASSERT_TRUE(server->WaitForRequest("get_update_ext_info"));
}

TEST(ModuleDownloadingPageTest, SpeedEstimateAndItsText) {
    // (bytes since the last record, frame seconds) -> speed.
    ModuleDownloadingPage::SpeedEstimate s;
    EXPECT_DOUBLE_EQ(s.Add(0, 1), 0);        // the first record adds nothing
    EXPECT_DOUBLE_EQ(s.Add(2000, 1), 1000);  // the average since the start
    EXPECT_DOUBLE_EQ(s.Add(4000, 2), 1500);
    EXPECT_DOUBLE_EQ(s.Add(0, 2), 6000.0 / 6);  // past 5 s: the window takes over
    EXPECT_TRUE(s.windowFull);
    EXPECT_FLOAT_EQ(s.elapsed, 5);
    EXPECT_DOUBLE_EQ(s.Add(10000, 5), (5000.0 + 10000) / 10);

    struct Case {
        double speed;
        const char* text;
        std::uint32_t unit;
    };
    for (const Case& c : {Case{1048576 * 1.256, "1.25MB/S", 1457}, Case{1048576, "1.00MB/S", 1457},
                          Case{1048575, "1023.99KB/S", 1458}, Case{1024, "1.00KB/S", 1458},
                          Case{1023.9, "1023B/S", 1459}, Case{0, "0B/S", 1459}}) {
        std::uint32_t unit = 0;
        EXPECT_EQ(ModuleDownloadingPage::SpeedText(c.speed, &unit), c.text);
        EXPECT_EQ(unit, c.unit);
    }
}

// Which screen reaction each event code reaches.
TEST(MyModuleDownloadHandlerTest, OnEventRouting) {
    auto h = std::make_shared<MyModuleDownloadHandler>(kExt, std::make_shared<UpdateData>());
    std::vector<std::string> heard;
    MyModuleDownloadHandler::Reactions r;
    r.nothingToDo = [&] { heard.push_back("nothing"); };
    r.noWifi = [&] { heard.push_back("wifi"); };
    r.noSpace = [&] { heard.push_back("space"); };
    r.downloadFinished = [&](std::function<void()> install) { heard.push_back(install ? "finished" : "?"); };
    r.close = [&] { heard.push_back("close"); };
    h->SetReactions(r);
    const std::vector<std::pair<int, std::vector<std::string>>> table = {
        {0, {"nothing"}},  {1, {}}, {2, {"wifi"}}, {3, {"space"}}, {4, {"finished"}},
        {5, {"finished"}}, {6, {}}, {7, {}},       {8, {}},        {-1, {}}};
    for (const auto& [code, expected] : table) {
        heard.clear();
        h->OnEvent(code, {engine::Value(1)});
        EXPECT_EQ(heard, expected) << code;
    }
    heard.clear();
    h->Destroy();
    EXPECT_EQ(heard, std::vector<std::string>{"close"});
}

TEST(ModuleExtDownloadUnitTest, TextForTheLog) {
    ModuleExtDownloadUnit u;
    u.onlyCheck = true;
    u.cb = [](bool) {};
    EXPECT_EQ(u.ToString(), "ModuleExtDownloadUnit=======\nonlyCheck: True\ncb: True\nonlyCheckCb: False");
}

}  // namespace
}  // namespace client::testing_res
