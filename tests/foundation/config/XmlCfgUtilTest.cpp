/*
 * Checks the XML layer under the config tables: opening a table from a bundle or a file, reading
 * typed attributes, and walking the item rows. Bundle tables are registered through ScopedTables,
 * while the parsing tests use inline text. The typed readers throw CfgValueError on a bad value;
 * ReadItems and ConfigFile turn such faults into a log entry and keep going without an exception.
 * A reader has to stand on an item element before its attributes are read, which ToFirstItem takes
 * care of.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "CfgTestTables.h"
#include "foundation/config/CfgError.h"
#include "foundation/config/ConfigFile.h"
#include "foundation/config/XmlCfgUtil.h"
#include "support/LogCapture.h"

using client::CfgValueError;
using client::XmlCfgUtil;
using testsupport::LogCapture;

namespace {

// Moves the reader to the first `item` element start.
void ToFirstItem(engine::XmlReader& r) {
    while (r.Read())
        if (!XmlCfgUtil::IsNotItem(r)) return;
    // FAIL returns from the enclosing function without a value, so this helper has to return void.
    FAIL() << "no item";
}

// Creates the directory and returns its path. The process id in the name keeps test processes
// running at the same time apart; the caller removes the directory.
std::string TempDir() {
    auto dir = std::filesystem::temp_directory_path() / ("xmlcfg_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    return dir.string();
}

}  // namespace

TEST(XmlCfgUtil, OpensTablesFromBothBundlesAndNamesTheCurrentTable) {
    cfgtest::ScopedTables tables;
    tables.Essential("t1", R"(<root><item a="1"/></root>)");
    tables.Unessential("t2", R"(<root><item a="2"/></root>)");
    auto r = XmlCfgUtil::OpenEssentialReader("t1");
    ASSERT_TRUE(r);
    EXPECT_EQ(XmlCfgUtil::s_curTableName, "t1");
    ToFirstItem(*r);
    EXPECT_EQ(XmlCfgUtil::ReadInt(*r, "a", 0), 1);

    auto u = XmlCfgUtil::OpenUnessentialReader("t2");
    ASSERT_TRUE(u);
    EXPECT_EQ(XmlCfgUtil::s_curTableName, "t1");  // unessential readers leave it
    ToFirstItem(*u);
    EXPECT_EQ(XmlCfgUtil::ReadInt(*u, "a", 0), 2);

    LogCapture cap;
    EXPECT_FALSE(XmlCfgUtil::OpenEssentialReader("missing"));
    // The name is set before the lookup has succeeded, so it does not prove that a table is open.
    EXPECT_EQ(XmlCfgUtil::s_curTableName, "missing");  // set also when nothing was found
    EXPECT_TRUE(cap.Contains("Assert fail textAsset == null, missing"));
    EXPECT_TRUE(cap.Contains(
        "XmlTextReader GetXMLFromAssetBundle Fail bundle:essentialConfAssetBundle xmlNamemissing"));

    auto doc = XmlCfgUtil::LoadUnessentialDoc("t2");
    ASSERT_TRUE(doc);
    EXPECT_STREQ(doc->DocumentElement().child("item").attribute("a").value(), "2");
    cap.Clear();
    // "t2" is registered in the unessential bundle, and the essential loader does not fall back to
    // it.
    EXPECT_FALSE(XmlCfgUtil::LoadEssentialDoc("t2"));
    EXPECT_TRUE(
        cap.Contains("XmlDocument getXMLFromAssetBundle Fail Bundle:essentialConfAssetBundle xmlName:t2"));
}

TEST(XmlCfgUtil, WithoutBundlesEveryOpenReportsTheMissingBundle) {
    // No ScopedTables is created in this test, so the opens below run without a bundle and must
    // log and return an empty result instead of crashing.
    LogCapture cap;
    EXPECT_FALSE(XmlCfgUtil::LoadEssentialDoc("global_cfg"));
    EXPECT_TRUE(cap.Contains("null == QRes.AssetBundleMgr.instance.essentialConfAssetBundle"));
    EXPECT_TRUE(cap.Contains("Assert fail getXMLFromAssetBundle assetBundle == null, global_cfg"));
    EXPECT_FALSE(XmlCfgUtil::OpenEssentialReader("global_cfg"));
    EXPECT_FALSE(XmlCfgUtil::LoadUnessentialDoc("x"));
}

TEST(XmlCfgUtil, MalformedUnessentialDocIsCaughtAndLogged) {
    cfgtest::ScopedTables tables;
    // The item element is still open when root closes, so the text is not well-formed.
    tables.Unessential("bad", "<root><item a='1'></root>");
    LogCapture cap;
    EXPECT_FALSE(XmlCfgUtil::LoadUnessentialDoc("bad"));
    EXPECT_TRUE(cap.Contains("get xml cfg error, exp:  "));
    EXPECT_TRUE(cap.Contains(" path: bad"));
    // ParseDoc lets the parser's exception through; LoadUnessentialDoc above catches it and
    // returns an empty result.
    EXPECT_THROW(XmlCfgUtil::ParseDoc("<a>", "x"), engine::XmlError);
}

TEST(XmlCfgUtil, TypedReadersOnTheCurrentElement) {
    auto r = XmlCfgUtil::CreateReader(
        R"(<r><item i=" -12 " l="9000000000" f="2.5e1" inf="-INF" e="" s="text" bad="1x" big="4294967296"/></r>)");
    ToFirstItem(*r);
    // Blanks around the number are accepted: " -12 " reads as -12.
    EXPECT_EQ(XmlCfgUtil::ReadInt(*r, "i", 0), -12);
    EXPECT_EQ(XmlCfgUtil::ReadInt(*r, "absent", 77), 77);
    // 9000000000 is above the int32 maximum of 2147483647, so it needs the 64-bit reader.
    EXPECT_EQ(XmlCfgUtil::ReadLong(*r, "l", 0), 9000000000LL);
    EXPECT_FLOAT_EQ(XmlCfgUtil::ReadFloat(*r, "f", 0), 25.0f);
    EXPECT_TRUE(std::isinf(XmlCfgUtil::ReadFloat(*r, "inf", 0)));
    EXPECT_EQ(XmlCfgUtil::ReadFloat(*r, "absent", 1.5f), 1.5f);
    EXPECT_EQ(XmlCfgUtil::ReadString(*r, "s", "d"), "text");
    EXPECT_EQ(XmlCfgUtil::ReadString(*r, "e", "d"), "");  // empty is not absent
    EXPECT_EQ(XmlCfgUtil::ReadString(*r, "absent", "d"), "d");

    // The default value covers an absent attribute; one that is present but unusable throws. An
    // empty value is malformed for both number types. 4294967296 is 2^32, which would wrap to 0 if
    // it were cut to 32 bits, so it has to be reported as out of range.
    struct Case {
        const char* attr;
        bool isFloat;
        CfgValueError::Reason reason;
        const char* message;
    } cases[] = {
        {"e", false, CfgValueError::Reason::Malformed, "field e, value is \"\": not an integer"},
        {"e", true, CfgValueError::Reason::Malformed, "field e, value is \"\": not a number"},
        {"bad", false, CfgValueError::Reason::Malformed, "field bad, value is \"1x\": not an integer"},
        {"big", false, CfgValueError::Reason::OutOfRange,
         "field big, value is \"4294967296\": out of range for int32"},
    };
    for (const auto& c : cases) {
        try {
            if (c.isFloat)
                XmlCfgUtil::ReadFloat(*r, c.attr, 0);
            else
                XmlCfgUtil::ReadInt(*r, c.attr, 0);
            // Reached when the read did not throw, which would otherwise let the case pass
            // unnoticed.
            ADD_FAILURE() << c.message;
        } catch (const CfgValueError& e) {
            EXPECT_EQ(e.reason(), c.reason);
            // The exception text holds the field and the value; the table name and row number are
            // put in front by ReadItems when it logs.
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(XmlCfgUtil, DocumentNodeReadersAndAttributeWriters) {
    auto doc = engine::XmlDocument::Parse(R"(<r><item i="5" f="NaN" s="x"/></r>)");
    auto node = doc->DocumentElement().child("item");
    EXPECT_EQ(XmlCfgUtil::GetInt(node, "i", 0), 5);
    EXPECT_EQ(XmlCfgUtil::GetInt(node, "none", -1), -1);
    EXPECT_TRUE(std::isnan(XmlCfgUtil::GetFloat(node, "f", 0)));
    EXPECT_EQ(XmlCfgUtil::GetString(node, "s", "d"), "x");
    // The document readers follow the same rule as the stream readers: "x" is present but not an
    // integer, so the default is not used.
    EXPECT_THROW(XmlCfgUtil::GetInt(node, "s", 0), CfgValueError);

    // With the last argument true, an empty value removes the attribute; with false, as below, the
    // attribute stays and holds the empty text.
    XmlCfgUtil::SetAttr(node, "s", "", true);
    EXPECT_FALSE(node.attribute("s"));
    XmlCfgUtil::SetAttr(node, "i", "", false);
    EXPECT_STREQ(node.attribute("i").value(), "");
    XmlCfgUtil::SetOrAddAttr(*doc, node, "n", "new");
    XmlCfgUtil::SetOrAddAttr(*doc, node, "f", "1");
    // "n" was absent and is appended at the end. "f" already existed and is overwritten in place,
    // so "n" remains last after the second call.
    EXPECT_STREQ(node.last_attribute().name(), "n");
    EXPECT_STREQ(node.attribute("f").value(), "1");
}

TEST(XmlCfgUtil, FilesWithTheTableSuffixRule) {
    std::string dir = TempDir();
    // The temporary stream is destroyed at the end of the statement, which closes the file and
    // flushes it before it is read.
    std::ofstream(dir + "/a.bytes") << R"(<root><item v="1"/></root>)";
    std::ofstream(dir + "/b.xml") << R"(<root><item v="2"/></root>)";
    // A path without a suffix gets ".bytes" added, so this opens a.bytes; a path ending in ".xml"
    // is used as given.
    auto r = XmlCfgUtil::OpenReaderFromFile(dir + "/a");
    ASSERT_TRUE(r);
    ToFirstItem(*r);
    EXPECT_EQ(XmlCfgUtil::ReadInt(*r, "v", 0), 1);
    auto d = XmlCfgUtil::LoadDocFromFile(dir + "/b.xml");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->BaseUri(), dir + "/b.xml");

    LogCapture cap;
    // b.xml exists, but the suffix rule turns "b" into b.bytes, which does not.
    EXPECT_FALSE(XmlCfgUtil::OpenReaderFromFile(dir + "/b"));
    EXPECT_FALSE(XmlCfgUtil::LoadDocFromFile(dir + "/c.xml"));
    auto e = cap.Entries();
    // The capture began after the successful opens, so the two failures account for both entries:
    // the reader logs an error, the document loader a warning.
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].text, "<color=#ff0000>LogError: getXMLFromFile error, file not exist. Path: " + dir +
                             "/b.bytes</color>");
    EXPECT_EQ(e[1].text, "<color=#ffff00>LogWarning: getXMLFromFile error, file not exist. Path: " + dir +
                             "/c.xml</color>");
    std::filesystem::remove_all(dir);
}

TEST(XmlCfgUtil, ReadItemsKeepsRowsBeforeAFault) {
    // A null `logged` means the whole text should load. Items nested in other elements count as
    // rows too, so the first case gives 1, 2, 3. Row numbers start at 1, and a fault is reported
    // one past the last row completed: broken text after two good rows is logged as row 3, and an
    // empty text as row 1.
    struct Case {
        const char* text;
        std::vector<int> rows;
        const char* logged;
    } cases[] = {
        {R"(<r><item v="1"/><x><item v="2"/></x><item v="3"/></r>)", {1, 2, 3}, nullptr},
        {R"(<r><item v="1"/><item v="99999999999"/><item v="3"/></r>)",
         {1},
         "Config table t, row 2: field v, value is \"99999999999\": out of range for int32"},
        {R"(<r><item v="1"/><item v="2"/><item v="3" <oops/></r>)", {1, 2}, "Config table t, row 3: "},
        {R"(<r><item v="1"/><item v="2"/></r><trailing>)", {1, 2}, "Config table t, row 3: "},
        {"", {}, "Config table t, row 1: "},
    };
    for (const auto& c : cases) {
        LogCapture cap;
        auto r = XmlCfgUtil::CreateReader(c.text);
        std::vector<int> seen;
        bool ok =
            XmlCfgUtil::ReadItems(*r, "t", [&](int) { seen.push_back(XmlCfgUtil::ReadInt(*r, "v", 0)); });
        EXPECT_EQ(seen, c.rows) << c.text;
        EXPECT_EQ(ok, c.logged == nullptr) << c.text;
        if (c.logged) {
            EXPECT_TRUE(cap.Contains(c.logged)) << c.text;
        }
    }
}

namespace {

// A minimal row type for ConfigFile. GetItem finds rows by the text from GetKey, so id 4 is looked
// up as "4".
struct NamedRow : client::ConfigItem {
    std::int32_t id = 0;
    CFG_ITEM_FIELDS(NamedRow, id)
    std::string GetKey() const override { return std::to_string(id); }
};

}  // namespace

TEST(XmlCfgUtil, ConfigFileByTableNameFromEitherBundle) {
    cfgtest::ScopedTables tables;
    tables.Essential("good", R"(<root><item id="4"/></root>)");
    tables.Unessential("later", R"(<root><item id="5"/></root>)");
    tables.Essential("broken", R"(<root><item id="4"></root>)");
    // The second argument chooses the bundle: true for the essential one, false for the
    // unessential one.
    client::ConfigFile<NamedRow> good("good", true);
    EXPECT_NE(good.GetItem("4"), nullptr);
    EXPECT_EQ(good.mFilePath, "good");
    client::ConfigFile<NamedRow> later("later", false);
    EXPECT_NE(later.GetItem("5"), nullptr);

    LogCapture cap;
    client::ConfigFile<NamedRow> broken("broken", true);  // not well-formed: logged, empty, no throw
    EXPECT_TRUE(broken.GetAllItems().empty());
    EXPECT_TRUE(cap.Contains("Config table broken: "));
    EXPECT_TRUE(cap.Contains("Init Config File Error filePath = broken"));
    // A table that is not there gives the same closing message as one that does not parse, and the
    // constructor does not throw either.
    client::ConfigFile<NamedRow> missing("missing", true);
    EXPECT_TRUE(cap.Contains("Init Config File Error filePath = missing"));
}
