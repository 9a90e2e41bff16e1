/*
 * Drives the festival fish configuration through process-wide hooks: one stub hands over the flag
 * JSON, another records script calls, and a ScopedTables supplies the monster catalogue. A fixture
 * test calls SetUpFlags first, because it installs the stubs and then loads both singletons from
 * them. Most then add replacement rows and look at which monster changed. The singletons outlive a
 * test, so the tear-down takes hooks and rows away again.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CfgTestTables.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/config/FestivalFishCfg.h"
#include "support/LogCapture.h"

using client::ArcadeMonsterCfg;
using client::FestivalFishCfg;
using client::FestivalInfo;
using client::FishIconCfgItem;
using testsupport::LogCapture;

namespace {

// Flags from the given JSON text and two monsters (1 and 2) in the catalogue.
class FestivalTest : public ::testing::Test {
protected:
    // Passing std::nullopt plays a missing resource. The hooks and the monster table must be in
    // place before the two singletons are initialised below, since that is when they are read.
    void SetUpFlags(const std::optional<std::string>& json) {
        FestivalInfo::s_loadResourceText = [json](const std::string& name) {
            return name == "festivalFishInfo" ? json : std::nullopt;
        };
        FestivalFishCfg::s_callLua = [this](const std::string& fn, const engine::ValueList& args) {
            calls.push_back(fn + "(" + args.at(0).ToString() + "," + args.at(1).ToString() + ")");
        };
        tables.Essential(
            "monsterCfg",
            R"(<root><item id="1" prefab="10" icon="a"/><item id="2" prefab="20" icon="b"/></root>)");
        ArcadeMonsterCfg::instance().Initialize();
        FestivalFishCfg::instance().Init();
    }
    // Gives each of the two festivals one row aimed at a different monster, so the monster that
    // changed tells which festival was applied: prefab 110 on monster 1, or 220 on monster 2.
    void AddRows(FestivalFishCfg& cfg) {
        cfg.AddCfgItem(cfg.m_midAutumnCfgs, FishIconCfgItem{1, "月饼鱼", 110, "moon_icon"});
        cfg.AddCfgItem(cfg.m_christmasCfgs, FishIconCfgItem{2, "圣诞鱼", 220, "xmas_icon"});
    }
    // The script hook captures this fixture, so it must be dropped before the fixture dies;
    // otherwise the static would keep a dangling pointer.
    void TearDown() override {
        FestivalInfo::s_loadResourceText = nullptr;
        FestivalFishCfg::s_callLua = nullptr;
        FestivalFishCfg::instance().ClearCfgs();
    }

    cfgtest::ScopedTables tables;
    std::vector<std::string> calls;
};

}  // namespace

// Both flags are 1, yet only the mid-autumn row is applied: monster 1 goes from prefab 10 to 110
// while monster 2 keeps 20.
TEST_F(FestivalTest, MidAutumnWinsOverChristmasInBothSwitches) {
    SetUpFlags(R"({"MidAutumn":1,"Christmas":1,"SpringFestival":0})");
    auto& cfg = FestivalFishCfg::instance();
    AddRows(cfg);
    LogCapture cap;
    cfg.CheckFestivalModel();
    EXPECT_TRUE(
        cap.Contains("检测鱼资源 buildMidAutumnAssetBundle = True, buildChristmasAssetBundle = True, "
                     "buildSpringFestivalAssetBundle = False"));
    EXPECT_EQ(ArcadeMonsterCfg::instance().GetMonsterCfgById(1)->prefabId, 110);
    EXPECT_EQ(ArcadeMonsterCfg::instance().GetMonsterCfgById(1)->iconSpr, "moon_icon");
    EXPECT_EQ(ArcadeMonsterCfg::instance().GetMonsterCfgById(2)->prefabId, 20);
    cfg.CheckBigAwardSpr();
    EXPECT_TRUE(cap.Contains("检测鱼爆大奖icon buildMidAutumnAssetBundle = True"));
    // Comparing the whole list also proves that the Christmas row caused no script call.
    EXPECT_EQ(calls, (std::vector<std::string>{"BigAwardMgr.ChangeMonsterIconById(1,moon_icon)"}));
}

// A flag is on for the number 1 or the text "1". The number 2 counts as off, and so does the
// absent SpringFestival.
TEST_F(FestivalTest, OnlyOneIsOnAndTablesRefuseRepeatedIds) {
    SetUpFlags(R"({"MidAutumn":2,"Christmas":"1"})");
    auto& cfg = FestivalFishCfg::instance();
    EXPECT_FALSE(cfg.buildMidAutumnAssetBundle());
    EXPECT_TRUE(cfg.buildChristmasAssetBundle());
    EXPECT_FALSE(cfg.buildSpringFestivalAssetBundle());
    AddRows(cfg);
    LogCapture cap;
    // Id 2 is already in the Christmas table, so this row is logged and refused. The checks below
    // find prefab 220 from the first row and a single id in the walk.
    cfg.AddCfgItem(cfg.m_christmasCfgs, FishIconCfgItem{2, "again", 1, "x"});
    EXPECT_TRUE(cap.Contains("FestivalFishItemCfg has contain id:2,name:again"));
    cfg.SwitchToChristmas();
    EXPECT_EQ(ArcadeMonsterCfg::instance().GetMonsterCfgById(2)->prefabId, 220);
    std::vector<int> ids;
    cfg.WalkChristmasCfg([&](FishIconCfgItem& r) { ids.push_back(r.id); });
    EXPECT_EQ(ids, std::vector<int>{2});
}

// Initialize still runs the festival check, as the log line shows, but has no rows left to apply,
// so monster 1 stays at prefab 10 although MidAutumn is on.
TEST_F(FestivalTest, InitializeWithEmptyTablesChangesNoMonster) {
    SetUpFlags(R"({"MidAutumn":1})");
    auto& cfg = FestivalFishCfg::instance();
    AddRows(cfg);
    LogCapture cap;
    cfg.Initialize();  // empties the tables first
    EXPECT_TRUE(cap.Contains("检测鱼资源 buildMidAutumnAssetBundle = True"));
    EXPECT_EQ(ArcadeMonsterCfg::instance().GetMonsterCfgById(1)->prefabId, 10);
    EXPECT_TRUE(cfg.m_midAutumnCfgs.empty());
}

TEST_F(FestivalTest, MissingOrBadResourceMeansNoFestival) {
    for (auto json : {std::optional<std::string>(), std::optional<std::string>("{oops")}) {
        {
            // This capture covers only the load and ends with its block, so the one below starts
            // empty and counts what the flag getters log.
            LogCapture load;
            SetUpFlags(json);
            EXPECT_TRUE(load.Contains("festivalFishInfo: ")) << json.value_or("(missing)");
        }
        LogCapture cap;
        auto& cfg = FestivalFishCfg::instance();
        EXPECT_FALSE(cfg.buildMidAutumnAssetBundle());
        EXPECT_FALSE(cfg.buildChristmasAssetBundle());
        EXPECT_EQ(cap.Count("festivalFishInfo: "), 0u);  // read once, not again at every flag
    }
}

TEST_F(FestivalTest, SettersWriteTheFileForTheNextBuildOnly) {
    SetUpFlags(R"({"MidAutumn":1})");
    // The process id in the folder name keeps test runs going on at the same time apart.
    auto dir = std::filesystem::temp_directory_path() / ("festival_" + std::to_string(::getpid()));
    FestivalInfo::s_dataFolder = dir.string();
    auto& cfg = FestivalFishCfg::instance();
    cfg.buildChristmasAssetBundle(true);
    EXPECT_TRUE(cfg.buildMidAutumnAssetBundle());  // the running client keeps what it loaded
    EXPECT_FALSE(cfg.buildChristmasAssetBundle());
    auto written =
        client::JsonPathHelper::Parse(cfgtest::ReadText((dir / "Resources/festivalFishInfo.json").string()));
    // Switching Christmas on writes MidAutumn as 0 although it was loaded as 1: the file gets one
    // festival at a time.
    EXPECT_EQ(written, client::JsonPathHelper::Parse(R"({"MidAutumn":0,"Christmas":1,"SpringFestival":0})"));
    cfg.ResetFestivalInfo();
    written =
        client::JsonPathHelper::Parse(cfgtest::ReadText((dir / "Resources/festivalFishInfo.json").string()));
    EXPECT_EQ(written["Christmas"], 0);
    // The fixture's tear-down does not touch this static, so the test must clear it itself or
    // later tests would inherit the deleted folder.
    FestivalInfo::s_dataFolder.clear();
    std::filesystem::remove_all(dir);
}

TEST(FishIconCfgItem, ReadsItsItem) {
    auto r = client::XmlCfgUtil::CreateReader(R"(<root><item id="5" name="n" prefab="9"/></root>)");
    // Steps to the first item and stops there, because ParseXml reads from the node the reader
    // stands on.
    while (r->Read() && client::XmlCfgUtil::IsNotItem(*r)) {
    }
    FishIconCfgItem row;
    row.ParseXml(*r);
    EXPECT_EQ(row.id, 5);
    EXPECT_EQ(row.name, "n");
    EXPECT_EQ(row.prefabId, 9);
    // The item names no icon, so the row falls back to this default.
    EXPECT_EQ(row.iconSpr, "fishicon_013");
}
