/*
 * Checks that labels print their Chinese source text translated for a region, with amounts in yuan
 * converted to the regional currency. Small XML tables built in memory stand behind the
 * configuration reader, and the localization singleton parses them after region and currency are
 * set. The printed form is compared through processedText, while the label's own text must stay as
 * it was given.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "support/FrameDriver.h"
#include "support/TempDir.h"

using namespace client;

namespace {

std::string KeyValue(const std::map<int, std::string>& rows) {
    std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
    // Values are inserted without XML escaping, so rows must not contain quotes, ampersands or
    // angle brackets.
    for (const auto& [k, v] : rows) x += "  <item key=\"" + std::to_string(k) + "\" value=\"" + v + "\"/>\n";
    return x + "</root>";
}

// Both regional variants of the interface texts and the currency rows, as
// the configuration bundle serves them.
class LabelTranslationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.str());
        // Preferences are read again after the data path points to the temporary folder, which
        // keeps stored settings out of the test.
        engine::Prefs::Reload();
        tables["i18_ui"] = KeyValue({{1, "开始"}, {2, "首充￥6元"}});
        tables["i18_ui_tw"] = KeyValue({{1, "開始"}, {2, "首儲￥6元"}});
        // Row 2 is left out on purpose of this table, so Hong Kong keeps the source wording 首充 and
        // only the amount changes.
        tables["i18_ui_hk"] = KeyValue({{1, "開始遊戲"}});
        for (const char* t : {"i18_lua", "i18_lua_tw", "i18_lua_hk", "i18_xml", "i18_xml_tw", "i18_xml_hk"})
            tables[t] = KeyValue({});
        tables["i18_xml_list"] = "<?xml version=\"1.0\"?><root/>";
        // The Count row fixes the price for 6 yuan: 30 in TW, 7 in HK. Other amounts use BaseRate
        // and are rounded, so 7 yuan gives 31.5, printed as 32, in TW and 7.7, printed as 8, in
        // HK.
        tables["i18_currency"] = R"(<?xml version="1.0"?><root>
            <item country="TW" Symbol="NT$" Unit="" BaseRate="4.5"/>
            <item country="HK" Symbol="HK$" Unit="港元" BaseRate="1.1"/>
            <Count CN="6" TW="30" HK="7" MO="7"/></root>)";
        XmlCfgUtil::SetTableTextProvider([this](bool, const std::string& name) -> std::optional<std::string> {
            auto it = tables.find(name);
            if (it == tables.end()) return std::nullopt;
            return it->second;
        });
        LocalizationMgr::instance().ResetForTests();
    }
    void TearDown() override {
        // The provider captures this, so it has to be cleared before the fixture goes away.
        XmlCfgUtil::SetTableTextProvider(nullptr);
        LocalizationMgr::instance().ResetForTests();
        engine::Application::Reset();
        engine::Prefs::Reload();
    }
    static void Load(RegionType region, RegionType currency) {
        auto& loc = LocalizationMgr::instance();
        // The reset comes first because the region and currency set below must hold while the
        // tables are parsed.
        loc.ResetForTests();
        loc.regionType = region;
        loc.currencyRegion = currency;
        // Parse works in portions and returns false when nothing is left.
        while (loc.Parse()) {
        }
    }
    engine::UILabel* Label(const std::string& text) {
        auto* label = engine::SceneObject::Create("Label")->AddComponent<engine::UILabel>();
        label->text = text;
        return label;
    }

    testsupport::FrameDriver frames;
    testsupport::TempDir folder;
    std::map<std::string, std::string> tables;
};

}  // namespace

TEST_F(LabelTranslationTest, LabelsPrintTheirTextForTheRegion) {
    struct Case {
        RegionType region, currency;
        // Of 开始, 首充￥6元, 元 (the local unit alone: none in TW) and 商店 ￥7元.
        std::vector<std::string> printed;
    };
    const std::vector<Case> cases = {
        {RegionType::CN, RegionType::CN, {"开始", "首充￥6元", "元", "商店 ￥7元"}},
        {RegionType::TW, RegionType::TW, {"開始", "首儲NT$30", "", "商店 NT$32"}},
        {RegionType::HK, RegionType::HK, {"開始遊戲", "首充HK$7港元", "港元", "商店 HK$8港元"}},
        {RegionType::MO, RegionType::HK, {"開始遊戲", "首充HK$7港元", "港元", "商店 HK$8港元"}},
    };
    // Macau has no tables of its own here and prints the Hong Kong texts and currency.
    for (const auto& c : cases) {
        SCOPED_TRACE(LocalizationMgr::RegionName(c.region));
        Load(c.region, c.currency);
        std::vector<std::string> printed;
        for (const char* text : {"开始", "首充￥6元", "元", "商店 ￥7元"}) {
            engine::UILabel* label = Label(text);
            printed.push_back(label->processedText());
            EXPECT_EQ(label->text, text) << "the label keeps the text it was given";
        }
        EXPECT_EQ(printed, c.printed);
    }
}

TEST_F(LabelTranslationTest, ALabelFollowsItsTextAndARegionChange) {
    Load(RegionType::TW, RegionType::TW);
    engine::UILabel* label = Label("开始");
    EXPECT_EQ(label->processedText(), "開始");
    label->text = "首充￥6元";
    EXPECT_EQ(label->processedText(), "首儲NT$30");
    // Switching to CN shows the source texts again; the loaded variant stays.
    LocalizationMgr::instance().ChangeRegion(RegionType::CN);
    // No text was assigned since the last check, so the label has to notice the region change by
    // itself.
    EXPECT_EQ(label->processedText(), "首充￥6元");
    LocalizationMgr::instance().ChangeRegion(RegionType::TW);
    EXPECT_EQ(label->processedText(), "首儲NT$30");
    // This edits the string in place instead of assigning a new one, and the printed form must
    // still follow.
    label->text.clear();
    EXPECT_EQ(label->processedText(), "");
}
