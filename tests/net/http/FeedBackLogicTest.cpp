#include <gtest/gtest.h>

#include <mutex>

#include "HttpTestUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/l10n/I18NS.h"
#include "net/http/FeedBackLogic.h"
#include "support/FrameDriver.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"

using client::FeedBackLogic;

namespace {

class FeedBackLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        client::XmlCfgUtil::SetTableTextProvider(
            [](bool, const std::string& name) -> std::optional<std::string> {
                if (name != "i18nAppStrings") return std::nullopt;
                return std::string(
                    R"(<root><item key="843" value="Thanks!"/><item key="844" value="Not sent"/></root>)");
            });
        client::I18NS::instance().ResetForTests();
        client::I18NS::instance().Load();
        server.Post("/feedback", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m);
            bodies.push_back(req.body);
            res.set_content(R"({"status":0,"msg":"ok"})", "application/json");
        });
        server.Post("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content(R"({"status":-3})", "application/json");
        });
        server.Start();
    }
    void TearDown() override {
        client::XmlCfgUtil::SetTableTextProvider(nullptr);
        client::I18NS::instance().ResetForTests();
    }

    std::vector<std::string> Tips() { return tips.Tips(); }
    httptest::TipRecorder tips;
    bool RunnerGone() { return engine::Scene::FindPath("FeedBackRunner") == nullptr; }

    testsupport::HttpServer server;
    testsupport::FrameDriver frames;
    std::mutex m;
    std::vector<std::string> bodies;
};

TEST_F(FeedBackLogicTest, PostsTheFieldsAndShowsTheSuccessTip) {
    testsupport::LogCapture log;
    FeedBackLogic::Fields fields{{"content", engine::Value("hello")},
                                 {"type", engine::Value(5.0)},  // a script number
                                 {"uid", engine::Value(std::int64_t{4294967297})},
                                 {"vip", engine::Value(true)},
                                 {"ratio", engine::Value(0.5)}};
    FeedBackLogic::StartSend(server.Url("/feedback"), fields);
    EXPECT_TRUE(log.Contains("post url:" + server.Url("/feedback")));
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return RunnerGone(); }));
    std::lock_guard lock(m);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], "content=hello&type=5&uid=1");  // 64-bit narrowed to 32; others left out
    EXPECT_TRUE(log.Contains(R"(on resp: {"status":0,"msg":"ok"})"));
    EXPECT_TRUE(log.Contains("FeedBackLogic.SendPost Ok"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"Thanks!"});
}

TEST_F(FeedBackLogicTest, AFailedPostShowsOnlyTheFailureTip) {
    testsupport::LogCapture log;
    FeedBackLogic::StartSend(server.Url("/broken"), FeedBackLogic::Fields{{"content", engine::Value("x")}});
    FeedBackLogic::StartSend("http://127.0.0.1:1/feedback", FeedBackLogic::Fields{});
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return RunnerGone(); }));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Not sent", "Not sent"}));
    EXPECT_EQ(log.Count("FeedBackLogic.SendPost Error,"), 2u);
    EXPECT_FALSE(log.Contains("FeedBackLogic.SendPost Ok"));
}

TEST_F(FeedBackLogicTest, MissingFieldsAreLoggedAndTheRunnerGoes) {
    testsupport::LogCapture log;
    FeedBackLogic::StartSend(server.Url("/feedback"), std::nullopt);
    frames.Step();
    EXPECT_TRUE(log.Contains("FeedBackLogic.SendPost Error, no data"));
    EXPECT_TRUE(RunnerGone());
    EXPECT_TRUE(Tips().empty());
}

}  // namespace
