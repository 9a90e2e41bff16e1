// The lightning, ice and scattering deaths on frame-stepped timelines at 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "DeathFixture.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "rewards/deaths/BlackHoleFishDieLogic.h"
#include "rewards/deaths/IceFisDieLogic.h"
#include "rewards/deaths/LightningFishDieLogic.h"
#include "rewards/deaths/ScatteringFishDieLogic.h"

namespace client::deathtest {
namespace {

// Steps the lightning, ice and scattering deaths and checks what they spawn, show, kill and pay;
// two later groups cover deaths whose effects fail to load and the two move components by
// themselves. Newest searches the death root from its last child, so a test can start another
// death of a kind while an earlier one is still finishing. BallsAt and Lines read a death's
// container and return nothing for a null one. Positions are compared as rounded x and y, which
// hides small float errors.
class OtherDeathsTest : public DeathTest {
protected:
    void SetUp() override {
        DeathTest::SetUp();
        logic().RegisterLogicFun(uiParent);
    }
    template <class D>
    D* Newest() const {
        auto* root = logic().uiRoot();
        for (auto it = root->children().rbegin(); it != root->children().rend(); ++it)
            if (auto* d = (*it)->GetComponent<D>(); d && !(*it)->isDestroyPending()) return d;
        return nullptr;
    }
    // The result is a set, so the order of the sparks does not matter and two on the same spot
    // count as one.
    static std::set<std::pair<int, int>> BallsAt(engine::SceneObject* container) {
        std::set<std::pair<int, int>> out;
        if (container)
            for (auto* c : container->children())
                if (c->name().rfind("lightning_spark", 0) == 0)
                    out.insert({static_cast<int>(std::lround(c->transform().position().x)),
                                static_cast<int>(std::lround(c->transform().position().y))});
        return out;
    }
    // Keeps the order of the children, which lets a test match the first line with the first
    // target.
    static std::vector<engine::LineRenderer*> Lines(engine::SceneObject* container) {
        std::vector<engine::LineRenderer*> out;
        if (container)
            for (auto* c : container->children())
                if (auto* l = c->GetComponent<engine::LineRenderer>()) out.push_back(l);
        return out;
    }
    static std::pair<int, int> Spot(const engine::Vector3& p) {
        return {static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
    }
};

TEST_F(OtherDeathsTest, LightningChainsFromTheLightningFishAndKillsAllAtThreeSeconds) {
    Put(700, 1, 0.2f, 0.5f);
    Put(701, 1002, 0.3f, 0.5f);
    Put(702, 2, 0.3f, 0.7f);
    const engine::Vector3 a = At(0.2f, 0.5f), l = At(0.3f, 0.5f), b = At(0.3f, 0.7f);
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Lightning,
                              {Of(700, 1, 20), Of(701, 1002, 400), Of(702, 2, 50), Of(799, 2, 7)}, false, 0);
    auto* death = Newest<LightningFishDieLogic>();
    ASSERT_NE(death, nullptr);
    engine::Ref<LightningFishDieLogic> ref = death;
    // The list was passed with 700 in front; the death moves its own kind forward, because the
    // lines start from there.
    EXPECT_EQ(death->victims[0].tagId, 701) << "the lightning fish comes first";
    EXPECT_EQ(death->victims[1].tagId, 700);
    EXPECT_EQ(BallsAt(death->container.Get()), (std::set<std::pair<int, int>>{Spot(l), Spot(a), Spot(b)}))
        << "none for the fish that is gone";
    auto lines = Lines(death->container.Get());
    // Three of the four victims have a fish on the table, which gives two lines. Both begin at the
    // lightning fish, so they form a star and 700 is not joined to 702.
    ASSERT_EQ(lines.size(), 2u);
    for (auto* line : lines) EXPECT_EQ(Spot(line->positions.at(0)), Spot(l));
    EXPECT_EQ(Spot(lines[0]->positions.at(1)), Spot(a));
    EXPECT_EQ(Spot(lines[1]->positions.at(1)), Spot(b));
    EXPECT_EQ(Sounds("Electricity"), 1u);
    // Held as Refs because the container and the death go away at different times while the frames
    // run.
    engine::Ref<engine::SceneObject> container = death->container;
    engine::Ref<SpecialDieUi> ui = death->scoreUi;
    // 2.95 s and then 3.05 s lie on either side of the kill at 3 s.
    frames.StepSeconds(2.95f);
    EXPECT_TRUE(rewards.empty());
    EXPECT_NE(container.Get(), nullptr);
    frames.StepSeconds(0.1f);
    EXPECT_EQ(container.Get(), nullptr);
    // 799 has no fish and got no spark, but it is paid with the others.
    for (int g : {700, 701, 702, 799}) EXPECT_EQ(Kills(g), 1u) << g;
    ASSERT_NE(ui.Get(), nullptr);
    // 20 + 400 + 50 + 7.
    EXPECT_EQ(ui->totalGold, 477) << "the sum of every victim's bonus";
    ASSERT_TRUE(frames.StepUntil([&] { return !ref.Get(); }, 60 * 10));

    // Only the lightning fish: one ball, no line, no sound.
    engine::NullAudioBackend::Active()->ClearRecords();
    Put(710, 1002, 0.3f, 0.3f);
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Lightning, {Of(710, 1002, 400)}, false, 0);
    auto* alone = Newest<LightningFishDieLogic>();
    EXPECT_EQ(BallsAt(alone->container.Get()).size(), 1u);
    EXPECT_TRUE(Lines(alone->container.Get()).empty());
    EXPECT_EQ(Sounds("Electricity"), 0u);
    // No lightning fish: the first record is the death's own.
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Lightning, {Of(720, 1, 20), Of(721, 2, 5)}, false, 1);
    // No frame has run since the previous death was started, so both are live and Newest has to
    // pick the later one.
    EXPECT_EQ(Newest<LightningFishDieLogic>()->ownVictim.tagId, 720);
}

TEST_F(OtherDeathsTest, IceAsksTheScriptsToFreezeRestartsAndEndsFourteenAndAHalfSecondsOn) {
    lua().DoString(R"(
        IceBuffLogic = { calls = {} }
        function IceBuffLogic.StartFrozen(chair, seconds)
            table.insert(IceBuffLogic.calls, tostring(chair) .. " " .. string.format("%.1f", seconds))
        end
    )",
                   "=ice");
    Put(800, 1001, 0.3f, 0.5f);
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Ice, {Of(800, 1001, 20)}, false, 0);
    engine::Ref<IceFisDieLogic> ice =
        static_cast<IceFisDieLogic*>(logic().SingleDie(SpecialFishType::Fish_Ice));
    ASSERT_NE(ice.Get(), nullptr);
    // The chair handed to the script is -1, although the death was started for chair 1; 10.0 is
    // the length of the count.
    EXPECT_EQ(lua().DoString("return IceBuffLogic.calls[1]", "=ice").at(0).AsString(), "-1 10.0");
    // The victim's bonus of 20 is not added to the ice's total.
    EXPECT_EQ(ice->totalGold, 0);
    engine::Ref<engine::SceneObject> effect = ice->freezeEffect;
    ASSERT_NE(effect.Get(), nullptr);
    EXPECT_EQ(effect->transform().parent(), &ice->container->transform());
    auto systems = effect->GetComponentsInChildren<engine::ParticleSystem>(true);
    ASSERT_EQ(systems.size(), 2u);
    for (auto* ps : systems) EXPECT_TRUE(ps->isPlaying()) << "played with its children";
    engine::Ref<SpecialDieUi> own = ice->scoreUi;

    frames.StepSeconds(4.0f);
    // Each system is stopped on its own, without its children, so finding both playing afterwards
    // shows that the second start played the effect again.
    for (auto* ps : systems) ps->Stop(false);
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Ice, {Of(801, 1001, 20)}, false, 0);
    EXPECT_EQ(ice->freezeEffect.Get(), effect.Get()) << "one container and one effect per death";
    EXPECT_EQ(ice->container->children().size(), 1u);
    for (auto* ps : systems) EXPECT_TRUE(ps->isPlaying()) << "played again";
    frames.StepSeconds(2.0f);
    logic().ActSpecialFishDie(2, SpecialFishType::Fish_Ice, {Of(802, 1001, 20, 2)}, true, 0);
    ASSERT_NE(ice->opponentUi.Get(), nullptr);
    frames.Step();
    EXPECT_EQ(PanelLabel(ice->opponentUi.Get())->text, "9");
    // The own panel was restarted at 4 s, so a little over 2 s have passed and 10 - 2.02 shows as
    // 7; the opponent's panel is one frame old and shows 9.
    EXPECT_EQ(PanelLabel(own.Get())->text, "7") << "the own panel keeps its count";
    // The latest start was the opponent's at 6 s. One frame and 10.4 s make about 10.42 s, still
    // short of 10.5 s, and the next 0.15 s goes past it.
    frames.StepSeconds(10.4f);
    EXPECT_NE(ice.Get(), nullptr);
    frames.StepSeconds(0.15f);
    EXPECT_EQ(ice.Get(), nullptr) << "10.5 s after the latest start";
    EXPECT_TRUE(rewards.empty()) << "the ice kills none of its victims";

    // Without the script function the count still runs.
    lua().DoString("IceBuffLogic = nil", "=ice");
    // The earlier death has ended, so this start makes a new one; after 1.1 s its 8.9 shows as 8.
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Ice, {Of(803, 1001, 20)}, false, 0);
    auto* again = static_cast<IceFisDieLogic*>(logic().SingleDie(SpecialFishType::Fish_Ice));
    frames.StepSeconds(1.1f);
    EXPECT_EQ(PanelLabel(again->scoreUi.Get())->text, "8");
}

TEST_F(OtherDeathsTest, ScatteringSpawnsItsRingsAroundTheDeadFishAndGoesAfterTheLast) {
    // Clears the old patterns first, so that a case sees just the one it has loaded.
    auto load = [](const std::string& xml) {
        FishScatteringCfg::instance().Clear();
        auto r = XmlCfgUtil::CreateReader(xml);
        FishScatteringCfg::instance().Initialize(r.get());
    };
    struct Case {
        float rate;
        std::uint32_t guid;
    };
    // Guids go up by five. From 900 the first ring takes 905 to 940. From 2147483630 it takes
    // ...635, ...640 and ...645, then wraps to 5 and goes on to 25, so the wrap falls inside the
    // ring.
    for (Case c : {Case{0, 900}, Case{1, 2147483630u}}) {
        SCOPED_TRACE(c.rate);
        // Two rings, 8 fish of kind 1 and 12 of kind 2, half a second apart; the case's rate
        // decides whether a king of kind 20 appears.
        load(R"(<root><item monsterId="30" pathType="1" delay="0.5" speed="1.2" sizeFactor="1" circleNum="2"
                 rotate="0,0,0" king='{"kingid":20,"rate":)" +
             std::to_string(c.rate) +
             R"(}' circle='{"data":[{"id":1,"num":8},{"id":2,"num":12}]}'/></root>)");
        // A fixed seed makes the random draws the same on every run.
        engine::Random::InitState(7);
        Put(static_cast<std::int32_t>(c.guid), 30, 0.3f, 0.5f);
        const engine::Vector3 centre = At(0.3f, 0.5f);
        Victim own = Of(static_cast<std::int32_t>(c.guid), 30, 300);
        // Comes after the victim is built, because Of looks the fish up on the table to fill in
        // its position.
        mgr().RemoveDirect(static_cast<std::int32_t>(c.guid));  // the dead fish leaves the table
        own.x = centre.x;
        own.y = centre.y;
        logic().ActSpecialFishDie(1, SpecialFishType::Fish_Scattering, {own}, false, 0);
        engine::Ref<ScatteringFishDieLogic> death = Newest<ScatteringFishDieLogic>();
        ASSERT_NE(death.Get(), nullptr);
        std::uint32_t guid = c.guid;
        // Checks one ring and returns how many kings it held. The guid is captured by reference,
        // so a second call carries on where the first ring ended.
        auto ring = [&](int n, int kind) {
            int kings = 0;
            for (int k = 0; k < n; ++k) {
                guid = ScatteringFishDieLogic::NextGuid(guid);
                auto* u =
                    dynamic_cast<MonsterUnit*>(mgr().GetMonsterUnitByGuid(static_cast<std::int32_t>(guid)));
                EXPECT_NE(u, nullptr) << guid;
                // EXPECT_NE does not stop the test, so a fish that was not found has to be skipped
                // before it is read.
                if (!u) continue;
                kings += u->id == 20;
                // Just made, a fish faces its angle; a frame on, it has swum out along it.
                const engine::Vector3 off = u->selfTrans()->position() - centre;
                // At the centre itself the offset has no usable direction, so the fish's own
                // heading is taken instead; 57.29578 turns radians into degrees.
                const float angle = off.magnitude() < 0.01f ? u->selfTrans()->eulerAngles().z
                                                            : std::atan2(off.y, off.x) * 57.29578f;
                // Folds the difference into -180 to 180. For k = 6 of 8 the wanted angle is 270,
                // while atan2 gives -90; the difference of -360 folds to 0.
                EXPECT_NEAR(std::remainder(angle - 360.0f / n * k, 360.0f), 0, 0.5f) << guid;
                // A king stands in for one of the ring's fish, so the ring keeps its size and
                // spacing.
                EXPECT_TRUE(u->id == kind || u->id == 20);
            }
            return kings;
        };
        EXPECT_EQ(ring(8, 1), c.rate > 0 ? 1 : 0) << "the first ring at once";
        // The guid after the first ring is still free, which shows that the second ring has not
        // been spawned early.
        EXPECT_EQ(
            mgr().GetMonsterUnitByGuid(static_cast<std::int32_t>(ScatteringFishDieLogic::NextGuid(guid))),
            nullptr);
        // 0.49 s and then 0.51 s lie on either side of the delay of 0.5 s.
        frames.StepSeconds(0.49f);
        EXPECT_NE(death.Get(), nullptr);
        frames.StepSeconds(0.02f);
        EXPECT_EQ(ring(12, 2), c.rate > 0 ? 1 : 0) << "the second 0.5 s later";
        frames.Step();
        EXPECT_EQ(death.Get(), nullptr) << "gone right after the last ring";
        // Needed for the checks further down as well: the first case's second ring used 945 to
        // 1000, so fish left over at 955 and 965 would satisfy them.
        mgr().ResetForTests();
    }
    EXPECT_EQ(ScatteringFishDieLogic::NextGuid(2147483645u), 5u) << "past 2^31 it wraps to a small guid";
    EXPECT_EQ(ScatteringFishDieLogic::NextGuid(900), 905u);

    // Rings the pattern lacks, and empty ones, are not spawned; the death still goes.
    load(R"(<root><item monsterId="30" pathType="1" delay="-1" speed="1" sizeFactor="1" circleNum="5"
             circle='{"data":[{"id":1,"num":0},{"id":2,"num":3}]}'/></root>)");
    // The pattern asks for five rings but lists two, the first of them empty, so three fish in all
    // are spawned.
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Scattering, {Of(950, 30, 300)}, false, 0);
    engine::Ref<ScatteringFishDieLogic> short_ = Newest<ScatteringFishDieLogic>();
    // With a delay of -1 there is no wait between rings, so two frames are enough for the death to
    // go.
    frames.Step(2);
    EXPECT_EQ(short_.Get(), nullptr);
    EXPECT_NE(mgr().GetMonsterUnitByGuid(955), nullptr) << "the empty ring took no guid";
    // From 950 the three fish take 955, 960 and 965, so this is the last of the ring.
    EXPECT_NE(mgr().GetMonsterUnitByGuid(965), nullptr);

    // No pattern: both errors, gone after 0.5 s.
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Scattering, {Of(960, 31, 300)}, false, 0);
    // Kind 31 has no entry, as the loaded pattern is for kind 30.
    engine::Ref<ScatteringFishDieLogic> none = Newest<ScatteringFishDieLogic>();
    EXPECT_TRUE(log.Contains("Error : m_scatteringDataDic not ContainsKey = 31"));
    EXPECT_TRUE(log.Contains(
        "ScatteringFishDieLogic ActScatteringFish config not exist int scatteringFishCfg.bytes type = 31"));
    frames.StepSeconds(0.45f);
    EXPECT_NE(none.Get(), nullptr);
    frames.StepSeconds(0.1f);
    EXPECT_EQ(none.Get(), nullptr);
}

}  // namespace
}  // namespace client::deathtest

namespace client::deathtest {
namespace {

// Points six effect resources at prefabs that do not exist, so the deaths have to run without
// their visuals. The paths are changed in the resource table's own entries, which is why the const
// is cast away, and after the base SetUp, before a death loads anything.
class MissingEffectsTest : public DeathTest {
protected:
    void SetUp() override {
        DeathTest::SetUp();
        logic().RegisterLogicFun(uiParent);
        for (int id : {61, 62, 83, 84, 89, 90})
            const_cast<ResourceConfigItem*>(ResourceManager::instance().GetResourceItem(id))->editorPath =
                "Prefab/Effect/missing_" + std::to_string(id) + ".prefab";
    }
};

TEST_F(MissingEffectsTest, EachDeathLogsItsErrorAndStillEndsAndKillsItsFish) {
    Put(1000, 1004, 0.3f, 0.5f);
    Put(1001, 1002, 0.2f, 0.5f);
    Put(1002, 1, 0.2f, 0.6f);
    // All four kinds run at the same time. The hole's and the ice's victims, 1003 and 1004, have
    // no fish on the table.
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Bomb, {Of(1000, 1004, 800)}, false, 0);
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Lightning, {Of(1001, 1002, 400), Of(1002, 1, 20)},
                              false, 0);
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_HeiDong, {Of(1003, 1003, 600)}, false, 0);
    logic().ActSpecialFishDie(1, SpecialFishType::Fish_Ice, {Of(1004, 1001, 20)}, false, 0);
    EXPECT_TRUE(log.Contains("Error！创建炸弹鱼范围效果失败 --KD"));
    EXPECT_TRUE(log.Contains("Error：创建黑洞鱼死亡的黑洞失败！--KD"));
    EXPECT_TRUE(log.Contains("Lighting find Fail!"));
    EXPECT_TRUE(log.Contains("CreateBlackBall m_blackBall is null."));
    EXPECT_TRUE(log.Contains("CreateLightningLine m_lineRender = null"));
    // Long enough for the bomb's attack at about 0.1 s, which finds no range and ends the death.
    frames.StepSeconds(0.2f);
    EXPECT_TRUE(log.Contains("Error！炸弹鱼生成炸弹失效，不能攻击任何鱼！--KD"));
    EXPECT_EQ(Kills(1000), 1u) << "the bomb's stopped fish die before it goes";
    // Now at 3.2 s, past the lightning's kill at 3 s, which comes even though its sparks and lines
    // could not be made.
    frames.StepSeconds(3.0f);
    EXPECT_EQ(Kills(1001), 1u);
    EXPECT_EQ(Kills(1002), 1u);
    EXPECT_EQ(Reports(-4).first, 0) << "no hole, no reports";
    // 0.2 + 3 + 12 = 15.2 s, past the hole's own limit of 15 s; the ice ended at 10.5 s.
    frames.StepSeconds(12.0f);
    EXPECT_TRUE(log.Contains("tip - 客户端 主动 销毁黑洞效果！--KD"));
    EXPECT_TRUE(Under(logic().uiRoot()).empty()) << "every death has ended";
}

}  // namespace
}  // namespace client::deathtest

namespace client::deathtest {
namespace {

// Runs without the fish world, on bare objects and frames of 0.1 s, so that the distances can be
// worked out by hand.
TEST(DeathMovesTest, TheLightningAndBlackHoleMovesArriveAndSaySo) {
    testsupport::FrameDriver frames(0.1f);
    auto* ball = engine::SceneObject::Create("ball");
    auto* line = engine::SceneObject::Create("line")->AddComponent<engine::LineRenderer>();
    // The line gets both its points beforehand; the second one is then moved along with the ball.
    line->positions = {{0, 0, 0}, {0, 0, 0}};
    LightningMove* move = LightningMove::Begin(ball, line, {10, 0, 0});
    int arrived = 0;
    // Counts a call only if it hands back the ball that was moved.
    move->onMoveEnd = [&](engine::SceneObject* o) { arrived += o == ball; };
    frames.Step(2);  // 40 units a second
    EXPECT_NEAR(ball->transform().position().x, 8, 1e-3);
    EXPECT_NEAR(line->positions[1].x, 8, 1e-3);
    // By speed alone the ball would be at 40 x 0.4 = 16, so it has to be held at 10.
    frames.Step(2);
    EXPECT_NEAR(ball->transform().position().x, 10, 1e-3) << "not beyond the target";
    EXPECT_EQ(arrived, 1);
    // The ball arrives on the third frame. Being switched off there keeps the fourth from
    // reporting the arrival again.
    EXPECT_FALSE(move->enabled());

    auto* fish = engine::SceneObject::Create("fish");
    fish->transform().SetPosition({0, 5, 0});
    // At a speed of 0.5 the pull takes 2 s, or 20 frames.
    BlackHoleFishMove* pull = BlackHoleFishMove::StartMove(fish, {0, 0, 0}, 0.5f, 0);
    int sunk = 0;
    pull->onMoveEnd = [&](engine::SceneObject*) { ++sunk; };
    // 1.9 x 0.5 = 0.95 is not there yet and 2.1 x 0.5 = 1.05 is past it; frame 20 itself is left
    // out, as rounding could put it on either side.
    frames.Step(19);
    EXPECT_EQ(sunk, 0);
    frames.Step(2);
    EXPECT_EQ(sunk, 1) << "once passTime x speed reaches 1";
    EXPECT_NEAR(fish->transform().position().magnitude(), 0, 1e-3);
}

}  // namespace
}  // namespace client::deathtest
