// What the fish world uses of the rewards: the scattering table.
#include <gtest/gtest.h>

#include "foundation/config/XmlCfgUtil.h"
#include "rewards/FishScatteringCfg.h"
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

}  // namespace
}  // namespace client
