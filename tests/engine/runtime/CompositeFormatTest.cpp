#include <gtest/gtest.h>

#include "engine/runtime/CompositeFormat.h"

using engine::FormatComposite;
using engine::Value;
using engine::ValueList;

TEST(CompositeFormat, FillsItems) {
    struct Case {
        const char* format;
        ValueList args;
        const char* expected;
    } cases[] = {
        {"{0}/{1}", {Value("a"), Value("b")}, "a/b"},
        {"{1}{0}{1}", {Value(1), Value(2)}, "212"},
        {"{0:X2}", {Value(10)}, "0A"},
        {"{0:x4}", {Value(255)}, "00ff"},
        {"{0:X2}", {Value(-1)}, "FFFFFFFF"},
        {"{0:D2}", {Value(7)}, "07"},
        {"{0:D3}", {Value(-7)}, "-007"},
        {"{0:F2}", {Value(1.005)}, "1.01"},
        {"{0:N0}", {Value(1234567)}, "1,234,567"},
        {"{0:#0.00}", {Value(2.5)}, "2.50"},
        {"{0,5}|{1,-3}|", {Value("ab"), Value("c")}, "   ab|c  |"},
        {"{{{0}}}", {Value(3)}, "{3}"},
        {"{0}", {Value(true)}, "True"},
        {"{0}", {Value(0.5f)}, "0.5"},
        {"no items", {}, "no items"},
    };
    for (auto& c : cases) EXPECT_EQ(FormatComposite(c.format, c.args), c.expected) << c.format;
}

TEST(CompositeFormat, RejectsMalformed) {
    for (const char* f : {"{1}", "{0", "}", "{x}", "{}"})
        EXPECT_THROW(FormatComposite(f, ValueList{Value(1)}), engine::FormatError) << f;
}

TEST(CompositeFormat, CustomPatternsWithLiteralsPercentAndSections) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    } cases[] = {
        {1.5, "#0.00MB", "1.50MB"},
        {512.0 / 1024, "#0.00KB", "0.50KB"},
        {0.5, "#0.00%", "50.00%"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {5, "'x'0", "x5"},
        {1.5, "\"v\"0.0", "v1.5"},
        {12345, "0\\#", "12345#"},
        {-1.5, "[#0.0]", "-[1.5]"},
        {-5, "0.0;(0.0)", "(5.0)"},
        {5, "0.0;(0.0)", "5.0"},
        {0, "0;-0;'zero'", "zero"},
        {12, "0000", "0012"},
        {1234.5678, "N3", "1,234.568"},
        {0.001, "N6", "0.001000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::FormatValue(Value(c.value), c.format), c.expected) << c.format;
    EXPECT_EQ(FormatComposite("Proto:{0},Size:{1}Byte/{2:N3}KB", {Value("login"), Value(2048), Value(2.0f)}),
              "Proto:login,Size:2048Byte/2.000KB");
}
