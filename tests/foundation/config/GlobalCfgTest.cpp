/*
 * Loads the global_cfg table from memory and checks how its rows become typed parameter groups. A
 * test makes a ScopedTables, fills it or leaves it empty, and calls Load, which empties the
 * process-wide instance and reads the table again. Known keys fill the groups, while GetRow still
 * gives a row's raw text. The later tests separate four cases that end differently: a missing
 * member, a missing row, a bad value and a missing table.
 */
#include <gtest/gtest.h>

#include "CfgTestTables.h"
#include "foundation/config/GlobalCfg.h"
#include "support/LogCapture.h"

using client::FlyCoinType;
using client::GlobalCfg;
using testsupport::LogCapture;

namespace {

// A fresh table loaded from the given text (the instance is process-wide).
GlobalCfg& Load(cfgtest::ScopedTables& tables, const std::string* text) {
    // A null text leaves the tables as the caller arranged them, either with the sample already in
    // place or with no table.
    if (text) tables.Essential("global_cfg", *text);
    // Assigning a new object clears what an earlier test loaded. The address stays the same, so a
    // reference from a former call sees the new contents.
    GlobalCfg::instance() = GlobalCfg();
    GlobalCfg::instance().InitCfg();
    return GlobalCfg::instance();
}

std::string Table(const std::string& rows) {
    return "<root>" + rows + "</root>";
}

}  // namespace

TEST(GlobalCfg, LoadsTheSampleTableIntoItsGroups) {
    cfgtest::ScopedTables tables;
    tables.EssentialFromSample("global_cfg");
    auto& g = Load(tables, nullptr);
    EXPECT_EQ(g.bomb_fish_shake_camera_id, "bomb_explode");
    // The groups are held by pointer, so this must stop the test before the lines below
    // dereference a null one.
    ASSERT_TRUE(g.m_black_fish_shake_camera);
    EXPECT_EQ(g.m_black_fish_shake_camera->create, "black_hole_open");
    EXPECT_EQ(g.m_black_fish_shake_camera->destroy, "black_hole_close");
    EXPECT_FLOAT_EQ(g.m_move_to_speed, 0.15f);
    EXPECT_FLOAT_EQ(g.m_rotate_angle, 3);
    ASSERT_TRUE(g.m_bomb_eff_param);
    EXPECT_FLOAT_EQ(g.m_bomb_eff_param->sectionTwoScale, 2.5f);
    EXPECT_EQ(g.fly_coin_type, FlyCoinType::Coin);
    EXPECT_FLOAT_EQ(g.m_fly_coin_param->time_inverval, 0.05f);
    EXPECT_FLOAT_EQ(g.m_fish_hit_mat_param->shader_anichange2, 0.8f);
    EXPECT_FLOAT_EQ(g.m_special_net->bomb, 320);
    EXPECT_FLOAT_EQ(g.m_special_net->black, 450);
    EXPECT_FLOAT_EQ(g.m_special_show_score_param->show_time, 2);
    EXPECT_EQ(g.m_lightning_fish_param->idle_name, "idle_lightning");
    EXPECT_FLOAT_EQ(g.m_lightning_fish_param->idle_speed, 1.5f);
    ASSERT_TRUE(g.GetRow("gray_cam"));
    // GetRow returns the attribute's text unconverted, and null for a key the table does not have.
    EXPECT_EQ(g.GetRow("gray_cam")->value, "0");
    EXPECT_EQ(g.GetRow("nope"), nullptr);
}

TEST(GlobalCfg, MissingMembersAndRows) {
    cfgtest::ScopedTables tables;
    // The JSON attributes stand in single quotes so that their own double quotes need no escaping
    // in the XML.
    std::string text = Table(R"(<item key="special_show_score_param" value='{"start_scale":"0.7"}'/>
        <item key="black_hole_param" value="{}"/>
        <item key="fly_coin_type" value="Particle"/>
        <item key="lightning_fish_param" value='{"idle_speed":2}'/>
        <item key="custom_row" value="abc"/>)");
    auto& g = Load(tables, &text);
    // A member missing from the JSON object reads as "0", not as the constructor value.
    EXPECT_FLOAT_EQ(g.m_special_show_score_param->start_scale, 0.7f);
    EXPECT_EQ(g.m_special_show_score_param->show_time, 0);
    EXPECT_EQ(g.m_special_show_score_param->scale_factor, 0);
    // The black_hole_param object is empty here, yet these two come out as 0.1 and 2, not as 0
    // like the members above.
    EXPECT_FLOAT_EQ(g.m_move_to_speed, 0.1f);
    EXPECT_FLOAT_EQ(g.m_rotate_angle, 2);
    EXPECT_EQ(g.fly_coin_type, FlyCoinType::Particle);
    // The "0" for a missing member holds for text members too, so the name is "0" and not empty.
    EXPECT_EQ(g.m_lightning_fish_param->idle_name, "0");
    // A missing row leaves the group at its constructor values.
    ASSERT_TRUE(g.m_special_net);
    EXPECT_EQ(g.m_special_net->bomb, 0);
    ASSERT_TRUE(g.m_black_fish_shake_camera);
    EXPECT_EQ(g.m_black_fish_shake_camera->create, "");
    // A plain value without a row stays unset, whereas the groups above exist even when their row
    // is missing.
    EXPECT_FALSE(g.bomb_fish_shake_camera_id);
    EXPECT_EQ(g.GetRow("custom_row")->value, "abc");
}

// Each bad row is logged with its key and does not stop the load, so the good fly_coin_param row
// after them still arrives.
TEST(GlobalCfg, BadValuesAreLoggedAndSkipped) {
    cfgtest::ScopedTables tables;
    std::string text = Table(R"(<item key="special_net" value='{"bomb":"wide","black":3}'/>
        <item key="bomb_eff_param" value='{"sectionSpan":'/>
        <item key="fly_coin_type" value="particle"/>
        <item key="fly_coin_param" value='{"time_inverval":0.25}'/>
        <item key="special_net" value='{"bomb":1}'/>)");
    LogCapture cap;
    auto& g = Load(tables, &text);
    EXPECT_TRUE(cap.Contains("Config table global_cfg, key special_net: field bomb, value is \"wide\""));
    EXPECT_TRUE(cap.Contains("Config table global_cfg, key bomb_eff_param: not a JSON text"));
    // Type names are matched with their case: "Particle" is accepted in the test above, "particle"
    // is not, and the type stays Coin.
    EXPECT_TRUE(cap.Contains("Config table global_cfg, key fly_coin_type: \"particle\" is no fly-coin type"));
    EXPECT_TRUE(cap.Contains("Config table global_cfg has the key special_net twice"));
    EXPECT_EQ(g.fly_coin_type, FlyCoinType::Coin);
    // It is 0 and not 1, so the second special_net row did not replace the first.
    EXPECT_EQ(g.m_special_net->bomb, 0);                        // defaults after the bad value
    EXPECT_FLOAT_EQ(g.m_fly_coin_param->time_inverval, 0.25f);  // later rows still load
}

// Without the table even the groups are null, unlike a table that merely lacks a row, so code
// using a group has to allow for both.
TEST(GlobalCfg, MissingTableChangesNothing) {
    cfgtest::ScopedTables tables;
    auto& g = Load(tables, nullptr);
    EXPECT_FALSE(g.m_special_net);
    EXPECT_TRUE(g.m_rows.empty());
}
