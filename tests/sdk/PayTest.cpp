// Store and channel payments against our loopback game server: the orders
// it opens, the Java pay tool's answers, the channel's pay page in the web
// view, and every way a purchase ends.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "SdkWorld.h"
#include "engine/android/JavaSide.h"
#include "engine/android/WebViewObject.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "net/socket/ClientNet.h"
#include "net/socket/NetMsgDispatcher.h"
#include "sdk/bridge/PlatformSdkModules.h"
#include "support/GameServerFixture.h"

using namespace client;
using namespace client::OrbSdk;
using engine::android::JavaSide;
using gameserver::PayDesk;

namespace {

// The payTool states decide how each product ends: 1001 with 0 succeeds, 1002 with 101 ends in the
// text of string 490, and 1003 with 5 ends as code 1303. closeAfterFrames matters too, because the
// Kirip purchase test waits for its result without closing the page itself.
constexpr const char* kPhone = R"({"classes":{"com.kelvora.orbsdk.OrbSdkApi":{},
  "com.android.trivialdrivesample.util.PayTool":{}},
  "payTool":{"ready":true,"frames":1,"states":{"1001":0,"1002":101,"1003":5}},"webView":{"closeAfterFrames":3}})";

// A connected client with the SDK set up and the routes' handlers in.
class PayTest : public ::testing::Test {
protected:
    // The order matters: the client is connected before the SDK starts, and the login event comes
    // last because it is what sets up the pay routes. A failed ASSERT here makes gtest skip the
    // test body, though TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        ClientNet::Initialize();
        ClientNet::instance()->Connect("127.0.0.1", server.port(), false);
        ASSERT_TRUE(world.frames.StepUntilAnswered([] { return ClientNet::instance()->IsConnected(); }));
        SdkFacade::Init();
        EventDispatcher::instance().DispatchEvent("LOGIN_OPENID2_SUCC");
    }
    void TearDown() override {
        // SetUp may have stopped before the client existed, hence the check. The server and world
        // members are still alive here, since gtest destroys the fixture after TearDown.
        if (ClientNet::instance()) engine::DestroyImmediate(ClientNet::instance()->sceneObject());
    }
    // Pays and steps until the route answers.
    std::optional<PayResult> Pay(bool google, std::int32_t product, const std::string& addition = "{}",
                                 const std::string& phoneId = "") {
        // Stays empty when the limit of 5000 runs out without an answer, so callers assert the
        // optional before they read the result.
        std::optional<PayResult> got;
        auto done = [&](const PayResult& r) { got = r; };
        if (google)
            pay.GooglePay(product, 60, addition, "", done);
        else
            pay.KiripPay(product, 120, addition, "web", phoneId, done);
        world.frames.StepUntilAnswered([&] { return got.has_value(); }, 5000);
        return got;
    }
    int Requests(const std::string& name) { return server->RequestCount(name); }

    // Declared first, so the phone profile is in place before the server and the pay module are
    // built, and it outlives both on destruction.
    sdktest::SdkWorld world{kPhone};
    testsupport::GameServerFixture server;
    Nerio::OrbSdkPlatformSdkPay pay;
};

TEST_F(PayTest, AGooglePurchaseRunsFromTheOrderToItsConsumption) {
    auto r = Pay(true, 1001);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isOk);
    // The record is not limited to one Java class, so the loop picks out the pay tool's calls and
    // writes each as text that can be compared in order.
    auto calls = JavaSide::Calls();
    std::vector<std::string> tool;
    for (const auto& c : calls)
        if (c.className == GooglePayAndroid::kPayToolClass)
            tool.push_back(c.method + "(" + c.Arg(0) + "," + c.Arg(1) + ")");
    // Matching the whole list also proves that no call ran twice: the purchase is started with
    // order O1, and the same id is consumed at the end.
    EXPECT_EQ(tool, (std::vector<std::string>{"InitPayTool(nullo,GooglePayAndroid)", "BugProduct(1001,O1)",
                                              "DeleteOrder(O1,)"}));
    EXPECT_EQ(Requests("google_pay_end"), 1);
    for (const auto& line : world.logs.Texts()) EXPECT_EQ(line.find("receipt:"), std::string::npos) << line;
}

TEST_F(PayTest, TheRoutesAreSetUpOnTheFirstLoginOnly) {
    // SetUp already sent this event once, so a repeated set-up would show below as a second
    // handler or a second InitPayTool call.
    EventDispatcher::instance().DispatchEvent("LOGIN_OPENID2_SUCC");
    EXPECT_EQ(NetMsgDispatcher::HandlerCount(NetMsgDispatcher::Response, "google_pay_begin"), 1u);
    EXPECT_EQ(NetMsgDispatcher::HandlerCount(NetMsgDispatcher::Response, "kirip_pay_end"), 1u);
    EXPECT_EQ(JavaSide::CallCount(GooglePayAndroid::kPayToolClass, "InitPayTool"), 1);
    EXPECT_EQ(world.logs.Count("kirip pay init"), 2u) << "once by the manager, once by the route's set-up";
}

// Rows with 1001 fail at the server, at the order's begin or at its end check, while 1002 and 1003
// fail in the Java tool's answer. For example, 1003 answers state 5, becomes code 1303, finds no
// text of its own and so reads "unknow error_code: 1303".
TEST_F(PayTest, TheGoogleFailureTable) {
    struct Case {
        std::int32_t product;
        PayDesk::Mode mode;
        std::string desc;
        // Whether the order is deleted in the pay tool although the payment failed: end errors 4
        // and 7 delete it, 9 leaves it, and failures before the end check delete nothing.
        bool consumed;
    };
    const Case cases[] = {
        {1001, PayDesk::Mode::BeginError, "pay_begin:error5", false},
        {1002, PayDesk::Mode::Normal, I18NS::GetStr(490), false},
        {1003, PayDesk::Mode::Normal, "unknow error_code: 1303", false},
        {1001, PayDesk::Mode::EndError4, "check pay order error:4", true},
        {1001, PayDesk::Mode::EndError7, "check pay order error:7", true},
        {1001, PayDesk::Mode::EndError9, "check pay order error:9", false},
    };
    for (const Case& c : cases) {
        // One server and one call record serve the whole table, so each case sets its own mode and
        // clears the calls; otherwise a DeleteOrder from an earlier row would be counted again.
        server->Pay().SetMode(c.mode);
        JavaSide::ClearCalls();
        auto r = Pay(true, c.product);
        ASSERT_TRUE(r) << c.desc;
        EXPECT_FALSE(r->isOk) << c.desc;
        EXPECT_FALSE(r->isCanclled) << c.desc;
        EXPECT_EQ(r->descStr, c.desc);
        EXPECT_EQ(r->needShowDesc, r->descStr.empty()) << "set only when no text was found";
        EXPECT_EQ(JavaSide::CallCount(GooglePayAndroid::kPayToolClass, "DeleteOrder"), c.consumed ? 1 : 0)
            << c.desc;
    }
}

TEST_F(PayTest, UnreadablePurchaseAnswersFinishTheOrder) {
    auto* google = GooglePayAndroid::instance();
    for (const char* text :
         {"not json", R"({"state":"0","OrderID":"O9"})", R"({"state":"x","OrderID":"O9","SignData":"s"})"}) {
        std::optional<std::int32_t> code;
        google->Pay(1001, 1, "{}", "", [&](const ISdkPayResult& r) { code = r.code; });
        // No frame is stepped after Pay, so this text reaches the order ahead of any reply that
        // needs a frame.
        google->OrderMessage(text);
        ASSERT_TRUE(code) << text;
        // The third text is the one holding "x": its fields are all there but the state is no
        // number, which gives 1303. Text that is not JSON, or an answer without SignData, gives
        // 1304.
        EXPECT_EQ(*code, std::string(text).find("\"x\"") != std::string::npos ? 1303 : 1304) << text;
        EXPECT_FALSE(google->pending());
    }
}

TEST_F(PayTest, ASecondPayDropsTheFirstCompletion) {
    auto* google = GooglePayAndroid::instance();
    int first = 0, second = 0;
    google->Pay(1001, 1, "{}", "", [&](const ISdkPayResult&) { ++first; });
    // Replaces the completion held from the first call without telling the first caller.
    google->Pay(1001, 1, "{}", "", [&](const ISdkPayResult&) { ++second; });
    world.frames.StepUntilAnswered([&] { return second > 0; });
    // Extra frames after the second completion, so that a late answer to the first order would
    // still be counted.
    world.frames.Step(10);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(PayTest, ABeginReplyWithoutItsOrderIsAnError) {
    // The begin reply reports success, 0, yet lacks order_id. Both routes must stop there with
    // their own code, before the store purchase starts or the pay page opens.
    server->Pay().SetMode(PayDesk::Mode::BeginEmpty);
    for (bool google : {true, false}) {
        std::optional<std::int32_t> code;
        auto done = [&](const ISdkPayResult& r) { code = r.code; };
        if (google)
            GooglePayAndroid::instance()->Pay(1001, 1, "{}", "", done);
        else
            KiripPayAndroid::instance()->Pay(2001, 1, "{}", "web", "", done);
        ASSERT_TRUE(world.frames.StepUntilAnswered([&] { return code.has_value(); }));
        EXPECT_EQ(*code, google ? 1300 : 1400);
    }
    EXPECT_TRUE(world.logs.Contains("google_pay_begin answered 0 without order_id"));
    EXPECT_TRUE(world.logs.Contains("kirip_pay_begin answered 0 without order_id"));
    EXPECT_EQ(JavaSide::CallCount(GooglePayAndroid::kPayToolClass, "BugProduct"), 0);
    EXPECT_FALSE(UniWebRoot::pageOpen());
}

TEST_F(PayTest, AKiripPurchaseOpensThePageAndAsksTheServerWhenItCloses) {
    auto r = Pay(false, 2001);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isOk);
    EXPECT_TRUE(server->Pay().PageFetched("K1"));
    EXPECT_EQ(Requests("kirip_pay_end"), 1);
    EXPECT_TRUE(world.logs.Contains("Kirip Pay Finished!!"));
    // The order's facts went to the server; the payer's stay out of the log.
    auto begin = server->Requests();
    // extern_info travels as JSON text inside the request, so it is parsed again before its fields
    // can be checked.
    nlohmann::json ext;
    for (const auto& q : begin)
        if (q.name == "kirip_pay_begin")
            ext = nlohmann::json::parse(SpObject::GetString(q.value, "extern_info"));
    EXPECT_EQ(ext["mobile"], "0900000000") << "the default payer's number for an empty phone id";
    EXPECT_EQ(ext["gold"], 120);
    // The equality above would also accept 120.0, because nlohmann compares numbers across types;
    // this check pins the integer form.
    EXPECT_TRUE(ext["gold"].is_number_integer());
    EXPECT_EQ(ext["channel"], "web");
    EXPECT_FALSE(world.logs.Contains("payer@example.invalid"));
    EXPECT_FALSE(world.logs.Contains("0900000000"));
    // A later page that is no payment page asks nothing when it closes.
    UniWebRoot::LoadUrl("http://127.0.0.1:1/none");
    UniWebRoot::CloseUrl();
    // Gives a wrongly sent end request time to arrive; the count must stay at the one from the
    // purchase.
    world.frames.Step(5);
    EXPECT_EQ(Requests("kirip_pay_end"), 1);
}

TEST_F(PayTest, TheKiripFailureTable) {
    server->Pay().SetMode(PayDesk::Mode::BeginError);
    auto r = Pay(false, 2001);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->descStr, "pay_begin:error5");
    EXPECT_FALSE(UniWebRoot::pageOpen());
    // A page that fails to load stays open without LoadOK; closing it still
    // ends the order, which the server never saw paid: 3.
    server->Pay().SetMode(PayDesk::Mode::PageFails);
    std::optional<PayResult> got;
    pay.KiripPay(2001, 1, "{}", "web", "0911", [&](const PayResult& p) { got = p; });
    ASSERT_TRUE(world.frames.StepUntilAnswered([] { return UniWebRoot::pageOpen(); }));
    // Waits until one load is counted and none is under way, so a view that has not begun loading
    // does not pass.
    ASSERT_TRUE(world.frames.StepUntilAnswered([] {
        auto* view = UniWebRoot::Instance()->webView();
        return view && !view->loading() && view->loads() == 1;
    }));
    EXPECT_FALSE(UniWebRoot::Instance()->LoadOK());
    EXPECT_TRUE(world.logs.Contains("Something wrong in webview loading: "));
    UniWebRoot::CloseUrl();
    ASSERT_TRUE(world.frames.StepUntilAnswered([&] { return got.has_value(); }));
    EXPECT_EQ(got->descStr, "check pay order error:3");
    // The refused order before it sent no end request, so this single one belongs to the page that
    // failed.
    EXPECT_EQ(Requests("kirip_pay_end"), 1);
}

TEST(PayTexts, PayErrTextAndTheServerCodes) {
    EXPECT_EQ(PayErrText(205), I18NS::GetStr(489) + ":(205)");
    // Codes 205 and 220 share string 489 but differ in form: the first puts a colon before the
    // bracket, the second does not.
    EXPECT_EQ(PayErrText(220), I18NS::GetStr(489) + "(220)");
    EXPECT_EQ(PayErrText(230), "unknow error_code: 230");
    EXPECT_EQ(PayErrText(1303), "unknow error_code: 1303");
    EXPECT_EQ(PayErrText(235), "realName:2");
    EXPECT_EQ(PayErrText(0), "");
    testsupport::LogCapture logs;
    // Server codes are translated into the client's own range: 3 becomes 203, an unknown 30 passes
    // through unchanged with a log line, and 0 stays 0 for success.
    EXPECT_EQ(SdkPayService::GetPayQueryPayErrCode(3), 203);
    EXPECT_EQ(SdkPayService::GetPayQueryPayErrCode(30), 30);
    EXPECT_TRUE(logs.Contains("OrbPay.GetPayQueryPayErrCode,Unknown error_code:30"));
    EXPECT_EQ(SdkPayService::GetPayQueryPayErrCode(0), 0);
    EXPECT_TRUE(IsPayErr(1404));
    EXPECT_FALSE(IsPayErr(240));
}

}  // namespace

namespace {

TEST_F(PayTest, TheServerRefusesALoginWithoutAnOpenId) {
    std::optional<std::int32_t> code;
    // Sent straight through the socket client, past the SDK, so the empty openid reaches the
    // server as it is.
    ClientNet::instance()->SendWithHandler(
        "login_openid2", SpObject::Table({"openid", ""}),
        [&](const std::string&, const SpObjectPtr& v) { code = SpObject::GetInt(v, "errorCode"); });
    ASSERT_TRUE(world.frames.StepUntilAnswered([&] { return code.has_value(); }));
    EXPECT_EQ(*code, gameserver::GameServer::kEmptyOpenIdCode);
}

}  // namespace
