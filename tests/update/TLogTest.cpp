/*
 * Sends TLog event reports to a local HTTP server and checks path, body and log lines. A report
 * takes its address from the server list, creates a scene object named TLog and posts from a
 * worker thread; the object goes away once the answer has been handled. The server's handler and
 * the test share the list of posts under one mutex. Reports without an address or without fields
 * must end in a log line and leave no object behind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "startup/res/ParamMgr.h"
#include "support/FrameDriver.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "update/GameServerMgr.h"
#include "update/ServerCfg.h"
#include "update/TLog.h"
#include "update/VersionMgr.h"

using client::TLog;

namespace {

struct Post {
    std::string path;
    std::string body;
};

// An event-report endpoint on loopback, and the server list that names it.
class TLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs on a thread of the server, so it takes the lock before it touches posts or answer.
        // The post is recorded even when the path contains fail, which lets a test wait for a
        // request that is answered with 500.
        server.Post("/idip(.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m);
            posts.push_back({req.path, req.body});
            if (req.path.find("fail") != std::string::npos)
                res.status = 500;
            else
                res.set_content(answer, "text/plain");
        });
        server.Start();
        UseIdipUrl(server.Url("/idip/"));
        engine::Application::SetDeviceUniqueIdentifier("dev-1");
        client::VersionMgr::data().aResIdentifer = "1.0.3";
        client::ParamMgr::param = std::make_shared<client::AppParam>();
        // Read from AppParam and not written out, so the expected bodies follow its default
        // channel.
        channel = client::ParamMgr::param->channelName();
    }
    void TearDown() override {
        client::QUpdater::ServerCfg::instance().Initialize(nullptr);
        client::ParamMgr::param.reset();
        engine::Application::Reset();
    }

    // Lists a single environment, 61, and puts it in force. url goes into the XML as it is, so it
    // may not contain quotes or an ampersand. The document is destroyed on return, so ServerCfg
    // has to take what it needs during Initialize.
    static void UseIdipUrl(const std::string& url) {
        auto doc = engine::XmlDocument::Parse(
            "<root><server_config type=\"61\" name=\"Facebook_Dev\" group=\"1\"><game_server>"
            "<item ip=\"127.0.0.1\" port=\"7011\" idip_url=\"" +
            url + "\" platform=\"0\"/></game_server></server_config></root>");
        ASSERT_NE(doc, nullptr);
        client::QUpdater::ServerCfg::instance().Initialize(doc.get());
        client::QUpdater::GameServerMgr::instance().SetCurServerEnvi(61);
    }

    // Steps frames until the posts have arrived and their objects are gone;
    // the request runs on a worker thread, so a little real time passes
    // between frames (bounded at about five seconds).
    bool StepUntilDone(size_t postCount) {
        // Both conditions count: a post reaches the server before the client has its answer, and
        // the log lines are complete only once the object is gone. posts grows through the whole
        // test, so postCount is a running total. The caller must not hold m, which is locked here.
        return frames.StepUntilAnswered([&] {
            std::lock_guard lock(m);
            return posts.size() >= postCount && !engine::Scene::FindPath("TLog");
        });
    }

    testsupport::FrameDriver frames;
    testsupport::HttpServer server;
    std::mutex m;
    std::vector<Post> posts;
    std::string answer = "accepted";
    std::string channel;
};

}  // namespace

TEST_F(TLogTest, EachReportPostsItsFieldsInOrder) {
    struct Case {
        std::function<void()> report;
        std::string path;
        std::string body;
    };
    // The body is compared as one string, so a change in field order fails too: start_game begins
    // with the device, open_login_ui with the version.
    std::vector<Case> cases = {
        {[] { TLog::ReportStartGame(); }, "/idip/start_game",
         "device_id=dev-1&promote_channel=" + channel + "&platid=1"},
        {[] { TLog::ReportFinishUpdateGame(); }, "/idip/finish_update_game",
         "device_id=dev-1&promote_channel=" + channel + "&version=1.0.3"},
        {[] { TLog::ReportLoadResPackage("fish_res"); }, "/idip/load_res_package",
         "res_name=fish_res&version=1.0.3&device_id=dev-1"},
        {[] { TLog::ReportOpenLoginUi(); }, "/idip/open_login_ui", "version=1.0.3&device_id=dev-1"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].path);
        // One capture per round, so a line from the report before cannot count for this one.
        testsupport::LogCapture log;
        cases[i].report();
        // Checked before a frame is stepped, so the report call itself has to create the object.
        ASSERT_NE(engine::Scene::FindPath("TLog"), nullptr);
        ASSERT_TRUE(StepUntilDone(i + 1));
        {
            // Released at the end of this block, before the next round waits and locks m again.
            std::lock_guard lock(m);
            EXPECT_EQ(posts[i].path, cases[i].path);
            EXPECT_EQ(posts[i].body, cases[i].body);
        }
        EXPECT_TRUE(log.Contains("TLog post url:" + server.Url(cases[i].path)));
        EXPECT_TRUE(log.Contains("TLog on resp: accepted"));
        EXPECT_TRUE(log.Contains("TLog.SendPost Ok"));
    }
}

TEST_F(TLogTest, FailedPostIsLoggedWithItsAddress) {
    testsupport::LogCapture log;
    answer.clear();
    // The event name becomes the end of the path, and the fail in it makes the server answer 500.
    TLog::StartSend("fail_event", {{"a", "1"}});
    ASSERT_TRUE(StepUntilDone(1));
    EXPECT_TRUE(log.Contains("TLog.SendPost Error,"));
    EXPECT_TRUE(log.Contains(", url: " + server.Url("/idip/fail_event")));
    EXPECT_FALSE(log.Contains("TLog.SendPost Ok"));
}

TEST_F(TLogTest, MissingReportAddressDropsTheEvent) {
    // There are two ways to have no address: the entry for 61 lists none, or the environment in
    // force is not in the list. url only picks the way and labels the trace.
    for (const std::string& url : {std::string(""), std::string("none")}) {
        SCOPED_TRACE(url);
        testsupport::LogCapture log;
        if (url.empty())
            UseIdipUrl("");
        else
            client::QUpdater::GameServerMgr::instance().SetCurServerEnvi(63);  // no such environment
        TLog::ReportOpenLoginUi();
        EXPECT_TRUE(log.Contains("idipUrl IsNullOrEmpty"));
        EXPECT_EQ(engine::Scene::FindPath("TLog"), nullptr);
    }
    std::lock_guard lock(m);
    EXPECT_TRUE(posts.empty());
}

TEST_F(TLogTest, PostWithoutFieldsIsAnError) {
    testsupport::LogCapture log;
    auto* obj = engine::SceneObject::Create("TLog");
    // SendPost is called on a hand-made object to reach the case of no fields at all. The error
    // has to be logged within the call, and the object must be gone one frame later.
    obj->AddComponent<TLog>()->SendPost(server.Url("/idip/x"), std::nullopt);
    EXPECT_TRUE(log.Contains("TLog.SendPost Error, no data"));
    frames.Step();
    EXPECT_EQ(engine::Scene::FindPath("TLog"), nullptr);
}
