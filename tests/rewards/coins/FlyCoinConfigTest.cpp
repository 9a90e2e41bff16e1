// The fly-coin table: its rows and list columns, coin sizes, count rules
// with the coin-number limit, and the layouts.
#include <gtest/gtest.h>

#include "engine/assets/XmlDocument.h"
#include "engine/core/Random.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/SampleContent.h"

namespace client {
namespace {

class FlyCoinConfigTest : public ::testing::Test {
protected:
    void TearDown() override { cfg().SetTable(nullptr); }
    static FlyCoinConfig& cfg() { return FlyCoinConfig::instance(); }
    static void Load(const std::string& xml) {
        auto doc = engine::XmlDocument::Parse(xml);
        cfg().SetTable(std::make_unique<ConfigFile<FlyCoinConfigItem>>(doc.get()));
    }
    // One "Coin" row with the given list columns.
    static void LoadCoin(const std::string& attrs) {
        Load("<root><item flyCoinType=\"Coin\" popupType=\"0\" " + attrs + "/></root>");
        cfg().SelectType(FlyCoinType::Coin);
    }
    testsupport::LogCapture log;
};

TEST_F(FlyCoinConfigTest, TheSampleTableHasAllFourTypesAndTheirLists) {
    auto doc = engine::XmlDocument::Parse(testsupport::ReadText(
        testsupport::SourceDir() / "resources/sample/config/essentialconfig/flyCoinConfig.xml"));
    cfg().SetTable(std::make_unique<ConfigFile<FlyCoinConfigItem>>(doc.get()));
    for (auto [type, popup] : {std::pair{FlyCoinType::Coin, 0},
                               {FlyCoinType::Star, 1},
                               {FlyCoinType::Single, -1},
                               {FlyCoinType::Particle, 0}}) {
        const FlyCoinConfigItem* row = cfg().GetTypeRow(type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->popupType, popup);
        EXPECT_EQ(row->coinScaleList.size(), 2u);
        EXPECT_EQ(row->coinNumAndPosList.size(), 2u);
        ASSERT_EQ(row->coinNumLimitList.size(), 2u);
        EXPECT_EQ(row->coinNumLimitList[0].maxTotal, 30);
        EXPECT_EQ(row->coinNumLimitList[0].maxFlying, 60);
    }
    EXPECT_EQ(cfg().GetTypeRow(FlyCoinType::Star)->popupNum, 3);
    EXPECT_EQ(log.Count("LogError"), 0u);
}

TEST_F(FlyCoinConfigTest, CoinSizesByMultiple) {
    LoadCoin(R"(useCoinScaleFactor="1" coinScales="[[0,10,96,1],[10,100,120,1.2]]")");
    struct Case {
        int multiple;
        float size;
    };
    for (const Case& c :
         {Case{0, 96}, Case{1, 96}, Case{10, 96}, Case{11, 144}, Case{100, 144}, Case{101, 96}})
        EXPECT_FLOAT_EQ(cfg().GetCoinSize(c.multiple), c.size) << "multiple " << c.multiple;
    // A multiple equal to a range's minimum is not in it.
    LoadCoin(R"(coinScales="[[5,10,50,1]]")");
    EXPECT_FLOAT_EQ(cfg().GetCoinSize(5), 96);
    EXPECT_FLOAT_EQ(cfg().GetCoinSize(6), 50);
}

TEST_F(FlyCoinConfigTest, TheCoinNumberLimitHalvesTheMultiple) {
    // m_num 8 above multiple 10, 2 from 5 to 10.
    const std::string rules = R"(coinNumAndPos="[[0,5,1,0,0,0,0],[5,10,2,0,0,0,0],[10,100,8,0,0,0,0]]")";
    LoadCoin(rules + R"( useCoinNumLimit="1" coinNumLimit="[[3,5]]")");
    EXPECT_EQ(FlyCoinCountRule::SelectRule(20, 0).m_num, 2);
    // Too many in flight: no slots.
    EXPECT_EQ(FlyCoinCountRule::SelectRule(20, 6).m_num, 0);
    // An empty limit halves down to multiple 1, whatever that rule's slots.
    LoadCoin(rules + R"( useCoinNumLimit="1" coinNumLimit="[]")");
    const FlyCoinCountRule r = FlyCoinCountRule::SelectRule(20, 0);
    EXPECT_EQ(r.m_num, 1);
    EXPECT_EQ(r.m_max, 5);
    // Limit off: the rule of the multiple itself.
    LoadCoin(rules + R"( useCoinNumLimit="0" coinNumLimit="[[3,5]]")");
    EXPECT_EQ(FlyCoinCountRule::SelectRule(20, 0).m_num, 8);
}

TEST_F(FlyCoinConfigTest, Layouts) {
    FlyCoinCountRule rule(0, 1, 4, 0, 50, 0, 0, false);
    const auto four = rule.BuildPositions();
    ASSERT_EQ(four.size(), 4u);
    const engine::Vector3 expected[] = {{0, 50, 0}, {-50, 0, 0}, {0, -50, 0}, {50, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(four[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(four[i].y, expected[i].y, 1e-4f) << i;
    }
    EXPECT_EQ(rule.FixedPositions(2), (std::vector<engine::Vector3>{{-50, 0, 0}, {50, 0, 0}}));
    EXPECT_EQ(rule.FixedPositions(1), (std::vector<engine::Vector3>{{0, 0, 0}}));
    EXPECT_TRUE(rule.FixedPositions(0).empty());
    EXPECT_FALSE(rule.PositionsFor(0).has_value());

    engine::Random::InitState(7);
    FlyCoinCountRule random(0, 1, 6, 0, 40, 30, 0, true);
    for (const engine::Vector3& p : random.BuildPositions()) {
        EXPECT_LE(std::abs(p.x), 40.0f);
        EXPECT_GE(p.y, 0.0f);
        EXPECT_LE(p.y, 30.0f);
    }
    EXPECT_EQ(random.m_positions.size(), 6u);
}

TEST_F(FlyCoinConfigTest, NoRowForTheTypeAnswersZero) {
    LoadCoin(R"(popupNum="3" flySpeed="10")");
    cfg().SelectType(FlyCoinType::Star);
    EXPECT_TRUE(log.Contains("m_curFlyCoinCfgData == null"));
    EXPECT_EQ(cfg().GetCurrentRow(), nullptr);
    EXPECT_EQ(cfg().popupNum(), 0);
    EXPECT_EQ(cfg().flySpeed(), 0.0f);
    EXPECT_FALSE(cfg().flyAngleToggle());
    EXPECT_TRUE(cfg().coinScales().empty());
    EXPECT_FLOAT_EQ(cfg().GetCoinSize(50), 96);
    const FlyCoinCountRule r = cfg().GetCountRule(50);
    EXPECT_EQ(r.m_num, 1);
    EXPECT_EQ(r.m_lownum, 1);
}

TEST_F(FlyCoinConfigTest, BadListEntriesAreSkippedAndNamed) {
    LoadCoin(
        R"(coinScales="not json" coinNumAndPos="[[0,10,2,1,40,30,0],[1,2,3],[0,10,&quot;x&quot;,1,1,1,1]]" coinNumLimit="{&quot;a&quot;:1}")");
    const FlyCoinConfigItem* row = cfg().GetCurrentRow();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->coinScaleList.empty());
    EXPECT_EQ(row->coinNumAndPosList.size(), 1u);
    EXPECT_TRUE(log.Contains("flyCoinConfig row Coin column coinNumAndPos: entry [1,2,3] skipped"));
    EXPECT_TRUE(
        log.Contains("flyCoinConfig row Coin column coinNumAndPos: entry [0,10,\"x\",1,1,1,1] skipped"));
    // Not an array: empty, padded to two (0, 0) limits.
    ASSERT_EQ(row->coinNumLimitList.size(), 2u);
    EXPECT_EQ(row->coinNumLimitList[0].maxTotal, 0);
}

TEST_F(FlyCoinConfigTest, AFlySpeedAtOrBelowZeroIsLoggedOncePerRow) {
    LoadCoin(R"(flySpeed="0")");
    const FlyCoinConfigItem& row = *cfg().GetCurrentRow();
    EXPECT_FALSE(cfg().CheckFlySpeed(row));
    EXPECT_FALSE(cfg().CheckFlySpeed(row));
    EXPECT_EQ(log.Count("flyCoinConfig row Coin: flySpeed 0 <= 0"), 1u);
}

}  // namespace
}  // namespace client
