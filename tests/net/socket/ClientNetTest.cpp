/*
 * Runs the game connection against a local game server and checks requests, resends, login events
 * and stored accounts. Frames are stepped by hand: a case connects, sends, and steps until a
 * recorded state, an answer or the server's own request list shows that the exchange is done. The
 * client, the event dispatcher and the managers are process-wide, so the fixture builds and
 * destroys the client around each case and takes its handler off again. The host name test at the
 * end needs none of this.
 */
#include <gtest/gtest.h>

#include "NetTestUtil.h"
#include "combat/fire/SoldierMgr.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/runtime/KeyStore.h"
#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "net/socket/ClientNet.h"
#include "net/socket/HeartbeatTimer.h"
#include "net/socket/HostResolver.h"
#include "net/socket/LoginMgr.h"
#include "support/GameServerFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace client;
using gameserver::GameServer;
using nettest::StepUntil;

namespace {

class ClientNetTest : public ::testing::Test {
public:
    void SetUp() override {
        // Switched before the client exists and switched back only after TearDown has destroyed
        // it, so that no client runs under the other setting.
        HeartbeatTimer::SetManualTicks(true);
        engine::Application::SetPersistentDataPath(folder.str());
        engine::Prefs::Reload();
        ASSERT_TRUE(server.Start());
        ClientNet::Initialize();
        net = ClientNet::instance();
        ASSERT_NE(net, nullptr);
        // The client is handed a plain pointer to a member of this fixture. TearDown destroys the
        // client while that member still exists.
        net->AddStateListener(&states);
        EventDispatcher::instance().Regist(
            LoginMgr::kStateEvent, MyEventHandler::Lambda(this, "state", [this](const engine::ValueList& a) {
                events.push_back(a.at(0).AsInt());
            }));
    }
    void TearDown() override {
        // The handler was registered with the name "state", but its key carries the prefix
        // "lambda:". Removal has to use the full key with the same owner.
        EventDispatcher::instance().UnRegist(LoginMgr::kStateEvent, HandlerKey{this, "lambda:state"});
        // A case may have destroyed the client itself, as the avatar case does, so the instance
        // can be null here.
        if (ClientNet::instance()) engine::DestroyImmediate(ClientNet::instance()->sceneObject());
        HeartbeatTimer::SetManualTicks(false);
    }
    bool Connect() {
        // With false as the last argument requests go out at once; with true they are held for the
        // login. The connection counts as up only when the client has reported it and the server
        // has seen it, so that later checks on the server do not run ahead.
        net->Connect("127.0.0.1", server.port(), false);
        return StepUntil(driver, [&] { return states.Has(NetState::ConnectSuccess); }) &&
               server->WaitForConnections(1);
    }

    testsupport::TempDir folder;
    testsupport::FrameDriver driver;
    testsupport::LogCapture logs;
    testsupport::GameServerFixture server;
    nettest::StateRecorder states;
    std::vector<int> events;
    ClientNet* net = nullptr;
};

}  // namespace

TEST_F(ClientNetTest, OneInstanceWithItsSchemasAndCipher) {
    EXPECT_EQ(net->sceneObject()->name(), "ClientNet");
    EXPECT_TRUE(net->IsEncrypt());
    EXPECT_FALSE(net->IsConnected());
    auto* other = engine::SceneObject::Create("Other");
    // A second component only logs an error; the first one stays the instance.
    other->AddComponent<ClientNet>();
    EXPECT_TRUE(logs.Contains("clientNet ctor error."));
    EXPECT_EQ(ClientNet::instance(), net);
    // No pretended login.
    EXPECT_FALSE(net->Login("a", "b", "c", 1));
}

TEST_F(ClientNetTest, SendWithHandlerAnswersOnlyItsOwnRequest) {
    ASSERT_TRUE(Connect());
    std::vector<std::string> got;
    auto handler = [&](const std::string& n, const SpObjectPtr& v) {
        got.push_back(SpObject::GetString(v, "msg"));
    };
    net->SendWithHandler("gm", SpObject::Table({"cmd", "first"}), handler);
    ASSERT_TRUE(StepUntil(driver, [&] { return got.size() == 1; }));
    // Same request name, but sent without a handler. Its answer must not reach the handler of the
    // first request, so handlers have to be matched by request and not by name.
    net->Send("gm", SpObject::Table({"cmd", "second"}));
    ASSERT_TRUE(server->WaitForRequest("gm", 2));
    ASSERT_TRUE(StepUntil(driver, [&] { return !net->HasPending(); }));
    // Nothing is pending any more, so the second answer has come. The extra frames give a wrong
    // call time to happen before `got` is compared.
    driver.Step(5);
    EXPECT_EQ(got, (std::vector<std::string>{"done: first"}));
    // The handler must leave no lasting registration under the name "gm" in the dispatcher.
    EXPECT_EQ(NetMsgDispatcher::HandlerCount(NetMsgDispatcher::Response, "gm"), 0u);
}

TEST_F(ClientNetTest, ResendEventRenumbersAndTheHandlerFollows) {
    server->SetMode(GameServer::Mode::NeverAnswer);
    ASSERT_TRUE(Connect());
    std::string got;
    net->SendWithHandler(
        "gm", SpObject::Table({"cmd", "again"}),
        [&](const std::string&, const SpObjectPtr& v) { got = SpObject::GetString(v, "msg"); });
    // The server must have taken the request while it is still silent. Were the mode switched
    // earlier, the first request could be answered and there would be nothing to resend.
    ASSERT_TRUE(server->WaitForRequest("gm"));
    int32_t first = server->Requests()[0].session;
    server->SetMode(GameServer::Mode::Normal);
    EventDispatcher::instance().DispatchEvent(ClientNet::kResendEvent);
    ASSERT_TRUE(StepUntil(driver, [&] { return !got.empty(); }));
    EXPECT_EQ(got, "done: again");
    auto reqs = server->Requests();
    ASSERT_EQ(reqs.size(), 2u);
    // The resent request carries a new, higher session number. The handler has to move to that
    // number with it, or the answer "done: again" would find nobody waiting.
    EXPECT_GT(reqs[1].session, first);
    ASSERT_TRUE(StepUntil(driver, [&] { return states.Has(NetState::ResendSuccess); }));
}

// A SendWithHandler handler waits only while an answer can come: a request
// that is dropped leaves no handler, and once the connection is gone only the
// kept requests (resent after a reconnect) keep theirs.
TEST_F(ClientNetTest, HandlersOfRequestsThatCannotBeAnsweredDoNotPileUp) {
    server->SetMode(GameServer::Mode::NeverAnswer);
    auto none = [](const std::string&, const SpObjectPtr&) {};
    // Held for the login: a request of the no-resend list is dropped, another kept.
    net->Connect("127.0.0.1", server.port(), true);
    ASSERT_TRUE(StepUntil(driver, [&] { return states.Has(NetState::ConnectSuccess); }));
    net->SendWithHandler("network_latency", SpObject::Table({"state", 1}), none);
    EXPECT_EQ(net->WaitingHandlerCount(), 0u);
    net->SendWithHandler("gm", SpObject::Table({"cmd", "kept"}), none);
    EXPECT_EQ(net->WaitingHandlerCount(), 1u);

    // The first connect already left a ConnectSuccess here, and the next wait would end at once on
    // that old entry.
    states.entries.clear();
    net->Connect("127.0.0.1", server.port(), false);  // again, not held
    ASSERT_TRUE(StepUntil(driver, [&] { return states.Has(NetState::ConnectSuccess); }));
    net->SendWithHandler("network_latency", SpObject::Table({"state", 2}), none);
    net->SendWithHandler("gm", SpObject::Table({"cmd", "sent"}), none);
    ASSERT_TRUE(server->WaitForRequest("gm"));
    // Three wait now: the gm request kept from the held connection, the latency request and the gm
    // request just sent.
    EXPECT_EQ(net->WaitingHandlerCount(), 3u);
    net->Close();
    driver.Step();
    // Closing takes away the latency handler, as that request is never resent: 3 - 1 = 2.
    // ClearQueues below drops the kept requests as well, and their handlers must go with them,
    // which leaves 0.
    EXPECT_EQ(net->WaitingHandlerCount(), 2u) << "the two kept gm requests";
    net->ClearQueues();
    driver.Step();
    EXPECT_EQ(net->WaitingHandlerCount(), 0u);
}

// Asked before any connection has its session key, a resend keeps every
// kept request as it is, for the resend after the connect.
TEST_F(ClientNetTest, AResendBeforeASessionKeyKeepsEveryRequest) {
    // There is no connection yet, so both requests are only kept in the pending list.
    net->Send("gm", SpObject::Table({"cmd", "one"}));
    net->Send("gm", SpObject::Table({"cmd", "two"}));
    auto before = net->socket()->Pending();
    ASSERT_EQ(before.size(), 2u);
    EventDispatcher::instance().DispatchEvent(ClientNet::kResendEvent);
    driver.Step(2);
    auto after = net->socket()->Pending();
    ASSERT_EQ(after.size(), 2u);
    // Unchanged session numbers, together with no ResendStart below, show that the early resend
    // did not touch the list.
    EXPECT_EQ(after[0].session, before[0].session);
    EXPECT_EQ(after[1].session, before[1].session);
    EXPECT_FALSE(states.Has(NetState::ResendStart));
    EXPECT_FALSE(logs.Contains("resend error"));

    ASSERT_TRUE(Connect());
    // With a session key in place the same call now works: both requests reach the server and the
    // pending list empties.
    net->Resend(true);
    ASSERT_TRUE(server->WaitForRequest("gm", 2));
    ASSERT_TRUE(StepUntil(driver, [&] { return states.Has(NetState::ResendSuccess); }));
    EXPECT_FALSE(net->HasPending());
}

TEST_F(ClientNetTest, PerSecondAvatarTickRunsOnlyWhileConnected) {
    auto& m = SoldierMgr::instance();
    {
        // The manager is a singleton and may still hold avatars from another test. They are
        // cleared under its avatar lock.
        std::lock_guard lock(m.avatarLock());
        m.mySoldier().avatars().clear();
        m.mySoldier().Reset();
    }
    Avatar a(3);
    a.leftTime = 5;
    m.SetMyAvatar(a);
    m.SelectAvatar(3);
    m.FixedUpdatePerSecond();
    EXPECT_EQ(m.mySoldier().GetAvatar(3)->leftTime, 5) << "no count-down before the connection is up";
    ASSERT_TRUE(Connect());
    // A tick takes one from leftTime when the connection is up: 5 becomes 4. The tick before the
    // connect left it at 5.
    m.FixedUpdatePerSecond();
    EXPECT_EQ(m.mySoldier().GetAvatar(3)->leftTime, 4);
    // The client is destroyed but the manager lives on. Its next tick must cope with the missing
    // client and leave the 4 as it is.
    engine::DestroyImmediate(net->sceneObject());
    m.FixedUpdatePerSecond();
    EXPECT_EQ(m.mySoldier().GetAvatar(3)->leftTime, 4) << "the check goes with the game connection";
}

TEST_F(ClientNetTest, LoginMgrTurnsEveryStateIntoOneEvent) {
    LoginMgr::instance().Init();
    ASSERT_TRUE(Connect());
    driver.Step(2);
    // One connect gives two events, 0 and then 1. The double connect below gives 0, 0, 1: two
    // attempts begun and a single one completed.
    EXPECT_EQ(events, (std::vector<int>{0, 1}));
    EXPECT_TRUE(logs.Contains("network state:ConnectSuccess, param:"));

    // Two connects within the delay: the second closes the first attempt.
    events.clear();
    // Both recordings are emptied, so that the wait and the comparison see only the two new
    // attempts.
    states.entries.clear();
    LoginMgr::instance().Connect("127.0.0.1", server.port());
    LoginMgr::instance().Connect("127.0.0.1", server.port());
    EXPECT_FALSE(net->IsConnected());
    ASSERT_TRUE(StepUntil(driver, [&] { return states.Has(NetState::ConnectSuccess); }));
    driver.Step(3);
    EXPECT_EQ(events, (std::vector<int>{0, 0, 1}));
    EXPECT_TRUE(net->IsConnected());
    // Init made the LoginMgr singleton a listener of this client. It is taken off before TearDown
    // destroys the client.
    net->RemoveStateListener(&LoginMgr::instance());
}

TEST_F(ClientNetTest, ReloginClosesAndReturnsToTheLoginPanel) {
    ASSERT_TRUE(Connect());
    bool relogin = false;
    EventDispatcher::instance().Regist(
        LoginMgr::kReloginEvent,
        MyEventHandler::Lambda(this, "relogin", [&](const engine::ValueList&) { relogin = true; }));
    LoginMgr::instance().Relogin();
    // The handler refers to a local variable, so it must be gone before the case returns. No frame
    // is stepped before the check, which means that Relogin dispatches its event before it
    // returns.
    EventDispatcher::instance().UnRegist(LoginMgr::kReloginEvent, HandlerKey{this, "lambda:relogin"});
    EXPECT_TRUE(relogin);
    EXPECT_TRUE(logs.Contains("LoginMgr.Relogin---------------------------------"));
    EXPECT_FALSE(net->IsConnected());
}

TEST_F(ClientNetTest, RememberedAccountsAreStoredProtected) {
    auto& login = LoginMgr::instance();
    login.RemberAccount("alice", "pw-alice-1");
    login.RemberAccount("bob", "pw-bob");
    // The same name again replaces the stored password; it does not add a second entry.
    login.RemberAccount("alice", "pw-alice-2");
    EXPECT_EQ(login.GetAccountPassword("alice"), "pw-alice-2");
    // An unknown account reads as an empty password and not as an error.
    EXPECT_EQ(login.GetAccountPassword("nobody"), "");
    EXPECT_TRUE(login.CheckIfAccountIsInCache("bob"));
    std::string raw = GData::Get(GDataType::AccountList, "{}");
    // The test passwords all begin with "pw-", so one search covers them. The key store's prefix
    // in the next check marks a protected value.
    EXPECT_EQ(raw.find("pw-"), std::string::npos);
    EXPECT_NE(raw.find(engine::KeyStore::kPrefix), std::string::npos);
    login.DeleteAccount("bob");
    EXPECT_FALSE(login.CheckIfAccountIsInCache("bob"));
    EXPECT_EQ(login.GetAccountDic(), (std::map<std::string, std::string>{{"alice", "pw-alice-2"}}));

    // A password found in clear is read, then rewritten protected at once.
    GData::Set(GDataType::AccountList, R"({"carol":"pw-carol-plain"})");
    // Reading has a side effect: the entry is written back in protected form at once. The second
    // read, below, then goes through that form and must give the same password.
    EXPECT_EQ(login.GetAccountPassword("carol"), "pw-carol-plain");
    raw = GData::Get(GDataType::AccountList, "{}");
    EXPECT_EQ(raw.find("pw-carol-plain"), std::string::npos);
    EXPECT_EQ(login.GetAccountPassword("carol"), "pw-carol-plain");

    // A broken list reads as empty, with an error.
    GData::Set(GDataType::AccountList, "not json");
    EXPECT_TRUE(login.GetAccountDic().empty());
    EXPECT_TRUE(logs.Contains("not a JSON object"));
    // Checked last, so it covers the whole case: no password may appear in the log, not even in
    // the error about the broken list.
    EXPECT_FALSE(logs.Contains("pw-"));
}

TEST(HostResolverTest, FallsBackAndGivesEmptyForNothing) {
    testsupport::LogCapture logs;
    EXPECT_EQ(HostResolver::Resolve("127.0.0.1"), "127.0.0.1");
    // Names under .invalid are reserved and never resolve. The host itself fails, then the first
    // fallback, and localhost, the second, gives 127.0.0.1.
    std::vector<std::string> fallbacks{"no-such-host.invalid", "localhost"};
    std::string viaFallback = HostResolver::Resolve("another-missing-host.invalid", &fallbacks);
    EXPECT_EQ(viaFallback, "127.0.0.1");
    // Without a fallback list a failed lookup gives an empty string and a log entry, not an
    // exception.
    EXPECT_EQ(HostResolver::Resolve("no-such-host.invalid"), "");
    EXPECT_TRUE(logs.Contains("getHostAddress: hostno-such-host.invalid ex:"));
}
