#include "engine/runtime/CompositeFormat.h"

#include <gtest/gtest.h>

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
