// The SDK manager, its modules and social login through the emulated
// Facebook and LINE SDKs.
#include <gtest/gtest.h>

#include "SdkWorld.h"
#include "engine/android/SocialSdks.h"
#include "engine/core/Scene.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "sdk/bridge/PlatformSdkModules.h"

using namespace client;
using namespace client::OrbSdk;

namespace {

// Both arguments are JSON objects pasted in as the scripts of the emulated SDKs. By default LINE
// only has a successful refresh; tests that read the LINE identity script a profile as well.
std::string Phone(const std::string& facebook, const std::string& line = R"({"refresh":"success"})") {
    return R"({"classes":{"com.kelvora.orbsdk.OrbSdkApi":{}},"facebook":)" + facebook + R"(,"line":)" + line +
           "}";
}

// Counts instead of finding, because a lookup by name would not reveal a second object with the
// same name. Only root objects are looked at.
int CountObjects(const std::string& name) {
    int n = 0;
    for (auto* r : engine::Scene::Active().roots()) n += r->name() == name;
    return n;
}

// Logs in through the login module and steps until it answers.
std::optional<PlatformSdkLoginResult> LogIn(sdktest::SdkWorld& world, Nerio::OrbSdkPlatformSdkLogin& module,
                                            GamePlatform platform) {
    // Stays empty if no answer comes within 30 frames. The check for an unknown platform relies on
    // that to show that its callback is never called.
    std::optional<PlatformSdkLoginResult> got;
    module.Login(false, platform, [&](const PlatformSdkLoginResult& r) { got = r; });
    world.frames.StepUntil([&] { return got.has_value(); }, 30);
    return got;
}

TEST(SdkFacade, OneManagerAndOneOrbSdkObjectForTwoInits) {
    sdktest::SdkWorld world;
    Nerio::OrbSdkPlatformSdkCore core;
    core.Init();
    core.Init();
    // The second Init must find the first one's work: one scene object and one "done" line in the
    // log.
    EXPECT_EQ(CountObjects("OrbSdk"), 1);
    EXPECT_TRUE(SdkFacade::initialised());
    EXPECT_EQ(SdkFacade::location, nullptr);
    EXPECT_EQ(world.logs.Count("OrbSdkManager.Init done"), 1u);
    EXPECT_TRUE(world.logs.Contains("set pay done"));
    BasePlatformSdkAds ads;
    EXPECT_FALSE(ads.IsAdReady(AdType::Reward));
    EXPECT_FALSE(ads.IsAdReady(AdType::Inerstitia));
}

TEST(SocialLogin, ThePlatformPicksTheWrapper) {
    // Ids and tokens differ between the two SDKs, so an answer from the wrong wrapper could not
    // pass.
    sdktest::SdkWorld world(
        Phone(R"({"login":"success","userId":"fb-1","token":"fb-t"})",
              R"({"refresh":"success","profile":"success","userId":"ln-1","token":"ln-t"})"));
    SdkFacade::Init();
    Nerio::OrbSdkPlatformSdkLogin module;
    module.Init();
    auto fb = LogIn(world, module, GamePlatform::Facebook);
    ASSERT_TRUE(fb);
    EXPECT_TRUE(fb->isOk);
    EXPECT_EQ(fb->openId, "fb-1");
    EXPECT_EQ(fb->accessToken, "fb-t");
    EXPECT_EQ(SdkFacade::login->CurrentLoginType(), LoginType::Facebook);
    EXPECT_EQ(SdkFacade::userInfo->openId(), std::optional<std::string>("fb-1"));
    EXPECT_FALSE(module.busy());
    auto line = LogIn(world, module, GamePlatform::Line);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->openId, "ln-1");
    EXPECT_EQ(SdkFacade::login->CurrentLoginType(), LoginType::Line);
    // A LINE logout logs the SDK out and forgets the identity.
    module.Logout();
    EXPECT_EQ(engine::android::LineSdk::logoutCalls(), 1);
    EXPECT_EQ(SdkFacade::userInfo->openId(), std::nullopt);
    // Any other platform: only the error line.
    EXPECT_FALSE(LogIn(world, module, static_cast<GamePlatform>(7)));
    EXPECT_TRUE(world.logs.Contains("Unknow loginType, gp: 7"));
    // User ids are not searched for, only the two access tokens, which must not appear in any
    // line.
    for (const auto& line : world.logs.Texts()) {
        EXPECT_EQ(line.find("fb-t"), std::string::npos) << line;
        EXPECT_EQ(line.find("ln-t"), std::string::npos) << line;
    }
}

TEST(SocialLogin, ConvResTexts) {
    struct Case {
        LoginType type;
        std::int32_t code;
        std::optional<std::string> message;
        const char* desc;
    };
    // The type picks the wording. Facebook has a fixed text for code 2 and otherwise passes the
    // message on. LINE builds one from code and message and tells an empty message from an absent
    // one, printed as <null>. With no type there is no wording at all.
    const Case cases[] = {
        {LoginType::Facebook, 2, std::nullopt, "user cancle"},
        {LoginType::Facebook, 1, std::string("network down"), "network down"},
        {LoginType::Line, 1, std::string(""), "errcode:1,errmsg:"},
        {LoginType::Line, 1, std::nullopt, "errcode:1,errmsg:<null>"},
        {LoginType::None, 3, std::nullopt, "<null>"},
    };
    for (const Case& c : cases) {
        // The Facebook result class serves for every row, since ConvRes goes by its second
        // argument and not by the class of the result.
        FacebookLoginResult r;
        r.code = c.code;
        r.message = c.message;
        auto out = Nerio::OrbSdkPlatformSdkLogin::ConvRes(&r, c.type);
        ASSERT_TRUE(out);
        EXPECT_FALSE(out->isOk);
        EXPECT_TRUE(out->needShowDesc);
        EXPECT_EQ(out->code, c.code);
        EXPECT_EQ(out->descStr, c.desc);
    }
    // No result in means no result out, which differs from a failed result and has to be tested
    // for before use.
    EXPECT_FALSE(Nerio::OrbSdkPlatformSdkLogin::ConvRes(nullptr, LoginType::Facebook));
}

TEST(SocialLogin, AFailedLoginLeavesNoneAndLogoutIdle) {
    sdktest::SdkWorld world(Phone(R"({"login":"cancel"})"));
    SdkFacade::Init();
    Nerio::OrbSdkPlatformSdkLogin module;
    int loggedOut = 0;
    // Subscribed before the login so that a logout event raised by the cancelled attempt itself
    // would be counted too.
    SdkFacade::login->LoggedOut.Add([&] { ++loggedOut; });
    auto r = LogIn(world, module, GamePlatform::Facebook);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isOk);
    EXPECT_EQ(r->descStr, "user cancle");
    EXPECT_EQ(SdkFacade::login->CurrentLoginType(), LoginType::None);
    // With the type still None there is no session to end: no event is raised and the Facebook SDK
    // is not called.
    module.Logout();
    EXPECT_EQ(loggedOut, 0);
    EXPECT_EQ(engine::android::FacebookSdk::logoutCalls(), 0) << "a cancel does not log the SDK out";
}

// The token refresh succeeds and only the profile fails, yet the login as a whole counts as
// failed. The token already obtained is not passed on, so a caller never sees a token without an
// identity.
TEST(SocialLogin, ALineProfileFailureIsNoLogin) {
    sdktest::SdkWorld world(
        Phone(R"({"login":"success"})", R"({"refresh":"success","profile":"error","error":"no profile"})"));
    SdkFacade::Init();
    Nerio::OrbSdkPlatformSdkLogin module;
    auto r = LogIn(world, module, GamePlatform::Line);
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->isOk);
    EXPECT_EQ(r->code, 1);
    EXPECT_EQ(r->accessToken, "");
    EXPECT_TRUE(world.logs.Contains("LineLogin resultProfileErr"));
}

TEST(SocialLogin, AThrowingListenerCostsTheCallerNothing) {
    sdktest::SdkWorld world(Phone(R"({"login":"success"})"));
    SdkFacade::Init();
    // The exception must stay inside the event. The login callback still has to answer with
    // success, and the user info, which is filled from the same login, must still be set.
    SdkFacade::login->LoginFinished.Add(
        [](const ISdkLoginResult&) { throw std::runtime_error("listener broke"); });
    Nerio::OrbSdkPlatformSdkLogin module;
    auto r = LogIn(world, module, GamePlatform::Facebook);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isOk);
    EXPECT_TRUE(world.logs.Contains("listener broke"));
    EXPECT_EQ(SdkFacade::userInfo->openId(), std::optional<std::string>("fb-user"))
        << "the other listeners ran";
}

TEST(SocialLogin, TheTokenRefreshAnswersOnce) {
    sdktest::SdkWorld world(Phone(R"({"login":"success"})"));
    SdkFacade::Init();
    Nerio::OrbSdkPlatformSdkLogin module;
    // A completed login comes first, so that there is a token to refresh.
    ASSERT_TRUE(LogIn(world, module, GamePlatform::Facebook));
    int answers = 0;
    PlatformSdkLoginResult last;
    module.RefreshToken(
        GamePlatform::Facebook,
        [&](const PlatformSdkLoginResult& r, bool force) {
            ++answers;
            last = r;
            EXPECT_TRUE(force);
        },
        true);
    // Runs all 20 frames instead of stopping at the first answer, so that a second one would be
    // counted. The force flag given as the last argument comes back in the callback.
    world.frames.Step(20);
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(last.isOk);
}

TEST(FacebookLogin, InstallRefKeepsTheFirstLinkOnly) {
    sdktest::SdkWorld world(Phone(R"({"login":"success","appLink":"fishclient://abc"})"));
    FacebookLogin::instance();
    world.frames.Step(10);
    EXPECT_EQ(engine::Prefs::GetString("install_ref"), "abc");
    auto& fb = FacebookLogin::instance();
    // A later link replaces the one in memory but not the stored one, so install_ref keeps naming
    // the link seen first.
    fb.OnDeferredAppLink(std::string("fishclient://def"));
    EXPECT_EQ(fb.deferredLink(), std::optional<std::string>("def"));
    fb.OnDeferredAppLink(std::string("other://ghi"));
    // Reading again after a reload checks the saved value, not just the one held in memory.
    engine::Prefs::Reload();
    EXPECT_EQ(engine::Prefs::GetString("install_ref"), "abc");
}

TEST(FacebookLogin, AnOtherSchemeOrAnEmptyTailStoresNothing) {
    sdktest::SdkWorld world(Phone(R"({"login":"success","appLink":"other://abc"})"));
    FacebookLogin::instance();
    world.frames.Step(10);
    FacebookLogin::instance().OnDeferredAppLink(std::string("fishclient://"));
    // Tests for the key itself, because storing an empty string would already block the first real
    // link from being kept.
    EXPECT_FALSE(engine::Prefs::HasKey("install_ref"));
}

// The module holds one completion at a time. The second ShareFeed comes before the first has
// answered and replaces its callback, so both results go to the second: a cancel gives {2, 2} and
// the first caller hears nothing.
TEST(ShareModule, FeedShareCodesAndTheKeptCompletion) {
    for (auto [outcome, code] : {std::pair{"cancel", 2}, std::pair{"error", 1}, std::pair{"success", 0}}) {
        sdktest::SdkWorld world(Phone(std::string(R"({"share":")") + outcome + R"(","error":"denied"})"));
        Nerio::OrbSdkPlatformSdkShare share;
        std::vector<int> first, second;
        share.ShareFeed("https://l", "t", "d", "https://p", [&](int c) { first.push_back(c); });
        share.ShareFeed("https://l", "t", "d", "https://p", [&](int c) { second.push_back(c); });
        world.frames.Step(10);
        EXPECT_TRUE(first.empty()) << outcome;
        EXPECT_EQ(second, (std::vector<int>{code, code})) << outcome;
    }
}

TEST(ShareModule, CheckShareResultTips) {
    sdktest::SdkWorld world;
    struct Case {
        ShareErr code;
        bool ok;
    };
    // Only Ok counts as shared; a cancel is a failure just like an error. The result carries a
    // plain integer, hence the cast from the enum.
    for (const Case& c :
         {Case{ShareErr::Ok, true}, Case{ShareErr::UserCancel, false}, Case{ShareErr::Ban, false},
          Case{ShareErr::Comm, false}, Case{ShareErr::AuthDenied, false}}) {
        world.logs.Clear();
        ISdkShareResult r;
        r.code = static_cast<std::int32_t>(c.code);
        EXPECT_EQ(Nerio::OrbSdkPlatformSdkShare::CheckShareResult(r), c.ok);
    }
}

TEST(LocationModule, ReloginRestoresTheDefaultTextsAndQueriesOnlyLog) {
    sdktest::SdkWorld world;
    Nerio::OrbSdkPlatformSdkLbs lbs;
    lbs.Init();
    ISdkLocationResult r;
    r.longitude = 120.5;
    r.country = "X";
    // Fills the result by hand, so that the reset below has something to undo.
    lbs.OnLocation(&r);
    EXPECT_EQ(lbs.result().country, "X");
    // The module listens for this event since Init. The texts return to their localised defaults,
    // not to empty strings, and are compared through the same lookup so that the test holds in any
    // language.
    EventDispatcher::instance().DispatchEvent("RELOGIN");
    EXPECT_EQ(lbs.result().longitude, 0);
    EXPECT_EQ(lbs.result().country, I18NS::GetStr(157));
    EXPECT_EQ(lbs.result().province, I18NS::GetStr(158));
    EXPECT_EQ(lbs.result().city, I18NS::GetStr(159));
    lbs.QueryMyLocation();
    // Passing no callback is accepted, because the query ends after its log line; together with
    // the query before it that makes two lines.
    lbs.QueryNearbyPersonInfo(50, nullptr);
    EXPECT_EQ(world.logs.Count("not use Amap sdk"), 2u);
}

}  // namespace
