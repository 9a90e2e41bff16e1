#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/core/CommonTransfer.h"
#include "startup/lua/CallLuaBehaviour.h"
#include "support/LuaTestFixture.h"

using namespace client;
using client::luatest::LuaTest;

namespace {
class LuaCallHelperTest : public LuaTest {
protected:
    engine::LuaState& lua() { return LuaManager::GetInstance().state(); }
};
}  // namespace

TEST_F(LuaCallHelperTest, CallsByDottedNameAndReadsIntegers) {
    // No Lua state yet: nothing is called, and the result is absent.
    EXPECT_FALSE(LuaCallHelper::CallLuaFunction("Game.Start"));
    lua().DoString(R"(
        Game = { Add = function(a, b) return a + b, 'second' end, Nothing = function() end }
        function Half(x) return x end
    )");
    auto r = LuaCallHelper::CallLuaFunction("Game.Add", {engine::Value(2), engine::Value(3)});
    ASSERT_TRUE(r);
    ASSERT_EQ(r->size(), 2u);
    EXPECT_EQ((*r)[0].AsNumber(), 5);
    EXPECT_EQ((*r)[1].AsString(), "second");
    EXPECT_FALSE(LuaCallHelper::CallLuaFunction("Game.Missing"));
    EXPECT_TRUE(log.Contains("Game.Missing"));

    struct Case {
        const char* fn;
        double arg;
        int expected;
    };
    for (const Case& c : {Case{"Half", 2.5, 2}, Case{"Half", 3.5, 4}, Case{"Half", -2.5, -2},
                          Case{"Half", 7.2, 7}, Case{"Game.Nothing", 0, -1}, Case{"Game.Missing", 0, -1}}) {
        SCOPED_TRACE(std::string(c.fn) + " " + std::to_string(c.arg));
        log.Clear();
        EXPECT_EQ(LuaCallHelper::CallLuaFunctionInt(c.fn, {engine::Value(c.arg)}), c.expected);
        EXPECT_EQ(log.Contains("error"), c.expected == -1);
    }
}

TEST_F(LuaCallHelperTest, BitHelpersClearOnlyTheirBit) {
    EXPECT_EQ(CommonTransfer::UpdateBitSiteValue(5, 1, true), 7);
    EXPECT_EQ(CommonTransfer::UpdateBitSiteValue(5, 0, false), 4);
    EXPECT_EQ(CommonTransfer::UpdateBitSiteValue(5, 2, false), 1);
    EXPECT_EQ(CommonTransfer::UpdateBitSiteValue(5, 33, true), 7);  // bit 33 is bit 1
    EXPECT_EQ(CommonTransfer::UpdateBitSiteValue(0, 31, true), INT32_MIN);
    EXPECT_TRUE(CommonTransfer::CheckBitSiteValue(int64_t{1} << 40, 40));
    EXPECT_FALSE(CommonTransfer::CheckBitSiteValue(int64_t{1} << 40, 39));
    EXPECT_TRUE(CommonTransfer::CheckBitSiteValue(1, 64));  // bit 64 is bit 0
    EXPECT_TRUE(CommonTransfer::CheckBitSiteValue(INT64_MIN, 63));
    auto r = lua().DoString(
        "return CommonTransfer.UpdateBitSiteValue(5, 0, false), CommonTransfer.CheckBitSiteValue(4, 2)");
    EXPECT_EQ(r.at(0).AsInt(), 4);
    EXPECT_TRUE(r.at(1).AsBool());

    EXPECT_FALSE(CommonTransfer::IsEnableTestIPhoneX());
    EXPECT_TRUE(log.Contains("没有 UI Root (2D) 或 UI Root"));
    auto* root = engine::SceneObject::Create("UI Root");
    EXPECT_FALSE(CommonTransfer::IsEnableTestIPhoneX());
    engine::SceneObject::Create("Test IPhoneXCamera(Clone)", root);
    EXPECT_TRUE(CommonTransfer::IsEnableTestIPhoneX());
}

TEST_F(LuaCallHelperTest, CallLuaBehaviourCallsItsFunctionWhenItStarts) {
    lua().DoString(R"(
        calls = {}
        function OnObj(obj, list)
            calls[#calls + 1] = { name = (obj == plain) and 'Plain' or (obj == withList) and 'WithList' or '?',
                                  n = list and #list or 0, first = list and list[1] }
        end
    )");
    auto* plain = engine::SceneObject::Create("Plain");
    auto* a = plain->AddComponent<CallLuaBehaviour>();
    a->luaFunName = "OnObj";
    auto* withList = engine::SceneObject::Create("WithList");
    auto* b = withList->AddComponent<CallLuaBehaviour>();
    b->luaFunName = "OnObj";
    b->pamamList = {"x", "y"};
    lua().SetGlobal("plain", engine::Value(static_cast<engine::Object*>(plain)));
    lua().SetGlobal("withList", engine::Value(static_cast<engine::Object*>(withList)));
    frames.Step();
    auto r =
        lua().DoString("return #calls, calls[1].name, calls[1].n, calls[2].name, calls[2].n, calls[2].first");
    EXPECT_EQ(r.at(0).AsInt(), 2);
    EXPECT_EQ(r.at(1).AsString(), "Plain");
    EXPECT_EQ(r.at(2).AsInt(), 0);
    EXPECT_EQ(r.at(3).AsString(), "WithList");
    EXPECT_EQ(r.at(4).AsInt(), 2);
    EXPECT_EQ(r.at(5).AsString(), "x");
}

TEST_F(LuaCallHelperTest, ModuleHelperReadsMembersByName) {
    auto* go = engine::SceneObject::Create("Holder");
    auto* c = go->AddComponent<CallLuaBehaviour>();
    c->luaFunName = "Nope";
    lua().SetGlobal("comp", engine::Value(static_cast<engine::Object*>(c)));
    auto r = lua().DoString(R"(
        local H = LuaFramework.LuaModuleHelper
        local w = H(comp)
        return w.luaFunName, w.noSuchMember
    )");
    EXPECT_EQ(r.at(0).AsString(), "Nope");
    EXPECT_TRUE(r.at(1).IsNil());
    EXPECT_THROW(lua().DoString("return LuaFramework.LuaModuleHelper()"), engine::TracedError);
    EXPECT_THROW(lua().DoString("return LuaFramework.LuaModuleHelper(1, 2)"), engine::TracedError);
}
