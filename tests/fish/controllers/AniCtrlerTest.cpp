// The fish's animation controller on the sample's clown-fish model (swim
// 1 s looped, hit 0.5 s, die 1 s, idle 1 s looped, turn 0.8 s), driven by
// tree events, path events and the unit's own bus on the stepped clock:
// replays, fades, holds, hits and their cool-down, deaths, the born and
// transfer scales, and the group model.
#include "../world/FishWorldFixture.h"
#include "effects/ShakeCamera.h"
#include "effects/particles/ParticleManager.h"
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/script/LuaState.h"
#include "fish/controllers/ArcadeMonsterAniCtrler.h"
#include "fish/controllers/MonsterDeathTween.h"
#include "fish/controllers/MultiFishComp.h"
#include "fish/controllers/NormalMonsterVariationAni.h"
#include "foundation/config/GlobalCfg.h"
#include "foundation/events/MyEventHandler.h"
#include "foundation/util/LuaCallHelper.h"

namespace client::fishtest {
namespace {

using engine::WrapMode;

// Every fish made through Fish() reports to two lists: finished receives the clip ends sent to its
// tree, and releases receives the values that let a held fish move again. The lists are shared by
// all fish of a test, so tests that use several fish clear them in between.
class AniCtrlerTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        // The row is filled before any fish is created, because the controller takes its default
        // and hit clips from it. The value of hited_anim_duration is what the cool-down test
        // counts against.
        ArcadeMonsterCfgItem& row = Row(1, 201, 53);
        row.anim_cfg = JsonPathHelper::Parse(R"({"idle":"swim","hited":"hit","dead":"die"})");
        row.hited_anim_duration = 1;
    }
    MonsterUnit* Fish(std::int32_t guid = 100, std::int32_t id = 1) {
        MonsterUnit* u = Create(guid, id);
        EXPECT_NE(u, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so the null case is
        // reported above and left here by hand.
        if (!u) return nullptr;
        u->RegisterEvent("ON_ANIMATION_FINISH",
                         {this, "finish", [this](const Value& v) { finished.push_back(v.ToString()); }});
        // Keeps the second value of the event, the resume rate. An entry of -1 marks an event that
        // came with fewer than two values, so it cannot be mistaken for a real rate.
        u->RegistCtrlerEvent("CHANGE_SPEED_FACTOR", MyEventHandler::Lambda(this, "speed", [this](const ValueList& v) {
                                 releases.push_back(v.size() > 1 ? static_cast<float>(v[1].AsNumber()) : -1.0f);
                             }));
        return u;
    }
    static ArcadeMonsterAniCtrler* Ani(MonsterUnit* u) {
        return dynamic_cast<ArcadeMonsterAniCtrler*>(u->GetMonsterAniCtrler());
    }
    // The text is a JSON array holding one event, the form used for path events. Wrapping it as
    // PathEventData gives the controller the type it unwraps.
    static Value PathEvent(const std::string& json) { return Value::Native<PathEventData>(Event(json)); }
    // Plays through the tree's own event, as the PlayAnimation task does.
    static void TreePlay(MonsterUnit* u, const char* clip, bool loop, bool interruptible) {
        // All five values travel as one native list in a single event argument and are read by
        // position, so their order must stay: clip first, then loop, with the interruptible flag
        // last.
        auto values = std::make_shared<ValueList>(
            ValueList{Value(clip), Value(loop), Value(1.0f), Value(false), Value(interruptible)});
        u->SendEvent("ON_PLAY_ANIMATION", Value::Native(values));
    }
    std::vector<std::string> finished;
    std::vector<float> releases;
};

TEST_F(AniCtrlerTest, ClipsPlayFadeAndEndAsTheirWrapModesSay) {
    MonsterUnit* u = Fish();
    ArcadeMonsterAniCtrler* ani = Ani(u);
    engine::Animation* anim = ani->legacyAnimation();
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(ani->defaultClipName(), "swim");
    EXPECT_EQ(ani->hitClipName(), "hit");
    EXPECT_EQ(ani->currentClipName(), "swim");

    // The current clip asked again goes on where it is, with no end.
    Frame(20);
    const float t = anim->GetState("swim")->time;
    ani->PlayAnimation("swim", WrapMode::Loop, 1);
    EXPECT_FLOAT_EQ(anim->GetState("swim")->time, t);
    EXPECT_TRUE(anim->IsPlaying("swim"));
    // A looping clip never ends by itself.
    Frame(200);
    // 200 frames are 4 s, several rounds of the 1 s swim, without one end event.
    EXPECT_TRUE(finished.empty());

    struct Case {
        float swimTime;  // where the looped swim stands when "turn" (0.8 s) comes
        float fade;      // the remaining swim time, at most 0.3 × 0.8
    };
    // The fade is the smaller of two lengths. At 0.5 s the swim has 0.5 s left, more than 0.3 ×
    // 0.8 = 0.24, so 0.24 is used; at 0.9 s only 0.1 s is left, and that is used.
    for (const Case& c : {Case{0.5f, 0.24f}, Case{0.9f, 0.1f}}) {
        ani->PlayAnimation("swim", WrapMode::Loop, 1);
        // The time is set directly, so the fade does not depend on how many frames ran before.
        anim->GetState("swim")->time = c.swimTime;
        ani->PlayAnimation("turn", WrapMode::Once, 1);
        EXPECT_NEAR(anim->lastFadeLength(), c.fade, 1e-4f) << c.swimTime;
        EXPECT_FLOAT_EQ(ani->duration(), 0.8f);
        // A clip that fades in starts with almost no weight and is expected at full weight once it
        // has ended.
        EXPECT_FLOAT_EQ(anim->GetState("turn")->weight, 0.001f);
        // 41 frames are 0.82 s, the first whole frame count safely beyond 0.8 s.
        Frame(41);  // the clip is timed by the controller
        ASSERT_FALSE(finished.empty());
        EXPECT_EQ(finished.back(), "turn");
        EXPECT_EQ(ani->currentClipName(), "swim");  // back on the default, looped
        EXPECT_FLOAT_EQ(anim->GetState("turn")->weight, 1.0f);
    }

    // A clip the model lacks is an error and changes nothing.
    ani->PlayAnimation("fly", WrapMode::Once, 1);
    EXPECT_TRUE(log.Contains("MonsterAniCtrler PlayAnimation AnimationState is null Animation name = fly"));
    EXPECT_EQ(ani->currentClipName(), "swim");
}

TEST_F(AniCtrlerTest, AnUninterruptibleClipRefusesPlaysUntilItEndsOrTheTreeSaysSo) {
    MonsterUnit* u = Fish();
    ArcadeMonsterAniCtrler* ani = Ani(u);
    TreePlay(u, "turn", false, false);
    EXPECT_EQ(ani->currentClipName(), "turn");
    ani->PlayAnimation("hit", WrapMode::Once, 1);
    // The refusal is logged and leaves the running clip alone; the count is checked again below to
    // show that later plays were accepted.
    EXPECT_EQ(log.Count("PlayAnimation Can't interrupt"), 1u);
    EXPECT_EQ(ani->currentClipName(), "turn");
    // 45 frames are 0.9 s, past the end of the 0.8 s clip. The flag belongs to the clip that was
    // playing and is lifted with it.
    Frame(45);  // the clip ends: plays are taken again
    EXPECT_TRUE(ani->interruptible());
    TreePlay(u, "turn", false, false);
    // The same kind of hold, this time ended by the tree: the first value becomes the speed and
    // the second allows interruption, so the next play succeeds while "turn" is still running.
    u->SendEvent("ON_UPDATE_ANIM_STATE", Value(2.0f), Value(true));
    EXPECT_FLOAT_EQ(ani->speed(), 2.0f);
    ani->PlayAnimation("hit", WrapMode::Once, 1);
    EXPECT_EQ(ani->currentClipName(), "hit");
    EXPECT_EQ(log.Count("PlayAnimation Can't interrupt"), 1u);

    // Bad values are named, never thrown.
    u->SendEvent("ON_PLAY_ANIMATION", Value(42));
    u->SendEvent("ON_PLAY_ANIMATION");
    EXPECT_EQ(log.Count("MonsterAniCtrler.OnPlayAnimation animName is null or empty"), 2u);
}

TEST_F(AniCtrlerTest, PathHoldsReleaseTheFishAtTheClipsEndByTheirTimerOrAtOnce) {
    struct Case {
        const char* what;
        std::string event;
        int framesHeld;  // frames after which the fish moves again (0: at once)
    };
    // 40 frames are the 0.8 s of "turn", and 75 frames are the standTime of 1.5 s. The idle clip
    // loops, so in the second case the timer has to end the hold. When the clip is missing the
    // fish is let go at once, as no clip end would ever come to release it.
    const std::vector<Case> cases = {
        {"stop and play", R"([{"eventName":"StopAndPlayAni","animName":"turn","resumeRate":"0.05"}])", 40},
        {"stand", R"([{"eventName":"StandForSomeTime","animName":"idle","resumeRate":"0.05","standTime":"1.5"}])", 75},
        {"stop without the clip", R"([{"eventName":"StopAndPlayAni","animName":"fly","resumeRate":"0.05"}])", 0},
        {"stand without the clip", R"([{"eventName":"StandForSomeTime","animName":"fly","resumeRate":"0.05","standTime":"3"}])", 0},
    };
    std::int32_t guid = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MonsterUnit* u = Fish(guid++);
        ArcadeMonsterAniCtrler* ani = Ani(u);
        u->DispatchCtrlerEvent(Event(c.event)->eventName, {PathEvent(c.event)});
        if (c.framesHeld == 0) {
            // The single entry is the resumeRate of the event.
            EXPECT_EQ(releases, (std::vector<float>{0.05f}));
            EXPECT_EQ(ani->pendingPathEvent(), nullptr);
        } else {
            EXPECT_TRUE(releases.empty());
            // A hold stops the fish by setting its speed factor to 0, not by pausing the path.
            EXPECT_FLOAT_EQ(u->moveCtrler()->speedFactor(), 0);
            // No hit clip while the fish is held.
            u->DispatchCtrlerEvent("ON_FISH_HITED", {Value(1)});
            EXPECT_FALSE(ani->hitPlaying());
            // Checks both sides of the moment: still held two frames before it, released one frame
            // after it.
            Frame(c.framesHeld - 2);
            EXPECT_TRUE(releases.empty());
            Frame(3);
            EXPECT_EQ(releases, (std::vector<float>{0.05f}));
            EXPECT_EQ(ani->currentClipName(), "swim");
        }
        releases.clear();
        finished.clear();
    }
}

TEST_F(AniCtrlerTest, TheDivineDragonShowsItsStandAndAParkedFishForgetsItsHold) {
    Row(10010, 201, 53).anim_cfg = JsonPathHelper::Parse(R"({"idle":"swim"})");
    // The spy has to exist before the event is dispatched in order to see the first show.
    EventSpy shows({"GOD_DRAGON_STAND_FOR_SOME_TIME_SHOW"});
    MonsterUnit* u = Fish(100, 10010);
    const std::string stand = R"([{"eventName":"StandForSomeTime","animName":"idle","resumeRate":"1","standTime":"3"}])";
    u->DispatchCtrlerEvent("StandForSomeTime", {PathEvent(stand)});
    ASSERT_EQ(shows.Count("GOD_DRAGON_STAND_FOR_SOME_TIME_SHOW"), 1u);
    EXPECT_EQ(shows.seen()[0].values, ValueList{Value(true)});
    // 151 frames are 3.02 s, just past the standTime of 3 s. The show is sent twice, with true
    // when the stand begins and false when it ends.
    Frame(151);
    ASSERT_EQ(shows.Count("GOD_DRAGON_STAND_FOR_SOME_TIME_SHOW"), 2u);
    EXPECT_EQ(shows.seen()[1].values, ValueList{Value(false)});

    // Parked while held, the next life starts free: no stray end or release.
    MonsterUnit* held = Fish(101);
    held->DispatchCtrlerEvent("StandForSomeTime", {PathEvent(stand)});
    mgr().RemoveMonster(101);
    // Emptied after parking, so that the lists hold only what reaches the fish in its next life.
    releases.clear();
    finished.clear();
    MonsterUnit* again = Fish(102);
    // The same object came out of the pool, otherwise the checks below would say nothing about
    // leftover state.
    ASSERT_EQ(again, held);
    EXPECT_EQ(Ani(again)->pendingPathEvent(), nullptr);
    // 4 s, longer than the stand of 3 s, so a timer left over from the earlier life would have
    // fired by now.
    Frame(200);
    EXPECT_TRUE(releases.empty());
    EXPECT_TRUE(finished.empty());
    // A hit clip is refused while a fish is held, so one that plays confirms that the hold is
    // gone.
    again->DispatchCtrlerEvent("ON_FISH_HITED", {Value(1)});
    EXPECT_TRUE(Ani(again)->hitPlaying());
}

TEST_F(AniCtrlerTest, HitClipsWaitOutTheirCoolDownUnlessForced) {
    MonsterUnit* u = Fish();
    ArcadeMonsterAniCtrler* ani = Ani(u);
    // A value of 1 forces the clip; an event without values has to respect the cool-down. The
    // cool-down is counted from the end of the previous hit clip.
    u->DispatchCtrlerEvent("ON_FISH_HITED", {Value(1)});
    ASSERT_TRUE(ani->hitPlaying());
    Frame(26);  // the 0.5 s hit clip ends
    ASSERT_FALSE(ani->hitPlaying());
    Frame(25);  // 0.5 s later
    // Half a second after the end is too early for an unforced hit, while the forced one two lines
    // down gets through at the same moment.
    u->DispatchCtrlerEvent("ON_FISH_HITED", {});
    EXPECT_FALSE(ani->hitPlaying());
    u->DispatchCtrlerEvent("ON_FISH_HITED", {Value(1)});
    EXPECT_TRUE(ani->hitPlaying());
    u->DispatchCtrlerEvent("ON_FISH_HITED", {Value(1)});  // already playing: nothing new
    Frame(26);
    Frame(75);  // 1.5 s after that one ended
    u->DispatchCtrlerEvent("ON_FISH_HITED", {});
    EXPECT_TRUE(ani->hitPlaying());
}

TEST_F(AniCtrlerTest, LightningSwitchesToItsIdleAndThenOnlyItsSpeed) {
    // A reference into the global config, so the change is visible to the controller at once. The
    // saved copy is written back at the end to keep later tests on the original values; the checks
    // in between are EXPECTs, which do not leave the test when they fail.
    auto& param = GlobalCfg::instance().m_lightning_fish_param;
    auto saved = param;
    param = GlobalCfg::lightning_fish_param{"idle", 1.5f};
    MonsterUnit* u = Fish();
    ArcadeMonsterAniCtrler* ani = Ani(u);
    u->DispatchCtrlerEvent("ON_FISH_LIGHTNING", {});
    EXPECT_EQ(ani->currentClipName(), "idle");
    EXPECT_FLOAT_EQ(ani->legacyAnimation()->GetState("idle")->speed, 1.5f);
    // Lowered by hand so that the second event has something to change: the idle is already
    // playing, and only the speed goes back to 1.5.
    ani->SetAnimationSpeed(1);
    u->DispatchCtrlerEvent("ON_FISH_LIGHTNING", {});
    EXPECT_FLOAT_EQ(ani->speed(), 1.5f);
    param = saved;
}

TEST_F(AniCtrlerTest, AModelWithoutItsClipsSaysSoAndPlaysNothing) {
    Row(2, 999, 53);  // no model: an empty object
    MonsterUnit* bare = Fish(100, 2);
    EXPECT_TRUE(log.Contains("ArcadeMonsterAniCtrler mMonsterAniCtrler animation is null"));
    EXPECT_EQ(Ani(bare)->currentClipName(), "");

    // A model whose clips are none of its default, the row's idle and "idleA_loop".
    MonsterUnit unit;
    auto* go = engine::SceneObject::Create("odd_fish");
    auto* anim = go->AddComponent<engine::Animation>();
    anim->clips = {{"wiggle", 1.0f, 1.0f}};
    // Off, so that a playing clip could only have been started by the controller.
    anim->playAutomatically = false;
    unit.SetMonsterGo(go, &Row(3, 201, 53));
    unit.InitCtrler();
    unit.Enable();
    // The line names the model and the missing clip, and asks for the animators to check whether
    // the file was committed.
    EXPECT_TRUE(log.Contains("odd_fish 缺少动画文件: idleA_loop,请让动画师检查动画文件是否提交"));
    EXPECT_FALSE(anim->isPlaying());
    unit.Disable();
}

TEST_F(AniCtrlerTest, EventsWithMissingOrWrongValuesAreNamedAndChangeNothing) {
    MonsterUnit* u = Fish();
    ArcadeMonsterAniCtrler* ani = Ani(u);
    struct Case {
        const char* event;
        ValueList values;
        const char* error;
    };
    // Three kinds of bad input: no value, a value that is no path event, and a real path event
    // that does not fit. ChangeSpeed sent as StandForSomeTime is of the last kind and gets the
    // same line as the plain number; an empty clip name has a line of its own.
    const std::vector<Case> cases = {
        {"StopAndPlayAni", {}, "MonsterAniCtrler OnPathPlayAni paramLen == 0"},
        {"PlayAni", {Value(3)}, "MonsterAniCtrler OnPathPlayAni 2 playAniData is NOT PORCESS"},
        {"StandForSomeTime", {PathEvent(R"([{"eventName":"ChangeSpeed"}])")},
         "MonsterAniCtrler OnPathPlayAni 2 playAniData is NOT PORCESS"},
        {"OnReachOverturnPoint", {}, "MonsterAniCtrler OnReachOverturnPoint paramLen == 0"},
        {"OnReachOverturnPoint", {Value("x")}, "MonsterAniCtrler OnReachOverturnPoint playAniData is NOT PORCESS"},
        {"PlayAni", {PathEvent(R"([{"eventName":"PlayAni","animName":""}])")}, "MonsterAniCtrler OnPathPlayAni animName is null"},
    };
    for (const Case& c : cases) {
        u->DispatchCtrlerEvent(c.event, c.values);
        EXPECT_TRUE(log.Contains(c.error)) << c.event << ": " << c.error;
    }
    // Numbers that are no numbers, and too few values: nothing happens.
    u->DispatchCtrlerEvent("ON_FISH_START_TRANSFER", {Value(7)});
    u->SendEvent("ON_CHANGE_ANI_SPEED_FACTOR", Value("fast"));
    EXPECT_TRUE(log.Contains("MonsterAniCtrler OnChangeAniSpeedFactor speed is null"));
    // The valid number right after the refused text shows that the event does work and that only
    // the value was turned down.
    u->SendEvent("ON_CHANGE_ANI_SPEED_FACTOR", Value(0.5));
    EXPECT_FLOAT_EQ(ani->speed(), 0.5f);
    u->SendEvent("ON_PLAY_SHAKE_CAMERA", Value(5));
    EXPECT_TRUE(log.Contains("MonsterAniCtrler OnPlayShakeCamera shake key is null"));
    // A killer chair that is no number: the death goes on without one.
    u->DispatchCtrlerEvent("ON_FISH_DIE", {Value("chair")});
    // -1 stands for no killer chair. The reward has already been counted without a frame being
    // stepped, so the bad value does not hold up the death.
    EXPECT_EQ(ani->killerChair(), -1);
    EXPECT_EQ(rewards.size(), 1u);
}

// Adds what a death touches beyond the animation: the camera shake settings, the vibration hook
// and a Lua room that says whether this is a gem table. The hook is global, so it is saved here
// and restored in TearDown.
class DeathTest : public AniCtrlerTest {
protected:
    void SetUp() override {
        AniCtrlerTest::SetUp();
        ShakeCamera::instance()->InitCfg();
        savedVibration_ = EngineUtils::hooks.vibrationEnabled;
        // Forced on, so that the vibration count depends only on who made the kill.
        EngineUtils::hooks.vibrationEnabled = [] { return true; };
        lua.DoString("ClassicRoomLogic = { gem = false }\n"
                     "function ClassicRoomLogic.CheckIsCurGemRoom() return ClassicRoomLogic.gem end");
        LuaCallHelper::SetState(&lua);
    }
    void TearDown() override {
        // The global pointer is cleared before the base class tears down the world, while the lua
        // member still exists.
        LuaCallHelper::SetState(nullptr);
        EngineUtils::hooks.vibrationEnabled = savedVibration_;
        AniCtrlerTest::TearDown();
    }
    // Returns the live row 5, so a test can go on changing it for the next fish. With no rotation
    // type and a move distance of "0" a death only changes the scale, which keeps the scale checks
    // exact. Both effects are set, and the gem flag decides which one is shown.
    ArcadeMonsterCfgItem& DeathRow(float deadTime) {
        ArcadeMonsterCfgItem& row = Row(5, 201, 53);
        row.anim_cfg = JsonPathHelper::Parse(R"({"idle":"swim","hited":"hit","dead":"die","dead_move_dis":"0"})");
        row.deadTime = deadTime;
        row.dead_scale = 1;
        row.deadRoteType = DeadRoteType::None;
        row.dead_shake_camera = "bomb_explode";
        row.hand_vibrate = 1;
        row.dead_effect = 310;
        row.dead_effect_gem = 311;
        return row;
    }
    // Counts the direct children of the particle root whose name begins with the given text; rfind
    // with position 0 is the prefix test. The root can be null as long as no particle was placed,
    // and this counts as zero.
    size_t Effects(const std::string& name) {
        engine::SceneObject* root = ParticleManager::instance().root();
        size_t n = 0;
        if (root)
            for (auto* c : root->children())
                if (c->name().rfind(name, 0) == 0) ++n;
        return n;
    }
    engine::LuaState lua;
    std::function<bool()> savedVibration_;
};

TEST_F(DeathTest, ATimedDeathSwellsShrinksAndThenHandsTheFishBack) {
    ArcadeMonsterCfgItem& row = DeathRow(1.3f);
    MonsterUnit* u = Fish(100, 5);
    engine::Transform* t = u->selfTrans();
    const Vector3 scale = t->localScale();
    // The counters are global and may already be above zero, so both are compared with their value
    // before the kill.
    const int shakes = ShakeCamera::instance()->shakeCount();
    const int vibrations = engine::Application::vibrateCount();
    u->Die(0);  // the local chair
    EXPECT_EQ(Ani(u)->currentClipName(), "die");
    EXPECT_TRUE(Ani(u)->dying());
    EXPECT_EQ(ShakeCamera::instance()->shakeCount(), shakes + 1);
    EXPECT_EQ(engine::Application::vibrateCount(), vibrations + 1);
    Frame(50);
    // After 1 s the fish stands at 1.4 times its scale. The remaining 0.3 s of the 1.3 s death
    // time belong to the shrink, and nothing has been paid out yet.
    EXPECT_NEAR(t->localScale().x, 1.4f * scale.x, 0.03f);
    EXPECT_TRUE(rewards.empty());
    // 17 more frames bring the total to 1.34 s, past the death time; the shrink ends at 0.3 times
    // the scale, and the reward and the return to the pool follow it.
    Frame(17);  // the shrink starts on the frame after the swell ended
    EXPECT_NEAR(t->localScale().x, 0.3f * scale.x, 0.03f);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(spy.Count("ON_MONSTER_CACHE_POOL"), 1u);
    EXPECT_EQ(Effects("fish_die_burst"), 1u);

    // Another chair's kill neither shakes nor vibrates; a gem table shows its own effect.
    lua.DoString("ClassicRoomLogic.gem = true");
    // A death time of 0 skips the swell and the shrink, so reward and effect are there without
    // stepping a frame.
    row.deadTime = 0;
    MonsterUnit* other = Fish(101, 5);
    other->Die(3);
    EXPECT_EQ(ShakeCamera::instance()->shakeCount(), shakes + 1);
    EXPECT_EQ(engine::Application::vibrateCount(), vibrations + 1);
    EXPECT_EQ(rewards.size(), 2u);  // at once
    EXPECT_EQ(Effects("fish_die_gem"), 1u);
    EXPECT_FALSE(Ani(other)->dying());  // nothing left to step
}

TEST_F(DeathTest, ATransferBouncesToTheNewScaleAndEndsOnTheBus) {
    ArcadeMonsterCfgItem& row = DeathRow(1);
    row.mode_scale = {2, 2, 2};
    MonsterUnit* u = Fish(100, 5);
    int ends = 0;
    u->RegistCtrlerEvent("ON_FISH_END_TRANSFER", MyEventHandler::Lambda(this, "end", [&](const ValueList&) { ++ends; }));
    // A known start: the way from 1 to the mode scale of 2 makes both extremes below easy to
    // judge.
    u->selfTrans()->SetLocalScale(Vector3::one);
    u->DispatchCtrlerEvent("ON_FISH_START_TRANSFER", {Value("turn"), Value(1.0f)});
    EXPECT_EQ(Ani(u)->currentClipName(), "turn");
    float lowest = 10, highest = 0;
    // 52 frames are 1.04 s, just over the duration of 1 s. The dip and the overshoot last only a
    // few frames, so the extremes are collected on every one of them.
    for (int i = 0; i < 52; ++i) {
        Frame();
        lowest = std::min(lowest, u->selfTrans()->localScale().x);
        highest = std::max(highest, u->selfTrans()->localScale().x);
    }
    EXPECT_LT(lowest, 1.0f);   // dips below where it started
    EXPECT_GT(highest, 2.0f);  // overshoots where it ends
    // Despite the overshoot the tween has to finish exactly on the configured scale.
    EXPECT_FLOAT_EQ(u->selfTrans()->localScale().x, 2.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Ani(u)->currentClipName(), "swim");
}

TEST_F(DeathTest, BornAndDisappearScaleTheModelOverTheirDuration) {
    DeathRow(1);
    MonsterUnit* u = Fish(100, 5);
    const Vector3 scale = u->selfTrans()->localScale();
    u->DispatchCtrlerEvent("ON_SHOW_BORN_EFFECT", {Value(1.0f), Value(1.0f)});
    Frame(25);
    // Half of the duration gives half of the scale, so the model grows evenly from 0.
    EXPECT_NEAR(u->selfTrans()->localScale().x, 0.5f * scale.x, 0.03f);
    Frame(26);
    EXPECT_FLOAT_EQ(u->selfTrans()->localScale().x, scale.x);
    EXPECT_FALSE(Ani(u)->scaleTweenRunning());
    // The kept tween takes the new ends and duration.
    u->DispatchCtrlerEvent("ON_SHOW_DISPEAR_EFFECT", {Value(1.0f), Value(0.5f)});
    Frame(26);
    EXPECT_FLOAT_EQ(u->selfTrans()->localScale().x, 0);
    u->DispatchCtrlerEvent("ON_SHOW_BORN_EFFECT", {Value(1.0f)});  // too few values: nothing
    EXPECT_FALSE(Ani(u)->scaleTweenRunning());
}

TEST(DeathTweenTest, SpinsPerDeathTimeAndStartsAgainOnReset) {
    // There is no fish world here, so the test brings its own clock and calls Update itself. Step
    // has to come before Update, because the tween takes its progress from the clock.
    testsupport::FrameDriver frames;
    auto* fish = engine::SceneObject::Create("fish");
    int ends = 0;
    auto tween = MonsterDeathTween::PlayAni(fish, 0, MultiFishRotate::RoteZ, [&] { ++ends; }, Vector3::one, 2.0f,
                                            Vector3::right, 4, 0.5f);
    ASSERT_TRUE(tween->started());
    for (int i = 0; i < 50; ++i) {  // 1 s: half the death time
        frames.Step();
        tween->Update();
    }
    // Half of the death time gives 180 degrees, so a whole death time is one full turn. The push
    // has its own duration of 0.5 s over 4 units, and the end callback came with the end of the
    // push, while the spin was still going on.
    EXPECT_NEAR(fish->transform().localEulerAngles().z, 180, 0.5f);
    EXPECT_NEAR(fish->transform().position().x, 4, 1e-3f);  // the push is over
    EXPECT_EQ(ends, 1);
    // Reset pushes again from where the fish is, towards the new direction.
    tween->Reset(Vector3::up);
    // 0.6 s, enough for a second push of 0.5 s. The callback fires again for it, hence two ends.
    for (int i = 0; i < 30; ++i) {
        frames.Step();
        tween->Update();
    }
    EXPECT_NEAR(fish->transform().position().y, 4, 1e-3f);
    EXPECT_EQ(ends, 2);

    // Without any step it only waits its death time, then ends once.
    int waited = 0;
    auto wait = MonsterDeathTween::PlayAni(fish, 0, MultiFishRotate::None, [&] { ++waited; }, Vector3::one, 2.0f,
                                           Vector3::zero, 0, 0);
    // 2.4 s against a death time of 2 s: the updates after the end must not call back again.
    for (int i = 0; i < 120; ++i) {
        frames.Step();
        wait->Update();
    }
    EXPECT_EQ(waited, 1);
}

TEST_F(AniCtrlerTest, AGroupModelPlaysOnEveryMemberAndNamesAnEmptySlotOnce) {
    Row(30, 230, 53).anim_cfg = JsonPathHelper::Parse(R"({"idle":"swim","hited":"hit","dead":"die"})");
    MonsterUnit* u = Fish(100, 30);
    ArcadeMonsterAniCtrler* ani = Ani(u);
    MultiFishComp* group = ani->multiFishComp();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->animations().size(), 3u);
    ani->PlayAnimation("turn", WrapMode::Once, 1);
    for (const auto& a : group->animations()) EXPECT_TRUE(a->IsPlaying("turn"));
    // The first member answers for the whole group.
    EXPECT_EQ(ani->GetAnimationState("turn"), group->animations()[0]->GetState("turn"));

    // A group whose second slot is empty: logged once, at creation; the
    // other member still plays.
    auto templ = engine::Template::Parse(R"({ "name": "broken_group",
        "components": [ { "type": "MultiFishComp", "fishs": [ "A", null ] } ],
        "children": [ { "name": "A", "components": [ { "type": "Animation", "playAutomatically": false,
                        "clips": [ { "name": "swim", "length": 1, "loop": true } ] } ] } ] })",
                                         "broken_group");
    engine::SceneObject* broken = templ->Instantiate();
    auto* comp = broken->GetComponent<MultiFishComp>();
    // Switching the object off and on and then fading a clip passes over the empty slot again, so
    // the count of one proves that the line is tied to creation and not to each use.
    broken->SetActive(false);
    broken->SetActive(true);
    comp->CrossFade("swim", 0.1f);
    EXPECT_EQ(log.Count("fishs is null i = 1broken_group"), 1u);
    EXPECT_TRUE(comp->animations()[0]->IsPlaying("swim"));
    // An unknown clip gives null instead of an error, so callers have to check the result.
    EXPECT_EQ(group->GetState("nothing"), nullptr);
}

}  // namespace
}  // namespace client::fishtest
