/*
 * Pins down how JsonPathHelper reads and writes the JSON found in configuration values. The reader
 * is more lenient than the standard, as it takes single-quoted text and numbers written as
 * strings, but it refuses values that do not fit the wanted type. Several tests go there and back,
 * because text made by the helper has to be readable by it. Failures come out as client::Error, or
 * as CfgValueError where a single field is at fault.
 */
#include <gtest/gtest.h>

#include "foundation/config/CfgError.h"
#include "foundation/config/JsonPathHelper.h"

using client::CfgValueError;
using client::JsonPathHelper;
using Json = JsonPathHelper::Json;

// The type of the default picks the conversion: an int default reads 5 and "5" as 5, a text
// default turns the number 5 into "5". The default itself is returned only for a missing key; a
// value of the wrong kind throws.
TEST(JsonPathHelper, TryGetValueReadsTextFormsAndDefaults) {
    Json o = JsonPathHelper::Parse(R"({"n": 5, "s": "5", "f": 0.5, "fs": "0.5", "neg": "-3", "t": "hi"})");
    EXPECT_EQ(JsonPathHelper::TryGetValue(o, "n", 0), 5);
    EXPECT_EQ(JsonPathHelper::TryGetValue(o, "s", 0), 5);
    EXPECT_EQ(JsonPathHelper::TryGetValue(o, "neg", 0), -3);
    EXPECT_FLOAT_EQ(JsonPathHelper::TryGetValue(o, "f", 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(JsonPathHelper::TryGetValue(o, "fs", 1.0f), 0.5f);
    EXPECT_EQ(JsonPathHelper::TryGetValue(o, "n", "d"), "5");
    EXPECT_EQ(JsonPathHelper::TryGetValue(o, "f", "d"), "0.5");
    EXPECT_EQ(JsonPathHelper::TryGetValue(o, "missing", 7), 7);
    EXPECT_EQ(JsonPathHelper::TryGetValue(o, "missing", 2.5f), 2.5f);
    EXPECT_EQ(JsonPathHelper::TryGetValue(o, "missing", "d"), "d");
    EXPECT_THROW(JsonPathHelper::TryGetValue(o, "t", 0), CfgValueError);
    EXPECT_THROW(JsonPathHelper::TryGetValue(o, "f", 0), CfgValueError);  // 0.5 is no int32
    EXPECT_THROW(JsonPathHelper::TryGetValue(o, "t", 0.0f), CfgValueError);
    // 3000000000 is a whole number but above the int32 maximum of 2147483647, so the reason must
    // be OutOfRange. The catch is written out to inspect reason and field.
    Json big = JsonPathHelper::Parse(R"({"n": 3000000000})");
    try {
        JsonPathHelper::TryGetValue(big, "n", 0);
        ADD_FAILURE();
    } catch (const CfgValueError& e) {
        EXPECT_EQ(e.reason(), CfgValueError::Reason::OutOfRange);
        EXPECT_EQ(e.field(), "n");
    }
    // Looking up a key in an array is an error, not a missing key that would give the default.
    EXPECT_THROW(JsonPathHelper::TryGetValue(Json::array(), "n", 0), client::Error);
}

// The expected texts keep an odd form: a separator follows a missing key unless it was the last
// one asked for. So a, b, c with only c present gives "a, b, ", while c, a gives just "a". An
// empty key list counts as failed, with nothing missing.
TEST(JsonPathHelper, CheckKeysListsTheMissingOnes) {
    Json o = JsonPathHelper::Parse(R"({"c": 1, "d": 2})");
    struct Case {
        std::vector<std::string> keys;
        bool ok;
        const char* missing;
    } cases[] = {
        {{"a", "b", "c"}, false, "a, b, "},
        {{"c", "d"}, true, ""},
        {{"c", "a"}, false, "a"},
        {{}, false, ""},
    };
    for (const auto& c : cases) {
        // The old content shows that the output is overwritten even when no key is missing.
        std::string missing = "stale";
        EXPECT_EQ(JsonPathHelper::CheckKeys(o, c.keys, missing), c.ok);
        EXPECT_EQ(missing, c.missing);
        EXPECT_EQ(JsonPathHelper::ContainsKeys(o, c.keys), c.ok);
    }
}

TEST(JsonPathHelper, VectorsToTextAndBack) {
    EXPECT_EQ(JsonPathHelper::Vector3ToJson(1, 2.5f, -3), "{'x':1,'y':2.5,'z':-3}");
    // 0.1f is written as 0.1 without the digits of its wider double value, and 1234567 in full
    // without an exponent.
    EXPECT_EQ(JsonPathHelper::Vector2ToJson(0.1f, 1234567), "{'x':0.1,'y':1234567}");
    // The single-quoted text reads back through our own reader.
    auto v = JsonPathHelper::ParseVector3Json(JsonPathHelper::Vector3ToJson(1, 2.5f, -3));
    EXPECT_EQ(v, engine::Vector3(1, 2.5f, -3));
    // Absent members become 0 and the text "4" is read as a number.
    EXPECT_EQ(JsonPathHelper::ParseVector3Json(R"({"y": "4"})"), engine::Vector3(0, 4, 0));
    // No text, empty text and a JSON null all give the zero vector, but malformed text such as the
    // unquoted key below throws.
    EXPECT_EQ(JsonPathHelper::ParseVector3Json(std::nullopt), engine::Vector3());
    EXPECT_EQ(JsonPathHelper::ParseVector3Json(""), engine::Vector3());
    EXPECT_EQ(JsonPathHelper::ToVector3(nullptr), engine::Vector3());
    EXPECT_THROW(JsonPathHelper::ParseVector3Json("{x:1}"), client::Error);
}

TEST(JsonPathHelper, DeepNestingIsRefusedAtParseTime) {
    // Writing such a tree back as text (TextForm) overflowed the stack.
    const std::string deep = "{\"v\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    try {
        JsonPathHelper::Parse(deep);
        ADD_FAILURE() << "deep JSON was taken";
    } catch (const client::Error& e) {
        EXPECT_NE(std::string(e.what()).find("JSON nests deeper than 256 levels"), std::string::npos)
            << e.what();
    }
    // 200 lists inside one object stay under the limit of 256 levels. Written back they are 200
    // opening and 200 closing brackets, hence 400 characters.
    Json ok = JsonPathHelper::Parse("{'v': " + std::string(200, '[') + std::string(200, ']') + "}");
    EXPECT_EQ(JsonPathHelper::TextForm(ok["v"]).size(), 400u);
}

TEST(JsonPathHelper, SingleQuotedTextKeepsEmbeddedQuotes) {
    // One case for each quoting rule: double quotes inside single ones are kept, an escaped single
    // quote loses its backslash, and an apostrophe inside double quotes does not end the text.
    Json j = JsonPathHelper::Parse(R"({'a':'say "hi"','b':'it\'s',"c":"x'y"})");
    EXPECT_EQ(j["a"], "say \"hi\"");
    EXPECT_EQ(j["b"], "it's");
    EXPECT_EQ(j["c"], "x'y");
}

TEST(JsonPathHelper, ListsToJsonAndBack) {
    EXPECT_TRUE(JsonPathHelper::ToList<int>("").empty());
    EXPECT_TRUE(JsonPathHelper::ToList<int>(std::nullopt).empty());
    EXPECT_EQ(JsonPathHelper::ToList<int>("[1, -2, 3]"), (std::vector<int>{1, -2, 3}));
    EXPECT_EQ(JsonPathHelper::ToList<std::string>("['a','b']"), (std::vector<std::string>{"a", "b"}));
    // A whole number is fine in a float list, but the reverse is refused below: 1.5 is not rounded
    // for an int list.
    EXPECT_EQ(JsonPathHelper::ToList<float>("[0.5, 2]"), (std::vector<float>{0.5f, 2.0f}));
    EXPECT_EQ(JsonPathHelper::ListToJson(std::vector<int>{4, 5}), "[4,5]");
    EXPECT_EQ(JsonPathHelper::ListToJson(std::vector<std::string>{"a"}), "[\"a\"]");
    EXPECT_EQ(JsonPathHelper::ListToJson(std::vector<int>{}), "[]");
    EXPECT_THROW(JsonPathHelper::ToList<int>("[1.5]"), client::Error);
    EXPECT_THROW(JsonPathHelper::ToList<int>("[3000000000]"), client::Error);
    // The last two cases differ: an object is valid JSON but no list, and the other text breaks
    // off.
    EXPECT_THROW(JsonPathHelper::ToList<int>("{\"a\":1}"), client::Error);
    EXPECT_THROW(JsonPathHelper::ToList<int>("[1,"), client::Error);
}
