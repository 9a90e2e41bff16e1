/*
 * Checks how the bridge routes a message between a Lua handler and native handling, and how it
 * keeps the protocol name of a sent session. A tag is registered with a mode, a handler is set,
 * and a message is then passed in directly, without a socket. The returned bool tells whether
 * native code is to handle the message. Lua globals count the handler calls and keep the last
 * arguments, so the count is reset where a test relies on it.
 */
#include "support/LuaTestFixture.h"
#include "net/sproto/SpProtocol.h"
#include "net/sproto/SpStream.h"

using namespace client;
using client::luatest::LuaTest;

namespace {

class NetworkManagerTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        // The handlers cover the ways a Lua function can answer. nothing returns no value while
        // explicitNil returns one nil, and the bridge tells them apart: just the second is logged.
        lua().DoString(R"(
            calls, lastLength, lastName = 0, nil, nil
            handlers = {
                none = nil,
                nothing = function(s, n, name) calls = calls + 1 end,
                yes = function(s, n, name) calls = calls + 1 return true end,
                no = function(s, n, name) calls = calls + 1 return false end,
                number = function(s, n, name) calls = calls + 1 return 42 end,
                explicitNil = function(s, n, name) calls = calls + 1 return nil end,
                fails = function(s, n, name) calls = calls + 1 error('handler boom') end,
                record = function(s, n, name) calls = calls + 1 lastLength = n lastName = name end,
            }
        )");
        // Five bytes, 0 to 4, so a handler that is given the stream's length sees 5.
        stream = std::make_shared<SpStream>();
        for (int i = 0; i < 5; ++i) stream->WriteByte(static_cast<uint8_t>(i));
    }
    engine::LuaState& lua() { return LuaManager::GetInstance().state(); }
    NetworkManager& nm() { return NetworkManager::GetInstance(); }
    // The none entry is nil in Lua, so no native value comes back and an empty ScriptValue stands
    // for no handler.
    engine::ScriptValue Handler(const std::string& name) {
        auto v = lua().GetGlobal("handlers." + name).AsNative<engine::ScriptValue>();
        return v ? *v : engine::ScriptValue();
    }
    int Calls() { return lua().GetGlobal("calls").AsInt(); }

    std::shared_ptr<SpStream> stream;
};

struct Row {
    std::optional<int> mode;  // none: the tag is not registered
    const char* handler;
    bool expected;
    bool called;
    bool logged;
};

}  // namespace

// Modes 1 and 2 call the handler; without a mode, or with 0 or -1, it is not called and the result
// is true. A boolean from the handler is the result. Without a handler or a boolean the mode
// decides: 1 gives true and 2 gives false, so the number 42 under mode 1 gives true, and is
// logged.
TEST_F(NetworkManagerTest, RequestModesAndHandlerResults) {
    const std::vector<Row> rows = {
        {std::nullopt, "no", true, false, false},
        {0, "no", true, false, false},
        {-1, "no", true, false, false},
        {1, "none", true, false, false},
        {2, "none", false, false, false},
        {1, "nothing", true, true, false},
        {2, "nothing", false, true, false},
        {2, "yes", true, true, false},
        {1, "no", false, true, false},
        {1, "number", true, true, true},
        {1, "explicitNil", true, true, true},
        {2, "explicitNil", false, true, true},
        {1, "fails", true, true, true},
        {2, "fails", false, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.handler) + " mode " + (r.mode ? std::to_string(*r.mode) : "none"));
        log.Clear();
        lua().DoString("calls = 0");
        // The tag is removed first because adding a registered tag again keeps its old mode, and a
        // row would then run under the mode of the row before.
        nm().RemoveLuaProcessS2C(7);
        if (r.mode) nm().AddLuaProcessS2C(7, *r.mode);
        nm().SetOnRequestDataFun(Handler(r.handler));
        EXPECT_EQ(nm().OnRequestData(stream, 7), r.expected);
        EXPECT_EQ(Calls(), r.called ? 1 : 0);
        EXPECT_EQ(log.Contains("NetworkManager.OnRequestData Exception, 协议: 7\n"), r.logged);
    }
}

TEST_F(NetworkManagerTest, ResponseModesSessionsAndUnknownProtocols) {
    SpProtocol gm("gm", 177);
    nm().AddLuaProcessC2S(177, 2);
    nm().SetOnResponseDataFun(Handler("record"));

    // A recorded session: the handler gets the stream's length and the name.
    nm().OnSendData(11, "gm");
    // Tag 177 is in mode 2 and record returns nothing, so the result is false. The response also
    // uses up its session: the count is back at 0.
    EXPECT_FALSE(nm().OnResponseData(stream, &gm, 11));
    EXPECT_EQ(lua().GetGlobal("lastLength").AsInt(), 5);
    EXPECT_EQ(lua().GetGlobal("lastName").AsString(), "gm");
    EXPECT_EQ(nm().SessionCount(), 0u);

    // Never recorded (session 0): still the handler, with no name and the error.
    EXPECT_FALSE(nm().OnResponseData(stream, &gm, 0));
    EXPECT_TRUE(lua().GetGlobal("lastName").IsNil());
    EXPECT_TRUE(log.Contains("NetworkManager OnResponseData session not exist 0 tag = 177"));

    // The handler's boolean wins; mode 1 defaults to native handling too.
    nm().SetOnResponseDataFun(Handler("yes"));
    nm().OnSendData(12, "gm");
    EXPECT_TRUE(nm().OnResponseData(stream, &gm, 12));
    nm().RemoveLuaProcessC2S(177);
    nm().AddLuaProcessC2S(177, 1);
    nm().SetOnResponseDataFun(Handler("nothing"));
    // Session 13 was never recorded; the missing name does not change the result, which is mode
    // 1's default.
    EXPECT_TRUE(nm().OnResponseData(stream, &gm, 13));
    // A failing handler falls back to the mode's default, logged.
    nm().SetOnResponseDataFun(Handler("fails"));
    EXPECT_TRUE(nm().OnResponseData(stream, &gm, 14));
    EXPECT_TRUE(log.Contains("handler boom"));

    // Unregistered tag: nothing called, native handles it; the session goes anyway.
    lua().DoString("calls = 0");
    SpProtocol other("other", 5);
    nm().OnSendData(15, "other");
    EXPECT_TRUE(nm().OnResponseData(stream, &other, 15));
    EXPECT_EQ(Calls(), 0);
    EXPECT_EQ(nm().SessionCount(), 0u);

    // No protocol for the session: the handler decides, false by default.
    nm().SetOnResponseDataFun(Handler("nothing"));
    EXPECT_FALSE(nm().OnResponseData(stream, nullptr, 16));
    EXPECT_TRUE(log.Contains("NetworkManager OnResponseData protocol is nil session not exist 16"));
    nm().SetOnResponseDataFun(Handler("yes"));
    EXPECT_TRUE(nm().OnResponseData(stream, nullptr, 17));
    // Without a handler the result is true even with no protocol, whereas a handler that returns
    // nothing gave false for session 16.
    nm().SetOnResponseDataFun({});
    EXPECT_TRUE(nm().OnResponseData(stream, nullptr, 18));
}

TEST_F(NetworkManagerTest, SessionsTagsAndResends) {
    nm().OnSendData(3, "gm");
    nm().OnSendData(3, "gm");  // the same request written again
    EXPECT_FALSE(log.Contains("seeesion 重复"));
    // The same session under another name: the first name stays and the clash is logged.
    nm().OnSendData(3, "heartbeat");
    EXPECT_TRUE(
        log.Contains("seeesion 重复, session: 3 已存在的protoName：gm, 想插入的protoName: heartbeat"));
    EXPECT_EQ(nm().GetProtoBySession(3), "gm");

    // A resend under a new session moves the record.
    nm().OnResendData(3, 9, "gm");
    EXPECT_FALSE(nm().GetProtoBySession(3));
    EXPECT_EQ(nm().GetProtoBySession(9), "gm");
    EXPECT_EQ(nm().SessionCount(), 1u);

    nm().AddLuaProcessS2C(7, 1);
    nm().AddLuaProcessS2C(7, 2);
    EXPECT_TRUE(log.Contains("NetworkManager AddLuaProcess repeate tag 7"));
    lua().DoString("calls = 0");
    // A handler without a result shows the mode in force: 1 gives true, 2 would give false.
    nm().SetOnRequestDataFun(Handler("nothing"));
    EXPECT_TRUE(nm().OnRequestData(stream, 7));  // mode 1 kept

    // Without a client facade the bridge is nobody's listener; the scripts'
    // side still works.
    EXPECT_FALSE(NetworkManager::IsConnected());
    EXPECT_EQ(NetworkManager::GetNextSession(), 0);
    auto r = lua().DoString(R"(
        local N = LuaFramework.NetworkManager
        N.AddLuaProcessC2S(30, 2)
        N.AddLuaProcessC2S(30, 1)
        return N.GetProtoBySession(9), N.GetProtoBySession(99), N.IsConnected()
    )");
    EXPECT_EQ(r.at(0).AsString(), "gm");
    EXPECT_TRUE(r.at(1).IsNil());
    EXPECT_FALSE(r.at(2).AsBool());
    EXPECT_TRUE(log.Contains("NetworkManager AddLuaProcess repeate tag 30"));
}
