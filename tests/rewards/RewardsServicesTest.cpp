// What the fish world uses of the rewards: the scattering table and the
// special-death entry points, which end in the fish manager's kills.
#include <gtest/gtest.h>

#include "fish/world/Victim.h"
#include "foundation/config/XmlCfgUtil.h"
#include "rewards/FishScatteringCfg.h"
#include "rewards/SpecialMonsterDieLogic.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/SampleContent.h"

namespace client {
namespace {

class FishScatteringCfgTest : public ::testing::Test {
protected:
    void SetUp() override { cfg().Clear(); }
    void TearDown() override { cfg().Clear(); }
    static FishScatteringCfg& cfg() { return FishScatteringCfg::instance(); }
    bool Load(const std::string& xml) {
        auto reader = XmlCfgUtil::CreateReader(xml);
        return cfg().Initialize(reader.get());
    }
    testsupport::LogCapture log;
};

TEST_F(FishScatteringCfgTest, TheSampleTableGivesEachKindItsFirstPattern) {
    ASSERT_TRUE(Load(testsupport::ReadText(testsupport::SourceDir() /
                                           "resources/sample/config/essentialconfig/scatteringFishCfg.xml")));
    ASSERT_TRUE(Load(R"(<root><item monsterId="30" total="99"/></root>)"));  // a second pattern of kind 30
    const FishScatteringItem* item = cfg().GetItem(30);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->total, 20);
    EXPECT_EQ(item->PathType, 1);
    EXPECT_FLOAT_EQ(item->delay, 0.5f);
    EXPECT_EQ(item->circleNum, 2);
    EXPECT_EQ(item->kingId, 20);
    EXPECT_FLOAT_EQ(item->kingRate, 0.1f);
    ASSERT_EQ(item->circles.size(), 2u);
    EXPECT_EQ(item->circles[1].id, 2);
    EXPECT_EQ(item->circles[1].num, 12);
    EXPECT_EQ(cfg().GetItems(30)->size(), 2u);

    EXPECT_EQ(cfg().GetItem(31), nullptr);
    EXPECT_TRUE(log.Contains("Error : m_scatteringDataDic not ContainsKey = 31"));
    EXPECT_EQ(cfg().GetItems(31), nullptr);
}

TEST_F(FishScatteringCfgTest, NoTableOrABadRowIsLoggedAndTheRowsBeforeStay) {
    EXPECT_FALSE(cfg().Initialize(nullptr));
    EXPECT_TRUE(log.Contains("can not find XmlDocument.--KD"));
    Load(
        R"(<root><item monsterId="30" total="5"/><item monsterId="31" circle="[1]"/><item monsterId="32"/></root>)");
    EXPECT_EQ(cfg().GetItem(30)->total, 5);
    EXPECT_TRUE(log.Contains("\"circle\" is not a JSON object"));
    EXPECT_EQ(cfg().GetItems(32), nullptr);
}

// The entry points end in the fish manager's kills: a guid without a fish
// goes straight to the attack coordinator's kill.
TEST(SpecialMonsterDieLogicTest, TheEntryPointsEndInTheKillsAndTotalsAreKept) {
    testsupport::LogCapture log;
    auto& logic = SpecialMonsterDieLogic::instance();
    client::Victim victim;
    victim.type = 3;
    victim.tagId = 4242;
    victim.chair_id = 2;
    victim.bonus = 90;
    logic.ActSpecialFishDie(1, client::Victim::ListToValue({victim}), 2);
    EXPECT_EQ(log.Count("AttackCommander KillMonster: fish 4242 of kind 3, chair 2, bonus 90"), 1u);
    victim.tagId = 4243;
    logic.ActNetSpecialFishDie(2, client::Victim::ListToValue({victim}), 3);
    EXPECT_EQ(log.Count("AttackCommander KillMonster: fish 4243 of kind 3, chair 2, bonus 90"), 1u);
    logic.ActSpecialFishDie(1, engine::Value(7), 0);
    EXPECT_TRUE(
        log.Contains("SpecialMonsterDieLogic ActSpecialFishDie: not a list of victims, no fish dies"));

    logic.ResetForTests();
    logic.FadeBlackHole("10001", 500);
    ASSERT_EQ(logic.blackHoleTotals().size(), 1u);
    EXPECT_EQ(logic.blackHoleTotals()[0].uid, "10001");
    EXPECT_EQ(logic.blackHoleTotals()[0].score, 500);
    logic.ResetForTests();
}

}  // namespace
}  // namespace client
