#include <cstdlib>

#include "engine/core/Scene.h"
#include "engine/script/LuaBinder.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "support/LuaTestFixture.h"
#include "support/Paths.h"

using namespace client;
using client::luatest::LuaTest;

namespace {

std::filesystem::path Sample(const char* folder) {
    return testsupport::SourceDir() / "resources/sample" / folder;
}

// Scripts that record what ran, in order, in the global `trace`.
const char* kMain = R"(
function Main() trace[#trace + 1] = 'Main' end
ticks, lateTicks, fixedTicks = 0, 0, 0
function Update(dt, udt) ticks = ticks + 1 end
function LateUpdate() lateTicks = lateTicks + 1 end
function FixedUpdate(dt) fixedTicks = fixedTicks + 1 end
)";
const char* kSupport = R"(
trace = trace or {}
Localization = { Localize = function() trace[#trace + 1] = 'Localize' end }
Network = {
    OnRequestDataFun = function() return true end,
    OnResponseDataFun = function() return true end,
    OnNetStateChanged = function() end,
}
)";

std::string Script(const std::string& name) {
    return "trace[#trace + 1] = '" + name + "'";
}

class LuaStartTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        EventDispatcher::instance().Regist(
            std::string(GameEventNames::GAME_PRELOADER_PROGRESS_UPDATE),
            MyEventHandler::Lambda(this, "progress", [this](const engine::ValueList& a) {
                progress.push_back(static_cast<float>(a.at(0).AsNumber()));
                return engine::Value();
            }));
        mgr().luaCfgAssetBundle = Bundle("cfg", {{"Cfg.lua", "Cfg = {}"}});
    }
    void TearDown() override {
        EventDispatcher::instance().UnRegist(std::string(GameEventNames::GAME_PRELOADER_PROGRESS_UPDATE),
                                             HandlerKey{this, "lambda:progress"});
        LuaTest::TearDown();
    }
    // A file list of `count` lines: the given scripts at their lines, blank
    // or comment lines elsewhere.
    static std::string FileList(int count, const std::map<int, std::string>& lines) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            auto it = lines.find(i);
            text += (it != lines.end() ? it->second : (i % 2 ? "  -- comment" : "   ")) + "\n";
        }
        return text;
    }
    std::vector<std::string> Trace() {
        std::vector<std::string> out;
        auto t = LuaManager::GetInstance().state().GetGlobal("trace").AsNative<engine::ScriptValue>();
        for (int i = 1; t && i <= t->Length(); ++i) out.push_back(t->Get(i).AsString());
        return out;
    }
    double Global(const std::string& name) {
        return LuaManager::GetInstance().state().GetGlobal(name).AsNumber();
    }
    void Tick() {
        AppFacade::Instance().LuaUpdate();
        AppFacade::Instance().LuaLateUpdate();
        AppFacade::Instance().LuaFixedUpdate();
    }

    std::vector<float> progress;
    int done = 0;
};

}  // namespace

TEST_F(LuaStartTest, SampleScriptsRunFromTheirEncipheredBundle) {
    mgr().luaScriptsAssetBundle = BundleOf(Sample("lua/lua_scripts"));
    mgr().luaCfgAssetBundle = BundleOf(Sample("config/lua_cfg"));
    AppFacade::Instance().StartUp([this] { ++done; });
    ASSERT_TRUE(frames.StepUntil([&] { return done > 0; }, 20));
    frames.Step(2);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains("Lua Main"));
    auto& lua = LuaManager::GetInstance().state();
    EXPECT_TRUE(lua.GetGlobal("Localization.done").AsBool());
    EXPECT_TRUE(LuaLoopRunner::GetInstance().started());
    EXPECT_FALSE(engine::Scene::Find("FrameSpreadRunner"));
}

TEST_F(LuaStartTest, FileListRunsAcrossFramesThenMainTicksAndCompletion) {
    mgr().luaScriptsAssetBundle = Bundle(
        "pkg",
        {{"LuaFileList.lua", FileList(250, {{0, " Support.lua "}, {100, "a"}, {200, "b.lua"}, {150, "c"}})},
         {"Support.lua", kSupport},
         {"a.lua", Script("a")},
         {"b.lua", Script("b")},
         {"c.lua", Script("c")},
         {"Main.lua", kMain}});
    AppFacade::Instance().StartUp([this] {
        ++done;
        LuaManager::GetInstance().state().DoString("trace[#trace + 1] = 'done'");
    });
    // Line 0 runs at once, then one frame's pause after each hundredth line.
    EXPECT_EQ(progress.size(), 1u);
    EXPECT_EQ(Trace(), (std::vector<std::string>{}));
    Tick();  // before Main: nothing reaches Lua, nothing is raised
    frames.Step();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a"}));
    EXPECT_EQ(progress.size(), 2u);
    frames.Step();
    EXPECT_EQ(done, 0);
    frames.Step();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a", "c", "b", "Main", "Localize", "done"}));
    EXPECT_EQ(progress, (std::vector<float>{0.01f, 0.01f, 0.01f}));
    EXPECT_EQ(Global("ticks"), 0);
    Tick();
    EXPECT_EQ(Global("ticks"), 1);
    EXPECT_EQ(Global("lateTicks"), 1);
    EXPECT_EQ(Global("fixedTicks"), 1);

    // A second start returns at once and never calls its own completion.
    bool second = false;
    AppFacade::Instance().StartUp([&] { second = true; });
    frames.Step(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(done, 1);
}

TEST_F(LuaStartTest, ACommentAtAHundredthLineGivesNoProgressStep) {
    mgr().luaScriptsAssetBundle =
        Bundle("pkg", {{"LuaFileList.lua", "Support.lua\n" + FileList(249, {{99, "  -- a"}, {199, "b"}})},
                       {"Support.lua", kSupport},
                       {"b.lua", Script("b")},
                       {"Main.lua", kMain}});
    AppFacade::Instance().StartUp([this] { ++done; });
    ASSERT_TRUE(frames.StepUntil([&] { return done > 0; }, 10));
    EXPECT_EQ(progress.size(), 2u);
    EXPECT_EQ(Trace(), (std::vector<std::string>{"b", "Main", "Localize"}));
}

TEST_F(LuaStartTest, CrLfLineEndsRunTheSameScripts) {
    mgr().luaScriptsAssetBundle =
        Bundle("crlf", {{"LuaFileList.lua", "Support.lua\r\n a \r\n\r\n  -- x\r\nb.lua\r\n"},
                        {"Support.lua", kSupport},
                        {"a.lua", Script("a")},
                        {"b.lua", Script("b")},
                        {"Main.lua", kMain}});
    AppFacade::Instance().StartUp([this] { ++done; });
    ASSERT_TRUE(frames.StepUntil([&] { return done > 0; }, 10));
    EXPECT_EQ(Trace(), (std::vector<std::string>{"a", "b", "Main", "Localize"}));
}

TEST_F(LuaStartTest, TheUpdateBundleOverridesThePackagedScriptUnlessItsCheckRefusesIt) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        Reset();
        done = 0;
        mgr().luaScriptsAssetBundle = Bundle("pkg", {{"LuaFileList.lua", "Support.lua\nwho.lua"},
                                                     {"Support.lua", kSupport},
                                                     {"who.lua", "who = 'package'"},
                                                     {"Main.lua", kMain}});
        mgr().luaUpdateAssetBundle = Bundle("upd", {{"who.lua", "who = 'update'"}});
        int checked = 0;
        AppFacade::SetUpdateBundleCheck([&](const engine::AssetBundle&) {
            ++checked;
            return accept;
        });
        AppFacade::Instance().StartUp([this] { ++done; });
        ASSERT_TRUE(frames.StepUntil([&] { return done > 0; }, 10));
        EXPECT_EQ(checked, 1);
        EXPECT_EQ(LuaManager::GetInstance().state().GetGlobal("who").AsString(),
                  accept ? "update" : "package");
        EXPECT_EQ(log.Contains("the Lua update bundle failed its check"), !accept);
    }
}

TEST_F(LuaStartTest, AScriptErrorEndsTheChainWithItsTraceback) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> scripts;
        std::vector<std::string> trace;
    };
    const std::string list = "Support.lua\na\nbad\nb";
    std::vector<Case> cases = {
        {"listed script",
         {{"bad.lua", "local function f() error('boom in bad') end f()"}, {"Main.lua", kMain}},
         {"a"}},
        {"Main.lua",
         {{"bad.lua", Script("bad")}, {"Main.lua", "error('boom in Main.lua')"}},
         {"a", "bad", "b"}},
        {"Main",
         {{"bad.lua", Script("bad")}, {"Main.lua", "function Main() error('boom in Main') end"}},
         {"a", "bad", "b"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        log.Clear();
        done = 0;
        c.scripts["LuaFileList.lua"] = list;
        c.scripts["Support.lua"] = kSupport;
        c.scripts["a.lua"] = Script("a");
        c.scripts["b.lua"] = Script("b");
        mgr().luaScriptsAssetBundle = Bundle(std::string("err-") + c.name, c.scripts);
        AppFacade::Instance().StartUp([this] { ++done; });
        frames.Step(5);
        EXPECT_EQ(done, 0);
        EXPECT_EQ(Trace(), c.trace);
        EXPECT_FALSE(LuaLoopRunner::GetInstance().started());
        bool traced = false;
        for (const auto& e : log.Entries())
            if (e.text.find("boom in") != std::string::npos &&
                e.stack.find("stack traceback") != std::string::npos)
                traced = true;
        EXPECT_TRUE(traced);
        EXPECT_FALSE(engine::Scene::Find("FrameSpreadRunner"));
    }
}

TEST_F(LuaStartTest, AMissingFileListStopsBeforeAnyScript) {
    mgr().luaScriptsAssetBundle = Bundle("nolist", {{"Main.lua", kMain}});
    AppFacade::Instance().StartUp([this] { ++done; });
    frames.Step(3);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(log.Contains("LuaManager StartMian Load filelist file not Exist "));
    EXPECT_TRUE(LuaManager::GetInstance().state().GetGlobal("Main").IsNil());
    EXPECT_FALSE(LuaLoopRunner::GetInstance().started());
}

TEST_F(LuaStartTest, ATickErrorReachesTheCallerAndTheNextTickRunsAgain) {
    mgr().luaScriptsAssetBundle =
        Bundle("tick", {{"LuaFileList.lua", "Support.lua"},
                        {"Support.lua", kSupport},
                        {"Main.lua", std::string(kMain) + "function Update() ticks = ticks + 1 "
                                                          "if ticks == 1 then error('tick boom') end end"}});
    AppFacade::Instance().StartUp([this] { ++done; });
    ASSERT_TRUE(frames.StepUntil([&] { return done > 0; }, 10));
    EXPECT_THROW(AppFacade::Instance().LuaUpdate(), engine::TracedError);
    EXPECT_NO_THROW(AppFacade::Instance().LuaUpdate());
    EXPECT_EQ(Global("ticks"), 2);
}
