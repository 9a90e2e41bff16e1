/*
 * Checks the path from XML text to typed rows, from number conversion through the field parser up
 * to the keyed table of a ConfigFile. One row type with a column of each tested type serves the
 * parser and table tests. Two kinds of fault run through them: a malformed value makes a row's
 * Parse return false and leaves a message in LastError, while a number out of range throws
 * CfgValueError. ConfigFile turns both into log messages, but keeps reading after the first kind
 * and stops at the second.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/assets/XmlConvert.h"
#include "engine/assets/XmlDocument.h"
#include "foundation/config/CfgFieldParser.h"
#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"
#include "support/LogCapture.h"

using client::CfgFieldParser;
using client::CfgValueError;
using client::ConfigFile;
using testsupport::LogCapture;

namespace cfgtest {

// The values leave gaps, so that a number such as 5 names no member and can be tested as unknown.
enum class Kind { None = 0, Small = 3, Fish_Bomb = 7 };
CFG_ENUM(Kind, None, Small, Fish_Bomb)

struct AllTypesRow : client::ConfigItem {
    // Several defaults here differ from zero, so a test can tell a column that was left alone from
    // one that was set to zero by an empty attribute.
    std::int64_t l = -5;
    std::uint64_t ul = 0;
    std::int32_t id = -1;
    std::uint32_t ui = 0;
    std::int16_t s = 0;
    std::uint16_t us = 0;
    std::uint8_t ub = 0;
    std::int8_t sb = 0;
    float f = 0.25f;
    double d = 0;
    bool flag = true;
    std::string text = "default";
    Kind kind = Kind::None;
    // Counts the hook calls. It is not in the field list below, so no attribute can set it.
    int parsedHookRuns = 0;

    // ConfigFile stores rows under this key, so two rows with the same id collide.
    std::string GetKey() const override { return std::to_string(id); }
    void OnItemParsed() override { ++parsedHookRuns; }
    // Only members listed here become columns. The list also supplies the FieldTable() that the
    // name-value form of Parse needs.
    CFG_ITEM_FIELDS(AllTypesRow, l, ul, id, ui, s, us, ub, sb, f, d, flag, text, kind)
};

}  // namespace cfgtest

using cfgtest::AllTypesRow;
using cfgtest::Kind;

namespace {

pugi::xml_node FirstItem(engine::XmlDocument& doc) {
    // The path finds the first item at whatever depth it sits. The returned node is only a handle
    // into the document, so the document must outlive its use.
    return doc.Doc().select_node("//item").node();
}

}  // namespace

TEST(CfgFieldParser, FillsEveryColumnTypeByAttributeName) {
    // Most integer columns sit at a limit of their type, such as -32768 for s and 255 for ub. The
    // spaces around 42 are trimmed, "-.5" needs no leading digit, and the attribute without a
    // matching column is ignored without failing the row.
    auto doc = engine::XmlDocument::Parse(
        R"(<root><item l="-9000000000" ul="18446744073709551615" id=" 42 " ui="4000000000" s="-32768"
                       us="65535" ub="255" sb="-128" f="1.5e2" d="-.5" flag="1" text="hello" kind="Fish_Bomb"
                       unknown="x"/></root>)");
    AllTypesRow row;
    EXPECT_TRUE(row.Parse(FirstItem(*doc)));
    EXPECT_EQ(row.l, -9000000000LL);
    EXPECT_EQ(row.ul, 18446744073709551615ULL);
    EXPECT_EQ(row.id, 42);
    EXPECT_EQ(row.ui, 4000000000u);
    EXPECT_EQ(row.s, -32768);
    EXPECT_EQ(row.us, 65535);
    EXPECT_EQ(row.ub, 255);
    EXPECT_EQ(row.sb, -128);
    EXPECT_FLOAT_EQ(row.f, 150.0f);
    EXPECT_DOUBLE_EQ(row.d, -0.5);
    EXPECT_TRUE(row.flag);
    EXPECT_EQ(row.text, "hello");
    EXPECT_EQ(row.kind, Kind::Fish_Bomb);
    EXPECT_EQ(row.parsedHookRuns, 1);
}

TEST(CfgFieldParser, AbsentKeepsDefaultsEmptyGivesZeroAndOnlyOneIsTrue) {
    auto doc = engine::XmlDocument::Parse(R"(<r><item id="" f="" flag="true" text=""/></r>)");
    AllTypesRow row;
    // An empty attribute still counts as present: id goes from -1 to 0 and f from 0.25 to 0. The
    // flag starts as true, so reading false shows that the text "true" was applied and not taken
    // as 1.
    EXPECT_TRUE(row.Parse(FirstItem(*doc)));
    EXPECT_EQ(row.id, 0);
    EXPECT_EQ(row.f, 0.0f);
    EXPECT_FALSE(row.flag);
    EXPECT_EQ(row.text, "");
    EXPECT_EQ(row.l, -5);  // no attribute: constructor value
    EXPECT_EQ(row.kind, Kind::None);
}

TEST(CfgFieldParser, EnumerationsByNameOrNumberAndUnknownLeavesColumn) {
    struct Case {
        const char* text;
        Kind expected;
    } cases[] = {{"Fish_Bomb", Kind::Fish_Bomb}, {"7", Kind::Fish_Bomb}, {"3", Kind::Small},
                 {"fish_bomb", Kind::Small},     {"5", Kind::Small},     {"", Kind::Small}};
    for (const auto& c : cases) {
        auto doc = engine::XmlDocument::Parse(std::string("<r><item kind=\"") + c.text + "\"/></r>");
        AllTypesRow row;
        // Starting from Small separates "left alone" from "reset to None". The wrongly cased name,
        // the unknown 5 and the empty text all leave Small in place, and the row still parses.
        row.kind = Kind::Small;
        EXPECT_TRUE(row.Parse(FirstItem(*doc))) << c.text;
        EXPECT_EQ(row.kind, c.expected) << c.text;
    }
    // Name-value pairs accept member names only.
    AllTypesRow row;
    // The attribute form above accepts "7" as Fish_Bomb; here the same text leaves the column at
    // None, yet the result is still OK.
    EXPECT_EQ(CfgFieldParser::Parse({{"kind", "7"}}, &row, AllTypesRow::FieldTable()),
              CfgFieldParser::ParseResult::OK);
    EXPECT_EQ(row.kind, Kind::None);
    CfgFieldParser::Parse({{"kind", "Fish_Bomb"}, {"id", "3"}}, &row, AllTypesRow::FieldTable());
    EXPECT_EQ(row.kind, Kind::Fish_Bomb);
    EXPECT_EQ(row.id, 3);
}

TEST(CfgFieldParser, MalformedValueStopsTheRowWithItsMessage) {
    struct Case {
        const char* attrs;
        const char* message;
    } cases[] = {
        {R"(id="7" s="12a" text="late")",
         "format error for field s, value is 12a, error message = not a decimal integer"},
        {R"(id="7" f="1.2.3" text="late")",
         "format error for field f, value is 1.2.3, error message = not a decimal number"},
        {R"(id="7" ui="1.0" text="late")",
         "format error for field ui, value is 1.0, error message = not a decimal integer"},
        {R"(id="7" d="INF" text="late")",
         "format error for field d, value is INF, error message = not a decimal number"},
    };
    // Attributes are applied in document order, so placing id before the fault and text after it
    // shows where parsing stopped.
    for (const auto& c : cases) {
        auto doc = engine::XmlDocument::Parse(std::string("<r><item ") + c.attrs + "/></r>");
        AllTypesRow row;
        EXPECT_FALSE(row.Parse(FirstItem(*doc))) << c.attrs;
        // LastError is shared by all parses, so it is read before the next case runs.
        EXPECT_EQ(CfgFieldParser::LastError, c.message);
        EXPECT_EQ(row.id, 7);              // the attribute before the fault is applied
        EXPECT_EQ(row.text, "default");    // the ones after it are not
        EXPECT_EQ(row.parsedHookRuns, 1);  // the hook runs after a failed parse too
    }
}

TEST(CfgFieldParser, OutOfRangeNamesItsField) {
    // Each value is a well-formed number that its type cannot hold: int8 ends at 127, unsigned
    // columns take no negatives, and float ends near 3.4e38. That makes them range faults, not
    // format faults.
    const char* cases[][2] = {{"sb", "128"},        {"ub", "-1"},
                              {"id", "2147483648"}, {"l", "99999999999999999999"},
                              {"f", "1e39"},        {"ui", "-5"}};
    for (auto& c : cases) {
        auto doc = engine::XmlDocument::Parse(std::string("<r><item ") + c[0] + "=\"" + c[1] + "\"/></r>");
        AllTypesRow row;
        try {
            row.Parse(FirstItem(*doc));
            // Reached only if Parse did not throw. Without it, a case that returned normally would
            // pass unnoticed.
            ADD_FAILURE() << c[0] << " " << c[1];
        } catch (const CfgValueError& e) {
            EXPECT_EQ(e.reason(), CfgValueError::Reason::OutOfRange);
            EXPECT_EQ(e.field(), c[0]);
            EXPECT_EQ(e.value(), c[1]);
        }
    }
}

TEST(CfgFieldParser, ParseFieldConvertToAndGetArg) {
    AllTypesRow row;
    CfgFieldParser::ParseField("f", row, "0.5");
    // A missing value sets the text to empty here, unlike an absent attribute, which keeps the
    // default. The unknown field name on the next line is ignored.
    CfgFieldParser::ParseField("text", row, std::nullopt);
    CfgFieldParser::ParseField("nosuchfield", row, "1");
    EXPECT_FLOAT_EQ(row.f, 0.5f);
    EXPECT_EQ(row.text, "");
    // For a single field a malformed value throws, whereas parsing a whole row reports it by
    // returning false.
    EXPECT_THROW(CfgFieldParser::ParseField("id", row, "x"), CfgValueError);

    // The arguments are converted, not merely cast: the text "12" yields the integer 12. A null
    // argument (index 2) and an index past the end (3) both give nullopt.
    engine::ValueList args{engine::Value("12"), engine::Value(3.5), engine::Value()};
    EXPECT_EQ(CfgFieldParser::GetArg<std::int32_t>(0, args), 12);
    EXPECT_EQ(CfgFieldParser::GetArg<float>(1, args), 3.5f);
    EXPECT_EQ(CfgFieldParser::GetArg<std::int32_t>(2, args), std::nullopt);
    EXPECT_EQ(CfgFieldParser::GetArg<std::int32_t>(3, args), std::nullopt);
    EXPECT_EQ(CfgFieldParser::ConvertTo<std::string>(nullptr), std::nullopt);
}

TEST(XmlConvert, NumberFormsAndRanges) {
    using engine::XmlConvert::NumberStatus;
    // Surrounding white space and a plus sign are allowed, but hexadecimal and exponent forms are
    // not. The last entry has more digits than an int32 can need, yet its leading zeros do not
    // count towards overflow.
    struct IntCase {
        const char* text;
        NumberStatus status;
        std::int32_t value;
    } ints[] = {{"0", NumberStatus::Ok, 0},
                {" +17\t", NumberStatus::Ok, 17},
                {"-2147483648", NumberStatus::Ok, INT32_MIN},
                {"2147483647", NumberStatus::Ok, INT32_MAX},
                {"2147483648", NumberStatus::OutOfRange, 0},
                {"-", NumberStatus::Malformed, 0},
                {"", NumberStatus::Malformed, 0},
                {"1 2", NumberStatus::Malformed, 0},
                {"0x10", NumberStatus::Malformed, 0},
                {"1e3", NumberStatus::Malformed, 0},
                {"000000000000000000000000007", NumberStatus::Ok, 7}};
    for (const auto& c : ints) {
        std::int32_t v = 0;
        EXPECT_EQ(engine::XmlConvert::ParseInteger(c.text, v), c.status) << c.text;
        // The output is compared only on success; the value listed for a failing case is a filler.
        if (c.status == NumberStatus::Ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    float f = 0;
    // The final true admits the special values, and only in the spellings INF and NaN. Config
    // columns refuse them, as the d="INF" case above shows.
    EXPECT_EQ(engine::XmlConvert::ParseFloat("INF", f, true), NumberStatus::Ok);
    EXPECT_TRUE(std::isinf(f));
    EXPECT_EQ(engine::XmlConvert::ParseFloat("NaN", f, true), NumberStatus::Ok);
    EXPECT_TRUE(std::isnan(f));
    EXPECT_EQ(engine::XmlConvert::ParseFloat("inf", f, true), NumberStatus::Malformed);
    EXPECT_EQ(engine::XmlConvert::ParseFloat("nan", f), NumberStatus::Malformed);
    EXPECT_EQ(engine::XmlConvert::ParseFloat("5.", f), NumberStatus::Ok);
    EXPECT_EQ(f, 5.0f);
    EXPECT_EQ(engine::XmlConvert::ParseFloat("1e-60", f), NumberStatus::Ok);  // underflow rounds to 0
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(engine::XmlConvert::ParseFloat("-1e39", f), NumberStatus::OutOfRange);
    double d = 0;
    // The value that overflows a float fits in a double, whose limit is near 1.8e308, so 1e400 is
    // needed to overflow that.
    EXPECT_EQ(engine::XmlConvert::ParseDouble("1e39", d), NumberStatus::Ok);
    EXPECT_EQ(engine::XmlConvert::ParseDouble("1e400", d), NumberStatus::OutOfRange);
    EXPECT_EQ(engine::XmlConvert::ParseDouble("1e", d), NumberStatus::Malformed);
    EXPECT_EQ(engine::XmlConvert::ToText(1.5f), "1.5");
    EXPECT_EQ(engine::XmlConvert::ToText(2.0f), "2");
    // The text is the short form that stands for the float, not its exact binary value, which
    // would begin 0.100000001.
    EXPECT_EQ(engine::XmlConvert::ToText(0.1f), "0.1");
    EXPECT_EQ(engine::XmlConvert::ToText(-std::numeric_limits<float>::infinity()), "-INF");
    EXPECT_EQ(engine::XmlConvert::ToText(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(ConfigFile, BuildsRowsInFileOrderFromAnyDepthFirstKeyWins) {
    // Id 3 comes before id 1, so the expected key order can only be file order, not sorted order.
    // One item is nested in a group and must still be found, and the repeated id 3 has different
    // text to show which row was kept.
    auto doc = engine::XmlDocument::Parse(R"(<?xml version="1.0"?>
<root><!-- rows --><item id="3" text="a"/><group><item id="1" text="b"/></group><item id="3" text="c"/></root>)");
    LogCapture cap;
    // The constructor does all the reading and logging, so the capture must already be in place.
    ConfigFile<AllTypesRow> file(doc.get());
    ASSERT_EQ(file.GetAllItems().size(), 2u);
    std::vector<std::string> keys;
    for (auto& [k, v] : file.GetAllItems()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"3", "1"}));
    EXPECT_EQ(file.GetItem("3")->text, "a");
    EXPECT_EQ(file.GetItem("9"), nullptr);
    EXPECT_TRUE(cap.Contains("cfg: has contains the same key,key:3"));
    EXPECT_FALSE(cap.Contains("Init Config File Error"));
}

TEST(ConfigFile, FailedRowsAreKeptAndReportedTogether) {
    // Row 1 stops at s and never reaches its text, but is still stored with what it had. Row 2 is
    // good, and the fault in row 3 shows that reading went on. The two messages are logged as one
    // string with nothing between them.
    auto doc = engine::XmlDocument::Parse(
        R"(<r><item id="1" s="x" text="late"/><item id="2"/><item id="3" f="bad"/></r>)");
    LogCapture cap;
    ConfigFile<AllTypesRow> file(doc.get());
    EXPECT_EQ(file.GetAllItems().size(), 3u);
    EXPECT_EQ(file.GetItem("1")->text, "default");
    EXPECT_TRUE(cap.Contains(
        "InitFile error format error for field s, value is x, error message = not a decimal integer"
        "format error for field f, value is bad, error message = not a decimal number"));
    EXPECT_TRUE(cap.Contains("Init Config File Error"));
}

TEST(ConfigFile, NumberOutOfRangeStopsTheTableNotTheStart) {
    // 300 does not fit in an int8. Row 2 is dropped and row 3 is never read, which leaves one row,
    // and the exception does not leave the constructor.
    auto doc = engine::XmlDocument::Parse(R"(<r><item id="1"/><item id="2" sb="300"/><item id="3"/></r>)");
    LogCapture cap;
    ConfigFile<AllTypesRow> file(doc.get());
    ASSERT_EQ(file.GetAllItems().size(), 1u);
    EXPECT_NE(file.GetItem("1"), nullptr);
    EXPECT_TRUE(
        cap.Contains("Config table (document), row 2: field sb, value is \"300\": out of range for int8"));
    EXPECT_TRUE(cap.Contains("Init Config File Error"));
}

TEST(ConfigFile, NoItemsOrNoDocument) {
    LogCapture cap;
    // The only child is named row, not item, so no row is built and the table stays empty.
    auto doc = engine::XmlDocument::Parse("<root><row id=\"1\"/></root>");
    ConfigFile<AllTypesRow> empty(doc.get());
    EXPECT_TRUE(empty.GetAllItems().empty());
    EXPECT_TRUE(cap.Contains("Cannot find Elements item, file name = "));
    EXPECT_TRUE(cap.Contains("Init Config File Error"));
    // Both constructions log the same error, so the first one's entries must go before the second
    // is checked.
    cap.Clear();
    // The cast settles that the null pointer is a document. The result is an error in the log, not
    // a crash, and no file path is recorded.
    ConfigFile<AllTypesRow> none(static_cast<const engine::XmlDocument*>(nullptr));
    EXPECT_TRUE(cap.Contains("Init Config File Error"));
    EXPECT_FALSE(none.mFilePath.has_value());
}
