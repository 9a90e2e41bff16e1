/*
 * Tests the avatar countdown of SoldierMgr and its lookup by chair. FixedUpdatePerSecond, which
 * may run on a timer thread, lowers the time left and marks an avatar that ran out; Update, on the
 * main thread, turns the mark into an AVATAR_TIME_OUT event. The avatar map is shared by both, so
 * direct access to it takes avatarLock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "combat/fire/SoldierMgr.h"
#include "foundation/events/EventDispatcher.h"

using client::Avatar;
using client::SoldierMgr;

namespace {
Avatar Timed(int id, int left) {
    Avatar a(id);
    a.leftTime = left;
    return a;
}

// The manager is one shared instance, so SetUp empties its avatars and installs a check that
// reports a connection. The handler captures this and must be unregistered before the fixture goes
// away.
struct SoldierFixture : ::testing::Test {
    std::vector<std::pair<int, int>> timeOuts;
    client::MyEventHandler handler = client::MyEventHandler::Lambda(
        this, "timeout",
        [this](const engine::ValueList& a) { timeOuts.emplace_back(a.at(0).AsInt(), a.at(1).AsInt()); });

    void SetUp() override {
        auto& m = SoldierMgr::instance();
        {
            std::lock_guard lock(m.avatarLock());
            m.mySoldier().avatars().clear();
            m.mySoldier().Reset();
        }
        SoldierMgr::SetConnectionCheck([] { return true; });
        client::EventDispatcher::instance().Regist("AVATAR_TIME_OUT", handler);
    }
    void TearDown() override {
        client::EventDispatcher::instance().UnRegist("AVATAR_TIME_OUT", handler);
        SoldierMgr::SetConnectionCheck(nullptr);
    }
};
}  // namespace

// Avatar 7 has one second: the first tick brings it to 0 and marks it, and the next Update
// announces it. The second tick and frame prove that it is not announced again.
TEST_F(SoldierFixture, TimedAvatarTimesOutOnceAfterTickAndFrame) {
    auto& m = SoldierMgr::instance();
    m.SetMyAvatar(Timed(7, 1));
    m.SetMyAvatar(Timed(8, 0));
    m.SelectAvatar(8);  // no time left: state 2, never counts
    m.SelectAvatar(7);  // time left: state 1
    m.Update();
    EXPECT_TRUE(timeOuts.empty());
    m.FixedUpdatePerSecond();
    EXPECT_TRUE(timeOuts.empty()) << "announced on the main thread's frame, not by the tick";
    m.Update();
    m.FixedUpdatePerSecond();
    m.Update();
    ASSERT_EQ(timeOuts.size(), 1u);
    EXPECT_EQ(timeOuts[0], std::make_pair(7, 7));
    EXPECT_EQ(m.mySoldier().GetAvatar(8)->avatarState, 2);
}

// One tick runs with a check that says no and one with no check at all. The time stays 2 after
// both, so a missing check counts as disconnected.
TEST_F(SoldierFixture, NoCountdownWhileDisconnected) {
    auto& m = SoldierMgr::instance();
    m.SetMyAvatar(Timed(3, 2));
    m.SelectAvatar(3);
    SoldierMgr::SetConnectionCheck([] { return false; });
    m.FixedUpdatePerSecond();
    SoldierMgr::SetConnectionCheck(nullptr);
    m.FixedUpdatePerSecond();
    EXPECT_EQ(m.mySoldier().GetAvatar(3)->leftTime, 2);
}

// The loop runs at least 2000 rounds and goes on until the timer has ticked 50 times, so the two
// threads really overlap.
TEST_F(SoldierFixture, TickFromTimerThreadWhileMainThreadChangesAvatars) {
    auto& m = SoldierMgr::instance();
    std::atomic<bool> stop{false};
    std::atomic<int> ticks{0};
    std::thread timer([&] {
        while (!stop.load()) {
            m.FixedUpdatePerSecond();
            ++ticks;
        }
    });
    // The main thread rebuilds and selects avatars while the timer walks them.
    for (int round = 0; round < 2000 || ticks.load() < 50; ++round) {
        m.SetMyAvatar(Timed(round % 50, 1 + round % 3));
        m.SelectAvatar(round % 50);
        if (round % 7 == 0) {
            // Erasing directly from the map needs the lock the tick uses. The id removed is the
            // one after the avatar just selected.
            std::lock_guard lock(m.avatarLock());
            m.mySoldier().avatars().erase((round + 1) % 50);
        }
        m.Update();
    }
    stop = true;
    timer.join();
    // The timer may have marked an avatar after the loop's last frame. Joining first and then
    // running one more Update leaves no mark behind.
    m.Update();
    std::lock_guard lock(m.avatarLock());
    for (auto& [id, a] : m.mySoldier().avatars()) {
        EXPECT_GE(a.leftTime, 0);
        EXPECT_FALSE(a.postTimeOutEvent) << "every mark was announced by the last frame";
    }
}

TEST_F(SoldierFixture, ChairLookupFindsTheLocalPlayer) {
    client::MyInfoMgr::instance().SetUid(std::string("me"));
    client::SeatManager::instance().Reset();
    client::SeatManager::instance().SetChairId("me", 2);
    // Addresses are compared: the lookup must return the manager's own soldier, not a copy. An
    // empty chair gives null.
    EXPECT_EQ(SoldierMgr::instance().GetSolderByChairID(2), &SoldierMgr::instance().mySoldier());
    EXPECT_EQ(SoldierMgr::instance().GetSolderByChairID(3), nullptr);
    client::SeatManager::instance().Reset();
}
