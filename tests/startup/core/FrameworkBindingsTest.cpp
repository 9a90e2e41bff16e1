#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
#include "foundation/FoundationRegistration.h"
#include "foundation/events/AnimationEventReceive.h"
#include "foundation/events/DestroySelfByTime.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/MonoFunCallBack.h"
#include "startup/core/AppFacade.h"
#include "startup/core/Base.h"
#include "startup/core/CoreRegistration.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"

using namespace client;
using engine::Ref;
using engine::SceneObject;

namespace {

// A Lua state with the framework classes and the event dispatcher; the test
// scripts play the script side and leave what they saw in globals.
class FrameworkBindings : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterFoundationScripts(*lua);
        RegisterCoreScripts(*lua);
    }
    void TearDown() override {
        lua.reset();
        AppFacade::Shutdown();
        Facade::ResetForTests();
        engine::Input::Reset();
        engine::Screen::Reset();
    }
    void Run(const std::string& code) { lua->DoString(code, "=test"); }
    engine::Value Global(const std::string& name) { return lua->GetGlobal(name); }
    std::vector<std::string> Strings(const std::string& name) {
        std::vector<std::string> out;
        auto t = lua->GetGlobal(name).AsNative<engine::ScriptValue>();
        for (int i = 1; t && i <= t->Length(); ++i) out.push_back(t->Get(i).AsString());
        return out;
    }

    testsupport::FrameDriver frames{0.25f};
    std::unique_ptr<engine::LuaState> lua = std::make_unique<engine::LuaState>();
};

}  // namespace

TEST_F(FrameworkBindings, ScriptTimesDestructionAndDeactivationFrameByFrame) {
    Ref<SceneObject> fx(SceneObject::Create("Fx"));
    Ref<SceneObject> tip(SceneObject::Create("Tip"));
    lua->SetGlobal("fx", engine::Value(fx.Get()));
    lua->SetGlobal("tip", engine::Value(tip.Get()));
    Run(R"(
        seen = {}
        local c = DestroySelfByTime.LinkDestroySelfByTime(fx, 0.5, true, false)
        c.onFinishedCallBack = function(o) seen[#seen + 1] = (o == fx) and 'fx' or 'other' end
        limit = c.LimitTime
        -- Keeps the component's limit (0), which the script then sets.
        local t = DestroySelfByTime.LinkDestroySelfByTime(tip, false, true)
        t.LimitTime = 0.25
        t.onFinishedCallBack = function(o) seen[#seen + 1] = 'tip' end
        again = DestroySelfByTime.LinkDestroySelfByTime(tip, false, true) == t
    )");
    EXPECT_EQ(Global("limit").AsNumber(), 0.5);
    EXPECT_TRUE(Global("again").AsBool()) << "a second link reuses the component";

    frames.Step();
    EXPECT_EQ(Strings("seen"), (std::vector<std::string>{"tip"}));
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->activeSelf());
    auto* t = tip->GetComponent<DestroySelfByTime>();
    EXPECT_FALSE(t->enabled());
    EXPECT_FLOAT_EQ(t->LimitTime(), 0.25f);
    EXPECT_TRUE(fx);

    frames.Step();
    EXPECT_FALSE(fx);
    EXPECT_EQ(Strings("seen"), (std::vector<std::string>{"tip", "fx"}));
    Run("gone = IsNull(fx)");
    EXPECT_TRUE(Global("gone").AsBool());

    // The script may act at once, and clear its callback with nil.
    Ref<SceneObject> now(SceneObject::Create("Now"));
    lua->SetGlobal("now", engine::Value(now.Get()));
    Run(R"(
        local c = DestroySelfByTime.LinkDestroySelfByTime(now, 100, true, false)
        c.onFinishedCallBack = function() seen[#seen + 1] = 'now' end
        c.onFinishedCallBack = nil
        c:DestroyTarget()
    )");
    frames.Step();
    EXPECT_FALSE(now);
    EXPECT_EQ(Strings("seen").size(), 2u);
}

TEST_F(FrameworkBindings, CallbacksOfAClosedStateAreSkippedAndScriptErrorsAreLoggedWithTraceback) {
    Ref<SceneObject> a(SceneObject::Create("A"));
    Ref<SceneObject> b(SceneObject::Create("B"));
    lua->SetGlobal("a", engine::Value(a.Get()));
    lua->SetGlobal("b", engine::Value(b.Get()));
    Run(R"(
        local c = DestroySelfByTime.LinkDestroySelfByTime(a, 0.25, true, false)
        c.onFinishedCallBack = function() hit = true end
        local m = MonoFunCallBack.Get(b)
        m.onClick = function() error('click after close') end
    )");
    lua.reset();
    testsupport::LogCapture logs;
    frames.Step();
    b->GetComponent<MonoFunCallBack>()->OnClick();
    EXPECT_FALSE(a) << "the target goes as timed, without the closed callback";
    EXPECT_TRUE(logs.Entries().empty());

    lua = std::make_unique<engine::LuaState>();
    SetUp();
    Ref<SceneObject> c(SceneObject::Create("C"));
    lua->SetGlobal("c", engine::Value(c.Get()));
    Run(R"(
        local d = DestroySelfByTime.LinkDestroySelfByTime(c, 0.25, true, false)
        d.onFinishedCallBack = function() error('boom in callback') end
    )");
    frames.Step();
    bool traced = false;
    for (const auto& e : logs.Entries())
        if (e.text.find("boom in callback") != std::string::npos &&
            e.stack.find("stack traceback") != std::string::npos)
            traced = true;
    EXPECT_TRUE(traced);
    EXPECT_TRUE(c) << "an error in the callback stops that frame's destruction";
}

TEST_F(FrameworkBindings, ScriptSeesInjectedClicksAndPressesThroughMonoFunCallBack) {
    engine::Screen::SetResolution(1280, 720);
    auto* root = SceneObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
    auto* panel = SceneObject::Create("P", root);
    panel->AddComponent<engine::UIPanel>();
    auto* btn = SceneObject::Create("Btn", panel);
    btn->AddComponent<engine::UIWidget>()->SetDimensions(200, 100);
    lua->SetGlobal("btn", engine::Value(btn));
    Run(R"(
        got = {}
        local m = MonoFunCallBack.Get(btn)
        same = MonoFunCallBack.Get(btn) == m
        m.parameter = 'shop'
        m.onClick = MonoFunCallBack.VoidDelegate(function(o) got[#got + 1] = (o == btn) and 'click' or '?' end)
        m.onPress = MonoFunCallBack.BoolDelegate(function(o, down) got[#got + 1] = down and 'down' or 'up' end)
        EventDispatcher.Regist('OnButtonClick_SimTest', function(o) got[#got + 1] = (o == btn) and 'sim' or '?' end)
    )");
    EXPECT_TRUE(Global("same").AsBool());
    EXPECT_EQ(btn->GetComponent<MonoFunCallBack>()->parameter.AsString(), "shop");

    auto click = [&] {
        engine::Input::SetMousePosition({640, 360, 0});
        engine::Input::PressMouseButton(0);
        frames.Step();
        engine::Input::ReleaseMouseButton(0);
        frames.Step();
    };
    click();
    EXPECT_EQ(Strings("got"), (std::vector<std::string>{"down", "up", "click", "sim"}));

    Run("got = {}; local m = MonoFunCallBack.Get(btn); m.onClick = nil; m.onPress = nil");
    click();
    EXPECT_TRUE(Strings("got").empty()) << "without onClick a click does nothing";
    EventDispatcher::instance().ClearEvents("OnButtonClick_SimTest");
}

TEST_F(FrameworkBindings, AnimationMessagesReachTheScriptInOrder) {
    SceneObject* fish = SceneObject::Create("Fish");
    lua->SetGlobal("fish", engine::Value(fish));
    Run(R"(
        got = {}
        local r = AnimationEventReceive.AddAnimMsgWithInfo(fish, function(msg, info)
            got[#got + 1] = 'cb:' .. msg .. ':' .. info end, 'boss')
        r.event_str = AnimationEventReceive.EventStr(function(msg) got[#got + 1] = 'str:' .. msg end)
        r.event_int = function(n) got[#got + 1] = 'int:' .. n end
        r.setAniSpeedEvent = function(s) got[#got + 1] = 'speed:' .. s end
        r.event_float = function(f) got[#got + 1] = 'float:' .. f end
        info = r.userInfo
        function Fire() r.event_float(0.5) end
    )");
    auto* r = fish->GetComponent<AnimationEventReceive>();
    ASSERT_NE(r, nullptr);
    r->AniMsgStr("endAni");
    r->AniMsgInt(3);
    r->SetAniSpeed(1.5f);
    lua->Call("Fire");
    EXPECT_EQ(Global("info").AsString(), "boss");
    EXPECT_EQ(Strings("got"),
              (std::vector<std::string>{"str:endAni", "cb:endAni:boss", "int:3", "speed:1.5", "float:0.5"}));
}

TEST_F(FrameworkBindings, BaseRegistersDispatchesAndUnregistersScriptHandlers) {
    auto* base = SceneObject::Create("Lobby")->AddComponent<Base>();
    lua->SetGlobal("base", engine::Value(static_cast<engine::Object*>(base)));
    std::vector<std::string> native;
    int owner = 0;
    EventDispatcher::instance().Regist(
        "FROM_LUA", MyEventHandler::Lambda(&owner, "t", [&](const engine::ValueList& a) {
            native.push_back(a.at(0).AsString() + ":" + std::to_string(static_cast<int>(a.at(1).AsNumber())));
        }));
    Run(R"(
        got = {}
        Panel = { name = 'panel' }
        function Panel.OnShow(self, n) got[#got + 1] = self.name .. ':' .. n end
        local function plain(n) got[#got + 1] = 'plain:' .. n end
        base:RegisterEvent('SHOW', Panel.OnShow, Panel)
        base:RegisterEvent('SHOW', plain)
        function Drop()
            base:UnregisterEvent('SHOW', Panel.OnShow, Panel)
            -- The dispatcher's own entry knows the same handler.
            EventDispatcher.UnRegist('SHOW', plain)
        end
        base:DispatchEvent('FROM_LUA', 'gold', 7)
    )");
    EXPECT_EQ(native, std::vector<std::string>{"gold:7"});
    EventDispatcher::instance().DispatchEvent("SHOW", {engine::Value(1)});
    EXPECT_EQ(Strings("got"), (std::vector<std::string>{"panel:1", "plain:1"}));
    lua->Call("Drop");
    EventDispatcher::instance().DispatchEvent("SHOW", {engine::Value(2)});
    EXPECT_EQ(Strings("got").size(), 2u);
    EXPECT_EQ(EventDispatcher::instance().HandlerCount("SHOW"), 0u);
    EventDispatcher::instance().ClearEvents("FROM_LUA");
}

TEST_F(FrameworkBindings, BaseGivesTheFacadeWithItsManagersAndOutlivesAShutdown) {
    auto* base = SceneObject::Create("Hall")->AddComponent<Base>();
    lua->SetGlobal("base", engine::Value(static_cast<engine::Object*>(base)));
    Run(R"(
        local f = base:GetFacade()
        sameFacade = base:GetFacade() == f
        mgr = { name = 'room' }
        f:AddManager('Room', mgr)
        f:AddManager('Room', { name = 'second' })
        kept = f:GetManager('Room').name
        missing = f:GetManager('None') == nil
        holder = f:GetManagerObject()
    )");
    EXPECT_EQ(&base->GetFacade(), &AppFacade::Instance());
    EXPECT_TRUE(Global("sameFacade").AsBool());
    EXPECT_EQ(Global("kept").AsString(), "room") << "a second registration under one name is ignored";
    EXPECT_TRUE(Global("missing").AsBool());
    EXPECT_EQ(Global("holder").AsObject(), Facade::GetManagerObject());
    EXPECT_EQ(Facade::GetManagerObject()->name(), "GameManager");
    Run("base:GetFacade():RemoveManager('Room'); gone = base:GetFacade():GetManager('Room') == nil");
    EXPECT_TRUE(Global("gone").AsBool());

    // A component that outlives the facade gets the new one, never the freed one.
    AppFacade::Shutdown();
    EXPECT_EQ(AppFacade::Current(), nullptr);
    AppFacade& fresh = base->GetFacade();
    EXPECT_EQ(AppFacade::Current(), &fresh);
    EXPECT_FALSE(fresh.started());
}

TEST_F(FrameworkBindings, MainAndLuaClientAreFrameworkClassesBesideTheScriptsMain) {
    Run(R"(
        function Main() ran = true end
        kinds = type(LuaFramework.Main) .. ',' .. type(LuaFramework.LuaClient) .. ',' .. type(LuaFramework.Base)
        Main()
    )");
    EXPECT_EQ(Global("kinds").AsString(), "table,table,table");
    EXPECT_TRUE(Global("ran").AsBool());
}
