// Skills against the real hit detector on the stepped clock: the tables,
// the starter and the base skill's states, taps and the other players'
// shots, and each kind's timeline (cannon, laser, ball, fan and rain, twist
// laser) and the scripts' beam line. A perspective camera at z -10 looks
// along +z; guns sit at depth 2 at the bottom of the screen, fish swim at
// depth 10. The scripts' gun nodes, aim angles and sends are the tests' own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../../fish/world/FishWorldFixture.h"
#include "combat/fire/BaseSkill.h"
#include "combat/fire/LineRendererCtr.h"
#include "combat/fire/SkillCannon.h"
#include "combat/fire/SkillCfg.h"
#include "combat/fire/SkillCtrl.h"
#include "combat/fire/SkillFullScreenFire.h"
#include "combat/fire/SkillLaser.h"
#include "combat/fire/SkillResCfg.h"
#include "combat/fire/SkillRolllBall.h"
#include "combat/fire/SkillTwistLaser.h"
#include "combat/fire/Soldier.h"
#include "combat/fire/TwistLaserPointMove.h"
#include "combat/hit/ColliderManager.h"
#include "combat/hit/FireNetCache.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "foundation/util/LuaCallHelper.h"
#include "foundation/util/LuaVector3.h"

namespace client::fishtest {
namespace {

using engine::SceneObject;

// The arguments of one SendFire call, without its position.
struct Fired {
    std::int32_t bulletType, angle, factor;
};

// Skills run here as in play: the starter creates them, taps or events fire them, and Frame moves
// the clock. The Lua functions that skills call are C++ lambdas, which answer from the fixture's
// nodes and aim and record what is sent in fires, posSyncs and rotSyncs; catches end up in nets. A
// test thus sets aim and the pointer, steps frames and compares the recordings. Chair 1 is mine at
// the bottom, chair 4 the other player's at the top.
class SkillTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        // The skills' catches go to the server at once: keep each request as sent.
        FireNetCache::SetSender([this](const std::string& name, const SpObjectPtr& value) {
            // Requests with another name are dropped, so the size of nets is the number of catches
            // sent.
            if (name == "fish_net") nets.push_back(value);
        });
        engine::Screen::SetResolution(1280, 720);
        cam->orthographic = false;
        cam->fieldOfView = 60;
        ColliderManager::Init();
        hits = ColliderManager::instance();
        // With the hook empty, the circles in the detector are the ones the tests add themselves,
        // with radii of their choice. TearDown restores the hook.
        savedAddFish_ = FishCombatPort::addFishCircle;
        FishCombatPort::addFishCircle = nullptr;
        MyInfoMgr::instance().SetUid(std::string("me"));
        SeatManager::instance().Reset();
        SeatManager::instance().SetChairId("me", 1);
        SeatManager::instance().SetChairId("other", 4);
        // The real players: their chairs come from the seats above, and mine is
        // the one with my uid.
        me.uid = std::string("me");
        other.uid = std::string("other");
        // 10 is the factor that must turn up again in the shots and the catch requests.
        me.SetCurFactor(10);
        other.SetCurFactor(10);
        SkillCfg::instance().Init();
        SkillResCfg::instance().Init();
        Row(1, 201, 53);
        gunRoot = SceneObject::Create("GunRoot");
        gunRoot->transform().SetPosition(cam->ViewportToWorldPoint({0.5f, 0.5f, 2}));
        for (int chair : {1, 4}) {
            SceneObject* sg = SceneObject::Create("SkillGun" + std::to_string(chair), gunRoot);
            sg->transform().SetLocalScale({0.05f, 0.05f, 0.05f});
            skillGuns[chair] = sg;
            guns[chair] = SceneObject::Create("Gun" + std::to_string(chair), gunRoot);
        }
        // The count check comes first because operator[] would add an empty entry for an unknown
        // chair.
        lua.Function("GunSkillPanel.GetSkillGunTrans", [this](std::int32_t chair) -> SceneObject* {
            return skillGuns.count(chair) ? skillGuns[chair] : nullptr;
        });
        lua.Function("GunPanel.GetGunTrans", [this](std::int32_t chair) -> SceneObject* {
            return guns.count(chair) ? guns[chair] : nullptr;
        });
        // Ignores both positions and returns aim, so a test decides the angle by setting aim
        // before the shot.
        lua.Function("RoomGameMgrHelper.GetAngleFromGunToPosition",
                     [this](LuaVector3, LuaVector3, bool) { return aim; });
        lua.Function("RoomGameMgrHelper.SendFire",
                     [this](std::int32_t type, std::int32_t angle, std::int32_t f, LuaVector3) {
                         fires.push_back({type, angle, f});
                     });
        // Stamped with the stepped clock, so that the tests can measure the gaps between two
        // sends.
        lua.Function("RoomGameMgrHelper.SendSkillFirePosSync",
                     [this](std::string, std::vector<LuaVector3> points, std::int32_t) {
                         std::vector<Vector3> out;
                         for (auto& p : points) out.push_back(p.v);
                         posSyncs.push_back({engine::Time::time(), out});
                     });
        lua.Function("RoomGameMgrHelper.SendSkillFireRotSync",
                     [this](std::string, std::vector<std::int32_t> angles, std::int32_t) {
                         rotSyncs.push_back({engine::Time::time(), angles});
                     });
        // The helper keeps a pointer to a member of this fixture, so TearDown has to clear it
        // before the fixture goes.
        LuaCallHelper::SetState(&lua);
        engine::Input::Reset();
        engine::Input::SetMousePosition({640, 300, 0});
    }
    void TearDown() override {
        // The sender captures this, and a request sent after the test would otherwise write into a
        // fixture that is gone.
        FireNetCache::SetSender(nullptr);
        LuaCallHelper::SetState(nullptr);
        engine::Input::Reset();
        SeatManager::instance().Reset();
        MyInfoMgr::instance().SetUid(std::nullopt);
        engine::Screen::Reset();
        FishCombatPort::addFishCircle = savedAddFish_;
        FishWorldTest::TearDown();
    }

    // A skill of that row for the soldier, started by its starter.
    template <class T>
    T* Start(Soldier& s, std::int32_t skillId) {
        // An EXPECT, since ASSERT can't be used in a function that returns a value. After a failed
        // start the result may be null.
        EXPECT_TRUE(starter.StartSkill(s, skillId, 0)) << skillId;
        // Null when the row's kind is not T, so the type named by the caller has to match the
        // skill id.
        return dynamic_cast<T*>(starter.currentSkill());
    }
    // The button is down for exactly one frame, and that frame has already run when Tap returns.
    // Times taken after a tap therefore start one frame after the press.
    void Tap() {
        engine::Input::PressMouseButton(0);
        Frame();
        engine::Input::ReleaseMouseButton(0);
    }
    // A still fish with a circle under that world point.
    MonsterUnit* FishAt(std::int32_t guid, const Vector3& world) {
        MonsterUnit* f = Create(guid, 1);
        f->DisableMovement(true);
        // Only the viewport x and y are passed on. A shell at depth 2 and a fish at depth 10 are
        // far apart in the world but cover the same spot on the screen, and that is where they
        // have to meet.
        const Vector3 v = cam->WorldToViewportPoint(world);
        PlaceAt(f, v.x, v.y);
        for (const auto& node : f->GetMonsterColliderTrans()) hits->AddFish(node.Get(), 0.2f);
        return f;
    }
    // The other player's shot at a viewport point (chair 4's "OTHER_PLAYER_FIRE_SKILL").
    void OtherFires(float vx, float vy) {
        // The event carries the chair and a world point at the guns' depth. The chair is fixed at
        // 4, so this fires only for the player called other.
        EventDispatcher::instance().DispatchEvent(
            "OTHER_PLAYER_FIRE_SKILL",
            {Value(4), Value::Native(std::make_shared<Vector3>(cam->ViewportToWorldPoint({vx, vy, 2})))});
    }
    // My tap, or the other player's shot at the viewport point.
    void FireAs(const Soldier& who, float vx, float vy) {
        // Compares addresses, so the caller must pass the fixture's own me and not a copy. For me
        // the viewport point is unused: the shot goes to wherever the mouse pointer is.
        if (&who == &me)
            Tap();
        else
            OtherFires(vx, vy);
    }
    // Still fish with large circles on a 10 x 10 grid over the whole screen.
    void FishEverywhere() {
        // Numbers 1000 to 1099, clear of the fish that tests number from 100.
        std::int32_t guid = 1000;
        for (float y = 0.05f; y < 1; y += 0.1f)
            for (float x = 0.05f; x < 1; x += 0.1f) {
                MonsterUnit* f = Create(guid++, 1);
                f->DisableMovement(true);
                PlaceAt(f, x, y);
                for (const auto& node : f->GetMonsterColliderTrans()) hits->AddFish(node.Get(), 3.0f);
            }
    }
    size_t Reported() const { return nets.size(); }
    // Frames until the predicate holds (at most max).
    template <class F>
    int FramesUntil(F done, int max = 1000) {
        // The predicate is asked before each frame: 0 means that it held at once, and it runs one
        // time more than the frames counted. A result equal to max can mean that it never held, so
        // callers check the state afterwards. Some tests also use the predicate to record
        // something once a frame.
        int n = 0;
        while (!done() && n < max) {
            Frame();
            ++n;
        }
        return n;
    }

    engine::LuaState lua;
    ColliderManager* hits = nullptr;
    SceneObject* gunRoot = nullptr;
    std::map<int, SceneObject*> skillGuns, guns;
    // In degrees, the answer to every angle question until a test changes it or replaces the
    // function.
    std::int32_t aim = 90;
    std::vector<Fired> fires;
    std::vector<SpObjectPtr> nets;  // the fish-net requests the catches sent
    std::vector<std::pair<float, std::vector<Vector3>>> posSyncs;
    std::vector<std::pair<float, std::vector<std::int32_t>>> rotSyncs;
    Soldier me, other;
    SkillCtrl starter;
    decltype(FishCombatPort::addFishCircle) savedAddFish_;
};

// The first half reads the loaded rows; the second fills an item by hand and calls OnItemParsed,
// which is where the JSON texts become lists and numbers.
TEST_F(SkillTest, TheTablesReadTheirNetsAndChargeEffects) {
    SkillResCfgItem* cannon = SkillResCfg::instance().GetSkillResCfgItem(201);
    ASSERT_NE(cannon, nullptr);
    EXPECT_EQ(cannon->m_netList, (std::vector<std::int32_t>{9101, 9102}));
    EXPECT_EQ(cannon->supercharge_ptck, 9301);
    EXPECT_EQ(cannon->supercharge_ptcb, 9302);
    SkillResCfgItem* laser = SkillResCfg::instance().GetSkillResCfgItem(202);
    EXPECT_TRUE(laser->m_netList.empty());
    EXPECT_EQ(laser->supercharge_ptck, -1) << "a missing key";
    EXPECT_EQ(laser->supercharge_ptcb, 9302);
    EXPECT_EQ(SkillCfg::instance().GetSkillCfgItem(103)->attacktimes, 5);

    SkillResCfgItem bad;
    bad.skill_res_id = 7;
    bad.net = "[9101, \"x\"]";
    bad.supercharge = "[1]";
    bad.OnItemParsed();
    // One wrong entry empties the whole list: the valid 9101 is not kept either.
    EXPECT_TRUE(bad.m_netList.empty());
    EXPECT_EQ(bad.supercharge_ptck, -1);
    EXPECT_TRUE(log.Contains("SkillResCfgItem net is not a JSON list of ints, skill_res_id: 7"));
    EXPECT_TRUE(log.Contains("SkillResCfgItem supercharge is not a JSON object, skill_res_id: 7"));
    // The two keys are judged separately: "9x" falls back to -1, while the 12 beside it is taken.
    bad.supercharge = R"({"ptck":"9x","ptcb":12})";
    bad.OnItemParsed();
    EXPECT_EQ(bad.supercharge_ptck, -1);
    EXPECT_EQ(bad.supercharge_ptcb, 12);
    EXPECT_TRUE(log.Contains("SkillResCfgItem supercharge ptck is not an int, skill_res_id: 7"));
}

// A start can fail for lack of a row (999) or because the row's type has no class (106). The
// soldier's state must stay 0 in both cases, since any other state would keep the player from
// firing with no skill there to end it.
TEST_F(SkillTest, TheStarterMakesEachKindAndLeavesThePlayerFreeWhenItCannot) {
    struct Case {
        std::int32_t id;
        std::string object;
    };
    for (const Case& c : {Case{101, "SkillRunner_Cannon"}, Case{102, "SkillRunner_Laser"},
                          Case{103, "SkillRunner_TwistLaser"}, Case{104, "SkillRunner_RollBall"},
                          Case{105, "SkillRunner_FullScreenFire"}}) {
        ASSERT_TRUE(starter.StartSkill(me, c.id, 0));
        EXPECT_EQ(starter.currentSkill()->sceneObject()->name(), c.object);
        EXPECT_EQ(starter.currentSkill()->sceneObject()->parent(), gunRoot) << "beside the skill gun";
        // Ended and given a frame, so that the next kind starts with a free player and no skill
        // left over.
        starter.currentSkill()->EndSkill();
        Frame();
    }
    EXPECT_EQ(me.GetSoldierState(), 0);

    EventSpy shows({"REQ_SHOW_SKILL_WEAPON", "DESTROY_SKILL_ROOT"});
    me.SetSoldierState(0);
    EXPECT_FALSE(starter.StartSkill(me, 999, 0));
    EXPECT_TRUE(log.Contains("null == skillCfgItem, skillId: 999"));
    EXPECT_FALSE(starter.StartSkill(me, 106, 0));
    EXPECT_TRUE(log.Contains("SkillFactory CreateSkill Error, unknow skill type: 9"));
    EXPECT_EQ(me.GetSoldierState(), 0) << "the player can still fire";
    EXPECT_FALSE(starter.CreateMatchSkill(me, 106, 0, 5));
    EXPECT_EQ(me.GetSoldierState(), 0);

    // A net type other than 0 replaces the kind's.
    auto* ball = Start<SkillRolllBall>(me, 104);
    // Started with net type 0, so the ball keeps its own -3. The match skill below is given 7 and
    // takes that, and its bullet type is the last argument, 42.
    EXPECT_EQ(ball->netType, -3);
    EXPECT_EQ(ball->bulletType, -3);
    EXPECT_EQ(shows.Count("REQ_SHOW_SKILL_WEAPON"), 1u);
    EXPECT_EQ(me.GetSoldierState(), 1);
    ASSERT_NE(ball->chargeEffectRoot.Get(), nullptr);
    EXPECT_EQ(ball->chargeEffectRoot->parent(), ball->sceneObject());
    ASSERT_NE(ball->chargeEffectGun.Get(), nullptr);
    EXPECT_EQ(ball->chargeEffectGun->parent(), skillGuns[1]);
    ball->EndSkill();
    ASSERT_TRUE(starter.CreateMatchSkill(me, 101, 7, 42));
    EXPECT_EQ(starter.currentSkill()->netType, 7);
    EXPECT_EQ(starter.currentSkill()->bulletType, 42);
    EXPECT_EQ(shows.Count("REQ_SHOW_SKILL_WEAPON"), 1u) << "a match skill shows no gun";
    EXPECT_EQ(starter.currentSkill()->chargeEffectRoot.Get(), nullptr);
}

// Follows the owner's state through one skill: 1 while it waits for the tap, 2 while it fires, 0
// after the end.
TEST_F(SkillTest, TapsFireAPreparedSkillOnceAndTheOwnersStateFollows) {
    EventSpy events({"ON_AVATAR_SKILL_FIRE", "ON_AVATAR_SKILL_END", "DESTROY_SKILL_ROOT"});
    SkillCfgItem* row = SkillCfg::instance().GetSkillCfgItem(102);
    const float duration = row->duration;
    // The row belongs to the table and not to the skill, so its old duration is written back
    // further down.
    row->duration = 0;  // never times out
    auto* laser = Start<SkillLaser>(me, 102);
    EXPECT_TRUE(laser->isMe);
    EXPECT_EQ(me.GetSoldierState(), 1);

    // Over the UI a tap does not fire.
    SceneObject* ui = SceneObject::Create("UI Root");
    ui->AddComponent<engine::UIRoot>();
    SceneObject::Create("Camera", ui)->AddComponent<engine::UICamera>();
    SceneObject* panel = SceneObject::Create("Panel", ui);
    panel->AddComponent<engine::UIPanel>()->SetUILayerAndDepth(0, 1);
    SceneObject* button = SceneObject::Create("Button", panel);
    auto* widget = button->AddComponent<engine::UIWidget>();
    // The widget is 100 by 100 in the middle of a 1280 x 720 screen, so the pointer at (640, 360)
    // lies over it.
    widget->SetDimensions(100, 100);
    widget->raycastTarget = true;
    engine::Input::SetMousePosition({640, 360, 0});
    Tap();
    EXPECT_EQ(laser->state, SkillState::Prepare) << "a tap over the UI";
    EXPECT_TRUE(fires.empty());
    // Removed at once, because the next tap uses the same pointer position and must no longer meet
    // the button.
    engine::DestroyImmediate(ui);
    // Changed after the refused tap, so the 30 in the recorded shot can only come from the tap
    // that follows.
    aim = 30;
    Tap();
    EXPECT_EQ(laser->state, SkillState::Fireing);
    EXPECT_EQ(me.GetSoldierState(), 2);
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(fires[0].bulletType, -2);
    EXPECT_EQ(fires[0].angle, 30);
    EXPECT_EQ(fires[0].factor, 10);
    EXPECT_EQ(events.Count("ON_AVATAR_SKILL_FIRE"), 1u);
    Tap();
    EXPECT_EQ(fires.size(), 1u) << "a second tap does nothing";
    // At 0.02 s a frame this is 10 s.
    Frame(500);
    EXPECT_EQ(laser->state, SkillState::Fireing) << "duration 0 never times out";

    laser->EndSkill();
    laser->EndSkill();
    EXPECT_EQ(events.Count("DESTROY_SKILL_ROOT"), 1u) << "onEnd runs once";
    EXPECT_EQ(events.Count("ON_AVATAR_SKILL_END"), 1u);
    EXPECT_EQ(me.GetSoldierState(), 0);
    Frame();
    row->duration = duration;

    // A skill whose object goes some other way still frees its player.
    auto* cannon = Start<SkillCannon>(me, 101);
    engine::DestroyImmediate(cannon->sceneObject());
    EXPECT_EQ(me.GetSoldierState(), 0);
    // One from the laser and one from this cannon, whose object was destroyed without a call to
    // EndSkill.
    EXPECT_EQ(events.Count("DESTROY_SKILL_ROOT"), 2u);
}

// The chair in the event decides who fires: my tap and chair 2 leave the skill waiting, chair 4
// sets it off. The skill then runs its course on this client, but neither the shot nor the catch
// is sent, as that player's own client does so.
TEST_F(SkillTest, AnotherPlayersSkillFiresOnItsChairsShotAndNeverReports) {
    auto* cannon = Start<SkillCannon>(other, 101);
    EXPECT_FALSE(cannon->isMe);
    EXPECT_TRUE(cannon->isTopSeat);
    Tap();
    EXPECT_EQ(cannon->state, SkillState::Prepare) << "my tap is not theirs";
    const auto target = std::make_shared<Vector3>(cam->ViewportToWorldPoint({0.5f, 0.1f, 2}));
    EventDispatcher::instance().DispatchEvent("OTHER_PLAYER_FIRE_SKILL", {Value(2), Value::Native(target)});
    EXPECT_EQ(cannon->state, SkillState::Prepare) << "another chair";
    aim = 60;
    EventDispatcher::instance().DispatchEvent("OTHER_PLAYER_FIRE_SKILL", {Value(4), Value::Native(target)});
    EXPECT_EQ(cannon->state, SkillState::Fireing);
    EXPECT_EQ(cannon->angle, 60);
    EXPECT_TRUE(fires.empty()) << "no shot is sent for another player";

    // Its burst plays the fish's hit but reports nothing.
    SceneObject* shell = cannon->shell().node.Get();
    ASSERT_NE(shell, nullptr);
    // Looks at the point as far behind the shell as the target is in front: position - (target -
    // position). The shell then faces straight away from the target, which makes it burst without
    // flying there.
    shell->transform().LookAt(shell->transform().position() -
                              (cannon->targetPos - shell->transform().position()));
    FishAt(100, shell->transform().position());
    // Creating the fish may have sent events of its own; only those from the burst on are to be
    // counted.
    spy.Clear();
    // 0.6 s, twice the 0.3 s or so that a cannon's catch takes, so a report would have come by
    // now.
    Frame(30);
    EXPECT_EQ(cannon->state, SkillState::End);
    EXPECT_EQ(spy.Count("MONSTER_RANDOM_SAY_WORDS"), 1u) << "the fish plays its hit";
    EXPECT_EQ(Reported(), 0u);
}

TEST_F(SkillTest, ACannonShellFacingAwayBurstsAtOnceAndCatchesAfterTheEnd) {
    auto* cannon = Start<SkillCannon>(me, 101);
    aim = 90;
    engine::Input::SetMousePosition({640, 700, 0});  // far ahead of the gun
    Tap();
    SceneObject* shell = cannon->shell().node.Get();
    ASSERT_NE(shell, nullptr);
    // Turned away from the target: it bursts at the next fixed step.
    shell->transform().LookAt(shell->transform().position() -
                              (cannon->targetPos - shell->transform().position()));
    const Vector3 at = shell->transform().position();
    FishAt(100, at);
    const float shot = engine::Time::time();
    // Five frames are plenty for the next fixed step, and far too few for a flight to the target.
    FramesUntil([&] { return cannon->state == SkillState::End; }, 5);
    EXPECT_EQ(cannon->state, SkillState::End);
    EXPECT_EQ(me.GetSoldierState(), 0);
    // The skill is over and its player free before the catch is sent. The request comes about 0.3
    // s after the shot, so the catch must not depend on the skill still running.
    EXPECT_EQ(Reported(), 0u);
    FramesUntil([&] { return Reported() > 0; }, 50);
    EXPECT_EQ(Reported(), 1u);
    EXPECT_NEAR(engine::Time::time() - shot, 0.3f, 0.05f);
    // The catch is sent with the owner's factor and with the net type of the cannon.
    EXPECT_EQ(SpObject::GetInt(nets[0], "factor"), 10);
    EXPECT_EQ(SpObject::GetInt(nets[0], "net_type"), -2);
    EXPECT_EQ(SpObject::GetObjectList(nets[0].get(), "victims").size(), 1u);
}

// The timeline after the shot: the catch test at 0.2 s, which also starts the timer, the request
// at 0.5 s, the fade 1.5 s after the timer's start, then ten frames of fading. Two fish on
// opposite sides of the gun show which way the catch looks.
TEST_F(SkillTest, TheLaserDrawsAlongItsSeatCatchesThenFadesAndEnds) {
    struct Case {
        Soldier* who;
        std::int32_t angle;
        float lineDx;                // the sign of the beam's x run
        Vector3 caughtAt, missedAt;  // viewport points of two fish
    };
    const Case cases[] = {
        {&other, 0, +1, {0.5f, 0.8f, 0}, {0.5f, 0.2f, 0}},  // top seat, 0: catches with 0 (up the screen)
        {&me, 30, -1, {0.7f, 0.2f, 0}, {0.3f, 0.8f, 0}},    // bottom, 30: catches with 150 (down right)
    };
    std::int32_t guid = 100;
    for (const Case& c : cases) {
        // The first case's fish are still in the detector and would be caught by the second laser.
        hits->Clear();
        log.Clear();
        nets.clear();
        aim = c.angle;
        auto* laser = Start<SkillLaser>(*c.who, 102);
        laser->angle = c.angle;
        FireAs(*c.who, 0.5f, 0.9f);
        ASSERT_NE(laser->line(), nullptr);
        // The sample beam's own material, with its tint.
        engine::Material* material = laser->Material();
        ASSERT_NE(material, nullptr);
        EXPECT_TRUE(material->HasProperty("_TintColor"));
        const auto& pts = laser->line()->positions;
        ASSERT_EQ(pts.size(), 2u);
        // The beam is 100 long, so its run along x is 100 * cos(angle): 100 to the right for the
        // top seat at 0 degrees, and about 86.6 to the left for the bottom seat at 30. Multiplying
        // by the expected sign makes both positive.
        EXPECT_NEAR((pts[1].x - pts[0].x) * c.lineDx, 100 * std::fabs(std::cos(c.angle * 3.1415927f / 180)),
                    1e-3f);
        EXPECT_FLOAT_EQ(laser->line()->startWidth, 0.4f);
        const float shot = engine::Time::time();
        MonsterUnit* in = Create(guid++, 1);
        in->DisableMovement(true);
        PlaceAt(in, c.caughtAt.x, c.caughtAt.y);
        for (const auto& n : in->GetMonsterColliderTrans()) hits->AddFish(n.Get(), 0.2f);
        MonsterUnit* out = Create(guid++, 1);
        out->DisableMovement(true);
        PlaceAt(out, c.missedAt.x, c.missedAt.y);
        for (const auto& n : out->GetMonsterColliderTrans()) hits->AddFish(n.Get(), 0.2f);
        // Made anew in each case, so its count covers one laser only.
        EventSpy immune({"SKILL_HIT_JIANGQUAN_FISH_IMMUNE"});
        FramesUntil([&] { return laser->timing; }, 100);
        EXPECT_NEAR(engine::Time::time() - shot, 0.2f, 0.03f) << "the catch starts the timer";
        const float timerStart = engine::Time::time();
        if (c.who == &me) {
            FramesUntil([&] { return Reported() > 0; }, 100);
            EXPECT_NEAR(engine::Time::time() - shot, 0.5f, 0.05f) << "each delay ends on a frame";
            ASSERT_EQ(nets.size(), 1u);
            EXPECT_EQ(SpObject::GetInt(nets[0], "net_type"), -2);
            EXPECT_EQ(SpObject::GetObjectList(nets[0].get(), "victims").size(), 1u);
            ASSERT_EQ(immune.Count("SKILL_HIT_JIANGQUAN_FISH_IMMUNE"), 1u);
        }
        FramesUntil([&] { return laser->fading(); }, 500);
        EXPECT_NEAR(engine::Time::time() - timerStart, 1.5f, 0.03f);
        // The fade begins at half opacity, not at 1, and loses 0.05 a frame.
        EXPECT_FLOAT_EQ(material->GetColor("_TintColor").a, 0.5f);
        Frame();
        EXPECT_FLOAT_EQ(material->GetColor("_TintColor").a, 0.45f);
        // One fading frame has already passed, and 0.45 / 0.05 leaves nine.
        const int frames = FramesUntil([&] { return laser->state == SkillState::End; }, 50);
        EXPECT_EQ(frames, 9) << "0.05 a frame, then the end";
        Frame();
    }
    EXPECT_EQ(Reported(), 1u) << "only my laser reports";
}

// The shell is turned round so that it bursts at once and leaves the ball, which then follows the
// pointer. Fish, ball and pointer are put on one spot, so that a catch is possible at any time and
// only the ball's own limits space and end them.
TEST_F(SkillTest, TheBallCatchesAtMostTwiceItsAttacksAndSyncsItsPath) {
    auto* ball = Start<SkillRolllBall>(me, 104);  // attacktimes 2, duration 2
    Tap();
    SceneObject* shell = ball->shell().node.Get();
    ASSERT_NE(shell, nullptr);
    shell->transform().LookAt(shell->transform().position() -
                              (ball->targetPos - shell->transform().position()));
    FramesUntil([&] { return ball->ball() != nullptr; }, 5);
    ASSERT_NE(ball->ball(), nullptr);
    EXPECT_TRUE(ball->timing);
    FishAt(100, ball->ball()->transform().position());
    // The pointer holds still where the ball is, so it stays on the fish.
    const Vector3 s = cam->WorldToScreenPoint(ball->ball()->transform().position());
    engine::Input::SetMousePosition({s.x, s.y, 0});
    const float start = engine::Time::time();
    std::vector<float> catches;
    size_t seen = 0;
    // Runs once a frame, so it doubles as a recorder: when the number of requests has grown, it
    // notes the time since the start.
    FramesUntil([&] {
        if (Reported() > seen) {
            seen = Reported();
            catches.push_back(engine::Time::time() - start);
        }
        return ball->state == SkillState::End;
    });
    EXPECT_EQ(catches.size(), 4u) << "twice attacktimes";
    // Catches are 0.4 s apart; 0.39 leaves room for rounding in the clock.
    for (size_t i = 1; i < catches.size(); ++i) EXPECT_GE(catches[i] - catches[i - 1], 0.39f);
    ASSERT_GE(posSyncs.size(), 3u);
    EXPECT_NEAR(posSyncs[0].first - start, 0.0f, 0.03f) << "the first steering frame";
    EXPECT_EQ(posSyncs[0].second.size(), 1u);
    for (size_t i = 1; i < posSyncs.size(); ++i) {
        EXPECT_GE(posSyncs[i].first - posSyncs[i - 1].first, 0.29f);
        // Between two sends lie 0.3 s, or 15 frames of 0.02 s, with a point recorded in each; one
        // fewer is accepted because of rounding.
        EXPECT_GE(posSyncs[i].second.size(), 14u) << "every point since the last";
    }
}

// The ball of another player takes its path from sync events. A new list replaces the points still
// waiting, unusable ones are dropped or refused, and the rest are used up as frames pass.
TEST_F(SkillTest, ARemoteBallFollowsThePointsOfItsOwnPlayerMirrored) {
    auto* ball = Start<SkillRolllBall>(other, 104);
    OtherFires(0.5f, 0.9f);
    SceneObject* shell = ball->shell().node.Get();
    ASSERT_NE(shell, nullptr);
    shell->transform().LookAt(shell->transform().position() -
                              (ball->targetPos - shell->transform().position()));
    FramesUntil([&] { return ball->ball() != nullptr; }, 5);
    ASSERT_NE(ball->ball(), nullptr);
    // Builds what the event carries: a native list whose entries are themselves native vectors.
    auto points = [](std::initializer_list<Vector3> ps) {
        auto list = std::make_shared<ValueList>();
        for (const Vector3& p : ps) list->push_back(Value::Native(std::make_shared<Vector3>(p)));
        return Value::Native(list);
    };
    auto& d = EventDispatcher::instance();
    d.DispatchEvent("OTHER_PLAYER_SYNC_FIRE_DATA",
                    {Value("someone"), points({{1, 1, 1}}), Value(), Value(104)});
    EXPECT_TRUE(ball->incoming().empty()) << "another uid";
    // The point with NAN is left out alone; the good one beside it stays, hence a size of 1.
    d.DispatchEvent("OTHER_PLAYER_SYNC_FIRE_DATA",
                    {Value("other"), points({{100000, 50000, 200000}, {NAN, 0, 0}}), Value(), Value(104)});
    EXPECT_TRUE(log.Contains("BaseSkill sync point is not finite, left out"));
    ASSERT_EQ(ball->incoming().size(), 1u);
    d.DispatchEvent(
        "OTHER_PLAYER_SYNC_FIRE_DATA",
        {Value("other"), points({{200000, 100000, 200000}, {300000, 0, 200000}}), Value(), Value(104)});
    // 2 and not 3: the point still waiting from the first list is gone.
    EXPECT_EQ(ball->incoming().size(), 2u) << "replaced";
    d.DispatchEvent("OTHER_PLAYER_SYNC_FIRE_DATA", {Value("other"), Value(5), Value(), Value(104)});
    EXPECT_TRUE(log.Contains("BaseSkill sync points are not a list of vectors"));
    // An argument of the wrong kind is logged and leaves the waiting points as they were.
    EXPECT_EQ(ball->incoming().size(), 2u);
    Frame(3);
    EXPECT_TRUE(ball->incoming().empty());
    // The other side of the table: x and y mirrored, then divided.
    const Vector3 p = ball->ball()->transform().position();
    // The last point sent was (300000, 0, 200000). Divided by 100000 and with x and y negated it
    // gives (-3, 0, 2); z keeps its sign.
    EXPECT_NEAR(p.x, -3, 1e-3f);
    EXPECT_NEAR(p.y, 0, 1e-3f);
    EXPECT_NEAR(p.z, 2, 1e-3f);
    // The ball only receives here; sending its path is its owner's business.
    EXPECT_TRUE(posSyncs.empty());
}

TEST_F(SkillTest, TheFanSendsOneShotForSevenShellsThenRainsTwentyNets) {
    // A fixed seed makes the rain fall in the same places on each run.
    engine::Random::InitState(7);
    auto* fan = Start<SkillFullScreenFire>(me, 105);  // attacktimes 3
    // Fish all over the screen, so that every net catches.
    FishEverywhere();
    std::vector<std::int32_t> angles;
    Tap();
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(fires[0].bulletType, -3);
    angles.push_back(fan->angle);
    const int rainFrames = FramesUntil([&] {
        // Notes each new angle as the fan turns. The 0 of the first shell was stored after the
        // tap, so the list starts with it.
        if (angles.back() != fan->angle) angles.push_back(fan->angle);
        return fan->rainStep() > 0;
    });
    EXPECT_EQ(angles, (std::vector<std::int32_t>{0, 30, 60, 90, 120, 150, 180}));
    // Seven steps of 0.15 s make 1.05 s. Each may run over by up to one frame of 0.02 s, hence the
    // tolerance of seven frames.
    EXPECT_NEAR(rainFrames * 0.02f, 7 * 0.15f, 7 * 0.02f) << "each step's delay ends on a frame";
    EXPECT_EQ(fires.size(), 1u) << "one shot for the fan";
    FramesUntil([&] { return fan->state == SkillState::End; });
    EXPECT_EQ(fan->hitCount(), 3) << "stops trying after attacktimes";
    // With fish under every net each try is a catch, so the third try is also the last, although
    // most of the rain is still to come.
    EXPECT_EQ(fan->catchTries(), 3);
    EXPECT_EQ(Reported(), 3u);
    EXPECT_EQ(me.GetSoldierState(), 0);
}

// The counterpart without fish: no catch ever stops the tries, so the rain runs its whole length
// and tries at 10 of its 20 steps.
TEST_F(SkillTest, TheRainTriesTheEvenNetsOnlyAndEndsAfterItsLastWait) {
    engine::Random::InitState(3);
    auto* fan = Start<SkillFullScreenFire>(me, 105);
    Tap();
    const int frames = FramesUntil([&] { return fan->state == SkillState::End; });
    EXPECT_EQ(fan->catchTries(), 10) << "no fish: every even step tries";
    EXPECT_EQ(fan->rainStep(), 20);
    // Seven fan steps of 0.15 s, twenty nets 0.06 s apart and 0.4 s.
    EXPECT_NEAR(frames * 0.02f, 6 * 0.15f + 0.15f + 20 * 0.06f + 0.4f, 0.1f);
    EXPECT_EQ(Reported(), 0u);
}

TEST_F(SkillTest, TheTwistLaserTurnsADegreeAFrameAndBatchesItsAngles) {
    aim = 90;
    auto* twist = Start<SkillTwistLaser>(me, 103);
    // The same as aim, so the laser has nothing to turn and the first batches must be empty.
    twist->angle = 90;
    Tap();
    ASSERT_NE(twist->beam(), nullptr);
    EXPECT_FALSE(twist->beam()->activeSelf()) << "hidden until two points fly";
    ASSERT_EQ(rotSyncs.size(), 1u) << "the first batch in the first firing frame";
    EXPECT_TRUE(rotSyncs[0].second.empty()) << "a still pointer sends an empty batch";
    // 16 frames are 0.32 s, just past the 0.3 s between two batches.
    Frame(16);
    ASSERT_EQ(rotSyncs.size(), 2u);
    EXPECT_TRUE(rotSyncs[1].second.empty());
    EXPECT_NEAR(rotSyncs[1].first - rotSyncs[0].first, 0.3f, 0.021f);

    aim = 120;
    const int frames = FramesUntil([&] { return twist->angle == 120; }, 100);
    // From 90 to 120 at one degree a frame.
    EXPECT_EQ(frames, 30);
    std::vector<std::int32_t> sent;
    for (auto& [t, a] : rotSyncs) sent.insert(sent.end(), a.begin(), a.end());
    // Another 0.3 s, so that the batch holding the last angles is sent as well.
    Frame(15);
    // The loop below walks through all the batches from the first one, so what was gathered before
    // would be counted twice.
    sent.clear();
    for (auto& [t, a] : rotSyncs) sent.insert(sent.end(), a.begin(), a.end());
    // 91 to 120 are 30 angles: the starting 90 is not sent, and no degree is skipped.
    ASSERT_EQ(sent.size(), 30u);
    EXPECT_EQ(sent.front(), 91);
    EXPECT_EQ(sent.back(), 120);
    EXPECT_TRUE(twist->beam()->activeSelf());
    EXPECT_EQ(twist->beamLine()->positions.size(), twist->points().count());
}

TEST_F(SkillTest, ATopSeatsTwistLaserIsTurnedHalfRound) {
    // The same angle from either side: the set-up line and the points' way
    // run opposite.
    std::map<bool, Vector3> line, way;
    // Both players fire at 60 degrees in turn, and the results are stored under isTopSeat, one
    // entry for each side.
    for (Soldier* who : {&me, &other}) {
        auto* twist = Start<SkillTwistLaser>(*who, 103);
        twist->angle = 60;
        aim = 60;
        FireAs(*who, 0.5f, 0.1f);
        // Set again after the shot, so that the first point flies at exactly this angle.
        twist->angle = 60;
        const auto& pts = twist->beamLine()->positions;
        ASSERT_EQ(pts.size(), 2u);
        line[twist->isTopSeat] = pts[1] - pts[0];
        Frame();
        auto* mover = twist->points().root()->GetChild(0)->GetComponent<TwistLaserPointMove>();
        way[twist->isTopSeat] = mover->endPos - mover->startPos;
        twist->EndSkill();
        Frame();
    }
    // Two vectors of equal length that point opposite ways add up to zero.
    EXPECT_NEAR((line[true] + line[false]).magnitude(), 0, 1e-2f);
    EXPECT_NEAR((way[true] + way[false]).magnitude(), 0, 1e-3f);
    EXPECT_NEAR(way[true].magnitude(), 5.5f, 1e-3f);
}

TEST_F(SkillTest, AMissingResourceRowMakesNoSkill) {
    SkillCfgItem* row = SkillCfg::instance().GetSkillCfgItem(101);
    const std::int32_t res = row->res_id;
    // No resource row has this number, so the skill's own row is found and only the second lookup
    // fails.
    row->res_id = 777;
    EXPECT_FALSE(starter.StartSkill(me, 101, 0));
    EXPECT_FALSE(starter.CreateMatchSkill(me, 101, 0, 1));
    EXPECT_EQ(log.Count("null == skillResCfgItem, resId: 777"), 2u);
    EXPECT_EQ(me.GetSoldierState(), 0);
    EXPECT_EQ(starter.currentSkill(), nullptr);
    // The row is part of the table and has to get its resource back.
    row->res_id = res;
}

TEST_F(SkillTest, WithoutNetsTheKindsCatchNothingAndStillEnd) {
    // The lists of the cannon and the ball. The shell still flies and bursts, but there is no net
    // to open.
    for (std::int32_t res : {201, 204}) SkillResCfg::instance().GetSkillResCfgItem(res)->m_netList.clear();
    auto* cannon = Start<SkillCannon>(me, 101);
    Tap();
    SceneObject* shell = cannon->shell().node.Get();
    ASSERT_NE(shell, nullptr);
    shell->transform().LookAt(shell->transform().position() -
                              (cannon->targetPos - shell->transform().position()));
    FramesUntil([&] { return cannon->state == SkillState::End; }, 5);
    EXPECT_EQ(cannon->state, SkillState::End);
    EXPECT_TRUE(log.Contains("SkillCannon Burst: no net in the resource row, skill: 101"));

    auto* ball = Start<SkillRolllBall>(me, 104);  // duration 2
    Tap();
    shell = ball->shell().node.Get();
    ASSERT_NE(shell, nullptr);
    shell->transform().LookAt(shell->transform().position() -
                              (ball->targetPos - shell->transform().position()));
    const int frames = FramesUntil([&] { return ball->state == SkillState::End; }, 500);
    EXPECT_TRUE(log.Contains("SkillRolllBall: no net in the resource row, skill: 104"));
    // Without a net no ball is made, so the skill can't end by its catches; its duration of 2 s,
    // about 100 frames, has to do it.
    EXPECT_EQ(ball->ball(), nullptr);
    EXPECT_NEAR(frames * 0.02f, 2.0f, 0.05f) << "it ends on time";
    EXPECT_EQ(me.GetSoldierState(), 0);
    SkillResCfg::instance().Init();  // the table's rows again
}

TEST_F(SkillTest, AScriptAnswerOfTheWrongKindIsSkipped) {
    // Script functions take the place of two of the fixture's lambdas: one answers with text where
    // a number is due, the other with a number where a node is due. GunPanel.GetGunTrans still
    // gives a proper answer, so the skill keeps its normal gun.
    lua.DoString(R"(
        RoomGameMgrHelper.GetAngleFromGunToPosition = function() return "up" end
        GunSkillPanel.GetSkillGunTrans = function() return 5 end
    )");
    auto* laser = Start<SkillLaser>(me, 102);
    EXPECT_EQ(laser->skillGun.Get(), nullptr) << "no node: no skill gun";
    EXPECT_EQ(laser->gun.Get(), guns[1]);
    // A value that nothing else here would produce, so finding it afterwards proves that the
    // answer was ignored. The shot still goes out, with this angle.
    laser->angle = 33;
    Tap();
    EXPECT_EQ(laser->state, SkillState::Fireing);
    EXPECT_EQ(laser->angle, 33) << "no number: the angle stays";
    ASSERT_EQ(fires.size(), 1u);
    EXPECT_EQ(fires[0].angle, 33);
}

TEST_F(SkillTest, TwistLaserPointsFlyTheirWayAndThePoolStopsGrowing) {
    auto* twist = Start<SkillTwistLaser>(me, 103);
    Tap();
    Frame();
    ASSERT_EQ(twist->points().count(), 2u);
    SceneObject* first = twist->points().root()->GetChild(0);
    auto* mover = first->GetComponent<TwistLaserPointMove>();
    const Vector3 from = mover->startPos;
    EXPECT_NEAR((mover->endPos - from).magnitude(), 5.5f, 1e-3f);
    // 5.5 units in 1/1.4 s (36 frames), gone two frames after arriving.
    int n = FramesUntil([&] { return !first->activeSelf(); }, 100);
    // The frame stepped before the count began is added, as the first point was already flying
    // during it.
    EXPECT_EQ(n + 1, 37);
    // Longer than one point's flight of 37 frames, so from here on as many points land as start.
    // The run takes about 118 frames, or 2.4 s, and stays within the skill's 3 s.
    Frame(40);
    const size_t live = twist->points().count();
    const int made = twist->points().root()->childCount();
    Frame(40);
    EXPECT_EQ(twist->points().count(), live);
    // New points have flown in these 40 frames, yet there are no new children: the ones that
    // landed were used again.
    EXPECT_EQ(twist->points().root()->childCount(), made) << "points come from the pool";
}

// My laser stops testing once it has its five catches. The other player's laser takes its angles
// from sync events, one a frame.
TEST_F(SkillTest, TwistLaserCatchesUpToItsAttacksAndReplaysReceivedAngles) {
    auto* twist = Start<SkillTwistLaser>(me, 103);  // attacktimes 5, duration 3
    Tap();
    EXPECT_EQ(twist->catchTests(), 0);
    Frame();
    EXPECT_EQ(twist->catchTests(), 0) << "no test with one point in flight";
    // Fish along the whole beam.
    FishEverywhere();
    FramesUntil([&] { return twist->state == SkillState::End; });
    EXPECT_EQ(twist->attackCount(), 5);
    // As many tests as catches: with fish along the beam none misses, and none is made afterwards.
    EXPECT_EQ(twist->catchTests(), 5) << "no test after five catches";
    EXPECT_EQ(Reported(), 5u);

    auto* remote = Start<SkillTwistLaser>(other, 103);
    OtherFires(0.5f, 0.1f);
    // The angles travel as a plain list in the event's third value; the points' place before it
    // stays empty.
    auto angles = [](std::initializer_list<int> as) {
        auto list = std::make_shared<ValueList>();
        for (int a : as) list->push_back(Value(a));
        return Value::Native(list);
    };
    auto& d = EventDispatcher::instance();
    d.DispatchEvent("OTHER_PLAYER_SYNC_FIRE_DATA",
                    {Value("other"), Value(), angles({10, 11, 12}), Value(103)});
    Frame();
    d.DispatchEvent("OTHER_PLAYER_SYNC_FIRE_DATA", {Value("other"), Value(), angles({40, 41}), Value(103)});
    // After one frame, angles of the first list were still waiting. They are dropped and not put
    // in front of the new ones, so the laser jumps to 40.
    EXPECT_EQ(remote->anglesReceived().size(), 2u) << "the new list replaces what was left";
    Frame(4);
    EXPECT_EQ(remote->angle, 41);
}

// Uses the component without any skill, setting its fields as the scripts would. The steps share
// one object and build on each other: the line's direction, the fade and then the twist.
TEST_F(SkillTest, TheBeamLineDrawsFadesAndTwistsAsTheScriptsSay) {
    SceneObject* go = SceneObject::Create("beam");
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->startWidth = 0.7f;
    auto* ctr = go->AddComponent<LineRendererCtr>();
    Frame();  // its start: the line of its object, no width tween with scaleRange 0
    EXPECT_EQ(ctr->lineRenderer.Get(), line);
    // 4 s, beyond the 3 s after which a width tween would have begun.
    Frame(200);
    EXPECT_FLOAT_EQ(line->startWidth, 0.7f);

    for (bool top : {false, true}) {
        ctr->isTop = top;
        ctr->fireGunRot = 0;
        ctr->SetStartPos({1, 2, 3});
        ASSERT_EQ(line->positions.size(), 2u);
        // At angle 0 the line runs 100 units along x, to the right for the top seat and to the
        // left for the bottom one, with y unchanged.
        EXPECT_NEAR(line->positions[1].x - 1, top ? 100 : -100, 1e-3f);
        EXPECT_NEAR(line->positions[1].y, 2, 1e-3f);
    }
    EXPECT_TRUE(ctr->GetPointsPos().empty()) << "no points before InitPointRoot";

    // No material: the callback comes at once.
    std::vector<std::pair<int, SceneObject*>> calls;
    int frame = 0;
    auto cb = [&](SceneObject* o) { calls.push_back({frame, o}); };
    ctr->FadeOut(0.5f, cb);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].second, go);

    auto material = std::make_shared<engine::Material>();
    ctr->changeMaterial = material;
    calls.clear();
    // With 0 there is nothing to fade: the callback comes before FadeOut returns, and the
    // material's tint is not touched.
    ctr->FadeOut(0, cb);
    EXPECT_EQ(calls.size(), 1u) << "in the same call";
    EXPECT_FALSE(material->HasProperty("_TintColor"));

    calls.clear();
    std::vector<float> tints;
    ctr->FadeOut(0.5f, cb);
    tints.push_back(material->GetColor("_TintColor").a);
    while (calls.empty() && frame < 20) {
        // Counted before the frame runs, so a callback during that frame records its number.
        ++frame;
        Frame();
        const float a = material->GetColor("_TintColor").a;
        if (a != tints.back()) tints.push_back(a);
    }
    // Ten different values, 0.5, 0.45 and so on down to 0.05. The frame after the last one brings
    // the callback and no new tint.
    EXPECT_EQ(tints.size(), 10u);
    EXPECT_NEAR(tints.back(), 0.05f, 1e-5f);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, 10) << "on the eleventh frame";

    ctr->fireGunRot = 90;
    ctr->InitPointRoot({0, 0, 0});
    EXPECT_TRUE(ctr->m_isTwist);
    Frame(3);
    // One point is added a frame, and the line is redrawn through all of them in place of its two
    // ends.
    EXPECT_EQ(ctr->GetPointsPos().size(), 3u);
    EXPECT_EQ(line->positions.size(), 3u);

    // A width tween when the scripts set a scale.
    SceneObject* wide = SceneObject::Create("wide");
    auto* wideLine = wide->AddComponent<engine::LineRenderer>();
    auto* wideCtr = wide->AddComponent<LineRendererCtr>();
    // Set before the first frame, because the component decides at its start whether to tween the
    // width.
    wideCtr->scaleRange = 100;
    Frame();
    EXPECT_FLOAT_EQ(wideLine->startWidth, 1.0f);
    Frame(250);  // 3 s of delay and 2 s of tween
    EXPECT_NEAR(wideLine->startWidth, 0.1f, 1e-3f);
}

}  // namespace
}  // namespace client::fishtest
