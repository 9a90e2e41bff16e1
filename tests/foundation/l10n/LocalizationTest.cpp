/*
 * Exercises text translation, price conversion and the app string table against XML held in
 * memory. A test fills the fixture's map, sets the regions, then calls Parse until it returns
 * false or loads I18NS; the lookups that follow read what those steps built. Table requests reach
 * the map through a provider set on XmlCfgUtil. LocalizationMgr and I18NS are singletons, so the
 * fixture resets both before and after a test to keep one region's texts out of the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/assets/XmlDocument.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "foundation/config/GData.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace client;

namespace {

// Tables served as the essential configuration bundle would serve them.
class L10nTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.str());
        engine::Prefs::Reload();
        // The map is looked up at call time, so a test may add or clear tables after SetUp and the
        // next request sees it. A name that is not in the map gives nullopt, which is how a
        // missing table is played.
        XmlCfgUtil::SetTableTextProvider([this](bool, const std::string& name) -> std::optional<std::string> {
            auto it = tables.find(name);
            if (it == tables.end()) return std::nullopt;
            return it->second;
        });
        LocalizationMgr::instance().ResetForTests();
        I18NS::instance().ResetForTests();
    }
    void TearDown() override {
        // The provider captured this fixture, so it is removed before the fixture dies; a later
        // table request would otherwise reach a destroyed map.
        XmlCfgUtil::SetTableTextProvider(nullptr);
        LocalizationMgr::instance().ResetForTests();
        I18NS::instance().ResetForTests();
        engine::Application::Reset();
    }
    // Rows come out in ascending key order, and a key can occur once because the input is a map.
    // Values are inserted unescaped, so they must not contain quotes, ampersands or angle
    // brackets.
    static std::string KeyValue(const std::map<int, std::string>& rows) {
        std::string x = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n";
        for (const auto& [k, v] : rows)
            x += "  <item key=\"" + std::to_string(k) + "\" value=\"" + v + "\"/>\n";
        return x + "</root>";
    }
    LocalizationMgr& loc() { return LocalizationMgr::instance(); }
    // The TW variant: a label, a script text, a translated attribute of
    // "fishCfg" and the currency rows.
    void TwTables() {
        // Ids 1 and 3 share one source text but have different translations, which decides whether
        // the first or the last id wins. Id 2 has no TW row.
        tables["i18_ui"] = KeyValue({{1, "开始"}, {2, "商店"}, {3, "开始"}});
        tables["i18_ui_tw"] = KeyValue({{1, "開始"}, {3, "啟動"}});
        tables["i18_lua"] = KeyValue({{5, "设置"}});
        tables["i18_lua_tw"] = KeyValue({{5, "設定"}});
        // Id 102 has a source text but no TW row, so it stands for a translation that is missing.
        tables["i18_xml"] = KeyValue({{100, "金鱼"}, {101, "大鲨鱼"}, {102, "灯笼鱼"}});
        tables["i18_xml_tw"] = KeyValue({{100, "金魚"}, {101, "大鯊魚"}});
        // Each cell ties an attribute to a text id. The row is a child index counted from 0, and a
        // slash goes one level deeper: 5/0 is the first child of the sixth child.
        tables["i18_xml_list"] = R"(<?xml version="1.0"?><root>
            <item cfg="fishCfg.bytes"><cell row="0" key="name" id="100"/><cell row="1" key="name" id="101"/>
                <cell row="2" key="name" id="102"/><cell row="5/0" key="name" id="100"/></item>
            <item cfg="empty.bytes"/></root>)";
        // A Count row gives the local amounts for one CN price, so 6 becomes 30 in TW and 7 in HK.
        // Prices 0 and 8 both map to 0 in TW, to tell a true zero price from a row without a
        // usable amount.
        tables["i18_currency"] = R"(<?xml version="1.0"?><root>
            <item country="TW" Symbol="NT$" Unit="" BaseRate="4.5"/>
            <item country="HK" Symbol="HK$" Unit="港元" BaseRate="1.1"/>
            <item country="USD" Symbol="$" Unit="dollar" BaseRate="0.15"/>
            <Count CN="6" TW="30" HK="7" USD="0.99"/>
            <Count CN="0" TW="0"/>
            <Count CN="8" TW="0"/></root>)";
    }
    // Both regions are set before the first Parse so that they hold for the whole run. Parse does
    // one step per call: eight calls return true, and the ninth returns false and ends the loop.
    void Load(RegionType region, RegionType currency) {
        loc().regionType = region;
        loc().currencyRegion = currency;
        int steps = 0;
        while (loc().Parse()) ++steps;
        EXPECT_EQ(steps, 8);
    }

    testsupport::TempDir folder;
    testsupport::LogCapture log;
    std::map<std::string, std::string> tables;
};

}  // namespace

TEST_F(L10nTest, InitSettlesTheRegionAndTranslatingOffMeansCn) {
    loc().Init();  // the device reports TW with USD prices
    EXPECT_EQ(loc().regionType, RegionType::TW);
    EXPECT_EQ(loc().currencyRegion, RegionType::USD);
    EXPECT_TRUE(log.Contains("Region = TW"));

    // The switch is set before the second Init because Init is where the region is settled; this
    // time it comes out as CN instead of the device's TW.
    GData::Set(GDataType::Translating, "0");
    TwTables();
    loc().Init();
    EXPECT_EQ(loc().regionType, RegionType::CN);
    while (loc().Parse()) {
    }
    EXPECT_EQ(loc().parseStep(), 9);
    EXPECT_FALSE(loc().Parse());
    EXPECT_EQ(loc().uiTexts().size(), 1u);  // parsed all the same
    // With the region at CN, the label keeps both its words and its price although a text map was
    // built.
    EXPECT_EQ(loc().TranslateLabel(std::string("开始 ￥6元")), "开始 ￥6元");
}

TEST_F(L10nTest, ParseBuildsTheTextMapsFirstIdWins) {
    TwTables();
    Load(RegionType::TW, RegionType::TW);
    // Id 1 supplies the entry, the differing text of id 3 is dropped, and id 2 leaves no entry
    // because it has no translation.
    EXPECT_EQ(loc().uiTexts(), (std::map<std::string, std::string>{{"开始", "開始"}}));
    EXPECT_EQ(loc().GetLuaText("设置"), "設定");
    // An unknown script text comes back unchanged, while an XML id without a translation gives
    // nullopt, so callers of GetXmlText must handle the empty case.
    EXPECT_EQ(loc().GetLuaText("其他"), "其他");
    EXPECT_EQ(loc().TranslateLabel(std::string("开始")), "開始");
    EXPECT_EQ(loc().TranslateLabel(std::optional<std::string>()), std::nullopt);
    EXPECT_EQ(loc().GetXmlText(100), "金魚");
    EXPECT_EQ(loc().GetXmlText(102), std::nullopt);
}

TEST_F(L10nTest, CurrencyConversion) {
    TwTables();
    Load(RegionType::TW, RegionType::TW);
    struct Case {
        RegionType currency;
        std::string in, out;
    };
    // The tables are loaded once and only the currency region changes between cases. A price with
    // a Count row takes that amount; without one the base rate applies, rounded up: 4.5 * 7 = 31.5
    // gives 32. The symbol replaces ￥ and the unit replaces 元, so a bare 6元 gets no symbol in TW.
    // The USD result has no unit, although its row names one.
    const std::vector<Case> cases = {
        {RegionType::TW, "首充￥6元", "首充NT$30"},
        {RegionType::TW, "6元礼包", "30礼包"},
        {RegionType::TW, "只要￥6", "只要NT$30"},
        {RegionType::TW, "没有价格", "没有价格"},
        {RegionType::TW, "￥7元", "NT$32"},                    // no row: ceiling of 4.5 * 7
        {RegionType::TW, "￥6元 或 ￥7元", "NT$30 或 NT$32"},  // each price its own amount
        {RegionType::TW, "￥0元", "NT$0"},
        {RegionType::TW, "￥8元", "￥8元"},  // mapped to 0 but no zero price in the text
        {RegionType::HK, "元", "港元"},
        {RegionType::HK, "￥6元", "HK$7港元"},  // the local unit holds 元: converted once
        {RegionType::HK, "6元", "7港元"},
        {RegionType::USD, "￥6元", "$0.99"},
        {RegionType::CN, "￥6元", "￥6元"},  // no format for the currency region
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        loc().currencyRegion = c.currency;
        // ConvertCurrency edits the string in place, so the case's input is copied first.
        std::string text = c.in;
        loc().ConvertCurrency(text);
        EXPECT_EQ(text, c.out);
    }
    EXPECT_TRUE(log.Contains("没有货币转换配置，使用货币公式转换￥7元=>32"));

    loc().regionType = RegionType::TW;
    // The last case left the currency region at CN, so the 30 here comes from regionType. A number
    // without a row is returned as it is and logged; the base rate formula is not applied.
    EXPECT_EQ(loc().ReplceCountry("6"), "30");
    EXPECT_EQ(loc().ReplceCountry("9"), "9");
    EXPECT_TRUE(log.Contains("没有货币转换配置9"));
    loc().regionType = RegionType::CN;
    EXPECT_EQ(loc().ReplceCountry("9"), "9");
}

TEST_F(L10nTest, TranslatedTablesByAttributeAndByDocument) {
    TwTables();
    Load(RegionType::TW, RegionType::TW);

    // Reader form: the value is replaced when its source text matches.
    std::optional<std::string> v = std::string("金鱼");
    // The table is found without its extension and with a folder in front: config/fishCfg matches
    // the fishCfg.bytes entry. The next two calls keep the value because the attribute, then the
    // table, is not listed.
    loc().CheckTranslate(v, "name", "config/fishCfg");
    EXPECT_EQ(v, "金魚");
    v = std::string("金鱼");
    loc().CheckTranslate(v, "desc", "fishCfg.bytes");
    EXPECT_EQ(v, "金鱼");
    v = std::string("金鱼");
    loc().CheckTranslate(v, "name", "otherCfg");
    EXPECT_EQ(v, "金鱼");
    // A source text whose translation is missing keeps its value, logged.
    v = std::string("灯笼鱼");
    loc().CheckTranslate(v, "name", "fishCfg");
    EXPECT_EQ(v, "灯笼鱼");
    EXPECT_TRUE(log.Contains("no translation for id 102"));

    // Document form: rows by child index from the root; a path past the
    // last child changes nothing.
    auto doc = XmlCfgUtil::ParseDoc(
        R"(<?xml version="1.0"?><root><item name="金鱼"/><item name="大鲨鱼"/><item name="灯笼鱼"/></root>)",
        "noList");
    // The document was parsed under a name the list does not hold, so the changes can be put down
    // to this call. Rows 0 and 1 take ids 100 and 101, row 2 has no translation, and 5/0 points
    // past the three children.
    loc().TranslateXml(*doc, "fishCfg");
    pugi::xml_node root = doc->DocumentElement();
    std::vector<std::string> names;
    for (auto n : root.children()) names.push_back(n.attribute("name").value());
    EXPECT_EQ(names, (std::vector<std::string>{"金魚", "大鯊魚", "灯笼鱼"}));

    // A region whose table was never loaded translates nothing.
    loc().ChangeRegion(RegionType::HK);
    // ChangeRegion also stores the region's name as the language setting.
    EXPECT_EQ(GData::Get(GDataType::Language, ""), "HK");
    EXPECT_EQ(loc().GetXmlText(100), std::nullopt);
    auto again = XmlCfgUtil::ParseDoc(R"(<?xml version="1.0"?><root><item name="金鱼"/></root>)", "noList");
    loc().TranslateXml(*again, "fishCfg");
    EXPECT_STREQ(again->DocumentElement().first_child().attribute("name").value(), "金鱼");
}

TEST_F(L10nTest, AppStringsByRegion) {
    tables["i18nAppStrings"] = KeyValue({{1, "未找到"}, {7, "A"}, {9, "1:a; 2 : b ;x:y"}});
    tables["i18nAppStrings_tw"] = KeyValue({{7, "TW"}});
    tables["i18nAppStrings_hk"] = KeyValue({{7, "HK"}, {8, "{0}/{1}"}});
    // GetStr is static and may be called before Load, so an early lookup must neither fail nor
    // fill the log.
    EXPECT_EQ(I18NS::GetStr(7), "");  // before the load: empty, no log
    EXPECT_FALSE(log.Contains("FailFind"));

    struct Case {
        RegionType region;
        std::string text;
    };
    // CN and USD read the base table, TW and HK their own, and MO shares the HK one.
    for (const Case& c : {Case{RegionType::CN, "A"}, Case{RegionType::USD, "A"}, Case{RegionType::TW, "TW"},
                          Case{RegionType::HK, "HK"}, Case{RegionType::MO, "HK"}}) {
        SCOPED_TRACE(LocalizationMgr::RegionName(c.region));
        // Emptying the table first keeps a string from the previous region from satisfying this
        // pass.
        I18NS::instance().ResetForTests();
        loc().regionType = c.region;
        I18NS::instance().Load();
        EXPECT_TRUE(I18NS::instance().loaded());
        EXPECT_EQ(I18NS::GetStr(7), c.text);
        EXPECT_TRUE(log.Contains(std::string("I18NS.initialize regionType:") +
                                 LocalizationMgr::RegionName(c.region)));
    }
    // The loop ended on MO, so the HK table is still loaded; key 8 exists only there.
    EXPECT_EQ(I18NS::FormatStr(8, {engine::Value(1), engine::Value("x")}), "1/x");
    EXPECT_EQ(I18NS::GetStr(99), "");
    EXPECT_TRUE(log.Contains("I18NS.GetStr FailFind:99"));

    I18NS::instance().ResetForTests();
    loc().regionType = RegionType::CN;
    I18NS::instance().Load();
    // The value is split at the semicolons, then at the colons, and the spaces around key and text
    // are trimmed, so " 2 : b " answers key 2 with "b". A key that is absent gives string 1
    // followed by the key, and an unknown string id gives an empty text.
    EXPECT_EQ(I18NS::instance().GetSeparatedStr(9, 2, ";", ":"), "b");
    EXPECT_EQ(I18NS::instance().GetSeparatedStr(9, 3, ";", ":"), "未找到3");
    EXPECT_EQ(I18NS::instance().GetSeparatedStr(42, 3, ";", ":"), "");
}

TEST_F(L10nTest, AppStringsDuplicateAndMissingTable) {
    // Written by hand because KeyValue takes a map, which cannot hold key 7 twice. The first value
    // is kept, and the log names both.
    tables["i18nAppStrings"] = R"(<root><item key="7" value="A"/><item key="7" value="B"/></root>)";
    I18NS::instance().Load();
    EXPECT_EQ(I18NS::GetStr(7), "A");
    EXPECT_EQ(log.Count("I18 id 重复:\n7:A\n7:B"), 1u);

    // Without the reset, the "A" loaded above could hide that the missing table left nothing
    // behind.
    I18NS::instance().ResetForTests();
    tables.clear();
    I18NS::instance().Load();
    EXPECT_FALSE(I18NS::instance().loaded());
    EXPECT_TRUE(log.Contains("i18nAppStrings reader == null"));
    EXPECT_EQ(I18NS::GetStr(7), "");
}
