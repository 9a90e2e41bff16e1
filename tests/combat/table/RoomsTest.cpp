// The room list against our loopback game server, and the seat and
// multiple rules over a room table filled from the server's own rows.
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "combat/table/ClassicRoomMgr.h"
#include "combat/table/FactorMgr.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "fish/paths/PathCtrler.h"
#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "net/socket/ClientNet.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace client;
using gameserver::GameServer;

namespace {

// Counts an event and keeps its last arguments.
struct EventProbe {
    // The handler is known by the owner's address and the id "probe", so a probe must not be
    // copied or moved while registered.
    explicit EventProbe(const std::string& name) : name_(name) {
        EventDispatcher::instance().Regist(
            name_, MyEventHandler::Lambda(this, "probe", [this](const engine::ValueList& a) {
                ++count;
                last = a;
            }));
    }
    ~EventProbe() {
        // The null function is never called: the handler built here only supplies the same owner
        // and id, by which the registered one is found.
        EventDispatcher::instance().UnRegist(name_, MyEventHandler::Lambda(this, "probe", nullptr));
    }
    int count = 0;
    engine::ValueList last;
    std::string name_;
};

class RoomsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.str());
        engine::Prefs::Reload();
        MyInfoMgr::instance().SetUid(std::string("me"));
        // The room manager is a singleton, and relogin is the call that empties its table, so no
        // test starts with the rooms of another.
        rooms().OnRelogin({});
        FactorMgr::instance().Init(&rooms());
        // The baseline maximum for all tests here. The announcement test depends on it, as setting
        // 5 again must then be no change.
        FactorMgr::instance().SetMaxFactor(5);
        SeatManager::instance().Reset();
    }
    void TearDown() override {
        rooms().OnRelogin({});
        SeatManager::instance().Reset();
        engine::Application::Reset();
    }
    static ClassicRoomMgr& rooms() { return ClassicRoomMgr::instance(); }
    // The server's list, delivered as the router would.
    static void Deliver(const std::vector<std::pair<std::string, SpObjectPtr>>& pushes) {
        // Keeps the order of the pushes, because the start message opens a new list and the end
        // message closes it. Other names are passed over.
        for (const auto& [name, value] : pushes) {
            if (name == "classic_list_start") rooms().OnRoomListStart(name, value);
            if (name == "classic_list") rooms().OnRoomList(name, value);
            if (name == "classic_list_end") rooms().OnRoomListEnd(name, value);
        }
    }
    testsupport::TempDir folder;
    testsupport::LogCapture log;
};

TEST_F(RoomsFixture, LoopbackListIsAskedOnceAndHandedOutInCellOrder) {
    testsupport::GameServerFixture server;
    testsupport::FrameDriver driver;
    ASSERT_TRUE(server.Start());
    ClientNet::Initialize();
    ClientNet* net = ClientNet::instance();
    net->Connect("127.0.0.1", server.port(), false);
    ASSERT_TRUE(driver.StepUntilAnswered([&] { return net->IsConnected(); }));
    rooms().Init();
    EventProbe list("ON_GET_CLASSIC_ROOM_LIST");

    // The request goes out through the client, the server answers over the socket, and the table
    // is handed to listeners once the list has arrived, which takes stepped frames.
    EventDispatcher::instance().DispatchEvent("REQ_GET_CLASSIC_ROOM_LIST");
    ASSERT_TRUE(driver.StepUntilAnswered([&] { return list.count > 0; }));
    EXPECT_EQ(server->RequestCount("select_classic_mode"), 1);
    ASSERT_EQ(list.count, 1);
    auto table = list.last.at(0).AsNative<RoomTable>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Cells(), (std::vector<std::int32_t>{1, 2, 3}));
    EXPECT_EQ(table->Get(1)->name, "room 1");

    // Asked again: the list is handed out and nothing is sent.
    EventDispatcher::instance().DispatchEvent("REQ_GET_CLASSIC_ROOM_LIST");
    // The count rises within the dispatch, without a frame in between, so the second answer comes
    // from the table already held.
    EXPECT_EQ(list.count, 2);
    // Gives a mistaken second request time to reach the server before the count is read again.
    driver.Step(5);
    EXPECT_EQ(server->RequestCount("select_classic_mode"), 1);

    EventDispatcher::instance().DispatchEvent("ON_REFRESH_CLASSIC_ROOM_LIST");
    // A refresh empties the table at once, before the new answer arrives, so readers see no rooms
    // in between.
    EXPECT_TRUE(rooms().rooms().Empty());
    ASSERT_TRUE(server->WaitForRequest("select_classic_mode", 2));
    ASSERT_TRUE(driver.StepUntilAnswered([&] { return list.count == 3; }));
    engine::DestroyImmediate(net->sceneObject());
}

TEST_F(RoomsFixture, RowsTakeDefaultsAndWideGoldLimits) {
    rooms().OnRoomListStart("", nullptr);
    rooms().OnRoomList("", GameServer::ClassicListWithoutOptionalFields(4));
    // The widening to 64 bits must come before the addition, as adding 10 to the largest 32-bit
    // value in 32 bits would overflow.
    const auto huge = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 10;
    rooms().OnRoomList("", GameServer::ClassicListWithHugeGoldLimit(6, huge));
    // A list without a start is added to what is there.
    rooms().OnRoomList("", GameServer::ClassicListWithoutOptionalFields(5));
    rooms().OnRoomListEnd("", nullptr);
    auto bare = std::dynamic_pointer_cast<ClassicRoomItem>(rooms().GetRoomDataByCell(4));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetMinCell(), 1);
    EXPECT_EQ(bare->GetMaxCell(), 1);
    EXPECT_EQ(bare->newPlayerCellLimit, 30);
    EXPECT_EQ(bare->dayStart, "00:00:00");
    // The rows came in as 4, 6, 5 and are listed by cell.
    EXPECT_EQ(rooms().rooms().Cells(), (std::vector<std::int32_t>{4, 5, 6}));
    // Gold of 2147483648 is below the limit of 2147483657, so entry is allowed. A limit cut to 32
    // bits would turn negative and refuse it.
    MyInfoMgr::instance().SetGold(std::int64_t{1} << 31);
    EXPECT_TRUE(rooms().CanComeIntoRoom(6));
}

TEST_F(RoomsFixture, EntryNeedsTheRoomTheMultipleAndLessGoldThanTheLimit) {
    Deliver(GameServer::ClassicRoomList());
    struct Case {
        std::int32_t cell, maxFactor;
        std::int64_t gold;
        bool enters;
    };
    const std::int64_t limit = GameServer::kRoomGoldLimit;
    // In turn: cell 9 does not exist; gold equal to the limit is refused, one less is accepted; a
    // maximum of 0 is below the room's lowest multiple; a maximum of 1 just reaches it.
    const Case cases[] = {{9, 5, 0, false},
                          {1, 5, limit, false},
                          {1, 5, limit - 1, true},
                          {1, 0, limit - 1, false},
                          {2, 1, 0, true}};
    for (const auto& c : cases) {
        FactorMgr::instance().SetMaxFactor(c.maxFactor);
        MyInfoMgr::instance().SetGold(c.gold);
        EXPECT_EQ(rooms().CanComeIntoRoom(c.cell), c.enters) << "cell " << c.cell << " gold " << c.gold;
    }
}

TEST_F(RoomsFixture, PlayingFollowsMySitDownOnly) {
    Deliver(GameServer::ClassicRoomList());
    rooms().Init();
    // The event names whoever sat down, so it must be compared with my own uid, "me", before
    // playing is set.
    EventDispatcher::instance().DispatchEvent("CLASSIC_PLAYER_SIT_DOWN", {"someone"});
    EXPECT_FALSE(rooms().playing);
    EventDispatcher::instance().DispatchEvent("CLASSIC_PLAYER_SIT_DOWN", {"me"});
    EXPECT_TRUE(rooms().playing);
    EventDispatcher::instance().DispatchEvent("SELF_LEAVE_ROOM");
    EXPECT_FALSE(rooms().playing);
    // Leaving a room ends playing but keeps the list, so it need not be asked for again; only the
    // relogin below drops it.
    EXPECT_FALSE(rooms().rooms().Empty());
    EventDispatcher::instance().DispatchEvent("RELOGIN");
    EXPECT_TRUE(rooms().rooms().Empty());
}

TEST_F(RoomsFixture, MultiplesStepThroughTheRoomUnderTheMaximum) {
    Deliver(GameServer::ClassicRoomList());  // every room: 1, 2, 5, 10
    struct Case {
        std::int32_t maxFactor, current;
        bool up;
        std::int32_t next;
    };
    // With a maximum of 5 the usable multiples are 1, 2 and 5: up from 5 wraps to 1, and down from
    // 1 wraps to 5. A current value of 3 is none of the room's multiples and gives the lowest, 1,
    // in either direction.
    const Case cases[] = {{5, 5, true, 1},
                          {5, 2, true, 5},
                          {5, 1, false, 5},
                          {10, 1, false, 10},
                          {10, 10, true, 1},
                          {10, 5, false, 2},
                          {5, 3, true, 1},
                          {5, 3, false, 1},
                          // The maximum is no multiple of the room: the highest one below it.
                          {7, 1, false, 5}};
    for (const auto& c : cases) {
        FactorMgr::instance().SetMaxFactor(c.maxFactor);
        EXPECT_EQ(FactorMgr::instance().GetRoomNextFactor(1, c.current, c.up), c.next)
            << "max " << c.maxFactor << " from " << c.current << (c.up ? " up" : " down");
    }
    // Without a room there is no multiple to offer, and -1 cannot be mistaken for one.
    EXPECT_EQ(FactorMgr::instance().GetRoomNextFactor(9, 1, true), -1);
    EXPECT_TRUE(log.Contains("GetRoomNextFactor Error, null == roomData"));
}

TEST_F(RoomsFixture, MaxFactorAnnouncesOnlyChanges) {
    EventProbe update("MAX_FACTOR_UPDATE");
    FactorMgr::instance().SetMaxFactor(5);
    EXPECT_EQ(update.count, 0);
    FactorMgr::instance().SetMaxFactor(10);
    ASSERT_EQ(update.count, 1);
    EXPECT_EQ(update.last.at(0).AsInt(), 10);
}

TEST_F(RoomsFixture, TopMultipleAndItsMemoryPerRoomAndPlayer) {
    Deliver(GameServer::ClassicRoomList());
    FactorMgr& f = FactorMgr::instance();
    EXPECT_EQ(f.GetRoomCurFactor(1, 2), 2);  // never played: the fallback, no log
    EXPECT_FALSE(log.Contains("GetRoomCurFactor"));
    // Switching to the top also remembers it for the room, which is why the read of cell 1 below
    // gives 5 and no longer the fallback.
    EXPECT_TRUE(f.Change2TopFactorInCurRoom(1));  // the room's top, 10, reaches the maximum 5
    EXPECT_EQ(f.curFactor(), 5);
    EXPECT_EQ(f.GetRoomCurFactor(1, 1), 5);
    f.SetMaxFactor(0);
    f.Change2TopFactorInCurRoom(2);  // every multiple above the maximum: 1
    EXPECT_EQ(f.curFactor(), 1);
    EXPECT_FALSE(f.Change2TopFactorInCurRoom(9));
    EXPECT_TRUE(log.Contains("Change2TopFactorInCurRoom Error, null == roomData"));

    // The maximum is still 0 here, yet 10 is accepted and read back: remembering checks the room's
    // multiples only, not the player's maximum.
    EXPECT_EQ(f.SetRoomCurFactor(3, 10), 10);
    EXPECT_EQ(f.SetRoomCurFactor(3, 7), 10);  // not a multiple of the room: the remembered one
    EXPECT_TRUE(log.Contains("SetRoomCurFactor Error, factor: 7"));
    // Reloading drops what is held in memory, so the 10 read next must have been written to the
    // data folder.
    engine::Prefs::Reload();
    EXPECT_EQ(f.GetRoomCurFactor(3, 1), 10);
    // The memory is kept per uid, so another player gets the fallback for the same room. The uid
    // is set back afterwards because the JSON below is stored under "me".
    MyInfoMgr::instance().SetUid(std::string("someone else"));
    EXPECT_EQ(f.GetRoomCurFactor(3, 1), 1);
    MyInfoMgr::instance().SetUid(std::string("me"));

    // The cell is the JSON key and the multiple its value. Text that is no number gives the
    // fallback of 2 and a log entry, whereas a room never played gives the fallback silently.
    GData::SetJsonData(GDataType::CellFactorData, "me", R"({"3":"ten"})");
    EXPECT_EQ(f.GetRoomCurFactor(3, 2), 2);
    EXPECT_TRUE(log.Contains("GetRoomCurFactor Error, cellLimit does not contains: ten"));
}

TEST_F(RoomsFixture, AChairHoldsOnePlayerAndTopChairsTurnThePool) {
    SeatManager& s = SeatManager::instance();
    s.SetChairId("a", 2);
    // The later player takes the chair and the earlier one loses it altogether, so both directions
    // of the lookup stay consistent.
    s.SetChairId("b", 2);
    EXPECT_EQ(s.GetUidByChairId(2), "b");
    EXPECT_EQ(s.GetChairIdByUid("a"), -1);
    EventProbe turned("ROOM_SEAT_UP_SIDE_DOWN");
    // Chairs 3 and 4 mirror the paths and 5 does not. The mirrored flag is static and outlives the
    // test, and ending on chair 5 leaves it off.
    for (int chair : {3, 4, 5}) {
        s.SetMyChairId(chair);
        EXPECT_EQ(PathCtrler::mirrored, chair != 5) << chair;
    }
    EXPECT_EQ(turned.count, 2);
}

}  // namespace
