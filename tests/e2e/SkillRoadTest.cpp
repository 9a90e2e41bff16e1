// Skills over the loopback game server, in process on the packed sample with
// its scripts: my ball's aim points and my twist laser's angles reach the
// server in player_skill_fire_sync batches, and the server's skill_fire_sync
// of another player steers that player's ball and turns their twist laser.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "combat/fire/BaseSkill.h"
#include "combat/fire/SkillRolllBall.h"
#include "combat/fire/SkillTwistLaser.h"
#include "combat/fire/SoldierMgr.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/TimerThread.h"
#include "foundation/log/Logger.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/core/AppFacade.h"
#include "startup/lua/LuaManager.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"
#include "support/InProcessStart.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/TempDir.h"
#include "ui/panels/PanelMgr.h"

namespace fs = std::filesystem;

namespace {

using client::SoldierMgr;
using engine::Vector3;

// The player_skill_fire_sync requests of a skill, as the server decoded them.
std::vector<gameserver::GameServer::Request> Syncs(testsupport::GameServerFixture& server, int skill) {
    // Copies the matches in the order the server lists them. The waits below call this again and
    // again, so each call rescans the list and sees new arrivals; no match gives an empty list.
    std::vector<gameserver::GameServer::Request> out;
    for (const auto& r : server->Requests())
        if (r.name == "player_skill_fire_sync" && client::SpObject::GetInt(r.value, "skill_id") == skill)
            out.push_back(r);
    return out;
}

// Gives null when my current skill is of another type, so a caller that checks the pointer also
// checks which class the skill id created.
template <class T>
T* MySkill() {
    return dynamic_cast<T*>(SoldierMgr::instance().mySoldier().skillCtrl().currentSkill());
}

void Tap(testsupport::FrameDriver& frames) {
    // The button is held for exactly one frame, so that frame sees the press. The release comes
    // after the step and is first seen in the next frame the caller runs.
    engine::Input::PressMouseButton(0);
    frames.Step();
    engine::Input::ReleaseMouseButton(0);
}

// Runs both directions in one session: first my two skills are fired with the mouse and the
// server's received batches are read, then a second player is added and the server pushes batches
// that must move that player's skills. Each skill has to be over, with the soldier back in state
// 0, before the next one starts.
TEST(SkillRoad, AimBatchesGoToTheServerAndTheServersSyncDrivesAnotherPlayersSkills) {
    testsupport::InProcessGame game;
    ASSERT_TRUE(game.Ready()) << game.error;
    const fs::path& builtin = game.builtin;
    testsupport::GameServerFixture& server = game.server;

    testsupport::LogCapture log;
    {
        testsupport::FrameDriver frames(1.0f / 50.0f);
        engine::Template::LoadScene((builtin / "scenes/start.json").string());
        ASSERT_TRUE(
            frames.StepUntilAnswered([&] { return log.Contains("Room: the room list holds cells"); }, 30000))
            << "no room list";
        // The room list alone is not enough: the soldier used below is mine only once my avatar id
        // is no longer -1.
        ASSERT_TRUE(
            frames.StepUntilAnswered([&] { return SoldierMgr::instance().GetMyCurAvatarId() != -1; }));
        auto& me = SoldierMgr::instance().mySoldier();
        // State 0 is also what the later waits take as the sign that a skill has ended.
        me.SetSoldierState(0);
        engine::Camera* cam = client::GlobalObjs::s_mainCam.Get();
        ASSERT_NE(cam, nullptr);
        engine::Input::SetMousePosition({700, 400, 0});

        // My ball: its points go out as world x 100000, truncated.
        SoldierMgr::instance().MyStartSkill(104);
        auto* ball = MySkill<client::SkillRolllBall>();
        ASSERT_NE(ball, nullptr);
        Tap(frames);
        EXPECT_TRUE(log.Contains("Skills: fire bullet type -3"));
        // Waiting for two batches shows that sending goes on after the first.
        ASSERT_TRUE(frames.StepUntilAnswered([&] { return Syncs(server, 104).size() >= 2; }, 10000))
            << "no ball batches";
        // Converts the same pointer position the ball was aimed with, so the pointer must stay put
        // until the first batch is out. The match is exact and the cast cuts towards zero:
        // 1.234567 becomes 123456, and -1.234567 becomes -123456.
        const Vector3 p = cam->ScreenToWorldPoint({700, 400, 2});
        const auto first = Syncs(server, 104).front();
        EXPECT_EQ(client::SpObject::GetString(first.value, "uid"), *client::MyInfoMgr::instance().uid());
        auto pos = client::SpObject::GetObjectList(first.value.get(), "pos");
        ASSERT_FALSE(pos.empty());
        EXPECT_EQ(client::SpObject::GetInt(pos[0].get(), "x"), static_cast<int>(p.x * 100000));
        EXPECT_EQ(client::SpObject::GetInt(pos[0].get(), "y"), static_cast<int>(p.y * 100000));
        ASSERT_TRUE(frames.StepUntil([&] { return me.GetSoldierState() == 0; }, 1000))
            << "the ball never ended";

        // My twist laser: its angles, one a frame towards the pointer.
        SoldierMgr::instance().MyStartSkill(103);
        ASSERT_NE(MySkill<client::SkillTwistLaser>(), nullptr);
        Tap(frames);
        // The tap was made with the pointer at x 700; moving it to 300 afterwards gives the laser
        // a new direction to turn to.
        engine::Input::SetMousePosition({300, 400, 0});
        ASSERT_TRUE(frames.StepUntilAnswered(
            [&] {
                // Looks through all batches, since one without angles may come before the first
                // that has some.
                for (const auto& r : Syncs(server, 103))
                    if (!client::SpObject::GetObjectList(r.value.get(), "rot").empty()) return true;
                return false;
            },
            10000))
            << "no angle batch";
        // A laser batch carries angles only; points belong to the ball.
        for (const auto& r : Syncs(server, 103))
            EXPECT_TRUE(client::SpObject::GetObjectList(r.value.get(), "pos").empty());
        ASSERT_TRUE(frames.StepUntil([&] { return me.GetSoldierState() == 0; }, 1000));

        // Another player at chair 2, on my side of the table.
        SoldierMgr::instance().OtherSoldierCome("10002", "o2", 2, "two", 1, 1, "", 0, 0, "", 0, 0);
        SoldierMgr::instance().OtherPlayerStartSkill(2, 104);
        client::Soldier* two = SoldierMgr::instance().GetOtherSoldier(2);
        ASSERT_NE(two, nullptr);
        auto* remoteBall = dynamic_cast<client::SkillRolllBall*>(two->skillCtrl().currentSkill());
        ASSERT_NE(remoteBall, nullptr);
        // The event carries the chair first and then the aim point, as a shared world position,
        // taking the place of a mouse press for the other player.
        client::EventDispatcher::instance().DispatchEvent(
            "OTHER_PLAYER_FIRE_SKILL",
            {engine::Value(2),
             engine::Value::Native(std::make_shared<Vector3>(cam->ScreenToWorldPoint({900, 500, 2})))});
        // The ball appears some frames after the event, so the push waits until there is an object
        // to move.
        ASSERT_TRUE(frames.StepUntil([&] { return remoteBall->ball() != nullptr; }, 500)) << "no remote ball";
        // The wire values are divided by 100000, the reverse of the outgoing scale: 150000,
        // -50000, 200000 become 1.5, -0.5, 2. The small tolerance allows for float rounding.
        server->PushSkillFireSync("10002", {{150000, -50000, 200000}}, {}, 104);
        ASSERT_TRUE(frames.StepUntilAnswered([&] {
            // Fetched anew on each try and tested for null, because the ball may be gone by then.
            engine::SceneObject* b = remoteBall->ball();
            return b && (b->transform().position() - Vector3(1.5f, -0.5f, 2)).magnitude() < 1e-3f;
        })) << "the remote ball did not follow the server's point";

        // Puts chair 2 back in state 0 so that the laser starts from rest; the pointer to the ball
        // skill is not used after this.
        SoldierMgr::instance().SetSoldierState(2, 0);
        ASSERT_TRUE(frames.StepUntil([&] { return two->GetSoldierState() == 0; }, 1000));
        SoldierMgr::instance().OtherPlayerStartSkill(2, 103);
        auto* remoteTwist = dynamic_cast<client::SkillTwistLaser*>(two->skillCtrl().currentSkill());
        ASSERT_NE(remoteTwist, nullptr);
        client::EventDispatcher::instance().DispatchEvent(
            "OTHER_PLAYER_FIRE_SKILL",
            {engine::Value(2),
             engine::Value::Native(std::make_shared<Vector3>(cam->ScreenToWorldPoint({900, 500, 2})))});
        // The points are empty and the angles filled, the opposite of the ball's push. Waiting for
        // 42, the last of the three, shows that the laser got to the end of the batch and did not
        // stop at its first angle.
        server->PushSkillFireSync("10002", {}, {40, 41, 42}, 103);
        ASSERT_TRUE(frames.StepUntilAnswered([&] { return remoteTwist->angle == 42; }))
            << "the remote twist laser did not turn";
        // Nothing failed after the login.
        EXPECT_TRUE(log.Contains("Login: login_openid2 response"));
        EXPECT_EQ(log.ProblemsFrom("Login: login_openid2 response"), std::vector<std::string>{});

        // The input state is static, so the pointer position set here would otherwise carry over
        // into a later test in the same process.
        engine::Input::Reset();
        testsupport::EndInProcessClient();
    }
    testsupport::ResetAfterInProcessStart();
}

}  // namespace
