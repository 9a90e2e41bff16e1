#include <gtest/gtest.h>

#include <optional>

#include "HttpTestUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "net/http/HttpRequest.h"
#include "net/http/WWWRequest.h"
#include "support/FrameDriver.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"

using client::HttpRequest;
using client::WWWRequest;

namespace {

class HttpRequestTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.AddStockHandlers();
        // Tells how it was asked: method and content type, then the body.
        auto echo = [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.method + " " + req.get_header_value("Content-Type") + " " + req.body,
                            "text/plain");
        };
        server_.Get("/method", echo);
        server_.Post("/method", echo);
        server_.Start();
    }

    struct Answer {
        std::string error, text;
    };

    testsupport::HttpServer server_;
    testsupport::FrameDriver frames_;
};

TEST_F(HttpRequestTest, GetAndJsonPostRoundTripsThenTheObjectGoes) {
    std::optional<Answer> get, post, empty;
    ASSERT_NE(HttpRequest::StartRequest(server_.Url("/text"), "",
                                        [&](auto& e, auto& t) {
                                            get = {e, t};
                                        }),
              nullptr);
    EXPECT_NE(engine::Scene::FindPath("HttpRequestObj"), nullptr);
    HttpRequest::StartRequest(server_.Url("/method"), R"({"a":"é"})", [&](auto& e, auto& t) {
        post = {e, t};
    });
    HttpRequest::StartRequest(server_.Url("/method"), "", [&](auto& e, auto& t) { empty = {e, t}; });
    ASSERT_TRUE(httptest::StepUntilAnswered(frames_, [&] { return get && post && empty; }));
    EXPECT_EQ(get->error, "");
    EXPECT_EQ(get->text, "hello from the test server");
    EXPECT_EQ(post->error, "");
    EXPECT_EQ(post->text, R"(POST application/json {"a":"é"})");
    EXPECT_EQ(empty->text, "GET  ");  // an empty body is a GET, not an empty POST
    frames_.Step();
    EXPECT_EQ(engine::Scene::FindPath("HttpRequestObj"), nullptr);
}

TEST_F(HttpRequestTest, ErrorsReachTheCallbackAsErrors) {
    std::optional<Answer> refused, status;
    HttpRequest::StartRequest("http://127.0.0.1:1/nothing", "", [&](auto& e, auto& t) { refused = {e, t}; });
    HttpRequest::StartRequest(server_.Url("/status/500"), "", [&](auto& e, auto& t) { status = {e, t}; });
    ASSERT_TRUE(httptest::StepUntilAnswered(frames_, [&] { return refused && status; }));
    EXPECT_NE(refused->error, "");
    EXPECT_EQ(refused->text, "");
    EXPECT_NE(status->error.find("500"), std::string::npos);
    EXPECT_EQ(status->text, "");
    frames_.Step();
    EXPECT_EQ(engine::Scene::FindPath("HttpRequestObj"), nullptr);
}

TEST_F(HttpRequestTest, AnEmptyUrlDoesNothing) {
    bool called = false;
    EXPECT_EQ(HttpRequest::StartRequest("", "{}", [&](auto&, auto&) { called = true; }), nullptr);
    frames_.Step(3);
    EXPECT_FALSE(called);
    EXPECT_EQ(engine::Scene::FindPath("HttpRequestObj"), nullptr);
}

TEST_F(HttpRequestTest, AFailingCallbackIsLoggedAndTheObjectStillGoes) {
    testsupport::LogCapture log;
    bool called = false;
    HttpRequest::StartRequest(server_.Url("/text"), "", [&](auto&, auto&) {
        called = true;
        throw std::runtime_error("callback broke");
    });
    ASSERT_TRUE(httptest::StepUntilAnswered(frames_, [&] { return called; }));
    frames_.Step();
    EXPECT_TRUE(log.Contains("callback broke"));
    EXPECT_EQ(engine::Scene::FindPath("HttpRequestObj"), nullptr);
}

struct WwwAnswer {
    bool ok, timedOut;
    std::string text;
    float at;
};

TEST_F(HttpRequestTest, WwwRequestSucceedsAndFailsAtOnce) {
    testsupport::LogCapture log;
    frames_.SetDt(0.005f);
    std::optional<WwwAnswer> good, bad;
    WWWRequest::StartRequest(server_.Url("/text"), [&](bool ok, bool to, auto& t) {
        good = {ok, to, t, engine::Time::time()};
    });
    EXPECT_TRUE(log.Contains("WWWRequest,url: " + server_.Url("/text")));
    WWWRequest::StartRequest(server_.Url("/status/404"), [&](bool ok, bool to, auto& t) {
        bad = {ok, to, t, engine::Time::time()};
    });
    ASSERT_TRUE(httptest::StepUntilAnswered(frames_, [&] { return good && bad; }));
    EXPECT_TRUE(good->ok);
    EXPECT_FALSE(good->timedOut);
    EXPECT_EQ(good->text, "hello from the test server");
    EXPECT_FALSE(bad->ok);
    EXPECT_FALSE(bad->timedOut);
    EXPECT_NE(bad->text.find("404"), std::string::npos);
    frames_.Step();
    EXPECT_EQ(engine::Scene::FindPath("WWWRequestGo"), nullptr);
}

TEST_F(HttpRequestTest, WwwRequestTimesOutOnFrameTimeAsAFailure) {
    frames_.SetDt(0.25f);
    std::optional<WwwAnswer> slow;
    WWWRequest::StartRequest(server_.Url("/slow?ms=12000"), [&](bool ok, bool to, auto& t) {
        slow = {ok, to, t, engine::Time::time()};
    });
    // Frame time only: these frames take no wall time to speak of.
    for (int i = 0; i < 60 && !slow; ++i) frames_.Step();
    ASSERT_TRUE(slow);
    EXPECT_FALSE(slow->ok);  // a time-out is never a success
    EXPECT_TRUE(slow->timedOut);
    EXPECT_NE(slow->text, "slow");
    EXPECT_GT(slow->at, 10.0f);
    EXPECT_LE(slow->at, 11.0f);
    frames_.Step();
    EXPECT_EQ(engine::Scene::FindPath("WWWRequestGo"), nullptr);
}

TEST_F(HttpRequestTest, WwwRequestOnAnExistingComponentKeepsItsObject) {
    auto* obj = engine::SceneObject::Create("Mine");
    auto* request = obj->AddComponent<WWWRequest>();
    std::optional<WwwAnswer> answer;
    request->Run(server_.Url("/text"), [&](bool ok, bool to, auto& t) { answer = {ok, to, t, 0}; });
    ASSERT_TRUE(httptest::StepUntilAnswered(frames_, [&] { return answer.has_value(); }));
    EXPECT_TRUE(answer->ok);
    frames_.Step();
    EXPECT_NE(engine::Scene::FindPath("Mine"), nullptr);
}

}  // namespace
