// The Java bridge's callback protocol: registrations by function id and
// callback id, the decoding rules the payload readers rely on, one message
// a frame, and messages that must reach no callback.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "SdkWorld.h"
#include "sdk/bridge/SdkCallbackManager.h"
#include "sdk/bridge/SdkJson.h"

using namespace client::OrbSdk;

namespace {

// Its number on the wire is 9, which is the value the messages below spell out.
constexpr SdkFuncId kPerm = SdkFuncId::CheckPermission;

// Builds the smallest message that can be routed: the two ids and no payload.
std::string Msg(int funcId, int cbid) {
    return "{\"orbsdkfuncid\":" + std::to_string(funcId) + ",\"orbsdkcbid\":" + std::to_string(cbid) + "}";
}

// Covers the three kinds of registration. A permanent one sits under cbid 0 and is called by every
// message for its function; a once-only one gets its own positive id; an any-registration gets a
// shared marker instead of an id.
TEST(SdkCallbackManager, TheCbidTableDecidesWhoIsCalledAndWhoStays) {
    sdktest::SdkWorld world;
    std::string calls;
    auto cb = [&](char name) { return SdkCallback([&calls, name](const SdkJsonTable&) { calls += name; }); };
    SdkCallbackManager::RegisterPermanent(kPerm, cb('A'));
    EXPECT_EQ(SdkCallbackManager::RegisterOnce(kPerm, cb('B')), 1);
    EXPECT_EQ(SdkCallbackManager::RegisterOnce(kPerm, cb('C')), 2);
    EXPECT_EQ(SdkCallbackManager::RegisterAny(kPerm, cb('D')), SdkCallbackManager::kAnyRegistered);

    // Cbid 1 calls A, being permanent, and B, whose id it is. B is then removed, and so is D
    // although it was not called; C waits under 2 for its own answer.
    SdkCallbackManager::HandleOnMsg(Msg(9, 1));
    EXPECT_EQ(calls, "AB");
    EXPECT_EQ(SdkCallbackManager::Cbids(kPerm), (std::vector<std::int32_t>{0, 2}))
        << "D goes with any non-zero cbid";
    calls.clear();
    SdkCallbackManager::HandleOnMsg(std::string("{\"orbsdkfuncid\":9}"));
    EXPECT_EQ(calls, "A") << "no cbid counts as 0: only the permanent one, nothing removed";
    EXPECT_EQ(SdkCallbackManager::Cbids(kPerm), (std::vector<std::int32_t>{0, 2}));
    calls.clear();
    // Cbid -1 addresses whatever once-only callback is still waiting, here C under 2, and uses it
    // up. The permanent entry survives.
    SdkCallbackManager::HandleOnMsg(Msg(9, -1));
    EXPECT_EQ(calls, "AC");
    EXPECT_EQ(SdkCallbackManager::Cbids(kPerm), (std::vector<std::int32_t>{0}));

    // An any-registration is not called by cbid 2 but is removed by it.
    calls.clear();
    SdkCallbackManager::RegisterAny(kPerm, cb('D'));
    SdkCallbackManager::HandleOnMsg(Msg(9, 2));
    EXPECT_EQ(calls, "A");
    EXPECT_EQ(SdkCallbackManager::Cbids(kPerm), (std::vector<std::int32_t>{0}));
}

TEST(SdkCallbackManager, IdsCountPerFunctionAndAreNeverReused) {
    sdktest::SdkWorld world;
    auto cb = SdkCallback([](const SdkJsonTable&) {});
    EXPECT_EQ(SdkCallbackManager::RegisterOnce(kPerm, cb), 1);
    // Another function starts again at 1, so a cbid means something only together with its
    // function id.
    EXPECT_EQ(SdkCallbackManager::RegisterOnce(SdkFuncId::MSASdkGetOaidResp, cb), 1);
    EXPECT_EQ(SdkCallbackManager::RegisterOnce(kPerm, cb), 2);
    // The freed id 1 is not handed out again: the next registration gets 3. An answer that arrives
    // late for a removed callback therefore cannot reach a newer one. Removing 0 is no wildcard,
    // as id 2 stays.
    SdkCallbackManager::RemoveByCbid(kPerm, 1);
    SdkCallbackManager::RemoveByCbid(kPerm, 0);
    EXPECT_EQ(SdkCallbackManager::Cbids(kPerm), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(SdkCallbackManager::RegisterOnce(kPerm, cb), 3);
    // An empty callback is refused with -99 and leaves the table as it was.
    EXPECT_EQ(SdkCallbackManager::RegisterOnce(kPerm, SdkCallback()), -99);
    EXPECT_EQ(SdkCallbackManager::RegisterAny(kPerm, SdkCallback()), -99);
    EXPECT_EQ(SdkCallbackManager::Cbids(kPerm), (std::vector<std::int32_t>{2, 3}));
    // Remove by owner and operation.
    int owner = 0;
    // Identity is the owner's address plus the operation name, not the function object: the two
    // lambdas are distinct, yet the second SdkCallback removes the first. A caller must pass
    // exactly the same pair to unregister.
    SdkCallbackManager::RegisterPermanent(kPerm, SdkCallback(&owner, "OnPerm", [](const SdkJsonTable&) {}));
    SdkCallbackManager::Remove(kPerm, SdkCallback(&owner, "OnPerm", [](const SdkJsonTable&) {}));
    EXPECT_EQ(SdkCallbackManager::Cbids(kPerm), (std::vector<std::int32_t>{2, 3}));
}

TEST(SdkJson, TheDecodingRulesThePayloadReadersRelyOn) {
    auto v =
        DecodeSdkJson(R"({"s":"caf\u00e9 \"q\" \/ \n","d":1.5,"i":7,"n":null,"b":true,"l":[1,{"k":"v"}]})");
    ASSERT_TRUE(v);
    const SdkJsonTable& t = *v->AsTable();
    EXPECT_EQ(t.at("s").AsText(), "caf&#x00e9; \"q\" / \n");
    // The kind of a number follows its spelling, so 1.5 is a Double while 7 passes as a 32-bit
    // integer. The id checks of the callback manager depend on this difference.
    EXPECT_EQ(t.at("d").kind(), SdkJsonValue::Kind::Double);
    EXPECT_DOUBLE_EQ(t.at("d").AsDouble(), 1.5);
    EXPECT_TRUE(t.at("i").IsInt32());
    EXPECT_EQ(t.at("i").AsLong(), 7);
    EXPECT_EQ(t.at("n").kind(), SdkJsonValue::Kind::None);
    EXPECT_TRUE(t.at("b").AsBool());
    EXPECT_EQ(t.at("l").AsList()->at(1).AsTable()->at("k").AsText(), "v");
    for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "{\"a\":1} x", "\"\\x\"", "{\"a\":\"\\u12\"}"})
        EXPECT_FALSE(DecodeSdkJson(bad)) << bad;
}

// Masking works on the text and keeps spacing and key order. A bare number is hidden as well, so
// 12 turns into the string "***", while ordinary fields such as oaid pass unchanged.
TEST(SdkJson, SecretValuesAreMaskedForTheLog) {
    EXPECT_EQ(
        MaskSecrets(R"({"orbsdkfuncid":1,"access_token":"abc","SignData":"s1","password": 12,"oaid":"x"})"),
        R"({"orbsdkfuncid":1,"access_token":"***","SignData":"***","password": "***","oaid":"x"})");
    // Text that is not JSON must come through untouched, because messages that fail to decode are
    // logged too.
    EXPECT_EQ(MaskSecrets("not json at all"), "not json at all");
}

TEST(CallbackRecv, OneMessageAFrameInArrivalOrderFromAnyThread) {
    sdktest::SdkWorld world;
    SdkApiBridge::Init();
    CallbackRecv* recv = SdkApiBridge::receiver();
    ASSERT_NE(recv, nullptr);
    EXPECT_EQ(recv->sceneObject()->name(), "OrbSdkRcvObj");
    EXPECT_EQ(engine::android::JavaSide::CallCount(SdkApiBridge::kJavaClassName, "ApiInit"), 1);
    SdkApiBridge::Init();
    EXPECT_EQ(engine::android::JavaSide::CallCount(SdkApiBridge::kJavaClassName, "ApiInit"), 1)
        << "once per process";

    std::vector<int> seen;
    SdkCallbackManager::RegisterPermanent(kPerm, SdkCallback([&](const SdkJsonTable& t) {
                                              seen.push_back(static_cast<int>(t.at("n").AsLong()));
                                          }));
    const std::string first = "{\"orbsdkfuncid\":9,\"n\":1}";
    // OnSdkMessage only queues the text. Both messages are in before the first frame, yet that
    // frame delivers just the first and the next frame the second.
    recv->OnSdkMessage(&first);
    const std::string second = "{\"orbsdkfuncid\":9,\"n\":2}";
    recv->OnSdkMessage(&second);
    world.frames.Step();
    EXPECT_EQ(seen, std::vector<int>{1});
    world.frames.Step();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));

    // A Java thread keeps sending while the frames run.
    std::atomic<bool> done{false};
    // The thread sends 3 to 52, fifty messages, and two are already in, hence the wait for 52.
    // Only the sending happens on this thread; callbacks run while frames step on the test's own
    // thread, so the vector needs no lock.
    std::thread java([&] {
        for (int i = 3; i < 53; ++i) {
            const std::string m = "{\"orbsdkfuncid\":9,\"n\":" + std::to_string(i) + "}";
            recv->OnSdkMessage(&m);
        }
        done = true;
    });
    ASSERT_TRUE(world.frames.StepUntilAnswered([&] { return done && seen.size() == 52; }));
    java.join();
    // Equality at every index shows that nothing was lost, doubled or swapped between the two
    // threads.
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], static_cast<int>(i) + 1);
}

// A permanent callback for function 9 is registered throughout, so the final count of 0 proves
// that each message was stopped before dispatch, not merely that nobody was listening.
TEST(SdkCallbackManager, MessagesThatReachNoCallback) {
    sdktest::SdkWorld world;
    int called = 0;
    SdkCallbackManager::RegisterPermanent(kPerm, SdkCallback([&](const SdkJsonTable&) { ++called; }));
    struct Case {
        const char* text;
        const char* line;
    };
    // Ids are not coerced: a quoted 9 and a cbid of 1.0 are refused. 4294967305 is 2^32 + 9 and
    // would become 9 if it were cut to 32 bits, so the range must be checked before narrowing.
    const Case cases[] = {
        {"not json", "OrbSdk.CallbackManager Decode Json Fail msg:not json"},
        {"[1,2]", "OrbSdk.CallbackManager Decode Json Fail msg:[1,2]"},
        {"{}", "OrbSdk.CallbackManager Json Had NOT orbsdkfuncid msg:{}"},
        {"{\"orbsdkfuncid\":77}", "OrbSdk call c# func FAIL: not found funcid77"},
        {"{\"orbsdkfuncid\":\"9\"}", "orbsdkfuncid is not a 32-bit integer"},
        {"{\"orbsdkfuncid\":9.5}", "orbsdkfuncid is not a 32-bit integer"},
        {"{\"orbsdkfuncid\":4294967305}", "orbsdkfuncid is not a 32-bit integer"},
        {"{\"orbsdkfuncid\":9,\"orbsdkcbid\":\"1\"}", "orbsdkcbid is not a 32-bit integer"},
        {"{\"orbsdkfuncid\":9,\"orbsdkcbid\":1.0}", "orbsdkcbid is not a 32-bit integer"},
    };
    for (const Case& c : cases) {
        // Without clearing, a line logged for an earlier case could satisfy a later one that
        // expects the same text.
        world.logs.Clear();
        SdkCallbackManager::HandleOnMsg(std::string(c.text));
        EXPECT_TRUE(world.logs.Contains(c.line)) << c.text;
    }
    SdkCallbackManager::HandleOnMsg(nullptr);
    EXPECT_TRUE(world.logs.Contains("HandleOnMsg:msg=<null>"));
    EXPECT_EQ(called, 0);
}

// A throws after leaving its mark. B must still be called, the error must be logged, and the
// clean-up after the calls must still drop B, or a used id would stay in the table.
TEST(SdkCallbackManager, AThrowingCallbackStopsNothing) {
    sdktest::SdkWorld world;
    std::string calls;
    SdkCallbackManager::RegisterPermanent(kPerm, SdkCallback([&](const SdkJsonTable&) {
                                              calls += 'A';
                                              throw std::runtime_error("callback broke");
                                          }));
    SdkCallbackManager::RegisterOnce(kPerm, SdkCallback([&](const SdkJsonTable&) { calls += 'B'; }));
    SdkCallbackManager::HandleOnMsg(Msg(9, 1));
    EXPECT_EQ(calls, "AB");
    EXPECT_TRUE(world.logs.Contains("callback broke"));
    EXPECT_EQ(SdkCallbackManager::Cbids(kPerm), std::vector<std::int32_t>{0}) << "the removal still ran";
}

TEST(CallbackRecv, TokensNeverReachTheLog) {
    sdktest::SdkWorld world;
    SdkApiBridge::Init();
    const std::string m = R"({"orbsdkfuncid":9,"token":"tok-123","refresh_token":"r-456"})";
    SdkApiBridge::receiver()->OnSdkMessage(&m);
    world.frames.Step();
    for (const auto& line : world.logs.Texts()) {
        EXPECT_EQ(line.find("tok-123"), std::string::npos) << line;
        EXPECT_EQ(line.find("r-456"), std::string::npos) << line;
    }
    // The message is logged at two points, on arrival and on dispatch. These checks keep the loop
    // above from passing merely because nothing was logged.
    EXPECT_TRUE(world.logs.Contains("CallbackRecv:msg="));
    EXPECT_TRUE(world.logs.Contains("HandleOnMsg:msg="));
}

}  // namespace
