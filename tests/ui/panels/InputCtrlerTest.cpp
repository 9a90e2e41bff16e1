#include <gtest/gtest.h>

#include "foundation/events/EventDispatcher.h"
#include "support/LogCapture.h"
#include "ui/panels/InputCtrler.h"

using client::EventDispatcher;
using client::InputCtrler;

TEST(InputCtrler, KeepsAndLogsTheLastTwoConsoleCommands) {
    testsupport::LogCapture logs;
    InputCtrler ctrl;
    ctrl.RegistEvent();
    EventDispatcher::instance().DispatchEvent("GM_CMD_SEND", {});
    EXPECT_EQ(logs.Count("InputCtrler.OnGmCmdSend:"), 0u);
    for (const char* cmd : {"add_gold 100", "kill_all", "god"})
        EventDispatcher::instance().DispatchEvent("GM_CMD_SEND", {cmd});
    EXPECT_EQ(ctrl.lastCommand(), "god");
    EXPECT_EQ(ctrl.previousCommand(), "kill_all");
    EXPECT_TRUE(logs.Contains("InputCtrler.OnGmCmdSend:add_gold 100"));
    EXPECT_EQ(logs.Count("InputCtrler.OnGmCmdSend:"), 3u);
}

TEST(InputCtrler, StopsListeningWhenGone) {
    testsupport::LogCapture logs;
    {
        InputCtrler ctrl;
        ctrl.RegistEvent();
        ctrl.RegistEvent();
        EventDispatcher::instance().DispatchEvent("GM_CMD_SEND", {"once"});
    }
    EventDispatcher::instance().DispatchEvent("GM_CMD_SEND", {"after"});
    EXPECT_EQ(logs.Count("InputCtrler.OnGmCmdSend:"), 1u);
}
