/*
 * Tests the seating held by SeatManager: which uid sits on which chair, which chairs are drawn at
 * the top, and when the pool is mirrored. The local player is found through the uid set in
 * MyInfoMgr, so SetUp sets that to "me" and empties the shared seat table.
 */
#include <gtest/gtest.h>

#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "fish/paths/PathCtrler.h"
#include "foundation/events/EventDispatcher.h"

using client::MyInfoMgr;
using client::SeatManager;

namespace {
struct SeatFixture : ::testing::Test {
    void SetUp() override {
        SeatManager::instance().Reset();
        MyInfoMgr::instance().SetUid(std::string("me"));
    }
    void TearDown() override { SeatManager::instance().Reset(); }
};
}  // namespace

TEST_F(SeatFixture, UnseatedLocalPlayerHasChairMinusOne) {
    EXPECT_EQ(SeatManager::instance().myChairId(), -1);
    SeatManager::instance().SetChairId("other", 2);
    EXPECT_EQ(SeatManager::instance().myChairId(), -1);
    EXPECT_EQ(SeatManager::instance().GetUidByChairId(2), "other");
    EXPECT_FALSE(SeatManager::instance().GetUidByChairId(1).has_value());
}

TEST_F(SeatFixture, TopSeatIsTheOtherSideOfTheTable) {
    // Chairs 1 and 2 form one side, 3 and 4 the other, and a chair is at the top when it is not on
    // my side. Without a seat (-1) the view is that of chairs 1 and 2, so chair 3 is at the top.
    struct Case {
        int mine, chair;
        bool top;
    };
    const Case cases[] = {{1, 1, false}, {1, 2, false},  {1, 3, true},  {1, 4, true},
                          {2, 3, true},  {3, 1, true},   {3, 4, false}, {4, 2, true},
                          {4, 5, false}, {-1, 1, false}, {-1, 3, true}};
    for (const auto& c : cases) {
        SeatManager::instance().Reset();
        // For -1 nobody is seated, which leaves the player as Reset did.
        if (c.mine >= 0) SeatManager::instance().SetChairId("me", c.mine);
        EXPECT_EQ(SeatManager::instance().IsUiTopSeat(c.chair), c.top)
            << "mine " << c.mine << " chair " << c.chair;
    }
}

TEST_F(SeatFixture, TopChairsTurnThePoolUpsideDown) {
    int raised = 0;
    auto h = client::MyEventHandler::Lambda(this, "seat", [&](const engine::ValueList&) { ++raised; });
    client::EventDispatcher::instance().Regist("ROOM_SEAT_UP_SIDE_DOWN", h);
    SeatManager::instance().SetMyChairId(3);
    EXPECT_TRUE(client::PathCtrler::mirrored);
    EXPECT_EQ(SeatManager::instance().myChairId(), 3);
    SeatManager::instance().SetMyChairId(5);
    EXPECT_FALSE(client::PathCtrler::mirrored);
    SeatManager::instance().SetMyChairId(1);
    EXPECT_FALSE(client::PathCtrler::mirrored);
    // Of the three seats just the move to 3 raises the event; turning back does not.
    EXPECT_EQ(raised, 1);
    // The handler refers to the local counter, so it must be gone before the test returns.
    client::EventDispatcher::instance().UnRegist("ROOM_SEAT_UP_SIDE_DOWN", h);
}
