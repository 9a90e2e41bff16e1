#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/runtime/JsonReader.h"
#include "support/LogCapture.h"

using engine::JsonReader;

namespace {

std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(depth, '[') + inner + std::string(depth, ']');
}

TEST(JsonReaderTest, RefusesNestingDeeperThanTheLimitBeforeParsing) {
    testsupport::LogCapture log;
    EXPECT_FALSE(JsonReader::Parse(Nested(JsonReader::kMaxDepth), "ok.json").is_discarded());
    EXPECT_FALSE(log.Contains("nests deeper"));

    std::string why;
    // Deep enough to have overflowed the stack when written back or copied.
    for (int depth : {JsonReader::kMaxDepth + 1, 100000}) {
        EXPECT_TRUE(JsonReader::ParseOrdered(Nested(depth), "deep.json", &why).is_discarded()) << depth;
        EXPECT_EQ(why, "the JSON nests deeper than 256 levels");
    }
    EXPECT_EQ(log.Count("deep.json: the JSON nests deeper than 256 levels"), 2u);

    // Brackets inside strings are text, escaped quotes included.
    std::string text = "{\"a\": \"\\\"" + std::string(1000, '[') + "\"}";
    EXPECT_EQ(JsonReader::Depth(text), 1);
    EXPECT_TRUE(JsonReader::Parse(text, "s").is_object());
    EXPECT_EQ(JsonReader::Depth(R"({"a": [{"b": []}], "c": {}})"), 4);

    // Syntax errors are no depth errors and are not logged here.
    log.Clear();
    EXPECT_TRUE(JsonReader::Parse("{\"a\": ", "cut.json", &why).is_discarded());
    EXPECT_NE(why.find("parse error"), std::string::npos) << why;
    EXPECT_FALSE(log.Contains("cut.json"));
}

TEST(JsonReaderTest, ToIntegerChecksKindFractionAndRange) {
    struct Case {
        const char* json;
        std::optional<std::int32_t> asInt;
        std::optional<std::int64_t> asLong;
    };
    const Case cases[] = {
        {"1001", 1001, 1001},
        {"-7", -7, -7},
        {"2147483647", 2147483647, 2147483647},
        {"-2147483648", INT32_MIN, INT32_MIN},
        {"2147483648", std::nullopt, 2147483648LL},
        {"4294967297", std::nullopt, 4294967297LL},
        {"18446744073709551615", std::nullopt, std::nullopt},
        {"1e20", std::nullopt, std::nullopt},
        {"3.5", std::nullopt, std::nullopt},
        {"\"7\"", std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto j = nlohmann::json::parse(c.json);
        EXPECT_EQ(JsonReader::ToInteger<std::int32_t>(j), c.asInt) << c.json;
        EXPECT_EQ(JsonReader::ToInteger<std::int64_t>(j), c.asLong) << c.json;
    }
    EXPECT_EQ(JsonReader::ToInteger<std::uint8_t>(nlohmann::json(-1)), std::nullopt);
    EXPECT_EQ(JsonReader::ToInteger<std::uint8_t>(nlohmann::json(255)), std::uint8_t{255});
}

}  // namespace
