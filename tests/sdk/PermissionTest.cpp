// Runtime permissions asked of the Java side and answered through the bridge.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "SdkWorld.h"
#include "engine/android/JavaSide.h"
#include "sdk/bridge/SdkCallbackManager.h"
#include "sdk/game/PermissionHelper.h"

namespace {

using client::OrbSdk::PermissionHelper;
using client::OrbSdk::PermissionResult;
using client::OrbSdk::PermissionState;
using client::OrbSdk::SdkCallbackManager;
using client::OrbSdk::SdkFuncId;
using engine::android::JavaSide;

constexpr const char* kHelper = "com.kelvora.orbsdk.OrbSdkPermissionHelper";

// What one callback or listener was told.
struct Told {
    PermissionResult result = PermissionResult::Ok;
    // True when both lists were passed. Told copies a null list as an empty vector, so this flag
    // is what tells "no lists" from "empty lists".
    bool lists = false;
    std::vector<std::string> names;
    std::vector<PermissionState> states;
};

client::OrbSdk::PermissionCallback Record(std::vector<Told>& into, std::vector<std::string>* order = nullptr,
                                          const char* who = "") {
    // The returned callback keeps references to both vectors and the bare who pointer, so the
    // caller's vectors must outlive the registration; the tests pass string literals for who.
    return [&into, order, who](PermissionResult r, const std::vector<std::string>* n,
                               const std::vector<PermissionState>* s) {
        into.push_back(
            {r, n && s, n ? *n : std::vector<std::string>{}, s ? *s : std::vector<PermissionState>{}});
        if (order) order->push_back(who);
    };
}

// Builds the phone profile around the helper class. permissions describes how requests are
// answered, and methods can give the helper's methods answers of their own, which the tests use to
// keep the phone silent.
std::string Phone(const std::string& permissions, const std::string& methods = "{}") {
    return std::string(R"({"classes":{"com.kelvora.orbsdk.OrbSdkApi":{},")") + kHelper + "\":" + methods +
           "}, \"permissions\":" + permissions + "}";
}

class Permissions : public ::testing::Test {
protected:
    // Callbacks and listeners are kept in static state, so they are cleared on both sides of a
    // test. Clearing afterwards matters because they hold references to the finished test's local
    // vectors.
    void SetUp() override {
        SdkCallbackManager::ResetForTest();
        PermissionHelper::ResetForTest();
    }
    void TearDown() override {
        SdkCallbackManager::ResetForTest();
        PermissionHelper::ResetForTest();
    }
};

TEST_F(Permissions, AnAnsweredRequestReachesTheListenersThenItsCallback) {
    sdktest::SdkWorld world(Phone(R"({"granted":["a"],"never":["b"],"frames":1})"));
    client::OrbSdk::SdkApiBridge::Init();
    std::vector<Told> callback, listener;
    std::vector<std::string> order;
    PermissionHelper::AddResultListener(Record(listener, &order, "listener"));
    PermissionHelper::RequestPermissions("a;b", Record(callback, &order, "callback"));
    auto calls = JavaSide::Calls();
    // Checked before any frame is stepped: the call goes out at once, while its answer needs a
    // frame.
    ASSERT_EQ(JavaSide::CallCount(kHelper, "RequestPermissions"), 1);
    EXPECT_EQ(calls.back().Arg(0), "a;b");
    EXPECT_EQ(calls.back().Arg(1), "1");
    ASSERT_TRUE(world.frames.StepUntil([&] { return !callback.empty(); }, 20));
    EXPECT_EQ(order, (std::vector<std::string>{"listener", "callback"}));
    for (const auto& t : {callback[0], listener[0]}) {
        EXPECT_EQ(t.result, PermissionResult::Ok);
        EXPECT_EQ(t.names, (std::vector<std::string>{"a", "b"}));
        // States match names by position: "a" is in the granted list and gives Ok, "b" is in the
        // never list and gives Never.
        EXPECT_EQ(t.states, (std::vector<PermissionState>{PermissionState::Ok, PermissionState::Never}));
    }
    // An answered request gives up its callback id, so a second reply would find nobody waiting.
    EXPECT_TRUE(SdkCallbackManager::Cbids(SdkFuncId::CheckPermission).empty());

    // A trailing ";" keeps its empty name.
    PermissionHelper::RequestPermissions("a;", Record(callback));
    EXPECT_EQ(JavaSide::Calls().back().Arg(0), "a;");
    ASSERT_TRUE(world.frames.StepUntil([&] { return callback.size() == 2; }, 20));
    EXPECT_EQ(callback[1].names, (std::vector<std::string>{"a", ""}));
}

// Result 2 comes back as AndVerLt23 with null lists. Listeners hear about answered requests, and
// this one was refused before there were any states to report.
TEST_F(Permissions, AFailedRequestReachesOnlyItsCallback) {
    sdktest::SdkWorld world(Phone(R"({"res":2,"frames":1})"));
    client::OrbSdk::SdkApiBridge::Init();
    std::vector<Told> callback, listener;
    PermissionHelper::AddResultListener(Record(listener));
    PermissionHelper::RequestPermissions(std::vector<std::string>{"a"}, Record(callback));
    ASSERT_TRUE(world.frames.StepUntil([&] { return !callback.empty(); }, 20));
    EXPECT_EQ(callback[0].result, PermissionResult::AndVerLt23);
    EXPECT_FALSE(callback[0].lists);
    EXPECT_TRUE(listener.empty());
}

TEST_F(Permissions, WithoutTheJavaClassTheAnswerIsAnErrorAtOnce) {
    sdktest::SdkWorld world(R"({"classes":{}})");
    std::vector<Told> callback;
    PermissionHelper::RequestPermissions("a", Record(callback));
    // No frame was stepped, so the error came from inside RequestPermissions itself.
    ASSERT_EQ(callback.size(), 1u);
    EXPECT_EQ(callback[0].result, PermissionResult::Error);
    EXPECT_FALSE(callback[0].lists);
    EXPECT_TRUE(SdkCallbackManager::Cbids(SdkFuncId::CheckPermission).empty()) << "nothing left waiting";
}

TEST_F(Permissions, MalformedRepliesAreErrors) {
    // The helper listed with an answer of its own: it takes the call and
    // sends nothing, so the test sends the replies.
    sdktest::SdkWorld world(Phone("{}", R"({"RequestPermissions":""})"));
    struct Case {
        // Spliced into the reply after the callback id. The first row becomes
        // {"orbsdkfuncid":9,"orbsdkcbid":N,"res":"0"}, where the string in place of a number
        // spoils the result itself.
        const char* fields;
        // A reply whose res reads as 0 still reaches the listeners even when its lists are bad;
        // one with an unreadable res stops before them.
        bool listenersTold;
    };
    for (const Case& c : {
             Case{R"("res":"0")", false},
             Case{R"("res":0,"permissions":["a","b"],"states":[0])", true},
             Case{R"("res":0,"permissions":["a"],"states":[3])", true},
             Case{R"("res":0,"permissions":["a"],"states":[-1])", true},
             Case{R"("res":0,"permissions":"a","states":[0])", true},
             Case{R"("res":0,"permissions":[1],"states":[0])", true},
             Case{R"("res":0,"permissions":["a"],"states":["0"])", true},
             Case{R"("res":0)", true},
         }) {
        std::vector<Told> callback, listener;
        const int id = PermissionHelper::AddResultListener(Record(listener));
        PermissionHelper::RequestPermissions("a", Record(callback));
        // The newest id belongs to the request just made. It has to be read before the reply is
        // handled, because handling it removes the id.
        const std::int32_t cbid = SdkCallbackManager::Cbids(SdkFuncId::CheckPermission).back();
        SdkCallbackManager::HandleOnMsg(R"({"orbsdkfuncid":9,"orbsdkcbid":)" + std::to_string(cbid) + "," +
                                        c.fields + "}");
        ASSERT_EQ(callback.size(), 1u) << c.fields;
        EXPECT_EQ(callback[0].result, PermissionResult::Error) << c.fields;
        EXPECT_FALSE(callback[0].lists) << c.fields;
        EXPECT_EQ(listener.size(), c.listenersTold ? 1u : 0u) << c.fields;
        // The listener writes into a vector local to this iteration, so it must be gone before the
        // next reply.
        PermissionHelper::RemoveResultListener(id);
    }
}

TEST_F(Permissions, ListenersComeAndGoOnAnotherThreadWhileRepliesRun) {
    sdktest::SdkWorld world(Phone("{}", R"({"RequestPermissions":""})"));
    std::atomic<bool> stop{false};
    std::atomic<int> heard{0};
    // Adds and removes a listener without pause while the main thread delivers replies, so the
    // list changes during delivery. How many replies this listener catches depends on timing,
    // which is why heard is not asserted.
    std::thread churn([&] {
        while (!stop) {
            const int id =
                PermissionHelper::AddResultListener([&](PermissionResult, const std::vector<std::string>*,
                                                        const std::vector<PermissionState>*) { ++heard; });
            PermissionHelper::RemoveResultListener(id);
        }
    });
    int steady = 0;
    PermissionHelper::AddResultListener([&](PermissionResult, const std::vector<std::string>*,
                                            const std::vector<PermissionState>*) { ++steady; });
    for (int i = 0; i < 2000; ++i) {
        // A null callback is accepted, and the request still gets an id to answer.
        PermissionHelper::RequestPermissions("a", nullptr);
        const std::int32_t cbid = SdkCallbackManager::Cbids(SdkFuncId::CheckPermission).back();
        SdkCallbackManager::HandleOnMsg(R"({"orbsdkfuncid":9,"orbsdkcbid":)" + std::to_string(cbid) +
                                        R"(,"res":0,"permissions":["a"],"states":[1]})");
    }
    // The thread must end before the locals it refers to go out of scope.
    stop = true;
    churn.join();
    // The steady listener has to hear each of the 2000 replies, however the list changes around
    // it.
    EXPECT_EQ(steady, 2000);
}

}  // namespace
