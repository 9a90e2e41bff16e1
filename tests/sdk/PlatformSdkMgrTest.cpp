// The game's platform SDK manager on a stepped wall clock: the token life
// cycle, the stored platform, the events the scripts see, and the share
// count-down.
#include <gtest/gtest.h>

#include "SdkWorld.h"
#include "combat/table/MyInfoMgr.h"
#include "engine/core/Time.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UILabel.h"
#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/util/LuaCallHelper.h"
#include "sdk/game/TimerEventMono.h"

using namespace client;

namespace {

constexpr std::int64_t kStart = 1700000000000;  // Unix ms

const char* kPhone = R"({"classes":{"com.kelvora.orbsdk.OrbSdkApi":{}},
  "facebook":{"login":"success","userId":"fb-9","token":"fb-secret-token","frames":1}})";

// The manager on its own clock, with the events it dispatches recorded.
struct MgrWorld : sdktest::SdkWorld {
    // Puts the manager on this object's clock, records four login and refresh events in order of
    // arrival, and drops both the stored and the held refresh token, which live in a singleton and
    // could otherwise carry over from an earlier test.
    explicit MgrWorld(const char* profile = kPhone) : sdktest::SdkWorld(profile) {
        PlatformSdkMgr::clock = [this] { return now; };
        for (const char* e : {"ON_SDK_LOGIN_SUCCESS", "ON_SDK_LOGIN_FAILED", "ON_SDK_REFRESH_TOKEN_SUCCESS",
                              "ON_SDK_REFRESH_TOKEN_FAILED"}) {
            EventDispatcher::instance().Regist(
                e, MyEventHandler::Lambda(this, e,
                                          [this, e](const engine::ValueList&) { events.push_back(e); }));
        }
        MyInfoMgr::instance().ClearLoacalRefreshToken();
        MyInfoMgr::instance().SetRefreshToken(std::nullopt);
    }
    ~MgrWorld() {
        // The recording handlers capture this object, so they must go before it does. The key
        // repeats the owner and the "lambda:" name under which each one was registered.
        for (const char* e : {"ON_SDK_LOGIN_SUCCESS", "ON_SDK_LOGIN_FAILED", "ON_SDK_REFRESH_TOKEN_SUCCESS",
                              "ON_SDK_REFRESH_TOKEN_FAILED"})
            EventDispatcher::instance().UnRegist(e, HandlerKey{this, std::string("lambda:") + e});
        MyInfoMgr::instance().ClearLoacalRefreshToken();
        MyInfoMgr::instance().SetRefreshToken(std::nullopt);
    }
    // Initialises the SDK on first use. A test that moves the clock calls this beforehand, so that
    // initialisation happens at kStart.
    PlatformSdkMgr& Mgr() {
        auto& m = PlatformSdkMgr::instance();
        if (!m.sdkInited()) m.InitSdk();
        return m;
    }
    // More than enough frames for the Facebook answer, which the profile delays by one.
    void Settle() { frames.Step(12); }
    int FbLogins() const { return engine::android::FacebookSdk::loginCalls(); }
    std::int64_t now = kStart;
    std::vector<std::string> events;
};

TEST(PlatformSdkMgr, FirstLaunchLogsInOnThePlatformAndTrustsTheTokenFor21Minutes) {
    MgrWorld w;
    EXPECT_EQ(w.Mgr().gamePlatform(), GamePlatform::None);
    w.Mgr().Login(GamePlatform::Facebook);
    // Checked before any frame is stepped, so the time is written when the login starts. It is an
    // absolute time: 1700000000000 + 1296000 = 1700001296000, or 21.6 minutes later.
    EXPECT_EQ(GData::Get(GDataType::SdkLoginGetTokenTime, ""), std::to_string(kStart + 1296000));
    w.Settle();
    EXPECT_EQ(w.FbLogins(), 1);
    EXPECT_EQ(w.events, std::vector<std::string>{"ON_SDK_LOGIN_SUCCESS"});
    EXPECT_EQ(MyInfoMgr::instance().sdkOpenId(), std::optional<std::string>("fb-9"));
    // Facebook is stored as "4"; a failed login stores "-1" under the same key.
    EXPECT_EQ(GData::Get(GDataType::LoginPlatform, ""), "4");
}

TEST(PlatformSdkMgr, TheKeptTokenLogsInWithinItsTimeAndIsClearedAfter) {
    struct Case {
        std::int64_t after;
        bool platformLogin;
    };
    // The two cases sit either side of the limit: at 1295999 ms the kept token still logs in, and
    // at exactly 1296000 ms it counts as expired.
    for (const Case& c : {Case{1296000 - 1, false}, Case{1296000, true}}) {
        MgrWorld w;
        w.Mgr().Login(GamePlatform::Facebook);
        w.Settle();
        MyInfoMgr::instance().SetRefreshToken("kept-refresh");  // a token the login left
        w.events.clear();
        w.now = kStart + c.after;
        w.Mgr().Login(GamePlatform::Facebook);
        w.Settle();
        // The first login already logged this line once, so 1 means the second login used the
        // token and 2 means it went to the platform again.
        EXPECT_EQ(w.logs.Count("OrbLogin.OnFacebookLoginFinish"), c.platformLogin ? 2u : 1u) << c.after;
        if (!c.platformLogin) {
            EXPECT_TRUE(w.logs.Contains("local token login"));
            EXPECT_EQ(w.events,
                      (std::vector<std::string>{"ON_SDK_REFRESH_TOKEN_SUCCESS", "ON_SDK_LOGIN_SUCCESS"}));
            EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "kept-refresh");
        } else {
            EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "")
                << "past its time the kept token goes";
        }
    }
}

TEST(PlatformSdkMgr, ResumeRefreshesEveryHalfHour) {
    struct Case {
        std::int64_t seconds;
        int refreshes;
    };
    // The limit is inclusive: 29 minutes bring no refresh, exactly 30 bring one.
    for (const Case& c : {Case{29 * 60, 0}, Case{30 * 60, 1}}) {
        MgrWorld w;
        w.Mgr();
        w.now = kStart + c.seconds * 1000;
        EventDispatcher::instance().DispatchEvent("ON_APPLICATION_PAUSE", {true});
        EventDispatcher::instance().DispatchEvent("ON_APPLICATION_PAUSE", {false});
        // A second resume at the same moment must not refresh again, because the first one
        // restarted the half hour.
        EventDispatcher::instance().DispatchEvent("ON_APPLICATION_PAUSE", {false});
        EXPECT_EQ(static_cast<int>(w.logs.Count("超过半小时，刷新一次Token")), c.refreshes) << c.seconds;
    }
    // After a refresh the next comes only 30 minutes later.
    MgrWorld w;
    w.Mgr().SetGamePlatform(GamePlatform::Facebook);
    w.now = kStart + 1800 * 1000;
    EventDispatcher::instance().DispatchEvent("ON_APPLICATION_PAUSE", {false});
    // 1799 seconds after the last refresh is one short of the limit, so the count stays at 1. The
    // extra second below makes it 1800 and brings the second refresh.
    w.now += 1799 * 1000;
    EventDispatcher::instance().DispatchEvent("ON_APPLICATION_PAUSE", {false});
    EXPECT_EQ(w.logs.Count("超过半小时，刷新一次Token"), 1u);
    w.now += 1000;
    EventDispatcher::instance().DispatchEvent("ON_APPLICATION_PAUSE", {false});
    EXPECT_EQ(w.logs.Count("超过半小时，刷新一次Token"), 2u);
}

TEST(PlatformSdkMgr, AFailedLoginStoresMinusOneAndTheNextLoginIsAPlatformOne) {
    MgrWorld w(R"({"classes":{},"facebook":{"login":"error","error":"no network","frames":1}})");
    // Keeps the event's arguments, which the world's own recorder discards: the error text first,
    // then an integer.
    std::vector<engine::ValueList> failed;
    EventDispatcher::instance().Regist(
        "ON_SDK_LOGIN_FAILED",
        MyEventHandler::Lambda(&failed, "f", [&](const engine::ValueList& a) { failed.push_back(a); }));
    w.Mgr().Login(GamePlatform::Facebook);
    w.Settle();
    // The handler refers to a local vector, so it is removed as soon as the login has settled.
    EventDispatcher::instance().UnRegist("ON_SDK_LOGIN_FAILED", HandlerKey{&failed, "lambda:f"});
    EXPECT_EQ(GData::Get(GDataType::LoginPlatform, ""), "-1");
    EXPECT_EQ(w.Mgr().gamePlatform(), GamePlatform::None);
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_EQ(failed[0][0].AsString(), "no network");
    EXPECT_EQ(failed[0][1].AsInt(), 1);
    // With a refresh token at hand the next login could have used it; the second Facebook login
    // counted below shows that the stored -1 ruled that out.
    MyInfoMgr::instance().SetRefreshToken("kept-refresh");
    w.Mgr().Login(GamePlatform::Facebook);
    w.Settle();
    EXPECT_EQ(w.FbLogins(), 2);
}

TEST(PlatformSdkMgr, AFailedTokenLoginClearsTheKeptTokenAndFallsBack) {
    MgrWorld w;
    w.Mgr().Login(GamePlatform::Facebook);
    w.Settle();
    MyInfoMgr::instance().SetRefreshToken("kept-refresh");
    engine::android::FacebookSdk::LogOut();  // the session is gone: its refresh fails
    w.events.clear();
    // The clock has not moved, so the kept token is still within its time and is tried first. Its
    // refresh fails, the token is cleared, and the same Login call goes on to the platform.
    w.Mgr().Login(GamePlatform::Facebook);
    w.Settle();
    EXPECT_EQ(w.events.front(), "ON_SDK_REFRESH_TOKEN_FAILED");
    EXPECT_EQ(MyInfoMgr::instance().GetLocalRefreshToken(), "")
        << "a dead token does not come back next start";
    EXPECT_EQ(w.events.back(), "ON_SDK_LOGIN_SUCCESS") << "the platform login after it";
}

TEST(PlatformSdkMgr, TokensStayOutOfThePreferencesAndTheLog) {
    MgrWorld w;
    w.Mgr().Login(GamePlatform::Facebook);
    w.Settle();
    MyInfoMgr::instance().SetRefreshToken("refresh-secret");
    // Writes the preferences out, so the search covers what really lands on disk.
    engine::Prefs::Save();
    const std::string prefs = w.dir.Read("prefs.json");
    EXPECT_EQ(prefs.find("refresh-secret"), std::string::npos);
    EXPECT_EQ(prefs.find("fb-secret-token"), std::string::npos);
    for (const auto& line : w.logs.Texts()) {
        EXPECT_EQ(line.find("fb-secret-token"), std::string::npos) << line;
        EXPECT_EQ(line.find("refresh-secret"), std::string::npos) << line;
    }
    w.Mgr().Logout();
    // Logout leaves an empty string, not an empty optional.
    EXPECT_EQ(MyInfoMgr::instance().accessToken(), std::optional<std::string>(""));
    EXPECT_EQ(GData::Get(GDataType::RefreshToken, "x"), "");
}

TEST(PlatformSdkMgr, KiripPayLogsBeforeForwarding) {
    MgrWorld w;
    w.Mgr();
    PlatformSdkMgr::instance().KiripPay(7, 10, "not json", "web", "0911", nullptr);
    const auto lines = w.logs.Texts();
    // The line count stands for "not found", and testing against it in the loop keeps the first
    // match of each text.
    size_t mgr = lines.size(), pay = lines.size();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (mgr == lines.size() && lines[i].find("PlatformSdkMgr KiripPay product:7") != std::string::npos)
            mgr = i;
        if (pay == lines.size() && lines[i].find("OrbSdk.KiripPay(): called") != std::string::npos) pay = i;
    }
    EXPECT_LT(mgr, lines.size());
    EXPECT_LT(mgr, pay);
    EXPECT_FALSE(w.logs.Contains("0911")) << "the phone id is masked";
}

TEST(PlatformSdkMgr, IsLianYunAsksTheScripts) {
    sdktest::SdkWorld world;
    engine::LuaState lua;
    // The helper keeps a pointer to this local Lua state, so it is set back to null before the
    // state goes away.
    LuaCallHelper::SetState(&lua);
    EXPECT_FALSE(PlatformSdkMgr::instance().IsLianYun()) << "without Game.IsLianYun";
    lua.DoString("Game = { IsLianYun = function() return true end }");
    EXPECT_TRUE(PlatformSdkMgr::instance().IsLianYun());
    // A script function that returns nothing counts as false, just like a missing one.
    lua.DoString("Game.IsLianYun = function() end");
    EXPECT_FALSE(PlatformSdkMgr::instance().IsLianYun());
    LuaCallHelper::SetState(nullptr);
}

TEST(TimerEventMono, CountsDownOnRealTimeThenDispatchesOnce) {
    sdktest::SdkWorld world;
    int dispatched = 0;
    EventDispatcher::instance().Regist(
        "OverSeaShareCallBack",
        MyEventHandler::Lambda(&dispatched, "d", [&](const engine::ValueList&) { ++dispatched; }));
    auto* obj = engine::SceneObject::Create("share");
    auto* label = obj->AddComponent<engine::UILabel>();
    auto* timer = obj->AddComponent<TimerEventMono>();
    timer->mTimeCal = 1.0f;
    timer->mLabel = label;
    engine::SceneObject* called = nullptr;
    timer->SetCallback([&](engine::SceneObject* o) { called = o; });
    // With game time stopped, the count-down can advance on real time alone.
    engine::Time::SetTimeScale(0.0f);
    // Ten steps of 0.05 s make 0.5 s, short of the one second set above. The twelve that follow
    // bring it to 1.1 s, past the end.
    world.frames.Step(10, 0.05f);
    EXPECT_EQ(dispatched, 0);
    world.frames.Step(12, 0.05f);
    // The time scale is global, so it is restored before the checks.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(called, obj);
    // The timer removes itself from the object once it has fired, so the further frames below
    // cannot dispatch again.
    EXPECT_EQ(obj->GetComponent<TimerEventMono>(), nullptr);
    world.frames.Step(5);
    EXPECT_EQ(dispatched, 1);
    EventDispatcher::instance().UnRegist("OverSeaShareCallBack", HandlerKey{&dispatched, "lambda:d"});
}

}  // namespace
