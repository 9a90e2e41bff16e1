#include <gtest/gtest.h>

#include <atomic>

#include "NetTestUtil.h"
#include "engine/core/Time.h"
#include "net/socket/HeartbeatTimer.h"
#include "net/socket/NetMsgDispatcher.h"
#include "net/socket/NetSocket.h"
#include "net/socket/ProtoEncrypt.h"
#include "net/sproto/GameSchemas.h"
#include "support/GameServerFixture.h"
#include "support/LogCapture.h"

using namespace client;
using gameserver::GameServer;
using nettest::StepUntil;

namespace {

class NetSocketTest : public ::testing::Test {
public:
    void SetUp() override {
        HeartbeatTimer::SetManualTicks(true);
        ASSERT_TRUE(server.Start());
        socket = std::make_unique<NetSocket>(true);
        ASSERT_TRUE(socket->Initialize(
            GameSchemas::ServerToClient(), GameSchemas::ClientToServer(), "package",
            [this](const SpRpcResult& r) { dispatcher.onRecvData(r); }, true));
        socket->AddStateListener(&states);
        nettest::Tick(*socket);
    }
    void TearDown() override {
        socket.reset();
        NetSocket::SetNowTicksSource(nullptr);
        HeartbeatTimer::SetManualTicks(false);
    }

    bool Connect(bool hold = false, uint16_t port = 0) {
        size_t before = states.entries.size();
        socket->Connect("127.0.0.1", port ? port : server.port(), hold);
        return StepUntil(driver,
                         [&] {
                             for (size_t i = before; i < states.entries.size(); ++i)
                                 if (states.entries[i].state == NetState::ConnectSuccess) return true;
                             return false;
                         }) &&
               server->WaitForConnections(1);
    }
    bool WaitState(NetState s, int timeoutMs = 5000) {
        return StepUntil(
            driver, [&] { return states.Has(s); }, timeoutMs);
    }

    // Handlers that record what they are given.
    struct Seen {
        std::string name;
        SpObjectPtr value;
    };
    std::vector<Seen>& Listen(int kind, const std::string& name) {
        NetMsgDispatcher::Register(
            kind, name, {this, "record:" + name, [this](const std::string& n, const SpObjectPtr& v) {
                             seen.push_back({n, v});
                         }});
        return seen;
    }
    bool WaitSeen(size_t n) {
        return StepUntil(driver, [&] { return seen.size() >= n; });
    }

    testsupport::FrameDriver driver;
    testsupport::LogCapture logs;
    testsupport::GameServerFixture server;
    NetMsgDispatcher dispatcher;
    nettest::StateRecorder states;
    std::vector<Seen> seen;
    std::unique_ptr<NetSocket> socket;
};

SpObjectPtr Gm(const std::string& cmd) {
    return SpObject::Table({"cmd", cmd});
}

}  // namespace

TEST_F(NetSocketTest, LoginResponseReachesItsHandlerOverTheCipher) {
    nettest::StateRecorder second;
    socket->AddStateListener(&second);
    ASSERT_TRUE(Connect());
    // The key frame reached the server, which recovered the session key.
    ASSERT_EQ(server->SessionKeys().size(), 1u);
    EXPECT_EQ(server->SessionKeys()[0], socket->Encrypt()->SessionKey());

    Listen(NetMsgDispatcher::Response, "login_openid2");
    socket->Send("login_openid2",
                 SpObject::Table({"openid", "player-7", "token", "tok-SECRET-1", "phonePlatform", 1}));
    ASSERT_TRUE(WaitSeen(1));
    EXPECT_EQ(seen[0].name, "login_openid2");
    EXPECT_EQ(SpObject::GetInt(seen[0].value, "errorCode", -1), 0);
    EXPECT_EQ(SpObject::GetString(seen[0].value->Get("accountInfo"), "openid"), "player-7");
    auto reqs = server->Requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(SpObject::GetString(reqs[0].value, "token"), "tok-SECRET-1");
    EXPECT_EQ(socket->PendingCount(), 0);  // never kept
    EXPECT_FALSE(logs.Contains("tok-SECRET-1"));

    // Every listener hears every state, one state per frame.
    ASSERT_EQ(states.States(), (std::vector<NetState>{NetState::ConnectStart, NetState::ConnectSuccess}));
    EXPECT_LT(states.entries[0].frame, states.entries[1].frame);
    EXPECT_EQ(second.States(), states.States());
    socket->RemoveStateListener(&second);
}

TEST_F(NetSocketTest, QueuedStatesArriveOnSuccessiveFrames) {
    ASSERT_TRUE(Connect());
    size_t from = states.entries.size();
    socket->Disconnect();
    socket->Resend(false);  // nothing kept: ResendStart, then ResendSuccess
    ASSERT_TRUE(WaitState(NetState::ResendSuccess));
    std::vector<NetState> got;
    for (size_t i = from; i < states.entries.size(); ++i) got.push_back(states.entries[i].state);
    EXPECT_EQ(got,
              (std::vector<NetState>{NetState::Disconnect, NetState::ResendStart, NetState::ResendSuccess}));
    for (size_t i = from + 1; i < states.entries.size(); ++i)
        EXPECT_LT(states.entries[i - 1].frame, states.entries[i].frame);
}

TEST_F(NetSocketTest, ConnectThatNeverCompletesTimesOutAfterTenSeconds) {
    GameServer stalled(
        engine::RsaKeyPair::FromPrivateKeyDer(testsupport::GameServerFixture::Key().PrivateKeyDer()));
    ASSERT_TRUE(stalled.StartWithoutAccepting());
    socket->Connect("127.0.0.1", stalled.Port(), false);
    driver.StepSeconds(9.9f);
    EXPECT_FALSE(states.Has(NetState::ConnectFail));
    EXPECT_FALSE(states.Has(NetState::ConnectSuccess));
    driver.StepSeconds(0.3f);
    ASSERT_TRUE(WaitState(NetState::ConnectFail, 1000));
    EXPECT_TRUE(logs.Contains("connect timeout"));
    EXPECT_TRUE(logs.Contains("connect failed"));
    EXPECT_FALSE(socket->IsConnected());
}

TEST_F(NetSocketTest, RefusedConnectFailsAtOnce) {
    socket->Connect("127.0.0.1", GameServer::FreePort(), false);
    ASSERT_TRUE(WaitState(NetState::ConnectFail, 3000));
    EXPECT_LT(engine::Time::realtimeSinceStartup(), 5.0f);  // well before the time-out
    EXPECT_TRUE(logs.Contains("connect failed"));
    EXPECT_TRUE(logs.Contains("connect error: "));
    EXPECT_FALSE(states.Has(NetState::ConnectSuccess));
}

TEST_F(NetSocketTest, KeptRequestsAreResentAfterAReconnectWithFreshSessions) {
    server->SetMode(GameServer::Mode::NeverAnswer);
    ASSERT_TRUE(Connect());
    Listen(NetMsgDispatcher::Response, "gm");
    socket->Send("gm", Gm("one"));
    socket->Send("heartbeat_pause", nullptr);
    socket->Send("network_latency", SpObject::Table({"state", 1}));  // never kept
    ASSERT_TRUE(server->WaitForRequest("network_latency"));
    ASSERT_EQ(socket->PendingCount(), 2);
    int32_t lastHanded = NetSocket::CurrentSession();

    server->CloseConnections();
    ASSERT_TRUE(WaitState(NetState::Disconnect));
    EXPECT_EQ(socket->PendingCount(), 2);

    server->SetMode(GameServer::Mode::Normal);
    server->ClearRequests();
    ASSERT_TRUE(Connect());
    socket->Resend(true);
    auto pending = socket->Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].session, lastHanded + 1);
    EXPECT_EQ(pending[1].session, lastHanded + 2);
    EXPECT_EQ(NetSocket::CurrentSession(), lastHanded + 2);
    ASSERT_TRUE(WaitState(NetState::ResendSuccess));
    EXPECT_EQ(socket->PendingCount(), 0);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(SpObject::GetString(seen[0].value, "msg"), "done: one");
    auto reqs = server->Requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].name, "gm");
    EXPECT_EQ(reqs[0].session, lastHanded + 1);
    EXPECT_EQ(reqs[1].name, "heartbeat_pause");
    EXPECT_TRUE(logs.Contains("resend: gm, " + std::to_string(lastHanded + 1)));
}

TEST_F(NetSocketTest, ResendNotAnsweredInFifteenSecondsFailsAndKeepsTheRequests) {
    server->SetMode(GameServer::Mode::NeverAnswer);
    ASSERT_TRUE(Connect());
    socket->Send("gm", Gm("x"));
    socket->Resend(false);
    ASSERT_TRUE(server->WaitForRequest("gm", 2));
    driver.StepSeconds(14.5f);
    EXPECT_FALSE(states.Has(NetState::ResendFail));
    driver.StepSeconds(0.6f);
    ASSERT_TRUE(WaitState(NetState::ResendFail, 1000));
    EXPECT_TRUE(logs.Contains("resend failed"));
    EXPECT_FALSE(socket->IsConnected());
    EXPECT_EQ(socket->PendingCount(), 1);
}

TEST_F(NetSocketTest, HoldForLoginKeepsAllButTheLoginRequestsOffTheWire) {
    ASSERT_TRUE(Connect(true));
    socket->Send("gm", Gm("held"));
    socket->Send("fire", nullptr);  // in the no-resend list: dropped silently
    socket->Heartbeat()->Tick();
    socket->Heartbeat()->Tick();
    socket->Heartbeat()->Tick();
    socket->Send("get_freeflow_info", SpObject::Table({"openid", "p"}));
    ASSERT_TRUE(server->WaitForRequest("get_freeflow_info"));
    EXPECT_EQ(server->Requests().size(), 1u);
    auto pending = socket->Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].protoName, "gm");
    EXPECT_TRUE(socket->HoldForLogin());

    socket->Resend(false);
    ASSERT_TRUE(WaitState(NetState::ResendSuccess));
    EXPECT_FALSE(socket->HoldForLogin());
    EXPECT_EQ(server->RequestCount("gm"), 1);
    EXPECT_EQ(server->RequestCount("heartbeat"), 0);
}

TEST_F(NetSocketTest, HeartbeatEveryThirdTickAndDropOfASilentServer) {
    std::atomic<int64_t> now{NetSocket::NowTicks()};
    NetSocket::SetNowTicksSource([&] { return now.load(); });
    server->SetMode(GameServer::Mode::Silent);
    ASSERT_TRUE(Connect());
    auto* hb = socket->Heartbeat();
    hb->Tick();
    hb->Tick();
    EXPECT_EQ(server->RequestCount("heartbeat"), 0);
    hb->Tick();  // 15 s
    ASSERT_TRUE(server->WaitForRequest("heartbeat"));

    now += 39LL * 10000000;
    hb->Tick();
    EXPECT_TRUE(socket->IsConnected());
    now += 1LL * 10000000;
    hb->Tick();
    EXPECT_TRUE(logs.Contains("Heartbeat tiem out"));
    EXPECT_FALSE(socket->IsConnected());
    ASSERT_TRUE(WaitState(NetState::Disconnect));
    hb->Tick();
    hb->Tick();
    hb->Tick();
    EXPECT_EQ(server->RequestCount("heartbeat"), 1);
}

TEST_F(NetSocketTest, DataFromTheServerKeepsTheConnection) {
    std::atomic<int64_t> now{NetSocket::NowTicks()};
    NetSocket::SetNowTicksSource([&] { return now.load(); });
    ASSERT_TRUE(Connect());
    now += 39LL * 10000000;
    Listen(NetMsgDispatcher::Request, "heartbeat");
    server->Push("heartbeat");
    ASSERT_TRUE(WaitSeen(1));
    now += 30LL * 10000000;
    socket->Heartbeat()->Tick();
    EXPECT_TRUE(socket->IsConnected());
}

// Each misbehaviour of the server ends as it should, with a log line and
// without a crash or a hang.
TEST_F(NetSocketTest, MisbehavingServer) {
    struct Case {
        std::string what;
        std::function<void(NetSocketTest&)> act;
        std::string log;    // a fragment that must be logged
        NetState endState;  // Disconnect here means "no new state"
        std::string param;  // expected Error text
        bool stillConnected;
    };
    std::vector<Case> cases = {
        {"oversized 9215", [](NetSocketTest& t) { t.server->SendAnnounced(9215, 64); },
         "out of size!!!!!recv data size:9215", NetState::Error,
         "NetSocket.recvCallback, exp: out of size!!!!!recv data size:9215", false},
        {"oversized 9216", [](NetSocketTest& t) { t.server->SendAnnounced(9216, 64); },
         "out of size!!!!!recv data size:9216", NetState::Error, "", false},
        {"oversized 40000", [](NetSocketTest& t) { t.server->SendAnnounced(40000, 9300); },
         "out of size!!!!!recv data size:40000", NetState::Error, "", false},
        {"length not a multiple of 8", [](NetSocketTest& t) { t.server->SendAnnounced(13, 13); },
         "Error size % 8 != 0 size=13", NetState::Error,
         "NetSocket.recvCallback, exp: proto Encrypt : DecryptAsSpStream : len % 8 != 0 len=13", false},
        {"reset", [](NetSocketTest& t) { t.server->ResetConnections(); }, "NetSocket.recvCallback, exp: ",
         NetState::Error, "NetSocket.recvCallback, exp: Connection reset by peer", false},
        {"orderly close", [](NetSocketTest& t) { t.server->CloseConnections(); },
         "the server closed the connection", NetState::Disconnect, "", false},
        {"close at a request",
         [](NetSocketTest& t) {
             t.server->SetMode(GameServer::Mode::CloseOnRequest);
             t.socket->Send("gm", Gm("bye"));
         },
         "the server closed the connection", NetState::Disconnect, "", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        states.entries.clear();
        logs.Clear();
        server->SetMode(GameServer::Mode::Normal);
        ASSERT_TRUE(Connect());
        states.entries.clear();
        c.act(*this);
        ASSERT_TRUE(WaitState(c.endState));
        EXPECT_TRUE(logs.Contains(c.log));
        if (!c.param.empty()) {
            EXPECT_EQ(states.ParamOf(c.endState), c.param);
        }
        EXPECT_EQ(socket->IsConnected(), c.stillConnected);
        socket->ClearQueues();
        server->CloseConnections();
        StepUntil(driver, [&] { return server->ConnectionCount() == 0; });
    }
}

TEST_F(NetSocketTest, FramesTheConnectionSurvives) {
    ASSERT_TRUE(Connect());
    Listen(NetMsgDispatcher::Request, "spawn_fish_classic");
    Listen(NetMsgDispatcher::Request, "tss_anti_data");
    Listen(NetMsgDispatcher::Request, "heartbeat");
    Listen(NetMsgDispatcher::Response, "gm");

    // Two frames in one write arrive both, in order.
    auto fish = SpObject::Table(
        {"fishs", SpObject::Array({SpObject::Table({"type", 3, "tag_id", 11, "path_id", 5})})});
    server->PushBatch(
        {{"spawn_fish_classic", fish}, {"tss_anti_data", SpObject::Table({"data", "\x01\x02"})}});
    ASSERT_TRUE(WaitSeen(2));
    EXPECT_EQ(seen[0].name, "spawn_fish_classic");
    EXPECT_EQ(SpObject::GetInt(SpObject::GetObjectList(seen[0].value, "fishs").at(0), "tag_id"), 11);
    EXPECT_EQ(seen[1].name, "tss_anti_data");
    ASSERT_TRUE(seen[1].value->Get("data")->IsBytes());

    // A frame split over several writes is taken once, whole.
    server->SetMode(GameServer::Mode::SplitWrites);
    socket->Send("gm", Gm("split"));
    ASSERT_TRUE(WaitSeen(3));
    EXPECT_EQ(SpObject::GetString(seen[2].value, "msg"), "done: split");
    server->SetMode(GameServer::Mode::Normal);

    // Dropped frames are logged; the connection goes on.
    server->SendBadPadding();
    server->PushUnknownTag(9999);
    server->SetMode(GameServer::Mode::UnknownSession);
    socket->Send("gm", Gm("lost"));
    ASSERT_TRUE(server->WaitForRequest("gm", 2));
    server->SetMode(GameServer::Mode::Normal);
    server->Push("heartbeat");
    ASSERT_TRUE(WaitSeen(4));
    EXPECT_EQ(seen[3].name, "heartbeat");
    // The server writes the answer of unknown session after it has taken the
    // request, so the push can overtake it.
    EXPECT_TRUE(StepUntil(driver, [&] { return logs.Contains("not contain session: "); }));
    EXPECT_TRUE(logs.Contains("does not decode"));
    EXPECT_TRUE(logs.Contains("not find sproto message id, 9999"));
    EXPECT_TRUE(socket->IsConnected());
    EXPECT_EQ(socket->PendingCount(), 1);  // the unanswered gm is still kept
    EXPECT_FALSE(states.Has(NetState::Error));
}

TEST_F(NetSocketTest, FailedSendsLogNoSecrets) {
    ASSERT_TRUE(Connect());
    socket->Send("no_such_protocol", SpObject::Table({"token", "tok-SECRET-2", "password", "pw-SECRET-3"}));
    EXPECT_TRUE(logs.Contains("Send error, protoName:no_such_protocol"));
    EXPECT_FALSE(logs.Contains("tok-SECRET-2"));
    EXPECT_FALSE(logs.Contains("pw-SECRET-3"));
    EXPECT_TRUE(socket->IsConnected());

    server->SetMode(GameServer::Mode::NeverAnswer);
    socket->ClearQueues();
    socket->Send("gm", SpObject::Table({"cmd", "login pw-SECRET-4", "pfkey", "key-SECRET-5"}));
    socket->Resend(false);
    EXPECT_TRUE(logs.Contains("resend: gm"));
    EXPECT_FALSE(logs.Contains("key-SECRET-5"));
}

TEST_F(NetSocketTest, ScriptEncodedRequestsGetTheirResponsesRouted) {
    ASSERT_TRUE(Connect());
    Listen(NetMsgDispatcher::Response, "gm");
    // Packed elsewhere, as the scripts do.
    auto scripts = SpRpc::Create(GameSchemas::ServerToClient(), GameSchemas::kPackageType);
    scripts->Attach(GameSchemas::ClientToServer());
    int32_t session = NetSocket::GetNextSession();
    auto packed = scripts->PackRequest("gm", Gm("scripted").get(), session);
    int32_t tag = socket->Rpc()->Attached()->GetProtocolByName("gm")->Tag;
    size_t before = socket->Rpc()->SessionCount();
    socket->SendEncoded("gm", packed->Buffer() + packed->Offset(), packed->Length(), session, tag);
    EXPECT_EQ(socket->Rpc()->SessionCount(), before + 1);
    ASSERT_TRUE(WaitSeen(1));
    EXPECT_EQ(SpObject::GetString(seen[0].value, "msg"), "done: scripted");
    EXPECT_EQ(socket->PendingCount(), 0);  // never kept

    auto unsessioned = scripts->PackRequest("gm", Gm("no answer").get(), 0);
    before = socket->Rpc()->SessionCount();
    socket->SendEncoded("gm", unsessioned->Buffer() + unsessioned->Offset(), unsessioned->Length(), 0, tag);
    EXPECT_EQ(socket->Rpc()->SessionCount(), before);
    ASSERT_TRUE(server->WaitForRequest("gm", 2));
}

TEST_F(NetSocketTest, HeartbeatTimerRunsWhileConnected) {
    HeartbeatTimer::SetManualTicks(false);
    ASSERT_TRUE(Connect());
    EXPECT_TRUE(socket->Heartbeat()->IsRunning());
    // Closing from the main thread and from the completion thread never
    // waits on a tick.
    server->CloseConnections();
    ASSERT_TRUE(WaitState(NetState::Disconnect));
    EXPECT_FALSE(socket->Heartbeat()->IsRunning());
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(Connect());
        socket->Close();
        EXPECT_FALSE(socket->Heartbeat()->IsRunning());
    }
}
