// The scripts speak the game protocol through the bridge: a Lua script
// encodes a request with sproto.core, sends it on the client facade's
// connection to our loopback game server and decodes the response in
// Network.OnResponseDataFun, while Network.OnNetStateChanged hears the states.
#include <chrono>
#include <thread>

#include "engine/core/SceneObject.h"
#include "net/socket/ClientNet.h"
#include "net/socket/HeartbeatTimer.h"
#include "net/sproto/SpObject.h"
#include "net/sproto/SpStream.h"
#include "net/sproto/SpTypeManager.h"
#include "net/sproto/SprotoCoreLua.h"
#include "support/GameServerFixture.h"
#include "support/LuaTestFixture.h"

using namespace client;
using client::luatest::LuaTest;

namespace {

const std::string_view kMeta = client::SprotoMetaSchema();

SpObjectPtr Field(const std::string& name, int tag, int buildin) {
    return SpObject::Table({"name", name, "tag", tag, "buildin", buildin});
}

// The scripts' schema for the one protocol they speak here, in the
// self-describing form sproto.core reads: the package header and `gm`
// (tag 177) of the client-to-server schema.
std::string GmSchemaBin() {
    auto meta = SpTypeManager::Parse(kMeta);
    auto types = SpObject::NewArray(0);
    auto fields = [](std::initializer_list<SpObjectPtr> list) {
        auto a = SpObject::NewArray(0);
        for (auto& f : list) a->Append(f);
        return a;
    };
    types->Append(SpObject::Table(
        {"name", "package", "fields", fields({Field("type", 0, 0), Field("session", 1, 0)})}));
    types->Append(SpObject::Table({"name", "gm.request", "fields", fields({Field("cmd", 0, 2)})}));
    types->Append(
        SpObject::Table({"name", "gm.response", "fields", fields({Field("ok", 0, 1), Field("msg", 1, 2)})}));
    auto protocols = SpObject::NewArray(0);
    protocols->Append(SpObject::Table({"name", "gm", "tag", 177, "request", 1, "response", 2}));
    auto s = meta->Codec().Encode("group", SpObject::Table({"type", types, "protocol", protocols}).get());
    auto d = s->Data();
    return std::string(reinterpret_cast<const char*>(d.data()), d.size());
}

class NetworkBridgeLoopbackTest : public LuaTest {
protected:
    // The socket works on its own thread: frames are stepped until the
    // condition holds, within a bound of wall-clock time.
    bool StepUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
        return frames.StepUntilAnswered(done, timeoutMs);
    }
    void SetUp() override {
        LuaTest::SetUp();
        HeartbeatTimer::SetManualTicks(true);
        ASSERT_TRUE(server.Start());
        ClientNet::Initialize();
        ASSERT_NE(ClientNet::instance(), nullptr);
    }
    void TearDown() override {
        LuaTest::TearDown();  // unhooks the bridge first
        if (ClientNet::instance()) engine::DestroyImmediate(ClientNet::instance()->sceneObject());
        HeartbeatTimer::SetManualTicks(false);
    }
    testsupport::GameServerFixture server;
};

}  // namespace

TEST_F(NetworkBridgeLoopbackTest, AScriptSendsARequestAndDecodesItsResponse) {
    NetworkManager::GetInstance();  // as the start-up chain creates it: a listener of the facade
    auto& lua = LuaManager::GetInstance().state();
    lua.SetGlobal("bin", engine::Value(GmSchemaBin()));
    lua.DoString(R"(
        local core = require 'sproto.core'
        local N = LuaFramework.NetworkManager
        local sp = core.newproto(bin)
        local header = core.querytype(sp, 'package')
        local tag, request, response = core.protocol(sp, 'gm')
        Network = { states = {} }
        function Network.OnNetStateChanged(state, param) Network.states[#Network.states + 1] = state end
        function Network.OnRequestDataFun(stream, length) return true end
        function Network.OnResponseDataFun(stream, length, name)
            local t = core.decode(response, stream)
            got = { name = name, ok = t.ok, msg = t.msg }
            return false
        end
        function SendGm(cmd)
            N.AddLuaProcessC2S(tag, 2)
            local session = N.GetNextSession()
            local bytes = core.pack(core.encode(header, { type = tag, session = session }) ..
                                    core.encode(request, { cmd = cmd }))
            N.SendData('gm', session, tag, bytes)
            return session
        end
    )");
    NetworkManager::GetInstance().OnInit();

    ClientNet::instance()->Connect("127.0.0.1", server.port(), false);
    ASSERT_TRUE(StepUntil([] { return NetworkManager::IsConnected(); }));
    ASSERT_TRUE(server->WaitForConnections(1));
    int session = lua.DoString("return SendGm('add gold')").at(0).AsInt();
    EXPECT_EQ(NetworkManager::GetInstance().GetProtoBySession(session), "gm");
    ASSERT_TRUE(server->WaitForRequest("gm"));
    ASSERT_TRUE(StepUntil([&] { return !lua.GetGlobal("got").IsNil(); }));
    EXPECT_EQ(lua.GetGlobal("got.name").AsString(), "gm");
    EXPECT_TRUE(lua.GetGlobal("got.ok").AsBool());
    EXPECT_EQ(lua.GetGlobal("got.msg").AsString(), "done: add gold");
    EXPECT_FALSE(NetworkManager::GetInstance().GetProtoBySession(session));

    ClientNet::instance()->Disconnect();
    ASSERT_TRUE(StepUntil([&] { return lua.DoString("return #Network.states").at(0).AsInt() >= 3; }));
    auto states = lua.DoString("return table.concat(Network.states, ',')").at(0).AsString();
    EXPECT_EQ(states, "0,1,3");
}

TEST_F(NetworkBridgeLoopbackTest, AResentRequestIsRecordedUnderItsNewSession) {
    NetworkManager& bridge = NetworkManager::GetInstance();
    server->SetMode(gameserver::GameServer::Mode::NeverAnswer);
    ClientNet* net = ClientNet::instance();
    net->Connect("127.0.0.1", server.port(), false);
    ASSERT_TRUE(StepUntil([] { return NetworkManager::IsConnected(); }));
    net->Send("gm", SpObject::Table({"cmd", "x"}));
    ASSERT_TRUE(server->WaitForRequest("gm"));
    ASSERT_EQ(bridge.SessionCount(), 1u);
    net->Resend(true);
    ASSERT_TRUE(server->WaitForRequest("gm", 2));
    std::vector<int32_t> sessions;
    for (const auto& r : server->Requests())
        if (r.name == "gm") sessions.push_back(r.session);
    ASSERT_EQ(sessions.size(), 2u);
    EXPECT_NE(sessions[0], sessions[1]);
    EXPECT_FALSE(bridge.GetProtoBySession(sessions[0]));
    EXPECT_EQ(bridge.GetProtoBySession(sessions[1]), "gm");
    EXPECT_EQ(bridge.SessionCount(), 1u);
}

// A bridge made before the client facade still decides which messages the
// scripts take (it does not hear the states: it found no facade to listen to).
// A response the scripts take alone ends its SendWithHandler handler too.
TEST_F(NetworkBridgeLoopbackTest, ABridgeMadeBeforeTheFacadeStillRoutesAndTakenResponsesEndTheirHandlers) {
    engine::DestroyImmediate(ClientNet::instance()->sceneObject());
    NetworkManager& bridge = NetworkManager::GetInstance();
    ClientNet::Initialize();
    ClientNet* net = ClientNet::instance();
    ASSERT_NE(net, nullptr);
    auto& lua = LuaManager::GetInstance().state();
    lua.DoString(R"(
        Network = { states = {}, taken = 0 }
        function Network.OnNetStateChanged(state) Network.states[#Network.states + 1] = state end
        function Network.OnRequestDataFun() return true end
        function Network.OnResponseDataFun(stream, length, name)
            Network.taken = Network.taken + 1
            return false
        end
    )");
    bridge.OnInit();
    bridge.AddLuaProcessC2S(177, 2);  // gm: the scripts' alone

    net->Connect("127.0.0.1", server.port(), false);
    ASSERT_TRUE(StepUntil([] { return NetworkManager::IsConnected(); }));
    bool nativeCalled = false;
    net->SendWithHandler("gm", SpObject::Table({"cmd", "mine"}),
                         [&](const std::string&, const SpObjectPtr&) { nativeCalled = true; });
    EXPECT_EQ(net->WaitingHandlerCount(), 1u);
    ASSERT_TRUE(StepUntil([&] { return lua.GetGlobal("Network.taken").AsNumber() == 1; }));
    frames.Step(3);
    EXPECT_FALSE(nativeCalled);
    EXPECT_EQ(net->WaitingHandlerCount(), 0u);
    EXPECT_EQ(lua.DoString("return #Network.states").at(0).AsInt(), 0);
}
