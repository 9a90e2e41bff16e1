// What the fish world uses of the rewards: the scattering table.
#include <gtest/gtest.h>

#include "foundation/config/XmlCfgUtil.h"
#include "rewards/FishScatteringCfg.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/SampleContent.h"

namespace client {
namespace {

// The table is one shared instance, so it is cleared before and after each test; rows left behind
// would change which pattern of a kind comes first.
class FishScatteringCfgTest : public ::testing::Test {
protected:
    void SetUp() override { cfg().Clear(); }
    void TearDown() override { cfg().Clear(); }
    static FishScatteringCfg& cfg() { return FishScatteringCfg::instance(); }
    // The reader is gone when this returns, while the tests go on reading the loaded items.
    bool Load(const std::string& xml) {
        auto reader = XmlCfgUtil::CreateReader(xml);
        return cfg().Initialize(reader.get());
    }
    testsupport::LogCapture log;
};

TEST_F(FishScatteringCfgTest, TheSampleTableGivesEachKindItsFirstPattern) {
    ASSERT_TRUE(Load(testsupport::ReadText(testsupport::SourceDir() /
                                           "resources/sample/config/essentialconfig/scatteringFishCfg.xml")));
    // Loading again adds to the table. The sample has two patterns of kind 30, so GetItems then
    // finds three, and GetItem still returns the first, with total 20 and not 99.
    ASSERT_TRUE(Load(R"(<root><item monsterId="30" total="99"/></root>)"));  // a second pattern of kind 30
    const FishScatteringItem* item = cfg().GetItem(30);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->total, 20);
    EXPECT_EQ(item->PathType, 1);
    EXPECT_FLOAT_EQ(item->delay, 0.5f);
    EXPECT_EQ(item->circleNum, 2);
    EXPECT_EQ(item->kingId, 20);
    EXPECT_FLOAT_EQ(item->kingRate, 0.2f);
    ASSERT_EQ(item->circles.size(), 2u);
    EXPECT_EQ(item->circles[1].id, 2);
    EXPECT_EQ(item->circles[1].num, 12);
    EXPECT_EQ(cfg().GetItems(30)->size(), 3u);

    // An unknown kind gives null and a log line, not an empty pattern.
    EXPECT_EQ(cfg().GetItem(31), nullptr);
    EXPECT_TRUE(log.Contains("Error : m_scatteringDataDic not ContainsKey = 31"));
    EXPECT_EQ(cfg().GetItems(31), nullptr);
}

// Each row pairs one unreadable attribute with a good total and speed, to show that the damage
// stays limited to that attribute.
TEST_F(FishScatteringCfgTest, ABadAttributeIsLoggedAndItsPatternKeptWithoutIt) {
    EXPECT_FALSE(cfg().Initialize(nullptr));
    EXPECT_TRUE(log.Contains("can not find XmlDocument.--KD"));
    struct Case {
        const char* attributes;
        const char* attribute;  // the one logged
    };
    const Case cases[] = {{R"(circle="[1]")", "circle"},
                          {R"(circle='{"data":{"id":1}}')", "circle"},
                          {R"(circle='{"data":[{"id":"one","num":8}]}')", "circle"},
                          {R"(king='{"kingid":20,"rate":"high"}')", "king"},
                          {R"(king="20")", "king"},
                          {R"(rotate="0,1")", "rotate"},
                          {R"(rotate="0,x,1")", "rotate"},
                          {R"(delay="soon")", "delay"},
                          {R"(circleNum="2.5")", "circleNum"}};
    // Raised before use, so the rows are kinds 41 to 49 and each log line can be tied to its row.
    int kind = 40;
    for (const Case& c : cases) {
        cfg().Clear();
        log.Clear();
        ++kind;
        const std::string row = "<root><item monsterId=\"" + std::to_string(kind) +
                                "\" total=\"7\" speed=\"2\" " + c.attributes + "/></root>";
        // The result is ignored; the stored item and the log decide the case.
        Load(row);
        SCOPED_TRACE(row);
        const FishScatteringItem* item = cfg().GetItem(kind);
        ASSERT_NE(item, nullptr) << "the pattern stays";
        EXPECT_EQ(item->total, 7);
        EXPECT_FLOAT_EQ(item->speed, 2);
        // Exactly one line is expected, even where a value is wrong in several ways.
        EXPECT_EQ(log.Count("FishScatteringCfg: monster " + std::to_string(kind) + " attribute \"" +
                            c.attribute + "\""),
                  1u);
        // A half-readable attribute is dropped whole: with kingid 20 but rate "high" the kingId
        // stays 0, and a circle with a good num but the id "one" is not kept.
        EXPECT_TRUE(item->circles.empty());
        EXPECT_EQ(item->kingId, 0);
    }
}

}  // namespace
}  // namespace client
