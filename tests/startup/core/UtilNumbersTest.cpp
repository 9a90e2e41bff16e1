#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/script/LuaState.h"
#include "startup/core/CoreRegistration.h"
#include "startup/core/Util.h"
#include "support/TempDir.h"

using client::Util;

namespace {

TEST(UtilNumbersTest, ConversionsRoundHalvesToEven) {
    EXPECT_EQ(Util::Int(2.5), 2);
    EXPECT_EQ(Util::Int(3.5), 4);
    EXPECT_EQ(Util::Int(-2.5), -2);
    EXPECT_EQ(Util::Int(2.4), 2);
    EXPECT_EQ(Util::Long(12345678901.5), 12345678902LL);
    EXPECT_EQ(Util::ULong(0.5), 0u);
    EXPECT_FLOAT_EQ(Util::Float(1.005), 1.0f);
    EXPECT_FLOAT_EQ(Util::Float(2.125), 2.12f);
    EXPECT_THROW(Util::Int(3e9), std::runtime_error);
    EXPECT_THROW(Util::ULong(-1), std::runtime_error);
}

TEST(UtilNumbersTest, FormatNumberGroupsDigitsAndKeepsTheSignInFront) {
    struct Case {
        std::int64_t v;
        const char* sep;
        const char* want;
    } cases[] = {
        {123456, nullptr,
         "123\xEF\xBC\x8C"
         "456"},
        {1234567, ",", "1,234,567"},
        {99999, ",", "99999"},
        {-123456, ",", "-123,456"},
        {-12345, ",", "-12345"},
        {123456789012345LL, ",", "123,456,789,012,345"},
    };
    for (const auto& c : cases) {
        auto got =
            c.sep ? Util::FormatNumberStringWithComma(c.v, c.sep) : Util::FormatNumberStringWithComma(c.v);
        EXPECT_EQ(got, c.want) << c.v;
    }
}

TEST(UtilNumbersTest, SeparateDigitsAndUid) {
    EXPECT_EQ(Util::SperateIntToNumbers(507, 5), (std::vector<std::int32_t>{0, 0, 5, 0, 7}));
    EXPECT_EQ(Util::SperateIntToNumbers(123456, 3), (std::vector<std::int32_t>{4, 5, 6}));
    // Beyond 32 bits every digit survives.
    EXPECT_EQ(Util::SperateIntToNumbers(98765432109LL, 11),
              (std::vector<std::int32_t>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9}));
    EXPECT_THROW(Util::SperateIntToNumbers(-5, 3), std::runtime_error);
    EXPECT_EQ(Util::Uid("room_12_345"), "345");
    EXPECT_EQ(Util::Uid("345"), "345");
}

TEST(UtilNumbersTest, WriteLuaCfgFileStaysInsideItsFolder) {
    testsupport::TempDir dir;
    std::string old = engine::Application::dataPath();
    engine::Application::SetDataPath((dir / "data").string());
    Util::WriteLuaCfgFile("Fish", "return {}");
    std::ifstream in(dir / "data/LuaFramework/Lua/res/Fish.lua");
    std::stringstream ss;
    ss << in.rdbuf();
    EXPECT_EQ(ss.str(), "return {}");
    for (const char* bad : {"../escape", "a/../../escape", "/tmp/abs", ""})
        EXPECT_THROW(Util::WriteLuaCfgFile(bad, "x"), std::runtime_error) << bad;
    EXPECT_FALSE(std::filesystem::exists(dir / "data/LuaFramework/Lua/escape.lua"));
    engine::Application::SetDataPath(old);
}

TEST(UtilNumbersTest, ScriptsReachTheHelpers) {
    engine::LuaState state;
    client::RegisterCoreScripts(state);
    auto result = state.DoString(R"(
        local U = LuaFramework.Util
        if U.Int(2.5) ~= 2 or U.Int(3.5) ~= 4 then return "Int" end
        if U.FormatNumberStringWithComma(1234567, ",") ~= "1,234,567" then return "format" end
        if U.FormatNumberStringWithComma(-123456, ",") ~= "-123,456" then return "negative" end
        local d = U.SperateIntToNumbers(507, 5)
        if #d ~= 5 or d[3] ~= 5 or d[5] ~= 7 or d[1] ~= 0 then return "digits" end
        if U.Uid("room_12_345") ~= "345" then return "uid" end
        for i = 1, 50 do
            local r = U.Random(1, 2)
            if r < 1 or r > 2 then return "random" end
        end
        if not U.CheckEnvironment() then return "env" end
        if pcall(U.SperateIntToNumbers, -1, 2) then return "negative digits accepted" end
        if U.GetTime() < 1600000000000 then return "time" end
        return "pass"
    )");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].AsString(), "pass");
}

}  // namespace
