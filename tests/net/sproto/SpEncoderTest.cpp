/*
 * Checks the sproto codec byte by byte against a small schema: what it writes, what it reads and
 * how it treats broken input. Enc and Dec wrap the codec of the fixture's type manager, and the
 * expected wire bytes are written out by hand. Decoding has three outcomes that the tests keep
 * apart: a value, a null pointer for content in the wrong form, and a thrown Error for data that
 * ends too soon. A nested structure that overruns its own part costs just that field.
 */
#include <gtest/gtest.h>

#include "foundation/Error.h"
#include "net/sproto/SpDebugDump.h"
#include "net/sproto/SpTypeManager.h"
#include "support/LogCapture.h"

using namespace client;
using testsupport::LogCapture;
using Bytes = std::vector<uint8_t>;

namespace {

// The types hold the awkward cases: all leaves out tag 1, so a skip is needed between a and b;
// late starts at tag 3; ghost names a type that does not exist; nothing has no fields; and tree
// contains itself.
constexpr const char* kSchema = R"(
.point {
	x 0 : integer
	y 1 : integer
	z 2 : integer
}
.all {
	a 0 : integer
	b 2 : boolean
	s 3 : string
	p 4 : point
	ia 5 : *integer
	ba 6 : *boolean
	sa 7 : *string
	pa 8 : *point
	raw 9 : bytes
	l 10 : integer
	bl 11 : *bytes
	ghost 12 : nowhere
}
.late {
	v 3 : integer
}
.pair {
	p 0 : point
	s 1 : string
}
.narrow {
	a 0 : integer
}
.nothing {
}
.tree {
	child 0 : tree
	v 1 : integer
}
)";

class SpEncoderTest : public ::testing::Test {
protected:
    std::unique_ptr<SpTypeManager> m = SpTypeManager::Parse(kSchema);

    Bytes Enc(const char* type, const SpObjectPtr& v) {
        SpStream s;
        EXPECT_TRUE(m->Codec().Encode(type, v.get(), s)) << type;
        return s.ToBytes();
    }
    // Passes on the codec's null result or Error, which the tests of broken input rely on.
    SpObjectPtr Dec(const char* type, const Bytes& b) {
        SpStream s = SpStream::FromBytes(b);
        return m->Codec().Decode(type, s);
    }
};

}  // namespace

// The wire form is little-endian. A two-byte count comes first, then that many two-byte entries.
// An even entry above zero holds a small value as (value + 1) * 2, zero means that the value is in
// the next data part, and an odd entry skips tags. Data parts follow in the same order, each with
// a four-byte length in front.
TEST_F(SpEncoderTest, WritesTheStandardWireForm) {
    using O = SpObject;
    auto pt = [](std::initializer_list<O::Arg> kv) { return O::Table(kv); };
    // In the first case the entries 4, 1 and 4 are a = 1, a skip over tag 1 and b = true. Skipping
    // n tags is written as 2n - 1, so the three tags before v in late give 5. An inline 32767
    // would need 65536, which does not fit in two bytes, so it takes a data part.
    struct Case {
        const char* name;
        const char* type;
        SpObjectPtr value;
        // An integer array's part starts with its element width, 4 or 8, and one Long widens the
        // whole array: 1 and 2 take 1 + 2 * 8 = 17 bytes. Strings, bytes and structures in arrays
        // each carry their own four-byte length.
        Bytes wire;
    } cases[] = {
        {"inline int and bool", "all", O::Table({"a", 1, "b", true}), {3, 0, 4, 0, 1, 0, 4, 0}},
        {"largest inline", "all", O::Table({"a", 32766}), {1, 0, 0xFE, 0xFF}},
        {"4-byte int", "all", O::Table({"a", 32767}), {1, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0x7F, 0, 0}},
        {"negative int", "all", O::Table({"a", -1}), {1, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"leading skip", "late", O::Table({"v", 5}), {2, 0, 5, 0, 12, 0}},
        {"long is 8 bytes",
         "all",
         O::Table({"l", int64_t{5}}),
         {2, 0, 19, 0, 0, 0, 8, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0}},
        {"string", "all", O::Table({"s", "hi"}), {2, 0, 5, 0, 0, 0, 2, 0, 0, 0, 'h', 'i'}},
        {"nested",
         "all",
         O::Table({"p", pt({"x", 1, "y", 2})}),
         {2, 0, 7, 0, 0, 0, 6, 0, 0, 0, 2, 0, 4, 0, 6, 0}},
        {"int array widened",
         "all",
         O::Table({"ia", O::Array({1, int64_t{2}})}),
         {2, 0, 9, 0, 0, 0, 17, 0, 0, 0, 8, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"int array",
         "all",
         O::Table({"ia", O::Array({-2})}),
         {2, 0, 9, 0, 0, 0, 5, 0, 0, 0, 4, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"empty int array", "all", O::Table({"ia", O::NewArray(0)}), {2, 0, 9, 0, 0, 0, 1, 0, 0, 0, 4}},
        {"bool array",
         "all",
         O::Table({"ba", O::Array({true, false})}),
         {2, 0, 11, 0, 0, 0, 2, 0, 0, 0, 1, 0}},
        {"string array",
         "all",
         O::Table({"sa", O::Array({"a", ""})}),
         {2, 0, 13, 0, 0, 0, 9, 0, 0, 0, 1, 0, 0, 0, 'a', 0, 0, 0, 0}},
        {"struct array",
         "all",
         O::Table({"pa", O::Array({pt({"x", 0}), pt({})})}),
         {2, 0, 15, 0, 0, 0, 14, 0, 0, 0, 4, 0, 0, 0, 1, 0, 2, 0, 2, 0, 0, 0, 0, 0}},
        {"bytes", "all", O::Table({"raw", O::Bytes{0, 7}}), {2, 0, 17, 0, 0, 0, 2, 0, 0, 0, 0, 7}},
        {"bytes array",
         "all",
         O::Table({"bl", O::Array({O::Bytes{1, 2}, O::Bytes{}})}),
         {2, 0, 21, 0, 0, 0, 10, 0, 0, 0, 2, 0, 0, 0, 1, 2, 0, 0, 0, 0}},
        {"wrong kinds left out",
         "all",
         O::Table({"raw", "text", "b", 1, "a", "x", "p", 3, "ia", 4, "ghost", 1}),
         {0, 0}},
        {"bytes in a string field",
         "all",
         O::Table({"s", O::Bytes{'o', 'k'}}),
         {2, 0, 5, 0, 0, 0, 2, 0, 0, 0, 'o', 'k'}},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Enc(c.type, c.value), c.wire) << c.name;
        // And what a standard peer writes reads back as the same value.
        auto back = Dec(c.type, c.wire);
        // A null decode result counts as the empty message, two zero bytes.
        auto again = back ? Enc(c.type, back) : Bytes{0, 0};
        EXPECT_EQ(again, c.wire) << c.name;
    }
}

TEST_F(SpEncoderTest, FailuresReturnFalse) {
    SpStream s;
    auto& codec = m->Codec();
    // Refused are an unknown type name, the built-in integer, which is not a structure, and a
    // missing value.
    EXPECT_FALSE(codec.Encode("nope", SpObject::Table({}).get(), s));
    EXPECT_FALSE(codec.Encode("integer", SpObject::Table({}).get(), s));
    EXPECT_FALSE(codec.Encode(m->GetType("all"), nullptr, s));
    EXPECT_EQ(codec.Encode("all", nullptr), nullptr);
    // A value tree that contains itself under a recursive type.
    auto self = SpObject::Table({"v", 1});
    self->Insert("child", self);
    // The child is the value itself, so the encoder must give up instead of descending for ever.
    EXPECT_FALSE(codec.Encode("tree", self.get(), s));
    self->Insert("child", SpObject::New(0));  // break the cycle for the leak checker
    EXPECT_TRUE(codec.Encode("tree", self.get(), s));
}

TEST_F(SpEncoderTest, StringNodeWithoutTextStaysWellFormed) {
    LogCapture cap;
    auto broken = SpObject::New("x");
    broken->SetValue(SpObject::Raw(7));  // still a String node, no text any more
    auto v = SpObject::Table({"s", broken, "l", int64_t{2}});
    // The string is written with length 0, so the part for l after it still lines up and decodes
    // to 2.
    Bytes wire = Enc("all", v);
    EXPECT_TRUE(cap.Contains("holds no text"));
    auto back = Dec("all", wire);
    ASSERT_TRUE(back);
    EXPECT_EQ(SpObject::GetString(back, "s", "d"), "");
    EXPECT_EQ(SpObject::GetLong(back, "l"), 2);
}

TEST_F(SpEncoderTest, EncodesIntoACallersArray) {
    auto v = SpObject::Table({"a", 1, "b", true});
    uint8_t big[16] = {};
    int len = 0;
    EXPECT_TRUE(m->Codec().Encode("all", v.get(), std::span<uint8_t>(big), &len));
    // The count, a, the skip and b take two bytes each, 8 in all, which is why the four-byte array
    // below is refused.
    EXPECT_EQ(len, 8);
    EXPECT_EQ(big[2], 4);
    uint8_t small[4] = {};
    EXPECT_FALSE(m->Codec().Encode("all", v.get(), std::span<uint8_t>(small)));
}

TEST_F(SpEncoderTest, DecodesKindsByWidth) {
    // 8-byte integer from the peer, even when small: a Long.
    auto v = Dec("all", {1, 0, 0, 0, 8, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(v);
    EXPECT_TRUE(v->Get("a")->IsLong());
    EXPECT_EQ(v->Get("a")->AsLong(), 3);
    // An empty integer array as a standard peer writes it: an empty part.
    auto e = Dec("all", {4, 0, 9, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 1, 0, 0, 0, 'z'});
    // The entries are 9 (skip tags 0 to 4), 0 for ia, 1 (skip tag 6) and 0 for sa. The part of ia
    // has length 0, without the width byte that this encoder writes.
    ASSERT_TRUE(e);
    ASSERT_TRUE(e->Get("ia") && e->Get("ia")->IsArray());
    EXPECT_EQ(e->Get("ia")->Count(), 0);
    EXPECT_EQ(SpObject::GetList<std::string>(e, "sa"), std::vector<std::string>{"z"});
    // Empty arrays of other kinds are empty arrays, present under the key:
    // a script counts no elements instead of failing on an absent value.
    for (Bytes wire : {Bytes{2, 0, 13, 0, 0, 0, 0, 0, 0, 0}, Bytes{2, 0, 11, 0, 0, 0, 0, 0, 0, 0},
                       Bytes{2, 0, 15, 0, 0, 0, 0, 0, 0, 0}, Bytes{2, 0, 21, 0, 0, 0, 0, 0, 0, 0}}) {
        auto b = Dec("all", wire);
        ASSERT_TRUE(b);
        int present = 0;
        for (const char* key : {"sa", "ba", "pa", "bl"}) {
            auto arr = b->Get(key);
            if (!arr) continue;
            ++present;
            EXPECT_TRUE(arr->IsArray()) << key;
            EXPECT_EQ(arr->Count(), 0) << key;
        }
        // Each message carries one array, so exactly one of the four keys may be present.
        EXPECT_EQ(present, 1);
    }
    auto b = Dec("all", {2, 0, 13, 0, 0, 0, 0, 0, 0, 0});
    ASSERT_TRUE(b);
    // The decoded table keeps the type's field order.
    EXPECT_EQ(b->AsOrderedTable()->Keys().front(), "a");
    EXPECT_TRUE(b->AsOrderedTable()->ContainsKey("ghost"));
}

TEST_F(SpEncoderTest, EmptyAndUnknownContent) {
    EXPECT_TRUE(Dec("nothing", {0, 0})->IsNull());
    // Present but empty: a table without values, not an absent value.
    auto none = Dec("all", {1, 0, 3, 0});  // skip only: nothing known present
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->IsTable());
    EXPECT_EQ(none->Get("a"), nullptr);
    auto emptyPoint = Dec("all", {2, 0, 7, 0, 0, 0, 2, 0, 0, 0, 0, 0});  // p: a point without fields present
    ASSERT_TRUE(emptyPoint && emptyPoint->Get("p"));
    EXPECT_TRUE(emptyPoint->Get("p")->IsTable());
    // A newer peer's unknown tag with 12 bytes of data, then known fields.
    auto n = Dec("late", {3, 0, 0, 0, 3, 0, 12, 0, 12, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    EXPECT_EQ(SpObject::GetInt(n, "v"), 5);
    auto d = Dec("late", {3, 0, 0, 0, 3, 0,  0,  0,  12, 0, 0, 0, 1, 2, 3, 4,
                          5, 6, 7, 8, 9, 10, 11, 12, 4,  0, 0, 0, 5, 0, 0, 0});
    // Here v sits in a data part too, so the 12 unknown bytes must be stepped over by their length
    // before the 4 bytes of v are reached.
    EXPECT_EQ(SpObject::GetInt(d, "v"), 5);
}

TEST_F(SpEncoderTest, NestedStructureIsBoundedByItsPart) {
    LogCapture cap;
    // The point's part carries two bytes more than its structure: the string
    // after it must still be read from its own part.
    auto v = Dec("pair", {2, 0, 0, 0, 0, 0, 6, 0, 0, 0, 1, 0, 4, 0, 0xAA, 0xBB, 2, 0, 0, 0, 'h', 'i'});
    ASSERT_TRUE(v);
    EXPECT_EQ(SpObject::GetInt(v->Get("p"), "x"), 1);
    EXPECT_EQ(SpObject::GetString(v, "s"), "hi");
    EXPECT_FALSE(cap.Contains("Error"));

    // The point claims a data part past its own part: it is dropped with an
    // error, and the rest of the message is intact.
    auto w = Dec("pair", {2, 0, 0, 0, 0, 0, 8, 0, 0, 0, 1, 0, 0, 0, 0xFF, 0, 0, 0, 2, 0, 0, 0, 'h', 'i'});
    // The point's part has 8 bytes: count, entry and length use them up, yet the length asks for
    // 255 more.
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Get("p"), nullptr);
    EXPECT_EQ(SpObject::GetString(w, "s"), "hi");
    EXPECT_TRUE(cap.Contains("SpEncoder Decode error in field p"));

    // Array elements are bounded the same way.
    auto a =
        Dec("all", {2, 0, 15, 0, 0, 0, 16, 0, 0, 0, 6, 0, 0, 0, 1, 0, 2, 0, 0xCC, 0xDD, 2, 0, 0, 0, 0, 0});
    ASSERT_TRUE(a);
    // The first element spans 6 bytes but its structure uses 4. Reading must go on after the 6, or
    // 0xCC 0xDD would be taken as part of the next length.
    EXPECT_EQ(a->Get("pa")->Count(), 2);
    EXPECT_EQ(SpObject::GetInt(a->Get("pa")->At(0), "x"), 0);
}

TEST_F(SpEncoderTest, MalformedInputFailsCleanly) {
    LogCapture cap;
    struct Case {
        const char* name;
        Bytes wire;
    } nulls[] = {
        {"inline value for a string", {4, 0, 2, 0, 2, 0, 2, 0, 2, 0}},
        {"integer of 3 bytes", {1, 0, 0, 0, 3, 0, 0, 0, 1, 2, 3}},
        {"boolean in a data part", {2, 0, 3, 0, 0, 0, 1, 0, 0, 0, 1}},
        {"integer array of size 3", {2, 0, 9, 0, 0, 0, 4, 0, 0, 0, 3, 1, 2, 3}},
    };
    // These messages are complete, but one field has a form its type does not allow, so the result
    // is null and nothing is thrown.
    for (auto& c : nulls) EXPECT_EQ(Dec("all", c.wire), nullptr) << c.name;

    Bytes truncated[] = {
        {}, {1}, {2, 0, 0, 0}, {1, 0, 0, 0, 9, 0, 0, 0, 1}, {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}};
    // Here the data ends too soon: the count needs two bytes, {2, 0, 0, 0} promises two entries
    // and has one, and the last two claim longer parts than remain.
    for (auto& b : truncated) EXPECT_THROW(Dec("all", b), Error);

    // Every prefix of a full message either decodes or fails with an error.
    auto full = SpObject::Table({"a",   70000,
                                 "b",   false,
                                 "s",   "text",
                                 "p",   SpObject::Table({"x", 1, "z", -9}),
                                 "ia",  SpObject::Array({1, 2}),
                                 "ba",  SpObject::Array({true}),
                                 "sa",  SpObject::Array({"q"}),
                                 "pa",  SpObject::Array({SpObject::Table({"y", 3})}),
                                 "raw", SpObject::Bytes{9},
                                 "l",   int64_t{-1}});
    Bytes wire = Enc("all", full);
    // Another exception type would escape the catch and fail the test. The full length is left out
    // here and decoded below.
    for (size_t n = 0; n < wire.size(); ++n) {
        Bytes prefix(wire.begin(), wire.begin() + static_cast<long>(n));
        try {
            Dec("all", prefix);
        } catch (const Error&) {
        }
    }
    auto back = Dec("all", wire);
    EXPECT_EQ(SpDebugDump::Dump(back.get()), SpDebugDump::Dump(Dec("all", Enc("all", back)).get()));
    EXPECT_EQ(SpObject::GetInt(back, "a"), 70000);
    EXPECT_EQ(SpObject::GetLong(back, "l"), -1);
    EXPECT_EQ(SpObject::GetInt(back->Get("p"), "z"), -9);
}

TEST_F(SpEncoderTest, DeepNestingIsCut) {
    LogCapture cap;
    // Each round wraps the bytes so far as the child part of a new tree: count 1, entry 0 and four
    // length bytes, lowest first. That adds 8 bytes per level.
    auto nest = [](int levels) {
        Bytes b{2, 0, 0, 0, 4, 0};  // child absent, v = 1
        for (int i = 0; i < levels; ++i) {
            Bytes outer{1, 0, 0, 0};
            uint32_t n = static_cast<uint32_t>(b.size());
            for (int k = 0; k < 4; ++k) outer.push_back(static_cast<uint8_t>(n >> (8 * k)));
            outer.insert(outer.end(), b.begin(), b.end());
            b = std::move(outer);
        }
        return b;
    };
    auto shallow = Dec("tree", nest(10));
    ASSERT_TRUE(shallow);
    EXPECT_FALSE(cap.Contains("too deep"));
    auto deep = Dec("tree", nest(5000));
    EXPECT_TRUE(cap.Contains("nested too deep"));
    EXPECT_TRUE(deep == nullptr || deep->IsTable() || deep->IsNull());
}

TEST_F(SpEncoderTest, StreamPositionsAfterEncodeAndDecode) {
    SpStream s;
    s.WriteByte(0xEE);
    ASSERT_TRUE(m->Codec().Encode("narrow", SpObject::Table({"a", 1}).get(), s));
    // Encoding starts at the position: 1 byte plus the 4 of narrow ends at 5.
    EXPECT_EQ(s.Position(), 5);
    ASSERT_TRUE(m->Codec().Encode("pair", SpObject::Table({"s", "x"}).get(), s));
    // Decoding starts at the position and stops right after its message, so two messages in one
    // stream can be read one after the other.
    s.SetPosition(1);
    EXPECT_EQ(SpObject::GetInt(m->Codec().Decode("narrow", s), "a"), 1);
    EXPECT_EQ(s.Position(), 5);
    EXPECT_EQ(SpObject::GetString(m->Codec().Decode("pair", s), "s"), "x");
    EXPECT_EQ(s.Position(), s.Tail());
}
