/*
 * Checks the exact text GameLogger hands to the console for each kind of call, and which calls
 * write nothing. The messages are caught by a LogCapture, and the switches that silence a type
 * live in a static array shared by all tests.
 */
#include "foundation/log/GameLogger.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using client::GameLogger;
using engine::Value;
using engine::ValueList;
using testsupport::LogCapture;

TEST(GameLogger, WritesEachOperationWithItsMarkup) {
    // The calls are plain function pointers, so the lambdas must not capture anything. A null
    // string still writes an empty coloured message through LogRed, and doubled braces come out
    // single even with no arguments.
    struct Case {
        void (*write)();
        const char* expected;
    } cases[] = {
        {[] { GameLogger::Log("plain"); }, "plain"},
        {[] { GameLogger::LogError("bad"); }, "<color=#ff0000>LogError: bad</color>"},
        {[] { GameLogger::LogWarning("hmm"); }, "<color=#ffff00>LogWarning: hmm</color>"},
        {[] { GameLogger::LogException(std::runtime_error("boom")); },
         "<color=#ff0000>LogException: std::runtime_error: boom</color>"},
        {[] { GameLogger::LogRed(static_cast<const char*>(nullptr)); }, "<color=#ff0000></color>"},
        {[] { GameLogger::LogGreen("ok"); }, "<color=#00ff00>ok</color>"},
        {[] { GameLogger::LogBlue("b"); }, "<color=#0000ff>b</color>"},
        {[] { GameLogger::LogYellow("y"); }, "<color=yellow>y</color>"},
        {[] { GameLogger::LogNattierBlue("n"); }, "<color=#00ffff>n</color>"},
        {[] { GameLogger::LogFormatError("{0}-{1}", ValueList{Value(1), Value("x")}); },
         "<color=#ff0000>LogError: 1-x</color>"},
        {[] { GameLogger::LogFormatError("{{a}}", ValueList{}); }, "<color=#ff0000>LogError: {a}</color>"},
        {[] { GameLogger::Assert(false, "cond"); }, "<color=#ff0000>LogError: Assert fail cond</color>"},
        {[] { GameLogger::WriteLog(engine::LogType::Log, Value(""), static_cast<const ValueList*>(nullptr)); },
         "WriteLog Error"},
    };
    for (auto& c : cases) {
        // A fresh capture for each case lets the count of one show that a call writes a single
        // message.
        LogCapture cap;
        c.write();
        auto e = cap.Entries();
        ASSERT_EQ(e.size(), 1u) << c.expected;
        EXPECT_EQ(e[0].text, c.expected);
    }
}

TEST(GameLogger, DropsNullAndDisabled) {
    LogCapture cap;
    GameLogger::Log(static_cast<const char*>(nullptr));
    GameLogger::LogError(Value());
    EXPECT_TRUE(GameLogger::Assert(true, "never"));
    // Index 3 is the switch for LogType::Log. It has to be set back below, or plain messages would
    // stay silent in later tests.
    GameLogger::s_logToggleArr[3] = false;
    GameLogger::Log("off");
    EXPECT_FALSE(GameLogger::IsEnabled(engine::LogType::Log));
    GameLogger::s_logToggleArr[3] = true;
    // One check covers the null text, the empty value, the assertion that held and the disabled
    // type.
    EXPECT_TRUE(cap.Entries().empty());
    // A type value of 5 is answered as disabled.
    EXPECT_FALSE(GameLogger::IsEnabled(static_cast<engine::LogType>(5)));
}

TEST(GameLogger, ErrorsArePlainMessagesOnThisPlatform) {
    LogCapture cap;
    // The error arrives with type Log, so code that watches the console for error types does not
    // react to it.
    GameLogger::LogError("x");
    ASSERT_EQ(cap.Entries().size(), 1u);
    EXPECT_EQ(cap.Entries()[0].type, engine::LogType::Log);
}
