/*
 * Checks the value tree that carries sproto messages in memory and the text dumps made from it.
 * Each test builds nodes through the factories, reads them back through members or through the
 * static getters that take a message and a key, and compares results. Failure has several forms
 * here: a null pointer, a fallback value with a log entry, or a thrown Error, and the tests pin
 * which read uses which. A LogCapture has to exist before the reads whose log entries are checked.
 */
#include <gtest/gtest.h>

#include "foundation/Error.h"
#include "net/sproto/SpDebugDump.h"
#include "net/sproto/SpObject.h"
#include "net/sproto/SpStream.h"
#include "support/LogCapture.h"

using namespace client;
using testsupport::LogCapture;

// The C++ type of the argument picks the kind, not its value: 5 is Int as an int but Long as an
// int64_t or uint32_t. A null text gives a Null node, and so does Make when asked for a scalar
// kind with a list of items.
TEST(SpObject, KindsFromRawValues) {
    struct Case {
        SpObjectPtr node;
        SpObjectKind kind;
    } cases[] = {
        {SpObject::New(), SpObjectKind::Null},
        {SpObject::New(5), SpObjectKind::Int},
        {SpObject::New(int64_t{5}), SpObjectKind::Long},
        {SpObject::New(uint32_t{5}), SpObjectKind::Long},
        {SpObject::New(true), SpObjectKind::Boolean},
        {SpObject::New("t"), SpObjectKind::String},
        {SpObject::New(static_cast<const char*>(nullptr)), SpObjectKind::Null},
        {SpObject::New(SpObject::Bytes{1}), SpObjectKind::Bytes},
        {SpObject::Make(SpObjectKind::Int, {1, 2}), SpObjectKind::Null},
    };
    for (auto& c : cases) EXPECT_EQ(c.node->Kind(), c.kind);
}

TEST(SpObject, TablesArraysAndReshaping) {
    auto t = SpObject::Make(SpObjectKind::Table, {"cmd", "nwos"});
    ASSERT_TRUE(t->IsTable());
    EXPECT_EQ(*t->Get("cmd")->AsString(), "nwos");
    EXPECT_EQ(t->Count(), 1);
    t->Insert("cmd", "again");  // replaces
    EXPECT_EQ(t->Count(), 1);

    // Valid indexes are 0 to 2 here. Reading index 3 gives a null pointer and writing index 5 is
    // ignored, so an array gets longer through Append and not through Set.
    auto a = SpObject::Array({1, 2, 3});
    EXPECT_EQ(a->Count(), 3);
    EXPECT_EQ(a->At(2)->AsInt(), 3);
    EXPECT_EQ(a->At(3), nullptr);
    a->Set(5, SpObject::New(9));  // no growth
    EXPECT_EQ(a->Count(), 3);
    // A keyed read on an array answers null instead of throwing, so callers can't tell a wrong
    // kind from a missing key by this result.
    EXPECT_EQ(a->Get("x"), nullptr);

    auto n = SpObject::New(7);
    n->Append(1);  // a scalar becomes an array
    EXPECT_TRUE(n->IsArray());
    n->Insert("k", 2);  // and then a table
    EXPECT_TRUE(n->IsTable());
    EXPECT_EQ(n->Get("k")->AsInt(), 2);
    // A null pointer is not a value. It is refused with an exception, unlike a null text, which
    // becomes a node of kind Null.
    EXPECT_THROW(n->Insert("k", SpObjectPtr()), Error);
    EXPECT_THROW(n->Append(SpObjectPtr()), Error);
}

TEST(SpObject, OrderedTableKeepsItsKeys) {
    // The key list given here is fixed for the life of the table: Set fills the slot of a known
    // key and drops anything else.
    auto t = SpObject::NewTable(std::vector<std::string>{"a", "b"});
    t->Set("a", SpObject::New(1));
    t->Set("zzz", SpObject::New(2));  // not a field: ignored
    auto* ot = t->AsOrderedTable();
    ASSERT_NE(ot, nullptr);
    EXPECT_TRUE(ot->ContainsKey("b"));  // absent value, known key
    EXPECT_FALSE(ot->ContainsKey("zzz"));
    SpObjectPtr out;
    // The result says whether the key is known, not whether it has a value, so a true return can
    // still leave a null pointer in out.
    EXPECT_TRUE(ot->TryGetValue("b", out));
    EXPECT_EQ(out, nullptr);
    // Remove empties the slot but keeps the key, which is why ContainsKey stays true while Get
    // returns null.
    EXPECT_TRUE(ot->Remove("a"));
    EXPECT_TRUE(ot->ContainsKey("a"));
    EXPECT_EQ(t->Get("a"), nullptr);
    EXPECT_FALSE(ot->Remove("zzz"));
}

TEST(SpObject, ScalarReadsAndTheirErrors) {
    LogCapture cap;
    // The value 1 << 40 needs more than 32 bits, so it can show what an int read does with a Long
    // node. "12" and "abc" are the convertible and the inconvertible text for GetLong.
    auto msg = SpObject::Table(
        {"i", 5, "l", int64_t{1} << 40, "b", true, "s", "12", "x", "abc", "raw", SpObject::Bytes{1, 2}});
    EXPECT_EQ(SpObject::GetInt(msg, "i", -1), 5);
    EXPECT_EQ(SpObject::GetInt(msg, "missing", -1), -1);
    // A missing key with a default is a normal case and logs nothing unless the caller asks for
    // it. This must be checked before the next read, which does log.
    EXPECT_FALSE(cap.Contains("Error"));
    // A 64-bit value read as int: the getter's fallback, not the default.
    EXPECT_EQ(SpObject::GetInt(msg, "l", -1), 0);
    EXPECT_TRUE(cap.Contains("SpObject AsInt is Error"));
    EXPECT_EQ(SpObject::GetLong(msg, "l"), int64_t{1} << 40);
    // GetLong is the lenient getter: it widens an int, turns true into 1 and parses "12" into 12.
    // Text that is no number, and raw bytes, throw.
    EXPECT_EQ(SpObject::GetLong(msg, "i"), 5);
    EXPECT_EQ(SpObject::GetLong(msg, "b"), 1);
    EXPECT_EQ(SpObject::GetLong(msg, "s"), 12);
    EXPECT_THROW(SpObject::GetLong(msg, "x"), Error);
    EXPECT_THROW(SpObject::GetLong(msg, "raw"), Error);
    EXPECT_EQ(SpObject::GetBool(msg, "b"), true);
    // The default true covers a missing key only. The key exists with the wrong kind, so the
    // result is false and the mismatch is logged.
    EXPECT_EQ(SpObject::GetBool(msg, "i", true), false);
    EXPECT_TRUE(cap.Contains("SpObject AsBoolean is Error"));
    EXPECT_EQ(SpObject::GetString(msg, "s"), "12");
    EXPECT_EQ(SpObject::GetString(msg, "none", "dflt"), "dflt");
    EXPECT_EQ(SpObject::GetString(SpObject::New(3), "s", "d"), "d");  // not a table: missing

    // From here the last argument, true, asks for a log entry when the key is missing. Each getter
    // names itself and the key, and clearing first keeps earlier entries out of the checks.
    cap.Clear();
    SpObject::GetInt(msg, "gone", 0, true);
    SpObject::GetString(msg, "gone", "", true);
    SpObject::GetBool(msg, "gone", false, true);
    SpObject::GetObjectList(msg, "gone", true);
    SpObject::GetLong(msg, "gone", 0, true);
    EXPECT_TRUE(cap.Contains("SpObject AsInt Error, key: gone"));
    EXPECT_TRUE(cap.Contains("SpObject AsString Error, key: gone"));
    EXPECT_TRUE(cap.Contains("SpObject AsBoolean Error, key: gone"));
    EXPECT_TRUE(cap.Contains("SpObject AsList Error, key: gone"));
    EXPECT_TRUE(cap.Contains("SpObject AsLong Error, key: gone"));
}

// Texts given to the builders: keys from any text form, values as their own
// nodes (a null text as nothing), a later pair replacing an earlier key, and
// keys that are not texts or pairs that do not close refused.
TEST(SpObject, BuildersTakeTextsAsKeysAndValues) {
    std::string key = "from a string";
    auto t = SpObject::Table({key, std::string("temporary value"), std::string_view("v"), "view", "none",
                              static_cast<const char*>(nullptr), "v", 2, "list", SpObject::Array({"a", key})});
    // Five pairs make four entries because "v" occurs twice, and the later 2 replaces the text
    // "view". The pair with the null text still counts, as it stores a Null node.
    ASSERT_EQ(t->Count(), 4);
    EXPECT_EQ(SpObject::GetString(t, "from a string"), "temporary value");
    EXPECT_EQ(SpObject::GetInt(t, "v"), 2);
    EXPECT_TRUE(t->Get("none")->IsNull());
    EXPECT_EQ(SpObject::GetList<std::string>(t, "list"), (std::vector<std::string>{"a", "from a string"}));
    auto node = SpObject::New();
    node->Insert("k", "inserted");
    EXPECT_EQ(SpObject::GetString(node, "k"), "inserted");
    // The first list has an even length but starts with a number where a key belongs; the second
    // has a key without a value.
    EXPECT_THROW(SpObject::Table({1, 2}), Error);
    EXPECT_THROW(SpObject::Table({"odd"}), Error);
}

TEST(SpObject, ListAndVectorReads) {
    auto pt = [](int x, int y, int z) { return SpObject::Table({"x", x, "y", y, "z", z}); };
    auto msg = SpObject::Table({"ids", SpObject::Array({1, 2}), "names", SpObject::Array({"a", "b"}), "pos",
                                pt(1, 2, 3), "path", SpObject::Array({pt(1, 0, 0), pt(0, 0, 5)}), "mixed",
                                SpObject::Array({1, int64_t{2}}), "scalar", 4});
    EXPECT_EQ(SpObject::GetList<int32_t>(msg, "ids"), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(SpObject::GetList<std::string>(msg, "names"), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(SpObject::GetList<int32_t>(msg, "none").empty());
    // Typed lists do not convert their elements. The second element is a Long, so the whole read
    // throws, although a single GetInt on a Long would log and give 0.
    EXPECT_THROW(SpObject::GetList<int32_t>(msg, "mixed"), Error);
    EXPECT_THROW(SpObject::GetList<int32_t>(msg, "scalar"), Error);
    EXPECT_THROW(SpObject::GetList<std::string>(msg, "ids"), Error);
    EXPECT_EQ(SpObject::GetVector3(msg, "pos"), (SpVector3{1, 2, 3}));
    EXPECT_EQ(SpObject::GetVector3(msg, "none"), SpVector3{});
    EXPECT_EQ(SpObject::GetVector3List(msg, "path"), (std::vector<SpVector3>{{1, 0, 0}, {0, 0, 5}}));
    // "pos" is one point, a table, and is not accepted as a list holding one point.
    EXPECT_THROW(SpObject::GetVector3List(msg, "pos"), Error);
    // GetObjectList hands out the nodes themselves, so the kind of the elements does not matter to
    // it.
    EXPECT_EQ(SpObject::GetObjectList(msg, "ids").size(), 2u);
}

TEST(SpObject, CloneIsDeep) {
    auto inner = SpObject::Table({"v", 1});
    auto src =
        SpObject::Table({"inner", inner, "list", SpObject::Array({int64_t{3}}), "empty", SpObject::Bytes{}});
    auto copy = src->Clone();
    // The source changes after the copy was taken; a copy sharing the inner table would now read
    // 2.
    inner->Insert("v", 2);
    EXPECT_EQ(SpObject::GetInt(copy->Get("inner"), "v"), 1);
    // The value 3 would fit an int, but the kind has to survive copying, since a Long and an Int
    // read differently.
    EXPECT_TRUE(copy->Get("list")->At(0)->IsLong());
    auto emptyBytes = copy->Get("empty");
    EXPECT_TRUE(emptyBytes->IsBytes());
    // Empty bytes keep their kind while AsBytes gives a null pointer, so test the kind to know
    // what the node is and the pointer before using it.
    EXPECT_EQ(emptyBytes->AsBytes(), nullptr);

    auto ordered = SpObject::NewTable(std::vector<std::string>{"a", "b"});
    ordered->Set("b", SpObject::New("x"));
    auto oc = ordered->Clone();
    ASSERT_NE(oc->AsOrderedTable(), nullptr);
    // The copy has to carry the key "a" too, although it has no value; copying just the filled
    // entries would lose it.
    EXPECT_EQ(oc->AsOrderedTable()->KeyArray(), ordered->AsOrderedTable()->KeyArray());
    EXPECT_EQ(oc->Get("a"), nullptr);
    EXPECT_EQ(*oc->Get("b")->AsString(), "x");
}

TEST(SpDebugDump, DumpAndHexLines) {
    auto t = SpObject::Table({"x", 5});
    // Every nesting level adds one tab, and a value stands on the line below its key at the same
    // depth.
    EXPECT_EQ(SpDebugDump::Dump(t.get()), "<table>\n\t<key : x>\n\t5\n");
    EXPECT_EQ(SpDebugDump::Dump(nullptr), "SpObject obj == null");
    auto ordered = SpObject::NewTable(std::vector<std::string>{"a", "b"});
    ordered->Set("b", SpObject::Array({true}));
    // The key "a" has no value and is left out of the dump entirely.
    EXPECT_EQ(SpDebugDump::Dump(ordered.get()), "<table>\n\t<key : b>\n\t<array>\n\t\tTrue\n");
    // The second argument is the starting depth in tabs; 9 and 7 check that deep levels are
    // indented in full.
    EXPECT_EQ(SpDebugDump::Dump(SpObject::New().get(), 9), std::string(9, '\t') + "<null>\n");
    EXPECT_EQ(SpDebugDump::Dump(SpObject::New(1).get(), 7), std::string(7, '\t') + "1\n");

    const uint8_t three[] = {1, 2, 3};
    EXPECT_EQ(SpDebugDump::HexLine(three, 3), "01 02 03 \n");
    const uint8_t nine[] = {0, 1, 2, 3, 4, 5, 6, 0xAB, 8};
    // The dash stands between the eighth and the ninth byte, so a line of exactly eight bytes ends
    // without one.
    EXPECT_EQ(SpDebugDump::HexLine(nine, 9), "00 01 02 03 04 05 06 AB - 08 \n");
    EXPECT_EQ(SpDebugDump::HexLine(nine, 8), "00 01 02 03 04 05 06 AB \n");
}

TEST(SpDebugDump, DumpStreamLogsHexFromThePosition) {
    LogCapture cap;
    std::vector<uint8_t> bytes(20);
    for (int i = 0; i < 20; ++i) bytes[i] = static_cast<uint8_t>(i);
    SpStream s = SpStream::FromBytes(bytes);
    // Starting at 2 leaves 18 of the 20 bytes: sixteen fill the first line and two go on the
    // second, both in a single log entry. The dump uses up the stream, leaving its position at the
    // end.
    s.SetPosition(2);
    SpDebugDump::DumpStream(s);
    EXPECT_EQ(s.Position(), 20);
    auto texts = cap.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "02 03 04 05 06 07 08 09 - 0A 0B 0C 0D 0E 0F 10 11 \n12 13 \n");
}
