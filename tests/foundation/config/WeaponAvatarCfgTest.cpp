/*
 * Checks the avatar, weapon and weapon resource tables, which live in singletons filled by Init
 * from the essential bundle. A test first registers its XML through ScopedTables, then calls Init,
 * then queries; reversing the first two steps would load without the test's data. The tests also
 * separate two kinds of bad input: a malformed list or colour is logged and its row kept, while a
 * missing or non-integer required column ends the load at that row.
 */
#include <gtest/gtest.h>

#include "CfgTestTables.h"
#include "foundation/config/AvatarCfg.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/config/WeaponResCfg.h"
#include "support/LogCapture.h"

using client::AvatarCfg;
using client::WeaponCfg;
using client::WeaponResCfg;
using testsupport::LogCapture;

namespace {

// Registers the three sample tables and loads the singletons from them. The caller passes in
// `tables` so that the registration lasts for the whole test rather than ending with this helper.
void LoadSamples(cfgtest::ScopedTables& tables) {
    tables.EssentialFromSample("avatarMainCfg");
    tables.EssentialFromSample("weaponCfg");
    tables.EssentialFromSample("weaponResCfg");
    AvatarCfg::instance().Init();
    // The singleton outlives a test, so it is replaced by a default-constructed one to start the
    // lookup without rows from an earlier test.
    WeaponCfg::instance() = WeaponCfg();
    WeaponCfg::instance().Init();
    WeaponResCfg::instance().Init();
}

}  // namespace

TEST(AvatarCfg, LoadsAvatarsWithSkillsAndFactors) {
    cfgtest::ScopedTables tables;
    LoadSamples(tables);
    auto& avatars = AvatarCfg::instance();
    ASSERT_EQ(avatars.GetAvatarCfgs().size(), 3u);
    auto* frost = avatars.GetAvatarCfgByAvatarId(2);
    ASSERT_NE(frost, nullptr);
    EXPECT_EQ(frost->name, "冰霜炮");
    EXPECT_EQ(frost->skillIdList, (std::vector<std::int32_t>{101, 102}));
    EXPECT_FLOAT_EQ(frost->GetFieldValue("exp_add"), 0.05f);
    EXPECT_FLOAT_EQ(frost->GetFieldValue("item_ice_duration"), 2);
    EXPECT_EQ(frost->GetFieldValue("name"), 0);  // not a float column
    // An unknown column gives the same 0 as a column that is not a float, so the result alone
    // cannot tell an absent field from a zero one.
    EXPECT_EQ(frost->GetFieldValue("missing"), 0);
    EXPECT_EQ(avatars.GetAvatarCfgByAvatarId(3), nullptr);
    EXPECT_EQ(avatars.GetAvatarSkillList(5), (std::vector<std::int32_t>{103, 104}));
    // Avatar 3 falls in the gap between ids 2 and 5; its skill list is empty, whereas the lookup
    // of the row itself gives null.
    EXPECT_TRUE(avatars.GetAvatarSkillList(3).empty());
    // Ids 1, 2 and 5: the highest id, not the number of rows.
    EXPECT_EQ(avatars.GetMaxAvatarId(), 5);
    std::vector<int> walked;
    avatars.WalkCfg([&](client::AvatarCfgItem& r) { walked.push_back(r.id); });
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 5}));
}

TEST(AvatarCfg, BadSkillListIsLoggedAndTheRowKept) {
    cfgtest::ScopedTables tables;
    // The list of row 1 breaks off after the comma. Its skills end up empty, and row 2 must still
    // load with its one skill.
    tables.Essential("avatarMainCfg",
                     R"(<root><item id="1" skill_id="[1,"/><item id="2" skill_id="[7]"/></root>)");
    LogCapture cap;
    AvatarCfg::instance().Init();
    EXPECT_TRUE(AvatarCfg::instance().GetAvatarSkillList(1).empty());
    EXPECT_EQ(AvatarCfg::instance().GetAvatarSkillList(2), (std::vector<std::int32_t>{7}));
    // This message names the row by its id, not by its position in the table as the messages for
    // rejected rows do.
    EXPECT_TRUE(cap.Contains("Config table avatarMainCfg, row id 1: field skill_id"));
}

TEST(WeaponCfg, PicksTheFirstRowCoveringTheBetMultiple) {
    cfgtest::ScopedTables tables;
    LoadSamples(tables);
    auto& weapons = WeaponCfg::instance();
    // A res of -1 means no row should match. The cases sit on both sides of each range edge, and
    // both ends are inclusive: for avatar 1, multiple 10 still gives 101 and 11 gives 102, 1000
    // still gives 103 and 1001 gives nothing. Multiple 0 lies below the lowest range, and avatar 9
    // has no row.
    struct Case {
        int avatar, multiple, res;
    } cases[] = {{1, 1, 101},    {1, 10, 101},  {1, 11, 102}, {1, 100, 102}, {1, 101, 103},
                 {1, 1000, 103}, {1, 1001, -1}, {1, 0, -1},   {2, 500, 201}, {9, 1, -1}};
    for (const auto& c : cases) {
        const auto* w = weapons.GetWeaponCfg(c.avatar, c.multiple);
        if (c.res < 0) {
            EXPECT_EQ(w, nullptr) << c.avatar << "x" << c.multiple;
            continue;
        }
        ASSERT_NE(w, nullptr) << c.avatar << "x" << c.multiple;
        EXPECT_EQ(w->resId, c.res) << c.avatar << "x" << c.multiple;
    }
    // Multiple 500 lies between 101 and 1000, which the cases above map to resource 103.
    const auto* top = weapons.GetWeaponCfg(1, 500);
    EXPECT_TRUE(top->target);
    EXPECT_TRUE(top->follow);
    EXPECT_EQ(top->net, 2);
    EXPECT_FLOAT_EQ(top->speed, 4.5f);
    const auto* frost = weapons.GetWeaponCfg(2, 1);
    EXPECT_EQ(frost->net, 1);  // no "net": 1
    EXPECT_FLOAT_EQ(frost->speed, 3.5f);
    EXPECT_TRUE(frost->freeze);
    const auto* laser = weapons.GetWeaponCfg(5, 1);
    EXPECT_EQ(laser->attack_type, 1);
    EXPECT_EQ(laser->lightning, 3);
    EXPECT_EQ(laser->through, 2);
}

TEST(WeaponCfg, FlagsAreTrueOnlyForOneAndABadRowStopsTheTable) {
    cfgtest::ScopedTables tables;
    tables.Essential("weaponCfg", R"(<root>
        <item avatar_id="1" xn_min="1" xn_max="5" target="2" burn="1" res="3"/>
        <item avatar_id="1" xn_min="3" xn_max="9" res="4"/>
        <item avatar_id="1" xn_min="10" xn_max="x" res="5"/>
        <item avatar_id="1" xn_min="20" xn_max="30" res="6"/></root>)");
    LogCapture cap;
    // Init runs on a fresh object, so the lookups below see the four rows of this test and none
    // from the samples.
    WeaponCfg::instance() = WeaponCfg();
    WeaponCfg::instance().Init();
    auto& weapons = WeaponCfg::instance();
    // Row 1 has target="2" and burn="1": a flag is true for 1, and another non-zero number does
    // not count as true.
    EXPECT_FALSE(weapons.GetWeaponCfg(1, 1)->target);
    EXPECT_TRUE(weapons.GetWeaponCfg(1, 1)->burn);
    EXPECT_EQ(weapons.GetWeaponCfg(1, 4)->resId, 3);  // overlapping: the earlier row
    // 7 is past the end of the first row (1 to 5), so the search goes on to the second (3 to 9).
    EXPECT_EQ(weapons.GetWeaponCfg(1, 7)->resId, 4);
    // The fourth row would cover 25, but it follows the faulty third row and is not loaded.
    EXPECT_EQ(weapons.GetWeaponCfg(1, 25), nullptr);
    EXPECT_TRUE(cap.Contains("Config table weaponCfg, row 3: field xn_max, value is \"x\": not an integer"));
}

TEST(WeaponResCfg, ResourcesByIdAndByAvatarWithTheirColour) {
    cfgtest::ScopedTables tables;
    LoadSamples(tables);
    auto& res = WeaponResCfg::instance();
    // The lookup takes an avatar id and a bet multiple and returns the resource row, here 501.
    auto* laser = res.GetWeaponResCfgByAvatarId(5, 10);
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->id, 501);
    EXPECT_EQ(laser->bullet_prefab, 751);
    EXPECT_FLOAT_EQ(laser->net_time, 0.8f);
    EXPECT_EQ(laser->shake_camera, "laser_fire");
    EXPECT_EQ(laser->skillWeaponColor, engine::Color(1, 0, 0, 1));  // opaque red
    EXPECT_EQ(res.GetWeaponResCfg(101)->shake_camera, "");
    EXPECT_EQ(res.GetWeaponResCfgByAvatarId(9, 1), nullptr);

    // The capture starts here, so the message checked below comes from this lookup and not from
    // loading.
    LogCapture cap;
    EXPECT_EQ(res.GetWeaponResCfg(999), nullptr);
    EXPECT_TRUE(cap.Contains("GetWeaponResCfg Error, id: 999"));

    auto copy = res.GetAllItems();
    EXPECT_EQ(copy.size(), 5u);
    // The map is keyed by the id as text. Erasing from the copy must leave the singleton's own row
    // 101 in place.
    copy.erase("101");
    EXPECT_NE(res.GetWeaponResCfg(101), nullptr);
}

TEST(WeaponResCfg, ColourParserAndRequiredColumns) {
    // The columns a row needs besides id and outside_color, so that the colour is the one thing
    // that varies between the cases.
    const std::string full =
        R"(desc="d" gun_prefab="1" fire_audio="a" icon="i" gun_mouth="2" bullet_prefab="3" net_prefab="4"
           pos_y_offset="0.5" net_time="1" gun_mouth_time="0.1" skill_ani_change="0.2")";
    // A colour is four channels from 0 to 255 in the order red, green, blue, alpha, scaled to 0 to
    // 1: 51 / 255 gives alpha 0.2. Three numbers, five numbers or plain text are logged and give
    // an all-zero colour.
    struct Case {
        const char* color;
        bool logged;
        engine::Color expected;
    } cases[] = {
        {"[255,0,0,255]", false, engine::Color(1, 0, 0, 1)},
        {"[0,0,255,51]", false, engine::Color(0, 0, 1, 0.2f)},
        {"[255,0,0]", true, engine::Color(0, 0, 0, 0)},
        {"[1,2,3,4,5]", true, engine::Color(0, 0, 0, 0)},
        {"red", true, engine::Color(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        cfgtest::ScopedTables tables;
        tables.Essential("weaponResCfg", std::string("<root><item id=\"7\" ") + full + " outside_color=\"" +
                                             c.color + "\"/></root>");
        LogCapture cap;
        WeaponResCfg::instance().Init();
        auto* row = WeaponResCfg::instance().GetWeaponResCfg(7);
        // The row must exist even for a bad colour, since a malformed value does not reject it.
        ASSERT_NE(row, nullptr) << c.color;
        EXPECT_EQ(row->skillWeaponColor, c.expected) << c.color;
        EXPECT_EQ(cap.Contains("角色炮资源配置表outside_color有问题"), c.logged) << c.color;
    }

    cfgtest::ScopedTables tables;
    // Here row 2 has no outside_color attribute at all. Unlike a malformed value, that ends the
    // load: row 1 stays, and row 3 is lost although it is complete.
    tables.Essential("weaponResCfg", std::string("<root><item id=\"1\" ") + full +
                                         " outside_color=\"[1,1,1,1]\"/><item id=\"2\" " + full +
                                         "/><item id=\"3\" " + full +
                                         " outside_color=\"[1,1,1,1]\"/></root>");
    LogCapture cap;
    WeaponResCfg::instance().Init();
    EXPECT_NE(WeaponResCfg::instance().GetWeaponResCfg(1), nullptr);
    EXPECT_EQ(WeaponResCfg::instance().GetWeaponResCfg(3), nullptr);
    EXPECT_TRUE(cap.Contains(
        "Config table weaponResCfg, row 2: field outside_color, value is \"\": attribute is missing"));
    // A failed load writes a second message naming the table, besides the one for the row.
    EXPECT_TRUE(cap.Contains("Init Config File Error filePath = weaponResCfg"));
}
