// Particle effects by resource id: placed in the world or under a parent,
// timed ones of caching rows returned to their cache and reused, and the
// render-queue adjustment between two panels.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "effects/particles/ParticleManager.h"
#include "effects/particles/ParticleRenderAdjustMono.h"
#include "effects/particles/ParticleSpawnUtil.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "support/Expect.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/PackedContent.h"

namespace client {
namespace {

using engine::SceneObject;
using engine::Vector3;

// These ids must match the rows written in SetUp. Only the row of 4001 has isCache set, and that
// decides whether a timed effect is kept for reuse or destroyed.
constexpr int kSpark = 4001;  // cached
constexpr int kBoom = 4002;   // not cached
constexpr int kCalm = 4003;   // does not play by itself

class ParticleTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One template serves both prefabs, and only the name is filled in. Its transform is
        // deliberately not the identity, so a test can tell whether a play kept the prefab's
        // values or replaced them.
        const char* fx = R"({ "name": "%s", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
                              "components": [ { "type": "ParticleSystem", "loop": false, "duration": 1 } ] })";
        // snprintf cuts off what does not fit, so a template that outgrows 512 bytes would end as
        // incomplete JSON.
        char spark[512], boom[512];
        std::snprintf(spark, sizeof spark, fx, "spark");
        std::snprintf(boom, sizeof boom, fx, "boom");
        content.File("res/fx/spark.prefab", spark);
        content.File("res/fx/boom.prefab", boom);
        // The second system sits on a child, so starting only the one on the top object is not
        // enough to pass the spawn helper test.
        content.File("res/fx/calm.prefab", R"({ "name": "calm", "components": [
            { "type": "ParticleSystem", "playOnAwake": false } ], "children": [ { "name": "inner", "components": [
            { "type": "ParticleSystem", "playOnAwake": false } ] } ] })");
        content.Table("resources", R"(<root>
            <item id="4001" editorPath="Fx/spark.prefab" resType="Particle" isCache="1"/>
            <item id="4002" editorPath="Fx/boom.prefab" resType="Particle"/>
            <item id="4003" editorPath="Fx/calm.prefab" resType="Particle"/>
        </root>)");
        content.Pack();
        // The manager is a singleton; live and idle effects of an earlier test are removed before
        // this one counts its own.
        mgr().DestroyAllParticle();
        parent = SceneObject::Create("Parent");
        // Away from the origin, so local and world positions under this parent differ by 10 in x.
        parent->transform().SetPosition(Vector3(10, 0, 0));
    }
    void TearDown() override { mgr().DestroyAllParticle(); }

    static ParticleManager& mgr() { return ParticleManager::instance(); }

    testsupport::FrameDriver frames{0.1f};
    testsupport::LogCapture log;
    testsupport::PackedContent content;
    SceneObject* parent = nullptr;
};

TEST_F(ParticleTest, OverlappingTimedPlaysAreReusedInTheOrderTheyFinished) {
    SceneObject* first = mgr().PlayParticle(kSpark, 1.0f);
    frames.StepSeconds(0.5f);
    SceneObject* second = mgr().PlayParticle(kSpark, 1.0f);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), mgr().root());
    frames.StepSeconds(0.6f);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(mgr().cache().Count(kSpark), 1u);
    frames.StepSeconds(0.5f);
    EXPECT_EQ(mgr().cache().Count(kSpark), 2u);

    EXPECT_EQ(mgr().PlayParticle(kSpark, 2.0f), first);
    EXPECT_EQ(mgr().PlayParticle(kSpark, 2.0f), second);
    EXPECT_TRUE(first->activeSelf());
    // Taking an object for a new play removes it from the cache, so it cannot be handed out twice.
    EXPECT_EQ(mgr().cache().Count(kSpark), 0u);
    frames.StepSeconds(1.0f);
    // A timer still set to the old life of 1 s would have put the object away by now.
    EXPECT_TRUE(first->activeSelf());  // re-armed with the new life
}

TEST_F(ParticleTest, AnEffectDeactivatedEarlyReturnsToTheCacheAtOnce) {
    SceneObject* fx = mgr().PlayParticle(kSpark, parent, 5.0f);
    ASSERT_TRUE(fx);
    frames.Step();
    // Only the parent is switched off here. The effect goes inactive with it, and that is enough
    // to send it back, long before its 5 s are over.
    parent->SetActive(false);
    EXPECT_EQ(mgr().cache().Count(kSpark), 1u);
    // The effect's own flag is cleared as well, so it stays hidden when the parent comes back.
    EXPECT_FALSE(fx->activeSelf());
    parent->SetActive(true);
    // Runs past the original 5 s. If the timer still fired, the same object would enter the cache
    // a second time and two later plays could share it.
    frames.StepSeconds(6.0f);
    EXPECT_EQ(mgr().cache().Count(kSpark), 1u);  // reported once
}

// Each row names an overload, calls it and gives the expected parent and local transform.
// Arguments that an overload does not take come from the prefab, except that a play under a parent
// without a position resets the transform to zero, one and zero. ParentOnly is the variant that
// keeps the prefab's values there.
TEST_F(ParticleTest, EachOverloadPlacesItsObject) {
    const Vector3 pos(5, 6, 7), scale(3, 3, 3), rot(0, 0, 45);
    struct Case {
        const char* what;
        std::function<SceneObject*()> play;
        bool underParent;
        Vector3 local;
        Vector3 localScale;
        Vector3 localEuler;
    };
    // These repeat the transform in the prefab template of SetUp and have to change together with
    // it.
    const Vector3 tPos(1, 2, 3), tScale(2, 2, 2), tRot(0, 90, 0);
    const std::vector<Case> cases = {
        {"(id)", [&] { return mgr().PlayParticle(kSpark); }, false, tPos, tScale, tRot},
        {"(id, life)", [&] { return mgr().PlayParticle(kSpark, 3.0f); }, false, tPos, tScale, tRot},
        {"(id, position)", [&] { return mgr().PlayParticle(kSpark, pos); }, false, pos, tScale, tRot},
        {"(id, position, life)", [&] { return mgr().PlayParticle(kSpark, pos, 3.0f); }, false, pos, tScale,
         tRot},
        {"(id, position, scale, rotation)", [&] { return mgr().PlayParticle(kSpark, pos, scale, rot); },
         false, pos, scale, rot},
        {"(id, position, scale, rotation, life)",
         [&] { return mgr().PlayParticle(kSpark, pos, scale, rot, 3.0f); }, false, pos, scale, rot},
        {"(id, parent)", [&] { return mgr().PlayParticle(kSpark, parent); }, true, Vector3::zero,
         Vector3::one, Vector3::zero},
        {"(id, parent, life)", [&] { return mgr().PlayParticle(kSpark, parent, 3.0f); }, true, Vector3::zero,
         Vector3::one, Vector3::zero},
        {"(id, parent, position, scale, rotation)",
         [&] { return mgr().PlayParticle(kSpark, parent, pos, scale, rot); }, true, pos, scale, rot},
        {"(id, parent, position, scale, rotation, life)",
         [&] { return mgr().PlayParticle(kSpark, parent, pos, scale, rot, 3.0f); }, true, pos, scale, rot},
        {"ParentOnly", [&] { return mgr().PlayParticle_ParentOnly(kSpark, parent); }, true, tPos, tScale,
         tRot},
        // Local without a parent: the values act as world values under the root.
        {"(id, no parent, position, scale, rotation)",
         [&] { return mgr().PlayParticle(kSpark, static_cast<SceneObject*>(nullptr), pos, scale, rot); },
         false, pos, scale, rot},
    };
    // No frame passes inside the loop, so no timed effect runs out and returns to the cache; the
    // cases do not reuse each other's objects.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* fx = c.play();
        ASSERT_TRUE(fx);
        // For the plays without a parent the object hangs under the manager's root, and its local
        // values are expected to equal the world values passed in.
        EXPECT_EQ(fx->parent(), c.underParent ? parent : mgr().root());
        testsupport::ExpectNear(fx->transform().localPosition(), c.local, 1e-3f);
        testsupport::ExpectNear(fx->transform().localScale(), c.localScale, 1e-3f);
        testsupport::ExpectNear(fx->transform().localEulerAngles(), c.localEuler, 1e-3f);
    }
    EXPECT_EQ(mgr().root()->name(), "ParticleRoot");
}

TEST_F(ParticleTest, LivesDecideBetweenCacheDestroyAndNothing) {
    // No life: no timer and no timed destroy, and no idle object is taken.
    mgr().PlayParticle(kSpark, 0.5f);
    frames.StepSeconds(0.6f);
    // One idle object is now waiting, so the plays without a life below have something they could
    // wrongly take.
    ASSERT_EQ(mgr().cache().Count(kSpark), 1u);
    SceneObject* forever = mgr().PlayParticle(kSpark, 0.0f);
    SceneObject* always = mgr().PlayParticle(kSpark, -1.0f);
    // Zero and negative lives both mean no end. Such a play gets no timer, and the count of 1
    // further down shows that it makes a new object and leaves the idle one alone.
    EXPECT_EQ(forever->GetComponent<ParticleTimer>(), nullptr);
    EXPECT_TRUE(forever->activeSelf() && always->activeSelf());
    EXPECT_EQ(mgr().cache().Count(kSpark), 1u);
    // A Ref turns false once its object is destroyed, which a plain pointer could not show.
    engine::Ref<SceneObject> kept(forever);

    // Timed, not cached: destroyed after its life.
    engine::Ref<SceneObject> boom(mgr().PlayParticle(kBoom, 1.0f));
    ASSERT_TRUE(boom);
    // An effect that is not cached ends by a timed destroy, so it carries no timer component. It
    // is still there after 0.9 s and gone after 1.1 s.
    EXPECT_EQ(boom->GetComponent<ParticleTimer>(), nullptr);
    frames.StepSeconds(0.9f);
    EXPECT_TRUE(boom);
    frames.StepSeconds(0.2f);
    EXPECT_FALSE(boom);
    frames.StepSeconds(10.0f);
    // More than 11 s have passed since this play, and without a life nothing has ended it.
    EXPECT_TRUE(kept);

    EXPECT_EQ(mgr().PlayParticle(9999), nullptr);
    EXPECT_TRUE(log.Contains("getResourceItem error, not contain id: 9999"));
}

TEST_F(ParticleTest, ReusedWorldPlaysLeaveTheirOldParentAndDestroyAllTakesEverything) {
    SceneObject* fx = mgr().PlayParticle(kSpark, parent, 0.5f);
    frames.StepSeconds(0.6f);
    ASSERT_EQ(fx->parent(), parent);  // idle, still under the parent of its play
    EXPECT_EQ(mgr().PlayParticle(kSpark, Vector3(0, 1, 0), 1.0f), fx);
    // A world play takes the reused object out from under its old parent. Left there, it would
    // move and be hidden along with that parent.
    EXPECT_EQ(fx->parent(), mgr().root());
    testsupport::ExpectNear(fx->transform().position(), Vector3(0, 1, 0), 1e-3f);

    // The first effect is still playing and the cache is empty, so this makes a second object,
    // which will end idle under the parent.
    SceneObject* elsewhere = mgr().PlayParticle(kSpark, parent, 0.5f);
    frames.StepSeconds(2.0f);
    ASSERT_EQ(mgr().cache().Count(kSpark), 2u);
    // One reference watches the root and the other an idle object outside it. Destroying the root
    // alone would leave the second one alive.
    engine::Ref<SceneObject> rootRef(mgr().root()), idle(elsewhere);
    mgr().DestroyAllParticle();
    frames.Step();
    EXPECT_FALSE(rootRef);
    EXPECT_FALSE(idle);
    EXPECT_EQ(mgr().cache().Count(kSpark), 0u);
    // The old root is gone, so this play has to make a new one before it can place its object.
    SceneObject* again = mgr().PlayParticle(kSpark);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->parent(), mgr().root());
    EXPECT_TRUE(mgr().root()->IsAlive());

    // Only this effect has a life, so it is the one idle object that ClearCache has to remove.
    mgr().PlayParticle(kSpark, 0.5f);
    frames.StepSeconds(0.6f);
    mgr().ClearCache();
    frames.Step();
    EXPECT_EQ(mgr().cache().Count(kSpark), 0u);
}

// The effect is drawn just above the back panel and the front panel just above the effect. The
// effect's queue is the back panel's start plus its draw calls plus 1, and the front panel's is
// one more.
TEST_F(ParticleTest, RenderQueuesBetweenTwoPanelsOnFourFramesAndAgainOnAChange) {
    auto* back = SceneObject::Create("Back")->AddComponent<engine::UIPanel>();
    auto* front = SceneObject::Create("Front")->AddComponent<engine::UIPanel>();
    back->renderQueue = engine::UIPanel::RenderQueue::StartAt;
    back->SetStartingRenderQueue(3100);
    back->drawCallCount = 2;
    SceneObject* fx = SceneObject::Create("Fx");
    auto* hidden = SceneObject::Create("Hidden", fx);
    // Hidden from the start, so its renderer is reached only if the search includes inactive
    // objects.
    hidden->SetActive(false);
    auto* r1 = fx->AddComponent<engine::MeshRenderer>();
    auto* r2 = hidden->AddComponent<engine::MeshRenderer>();
    r1->SetSharedMaterial(std::make_shared<engine::Material>());
    r2->SetSharedMaterial(std::make_shared<engine::Material>());
    auto* adjust = fx->AddComponent<ParticleRenderAdjustMono>();
    adjust->Init(back, front);

    // Each frame the back panel's draw calls change; the effect follows them
    // on four frames only.
    std::vector<int> queues;
    for (int i = 0; i < 6; ++i) {
        back->drawCallCount = 2 + i;
        frames.Step();
        queues.push_back(r1->material()->renderQueue());
    }
    // With 2 draw calls the first frame gives 3100 + 2 + 1 = 3103. The fourth has 5 and gives
    // 3106, and there it stays although the count goes on rising to 7.
    EXPECT_EQ(queues, (std::vector<int>{3103, 3104, 3105, 3106, 3106, 3106}));
    EXPECT_EQ(r2->material()->renderQueue(), 3106);  // inactive renderers too
    // 3100 plus the 5 draw calls of the fourth frame plus 2. The front panel is also switched to
    // Explicit, so that the number set here is the one it uses.
    EXPECT_EQ(front->startingRenderQueue, 3107);
    EXPECT_EQ(front->renderQueue, engine::UIPanel::RenderQueue::Explicit);
    // After its four frames the component disables itself and costs nothing more until the back
    // panel's start changes.
    EXPECT_FALSE(adjust->enabled());

    // A new starting queue of the back panel starts it again.
    back->SetStartingRenderQueue(3200);
    EXPECT_TRUE(adjust->enabled());
    frames.Step();
    // The draw call count is still 7 from the last pass of the loop, so the queues are now 3208
    // and 3209.
    EXPECT_EQ(r1->material()->renderQueue(), 3200 + 7 + 1);
    EXPECT_EQ(front->startingRenderQueue, 3200 + 7 + 2);
    // Five frames are more than the three left of the new run of four.
    frames.Step(5);
    EXPECT_FALSE(adjust->enabled());
    // Destroyed: it listens no more.
    engine::Destroy(adjust);
    frames.Step();
    back->SetStartingRenderQueue(3300);
    // The start moved to 3300, but the front panel keeps 3209, since the destroyed component no
    // longer reacts.
    EXPECT_EQ(front->startingRenderQueue, 3200 + 7 + 2);
}

TEST_F(ParticleTest, SpawnHelpersPlaceTheirObjectsAndPlayEverySystemBelowThem) {
    using U = ParticleSpawnUtil;
    // Requires exactly two systems, the outer and the inner one. The count matters: a missing
    // child would otherwise go unnoticed.
    auto playing = [](SceneObject* go) {
        auto systems = go->GetComponentsInChildren<engine::ParticleSystem>();
        return systems.size() == 2 && systems[0]->isPlaying() && systems[1]->isPlaying();
    };
    SceneObject* under = U::InstantiateUnder(parent, kBoom);
    ASSERT_TRUE(under);
    EXPECT_EQ(under->parent(), parent);
    // The prefab itself has position (1, 2, 3) and scale 2, so zero and one show that the helper
    // resets the local transform.
    EXPECT_EQ(under->transform().localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(under->transform().localScale(), Vector3(1, 1, 1));

    SceneObject* a = U::PlayParticle(kCalm, parent);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->parent(), parent);
    // This prefab has playOnAwake off in both systems, so they run only because the helper started
    // them.
    EXPECT_TRUE(playing(a));
    SceneObject* b = U::PlayParticleLocal(kCalm, parent, Vector3(1, 2, 3));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->parent(), parent);
    EXPECT_EQ(b->transform().localPosition(), Vector3(1, 2, 3));
    EXPECT_TRUE(playing(b));
    SceneObject* c =
        U::PlayParticleOnLayer(kCalm, nullptr, 5, Vector3(4, 0, 0), Vector3(2, 2, 2), Vector3(), -1);
    ASSERT_TRUE(c);
    // Without a parent the position counts as a world position.
    EXPECT_EQ(c->transform().position(), Vector3(4, 0, 0));
    EXPECT_EQ(c->layer(), 5);
    // The layer goes down to the children too, not just to the top object.
    EXPECT_EQ(c->Find("inner")->layer(), 5);
    EXPECT_TRUE(playing(c));
    SceneObject* d = U::PlayParticleWith(kCalm, parent, Vector3(0, 1, 0), Vector3(1, 1, 1), Vector3(), 1.0f);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->transform().localPosition(), Vector3(0, 1, 0));
    EXPECT_TRUE(playing(d));

    // For an id without a row these five helpers return null, with or without a parent, so a
    // caller has to test the result.
    EXPECT_FALSE(U::Instantiate(9999));
    EXPECT_FALSE(U::InstantiateUnder(parent, 9999));
    EXPECT_FALSE(U::PlayParticle(9999, parent));
    EXPECT_FALSE(U::PlayParticleLocal(9999, parent, Vector3()));
    EXPECT_FALSE(U::PlayParticleOnLayer(9999, parent, 5, Vector3(), Vector3(1, 1, 1), Vector3(), -1));
}

}  // namespace
}  // namespace client
