/*
 * Checks the small config tables and the empty-string helper. The XML loaders are fed from sample
 * tables or inline text, and the tests then look at the return value, the rows kept and the logged
 * message. The common rule is that a faulty row makes the load return false while the rows before
 * it stay available; a repeated id is logged without failing the load.
 */
#include <gtest/gtest.h>

#include "CfgTestTables.h"
#include "foundation/config/ConfigFile.h"
#include "foundation/config/FishTransformCfg.h"
#include "foundation/config/IOSDeviceTypeCfgItem.h"
#include "foundation/config/StringExt.h"
#include "foundation/config/XmlCfgLoader.h"
#include "support/LogCapture.h"

using client::XmlCfgLoader;
using client::XmlCfgUtil;
using testsupport::LogCapture;

TEST(XmlCfgLoader, LightningBonusRangesFromTheSampleTable) {
    cfgtest::ScopedTables tables;
    tables.EssentialFromSample("flash_fish");
    auto reader = XmlCfgUtil::OpenEssentialReader("flash_fish");
    auto& loader = XmlCfgLoader::instance();
    EXPECT_TRUE(loader.Initialize(reader.get()));
    const auto* range = loader.GetBonusRange(1002);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->min_bonus, 40);
    EXPECT_EQ(range->max_bonus, 120);
    // An id without a row yields null, so callers have to test the pointer before reading the
    // range.
    EXPECT_EQ(loader.GetBonusRange(1001), nullptr);
}

TEST(XmlCfgLoader, MissingTableAndBadRows) {
    LogCapture cap;
    auto& loader = XmlCfgLoader::instance();
    // The loader is a shared instance that may still hold rows from another test; a null reader
    // must leave it empty, as the check on m_cfgs shows.
    EXPECT_FALSE(loader.Initialize(nullptr));
    EXPECT_TRUE(cap.Contains("can not find XmlDocument.--KD"));
    EXPECT_TRUE(loader.m_cfgs.empty());

    // In the first case row 2 lacks max_bonus, so loading stops there: id 1 is kept and the good
    // row 3 is not reached. In the last case the repeat of id 1 is skipped and loading goes on,
    // leaving ids 1 and 4 and a result of true.
    struct Case {
        const char* rows;
        bool ok;
        size_t kept;
        const char* logged;
    } cases[] = {
        {R"(<item id="1" min_bonus="1" max_bonus="2"/><item id="2" min_bonus="3"/><item id="3" min_bonus="1" max_bonus="2"/>)",
         false, 1, "Config table flash_fish, row 2: field max_bonus, value is \"\": attribute is missing"},
        {R"(<item id="1" min_bonus="1" max_bonus="9999999999"/>)", false, 0,
         "Config table flash_fish, row 1: field max_bonus, value is \"9999999999\": out of range for int32"},
        {R"(<item id="1" min_bonus="1" max_bonus="2"/><item id="1" min_bonus="5" max_bonus="6"/><item id="4" min_bonus="1" max_bonus="2"/>)",
         true, 2, "Config table flash_fish, row 2: repeated id 1; the first row is kept"},
    };
    for (const auto& c : cases) {
        // Without this, a message captured in an earlier case could satisfy the check for this
        // one.
        cap.Clear();
        auto reader = XmlCfgUtil::CreateReader(std::string("<root>") + c.rows + "</root>");
        EXPECT_EQ(loader.Initialize(reader.get()), c.ok) << c.rows;
        EXPECT_EQ(loader.m_cfgs.size(), c.kept) << c.rows;
        EXPECT_TRUE(cap.Contains(c.logged)) << c.rows;
    }
    // Relies on the last case still being loaded: the first row for id 1 has min_bonus 1, the
    // repeated one 5.
    EXPECT_EQ(loader.GetBonusRange(1)->min_bonus, 1);
}

TEST(FishTransformCfg, PairsDirectlyUnderRoot) {
    auto doc = engine::XmlDocument::Parse(
        R"(<root><item id="5" transformid="50"/><group><item id="6" transformid="60"/></group><item id="7" transformid="70"/></root>)");
    client::FishTransformCfg cfg;
    EXPECT_TRUE(cfg.LoadFromDoc(*doc));
    ASSERT_EQ(cfg.m_pairs.size(), 2u);
    EXPECT_TRUE(cfg.HasTransform(5));
    EXPECT_TRUE(cfg.HasTransform(7));
    // Item 6 sits inside a group element rather than directly under the root, so it is not loaded.
    EXPECT_FALSE(cfg.HasTransform(6));
    // 50 is the transformid of item 5; the lookup goes by id, not by the paired value.
    EXPECT_FALSE(cfg.HasTransform(50));

    auto bad = engine::XmlDocument::Parse(R"(<root><item id="8" transformid="80"/><item id="9"/></root>)");
    LogCapture cap;
    EXPECT_FALSE(cfg.LoadFromDoc(*bad));
    // Row 8 came before the faulty row and survives, although the load as a whole returned false.
    EXPECT_TRUE(cfg.HasTransform(8));
    EXPECT_TRUE(cap.Contains("row 2: field transformid, value is \"\": attribute is missing"));
}

TEST(IOSDeviceTypeCfgItem, RowsKeyedByDeviceType) {
    auto doc = engine::XmlDocument::Parse(
        R"(<root><item device_type="iPhone8,1" level="1"/><item device_type="iPad7,5" level="3"/></root>)");
    // The key is the full device_type text, comma included.
    client::ConfigFile<client::IOSDeviceTypeCfgItem> file(doc.get());
    ASSERT_NE(file.GetItem("iPad7,5"), nullptr);
    EXPECT_EQ(file.GetItem("iPad7,5")->level, 3);
    EXPECT_EQ(file.GetItem("iPhone8,1")->level, 1);
}

TEST(StringExt, NullOrEmpty) {
    // The cast picks the C-string overload, since a bare nullptr does not name a type.
    EXPECT_TRUE(client::StringExt::IsNullOrEmpty(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(client::StringExt::IsNullOrEmpty(""));
    EXPECT_TRUE(client::StringExt::IsNullOrEmpty(std::optional<std::string>()));
    EXPECT_TRUE(client::StringExt::IsNullOrEmpty(std::string()));
    // Whitespace counts as content; nothing is trimmed before the check.
    EXPECT_FALSE(client::StringExt::IsNullOrEmpty(" "));
    EXPECT_FALSE(client::StringExt::IsNullOrEmpty(std::string("a")));
}
