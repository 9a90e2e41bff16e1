// The story waves as the scripts see them: the manager's table, starts,
// state and clear, the story records and the special tags they hand over,
// and Fish.lua's line when the server starts a wave.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "engine/script/LuaState.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/core/Registrations.h"
#include "support/SampleContent.h"

namespace client::fishtest {
namespace {

// Adds a Lua state to the story fixture, with the game's types registered, so that a test can
// drive the manager from script text and read the results back through globals.
class StoryScriptsTest : public StoryTest {
protected:
    // The types are registered before any script is run, and the helper gets the state before a
    // fish can call into Lua from its tree.
    void SetUp() override {
        StoryTest::SetUp();
        RegisterAllScripts(lua);
        LuaCallHelper::SetState(&lua);
        // The wave's fish run the sample's trees, which call into FishAi.lua.
        lua.DoString(
            testsupport::ReadText(testsupport::SourceDir() / "resources/sample/lua/lua_scripts/FishAi.lua"),
            "=FishAi.lua");
    }
    void TearDown() override {
        // The helper keeps a plain pointer to the state, which dies with the fixture, so it is
        // cleared first. The base TearDown then clears the stories without reaching Lua.
        LuaCallHelper::SetState(nullptr);
        StoryTest::TearDown();
    }
    engine::LuaState lua;
};

TEST_F(StoryScriptsTest, TheScriptsReadStartAndClearStories) {
    Load(Array(50, {{"name", "Wave S"}},
               "<path id=\"fs_long\"><queue fish=\"2\" delay=\"0\" offset=\"0\"/></path>"));
    // The script leaves its findings in the global table "seen", which the checks below read by
    // dotted name. The special tag goes over as a Lua list of one record.
    lua.DoString(R"(
        local m = StoryManager.instance
        local s = m:GetStoryData(50)
        local tag = StorySpecialTag.New()
        tag.fishID = 2
        tag.tagId = 777
        seen = { name = s.name, id = s.id, all = #m:GetAllStoryData(), missing = m:GetStoryData(51) == nil,
                 step = StoryManager.kFishTagOffset, clean = StoryManager.TimeToCleadFish }
        machine = m:CreateStory(50, 100, false, { tag })
        m:SetStoryState(StoryState.Appeared)
        seen.state = m.storyState == StoryState.Appeared
        seen.root = m.storyRootGo ~= nil
    )");
    EXPECT_EQ(lua.GetGlobal("seen.name").AsString(), "Wave S");
    EXPECT_EQ(lua.GetGlobal("seen.id").AsNumber(), 50);
    EXPECT_EQ(lua.GetGlobal("seen.all").AsNumber(), 1);
    EXPECT_TRUE(lua.GetGlobal("seen.missing").AsBool());
    EXPECT_EQ(lua.GetGlobal("seen.step").AsNumber(), 5);
    EXPECT_EQ(lua.GetGlobal("seen.clean").AsNumber(), 2);
    EXPECT_TRUE(lua.GetGlobal("seen.state").AsBool());
    EXPECT_TRUE(lua.GetGlobal("seen.root").AsBool());
    EXPECT_EQ(stories().storyState(), StoryState::Appeared);
    Frame(3);
    // The fish of kind 2 enters under its special tag 777 and not under the story's first tag 100.
    // Three frames are enough, since a queue without delay spawns in the second.
    ASSERT_NE(Fish(777), nullptr);
    lua.DoString("StoryManager.instance:ClearAllStory()");
    Frame();
    EXPECT_TRUE(stories().RunningMachines().empty());
    EXPECT_EQ(Failures(), "");
}

TEST_F(StoryScriptsTest, FishLuaLogsAWaveTheServerStarts) {
    lua.DoString(
        testsupport::ReadText(testsupport::SourceDir() / "resources/sample/lua/lua_scripts/Fish.lua"),
        "=Fish.lua");
    Load(Array(52, {}, "<path id=\"fs_long\"><queue fish=\"1\" delay=\"0\" offset=\"0\"/></path>"));
    // The message is a flat list of keys and values in turn, as the server's event would carry it:
    // story 52, first tag 100.
    MonsterSpawnMgr::instance().OnSpawnFishScript(
        SpObject::Table({"id", 52, "tag", 100, "is_use_game_item", false}));
    EXPECT_TRUE(log.Contains("Fish: story started"));
    // The log line alone would not prove that the wave runs, so the machine is counted too.
    EXPECT_EQ(stories().RunningMachines().size(), 1u);
}

}  // namespace
}  // namespace client::fishtest
