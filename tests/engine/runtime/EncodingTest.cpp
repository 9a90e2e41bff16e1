#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/runtime/Encoding.h"

using engine::Bytes;
using engine::Encoding;

namespace {
const std::string kSimplified = "欢迎来到捕鱼世界，祝你好运！ABC 123";
const std::string kTraditional = "歡迎來到捕魚世界，祝你好運！ABC 123";
}  // namespace

TEST(EncodingTest, ChineseCodePagesRoundTripWithKnownBytes) {
    Encoding gbk = Encoding::Get(936);
    EXPECT_EQ(gbk.GetBytes("中文"), (Bytes{0xD6, 0xD0, 0xCE, 0xC4}));
    EXPECT_EQ(gbk.GetString(gbk.GetBytes(kSimplified)), kSimplified);
    Encoding big5 = Encoding::Get("Big5");
    EXPECT_EQ(big5.CodePage(), 950);
    EXPECT_EQ(big5.GetBytes("中文"), (Bytes{0xA4, 0xA4, 0xA4, 0xE5}));
    EXPECT_EQ(big5.GetString(big5.GetBytes(kTraditional)), kTraditional);
    // "gb2312" names the GBK code page, as callers of the platform expect.
    EXPECT_EQ(Encoding::Get("GB2312").CodePage(), 936);
    EXPECT_EQ(Encoding::Get("gbk").GetBytes(kSimplified), gbk.GetBytes(kSimplified));
}

TEST(EncodingTest, NamesAndNumbersOfTheUnicodeAndSingleByteCodePages) {
    struct Case {
        int codePage;
        const char* name;
        Bytes sample;  // the bytes of "A中"
    } cases[] = {
        {65001, "utf-8", {0x41, 0xE4, 0xB8, 0xAD}},   {1200, "unicode", {0x41, 0x00, 0x2D, 0x4E}},
        {1201, "utf-16BE", {0x00, 0x41, 0x4E, 0x2D}}, {12000, "utf-32", {0x41, 0, 0, 0, 0x2D, 0x4E, 0, 0}},
        {54936, "GB18030", {0x41, 0xD6, 0xD0}},
    };
    for (const auto& c : cases) {
        Encoding byNumber = Encoding::Get(c.codePage);
        Encoding byName = Encoding::Get(c.name);
        EXPECT_EQ(byName.CodePage(), c.codePage) << c.name;
        EXPECT_EQ(byNumber.GetBytes("A中"), c.sample) << c.name;
        EXPECT_EQ(byName.GetString(c.sample), "A中") << c.name;
    }
    EXPECT_EQ(Encoding::Get(28591).GetBytes("é"), (Bytes{0xE9}));
    EXPECT_EQ(Encoding::Get("latin1").GetString(Bytes{0xE9, 0x41}), "éA");
    EXPECT_EQ(Encoding::Get("us-ascii").CodePage(), 20127);
    EXPECT_EQ(Encoding::Utf8().WebName(), "utf-8");
}

TEST(EncodingTest, UnrepresentableAndInvalidInputIsReplacedNotLost) {
    // ASCII cannot hold 中: it becomes '?', the rest stays.
    EXPECT_EQ(Encoding::Get(20127).GetBytes("a中b"), (Bytes{'a', '?', 'b'}));
    // Broken UTF-8 input: the stray byte becomes '?'.
    EXPECT_EQ(Encoding::Get(936).GetBytes("a\xFF"
                                          "b"),
              (Bytes{'a', '?', 'b'}));
    // A GBK lead byte without its trail byte, mid-text and at the end.
    EXPECT_EQ(Encoding::Get(936).GetString(Bytes{'a', 0xD6, 0xD0, 0x81}), "a中\xEF\xBF\xBD");
    EXPECT_EQ(Encoding::Utf8().GetString(Bytes{'x', 0xC3, 'y'}), "x\xEF\xBF\xBDy");
    EXPECT_TRUE(Encoding::Get(936).GetBytes("").empty());
    EXPECT_EQ(Encoding::Get(1200).GetString(Bytes{}), "");
}

TEST(EncodingTest, UnknownCodePagesAndNamesAreArgumentErrors) {
    EXPECT_THROW(Encoding::Get(12345), std::invalid_argument);
    EXPECT_THROW(Encoding::Get("no-such-encoding"), std::invalid_argument);
    EXPECT_THROW(Encoding::Get("UTF-8//TRANSLIT"), std::invalid_argument);
    EXPECT_THROW(Encoding::Get(""), std::invalid_argument);
    try {
        Encoding::Get("klingon");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("klingon"), std::string::npos);
    }
}
