// The seated players and their cannons, with the scripts' answers coming
// from the client's own Lua state.
#include <gtest/gtest.h>

#include "combat/fire/GunFireTalentHelper.h"
#include "combat/fire/SoldierMgr.h"
#include "combat/table/MyInfoMgr.h"
#include "combat/table/SeatManager.h"
#include "engine/core/SceneObject.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "net/socket/ClientNet.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"
#include "support/LogCapture.h"
#include "support/ScriptCaseFixture.h"

using namespace client;

namespace {

constexpr int kAvatar = 1;

// The player "me" sits in chair 1 with one selected avatar, while a Lua script stands in for the
// gun panel and the rate buff. Tests drive SoldierMgr directly or through events, then read the
// outcome from the weapon's cool down, the log and the Lua lists Shots and Shown. The managers are
// singletons that outlive a test, so TearDown resets what SetUp changed.
class CannonTest : public luatest::ScriptCaseTest {
protected:
    void SetUp() override {
        ScriptCaseTest::SetUp();
        // The copy has to be taken before SetWeaponRow, which empties the real table; TearDown
        // puts it back.
        saved_ = WeaponCfg::instance().m_cfgs;
        // With the neutral buff (0, 1), a rate of 2 gives a cool down of 1 / 2 = 0.5 s, the base
        // figure for the rate cases.
        SetWeaponRow(2);
        // GetValue reads Buff at the moment of the call, so a test changes the rate by assigning a
        // new Buff. Shots and Shown only grow, which makes their lengths the number of fire
        // requests and of weapon displays since SetUp.
        lua().DoString(R"(
            Shots = {}
            Shown = {}
            Buff = { 0, 1 }
            BulletSpeedBuffLogic = { GetValue = function(chair) return Buff[1], Buff[2] end }
            GunPanel = { ShowWeapon = function(uid, chair, factor, row) Shown[#Shown + 1] = factor end }
            EventDispatcher.Regist("REQ_CUR_WEAPON_FIRE", function(chair) Shots[#Shots + 1] = chair end)
        )");
        MyInfoMgr::instance().SetUid(std::string("me"));
        SeatManager::instance().Reset();
        SeatManager::instance().SetMyChairId(1);
        auto& m = SoldierMgr::instance();
        m.Init();
        m.SetFireStyle(SoldierMgr::Normal);
        m.mySoldier().Reset();
        m.mySoldier().uid = "me";
        m.SetMyAvatar(Avatar(kAvatar));
        m.SelectAvatar(kAvatar);
    }
    void TearDown() override {
        EventDispatcher::instance().DispatchEvent("SELF_LEAVE_ROOM");
        SoldierMgr::instance().mySoldier().Reset();
        SeatManager::instance().Reset();
        WeaponCfg::instance().m_cfgs = saved_;
        ScriptCaseTest::TearDown();
    }
    // The avatar's one weapon row: multiples 1 to 10 at that rate.
    static void SetWeaponRow(float fireFreq) {
        // Emptied first so that the avatar has just this row. A test that changes the row after
        // SetUp must also call SetCurWeapon, as the zero rate test does, to have the weapon picked
        // again.
        WeaponCfg::instance().m_cfgs.clear();
        WeaponCfgItem row;
        row.avatarId = kAvatar;
        row.xnMin = 1;
        row.xnMax = 10;
        row.fireFreq = fireFreq;
        WeaponCfg::instance().m_cfgs.emplace(kAvatar, std::vector<WeaponCfgItem>{row});
    }
    // Counts the fire requests that reached the script, which is separate from what MyFire
    // returned.
    int Shots() { return lua().DoString("return #Shots").at(0).AsInt(); }
    // Goes through the current avatar without a null check, so it needs the avatar that SetUp
    // selects.
    Weapon& weapon() { return SoldierMgr::instance().mySoldier().curAvatar()->weapon; }

    CfgOrderedMap<std::int32_t, std::vector<WeaponCfgItem>> saved_;
    testsupport::FrameDriver driver;
};

// The expected figures fit (row rate + first value) / second value shots a second. With the row's
// 2: (2 + 2) / 1 = 4 gives 0.25 s, and (2 + 0) / 2 = 1 gives 1 s. A first value of -2 would bring
// the rate to 0, and it is answered with the neutral pair instead.
TEST_F(CannonTest, CoolDownFollowsTheScriptsRateBuff) {
    struct Case {
        const char* buff;
        float coolDown;
        bool logged;
    };
    const Case cases[] = {{"Buff = { 0, 1 }", 0.5f, false},
                          {"Buff = { 2, 1 }", 0.25f, false},
                          {"Buff = { 0, 2 }", 1.0f, false},
                          // No usable answer: (0, 1), logged.
                          {"Buff = { 'x', 1 }", 0.5f, true},
                          {"Buff = { -2, 1 }", 0.5f, true},
                          {"Buff = { 0, -1 }", 0.5f, true}};
    for (const auto& c : cases) {
        // A new capture for each case, so that a message logged by an earlier case can't satisfy
        // this one.
        testsupport::LogCapture log;
        lua().DoString(c.buff);
        // The shot of the case before left a cool down, and MyFire would refuse because of it.
        weapon().coolDown = 0;
        ASSERT_TRUE(SoldierMgr::instance().MyFire()) << c.buff;
        EXPECT_FLOAT_EQ(weapon().coolDown, c.coolDown) << c.buff;
        EXPECT_FALSE(SoldierMgr::instance().MyFire()) << "a second shot in the same frame";
        EXPECT_EQ(log.Contains("BulletSpeedBuffLogic.GetValue gave no usable rate"), c.logged) << c.buff;
    }
}

// Walks one player through the reasons for not firing: the wrong button event for the style, the
// boss buff and a non-zero soldier state. The expected shot count carries over from step to step,
// so a new step in the middle shifts the later numbers.
TEST_F(CannonTest, FireStylesVertigoAndStates) {
    auto& d = EventDispatcher::instance();
    d.DispatchEvent("BUTTON_UP_IN_ROOM");
    EXPECT_EQ(Shots(), 0);
    d.DispatchEvent("BUTTON_DOWN_IN_ROOM");
    EXPECT_EQ(Shots(), 1);

    SoldierMgr::instance().SetFireStyle(SoldierMgr::PressUp);
    // Without this the missing shot below could come from the cool down of the first shot and
    // would say nothing about the style.
    weapon().coolDown = 0;
    d.DispatchEvent("BUTTON_DOWN_IN_ROOM");
    d.DispatchEvent("AUTO_FIRE");
    EXPECT_EQ(Shots(), 1);
    d.DispatchEvent("BUTTON_UP_IN_ROOM");
    EXPECT_EQ(Shots(), 2);

    SoldierMgr::instance().SetFireStyle(SoldierMgr::Normal);
    weapon().coolDown = 0;
    // The second value switches the block: 1 stops the gun, and the 0 sent further down frees it
    // again.
    d.DispatchEvent("ON_UPDATE_BOSS_BUFF", {0, 1});
    EXPECT_FALSE(SoldierMgr::instance().MyCanFire());
    d.DispatchEvent("AUTO_FIRE");
    EXPECT_EQ(Shots(), 2);
    d.DispatchEvent("ON_UPDATE_BOSS_BUFF", {0, 0});
    SoldierMgr::instance().mySoldier().SetSoldierState(1);
    EXPECT_FALSE(SoldierMgr::instance().MyFire());
    testsupport::LogCapture log;
    // Skill 3 has no row here, so the lookup's message shows how far a call got. MyStartSkill
    // stops at the state check and never looks the row up, while CreateMatchSkill reaches the
    // lookup.
    SoldierMgr::instance().MyStartSkill(3);
    EXPECT_FALSE(log.Contains("null == skillCfgItem, skillId: 3")) << "no skill starts in a non-zero state";
    SoldierMgr::instance().CreateMatchSkill(3, 1, 1);
    EXPECT_TRUE(log.Contains("null == skillCfgItem, skillId: 3")) << "match skills are made in any state";
    SoldierMgr::instance().mySoldier().SetSoldierState(0);
    // No shot has gone out since the cool down was last cleared, so the state was the only thing
    // still holding the gun.
    EXPECT_TRUE(SoldierMgr::instance().MyFire());
}

TEST_F(CannonTest, ShowClearsTheCoolDownAndTheScriptsShowAFrameLater) {
    driver.Step(1);  // a frame time to wait
    ASSERT_TRUE(SoldierMgr::instance().MyFire());
    ASSERT_GT(weapon().coolDown, 0);
    // 3 lies within the row's 1 to 10, and it is the number that the script must be handed later.
    SoldierMgr::instance().SetFactor(3);
    testsupport::LogCapture log;
    SoldierMgr::instance().ShowMyCurWeapon();
    EXPECT_EQ(weapon().coolDown, 0);
    // The cool down is already cleared, but the script has not been called yet; that happens
    // during the frames stepped next.
    EXPECT_EQ(lua().DoString("return #Shown").at(0).AsInt(), 0);
    driver.Step(2);
    EXPECT_EQ(lua().DoString("return Shown[1]").at(0).AsInt(), 3);
}

// Two levels of failure: factor 50 is outside 1 to 10, so the row for factor 1 is used; with the
// table empty that fails too, and MyFire refuses for lack of a row.
TEST_F(CannonTest, AFactorWithoutRowFallsBackToFactorOne) {
    testsupport::LogCapture log;
    SoldierMgr::instance().SetFactor(50);
    SoldierMgr::instance().mySoldier().SetCurWeapon();
    EXPECT_TRUE(log.Contains("Avatar SetCurWeapon Error, avatarId: 1,factor: 50"));
    ASSERT_NE(weapon().cfg, nullptr);
    EXPECT_EQ(weapon().cfg->xnMin, 1);
    WeaponCfg::instance().m_cfgs.clear();
    SoldierMgr::instance().mySoldier().SetCurWeapon();
    EXPECT_FALSE(SoldierMgr::instance().MyFire());
    EXPECT_TRUE(log.Contains("Weapon Fire Error, null == cfg"));
}

TEST_F(CannonTest, ANonPositiveFireRateNeverFires) {
    // The weapon chosen in SetUp came from the old row, so the new one counts only after
    // SetCurWeapon.
    SetWeaponRow(0);
    SoldierMgr::instance().mySoldier().SetCurWeapon();
    testsupport::LogCapture log;
    EXPECT_FALSE(SoldierMgr::instance().MyFire());
    EXPECT_EQ(Shots(), 0);
    EXPECT_TRUE(log.Contains("Weapon Fire Error, fire_freq: "));
}

// Each arrival sends the sit-down event twice, hence four entries for two players. The handler
// looks the chair up during the event, so "b" in third place shows that the new player is already
// seated when the first of its two events goes out.
TEST_F(CannonTest, ReseatingAChairReplacesThePlayerAndFindsItFromTheFirstSitDown) {
    auto& m = SoldierMgr::instance();
    std::vector<std::string> found;
    auto h = MyEventHandler::Lambda(this, "sit", [&](const engine::ValueList& a) {
        Soldier* s = m.GetSolderByChairID(a.at(2).AsInt());
        found.push_back(s && s->uid ? *s->uid : "none");
    });
    EventDispatcher::instance().Regist("CLASSIC_PLAYER_SIT_DOWN", h);
    EventDispatcher::instance().DispatchEvent("OTHER_PLAYER_FIRE", {4, 9});  // an empty chair: nothing
    m.OtherSoldierCome("a", "oa", 4, "A", kAvatar, 2, "", 0, 0, "m", 0, 0);
    m.OtherSoldierCome("b", "ob", 4, "B", kAvatar, 5, "", 0, 0, "f", 0, 0);
    // The handler refers to local variables of this test, so it must be gone before they are.
    EventDispatcher::instance().UnRegist("CLASSIC_PLAYER_SIT_DOWN", h);
    EXPECT_EQ(found, (std::vector<std::string>{"a", "a", "b", "b"}));
    EXPECT_EQ(SeatManager::instance().GetUidByChairId(4), "b");
    EXPECT_EQ(m.GetSolderByUid("a"), nullptr);
    EventDispatcher::instance().DispatchEvent("OTHER_PLAYER_FIRE", {4, 9});
    // The player who now holds the chair came with factor 5; the event's second value, 9, replaces
    // it.
    EXPECT_EQ(m.GetSolderByChairID(4)->GetCurFactor(), 9);
}

TEST_F(CannonTest, AvatarAnswerBuildsAvatarsAndPicksTheWeapon) {
    auto& m = SoldierMgr::instance();
    auto avatars = SpObject::NewArray(2);
    avatars->Append(SpObject::Table({"id", kAvatar, "time_left", 0, "status", 0}));
    avatars->Append(SpObject::Table({"id", 2}));  // lacking fields: 0
    // Called directly with a built table, so the parsing is tested without a connection.
    m.OnGetAvatarInfo(SpObject::Table({"avatars", avatars, "avatar_selected", kAvatar}));
    EXPECT_EQ(m.GetMyCurAvatarId(), kAvatar);
    EXPECT_EQ(m.GetMyAvatarData(kAvatar)->avatarState, 2) << "state 0 without time left becomes 2";
    EXPECT_EQ(m.GetMyAvatarData(2)->leftTime, 0);
    EXPECT_NE(weapon().cfg, nullptr);
    EXPECT_EQ(m.mySoldier().uid, "me");
}

TEST_F(CannonTest, LoopbackAvatarAnswerAndTheTimedAvatarRunsOutOnceAfterThreeTicks) {
    testsupport::GameServerFixture server;
    ASSERT_TRUE(server.Start());
    ClientNet::Initialize();
    ClientNet* net = ClientNet::instance();
    net->Connect("127.0.0.1", server.port(), false);
    ASSERT_TRUE(driver.StepUntilAnswered([&] { return net->IsConnected(); }));
    auto& m = SoldierMgr::instance();
    // SetUp's Init ran before ClientNet was initialized, so it is run again with the connection
    // up.
    m.Init();
    std::vector<int> timedOut;
    auto h = MyEventHandler::Lambda(this, "timeout",
                                    [&](const engine::ValueList& a) { timedOut.push_back(a.at(1).AsInt()); });
    EventDispatcher::instance().Regist("AVATAR_TIME_OUT", h);
    // Must be in place before the request, because the message it catches is the sign that the
    // answer was handled.
    testsupport::LogCapture log;
    net->Send("get_avatar_info");
    ASSERT_TRUE(driver.StepUntilAnswered([&] { return log.Contains("OnGetAvatarInfo"); }));
    const int timed = gameserver::GameServer::kTimedAvatar;
    EXPECT_EQ(m.GetMyCurAvatarId(), timed);
    ASSERT_NE(m.GetMyAvatarData(timed), nullptr);
    EXPECT_EQ(m.GetMyAvatarData(timed)->avatarState, 1);
    // Calls the one-second tick by hand, so no real seconds pass. The loop goes two ticks past the
    // avatar's time, which would reveal a second time-out event.
    for (int tick = 0; tick < gameserver::GameServer::kTimedAvatarSeconds + 2; ++tick) {
        m.FixedUpdatePerSecond();  // the connection is up: ClientNet's own test
        m.Update();
    }
    EventDispatcher::instance().UnRegist("AVATAR_TIME_OUT", h);
    EXPECT_EQ(timedOut, std::vector<int>{timed});
    engine::DestroyImmediate(net->sceneObject());
}

// One hit and four misses: a talent the player lacks, a name in other letter case, a nil name and
// a chair without data. The misses give 0 and no error, and RELOGIN drops the stored data.
TEST_F(CannonTest, FireTalentsByChairAndExactName) {
    auto r = lua().DoString(R"(
        local h = GunFireTalentHelper.instance
        h:SetPlayerData({ chair_id = 2, lightning = 5, follow = 1 })
        return h:GetPlayerFireTalent(2, "lightning"), h:GetPlayerFireTalent(2, "target"),
               h:GetPlayerFireTalent(2, "Follow"), h:GetPlayerFireTalent(2, nil), h:GetPlayerFireTalent(3, "follow")
    )");
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].AsInt(), 5);
    for (size_t i = 1; i < r.size(); ++i) EXPECT_EQ(r[i].AsInt(), 0) << i;
    EventDispatcher::instance().DispatchEvent("RELOGIN");
    EXPECT_EQ(GunFireTalentHelper::instance().GetPlayerFireTalent(2, std::string("lightning")), 0);
}

}  // namespace
