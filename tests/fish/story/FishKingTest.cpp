// The fish king: its table, the catch extension of a hit king, the victim
// cache and the king's show on the stepped clock.
#include <gtest/gtest.h>

#include <cmath>

#include "../world/FishWorldFixture.h"
#include "effects/particles/ParticleManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UILabel.h"
#include "fish/story/FishKingEffect.h"
#include "fish/story/FishKingManager.h"
#include "foundation/util/EngineUtils.h"
#include "foundation/util/LuaCallHelper.h"

namespace client::fishtest {
namespace {

// The fixture makes kind 20 a king and adds plain rows for kinds 1, 2 and 3, then the tests call
// the manager directly. A hit goes through Hited, which gathers the king's people; deaths go
// through DieCache_2, which holds victims until Lightning finds their king on the table. With a
// root panel set, Lightning builds an effect whose stages are then checked frame by frame. The
// manager is a singleton, so victims, panel and hit frame are cleared for each test.
class FishKingTest : public FishWorldTest {
protected:
    void SetUp() override {
        FishWorldTest::SetUp();
        kings().InitCfg();  // the sample's table: king 20 with people 1 and 2
        kings().ClearVictims();
        kings().SetRootPanel(nullptr);
        kings().ResetHitFrame();
        ArcadeMonsterCfgItem& king = Row(20, 201, 53);
        king.fish_type = SpecialFishType::Fish_King;
        // The show test depends on this value: its lines must be gone just after 1 second.
        king.deadTime = 1.0f;
        Row(1, 201, 53);
        Row(2, 201, 53);
        // Kind 3 has a row but belongs to no king, which makes it the negative case in the tests
        // below.
        Row(3, 201, 53);
    }
    void TearDown() override {
        kings().ClearVictims();
        kings().SetRootPanel(nullptr);
        // The show test's Lua state is a local of the test body and is gone by now, so the
        // helper's pointer to it is dropped before the base teardown runs.
        LuaCallHelper::SetState(nullptr);
        FishWorldTest::TearDown();
    }
    static FishKingManager& kings() { return FishKingManager::instance(); }
    // The arguments run opposite to Create: V(20, 1) names the fish made by Create(1, 20), as
    // tagId is compared with the fish's guid.
    static Victim V(std::int32_t type, std::int32_t tag, std::int64_t bonus = 0) {
        Victim v;
        v.type = type;
        v.tagId = tag;
        v.bonus = bonus;
        return v;
    }
    // The order is kept, so comparing the result also checks the order in which the fish were
    // gathered.
    static std::vector<std::int64_t> Guids(const std::vector<MonsterUnit*>& units) {
        std::vector<std::int64_t> out;
        for (auto* u : units) out.push_back(u->guid);
        return out;
    }
};

TEST_F(FishKingTest, TheTableListsEachKingWithItsPeople) {
    EXPECT_TRUE(kings().IsKingsPeople(20, 20));
    EXPECT_TRUE(kings().IsKingsPeople(20, 1));
    EXPECT_TRUE(kings().IsKingsPeople(20, 2));
    EXPECT_FALSE(kings().IsKingsPeople(20, 3));
    EXPECT_FALSE(kings().IsKingsPeople(1, 1));
    EXPECT_EQ(kings().GetKingOfPeple(1), 20);
    EXPECT_EQ(kings().GetKingOfPeple(2), 20);
    // A king counts among its own people, yet looking up the king of a king gives -1.
    EXPECT_EQ(kings().GetKingOfPeple(20), -1);
}

TEST_F(FishKingTest, AHitKingPullsItsPeopleOncePerFrameForTheLocalChairOnly) {
    MonsterUnit* king = Create(1, 20);
    Create(2, 20);  // a second king of the kind stays out
    Create(3, 1);
    Create(4, 3);
    Create(5, 2);
    Create(6, 1);
    // Fish 2 is left out as a second king and fish 4 because kind 3 is not on the king's list. The
    // king itself comes first.
    EXPECT_EQ(Guids(kings().GetDemes(king, 20)), (std::vector<std::int64_t>{1, 3, 5, 6}));

    auto first = kings().Hited(king, 0);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Guids(*first), (std::vector<std::int64_t>{1, 3, 5, 6}));
    EXPECT_FALSE(kings().Hited(king, 0).has_value()) << "a second hit in the frame";

    // Each of the following refusals gets a new frame, so that the limit of one hit per frame
    // cannot be what causes it. The exception is the second call after chair 4, which tests that
    // very limit.
    Frame();
    EXPECT_FALSE(kings().Hited(king, 4).has_value()) << "another chair's hit";
    EXPECT_FALSE(kings().Hited(king, 0).has_value()) << "the other chair used up the frame";

    Frame();
    EXPECT_FALSE(kings().Hited(Create(7, 1), 0).has_value()) << "not a king";
    Frame();
    EXPECT_FALSE(kings().Hited(nullptr, 0).has_value());
    EXPECT_TRUE(log.Contains("Error！街机模式击中鱼王 self == null"));
}

TEST_F(FishKingTest, VictimsWaitForALiveKingAndGoWithoutARootPanel) {
    Create(3, 1);
    // The call succeeds even though V(3, 9) has no king and is not kept. V(1, 3) is filed under
    // its king's kind, 20, not under its own.
    EXPECT_TRUE(kings().DieCache_2({V(20, 1), V(1, 3), V(3, 9)}));
    kings().Lightning(false, 0);  // king 1 is not on the table
    ASSERT_EQ(kings().kingVictims().at(20).size(), 1u);
    ASSERT_EQ(kings().peopleVictims().at(20).size(), 1u);
    EXPECT_EQ(kings().peopleVictims().count(3), 0u);

    Create(1, 20);
    kings().Lightning(false, 0);  // no root panel: nothing shows, the cache empties
    // The entry for kind 20 stays in the map with an empty list, so at() does not throw.
    EXPECT_TRUE(kings().kingVictims().at(20).empty());
    EXPECT_TRUE(kings().peopleVictims().at(20).empty());
    EXPECT_FALSE(log.Contains("strikes"));
}

TEST_F(FishKingTest, TheShowStrikesTheLiveVictimsAndFliesTheTotalToTheGun) {
    engine::LuaState lua;
    engine::SceneObject* gun = engine::SceneObject::Create("Gun0");
    gun->transform().SetPosition({40, -60, 0});
    // The show asks Lua where the gun is; this function answers for chair 0 only.
    lua.Function("GunPanel.GetGunTrans",
                 [gun](std::int32_t chair) -> engine::SceneObject* { return chair == 0 ? gun : nullptr; });
    LuaCallHelper::SetState(&lua);
    engine::SceneObject* root = engine::SceneObject::Create("FishKingRoot", GlobalObjs::s_gamePanel.Get());
    kings().SetRootPanel(root);

    MonsterUnit* king = Create(1, 20);
    MonsterUnit* people = Create(3, 1);
    PlaceAt(king, 0.3f, 0.5f);
    PlaceAt(people, 0.7f, 0.5f);
    ASSERT_NE(people->hips(), nullptr);
    // Moving the bone away from the root lets the later check tell which of the two the line ends
    // on.
    people->hips()->SetLocalPosition({0, 7, 0});
    kings().DieCache_2({V(20, 1, 100), V(1, 3, 50), V(2, 8, 25)});  // fish 8 is gone
    kings().Lightning(true, 0);
    ASSERT_TRUE(log.Contains("FishKingManager Lightning: king 1 of kind 20 strikes 3 victims for chair 0"));
    EXPECT_TRUE(log.Contains("carries 1 of 3 victims no longer on the table"));

    engine::SceneObject* panel = root->Find("fishKing");
    ASSERT_NE(panel, nullptr);
    auto* show = panel->GetComponent<FishKingEffect>();
    ASSERT_NE(show, nullptr);
    // 100 + 50 + 25 = 175: the fish that has left the table still counts towards the total.
    EXPECT_EQ(show->totalBonus(), 175);
    // The king's own effect takes the first place and the one live victim the second. The missing
    // fish gets no line.
    ASSERT_EQ(show->lines().size(), 2u);
    EXPECT_EQ(show->lines()[0].Get(), show->kingEffect());
    auto* line = show->lines()[1]->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_NEAR(line->positions[0].x, king->selfTrans()->position().x, 1e-3);
    // The line ends on the victim's bone "Hips", not its root.
    EXPECT_NEAR(line->positions[1].y, people->hips()->position().y, 1e-3);
    EXPECT_GT(std::abs(line->positions[1].y - people->selfTrans()->position().y), 1.0f);
    // Each live victim gets its burst at half size; the victims stop.
    auto* bursts = ParticleManager::instance().root();
    ASSERT_NE(bursts, nullptr);
    int halved = 0;
    // Inactive particle systems are included, and only those with a start size of exactly 1.0 are
    // counted: one for the king and one for its victim.
    for (auto* ps : bursts->GetComponentsInChildren<engine::ParticleSystem>(true))
        halved += ps->startSize == 1.0f;
    EXPECT_EQ(halved, 2);
    const Vector3 stopped = people->selfTrans()->position();

    engine::SceneObject* popup = show->popup();
    ASSERT_NE(popup, nullptr);
    const Vector3 start = popup->transform().localPosition();
    // The expected landing place is the gun's position in the panel's coordinates, raised by 100.
    Vector3 to = EngineUtils::MainWorldToUiRelativePos(gun->transform().position(), panel);
    to.y += 100;
    to.z = 0;
    // The frame counts add up at 0.02 s each: 14 + 27 = 41 frames make 0.82 s. Changing one count
    // shifts every later check, and several pairs sit close around a change, such as the score
    // appearing between 1.78 and 1.82 s.
    Frame(14);  // 0.28 s: the popup waits
    EXPECT_NEAR(popup->transform().localPosition().x, start.x, 1e-3);
    Frame(27);  // 0.82 s: it has reached the gun
    EXPECT_NEAR(popup->transform().localPosition().x, to.x, 1e-2);
    EXPECT_NEAR(popup->transform().localPosition().y, to.y, 1e-2);
    EXPECT_NEAR(people->selfTrans()->position().x, stopped.x, 1e-3);
    Frame(10);  // 1.02 s: the lines went with the king's death time, the king's effect among them
    EXPECT_FALSE(show->lines()[0]);
    EXPECT_FALSE(show->lines()[1]);
    engine::SceneObject* score = popup->Find("getScore_c");
    ASSERT_NE(score, nullptr);
    Frame(38);  // 1.78 s
    EXPECT_FALSE(score->activeSelf());
    Frame(2);  // 1.82 s
    EXPECT_TRUE(score->activeSelf());
    EXPECT_EQ(score->Find("score")->GetComponent<engine::UILabel>()->text, "175");
    // The panel is destroyed during the frames below, so a Ref is taken to watch it go.
    engine::Ref<engine::SceneObject> panelRef(panel);
    Frame(42);  // 2.66 s
    EXPECT_TRUE(panelRef);
    Frame(4);  // 2.74 s
    EXPECT_FALSE(panelRef);
}

}  // namespace
}  // namespace client::fishtest
