/*
 * Loads the monster table from the sample file or from inline XML and checks lookups, defaults,
 * fault handling, edits and export. The table lives in one shared instance, so a test first
 * supplies its text through a ScopedTables object and then calls Load, which initializes that
 * instance again. Single rows are parsed apart from the table with ParseRow. Faults are observed
 * through a log capture, because loading reports them there and keeps the rows read so far.
 */
#include <gtest/gtest.h>

#include "CfgTestTables.h"
#include "engine/assets/XmlDocument.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "support/LogCapture.h"

using client::ArcadeMonsterCfg;
using client::ArcadeMonsterCfgItem;
using client::DeadRoteType;
using client::SpecialFishType;
using testsupport::LogCapture;

namespace {

// A null text means the caller has already supplied the table, as the sample tests do. The result
// refers to the shared instance, so the next Load replaces the rows behind it.
ArcadeMonsterCfg& Load(cfgtest::ScopedTables& tables, const std::string* text) {
    if (text) tables.Essential("monsterCfg", *text);
    ArcadeMonsterCfg::instance().Initialize();
    return ArcadeMonsterCfg::instance();
}

ArcadeMonsterCfgItem ParseRow(const std::string& attrs) {
    auto r = client::XmlCfgUtil::CreateReader("<root><item " + attrs + "/></root>");
    // Advances past nodes that are not an item, such as the root element. Read is tested first, so
    // the loop also ends when the input runs out.
    while (r->Read() && client::XmlCfgUtil::IsNotItem(*r)) {
    }
    ArcadeMonsterCfgItem row;
    row.ParseXml(*r);
    return row;
}

}  // namespace

TEST(ArcadeMonsterCfg, LoadsTheSampleCatalogue) {
    cfgtest::ScopedTables tables;
    tables.EssentialFromSample("monsterCfg");
    auto& cfg = Load(tables, nullptr);
    ASSERT_EQ(cfg.AllMonsterCfg().size(), 10u);
    struct Kind {
        std::int32_t id;
        SpecialFishType type;
    } kinds[] = {{1001, SpecialFishType::Fish_Ice},      {1002, SpecialFishType::Fish_Lightning},
                 {1003, SpecialFishType::Fish_HeiDong},  {1004, SpecialFishType::Fish_Bomb},
                 {10010, SpecialFishType::Fish_BigBoss}, {20, SpecialFishType::Fish_King},
                 {30, SpecialFishType::Fish_Scattering}, {1, SpecialFishType::Fish_Common}};
    for (const auto& k : kinds) {
        auto* row = cfg.GetMonsterCfgById(k.id);
        // This has to be an assertion that ends the test, since the next line dereferences the
        // row.
        ASSERT_NE(row, nullptr) << k.id;
        EXPECT_EQ(row->fish_type, k.type) << k.id;
    }
    EXPECT_TRUE(ArcadeMonsterCfg::IsIceFish(1001));
    EXPECT_TRUE(ArcadeMonsterCfg::IsLightningFish(1002));
    EXPECT_TRUE(ArcadeMonsterCfg::IsHeiDongFish(1003));
    EXPECT_TRUE(ArcadeMonsterCfg::IsBombFish(1004));
    EXPECT_TRUE(ArcadeMonsterCfg::IsBigBoss(10010));
    EXPECT_TRUE(ArcadeMonsterCfg::IsFishKing(20));
    EXPECT_TRUE(ArcadeMonsterCfg::IsScatteringFish(30));
    EXPECT_TRUE(ArcadeMonsterCfg::IsNormalFish(2));
    EXPECT_FALSE(ArcadeMonsterCfg::IsNormalFish(1002));
    // An id without a row answers false to a kind query, while the lookup below gives null.
    EXPECT_FALSE(ArcadeMonsterCfg::IsLightningFish(999));
    EXPECT_EQ(cfg.GetMonsterCfgById(999), nullptr);
    EXPECT_EQ(cfg.GetMaxMonsterId(), 10010);

    auto* dragon = cfg.GetMonsterCfgById(10010);
    EXPECT_EQ(dragon->name, "神龙");
    EXPECT_EQ(dragon->bonus, 300);
    EXPECT_EQ(dragon->flyCoinNum, 10);
    EXPECT_EQ(dragon->bonus_interval, (std::vector<std::int32_t>{200, 300, 500}));
    EXPECT_EQ(dragon->dead_scale, 3);
    EXPECT_EQ(dragon->dead_shake_camera, "boss_die");
    // Animation settings come back as text, even for a number, and an absent member gives nullopt
    // rather than an empty string.
    EXPECT_EQ(dragon->GetAnimationCfg("dead_move_dis"), "3");
    EXPECT_EQ(dragon->GetAnimationCfg("nope"), std::nullopt);
    EXPECT_TRUE(dragon->is_show_born_effect);
    EXPECT_EQ(dragon->born_scale_duration, 2);
    EXPECT_EQ(dragon->mode_rotate_ex, engine::Vector3(0, 0, 15));
    EXPECT_EQ(dragon->deadRoteType, DeadRoteType::None);
    auto* bomb = cfg.GetMonsterCfgById(1004);
    EXPECT_EQ(bomb->dead_effect, 314);
    EXPECT_TRUE(bomb->is_show_dipear_effect);
    EXPECT_EQ(bomb->dispear_alpha_duration, 1);
    EXPECT_EQ(cfg.GetMonsterCfgById(1)->ui_mode_scale, engine::Vector3(80, 80, 80));
}

TEST(ArcadeMonsterCfg, DefaultsOfAbsentAttributes) {
    // The malformed and empty values are deliberate. Of the four parts of mode_rotate the first
    // three are kept, while the two parts of mode_scale give a zero vector. The empty
    // bonus_interval leaves the field unset instead of holding an empty list.
    auto row = ParseRow(R"(id="5" mode_scale="2,3" bonus_interval="" mode_rotate="1,2,3,4")");
    EXPECT_EQ(row.fish_type, SpecialFishType::Fish_Common);
    EXPECT_EQ(row.deadRoteType, DeadRoteType::RoteX);
    EXPECT_FLOAT_EQ(row.deadTime, 1.5f);
    EXPECT_EQ(row.flyCoinNum, 2);
    EXPECT_EQ(row.prefabId, -1);
    EXPECT_EQ(row.iconSpr, "fishicon_013");
    EXPECT_EQ(row.cluster, "[1]");
    EXPECT_EQ(row.max_iconeffectcount, 5);
    EXPECT_EQ(row.bodySize, 1);
    EXPECT_EQ(row.dead_scale, 1);
    EXPECT_FALSE(row.bonus_interval);
    EXPECT_FALSE(row.anim_cfg);
    EXPECT_EQ(row.mode_scale, engine::Vector3(0, 0, 0));  // two parts: zero, not (1, 1, 1)
    EXPECT_EQ(row.mode_rotate, engine::Vector3(1, 2, 3));
    EXPECT_EQ(row.ui_mode_scale, engine::Vector3(1, 1, 1));
    // The kind may also be given by number: 7 stands for Fish_Bomb.
    EXPECT_EQ(ParseRow(R"(fish_type="7" dead_rotetype="RoteZ")").fish_type, SpecialFishType::Fish_Bomb);
}

TEST(ArcadeMonsterCfg, BadRowsStopTheTableAndKeepEarlierRows) {
    struct Case {
        const char* badRow;
        const char* logged;
    } cases[] = {
        {R"(<item id="2" bonus="3000000000"/>)",
         "Config table monsterCfg, row 2: field bonus, value is \"3000000000\": out of range for int32"},
        {R"(<item id="2" deadtime="slow"/>)",
         "Config table monsterCfg, row 2: field deadtime, value is \"slow\""},
        {R"(<item id="2" bonus_interval="1,,3"/>)", "Config table monsterCfg, row 2: field bonus_interval"},
        {R"(<item id="2" anim_cfg='{"dead_effect":5}'/>)",
         "Config table monsterCfg, row 2: anim_cfg member dead_effect"},
        {R"(<item id="2" mode_scale="1,x,1"/>)", "Config table monsterCfg, row 2: field mode_scale"},
    };
    for (const auto& c : cases) {
        cfgtest::ScopedTables tables;
        // The bad row sits between two good ones. Row 1 must survive and row 3 must not be
        // reached, so the size is 1; skipping just the bad row would give 2.
        std::string text = std::string(R"(<root><item id="1"/>)") + c.badRow + R"(<item id="3"/></root>)";
        // The capture has to exist before Load, because the fault is logged while the table is
        // being read.
        LogCapture cap;
        auto& cfg = Load(tables, &text);
        EXPECT_EQ(cfg.AllMonsterCfg().size(), 1u) << c.badRow;
        EXPECT_NE(cfg.GetMonsterCfgById(1), nullptr);
        EXPECT_TRUE(cap.Contains(c.logged)) << c.badRow;
    }
}

TEST(ArcadeMonsterCfg, UnknownKindIsLoggedAndRowKept) {
    cfgtest::ScopedTables tables;
    // An unknown kind name, unlike a malformed number, does not stop the table: row 1 stays with
    // the default Fish_Common. The repeated id 2 is logged and dropped. It names no kind, so
    // finding Fish_Ice under id 2 later proves that the first row was kept.
    std::string text = R"(<root><item id="1" fish_type="Fish_Shark"/><item id="2" fish_type="Fish_Ice"/>
        <item id="2" name="again"/></root>)";
    LogCapture cap;
    auto& cfg = Load(tables, &text);
    ASSERT_EQ(cfg.AllMonsterCfg().size(), 2u);
    EXPECT_EQ(cfg.GetMonsterCfgById(1)->fish_type, SpecialFishType::Fish_Common);
    EXPECT_TRUE(cap.Contains("Config table monsterCfg, row id 1: field fish_type, value is \"Fish_Shark\""));
    EXPECT_TRUE(cap.Contains("monsterCfg has contain id:2,name:again"));
    EXPECT_EQ(cfg.GetMonsterCfgById(2)->fish_type, SpecialFishType::Fish_Ice);
}

TEST(ArcadeMonsterCfg, FestivalSwitchSortAndRemove) {
    cfgtest::ScopedTables tables;
    std::string text = R"(<root><item id="7" prefab="70" icon="a"/><item id="3" prefab="30" icon="b"/>
        <item id="-4"/></root>)";
    auto& cfg = Load(tables, &text);
    cfg.ChangeMonsterPrefabAndIconById(7, 700, "x");
    cfg.ChangeMonsterPrefabById(3, 300);
    // No row has id 99, so this call must pass without effect.
    cfg.ChangeMonsterPrefabById(99, 1);
    EXPECT_EQ(cfg.GetMonsterCfgById(7)->GetMonsterPrefabId(0), 700);
    EXPECT_EQ(cfg.GetMonsterCfgById(7)->iconSpr, "x");
    // The reset brings back the loaded values for both kinds of change: 700 returns to 70 with
    // icon "a", and 300 returns to 30.
    cfg.ResetMonsterPrefabAndIcon();
    EXPECT_EQ(cfg.GetMonsterCfgById(7)->prefabId, 70);
    EXPECT_EQ(cfg.GetMonsterCfgById(7)->iconSpr, "a");
    EXPECT_EQ(cfg.GetMonsterCfgById(3)->prefabId, 30);

    // Kept to show that sorting changes the walking order but not the address of a row, so
    // pointers held by callers stay valid.
    auto* row3 = cfg.GetMonsterCfgById(3);
    cfg.Sort();
    std::vector<int> order;
    cfg.WalkCfg([&](ArcadeMonsterCfgItem& r) { order.push_back(r.id); });
    EXPECT_EQ(order, (std::vector<int>{-4, 3, 7}));
    EXPECT_EQ(cfg.GetMonsterCfgById(3), row3);
    // An empty callback is accepted and does nothing.
    cfg.WalkCfg(nullptr);
    cfg.RemoveCfgItem(7);
    // Removing an id that is already gone is harmless. The maximum follows the removals: 7 gives
    // way to 3, and then to 0, because -4 does not count as a maximum.
    cfg.RemoveCfgItem(7);
    EXPECT_EQ(cfg.GetMaxMonsterId(), 3);
    cfg.RemoveCfgItem(3);
    EXPECT_EQ(cfg.GetMaxMonsterId(), 0);  // only a negative id left
}

TEST(ArcadeMonsterCfg, SaveToXmlWritesEveryColumnAndReadsBackEqual) {
    cfgtest::ScopedTables tables;
    tables.EssentialFromSample("monsterCfg");
    auto& cfg = Load(tables, nullptr);
    engine::XmlDocument out;
    auto root = out.Doc().append_child("root");
    cfg.WalkCfg([&](ArcadeMonsterCfgItem& r) { r.SaveToXml(root.append_child("item")); });
    auto text = out.ToText();
    auto reader = client::XmlCfgUtil::CreateReader(text);
    std::vector<ArcadeMonsterCfgItem> back;
    // The callback runs with the reader standing on an item, so the new row can parse itself in
    // place.
    client::XmlCfgUtil::ReadItems(*reader, "copy", [&](int) {
        back.emplace_back();
        back.back().ParseXml(*reader);
    });
    // Ends the test on a mismatch, because the loop below indexes the copied rows by position.
    // That comparison also relies on WalkCfg having written the rows in the order in which
    // AllMonsterCfg iterates them.
    ASSERT_EQ(back.size(), cfg.AllMonsterCfg().size());
    size_t i = 0;
    for (auto& [id, row] : cfg.AllMonsterCfg()) {
        EXPECT_TRUE(back[i] == *row) << "row " << id;
        ++i;
    }
    // The vibration value keeps its own column name.
    EXPECT_STREQ(root.find_child_by_attribute("item", "id", "20").attribute("Vibrate").value(), "1");
    EXPECT_FALSE(root.first_child().attribute("shake_camera_res"));
}

TEST(ArcadeMonsterCfg, DictionaryOfColumns) {
    auto row =
        ParseRow(R"(id="9" fish_type="Fish_Bomb" bonus_interval="1,2" mode_scale="1,2,3" Vibrate="2")");
    auto d = row.GetDicFromMonsterCfgItem();
    // The dictionary keeps column order. Sorted by name, "anim_cfg" would come before "id".
    EXPECT_EQ(d.begin().key(), "id");
    EXPECT_EQ(d["id"], 9);
    EXPECT_EQ(d["fish_type"], "Fish_Bomb");
    EXPECT_EQ(d["dead_rotetype"], "RoteX");
    // Value shapes differ by column: an integer list becomes a JSON array, a vector stays
    // comma-separated text, a kind is written by its name, and the absent anim_cfg appears as an
    // empty string instead of being left out.
    EXPECT_EQ(d["bonus_interval"], client::JsonPathHelper::Json::array({1, 2}));
    EXPECT_EQ(d["mode_scale"], "1,2,3");
    EXPECT_EQ(d["Vibrate"], 2);
    EXPECT_EQ(d["anim_cfg"], "");
}
