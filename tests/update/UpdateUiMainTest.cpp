// The start-up update screen on the sample's panel, against our update
// server, package host and client-notice page on loopback: which page each
// step shows, what its buttons do, and when the start goes on.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/android/JavaSide.h"
#include "engine/assets/XmlDocument.h"
#include "engine/core/Settings.h"
#include "engine/runtime/Hash.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "foundation/util/DeviceFacts.h"
#include "pack/UpdatePackage.h"
#include "pack/ZipWriter.h"
#include "packagehost/PackageHost.h"
#include "startup/core/LoadingFixture.h"
#include "startup/res/WidgetSlot.h"
#include "support/GameServerFixture.h"
#include "support/HttpServer.h"
#include "support/SampleContent.h"
#include "ui/panels/PanelMgr.h"
#include "ui/panels/UIButtonEx.h"
#include "update/Downloader.h"
#include "update/GameServerMgr.h"
#include "update/MainUpdateHandler.h"
#include "update/ServerCfg.h"
#include "update/UpdateConnection.h"
#include "update/UpdateFileUtil.h"
#include "update/UpdateRegistration.h"
#include "update/UpdateSystem.h"
#include "update/UpdateUiMain.h"
#include "update/VersionMgr.h"

namespace client::testing_res {
namespace {

using gameserver::GameServer;
using packagehost::PackageHost;

// The update server of environment 61 on the port, with the event reports
// of its game server on the report port.
void UseUpdateServer(int port, int reportPort = 1) {
    auto doc = engine::XmlDocument::Parse(
        "<root><server_config type=\"61\" name=\"dev\"><game_server><item ip=\"127.0.0.1\" port=\"1\" "
        "idip_url=\"http://127.0.0.1:" +
            std::to_string(reportPort) +
            "/idip\" platform=\"0\"/></game_server><update_server><item ip=\"127.0.0.1\" port=\"" +
            std::to_string(port) + "\" platform=\"0\"/></update_server></server_config></root>",
        "sv_cfg.xml");
    QUpdater::ServerCfg::instance().Initialize(doc.get());
    QUpdater::GameServerMgr::instance().SetCurServerEnvi(61);
}

class UpdateUiMainTest : public LoadingFixture {
protected:
    void SetUp() override {
        LoadingFixture::SetUp();
        // Every text is its id, so that each page shows which one it is.
        XmlCfgUtil::SetTableTextProvider([](bool, const std::string& name) -> std::optional<std::string> {
            if (name != "i18nAppStrings") return std::nullopt;
            std::string xml = "<root>";
            for (int id : {52, 478, 670, 671, 672, 673, 1453, 1454, 1455, 1461, 1462, 1463, 1464, 1465})
                xml += "<item key=\"" + std::to_string(id) + "\" value=\"t" + std::to_string(id) + "\"/>";
            return xml + "</root>";
        });
        LocalizationMgr::instance().ResetForTests();
        I18NS::instance().ResetForTests();
        I18NS::instance().Load();
        ASSERT_TRUE(server.Start());
        UseUpdateServer(server.port());
        VersionMgr::data().aAppIdentifer = "1.0.0.0";
        VersionMgr::data().aResIdentifer = "1.0.0.0";
        UpdateSystem::instance().ResetForTests();
        UpdateUiMain::skipFlag = false;
        engine::android::JavaSide::ClearCalls();
        engine::Settings::SetValue(UpdateFileUtil::kManifestKeySetting, std::string());
        const engine::Bytes zip = pack::WriteZip({{"res/fresh.txt", engine::ToBytes("fresh")}});
        package.assign(zip.begin(), zip.end());
        host.Serve("/res.zip", package);
        ASSERT_TRUE(host.Start());
    }
    void TearDown() override {
        UpdateUiMain::Hide();
        if (Downloader* d = Downloader::Find(-1)) d->Dispose();
        MainUpdateHandler::connection().Close();
        frames.Step(2);
        UpdateSystem::instance().ResetForTests();
        UpdateUiMain::skipFlag = false;
        QUpdater::ServerCfg::instance().Initialize(nullptr);
        I18NS::instance().ResetForTests();
        XmlCfgUtil::SetTableTextProvider(nullptr);
        engine::Settings::SetValue(UpdateErrorPage::kNoticeHostSetting, std::string());
        LoadingFixture::TearDown();
    }

    // A manifest of the package type over the host's one package.
    std::string Manifest(int packageType, int updateType = 1) {
        return nlohmann::json{{"update_type", updateType},
                              {"package_type", packageType},
                              {"newest_version", "1.0.0.1"},
                              {"package_infos",
                               {{{"url", host.Url("/res.zip")},
                                 {"md5", engine::Md5Hex(engine::AsBytes(package))},
                                 {"size", package.size()}}}}}
            .dump();
    }
    void Reply(nlohmann::json fields) { server->SetUpdateInfo(fields.dump()); }
    void Offer(int packageType, int updateType = 1, const std::string& text = "") {
        Reply({{"error_code", 0}, {"attach_msg", Manifest(packageType, updateType)}, {"update_text", text}});
    }

    void Show(bool startupMode = true) {
        UpdateUiMain::Show([this] { ++done; }, startupMode);
    }
    UpdateUiMain& Screen() { return *UpdateUiMain::current(); }
    bool Until(const std::function<bool()>& condition) { return frames.StepUntilAnswered(condition, 8000); }
    bool Showing(const UpdatePage& page) { return UpdateUiMain::current() && page.visible(); }
    static std::string Label(const UpdatePage& page, const char* name) {
        auto* label = page.root()->GetComponent<WidgetSlot>()->GetObj<engine::UILabel>(name);
        return label ? label->text : "(none)";
    }
    static engine::SceneObject* Widget(const UpdatePage& page, const char* name) {
        return page.root()->GetComponent<WidgetSlot>()->GetObj<engine::SceneObject>(name);
    }
    // A press of the page's button.
    void Press(const UpdatePage& page, const char* name) {
        page.root()->GetComponent<WidgetSlot>()->GetObj<UIButtonEx>(name)->OnClick();
        frames.Step();
    }

    testsupport::GameServerFixture server;
    PackageHost host;
    std::string package;  // a zip of one file
    int done = 0;
};

}  // namespace

TEST_F(UpdateUiMainTest, NothingToUpdateLetsTheStartGoOnOnceAndFadesThePanelIn) {
    server->SetUpdateInfo(testsupport::GameServerFixture::kNothingToUpdate);
    Show();
    ASSERT_NE(UpdateUiMain::current(), nullptr);
    auto* panel = Screen().instance()->GetComponent<engine::UIPanel>();
    EXPECT_FLOAT_EQ(panel->alpha, 0.001f);
    EXPECT_TRUE(Showing(Screen().checkingPage()));
    EXPECT_FALSE(Screen()
                     .instance()
                     ->GetComponent<WidgetSlot>()
                     ->GetObj<engine::SceneObject>("version")
                     ->activeSelf());
    ASSERT_TRUE(Until([&] { return done > 0; }));
    EXPECT_EQ(UpdateUiMain::current(), nullptr);
    frames.Step(120);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(UpdateUiMain::skipFlag);

    // The panel's alpha comes to 1 after 1.5 s while it lives.
    server->SetUpdateInfo(R"({"error_code":2})");
    Show();
    panel = Screen().instance()->GetComponent<engine::UIPanel>();
    frames.StepSeconds(1.4f);
    EXPECT_FLOAT_EQ(panel->alpha, 0.001f);
    frames.StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(panel->alpha, 1.0f);
}

// The server's refusals show their texts with a retry; other codes let the
// game go on with a warning; a reply the client cannot use shows 478 and -1.
TEST_F(UpdateUiMainTest, ErrorCodesShowTheirTextsOrLetTheGameGoOn) {
    struct Case {
        std::string reply;
        const char* text;  // none: the game goes on
    };
    const Case cases[] = {
        {R"({"error_code":2})", "t670"},     {R"({"error_code":4})", "t52"},
        {R"({"error_code":5})", nullptr},    {R"({"error_code":7})", nullptr},
        {R"({"attach_msg":"x"})", "t478-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        done = 0;
        server->SetUpdateInfo(c.reply);
        Show();
        if (c.text) {
            ASSERT_TRUE(Until([&] { return Showing(Screen().updateErrorPage()); }));
            EXPECT_EQ(Label(Screen().updateErrorPage(), "contentLbl"), c.text);
            EXPECT_EQ(done, 0);
            UpdateUiMain::Hide();
        } else {
            ASSERT_TRUE(Until([&] { return done == 1; }));
        }
        frames.Step();
    }
    EXPECT_TRUE(log.Contains("UpdateUiMain: the update server answered error_code 7"));
    EXPECT_TRUE(log.Contains("UpdateErrorPage.Show, text id: 670"));

    // The screen's own answers to each event, as any flow may raise them.
    struct Event {
        std::int32_t code;
        engine::ValueList args;
        const char* text;
    };
    const Event events[] = {
        {1, {engine::Value(2)}, "t670"},
        {1, {engine::Value(4)}, "t52"},
        {1, {engine::Value(5)}, "t671"},
        {2, {}, "t1454"},
        {3, {}, "t1455"},
    };
    server->SetUpdateInfo(R"({"error_code":2})");
    Show();
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateErrorPage()); }));
    for (const Event& e : events) {
        SCOPED_TRACE(e.text);
        Screen().checkingPage().Show();
        Screen().handler()->OnEvent(e.code, e.args);
        EXPECT_TRUE(Showing(Screen().updateErrorPage()));
        EXPECT_FALSE(Showing(Screen().checkingPage()));
        EXPECT_EQ(Label(Screen().updateErrorPage(), "contentLbl"), e.text);
    }
    EXPECT_EQ(done, 0);
}

TEST_F(UpdateUiMainTest, ARefusedServerShowsTheClientNoticeAndARetryThatSucceeds) {
    testsupport::HttpServer notices;
    std::vector<std::string> bodies = {R"({"status":"true","content":"down for maintenance"})"};
    notices.Get(
        ".*", [&](const testsupport::HttpServer::Request& req, testsupport::HttpServer::Response& res) {
            res.set_content(req.path == "/test/getClientNotice" ? bodies.front() : "{}", "application/json");
        });
    notices.Start();
    engine::Settings::SetValue(UpdateErrorPage::kNoticeHostSetting,
                               "http://127.0.0.1:" + std::to_string(notices.Port()));
    server->SetUpdateInfo(testsupport::GameServerFixture::kNothingToUpdate);
    UseUpdateServer(GameServer::FreePort());
    Show();
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateErrorPage()); }));
    EXPECT_EQ(Label(Screen().updateErrorPage(), "contentLbl"), "t1462");
    ASSERT_TRUE(Until([&] { return Label(Screen().updateErrorPage(), "contentLbl") != "t1462"; }));
    EXPECT_EQ(Label(Screen().updateErrorPage(), "contentLbl"), "down for maintenance");
    EXPECT_EQ(done, 0);

    UseUpdateServer(server.port());
    Press(Screen().updateErrorPage(), "retryBtn");
    ASSERT_TRUE(Until([&] { return done == 1; }));
}

TEST_F(UpdateUiMainTest, WithoutANetworkTheRetryPageShowsAndTheRetryWorksOnceItIsBack) {
    const auto saved = DeviceFacts::isNetworkAvailable;
    DeviceFacts::isNetworkAvailable = [] { return false; };
    server->SetUpdateInfo(testsupport::GameServerFixture::kNothingToUpdate);
    Show();
    EXPECT_TRUE(Showing(Screen().updateErrorPage()));
    EXPECT_EQ(Label(Screen().updateErrorPage(), "contentLbl"), "t1462");
    frames.Step(10);
    EXPECT_EQ(server->AcceptedCount(), 0);
    DeviceFacts::isNetworkAvailable = saved;
    Press(Screen().updateErrorPage(), "retryBtn");
    ASSERT_TRUE(Until([&] { return done == 1; }));
}

// The notice's body leaves the text as it is unless it says "true" with a
// content.
TEST_F(UpdateUiMainTest, OnlyAUsableClientNoticeReplacesTheText) {
    for (const std::string body :
         {R"({"status":"false","content":"x"})", R"({"status":"true","content":""})", "not json", "{}"}) {
        SCOPED_TRACE(body);
        testsupport::HttpServer notices;
        notices.Get(".*",
                    [&](const testsupport::HttpServer::Request&, testsupport::HttpServer::Response& res) {
                        res.set_content(body, "application/json");
                    });
        notices.Start();
        engine::Settings::SetValue(UpdateErrorPage::kNoticeHostSetting,
                                   "http://127.0.0.1:" + std::to_string(notices.Port()));
        UseUpdateServer(GameServer::FreePort());
        Show();
        ASSERT_TRUE(Until([&] { return Showing(Screen().updateErrorPage()); }));
        ASSERT_TRUE(Until([&] { return !Screen().updateErrorPage().fetching(); }));
        EXPECT_EQ(Label(Screen().updateErrorPage(), "contentLbl"), "t1462");
        UpdateUiMain::Hide();
        frames.Step();
    }
}

TEST_F(UpdateUiMainTest, NoticesAreShownLastToFirstAndAnEmptyListIsSkipped) {
    server->SetNotice(
        R"({"error_code":0,"notices":[{"title":"A","content":"first"},{"title":"","content":"no title"},
                                                    {"title":"B","content":"second"}]})");
    server->SetUpdateInfo(testsupport::GameServerFixture::kNothingToUpdate);
    Show();
    ASSERT_TRUE(Until([&] { return Showing(Screen().noticePage()); }));
    EXPECT_EQ(Label(Screen().noticePage(), "contentLbl"), "B\n second\n\nA\n first\n\n");
    EXPECT_TRUE(log.Contains("UpdateUiMain.NoticeBeforeLoginCb"));
    EXPECT_TRUE(log.Contains("notices count:3"));
    frames.Step(30);
    EXPECT_EQ(done, 0) << "the user reads first";
    Press(Screen().noticePage(), "okBtn");
    EXPECT_TRUE(Showing(Screen().checkingPage()));
    ASSERT_TRUE(Until([&] { return done == 1; }));

    // Once per process: a later screen asks for the update info at once.
    UpdateSystem::instance().ResetForTests();
    server->SetNotice(R"({"error_code":0,"notices":[]})");
    Show();
    ASSERT_TRUE(Until([&] { return done == 2; }));
    EXPECT_TRUE(log.Contains("登录前公告为空，不展示"));
}

// At the start a resource update downloads without a question, shows its
// text on the progress page, and installs at once.
TEST_F(UpdateUiMainTest, AStartupResourceUpdateDownloadsAndInstallsWithoutAQuestion) {
    testsupport::HttpServer tlog;
    std::mutex mutex;
    std::vector<std::string> posts;
    tlog.Post(".*", [&](const testsupport::HttpServer::Request& req, testsupport::HttpServer::Response& res) {
        std::lock_guard lock(mutex);
        posts.push_back(req.path + "?" + req.body);
        res.set_content("ok", "text/plain");
    });
    tlog.Start();
    UseUpdateServer(server.port(), tlog.Port());
    int reports = 0;
    EventDispatcher::instance().Regist(
        "MODULE_EXT_DOWNLOAD_ING", MyEventHandler::Lambda(this, "ing", [&](const engine::ValueList& args) {
            EXPECT_EQ(args.at(0).AsInt(), 0);
            ++reports;
        }));
    Offer(1, 1, "new fish");
    Show();
    ASSERT_TRUE(Until([&] { return done == 1 || Showing(Screen().updatingPage()); }));
    EXPECT_EQ(Label(Screen().updatingPage(), "contentLbl"), "new fish");
    EXPECT_FALSE(Showing(Screen().updateInfoPage())) << "no question";
    ASSERT_TRUE(Until([&] { return done == 1; }));
    EventDispatcher::instance().UnRegist("MODULE_EXT_DOWNLOAD_ING", HandlerKey{this, "lambda:ing"});
    EXPECT_GE(reports, 1);
    EXPECT_TRUE(log.Contains("Installer ExtractAllFiles Ok"));
    EXPECT_TRUE(log.Contains("UpdateUiMain.InstallFinish"));
    EXPECT_EQ(testsupport::ReadText(persistent() / "res/fresh.txt"), "fresh");
    EXPECT_FALSE(UpdateSystem::instance().isUpdating());
    frames.Step(60);
    EXPECT_EQ(done, 1);
    ASSERT_TRUE(Until([&] {
        std::lock_guard lock(mutex);
        return !posts.empty();
    }));
    std::lock_guard lock(mutex);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].rfind("/idipfinish_update_game?", 0), 0u) << posts[0];
    EXPECT_NE(posts[0].find("version=1.0.0.0"), std::string::npos) << posts[0];
    EXPECT_NE(posts[0].find("device_id="), std::string::npos);
    EXPECT_NE(posts[0].find("promote_channel="), std::string::npos);
}

// Outside the start a resource update is offered; after its download the
// finish page installs it and the quit page ends the application.
TEST_F(UpdateUiMainTest, OutsideTheStartAnInstalledUpdateEndsOnTheQuitPage) {
    Offer(1, 1, "");
    Show(false);
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateInfoPage()); }));
    EXPECT_EQ(Label(Screen().updateInfoPage(), "contentLbl"), "t1461");
    auto* version = Screen().instance()->GetComponent<WidgetSlot>();
    EXPECT_TRUE(version->GetObj<engine::SceneObject>("version")->activeSelf());
    EXPECT_EQ(version->GetObj<engine::UILabel>("oldVerLbl")->text, "1.0.0.0");
    EXPECT_EQ(version->GetObj<engine::UILabel>("newVerLbl")->text, "1.0.0.1");
    Press(Screen().updateInfoPage(), "okBtn");
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateFinishPage()); }));
    Press(Screen().updateFinishPage(), "okBtn");
    ASSERT_TRUE(Until([&] { return Showing(Screen().quitGamePage()); }));
    EXPECT_FALSE(engine::Application::isQuitRequested());
    Press(Screen().quitGamePage(), "okBtn");
    EXPECT_TRUE(engine::Application::isQuitRequested());
    EXPECT_EQ(done, 0);
}

TEST_F(UpdateUiMainTest, AMustUpdateHasNoCancelAndACentredOk) {
    Offer(3, 2, "must");
    Show();
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateInfoPage()); }));
    EXPECT_FALSE(Screen().updateInfoPage().cancelVisible());
    engine::SceneObject* ok = Widget(Screen().updateInfoPage(), "okBtn");
    EXPECT_EQ(ok->transform().localPosition().x, 0.0f);
    EXPECT_EQ(ok->transform().localPosition().y, -120.0f);
}

// Declining an optional update lets the start go on, and the screen is not
// shown again in this process.
TEST_F(UpdateUiMainTest, DecliningAnOptionalUpdateSkipsTheScreenForTheProcess) {
    Offer(3, 1, "optional");
    Show();
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateInfoPage()); }));
    EXPECT_TRUE(Screen().updateInfoPage().cancelVisible());
    Press(Screen().updateInfoPage(), "cancleBtn");
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(UpdateUiMain::skipFlag);
    Show();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(UpdateUiMain::current(), nullptr);
}

TEST_F(UpdateUiMainTest, AFullPackageOffersTheStoreAndAStoreAddressTheSdkPage) {
    Offer(2, 1, "");
    Show();
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateInfoPage()); }));
    EXPECT_EQ(Label(Screen().updateInfoPage(), "contentLbl"), "t1464");
    Press(Screen().updateInfoPage(), "okBtn");
    // The store page of the app, asked of the phone's Java helper.
    EXPECT_EQ(engine::android::JavaSide::CallCount("com.kelvora.orbsdk.AppMiscHelper", "GotoAppStore"), 1);
    UpdateUiMain::Hide();
    frames.Step();

    engine::android::JavaSide::ClearCalls();
    Reply({{"error_code", 0}, {"attach_msg", Manifest(1)}, {"market_url", "https://store/fish"}});
    Show();
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateInfoPage()); }));
    EXPECT_EQ(Label(Screen().updateInfoPage(), "contentLbl"), "t1465");
    EXPECT_TRUE(log.Contains("JumStoreUrl, url: https://store/fish"));
    EXPECT_EQ(Downloader::Find(-1), nullptr) << "no download";
    Press(Screen().updateInfoPage(), "okBtn");
    // The SDK's update page opens the address through the platform.
    EXPECT_EQ(engine::Application::lastOpenedURL(), "https://store/fish");
    Press(Screen().updateInfoPage(), "cancleBtn");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(UpdateUiMain::skipFlag);
}

// A stalled download shows its progress; a download failure, then the
// update server's loss, show their errors.
TEST_F(UpdateUiMainTest, ProgressLabelsThenTheDownloadErrorAndTheLossOfTheServer) {
    host.SetBehaviour("/res.zip", {PackageHost::Mode::StallAfter, 10, 0, -1});
    Downloader::Create(-1)->SetWorkerTimeouts(2000, 300);
    Offer(1);
    Show();
    ASSERT_TRUE(Until([&] { return Label(Screen().updatingPage(), "fileLbl") == "1/1"; }));
    const std::string size = UpdatingPage::SizeText(static_cast<std::int64_t>(package.size()));
    EXPECT_EQ(Label(Screen().updatingPage(), "downSizeLbl"), "10B/" + size);
    const float ratio = 10.0f / static_cast<float>(package.size());
    EXPECT_EQ(Label(Screen().updatingPage(), "percentLbl"),
              fmt::format("{}%", std::floor(static_cast<double>(ratio) * 1000.0) / 10.0));
    auto* slider = Widget(Screen().updatingPage(), "slider")->GetComponent<engine::UISlider>();
    EXPECT_FLOAT_EQ(slider->value(), ratio);

    // The read time-out fails the attempt.
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateErrorPage()); }));
    EXPECT_EQ(Label(Screen().updateErrorPage(), "contentLbl"), "t1453");
    host.SetBehaviour("/res.zip", {PackageHost::Mode::StallAfter, 10, 0, -1});

    // The server goes while the update runs.
    UpdateUiMain::current()->updateErrorPage().Hide();
    server->Stop();
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateErrorPage()); }));
    EXPECT_EQ(Label(Screen().updateErrorPage(), "contentLbl"), "t1463");
    EXPECT_EQ(done, 0);
}

// The worker tells the handler of each md5 check on its thread; the next
// frame shows the md5 page over the others. A wrong file is a download error.
TEST_F(UpdateUiMainTest, TheMd5PageShowsAtTheNextFrameAndAWrongFileIsADownloadError) {
    server->SetUpdateInfo(R"({"error_code":2})");
    Show();
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateErrorPage()); }));
    Screen().handler()->OnMd5Check(std::nullopt);
    EXPECT_FALSE(Showing(Screen().md5CheckingPage()));
    frames.Step();
    EXPECT_TRUE(Showing(Screen().md5CheckingPage()));
    EXPECT_FALSE(Showing(Screen().updateErrorPage()));
    Screen().handler()->OnMd5Check(std::string("abc"));
    Screen().md5CheckingPage().Hide();
    frames.Step();
    EXPECT_FALSE(Showing(Screen().md5CheckingPage())) << "hiding clears the pending check";
    UpdateUiMain::Hide();
    frames.Step();

    host.SetBehaviour("/res.zip", {PackageHost::Mode::WrongBytes, 0, 0, -1});
    Offer(1);
    Show();
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateErrorPage()); }));
    EXPECT_EQ(Label(Screen().updateErrorPage(), "contentLbl"), "t1453");
    EXPECT_TRUE(log.Contains("server md5: "));
    EXPECT_EQ(done, 0);
}

// The scripts run the screen again and ask its pages' two questions.
TEST_F(UpdateUiMainTest, TheScriptsReachRunGetExtIdAndHideOtherUi) {
    server->SetUpdateInfo(R"({"error_code":2})");
    Show();
    ASSERT_TRUE(Until([&] { return Showing(Screen().updateErrorPage()); }));
    engine::LuaState state;
    RegisterUpdateScripts(state);
    state.SetGlobal("screen", engine::Value(&Screen()));
    auto r = state.DoString("screen:HideOtherUi(); return screen:GetExtId()");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].AsInt(), 0);
    EXPECT_FALSE(Showing(Screen().updateErrorPage()));
    server->SetUpdateInfo(testsupport::GameServerFixture::kNothingToUpdate);
    state.SetGlobal("ran", engine::Value(0));
    state.DoString("screen:Run(function() ran = ran + 1 end, true)");
    EXPECT_TRUE(Showing(Screen().checkingPage()));
    ASSERT_TRUE(Until([&] { return state.DoString("return ran")[0].AsInt() == 1; }));
}

TEST(UpdatingPageTest, SizesAndTheOneWaitingRecord) {
    EXPECT_EQ(UpdatingPage::SizeText(1536), "1.5KB");
    EXPECT_EQ(UpdatingPage::SizeText(1048576), "1MB");
    EXPECT_EQ(UpdatingPage::SizeText(1023), "1023B");
    EXPECT_EQ(UpdatingPage::SizeText(1024 * 1024 * 5 / 2), "2.5MB");
    EXPECT_EQ(UpdatingPage::Ratio({0, 1, 0, 10, 0}), 0.0f) << "no size: no ratio";
    UpdatingPage::Queue queue;
    queue.Offer({0, 2, 10, 10, 100});
    queue.Offer({0, 2, 10, 20, 100});
    EXPECT_EQ(queue.Take()->currentSize, 10) << "records that come while one waits are dropped";
    EXPECT_FALSE(queue.Take());
    queue.Offer({1, 2, 10, 30, 100});
    EXPECT_EQ(queue.Take()->currentSize, 30);
}

}  // namespace client::testing_res
