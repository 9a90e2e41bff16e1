// The SDK's web helpers against a loopback HTTP server, and its delayed call.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/assets/WebRequest.h"
#include "engine/core/Scene.h"
#include "foundation/Error.h"
#include "sdk/bridge/DelayCallObj.h"
#include "sdk/bridge/HttpReqObj.h"
#include "sdk/bridge/OrbSdkPostRequest.h"
#include "sdk/bridge/UrlQueryBuilder.h"
#include "sdk/bridge/Util.h"
#include "support/FrameDriver.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"

namespace {

using namespace client::OrbSdk;

// Every test gets a fresh server. Members are destroyed in reverse order, so the server, declared
// first, outlives the frame driver and the log capture.
class HttpHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        server.AddStockHandlers();
        server.Start();
    }
    testsupport::HttpServer server;
    testsupport::FrameDriver frames;
    testsupport::LogCapture logs;
};

// The counter is kept apart from the results because a second report with the same values would
// otherwise go unnoticed.
struct Report {
    int calls = 0;
    std::optional<std::string> error, text;
};

// The callback holds a reference, so the Report has to live until the request has answered; the
// tests step frames until then before leaving its scope.
HttpReqObj::Callback Into(Report& r) {
    return [&r](const std::optional<std::string>& e, const std::optional<std::string>& t) {
        ++r.calls;
        r.error = e;
        r.text = t;
    };
}

// Each outcome fills exactly one of the two optionals: success gives a text and no error, while a
// 404 or a refused connection gives a non-empty error and no text.
TEST_F(HttpHelpers, ARequestReportsOnceAndGoes) {
    struct Case {
        const char* name;
        HttpMethod method;
        std::string url;
        bool ok;
        std::string text;
    };
    engine::WebForm form;
    form.AddField("name", "x y&z");
    form.AddField("n", 7);
    for (const Case& c : {
             Case{"get", HttpMethod::GET, server.Url("/text"), true, "hello from the test server"},
             Case{"form", HttpMethod::POST, server.Url("/form/fields"), true, R"({"n":"7","name":"x y&z"})"},
             Case{"not found", HttpMethod::GET, server.Url("/status/404"), false, ""},
             Case{"refused", HttpMethod::GET, testsupport::HttpServer::ClosedPortUrl("/text"), false, ""},
         }) {
        Report r;
        // The form is passed in every case, including the GET ones, which must succeed or fail by
        // their url alone.
        Util::Request(c.method, c.url, &form, Into(r));
        ASSERT_NE(engine::Scene::Find(HttpReqObj::kObjectName), nullptr) << c.name;
        ASSERT_TRUE(frames.StepUntilAnswered([&] { return r.calls > 0; })) << c.name;
        // The extra frames leave time for an unwanted second report and for the request's scene
        // object to be destroyed, which the next two checks look at.
        frames.Step(3);
        EXPECT_EQ(r.calls, 1) << c.name;
        EXPECT_EQ(engine::Scene::Find(HttpReqObj::kObjectName), nullptr) << c.name;
        if (c.ok) {
            EXPECT_FALSE(r.error) << c.name;
            ASSERT_TRUE(r.text) << c.name;
            // JSON answers are compared after parsing, so key order and spacing in the server's
            // reply do not matter.
            if (c.text.front() == '{')
                EXPECT_EQ(nlohmann::json::parse(*r.text), nlohmann::json::parse(c.text)) << c.name;
            else
                EXPECT_EQ(*r.text, c.text) << c.name;
        } else {
            ASSERT_TRUE(r.error) << c.name;
            EXPECT_FALSE(r.error->empty()) << c.name;
            EXPECT_FALSE(r.text) << c.name;
        }
    }
    Report none;
    try {
        // An empty url is refused by an exception in the call itself, before any scene object is
        // made, so there is nothing left to clean up and no callback to wait for.
        HttpReqObj::Request(HttpMethod::GET, "", nullptr, Into(none));
        ADD_FAILURE() << "an empty url was taken";
    } catch (const client::Error& e) {
        EXPECT_STREQ(e.what(), "url is empty");
    }
    EXPECT_EQ(engine::Scene::Find(HttpReqObj::kObjectName), nullptr);
}

// The address tells the server which content type to expect. The last case sends JSON where XML is
// expected and gets 415, which proves that the server really compares. A kind of "text" goes out
// as application/xml.
TEST_F(HttpHelpers, APostSendsTheContentTypeOfItsKind) {
    struct Case {
        std::string kind, type;
        std::int64_t code;
    };
    for (const Case& c : {Case{"json", "application/json", 200}, Case{"xml", "application/xml", 200},
                          Case{"text", "application/xml", 200}, Case{"json", "application/xml", 415}}) {
        int calls = 0;
        // The mark for "not answered" is -1, since 0 is a real result: the code reported when no
        // connection was made.
        std::int64_t code = -1;
        std::optional<std::string> text;
        OrbSdkPostRequest::Post(server.Url("/post?type=" + c.type), c.kind, "<a>1</a>",
                                [&](std::int64_t k, const std::optional<std::string>& t) {
                                    ++calls;
                                    code = k;
                                    text = t;
                                });
        ASSERT_TRUE(frames.StepUntilAnswered([&] { return calls > 0; })) << c.kind;
        frames.Step(3);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(code, c.code) << c.kind << " as " << c.type;
        // The body is echoed only with 200; for any other code used here the text is absent, not
        // empty.
        EXPECT_EQ(text, c.code == 200 ? std::optional<std::string>("<a>1</a>") : std::nullopt) << c.kind;
        EXPECT_EQ(engine::Scene::Find(OrbSdkPostRequest::kObjectName), nullptr);
    }
    std::int64_t code = -1;
    OrbSdkPostRequest::PostXml(testsupport::HttpServer::ClosedPortUrl("/post"), "<a/>",
                               [&](std::int64_t k, const std::optional<std::string>&) { code = k; });
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return code != -1; }));
    EXPECT_EQ(code, 0);
}

TEST(SdkUrls, BuildUrlSkipsUnsetValuesAndChecksItsPairs) {
    // The pair for b disappears completely because its value is empty, and c is still joined with
    // a single "&".
    EXPECT_EQ(Util::BuildUrl("http://h/p", {"a", "1", "b", "", "c", "3"}), "http://h/p?a=1&c=3");
    EXPECT_EQ(Util::BuildUrl("http://h/p", {}), "http://h/p");
    EXPECT_EQ(Util::BuildUrl("http://h/p", {"q", "a b&c"}), "http://h/p?q=a%20b%26c");
    // Returns the exception's text, or "no error" when nothing was thrown, so a missing exception
    // shows up as a mismatch instead of passing silently.
    auto message = [](const std::string& base, const std::vector<std::string>& pairs) {
        try {
            Util::BuildUrl(base, pairs);
        } catch (const client::Error& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message("http://h/p", {"a", "1", "b"}), "BuildUrl: kvpairs.Length%2 != 2");
    EXPECT_EQ(message("", {"a", "1"}), "BuildUrl:baseUrl is Empty");
    // A base that has its query already goes on with "&"; keys are escaped too.
    EXPECT_EQ(UrlQueryBuilder("http://h/p?x=1").AddParam("a", "1").AddParam("k y", "2").ToString(),
              "http://h/p?x=1&a=1&k%20y=2");
    // Append extends the path before any parameter is added. The skipped parameter must not use up
    // the "?", so b becomes the first one.
    EXPECT_EQ(UrlQueryBuilder("http://h/").Append("p").AddParamIfSet("a", "").AddParam("b", "2").ToString(),
              "http://h/p?b=2");

    // Every byte is escaped, letters included, as two lower-case hex digits. Byte 0x05 needs its
    // leading zero, and 0xe4 must be treated as unsigned to give %e4.
    EXPECT_EQ(Util::UrlEncodeAll("abc"), "%61%62%63");
    EXPECT_EQ(Util::UrlEncodeAll(std::string("\x05 \xe4", 3)), "%05%20%e4");
}

TEST(SdkDelayCall, RunsOnceOnTheNextFrameAndGoesEvenWhenItThrows) {
    // Each step advances the clock by 0.1 seconds; the delays below are counted in these steps.
    testsupport::FrameDriver frames(0.1f);
    testsupport::LogCapture logs;
    EXPECT_EQ(DelayCallObj::Call(nullptr, 0), nullptr);
    int ran = 0;
    ASSERT_NE(DelayCallObj::Call([&] { ++ran; }, 0), nullptr);
    // Even a delay of 0 does not run the action inside Call; it waits for the next frame.
    EXPECT_EQ(ran, 0);
    frames.Step();
    EXPECT_EQ(ran, 1);
    frames.Step(3);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(engine::Scene::Find(DelayCallObj::kObjectName), nullptr);

    // After two steps 0.2 seconds have passed, short of 0.25, so nothing runs; the third brings
    // 0.3 and fires the action.
    DelayCallObj::Call([&] { ++ran; }, 0.25f);
    frames.Step(2);
    EXPECT_EQ(ran, 1);
    frames.Step();
    EXPECT_EQ(ran, 2);

    // The exception is caught and logged. The object must go all the same, or it would remain in
    // the scene after its only action had failed.
    DelayCallObj::Call([] { throw std::runtime_error("the action failed"); }, 0);
    frames.Step(2);
    EXPECT_EQ(engine::Scene::Find(DelayCallObj::kObjectName), nullptr);
    EXPECT_TRUE(logs.Contains("the action failed"));
}

}  // namespace
