// The platform SDK's roads in process on the packed sample: the scripts log
// in through the SDK and send its open id to our loopback game server, then
// buy one product by the store and one by the channel's pay page.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/android/JavaSide.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "engine/render/Shader.h"
#include "foundation/events/TimerThread.h"
#include "foundation/log/Logger.h"
#include "pack/Pack.h"
#include "sdk/bridge/SdkPay.h"
#include "startup/core/AppFacade.h"
#include "startup/lua/LuaManager.h"
#include "support/AndroidProfile.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/InProcessStart.h"
#include "support/Paths.h"
#include "support/SampleContent.h"
#include "support/TempDir.h"
#include "ui/panels/PanelMgr.h"
#include "ui/screens/UniWebRoot.h"

namespace fs = std::filesystem;
using engine::android::JavaSide;

namespace {

// Plays one whole session in a single test: start, SDK login, a store purchase and a channel
// purchase, driven frame by frame against local servers. This profile scripts the phone's side,
// and its user id and token are the values later expected in the server's login request. The run
// goes on until the last purchase reports, and only then are the steps judged, by the order of
// their lines in the captured log. The server's own records and the recorded Java calls confirm
// what the log claims.
constexpr const char* kPhone = R"({"classes":{"com.kelvora.orbsdk.OrbSdkApi":{},
  "com.kelvora.orbsdk.AppMiscHelper":{"IsNetworkAvailable":true},"com.android.trivialdrivesample.util.PayTool":{}},
  "payTool":{"ready":true,"frames":2,"defaultState":0},
  "facebook":{"login":"success","userId":"fb-e2e-7","token":"e2e-access-token","frames":2},
  "webView":{"closeAfterFrames":10}})";

// Searches from the given line on, that line included, and returns -1 when nothing matches. A
// failed earlier search can be passed on as the start: -1 is raised to 0, so the search covers the
// whole log. That is why callers also compare each index with the one before it.
int IndexOf(const std::vector<std::string>& lines, const std::string& text, int from = 0) {
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < lines.size(); ++i)
        if (lines[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

TEST(SdkRoad, TheSdkLoginAndOnePurchaseByEachRoute) {
    const fs::path builtin = testsupport::SourceDir() / "resources/builtin";
    std::string error;
    // Started before the content is prepared, because the preparation needs the server's port.
    // Standing outside the inner block, it also outlives the client.
    testsupport::GameServerFixture server;
    ASSERT_TRUE(testsupport::StartServerForInProcessStart(server, builtin, &error)) << error;
    testsupport::HttpServer web;
    web.AddStockHandlers();
    web.Start();
    testsupport::TempDir dir;
    ASSERT_TRUE(testsupport::PrepareInProcessStart(dir, builtin, server.port(), &error)) << error;
    testsupport::ScopedAndroidProfile phone(kPhone);

    testsupport::LogCapture log;
    {
        testsupport::FrameDriver frames(1.0f / 60.0f);
        engine::Template::LoadScene((builtin / "scenes/start.json").string());
        // The text stops short of the result, so a purchase that ends with isOk false also ends
        // the wait; the result is judged further down. The log is joined only if the assertion
        // fails.
        ASSERT_TRUE(frames.StepUntilAnswered([&] { return log.Contains("Shop: KiripPay purchase"); }, 30000))
            << "the purchases never ended:\n"
            << [&] {
                   std::string all;
                   for (const auto& l : log.Texts()) all += l + "\n";
                   return all;
               }();

        // One snapshot serves all the index comparisons, so the positions stay comparable while
        // the client logs on.
        const auto lines = log.Texts();
        const int sdk = IndexOf(lines, "Login: platform SDK login succeeded");
        const int request = IndexOf(lines, "Login: login_openid2 request");
        EXPECT_GE(sdk, 0);
        EXPECT_GT(request, sdk);
        auto requests = server->Requests();
        ASSERT_FALSE(requests.empty());
        // Other requests are passed over; a login must carry the user id and token from the phone
        // profile, which shows that the SDK's answer is what was sent.
        for (const auto& r : requests) {
            if (r.name != "login_openid2") continue;
            EXPECT_EQ(client::SpObject::GetString(r.value, "openid"), "fb-e2e-7");
            EXPECT_EQ(client::SpObject::GetString(r.value, "token"), "e2e-access-token");
        }

        // The store: begin, the tool's purchase, its answer, end, consumption.
        const int begin = IndexOf(lines, "order_id:O1 product_id1001");
        // Each search starts at the previous hit, so a matching line from before the purchase
        // began cannot stand in for a later step.
        const int order = IndexOf(lines, "getOrderMessage:", begin);
        const int end = IndexOf(lines, "google_pay_end", order);
        const int ok = IndexOf(lines, "Shop: GooglePay purchase done, isOk true", end);
        EXPECT_GE(begin, 0);
        EXPECT_GT(order, begin);
        EXPECT_GT(end, order);
        EXPECT_GT(ok, end);
        // Calls are flattened to method and two arguments, leaving out the tool's setup. Comparing
        // the whole list fails on a repeated, missing or reordered call. The blank after the
        // second O1 is the separator before an empty second argument.
        std::vector<std::string> tool;
        for (const auto& c : JavaSide::Calls())
            if (c.className == client::OrbSdk::GooglePayAndroid::kPayToolClass && c.method != "InitPayTool")
                tool.push_back(c.method + " " + c.Arg(0) + " " + c.Arg(1));
        EXPECT_EQ(tool, (std::vector<std::string>{"BugProduct 1001 O1", "DeleteOrder O1 "}));

        // The channel: its page fetched, closed by its own message, one end
        // request for K1, the confirmation.
        EXPECT_TRUE(server->Pay().PageFetched("K1"));
        const int close = IndexOf(lines, "UniWebRoot.OnReceivedMessage close");
        const int kirip = IndexOf(lines, "KiripPay kirip_pay_end order_id:K1", close);
        const int finished = IndexOf(lines, "Kirip Pay Finished!!", kirip);
        EXPECT_GT(close, 0);
        EXPECT_GT(kirip, close);
        EXPECT_GT(finished, kirip);
        // Searching from the finish line keeps the result tied to this payment.
        EXPECT_GT(IndexOf(lines, "Shop: KiripPay purchase done, isOk true", finished), finished);
        EXPECT_EQ(server->RequestCount("kirip_pay_end"), 1);

        // A notice page opened and closed later asks the server nothing.
        client::UniWebRoot::LoadUrl(web.Url("/notice"));
        frames.StepUntilAnswered([] { return client::UniWebRoot::Instance()->LoadOK(); });
        client::UniWebRoot::CloseUrl();
        // Thirty frames at 1/60 second give half a second in which an unwanted request could go
        // out. The count is cumulative, so it must still be 1 from the purchase.
        frames.Step(30);
        EXPECT_EQ(server->RequestCount("kirip_pay_end"), 1);

        // The log is read afresh here, so lines written while the notice page was open are checked
        // as well.
        for (const auto& line : log.Texts()) {
            EXPECT_EQ(line.find("e2e-access-token"), std::string::npos) << line;
            EXPECT_EQ(line.find("SignData\":\"cmVj"), std::string::npos) << line;
        }
        // No error of the SDK's roads (this run has no update bundles and no
        // report endpoint, whose errors are the start's own).
        for (const auto& e : log.Entries()) {
            if (e.text.find("LoadAssetBundle error") != std::string::npos ||
                e.text.find("TLog.SendPost Error") != std::string::npos)
                continue;
            EXPECT_EQ(e.text.find("LogError"), std::string::npos) << e.text;
        }

        // The client ends while the frame driver still exists; the reset below runs once the block
        // has destroyed the driver.
        testsupport::EndInProcessClient();
    }
    testsupport::ResetAfterInProcessStart();
}

}  // namespace
