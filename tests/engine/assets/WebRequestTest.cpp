/*
 * Drives requests against a local HTTP server, and against files on disk, and checks what a caller
 * sees once they end. A request is built, configured, sent and then polled through IsDone; result,
 * body, headers and error are read after that poll has returned true. Failures are expected as
 * state on the request (IsError, GetResult, Error), not as exceptions, with the setter for request
 * headers as the exception to this. The fixture gives the HTTP tests a fresh server, while the
 * header parser and file tests run without one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/assets/WebRequest.h"
#include "support/HttpServer.h"

using engine::Bytes;
using engine::WebForm;
using engine::WebRequest;
using namespace std::chrono_literals;

namespace {

class WebRequestTest : public ::testing::Test {
protected:
    // Routes are registered before the server starts, so the first request already finds them.
    // GoogleTest builds a new fixture for each test, so routes added inside one test don't reach
    // another.
    void SetUp() override {
        server_.AddStockHandlers();
        server_.Start();
    }

    // Polls as a routine would each frame; the transfer itself runs on its
    // own thread, so this waits on wall-clock time (bounded).
    static bool Await(WebRequest& r, std::chrono::milliseconds limit = 10s) {
        // The steady clock can't be set back or forward, so a change of system time neither
        // shortens nor stretches the limit.
        auto end = std::chrono::steady_clock::now() + limit;
        // IsDone is what publishes a finished transfer, so this loop drives the request and
        // doesn't merely watch it. It runs before the limit is checked, so a request that has
        // already ended counts as done even with a limit of zero.
        while (!r.IsDone()) {
            // Reports the timeout as a value; callers wrap the call in ASSERT_TRUE, which leaves
            // the test before results that don't exist yet are read.
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Destroyed after the test body has returned, so it outlives the requests, which are locals
    // there.
    testsupport::HttpServer server_;
};

TEST_F(WebRequestTest, GetCompletesOnlyThroughThePollingCall) {
    auto r = WebRequest::Get(server_.Url("/text"));
    EXPECT_FALSE(r->IsDone());  // not sent yet
    r->Send();
    std::this_thread::sleep_for(50ms);  // the worker may well be finished by now
    // Nothing has called IsDone since Send, so the result must still be InProgress even if the
    // worker finished during the sleep. An IsDone call added above this line would defeat the
    // check.
    EXPECT_EQ(r->GetResult(), WebRequest::Result::InProgress);
    EXPECT_TRUE(r->Text().empty());
    ASSERT_TRUE(Await(*r));
    EXPECT_EQ(r->GetResult(), WebRequest::Result::Success);
    EXPECT_FALSE(r->IsError());
    EXPECT_EQ(r->ResponseCode(), 200);
    EXPECT_EQ(r->Text(), "hello from the test server");
    EXPECT_EQ(r->Error(), "");
    // Response headers are found whatever the case of the name asked for.
    EXPECT_EQ(r->GetResponseHeader("content-TYPE"), "text/plain");
    EXPECT_FLOAT_EQ(r->DownloadProgress(), 1.0f);
    EXPECT_TRUE(r->IsDone());  // stays done
}

TEST_F(WebRequestTest, BytesRangeHeadersAndRedirects) {
    auto all = WebRequest::Get(server_.Url("/bytes"));
    all->Send();
    ASSERT_TRUE(Await(*all));
    // Fatal on purpose: the next line indexes byte 255, which exists only if the size is right.
    ASSERT_EQ(all->Data().size(), 256u);
    EXPECT_EQ(all->Data()[255], 255);
    EXPECT_EQ(all->DownloadedBytes(), 256u);
    EXPECT_EQ(all->TotalBytes(), 256);

    auto part = WebRequest::Get(server_.Url("/bytes"));
    // Both ends of the range are included: 10 to 19 gives ten bytes, and the status becomes 206
    // instead of 200. In this body the byte at index i has the value i, so the values show which
    // part arrived.
    part->SetRange(10, 19);
    part->Send();
    ASSERT_TRUE(Await(*part));
    EXPECT_EQ(part->ResponseCode(), 206);
    EXPECT_EQ(part->Data(), (Bytes{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));

    auto headers = WebRequest::Get(server_.Url("/headers"));
    headers->SetRequestHeader("X-Test", "first");
    headers->SetRequestHeader("x-test", "yes");  // replaces, whatever the case
    headers->Send();
    ASSERT_TRUE(Await(*headers));
    auto j = nlohmann::json::parse(headers->Text());
    // The echoed name may come back in either spelling, so both are tried; if neither is there the
    // result is an empty string and the check fails.
    EXPECT_EQ(j.value("X-Test", j.value("x-test", "")), "yes");
    // A line break inside a value would end the header and begin another one on the wire, so the
    // setter throws at once and the value never waits for Send.
    EXPECT_THROW(headers->SetRequestHeader("X-Bad", "a\r\nInjected: 1"), std::invalid_argument);

    auto moved = WebRequest::Get(server_.Url("/redirect"));
    moved->Send();
    ASSERT_TRUE(Await(*moved));
    // The redirect is followed within the same request: status and body are those of the final
    // page, not of the 3xx answer.
    EXPECT_EQ(moved->ResponseCode(), 200);
    EXPECT_EQ(moved->Text(), "hello from the test server");
}

TEST_F(WebRequestTest, PostsFormsInOrderJsonAndRawBodies) {
    WebForm form;
    // "b" is added before "a" so that a form which sorted its fields would fail the comparison
    // below.
    form.AddField("b", "2");
    form.AddField("a", "x y&z");
    form.AddField("名", "值");
    form.AddField("type", 5);
    auto r = WebRequest::Post(server_.Url("/form"), form);
    r->Send();
    ASSERT_TRUE(Await(*r));
    // Names and values are percent-encoded as UTF-8 bytes: the space becomes %20 and not a plus
    // sign, the ampersand %26 so that it can't split the field, and the one-character name its
    // three bytes E5 90 8D. The integer 5 is sent as its decimal text.
    EXPECT_EQ(r->Text(), "b=2&a=x%20y%26z&%E5%90%8D=%E5%80%BC&type=5");
    EXPECT_EQ(r->GetResponseHeader("X-Content-Type"), "application/x-www-form-urlencoded");

    auto json = WebRequest::PostJson(server_.Url("/json"), R"({"k":"v","n":1})");
    json->Send();
    ASSERT_TRUE(Await(*json));
    EXPECT_EQ(json->Text(), R"({"k":"v","n":1})");
    EXPECT_EQ(json->GetResponseHeader("Content-Type"), "application/json");

    auto raw = WebRequest::Post(server_.Url("/json"), "<a/>", "text/xml");
    raw->Send();
    ASSERT_TRUE(Await(*raw));
    EXPECT_EQ(raw->Text(), "<a/>");
    EXPECT_EQ(raw->GetResponseHeader("Content-Type"), "text/xml");
}

TEST_F(WebRequestTest, MultipartFormCarriesTextAndFileParts) {
    WebForm form;
    form.AddField("type", "file");
    // The length is given because the content starts with a zero byte; without it the string would
    // end there and be empty. It counts 2 control bytes and the 9 characters of the log line.
    std::string content("\x00\x01log line\n", 11);
    form.AddBinaryData("log_file", Bytes(content.begin(), content.end()), "Ann_202435789.dat");
    form.AddBinaryData("pic", Bytes{'P', 'N', 'G'}, "a.png", "image/png");
    auto r = WebRequest::Post(server_.Url("/multipart"), form);  // files make it multipart
    r->Send();
    ASSERT_TRUE(Await(*r));
    ASSERT_FALSE(r->IsError()) << r->Error();
    auto j = nlohmann::json::parse(r->Text());
    // rfind with position 0 tests for a prefix; the boundary that follows is left open.
    EXPECT_EQ(j["content_type"].get<std::string>().rfind("multipart/form-data; boundary=", 0), 0u);
    auto& parts = j["parts"];
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(parts[0]["name"], "type");
    EXPECT_EQ(parts[0]["content"], "file");
    EXPECT_EQ(parts[0]["filename"], "");
    EXPECT_EQ(parts[1]["name"], "log_file");
    EXPECT_EQ(parts[1]["filename"], "Ann_202435789.dat");
    // No type was passed for this file, so the part falls back to the generic binary type.
    EXPECT_EQ(parts[1]["content_type"], "application/octet-stream");
    EXPECT_EQ(parts[1]["content"].get<std::string>(), content);
    EXPECT_EQ(parts[2]["content_type"], "image/png");

    WebForm textOnly;
    textOnly.AddField("type", "file");
    // A form with only text fields goes out URL-encoded through Post, as the form test shows;
    // PostMultipart forces the multipart format even without files.
    auto forced = WebRequest::PostMultipart(server_.Url("/multipart"), textOnly);
    forced->Send();
    ASSERT_TRUE(Await(*forced));
    EXPECT_EQ(nlohmann::json::parse(forced->Text())["parts"].size(), 1u);
}

TEST_F(WebRequestTest, HttpErrorStatusesAreErrorsWithTheirBody) {
    for (int status : {400, 404, 500, 503}) {
        auto r = WebRequest::Get(server_.Url("/status/" + std::to_string(status)));
        r->Send();
        ASSERT_TRUE(Await(*r));
        EXPECT_TRUE(r->IsError()) << status;
        // ProtocolError means a response did arrive, which is why the status code and body stay
        // readable, unlike with ConnectionError.
        EXPECT_EQ(r->GetResult(), WebRequest::Result::ProtocolError);
        EXPECT_EQ(r->ResponseCode(), status);
        EXPECT_NE(r->Error().find(std::to_string(status)), std::string::npos) << r->Error();
        EXPECT_EQ(r->Text(), "status " + std::to_string(status));
    }
    // Success isn't tied to status 200 alone.
    auto ok = WebRequest::Get(server_.Url("/status/204"));
    ok->Send();
    ASSERT_TRUE(Await(*ok));
    EXPECT_FALSE(ok->IsError());
}

TEST_F(WebRequestTest, UnreachableHostTimeOutAndAbortAreConnectionErrors) {
    // Finds a port with no listener: a second server starts, tells its port and is destroyed at
    // the end of the block, so the connection below is refused.
    int deadPort;
    {
        testsupport::HttpServer gone;
        gone.Start();
        deadPort = gone.Port();
    }
    auto refused = WebRequest::Get("http://127.0.0.1:" + std::to_string(deadPort) + "/text");
    refused->Send();
    ASSERT_TRUE(Await(*refused));
    EXPECT_EQ(refused->GetResult(), WebRequest::Result::ConnectionError);
    EXPECT_FALSE(refused->Error().empty());
    // No response came, so there is no status to report and the code stays 0.
    EXPECT_EQ(refused->ResponseCode(), 0);
    EXPECT_FALSE(refused->TimedOut());

    auto slow = WebRequest::Get(server_.Url("/slow?ms=5000"));
    // The handler would answer after 5 seconds, so ending in under 4 can only be the work of the
    // timeout.
    slow->SetTimeout(1);
    auto start = std::chrono::steady_clock::now();
    slow->Send();
    ASSERT_TRUE(Await(*slow));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    EXPECT_TRUE(slow->IsError());
    EXPECT_TRUE(slow->TimedOut());
    EXPECT_FALSE(slow->Error().empty());

    auto aborted = WebRequest::Get(server_.Url("/slow?ms=5000"));
    aborted->Send();
    // Gives the transfer time to begin, so that Abort hits a request in flight. The 2 second wait
    // is shorter than the handler's delay, so a request that ignored Abort would fail here.
    std::this_thread::sleep_for(20ms);
    aborted->Abort();
    ASSERT_TRUE(Await(*aborted, 2s));
    EXPECT_EQ(aborted->Error(), "Request aborted");

    auto early = WebRequest::Get(server_.Url("/text"));
    // An abort before Send is remembered: Send doesn't clear it, and the request still ends
    // through the usual polling, with the same error and no body.
    early->Abort();
    early->Send();
    ASSERT_TRUE(Await(*early));
    EXPECT_EQ(early->Error(), "Request aborted");
    EXPECT_TRUE(early->Text().empty());

    // Only web schemes go to the network (files are read by the request itself).
    for (const char* url : {"nosuch://example/x", "dict://127.0.0.1/x", "gopher://127.0.0.1/x"}) {
        // Neither Get nor Send throws for a scheme that isn't accepted; the refusal is read after
        // polling like other errors.
        auto bad = WebRequest::Get(url);
        bad->Send();
        ASSERT_TRUE(Await(*bad));
        EXPECT_TRUE(bad->IsError()) << url;
        EXPECT_FALSE(bad->Error().empty()) << url;
    }

    // Dropping a request in flight returns at once.
    start = std::chrono::steady_clock::now();
    {
        // The request is destroyed at the closing brace without having been polled. Its destructor
        // must not wait for the 5 second answer, or the 1 second bound below fails.
        auto dropped = WebRequest::Get(server_.Url("/slow?ms=5000"));
        dropped->Send();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
}

TEST_F(WebRequestTest, BodiesLargerThanTheLimitEndAsErrors) {
    // Both handlers capture this string by reference, so it has to stay alive while they serve
    // requests.
    const std::string body(5000, 'x');
    server_.Get("/sized", [&](const auto&, auto& res) { res.set_content(body, "text/plain"); });
    // No length given up front: the limit is found while receiving.
    server_.Get("/chunked", [&](const auto&, auto& res) {
        res.set_chunked_content_provider("text/plain", [&](size_t offset, httplib::DataSink& sink) {
            if (offset < body.size()) {
                // Sends 1000 bytes per call: offsets 0 to 4000 give five writes, and the sixth
                // call, at 5000, ends the body. The size must stay a multiple of 1000, or the last
                // write would read past the end of the string.
                sink.write(body.data() + offset, 1000);
            } else {
                sink.done();
            }
            // Returning true keeps the transfer going; false would cancel it.
            return true;
        });
    });
    for (const char* path : {"/sized", "/chunked"}) {
        auto small = WebRequest::Get(server_.Url(path));
        // One byte less than the body, while the second request allows exactly its size: the limit
        // itself is still accepted.
        small->SetMaxBodySize(4999);
        small->Send();
        ASSERT_TRUE(Await(*small)) << path;
        EXPECT_TRUE(small->IsError()) << path;
        EXPECT_EQ(small->Error(), "Response body larger than 4999 bytes") << path;
        // Part of the body may remain after the error, but no more than the limit.
        EXPECT_LE(small->Data().size(), 4999u) << path;

        auto fits = WebRequest::Get(server_.Url(path));
        fits->SetMaxBodySize(5000);
        fits->Send();
        ASSERT_TRUE(Await(*fits)) << path;
        EXPECT_FALSE(fits->IsError()) << path << ": " << fits->Error();
        EXPECT_EQ(fits->Text(), body) << path;
    }
    // Reads only the default limit; this request isn't sent, so its URL doesn't matter.
    EXPECT_EQ(WebRequest::Get("x")->MaxBodySize(), WebRequest::kDefaultMaxBodyBytes);
}

TEST(WebRequestHeaderTest, HeaderLinesSplitIntoLowerCaseNameAndTrimmedValue) {
    struct Case {
        const char* line;
        bool header;
        const char* name;
        const char* value;
    };
    // The first colon splits the line, so "X-A:b:c" gives the name "x-a" and the value "b:c". An
    // empty value is valid, an empty name isn't, and a status line is rejected because it has no
    // colon.
    const Case cases[] = {
        {"Content-Type: text/plain\r\n", true, "content-type", "text/plain"},
        {"X-A:b:c", true, "x-a", "b:c"},
        {"  Spaced  :  v  \r\n", true, "spaced", "v"},
        {"Empty:", true, "empty", ""},
        {"HTTP/1.1 200 OK\r\n", false, "", ""},
        {"\r\n", false, "", ""},
        {"no colon here", false, "", ""},
        {": nameless", false, "", ""},
    };
    for (const auto& c : cases) {
        std::string name, value;
        EXPECT_EQ(WebRequest::ParseHeaderLine(c.line, name, value), c.header) << c.line;
        // For a line that isn't a header only the return value counts; what the two outputs then
        // hold is not checked.
        if (!c.header) continue;
        EXPECT_EQ(name, c.name) << c.line;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

TEST(WebRequestFileTest, ReadsFileUrlsAndPlainPaths) {
    auto dir = std::filesystem::temp_directory_path() /
               ("webrequest-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    // The space in the folder name is there to tell an escaped URL from a raw path.
    std::filesystem::create_directories(dir / "sub dir");
    auto file = dir / "sub dir" / "cfg_setting.txt";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before a request reads it.
    std::ofstream(file, std::ios::binary) << "{\"channel\":\"test\"}";

    // Stands in for the fixture's helper, which a plain TEST can't use; it gives up after 5000
    // sleeps of at least 1 ms.
    auto Await = [](WebRequest& r) {
        for (int i = 0; i < 5000 && !r.IsDone(); ++i) std::this_thread::sleep_for(1ms);
        return r.IsDone();
    };
    // Three spellings of one file: a URL with the space as %20, a bare path, and a URL with the
    // space left as it is.
    for (std::string url : {"file://" + (dir.string() + "/sub%20dir/cfg_setting.txt"), file.string(),
                            "file://" + file.string()}) {
        auto r = WebRequest::Get(url);
        r->Send();
        ASSERT_TRUE(Await(*r)) << url;
        EXPECT_FALSE(r->IsError()) << url << ": " << r->Error();
        EXPECT_EQ(r->Text(), "{\"channel\":\"test\"}") << url;
    }
    auto missing = WebRequest::Get("file://" + (dir / "nothing.txt").string());
    missing->Send();
    ASSERT_TRUE(Await(*missing));
    EXPECT_TRUE(missing->IsError());
    EXPECT_NE(missing->Error().find("nothing.txt"), std::string::npos);
    EXPECT_TRUE(missing->Text().empty());

    auto tooLarge = WebRequest::Get(file.string());
    // The file has 18 bytes, so a limit of 5 shows that the body limit holds for local files too.
    tooLarge->SetMaxBodySize(5);
    tooLarge->Send();
    ASSERT_TRUE(Await(*tooLarge));
    EXPECT_TRUE(tooLarge->IsError());
    EXPECT_NE(tooLarge->Error().find("(larger than 5 bytes)"), std::string::npos) << tooLarge->Error();

    // A path that exists but names a folder must end as an error, not as an empty success.
    auto folder = WebRequest::Get(dir.string());
    folder->Send();
    ASSERT_TRUE(Await(*folder));
    EXPECT_TRUE(folder->IsError());
    std::filesystem::remove_all(dir);
}

}  // namespace
