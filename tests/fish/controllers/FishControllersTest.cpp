// The fish's collider, audio and material controllers on fish built by the
// fish manager, with the real hit detector behind the collider controller.
#include "../world/FishWorldFixture.h"
#include "combat/hit/ColliderManager.h"
#include "effects/ShaderCtrler.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "fish/controllers/MonsterEffectCtrler.h"
#include "fish/controllers/ZQMonsterColliderCtrler.h"
#include "foundation/config/GlobalCfg.h"

namespace client::fishtest {
namespace {

using ControllersTest = FishWorldTest;

ColliderManager& Hits() {
    return *ColliderManager::instance();
}

TEST_F(ControllersTest, EachActiveSphereColliderIsOneCircleWhileTheFishIsInPlay) {
    ArcadeMonsterCfgItem& row = Row(601, 220, 53);
    // The scale is set before Create so that the fish is built from the scaled row.
    row.mode_scale = {2, 2, 2};
    MonsterUnit* fish = Create(100, 601);
    ASSERT_NE(fish, nullptr);
    const auto& nodes = fish->GetMonsterColliderTrans();
    ASSERT_EQ(nodes.size(), 2u);
    const auto& circles = Hits().fishCircles();
    ASSERT_EQ(circles.size(), 2u);
    // Circles, collider nodes and colliders are compared index by index, so all three lists must
    // keep the same order. The expected radius is the collider's own radius times the node's world
    // x scale times 1000; the tolerance of 1e-2 is therefore 1e-5 before that factor.
    for (size_t i = 0; i < 2; ++i) {
        const auto* collider = fish->colliderCtrler()->colliders()[i].Get();
        EXPECT_EQ(circles[i]->trans.Get(), nodes[i].Get());
        EXPECT_NEAR(circles[i]->radius, collider->radius * nodes[i]->lossyScale().x * 1000, 1e-2);
    }
    // A second registration replaces the circles, and a transfer of a fish
    // in play keeps one circle per node.
    fish->colliderCtrler()->Enable();
    // A registration that appended instead of replacing would leave 4 circles here.
    EXPECT_EQ(Hits().NumberOfTarget(), 2);
    Row(602, 220, 53);
    fish->MonsterTransfer(602, 100, "", 0);
    EXPECT_EQ(Hits().NumberOfTarget(), 2);
}

TEST_F(ControllersTest, DeathAndBlackHoleTakeTheCirclesAtOnceAndALaterDisableIsHarmless) {
    Row(603, 220, 53);
    for (const char* event : {"ON_FISH_DIE", "ON_KILL_BY_BALCK_HOLE"}) {
        // Start each round with an empty detector, so the count of 2 belongs to this round's fish
        // alone.
        Hits().Clear();
        // The character at index 3 tells the events apart: 'F' in ON_FISH_DIE gives guid 101, 'K'
        // in ON_KILL_BY_BALCK_HOLE gives 102, so the rounds never reuse a guid.
        MonsterUnit* fish = Create(event[3] == 'F' ? 101 : 102, 603);
        ASSERT_EQ(Hits().NumberOfTarget(), 2) << event;
        fish->DispatchCtrlerEvent(event, {Value(0)});
        EXPECT_EQ(Hits().NumberOfTarget(), 0) << event;
        EXPECT_FALSE(fish->colliderCtrler()->IsRegistered());
        // The event has already unregistered the fish. Disabling again must find nothing to
        // remove, leave the count at 0 and log no complaint, which the check after the loop covers
        // for both rounds.
        fish->colliderCtrler()->Disable();
        EXPECT_EQ(Hits().NumberOfTarget(), 0) << event;
    }
    EXPECT_FALSE(log.Contains("not clean up"));
}

TEST_F(ControllersTest, AFishOnItsWayToDeathStaysOutOfHitDetectionThroughATransfer) {
    Row(604, 220, 53);
    Row(605, 220, 53);
    MonsterUnit* fish = Create(103, 604);
    // ToDead unregisters the circles. The transfer that follows would keep one circle per node for
    // a fish in play, but here it must not register the new model's colliders, or a dying fish
    // could be hit again.
    fish->ToDead();
    EXPECT_EQ(Hits().NumberOfTarget(), 0);
    fish->MonsterTransfer(605, 103, "", 0);
    EXPECT_EQ(Hits().NumberOfTarget(), 0);
}

// --- sounds ------------------------------------------------------------

TEST_F(ControllersTest, PathAndTreeSoundsPlayAndSilentOrBadOnesAreHandled) {
    Row(606, 201, 53);
    MonsterUnit* fish = Create(104, 606);
    // Builds the payload a path event carries: parsed event data wrapped as a native value,
    // differing only in the audio name.
    auto play = [&](const std::string& name) {
        return Value::Native<PathEventData>(
            Event(R"([{"eventName":"PlayAudio","kind":"Default","audioName":")" + name + R"("}])"));
    };
    log.Clear();
    fish->DispatchCtrlerEvent("PlayAudio", {play("upA_turn")});
    EXPECT_TRUE(log.Texts().empty()) << "an upA_ sound plays nothing and logs nothing";
    fish->DispatchCtrlerEvent("PlayAudio", {play("fish_splash")});
    // No audio settings exist for this name, so the sound player's own error line is the evidence
    // that the request got past the controller.
    EXPECT_TRUE(log.Contains("null == audioCfg, name: fish_splash")) << "it reached the sound player";
    fish->DispatchCtrlerEvent("PlayAudio", {play("")});
    EXPECT_TRUE(log.Contains("AudioCtrler PlayAudio audioName is null or empty."));
    // An empty argument list is reported differently from a list whose event has an empty name.
    fish->DispatchCtrlerEvent("PlayAudio", {});
    EXPECT_TRUE(log.Contains("AudioCtrler OnPlayAudio objs is null obj len <= 0"));
    // This payload has the right type, but the event inside it is ChangeSpeed, so no play-audio
    // data can be taken from it.
    fish->DispatchCtrlerEvent(
        "PlayAudio",
        {Value::Native<PathEventData>(Event(R"([{"eventName":"ChangeSpeed","kind":"Default"}])"))});
    EXPECT_TRUE(log.Contains("AudioCtrler OnPlayAudio playAudioData is null"));
    // The behaviour tree's two ways.
    ASSERT_NE(fish->bhvTree(), nullptr);
    log.Clear();
    // PlayAudio from the tree carries event data, while ON_PLAY_AUDIO carries the bare name. Each
    // has its own check for a wrong payload: a null name below, then a number where event data is
    // expected.
    fish->SendEvent("PlayAudio", play("tree_splash"));
    EXPECT_TRUE(log.Contains("null == audioCfg, name: tree_splash"));
    fish->SendEvent("ON_PLAY_AUDIO", Value("named_splash"));
    EXPECT_TRUE(log.Contains("null == audioCfg, name: named_splash"));
    fish->SendEvent("ON_PLAY_AUDIO", Value());
    EXPECT_TRUE(log.Contains("AudioCtrler OnPlayAudio audioName is null"));
    fish->SendEvent("PlayAudio", Value(3));
    EXPECT_TRUE(log.Contains("AudioCtrler OnPlayAudio 1 playAudioData is null"));

    // One call must cut both routes, the controller event and the tree event. Both names contain
    // "splash", so a single search of the log covers them.
    fish->UnregistEvent();
    log.Clear();
    fish->DispatchCtrlerEvent("PlayAudio", {play("fish_splash")});
    fish->SendEvent("ON_PLAY_AUDIO", Value("named_splash"));
    EXPECT_FALSE(log.Contains("splash")) << "unregistered";
}

// --- hit flash and fades -----------------------------------------------

class MaterialTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        GlobalCfg::fish_hit_mat_param p;
        // Both times count from the hit, not from the previous phase: phase 2 starts at 0.1 s and
        // the flash ends at 0.2 s, so each phase lasts 0.1 s.
        p.color_time_1 = 0.1f;
        p.color_time_2 = 0.2f;
        p.shader_anichange = 0.6f;
        p.shader_weight_wave3 = 0.4f;
        p.shader_anichange2 = 0.8f;
        // The settings are a process-wide singleton. They are saved before the first assertion, so
        // TearDown restores the right value even when SetUp stops early.
        saved_ = GlobalCfg::instance().m_fish_hit_mat_param;
        GlobalCfg::instance().m_fish_hit_mat_param = p;
        Row(607, 201, 53);
        fish = Create(105, 607);
        ASSERT_NE(fish, nullptr);
        // The model's renderer with a material shared by its kind.
        renderer =
            fish->selfTrans()->sceneObject()->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
        ASSERT_NE(renderer, nullptr);
        shared = std::make_shared<engine::Material>();
        // The material must be on the renderer before Init runs, because this is the one the
        // controller has to return to when its effects end.
        renderer->SetSharedMaterial(shared);
        // The cast is unchecked: the fish built from this row must have a MonsterEffectCtrler as
        // its material controller.
        ctrl = static_cast<MonsterEffectCtrler*>(fish->materialCtrler());
        ctrl->Init(fish->selfTrans(), fish);
    }
    void TearDown() override {
        GlobalCfg::instance().m_fish_hit_mat_param = saved_;
        FishWorldTest::TearDown();
    }
    // Compares identity, not content: the renderer is private as soon as it holds a material
    // object other than the shared one.
    bool Private() const { return renderer->sharedMaterial() != shared.get(); }
    // Reads the material the renderer holds now. Once an effect has ended that is the shared one
    // again, so final effect values have to be read through effectMaterial().
    float Get(int id) const { return renderer->sharedMaterial()->GetFloat(id); }
    // Frames until the condition holds; the seconds that took.
    float Until(const std::function<bool()>& done) {
        // Returns 0 when the condition already holds. The limit of 200 frames, or 4 s, keeps a
        // condition that never comes true from hanging the run; the caller's next expectation then
        // fails instead.
        float t = 0;
        for (int i = 0; i < 200 && !done(); ++i) {
            Frame();
            // Has to match the fixture's frame length, so results are multiples of 0.02 s.
            t += 0.02f;
        }
        return t;
    }

    MonsterUnit* fish = nullptr;
    engine::SkinnedMeshRenderer* renderer = nullptr;
    // Held by the test as well, so it can be compared with and read while the renderer uses the
    // private one.
    std::shared_ptr<engine::Material> shared;
    MonsterEffectCtrler* ctrl = nullptr;
    std::optional<GlobalCfg::fish_hit_mat_param> saved_;
};

TEST_F(MaterialTest, AHitFlashesInTwoPhasesOnThePrivateMaterialThenSharesAgain) {
    fish->DispatchCtrlerEvent("ON_FISH_HITED", {});
    ASSERT_TRUE(Private());
    EXPECT_EQ(ctrl->flashPhase(), 1);
    EXPECT_FLOAT_EQ(Get(ShaderCtrler::s_weight_wave3), 0.4f);
    EXPECT_FLOAT_EQ(Get(ShaderCtrler::s_aniChangeId), 0.6f);
    const float toPhase2 = Until([&] { return ctrl->flashPhase() == 2; });
    // The tolerance is one frame of 0.02 s plus rounding, since a phase can only change on a
    // frame. The total below allows two frames for its two changes.
    EXPECT_NEAR(toPhase2, 0.1f, 0.021f);
    // The wave weight already has its resting value: the change value moves.
    EXPECT_FLOAT_EQ(Get(ShaderCtrler::s_aniChangeId), 0.8f);
    const float toEnd = Until([&] { return !ctrl->flashing(); });
    EXPECT_NEAR(toPhase2 + toEnd, 0.2f, 0.041f);
    EXPECT_FALSE(Private());
    EXPECT_FLOAT_EQ(shared->GetFloat(ShaderCtrler::s_aniChangeId), 0.0f)
        << "the shared material is untouched";

    // Given values, and the long flash of kinds -2 and -3.
    fish->DispatchCtrlerEvent("ON_FISH_HITED", {Value(-3), Value(0.25f), Value(0.75f)});
    // After the kind, the first value sets the change value and the second the wave weight. Kind
    // -3 also replaces the configured times 0.1 and 0.2 with 0.2 and 0.5.
    EXPECT_FLOAT_EQ(Get(ShaderCtrler::s_weight_wave3), 0.75f);
    EXPECT_FLOAT_EQ(Get(ShaderCtrler::s_aniChangeId), 0.25f);
    EXPECT_FLOAT_EQ(ctrl->flashTime1(), 0.2f);
    EXPECT_FLOAT_EQ(ctrl->flashTime2(), 0.5f);
    // The weight was raised to 0.75 this time, so phase 2 has something to restore, unlike the
    // plain hit above, whose weight was 0.4 from the start.
    Until([&] { return ctrl->flashPhase() == 2; });
    EXPECT_FLOAT_EQ(Get(ShaderCtrler::s_weight_wave3), 0.4f) << "phase 2 puts the wave weight back first";
}

TEST_F(MaterialTest, WithoutTheSettingsRowTheFlashReadsZeros) {
    // Empties the optional settings altogether. With both times at 0 the two phases are over
    // within the first frame, and the renderer must be back on the shared material by then.
    GlobalCfg::instance().m_fish_hit_mat_param.reset();
    fish->DispatchCtrlerEvent("ON_FISH_HITED", {});
    EXPECT_FLOAT_EQ(ctrl->flashTime1(), 0.0f);
    EXPECT_FLOAT_EQ(ctrl->flashTime2(), 0.0f);
    EXPECT_FLOAT_EQ(Get(ShaderCtrler::s_aniChangeId), 0.0f);
    Frame();
    EXPECT_FALSE(ctrl->flashing());
    EXPECT_FALSE(Private());
}

TEST_F(MaterialTest, ASecondHitRestartsTheFlash) {
    fish->DispatchCtrlerEvent("ON_FISH_HITED", {});
    Until([&] { return ctrl->flashPhase() == 2; });
    // The hit lands in phase 2, when over 0.1 s has passed. Going back to phase 1 is not enough:
    // the clock must restart too, or phase 2 would return on the next frame instead of after
    // another 0.1 s.
    fish->DispatchCtrlerEvent("ON_FISH_HITED", {Value(1)});
    EXPECT_EQ(ctrl->flashPhase(), 1);
    EXPECT_NEAR(Until([&] { return ctrl->flashPhase() == 2; }), 0.1f, 0.021f);
}

TEST_F(MaterialTest, AHitDuringAFadeKeepsThePrivateMaterialUntilBothEnd) {
    fish->DispatchCtrlerEvent("ON_SHOW_DISPEAR_EFFECT", {Value(0.5f), Value(0.5f)});
    EXPECT_FLOAT_EQ(Get(ShaderCtrler::s_change_alpha), 1.0f);
    fish->DispatchCtrlerEvent("ON_FISH_HITED", {});
    // The flash ends after about 0.2 s of the 0.5 s fade. Giving the material back at that point
    // would cut the fade short, so the release has to wait for both effects.
    Until([&] { return !ctrl->flashing(); });
    EXPECT_TRUE(Private()) << "the fade still runs";
    Until([&] { return !ctrl->fading(); });
    EXPECT_FALSE(Private());
    // The renderer is already on the shared material, so the fade's final alpha is read from the
    // private one, which the controller keeps.
    EXPECT_FLOAT_EQ(ctrl->effectMaterial()->GetFloat(ShaderCtrler::s_change_alpha), 0.0f);
}

TEST_F(MaterialTest, TheBornFadeRisesFromZeroAndAOneValueBornEventChangesNothing) {
    // With only one value the event is ignored: no fade starts and the renderer is not switched.
    fish->DispatchCtrlerEvent("ON_SHOW_BORN_EFFECT", {Value(0.5f)});
    EXPECT_FALSE(ctrl->fading());
    EXPECT_FALSE(Private());
    fish->DispatchCtrlerEvent("ON_SHOW_BORN_EFFECT", {Value(0.2f), Value(0.5f)});
    EXPECT_FLOAT_EQ(Get(ShaderCtrler::s_change_alpha), 0.0f);
    // Five frames are 0.1 s, half of the 0.2 s given as the first value, so alpha is 0.5. The fade
    // still ends at 1, so the second value is not its target.
    Frame(5);
    EXPECT_NEAR(Get(ShaderCtrler::s_change_alpha), 0.5f, 1e-3);
    Until([&] { return !ctrl->fading(); });
    EXPECT_FLOAT_EQ(ctrl->effectMaterial()->GetFloat(ShaderCtrler::s_change_alpha), 1.0f);
    EXPECT_FALSE(Private());
}

TEST_F(ControllersTest, AModelWithoutRendererLogsAndIgnoresHitsAndFades) {
    Row(608, 201, 53);
    MonsterUnit* fish = Create(106, 608);
    engine::SceneObject* model = fish->selfTrans()->sceneObject();
    auto* r = model->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
    // Destroyed at once, so that the search made by Init below no longer finds the renderer.
    engine::DestroyImmediate(r);
    log.Clear();
    fish->materialCtrler()->Init(fish->selfTrans(), fish);
    EXPECT_TRUE(log.Contains("MonsterMaterialCtrler Render is null!"));
    fish->DispatchCtrlerEvent("ON_FISH_HITED", {});
    fish->DispatchCtrlerEvent("ON_SHOW_BORN_EFFECT", {Value(0.2f), Value(0.5f)});
    // Runs 0.4 s, longer than the 0.2 s fade asked for, so an effect started by mistake would have
    // had time to touch the missing renderer.
    Frame(20);
    EXPECT_EQ(fish->materialCtrler()->effectMaterial(), nullptr);
}

}  // namespace
}  // namespace client::fishtest
