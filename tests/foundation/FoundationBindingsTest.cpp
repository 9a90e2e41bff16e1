/*
 * Runs short Lua chunks in a fresh script state to check delayed calls and the logger flags
 * through their script bindings. The fixture registers the bindings before a test and clears
 * pending calls after it. Chunks leave their results in Lua globals, which the C++ side reads back
 * after stepping the frame driver.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/script/LuaState.h"
#include "foundation/FoundationRegistration.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/Logger.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

namespace {

struct FoundationBindings : ::testing::Test {
    testsupport::FrameDriver driver{0.1f};
    std::unique_ptr<engine::LuaState> lua = std::make_unique<engine::LuaState>();
    void SetUp() override { client::RegisterFoundationScripts(*lua); }
    void TearDown() override { client::DelayCallMgr::Clear(); }
    double Global(const char* name) { return lua->GetGlobal(name).AsNumber(); }
};

}  // namespace

TEST_F(FoundationBindings, DelayedLuaCallsRunWhenDueAndCancelByTag) {
    lua->DoString(R"(
        hits, tagged, now = 0, 0, 0
        DelayCallMgr.Call(function() hits = hits + 1 end, 0.25)
        DelayCallMgr.Call("t", function() tagged = tagged + 1 end, 0.25, true)
        DelayCallMgr.Call(function() now = now + 1 end, 0)
        DelayCallMgr.Cancel("t")
    )",
                  "delay");
    EXPECT_EQ(Global("now"), 1) << "a delay of 0 runs inside the call";
    // Two frames of 0.1 s reach 0.2 s, short of the 0.25 s delay; two more reach 0.4 s, past it.
    driver.Step(2);
    EXPECT_EQ(Global("hits"), 0);
    driver.Step(2);
    EXPECT_EQ(Global("hits"), 1);
    EXPECT_EQ(Global("tagged"), 0);
}

TEST_F(FoundationBindings, UnscaledDelayRunsAtTimeScaleZeroAndClosedStateIsSkipped) {
    lua->DoString("hits = 0; DelayCallMgr.Call(function() hits = hits + 1 end, 0.15, false)", "unscaled");
    // Scaled time now stands still, so only a delay counted in unscaled time, chosen by the final
    // false, can pass 0.15 s.
    engine::Time::SetTimeScale(0);
    driver.Step(3);
    EXPECT_EQ(Global("hits"), 1);
    lua->DoString("DelayCallMgr.Call(function() hits = hits + 1 end, 0.15, false)", "late");
    lua.reset();
    testsupport::LogCapture logs;
    driver.Step(3);
    EXPECT_TRUE(logs.Entries().empty()) << "a call whose state has closed is dropped quietly";
    engine::Time::SetTimeScale(1);
}

TEST_F(FoundationBindings, LoggerFlagsAreVisibleToScripts) {
    lua->DoString(
        "was = Logger.instance.enable; Logger.instance.enable = false; up = Logger.instance.needUpload",
        "logger");
    EXPECT_TRUE(lua->GetGlobal("was").AsBool());
    EXPECT_FALSE(client::Logger::instance().enable.load());
    EXPECT_FALSE(lua->GetGlobal("up").AsBool());
    // The logger is one shared instance, so a flag left off would carry over into later tests.
    client::Logger::instance().enable.store(true);
}
