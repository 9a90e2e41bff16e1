// The in-app web view over the game: its rectangle on the screen, one view
// with one set of handlers, a close that happens once, and the LINE share.
#include <gtest/gtest.h>

#include "engine/android/JavaSide.h"
#include "engine/android/WebViewObject.h"
#include "engine/core/Screen.h"
#include "foundation/events/EventDispatcher.h"
#include "support/AndroidProfile.h"
#include "support/FrameDriver.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/screens/UniWebRoot.h"

using client::UniWebRoot;
using engine::android::WebViewObject;

namespace {

// A fresh root, the page closes counted through the hook, a loopback web
// server, and the screen put back afterwards.
class UniWebRootTest : public ::testing::Test {
protected:
    void SetUp() override {
        UniWebRoot::ResetForTest();
        savedClosed_ = UniWebRoot::onPageClosed;
        // Set after the reset, so that closes counts only what the test itself closes.
        UniWebRoot::onPageClosed = [this] { ++closes; };
        web.AddStockHandlers();
        web.Start();
        engine::Screen::SetResolution(1280, 720);
    }
    void TearDown() override {
        // The hook goes back before the reset, as the counting lambda holds this fixture, which is
        // about to go.
        UniWebRoot::onPageClosed = savedClosed_;
        UniWebRoot::ResetForTest();
        engine::Screen::SetResolution(savedW_, savedH_);
    }
    WebViewObject* View() { return UniWebRoot::Instance()->webView(); }
    // Steps frames until the view has stopped loading. A failed load ends that way too, so success
    // has to be asked of LoadOK.
    bool Loaded() {
        return frames.StepUntilAnswered([this] { return View() && !View()->loading(); });
    }

    testsupport::FrameDriver frames;
    testsupport::LogCapture logs;
    testsupport::HttpServer web;
    int closes = 0;
    // Read when the fixture is built, before SetUp changes the resolution.
    int savedW_ = engine::Screen::width(), savedH_ = engine::Screen::height();
    std::function<void()> savedClosed_;
};

TEST_F(UniWebRootTest, TheDefaultRectangleScaledToTheScreen) {
    struct Case {
        int w, h, top, left, bottom, right;
    };
    // The expected insets fit a 1280 by 720 layout, scaled by the height and centred across the
    // width. At 2340 by 1080 the scale is 1.5: left is 230 * 1.5 = 345 plus half of the spare 420,
    // so 555. Bottom is 143 * 1.5 = 214.5, expected as 214.
    for (const Case& c : {Case{1280, 720, 60, 230, 143, 286}, Case{2340, 1080, 90, 555, 214, 639},
                          Case{1920, 1080, 90, 345, 214, 429}}) {
        engine::Screen::SetResolution(c.w, c.h);
        UniWebRoot::LoadUrl(web.Url("/notice"));
        const auto& in = View()->insets();
        EXPECT_EQ(in.top, c.top) << c.w;
        EXPECT_EQ(in.left, c.left) << c.w;
        EXPECT_EQ(in.bottom, c.bottom) << c.w;
        EXPECT_EQ(in.right, c.right) << c.w;
        UniWebRoot::CloseUrl();
    }
}

TEST_F(UniWebRootTest, ABorderGivenBeforeTheRootIsKeptAndStoredAbsolute) {
    // Each value works as a distance from the screen's centre, kept without its sign: at 1280 by
    // 720 the top inset is 360 - 100 = 260 and the left one 640 - 200 = 440.
    UniWebRoot::SetBoarder(-100, 200, -50, 300);
    EXPECT_EQ(UniWebRoot::border(), (std::array<float, 4>{100, 200, 50, 300}));
    UniWebRoot::LoadUrl(web.Url("/notice"));
    EXPECT_EQ(View()->insets().top, 260);
    EXPECT_EQ(View()->insets().left, 440);
    EXPECT_TRUE(logs.Contains("重设边界:"));
}

TEST_F(UniWebRootTest, TwoLoadsShareOneViewAndOneSetOfHandlers) {
    UniWebRoot::LoadUrl(web.Url("/notice"));
    WebViewObject* first = View();
    // Loads again without waiting for the first page. Handlers registered a second time would show
    // as a count of 2 below.
    UniWebRoot::LoadUrl(web.Url("/text"));
    EXPECT_EQ(View(), first);
    EXPECT_EQ(first->OnLoadComplete.Count(), 1u);
    EXPECT_EQ(first->OnReceivedMessage.Count(), 1u);
    ASSERT_TRUE(Loaded());
    EXPECT_TRUE(UniWebRoot::Instance()->LoadOK());
    EXPECT_TRUE(first->shown());
}

TEST_F(UniWebRootTest, ACloseMessageThenTheBackRequestCloseOnce) {
    UniWebRoot::LoadUrl(web.Url("/notice"));
    WebViewObject* view = View();
    view->SimulateMessage("webview://Close");
    EXPECT_TRUE(UniWebRoot::pageOpen()) << "paths are compared exactly";
    view->SimulateMessage("webview://close");
    EXPECT_FALSE(UniWebRoot::pageOpen());
    EXPECT_EQ(View(), nullptr);
    // No page is open now, so this request does not reach the hook again.
    UniWebRoot::CloseUrl();
    EXPECT_EQ(closes, 1);

    // The back request of the current view closes it and says so.
    UniWebRoot::LoadUrl(web.Url("/notice"));
    EXPECT_TRUE(View()->SimulateBackButton());
    EXPECT_EQ(closes, 2);
    // Three requests but two closes: the close message, the CloseUrl without a page, and the back
    // request.
    EXPECT_EQ(logs.Count("UniWebRoot._closeUrl!!!"), 3u);
}

TEST_F(UniWebRootTest, AFailedLoadLeavesTheViewWithoutLoadOK) {
    UniWebRoot::LoadUrl(web.Url("/status/500"));
    ASSERT_TRUE(Loaded());
    EXPECT_FALSE(UniWebRoot::Instance()->LoadOK());
    EXPECT_NE(View(), nullptr);
    EXPECT_TRUE(logs.Contains("Something wrong in webview loading: "));
    // A refresh needs a page that loaded well; after the 500 answer it is refused with a log line.
    UniWebRoot::RefreshUrl();
    EXPECT_TRUE(logs.Contains("UniWebRoot._refreshUrl error LoadOKFalse"));
    UniWebRoot::CloseUrl();
    EXPECT_EQ(closes, 1) << "closing still tells the payment";
}

TEST_F(UniWebRootTest, NetSpeedReportsFromThePlatform) {
    UniWebRoot::InitNetSpeed();  // before the root: no object name goes out
    std::vector<float> seen;
    client::EventDispatcher::instance().Regist(
        "ON_NET_SPEED_UPDATE", client::MyEventHandler::Lambda(&seen, "s", [&](const engine::ValueList& a) {
            seen.push_back(static_cast<float>(a.at(0).AsNumber()));
        }));
    // The speed arrives as text and comes out as a number, both in the event's first argument and
    // in NetSpeed.
    UniWebRoot::Instance()->OnNetSpeed("12.5");
    // The handler writes to a local vector, so it must be gone from the shared dispatcher before
    // the test ends. Its key is the owner and "lambda:" plus the name given above.
    client::EventDispatcher::instance().UnRegist("ON_NET_SPEED_UPDATE",
                                                 client::HandlerKey{&seen, "lambda:s"});
    EXPECT_EQ(seen, std::vector<float>{12.5f});
    EXPECT_FLOAT_EQ(UniWebRoot::NetSpeed(), 12.5f);
}

TEST_F(UniWebRootTest, SendToLineAnswersOneWhenTheIntentThrows) {
    testsupport::TempDir dir;
    dir.Write("shot.png", "png");
    auto savedAuthority = UniWebRoot::fileProviderAuthority;
    // The authority becomes the first part of the content URI expected below, followed by the
    // file's name without its folder.
    UniWebRoot::fileProviderAuthority = [] { return std::string("com.fishclient.game.fileprovider"); };
    EXPECT_EQ(UniWebRoot::SendToLine("hello", false), 0);
    EXPECT_EQ(UniWebRoot::SendToLine((dir / "shot.png").string(), true), 0);
    // Taken before the failing calls, so the count of 2 covers the two successful shares.
    auto intents = engine::android::JavaSide::StartedIntents();
    ASSERT_EQ(intents.size(), 2u);
    EXPECT_EQ(intents[0].type, "text/*");
    EXPECT_EQ(intents[1].type, "image/*");
    EXPECT_EQ(intents[1].extras.at(0).second, "content://com.fishclient.game.fileprovider/shot.png");
    EXPECT_EQ(UniWebRoot::SendToLine((dir / "missing.png").string(), true), 1);
    {
        // Within this block the phone throws when the intent is started; SendToLine turns that
        // into a 1 and a log line instead of letting it through.
        testsupport::ScopedAndroidProfile phone(
            R"({"lineIntent":{"throw":"android.content.ActivityNotFoundException"}})");
        EXPECT_EQ(UniWebRoot::SendToLine("hello", false), 1);
    }
    EXPECT_TRUE(logs.Contains("ActivityNotFoundException"));
    EXPECT_TRUE(logs.Contains("SendToLine ret:1"));
    UniWebRoot::fileProviderAuthority = savedAuthority;
}

}  // namespace
