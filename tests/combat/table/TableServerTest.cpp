// The loopback server's table as the client meets it: the sit-downs of a
// sign-up, kills at the third hit of a fish, and the other player's replay
// reaching the room sync.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "combat/hit/FireNetCache.h"
#include "combat/table/ClassicRoomMgr.h"
#include "combat/table/RoomSyncMgr.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/EventDispatcher.h"
#include "net/socket/ClientNet.h"
#include "net/socket/NetMsgDispatcher.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace client;
using gameserver::GameServer;

namespace {

// Each test gets its own loopback server and a connected client that has sent its login and
// sign-up. SetUp does not wait for those answers, so a test must step frames until the pushes it
// needs have come.
class TableServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.str());
        server->SetFishSpawnEvery(0);
        // Set before Start so that no line is missed. The lines arrive on another thread while the
        // test waits, hence the lock.
        server->SetLog([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex);
            serverLog.push_back(line);
        });
        ASSERT_TRUE(server.Start());
        ClientNet::Initialize();
        net = ClientNet::instance();
        net->Connect("127.0.0.1", server.port(), false);
        // Connect only begins the connection; frames have to run until it is up, and the sends
        // below rely on it.
        ASSERT_TRUE(driver.StepUntilAnswered([&] { return net->IsConnected(); }));
        // Registered before the sign-up is sent, so the sit-downs it causes cannot arrive without
        // a listener.
        for (const char* name : {"classic_player_sit_down", "table_fish_net_result"})
            NetMsgDispatcher::Register(NetMsgDispatcher::Request, name,
                                       {this, name, [this](const std::string& n, const SpObjectPtr& v) {
                                            pushes.push_back({n, v});
                                        }});
        RoomSyncMgr::instance().Init();
        net->Send("login_openid2", SpObject::Table({"openid", "me"}));
        net->Send("classic_sign_up", SpObject::Table({"cell", 1}));
    }
    // The room manager, room sync and net client are shared instances that outlive the fixture, so
    // their state is cleared here for the next test.
    void TearDown() override {
        ClassicRoomMgr::instance().playing = false;
        RoomSyncMgr::instance().oppSync().ClearAll();
        // The callback uses mutex and serverLog, which are declared after server and therefore
        // destroyed before it; it has to be detached while they still exist.
        server->SetLog(nullptr);
        // The instance is null when SetUp stopped before Initialize, since TearDown runs even
        // then.
        if (ClientNet::instance()) engine::DestroyImmediate(ClientNet::instance()->sceneObject());
        engine::Application::Reset();
    }
    // A snapshot in arrival order: call it again after stepping frames to see later pushes.
    std::vector<SpObjectPtr> Pushed(const std::string& name) const {
        std::vector<SpObjectPtr> out;
        for (const auto& [n, v] : pushes)
            if (n == name) out.push_back(v);
        return out;
    }
    // The server logs a request after it has taken it in: waits a while for the line.
    bool ServerSaid(const std::string& line) {
        // At most 200 tries 10 ms apart, about 2 s. The whole line must match, so a line with an
        // extra field does not count.
        for (int i = 0; i < 200; ++i) {
            {
                // Held for the search only; keeping it through the sleep would block the server's
                // logging.
                std::lock_guard<std::mutex> lock(mutex);
                if (std::find(serverLog.begin(), serverLog.end(), line) != serverLog.end()) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // One victim per report, whatever the number of fire ids: ids 7 and 8 still log as count 1.
    static SpObjectPtr Net(std::int64_t tag, std::vector<std::int32_t> fireIds) {
        auto victims = SpObject::Array({FireNetCache::MakeVictim(2, tag, {0.5f, -0.25f, 2})});
        return FireNetCache::MakeFishNet(1, 10, 0, 1, victims, fireIds);
    }

    testsupport::TempDir folder;
    testsupport::FrameDriver driver;
    testsupport::GameServerFixture server;
    testsupport::LogCapture log;
    ClientNet* net = nullptr;
    std::vector<std::pair<std::string, SpObjectPtr>> pushes;
    // Guards serverLog only.
    std::mutex mutex;
    std::vector<std::string> serverLog;
};

TEST_F(TableServerTest, ASignUpSeatsBothPlayersAndTheThirdHitOfAFishKillsIt) {
    // The order matters below: the local player's sit-down comes first, the opponent's second.
    ASSERT_TRUE(driver.StepUntilAnswered([&] { return Pushed("classic_player_sit_down").size() == 2; }));
    auto seats = Pushed("classic_player_sit_down");
    EXPECT_EQ(SpObject::GetString(seats[0], "uid"), "10001");
    EXPECT_EQ(SpObject::GetString(seats[0], "openid"), "me");
    EXPECT_EQ(SpObject::GetInt(seats[0], "chair_id"), GameServer::kMyChair);
    EXPECT_EQ(SpObject::GetString(seats[1], "uid"), GameServer::kOpponentUid);
    EXPECT_EQ(SpObject::GetInt(seats[1], "chair_id"), GameServer::kOpponentChair);

    // Body, weak point, body: the third hit of fish 105 kills it.
    FireNetCache::Send("fish_net", Net(105, {7, 8}));
    // With no fire ids the server's line ends after the victims, as the second ServerSaid expects.
    FireNetCache::Send("fish_net", Net(106, {}));
    ASSERT_TRUE(server->WaitForRequest("fish_net", 2));
    EXPECT_TRUE(ServerSaid("fish_net net_type 1 factor 10 count 1 victims 105 fire_id 7,8"));
    EXPECT_TRUE(ServerSaid("fish_net net_type 1 factor 10 count 1 victims 106"));
    // Gives a result sent too early ten frames to show up before the list is checked to be empty.
    driver.Step(10);
    EXPECT_TRUE(Pushed("table_fish_net_result").empty());
    // Id 9 follows 7 and 8 for the same fish; fish 106 got its own report in between.
    FireNetCache::Send("fish_net", Net(105, {9}));
    ASSERT_TRUE(driver.StepUntilAnswered([&] { return !Pushed("table_fish_net_result").empty(); }));
    // Copied, because the vector it is taken from is a temporary.
    const SpObjectPtr result = Pushed("table_fish_net_result")[0];
    // The default of -1 makes a missing error_code fail instead of passing as 0.
    EXPECT_EQ(SpObject::GetInt(result, "error_code", -1), 0);
    EXPECT_EQ(SpObject::GetInt(result, "chair_id"), GameServer::kMyChair);
    EXPECT_EQ(SpObject::GetInt(result, "factor"), 10);
    EXPECT_EQ(SpObject::GetLong(result, "current_gold"), 50);
    const auto victims = SpObject::GetObjectList(result, "victims");
    ASSERT_EQ(victims.size(), 1u);
    EXPECT_EQ(SpObject::GetInt(victims[0], "tag_id"), 105);
    EXPECT_EQ(SpObject::GetLong(victims[0], "bonus"), GameServer::SampleBonus(2));
    const SpObject* pos = victims[0]->Find("pos");
    EXPECT_EQ(SpObject::GetInt(pos, "x"), 500);  // the report's 50000 / 100
    // -0.25 is reported as -25000 and comes back as -250, so the sign is kept.
    EXPECT_EQ(SpObject::GetInt(pos, "y"), -250);
}

TEST_F(TableServerTest, TheOtherPlayersShotsAreReplayedOnceSeated) {
    std::vector<engine::ValueList> fired;
    EventDispatcher::instance().Regist(
        "DATA_SYNC_OTHER_PLAYER_FIRE",
        MyEventHandler::Lambda(this, "fired", [&](const engine::ValueList& v) { fired.push_back(v); }));
    int diamonds = 0;
    EventDispatcher::instance().Regist(
        "DATA_SYNC_OTHER_PLAYER_DIAMOND",
        MyEventHandler::Lambda(this, "diamond", [&](const engine::ValueList&) { ++diamonds; }));
    // Set once both handlers are in place, so they see the replay from its first event.
    ClassicRoomMgr::instance().playing = true;
    ASSERT_TRUE(driver.StepUntilAnswered([&] {
        // The test calls the sync's update itself, 0.02 s per step, or the replay would not
        // advance here.
        RoomSyncMgr::instance().Update(0.02f);
        return fired.size() >= 2;
    }));
    EXPECT_EQ(fired[0].at(2).AsInt(), GameServer::kOpponentChair);
    EXPECT_EQ(fired[0].at(1).AsInt(), 10);
    EXPECT_EQ(fired[1].at(1).AsInt(), -10);
    EXPECT_EQ(diamonds, 1);
    // The handlers capture locals of this test and must go before it returns. Owner and name
    // identify them, so an empty function is enough.
    EventDispatcher::instance().UnRegist("DATA_SYNC_OTHER_PLAYER_FIRE",
                                         MyEventHandler::Lambda(this, "fired", {}));
    EventDispatcher::instance().UnRegist("DATA_SYNC_OTHER_PLAYER_DIAMOND",
                                         MyEventHandler::Lambda(this, "diamond", {}));
}

}  // namespace
