// Device and app facts through the app's Java helper, with and without it.
#include <gtest/gtest.h>

#include <filesystem>

#include "SdkWorld.h"
#include "engine/android/JavaSide.h"

using client::OrbSdk::AppMisc;
using engine::android::JavaSide;

namespace {

// Builds an Android profile in which the three SDK classes exist. The argument is pasted in
// unchecked as the value of AppMiscHelper, so it must be a complete JSON object that maps method
// names to scripted answers; "{}" gives a helper that exists but has no scripted answer.
std::string Helper(const std::string& methods) {
    return R"({"classes":{"com.kelvora.orbsdk.OrbSdkApi":{},"com.kelvora.orbsdk.MsaSdkHelper":{},
               "com.kelvora.orbsdk.AppMiscHelper":)" +
           methods + R"(}, "oaid":{"value":"oaid-7","frames":2}})";
}

TEST(AppMisc, WithoutTheJavaClassEachOperationGivesItsDefault) {
    // An empty class table is still a loaded profile, so this is the Android path with the helper
    // missing, not the plain platform path.
    sdktest::SdkWorld world(R"({"classes":{}})");
    EXPECT_EQ(AppMisc::GetCountry(), "TW");
    EXPECT_EQ(AppMisc::GetCurrencyCountry(), "USD");
    EXPECT_FALSE(AppMisc::DirectoryCanRead("/"));
    EXPECT_FALSE(AppMisc::CheckPermission("android.permission.CAMERA"));
    EXPECT_EQ(AppMisc::GetPhoneModel(), "");
    EXPECT_EQ(AppMisc::GetClipboard(), "not implement");
    EXPECT_TRUE(AppMisc::IsNetworkAvailable());
    EXPECT_EQ(AppMisc::GetDownloadPathByNeedSize(1 << 20), world.dir.str() + "/Brinx3d_update");
    // Here even a single-level folder is refused with one error line, because the class that would
    // create it is missing; falling back to the local file system would make this pass as true.
    EXPECT_FALSE(AppMisc::CreateDirectory((world.dir / "a").string()));
    EXPECT_EQ(world.logs.Count("CreateDirectory error."), 1u);
    AppMisc::GotoAppStore();  // nothing to open it with
    // The empty call list proves that every value above is a default and that no Java call was
    // even tried.
    EXPECT_TRUE(JavaSide::Calls().empty());
}

// The answer is compared without regard to case, and "mo" is folded into HK. An answer that is
// neither HK, MO nor TW gives two different defaults: "us" yields TW as the country but USD as the
// currency.
TEST(AppMisc, CountryRulesOnTheHelpersAnswer) {
    struct Case {
        const char *raw, *country, *currency;
    };
    for (const Case& c : {Case{"mo", "HK", "HK"}, Case{"us", "TW", "USD"}, Case{"tw", "TW", "TW"},
                          Case{"HK", "HK", "HK"}, Case{"", "TW", "USD"}}) {
        // Each case needs its own world, since the scripted answer is fixed when the profile is
        // loaded.
        sdktest::SdkWorld world(Helper(std::string("{\"GetCountry\":\"") + c.raw + "\"}"));
        EXPECT_EQ(AppMisc::GetCountry(), c.country) << c.raw;
        EXPECT_EQ(AppMisc::GetCurrencyCountry(), c.currency) << c.raw;
    }
}

TEST(AppMisc, StorageAndCallsOfTheHelper) {
    // An empty path from the helper counts as no answer, so the same fallback folder is expected
    // as when the class is missing. The scripted exception is used by the last check of this test.
    sdktest::SdkWorld world(Helper(R"({"GetDownloadPathByNeedSize":"","GotoAppStore":null,
                                       "ThrowNullException":{"throw":"java.lang.NullPointerException"}})"));
    EXPECT_EQ(AppMisc::GetDownloadPathByNeedSize(1 << 30), world.dir.str() + "/Brinx3d_update");
    EXPECT_TRUE(AppMisc::CreateDirectory((world.dir / "a/b/c").string()));
    EXPECT_TRUE(std::filesystem::is_directory(world.dir / "a/b/c")) << "the updater needs a real folder";
    // A plain file stands where the parent folder would have to be, so creation must fail. The
    // count of one below also shows that the successful call before it logged no error.
    world.dir.Write("file", "x");
    EXPECT_FALSE(AppMisc::CreateDirectory((world.dir / "file/sub").string()));
    EXPECT_EQ(world.logs.Count("CreateDirectory error."), 1u);
    AppMisc::GotoAppStore();
    // Calls are recorded in order, so the last entry belongs to GotoAppStore; the checks before it
    // have already added entries of their own.
    auto calls = JavaSide::Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().method, "GotoAppStore");
    EXPECT_EQ(calls.back().Arg(0), "com.marevo.id");
    // A Java exception crosses the bridge as a C++ JavaException and is not swallowed or turned
    // into a default.
    EXPECT_THROW(AppMisc::ThrowJavaException(), engine::android::JavaException);
}

TEST(AppMisc, TheLaunchLinkIsCheckedOncePerRun) {
    // The empty link matters: it shows that the check is marked as done by having run, not by
    // having found something.
    sdktest::SdkWorld world(Helper(R"({"ApiGetLaunchOptionsUrl":"","ApiGetLaunchOptionsSourceApp":"line"})"));
    int raised = 0;
    const int id = AppMisc::AddOnWakeup([&](auto&, auto&, auto&) { ++raised; });
    AppMisc::HandleLuanchOptionsUrlToEmitWakeup();
    EXPECT_EQ(JavaSide::CallCount(AppMisc::kJavaClassName, "ApiGetLaunchOptionsUrl"), 1);
    // The second check does nothing even though the first found no link.
    AppMisc::HandleLuanchOptionsUrlToEmitWakeup();
    EXPECT_EQ(JavaSide::CallCount(AppMisc::kJavaClassName, "ApiGetLaunchOptionsUrl"), 1);
    // A source app alone raises no wake-up; without a link the subscriber is not called.
    EXPECT_EQ(raised, 0);
    AppMisc::RemoveOnWakeup(id);
}

TEST(AppMisc, WakeUpMessagesReachTheSubscribers) {
    sdktest::SdkWorld world(Helper("{}"));
    AppMisc::Init();
    std::vector<std::pair<std::optional<std::string>, std::optional<std::string>>> got;
    // The handler writes to a local vector by reference, so it has to be removed before the test
    // returns; the subscriber list belongs to the class, not to this test.
    const int id = AppMisc::AddOnWakeup([&](auto& url, auto& app, auto&) { got.push_back({url, app}); });
    JavaSide::SendMessage("ReceiveGameObj", "OnAwake", R"({"url":"fish://a","app":"line"})");
    JavaSide::SendMessage("ReceiveGameObj", "OnAwake", R"({"url":"fish://b"})");
    JavaSide::SendMessage("ReceiveGameObj", "OnAwake", R"({"url":"fish://c","app":3})");
    JavaSide::SendMessage("ReceiveGameObj", "OnAwake", R"(["not an object"])");
    world.frames.Step(2);
    // Four messages go in and three come out. The array is logged like the others, which is why
    // the log count below is 4, but it is not an object and raises nothing.
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].second, std::optional<std::string>("line"));
    EXPECT_EQ(got[1].second, std::optional<std::string>("")) << "no app: an empty one";
    EXPECT_EQ(got[2].second, std::nullopt) << "an app that is no text: none";
    EXPECT_EQ(world.logs.Count("ReceiveGameObj OnAwake json = "), 4u);
    AppMisc::RemoveOnWakeup(id);
    EXPECT_FALSE(AppMisc::HasOnWakeup());
}

TEST(AppMisc, TheOaidComesThroughTheBridge) {
    sdktest::SdkWorld world(Helper("{}"));
    // The identifier comes back as an SDK message, so the bridge's receiver must exist before the
    // request is made.
    client::OrbSdk::SdkApiBridge::Init();
    std::string oaid;
    AppMisc::GetOAID([&](const std::string& v) { oaid = v; });
    // The Java call is made at once, before any frame has run; only the answer is delayed, hence
    // the stepping below with a limit of 20 frames.
    EXPECT_EQ(JavaSide::CallCount(AppMisc::kMsaClassName, "GetOAID"), 1);
    EXPECT_TRUE(world.frames.StepUntil([&] { return !oaid.empty(); }, 20));
    EXPECT_EQ(oaid, "oaid-7");
}

TEST(AppMisc, TheIpAddressIsTheFirstIpv4UnicastOne) {
    sdktest::SdkWorld world(R"({"network":{"reachability":"carrier","interfaces":[
        {"name":"rmnet0","ipv4":false,"addresses":[{"family":"InterNetwork","address":"10.0.0.9"}]},
        {"name":"wlan0","ipv4":true,"addresses":[{"family":"InterNetworkV6","address":"fe80::1"},
                                                 {"family":"InterNetwork","address":"192.168.1.4"}]}]}})");
    EXPECT_EQ(AppMisc::GetIpAddress(), "192.168.1.4");
    EXPECT_EQ(AppMisc::GetNetworkName(), "unknown");
    // The interface list stays the same, so the empty result shows that reachability alone is
    // enough to suppress the address.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_EQ(AppMisc::GetIpAddress(), "");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_EQ(AppMisc::GetNetworkName(), "wifi");
}

TEST(JavaSide, AMalformedProfileIsOneErrorNamingFileAndKey) {
    testsupport::LogCapture logs;
    // JavaSide keeps its profile in static state, so this guard has to outlive every load below or
    // the outcome would leak into other tests.
    testsupport::ScopedAndroidProfile restore;
    // The text is valid JSON; what fails is the type of one value. The error names it by its full
    // path, with the levels joined by dots.
    EXPECT_FALSE(JavaSide::LoadProfileText(R"({"payTool":{"states":{"1001":"zero"}}})", "phone.json"));
    EXPECT_EQ(logs.Count("AndroidProfile: phone.json: key \"payTool.states.1001\""), 1u);
    EXPECT_FALSE(JavaSide::HasProfile());
    EXPECT_FALSE(JavaSide::LoadProfileText("{", "phone.json"));
    // Here the type is right but the word is not a known outcome, and that is also refused by key
    // instead of being replaced by a default.
    EXPECT_FALSE(JavaSide::LoadProfileText(R"({"facebook":{"login":"maybe"}})", "phone.json"));
    EXPECT_TRUE(logs.Contains("key \"facebook.login\""));
    EXPECT_FALSE(JavaSide::HasClass(AppMisc::kJavaClassName));
}

}  // namespace
