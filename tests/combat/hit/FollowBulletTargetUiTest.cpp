// The follow-target marker over the fish world of the fish tests: the
// sample's marker and aim line, fish of the tests' own rows.
#include <gtest/gtest.h>

#include "../../fish/world/FishWorldFixture.cpp"  // the fish world fixture, built into this program too
#include "combat/hit/FollowBulletTargetUi.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/util/LuaCallHelper.h"

namespace client::fishtest {
namespace {

// The marker object is shared by the tests and is driven by events and frames. Seat 0 is the
// player's own here, and its gun comes from a script function that a test can make return nothing.
class FollowBulletTargetUiTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        Row(1, 201, 53);
        gun = engine::SceneObject::Create("Gun0");
        gun->transform().SetPosition({0, -90, 0});
        // The flag is read on each call, so a test can hand out the gun midway.
        lua.Function("GunPanel.GetGunTrans", [this](std::int32_t chair) -> engine::SceneObject* {
            return chair == 0 && gunGiven ? gun : nullptr;
        });
        LuaCallHelper::SetState(&lua);
        ui = FollowBulletTargetUi::instance();
        ui->Init();
    }
    void TearDown() override {
        // The marker and line would otherwise outlive the test, since the UI object is shared.
        // They go while the script state and the fish world still exist.
        ui->RemoveMarker();
        LuaCallHelper::SetState(nullptr);
        FishWorldTest::TearDown();
    }
    // The values are chair, weapon, fish and follow; these tests leave the weapon empty.
    static void Send(const ValueList& v) {
        EventDispatcher::instance().DispatchEvent("UPDATE_FOLLOW_BULLET_TARGET", v);
    }
    engine::LuaState lua;
    engine::SceneObject* gun = nullptr;
    bool gunGiven = true;
    FollowBulletTargetUi* ui = nullptr;
};

TEST_F(FollowBulletTargetUiTest, TheMarkerGlidesOntoTheFishAndTheLineRunsFromTheGun) {
    MonsterUnit* fish = Create(100, 1);
    fish->DisableMovement(true);
    Frame();
    PlaceAt(fish, 0.7f, 0.7f);
    Send({Value(3), Value(), Value(fish), Value(true)});  // another seat's bullet
    EXPECT_EQ(ui->marker(), nullptr);

    Send({Value(0), Value(), Value(fish), Value(true)});
    ASSERT_NE(ui->marker(), nullptr);
    ASSERT_NE(ui->line(), nullptr);
    EXPECT_EQ(ui->marker()->parent(), GlobalObjs::s_gamePanel.Get());
    auto* lr = ui->line()->GetComponent<engine::LineRenderer>();
    ASSERT_NE(lr, nullptr);
    // The tiling is written to the line's material, so the test supplies one it can read back.
    lr->SetSharedMaterial(std::make_shared<engine::Material>());
    const Vector3 target = fish->selfTrans()->position();
    const Vector3 before = ui->marker()->transform().position();
    Frame();
    const Vector3 after = ui->marker()->transform().position();
    // Each frame covers 0.02 * 14 = 0.28 of the distance left. With 100 units to go that is 28 in
    // the first frame and 0.28 * 72 = 20.16 in the next, so the marker slows down as it nears the
    // fish.
    EXPECT_NEAR(after.x, before.x + (target.x - before.x) * 0.02f * 14, 1e-2);
    EXPECT_TRUE(ui->marker()->GetComponent<engine::Animation>()->IsPlaying("FollowTarget_loop"));
    // The line: gun to fish, tiled by its length in steps of 25.
    EXPECT_NEAR(lr->positions[0].y, -90, 1e-2);
    EXPECT_NEAR(lr->positions[1].x, target.x, 1e-2);
    const float length = (lr->positions[1] - lr->positions[0]).magnitude();
    // The division is cut to a whole number: a length of 110 gives 110 / 25 = 4.4 and so 4 tiles.
    EXPECT_FLOAT_EQ(lr->material()->mainTextureScale.x, static_cast<float>(static_cast<int>(length / 25)));

    // Off screen both hide; back on screen they show, the marker gliding on from where it was.
    PlaceAt(fish, 1.5f, 0.7f);
    Frame();
    EXPECT_FALSE(ui->marker()->activeSelf());
    EXPECT_FALSE(ui->line()->activeSelf());
    // Taken while the marker is hidden, to show below that the glide resumes from here and does
    // not jump to the fish.
    const Vector3 parked = ui->marker()->transform().position();
    PlaceAt(fish, 0.3f, 0.3f);
    Frame();
    EXPECT_TRUE(ui->marker()->activeSelf());
    EXPECT_TRUE(ui->line()->activeSelf());
    const Vector3 back = fish->selfTrans()->position();
    EXPECT_NEAR(ui->marker()->transform().position().x, parked.x + (back.x - parked.x) * 0.28f, 1e-2);

    // A short line tiles once.
    gun->transform().SetPosition(back + Vector3(5, 0, 0));
    Frame();
    // 5 / 25 is cut to 0, which would leave no tile, so 1 is the least.
    EXPECT_FLOAT_EQ(lr->material()->mainTextureScale.x, 1);
}

TEST_F(FollowBulletTargetUiTest, EachRemovalDestroysBothAndTheNextShowMakesThemAgain) {
    MonsterUnit* fish = Create(100, 1);
    PlaceAt(fish, 0.5f, 0.5f);
    for (const char* removal : {"SELF_LEAVE_ROOM", "STOP_FOLLOW_BULLET_BUFF", "MY_AVATAR_CHANGE", "flag"}) {
        Send({Value(0), Value(), Value(fish), Value(true)});
        // These references turn false once their objects are destroyed, so they can be tested
        // after the removal where raw pointers could not.
        engine::Ref<engine::SceneObject> marker(ui->marker()), line(ui->line());
        ASSERT_TRUE(marker) << removal;
        ASSERT_TRUE(line) << removal;
        if (std::string(removal) == "flag")
            Send({Value(0), Value(), Value(fish), Value(false)});
        else
            EventDispatcher::instance().DispatchEvent(removal, {});
        // A frame is stepped before the check, so the destruction has time to take effect.
        Frame();
        EXPECT_FALSE(marker) << removal;
        EXPECT_FALSE(line) << removal;
    }
    // Bad values are ignored.
    Send({Value("chair")});
    // The last removal left no marker, and an event with one value of the wrong type in place of
    // four makes none.
    EXPECT_EQ(ui->marker(), nullptr);
    EXPECT_TRUE(log.Contains(
        "FollowBulletTargetUi UPDATE_FOLLOW_BULLET_TARGET: (chair, weapon, fish, follow) expected"));
}

TEST_F(FollowBulletTargetUiTest, WithoutAGunTheLineWaitsAndAsksAgain) {
    gunGiven = false;
    MonsterUnit* fish = Create(100, 1);
    PlaceAt(fish, 0.5f, 0.5f);
    Send({Value(0), Value(), Value(fish), Value(true)});
    // The line object exists as soon as the event is handled, gun or not. Its points keep their
    // first values until a frame finds the gun.
    auto* lr = ui->line()->GetComponent<engine::LineRenderer>();
    Frame();
    EXPECT_NEAR(lr->positions[1].x, 0, 1e-3) << "untouched";
    // No new event is sent: the next frame asks for the gun again by itself.
    gunGiven = true;
    Frame();
    EXPECT_NEAR(lr->positions[0].y, -90, 1e-2);
}

}  // namespace
}  // namespace client::fishtest
