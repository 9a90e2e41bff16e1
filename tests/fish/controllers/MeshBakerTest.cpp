// Baked mesh animation on the sample's baked fish model (210: swim 1 s
// looped, turn 2.5 s, die 1 s): templates parked once per id, a model copy
// per clip, each fish's mesh node, one sample and one bake per fish and
// frame at the fish's own play time, and the cross-fading animator.
#include "../world/FishWorldFixture.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/SphereCollider.h"
#include "engine/script/LuaState.h"
#include "fish/controllers/AnimMeshBaker.h"
#include "fish/controllers/AnimMeshBakerMgr.h"
#include "fish/controllers/ArcadeMonsterAniCtrler.h"
#include "fish/controllers/MonsterCrossFadeBaker.h"
#include "startup/core/Registrations.h"

namespace client::fishtest {
namespace {

using engine::SceneObject;
using engine::WrapMode;

class MeshBakerTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        // The manager is a singleton that remembers both templates and failed ids, so it is
        // emptied before and after each test; otherwise a template built earlier would change what
        // the next test sees.
        bakers().ResetForTests();
    }
    void TearDown() override {
        // Reset before the base fixture is torn down, while the world the templates were built in
        // still stands.
        bakers().ResetForTests();
        FishWorldTest::TearDown();
    }
    static AnimMeshBakerMgr& bakers() { return AnimMeshBakerMgr::instance(); }
    // A fish object with an animator built on template 210.
    template <class T = MonsterAnimBaker>
    T* BakedFish(const std::string& name) {
        SceneObject* fish = SceneObject::Create(name);
        // A position away from the origin, so that a test can see CreateBakerRes move the fish.
        fish->transform().SetPosition({5, 5, 0});
        auto* baker = fish->AddComponent<T>();
        // GetMeshBaker builds the template on first use and returns the same one afterwards. A
        // failed build is only recorded here, since a function that returns a value cannot use
        // ASSERT; the baker is returned either way.
        EXPECT_TRUE(baker->CreateBakerRes(fish, bakers().GetMeshBaker(210)));
        return baker;
    }
    // Dereferences without a check, so it is only for a baker whose CreateBakerRes succeeded. The
    // mesh counts its bakes and remembers the last clip and time baked into it.
    static const engine::Mesh& MeshOf(const MonsterAnimBaker* b) { return *b->meshHolder()->sharedMesh; }
};

TEST_F(MeshBakerTest, ATemplateIsParkedOncePerIdWithOneModelCopyPerClip) {
    AnimMeshBaker* templ = bakers().AddMeshBaker(210);
    ASSERT_NE(templ, nullptr);
    SceneObject* holder = templ->holder();
    EXPECT_EQ(holder->name(), "210");
    EXPECT_EQ(holder->parent(), bakers().GetRoot());
    EXPECT_EQ(bakers().GetRoot()->name(), "MeshBakerRoot");
    const engine::Vector3 parked = holder->transform().position();
    EXPECT_FLOAT_EQ(parked.x, 100000);
    EXPECT_FLOAT_EQ(parked.y, 100000);
    EXPECT_FLOAT_EQ(parked.z, 10000);
    // The skinned node's placement with the model at the origin.
    EXPECT_NEAR(templ->recordedPosition().y, 0.5f, 1e-5f);
    EXPECT_NEAR(templ->recordedEuler().y, 90, 1e-3f);

    // Adding an id twice is refused with null, not answered with the existing template;
    // GetMeshBaker is the call that returns it.
    EXPECT_EQ(bakers().AddMeshBaker(210), nullptr);
    EXPECT_TRUE(log.Contains("AnimMeshBaker AddMeshBaker already exist prefabId = 210"));
    EXPECT_EQ(bakers().GetMeshBaker(210), templ);

    // The default clip plays on the model itself, every other on a copy
    // named after it.
    ASSERT_EQ(templ->clips().size(), 1u);
    AnimBakerInfo* swim = templ->clips().at("swim").get();
    EXPECT_EQ(swim->copy(), templ->model());
    EXPECT_EQ(templ->model()->name(), "swim");
    // Frames are counted at 30 per second: 30 for the 1 s swim, and 75 for the 2.5 s turn below.
    EXPECT_EQ(swim->frameCount(), 30);
    AnimBakerInfo* turn = templ->PlayAnim("turn", WrapMode::Once);
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->copy()->name(), "turn");
    EXPECT_EQ(turn->copy()->parent(), holder);
    EXPECT_NE(turn->copy(), templ->model());
    EXPECT_FLOAT_EQ(turn->length(), 2.5f);
    EXPECT_EQ(turn->frameCount(), 75);
    // Asking again returns the same clip record and makes no further copy, so the holder keeps two
    // children: the model itself and the turn copy.
    EXPECT_EQ(templ->PlayAnim("turn", WrapMode::Once), turn);
    EXPECT_EQ(holder->childCount(), 2);
    // Parked copies never move by themselves.
    EXPECT_EQ(turn->animation()->cullingType, engine::Animation::CullingType::BasedOnRenderers);
    EXPECT_FALSE(turn->skinnedRenderer()->updateWhenOffscreen);
    Frame(10);
    EXPECT_FLOAT_EQ(turn->state()->time, 0);

    // The unknown clip is reported twice, first where the clip's state is looked up and then by
    // PlayAnim, which returns null.
    EXPECT_EQ(templ->PlayAnim("nope", WrapMode::Once), nullptr);
    EXPECT_TRUE(log.Contains("AnimMeshBaker Init animState is null name = nope"));
    EXPECT_TRUE(log.Contains("AnimMeshBaker PlayAnim bakerInfo is null"));
    EXPECT_EQ(holder->childCount(), 2) << "the copy that could not play is gone";
}

TEST_F(MeshBakerTest, ATemplateThatCannotBeBuiltIsTriedOnceAndLeavesNothing) {
    struct Case {
        std::int32_t id;
        std::string error;
    };
    // Each id fails at a different stage: no prefab to load, a model without a skinned renderer,
    // and a model without an animation.
    const Case cases[] = {
        {99999, "AnimMeshBaker Init go is nil prefabID = 99999"},
        {310, "AnimMeshBaker skinnedMeshRenderer is nil go name = "},
        {211, "AnimMeshBaker Animation is nil go name = "},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a message left by the previous id cannot satisfy the checks.
        log.Clear();
        EXPECT_EQ(bakers().GetMeshBaker(c.id), nullptr) << c.id;
        EXPECT_TRUE(log.Contains(c.error)) << c.id;
        EXPECT_TRUE(
            log.Contains("AnimMeshBaker CreateBakerRes not exist prefabId = " + std::to_string(c.id)));
        EXPECT_EQ(engine::Scene::Find(std::to_string(c.id)), nullptr) << "no holder is left behind";
        // A failed id is remembered: both calls below return null without another attempt or log
        // line. That keeps fish asking repeatedly for a broken template from flooding the log.
        const size_t lines = log.Texts().size();
        EXPECT_EQ(bakers().GetMeshBaker(c.id), nullptr);
        EXPECT_EQ(bakers().AddMeshBaker(c.id), nullptr);
        EXPECT_EQ(log.Texts().size(), lines) << c.id << ": the failure is logged once";
    }
}

TEST_F(MeshBakerTest, AFishGetsAPlainMeshNodeOnAnEmptyObjectOnly) {
    AnimMeshBaker* templ = bakers().GetMeshBaker(210);
    ASSERT_NE(templ, nullptr);
    auto material = std::make_shared<engine::Material>();
    // Set on the template before a fish is built from it, because the fish's plain renderer takes
    // over this same material object, as checked by pointer below.
    templ->skinnedRenderer()->SetSharedMaterial(material);

    SceneObject* busy = SceneObject::Create("busy");
    busy->transform().SetPosition({3, 4, 0});
    SceneObject::Create("child", busy);
    auto* refused = busy->AddComponent<MonsterAnimBaker>();
    // An object that already has children is refused before anything about it changes: it keeps
    // its one child and its position, and the baker gets no template.
    EXPECT_FALSE(refused->CreateBakerRes(busy, templ));
    EXPECT_TRUE(log.Contains("MonsterAnimBaker CreateBakerRes childCount > 0"));
    EXPECT_EQ(busy->childCount(), 1);
    EXPECT_FLOAT_EQ(busy->transform().position().x, 3);
    EXPECT_EQ(refused->GetAnimMeshBaker(), nullptr);
    EXPECT_FALSE(refused->CreateBakerRes(SceneObject::Create("empty"), nullptr));
    EXPECT_TRUE(log.Contains("MonsterAnimBaker CreateBakerRes animMeshBaker is null"));
    // Without a template the clip length returned is 0, so callers can ask at any time.
    EXPECT_FLOAT_EQ(refused->CrossFade("swim", WrapMode::Loop), 0);
    EXPECT_TRUE(log.Contains("MonsterAnimBaker PlayAnim animMeshBaker is null"));

    MonsterAnimBaker* baker = BakedFish("fish");
    SceneObject* fish = baker->sceneObject();
    // A successful build puts the fish at the origin; it started at (5, 5, 0).
    EXPECT_EQ(fish->transform().position(), engine::Vector3::zero);
    SceneObject* mode = fish->Find("mode");
    ASSERT_NE(mode, nullptr);
    SceneObject* hips = fish->Find("mode/Hips");
    ASSERT_EQ(hips, baker->hips());
    // The node takes the placement the template recorded for its skinned node before it was
    // parked, not the far-off parked one.
    EXPECT_NEAR(hips->transform().position().y, 0.5f, 1e-5f);
    EXPECT_NEAR(hips->transform().eulerAngles().y, 90, 1e-3f);
    EXPECT_FALSE(baker->meshRenderer()->castShadows);
    EXPECT_FALSE(baker->meshRenderer()->receiveShadows);
    EXPECT_EQ(baker->meshRenderer()->sharedMaterial(), material.get());
    ASSERT_NE(baker->meshHolder()->sharedMesh, nullptr);
    // The collider node is rebuilt under the hips with its sphere settings and its local offset,
    // so hits land where they would on the original model.
    SceneObject* col = hips->Find("col");
    ASSERT_NE(col, nullptr);
    auto* sphere = col->GetComponent<engine::SphereCollider>();
    EXPECT_FLOAT_EQ(sphere->radius, 8);
    EXPECT_FLOAT_EQ(sphere->center.y, 1);
    EXPECT_NEAR(col->transform().localPosition().y, 0.25f, 1e-5f);
    // All three created nodes must be on the layer; a node left on another one would be treated
    // differently from the rest of the fish.
    for (SceneObject* node : {mode, hips, col}) EXPECT_EQ(node->layer(), 9) << node->name();
}

TEST_F(MeshBakerTest, FishSharingATemplateBakeOncePerFrameAtTheirOwnTime) {
    MonsterAnimBaker* a = BakedFish("a");
    MonsterAnimBaker* b = BakedFish("b");
    EXPECT_FLOAT_EQ(a->CrossFade("turn", WrapMode::Once), 2.5f);
    EXPECT_EQ(a->frameCount(), 75);
    // Ten frames pass without a Step. They must not count towards a's play time, which moves on
    // only when a is stepped.
    Frame(10);
    a->Step();  // a's first frame of the clip
    EXPECT_FLOAT_EQ(b->CrossFade("turn", WrapMode::Once), 2.5f);
    engine::Animation* turn = bakers().GetMeshBaker(210)->clips().at("turn")->animation();
    // Taken after a's first step, so the difference measured below covers only the loop: 5 frames
    // times 2 fish, 10 samples.
    const int samples = turn->sampleCount();
    for (int i = 0; i < 5; ++i) {
        Frame();
        a->Step();
        b->Step();
    }
    EXPECT_EQ(turn->sampleCount(), samples + 10) << "one sample per fish and frame";
    // Each fish bakes into its own mesh although both sample the same turn copy. a has 6 steps, so
    // 6 * 0.02 = 0.12 s, and b has 5, so 0.10 s; neither sees the other's time.
    EXPECT_EQ(MeshOf(a).bakeCount(), 6);
    EXPECT_EQ(MeshOf(b).bakeCount(), 5);
    EXPECT_EQ(MeshOf(a).bakedClip(), "turn");
    EXPECT_NEAR(MeshOf(a).bakedTime(), 0.12f, 1e-5f);
    EXPECT_NEAR(MeshOf(b).bakedTime(), 0.10f, 1e-5f);
    // A clip that passes once holds its last frame.
    for (int i = 0; i < 200; ++i) {
        Frame();
        a->Step();
    }
    // The 200 extra steps are 4 s, well past the end, so the time must stop at 2.5 instead of
    // wrapping round or running on to 4.12.
    EXPECT_FLOAT_EQ(MeshOf(a).bakedTime(), 2.5f);
    // Nothing before a clip is started.
    MonsterAnimBaker* idle = BakedFish("idle");
    idle->Step();
    EXPECT_EQ(MeshOf(idle).bakeCount(), 0);
}

TEST_F(MeshBakerTest, TheAnimationControllerPlaysThroughTheAnimatorTheScriptsSet) {
    Row(1, 201, 53);
    MonsterUnit* u = Create(100, 1);
    ASSERT_NE(u, nullptr);
    auto* ani = dynamic_cast<ArcadeMonsterAniCtrler*>(u->GetMonsterAniCtrler());
    MonsterAnimBaker* baker = BakedFish("baked");
    // From here the unit's animation controller forwards clips to this baker and steps it. The
    // test never calls Step itself, yet ten frames later the mesh holds the turn at 10 * 0.02 =
    // 0.2 s.
    u->monsterAnimBaker = engine::Ref<engine::Object>(baker);
    ani->PlayAnimation("turn", WrapMode::Once, 1);
    // The duration is that of the template's turn clip.
    EXPECT_FLOAT_EQ(ani->duration(), 2.5f);
    Frame(10);
    EXPECT_EQ(MeshOf(baker).bakedClip(), "turn");
    EXPECT_NEAR(MeshOf(baker).bakedTime(), 0.2f, 1e-4f);
    ani->PlayAnimation("nope", WrapMode::Once, 1);  // the template lacks it: nothing changes
    EXPECT_FLOAT_EQ(ani->duration(), 2.5f);
    // Take the baker off the unit before the fixture tears both of them down.
    u->monsterAnimBaker.Reset();
}

TEST_F(MeshBakerTest, TheScriptsGiveAFishItsAnimator) {
    Row(1, 201, 53);
    MonsterUnit* u = Create(100, 1);
    ASSERT_NE(u, nullptr);
    engine::LuaState lua;
    RegisterAllScripts(lua);
    // unit and templ are locals captured by Bake, so fish 100 must exist before this chunk runs,
    // and the chunk must run before Bake is called. The results go into the global table baked for
    // the check below.
    lua.DoString(R"(
        local unit = MonsterMgr.instance:GetMonsterUnitByGuid(100)
        local templ = AnimMeshBakerMgr.instance:GetMeshBaker(210)
        baked = { templ = templ ~= nil, none = AnimMeshBakerMgr.instance:GetMeshBaker(99999) == nil }
        function Bake(fish)
            local b = MonsterAnimBaker.GetOrAdd(fish, true)
            baked.built = b:CreateBakerRes(fish, templ)
            unit.monsterAnimBaker = b
            baked.same = unit.monsterAnimBaker == b
        end
    )");
    SceneObject* fish = SceneObject::Create("scripted");
    lua.Call("Bake", {Value(fish)});
    EXPECT_EQ(lua.DoString("return baked.templ and baked.none and baked.built and baked.same").at(0).AsBool(),
              true);
    // GetOrAdd with true as its second argument attaches the cross-fading animator, which this
    // cast confirms. The reference set by the script must be the one the C++ side reads back.
    auto* baker = dynamic_cast<MonsterCrossFadeBaker*>(u->monsterAnimBaker.Get());
    ASSERT_NE(baker, nullptr);
    EXPECT_EQ(baker->sceneObject(), fish);
    u->monsterAnimBaker.Reset();
}

TEST_F(MeshBakerTest, TheCrossFadingAnimatorBlendsFromTheClipItLeaves) {
    auto* baker = BakedFish<MonsterCrossFadeBaker>("fading");
    AnimMeshBaker* templ = baker->GetAnimMeshBaker();
    engine::Animation* anim = templ->animation();
    // Both settings are the opposite of a parked clip copy's. Cross-fading plays clips on the
    // template's own animation, which must keep running although the template is parked far from
    // view.
    EXPECT_EQ(anim->cullingType, engine::Animation::CullingType::AlwaysAnimate);
    EXPECT_TRUE(templ->skinnedRenderer()->updateWhenOffscreen);
    baker->Step();
    EXPECT_FALSE(baker->crossFadeStarted());
    EXPECT_EQ(baker->meshHolder()->sharedMesh->bakeCount(), 0) << "nothing before the first cross-fade";

    // The first clip: nothing to fade from, fully blended at once.
    EXPECT_FLOAT_EQ(baker->CrossFade("turn", WrapMode::Once), 2.5f);
    EXPECT_TRUE(baker->crossFadeStarted());
    EXPECT_NE(templ->crossFadeInfo(), nullptr);
    EXPECT_EQ(baker->currentState(), "turn");
    EXPECT_EQ(baker->previousState(), "");
    // A blend of 1 means only the current clip shows; the rate is 0 because no fade is under way.
    EXPECT_FLOAT_EQ(baker->blend(), 1);
    EXPECT_FLOAT_EQ(baker->blendRate(), 0);
    for (int i = 0; i < 100; ++i) {  // 2 s of the turn
        Frame();
        baker->Step();
    }
    EXPECT_NEAR(anim->GetState("turn")->time, 2.0f, 1e-3f);

    // To another clip: the turn's 0.5 s left is the fade.
    baker->CrossFade("die", WrapMode::Once);
    EXPECT_EQ(baker->currentState(), "die");
    EXPECT_EQ(baker->previousState(), "turn");
    // The fade lasts as long as the clip being left still has to play: 2.5 - 2.0 = 0.5 s. The rate
    // is its inverse, 1 / 0.5 = 2 per second, so the blend reaches 1 just as the turn ends.
    EXPECT_NEAR(baker->fadeTimeLeft(), 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(baker->blend(), 0);
    EXPECT_NEAR(baker->blendRate(), 2.0f, 1e-2f);
    for (int i = 0; i < 10; ++i) {
        Frame();
        baker->Step();
    }
    // 10 frames are 0.2 s, and 0.2 * 2 = 0.4. The turn keeps playing during the fade, from 2.0 to
    // 2.2 s, while the mesh is already labelled with the new clip and its own time of 0.2 s.
    EXPECT_NEAR(baker->blend(), 0.4f, 1e-2f);
    EXPECT_NEAR(anim->GetState("turn")->time, 2.2f, 1e-3f);
    EXPECT_TRUE(anim->IsPlaying("turn"));
    EXPECT_EQ(MeshOf(baker).bakedClip(), "die");
    EXPECT_NEAR(MeshOf(baker).bakedTime(), 0.2f, 1e-3f);
    // Together with the ten before, these make 0.6 s, past the 0.5 s fade. The blend must stop at
    // 1 instead of reaching 1.2, and the previous clip is dropped.
    for (int i = 0; i < 20; ++i) {
        Frame();
        baker->Step();
    }
    EXPECT_EQ(baker->previousState(), "") << "the fade is over";
    EXPECT_FLOAT_EQ(baker->blend(), 1);

    // To the clip playing: no fade, no previous clip.
    baker->CrossFade("die", WrapMode::Once);
    EXPECT_EQ(baker->previousState(), "");
    EXPECT_FLOAT_EQ(baker->fadeTimeLeft(), 0);
    // An unknown clip returns length 0 and leaves the current clip in place, so a bad name cannot
    // interrupt what is playing.
    EXPECT_FLOAT_EQ(baker->CrossFade("nope", WrapMode::Once), 0);
    EXPECT_TRUE(log.Contains("MonsterCrossFadeBaker CrossFade animState is null name = nope"));
    EXPECT_EQ(baker->currentState(), "die");
}

}  // namespace
}  // namespace client::fishtest
