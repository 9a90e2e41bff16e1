// What the scripts see of the SDK: the manager, the device facts with their
// wake-up event, and the web root.
#include <gtest/gtest.h>

#include "SdkWorld.h"
#include "engine/script/LuaState.h"
#include "startup/core/Registrations.h"

namespace {

TEST(SdkScripts, TheManagerTheFactsAndTheWebRootAreThere) {
    sdktest::SdkWorld world(R"({"classes":{"com.kelvora.orbsdk.AppMiscHelper":{"GetCountry":"mo"}}})");
    engine::LuaState lua;
    client::RegisterAllScripts(lua);
    auto got = lua.DoString(R"(
        woke = {}
        local id = OrbSdk.AppMisc.add_onWakeup(function(url, app) woke[#woke + 1] = url .. "|" .. app end)
        local mgr = PlatformSdkMgr.instance
        return OrbSdk.AppMisc.GetCountry(), OrbSdk.AppMisc.GetClipboard(), mgr.gamePlatform, mgr:IsZhuanFu(),
               UniWebRoot.GetBrand(), id
    )");
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0].AsString(), "HK");
    EXPECT_EQ(got[1].AsString(), "not implement");
    EXPECT_EQ(got[2].AsInt(), -1);
    EXPECT_FALSE(got[3].AsBool());
    EXPECT_EQ(got[4].AsString(), "null") << "no activity class on this phone";
    ASSERT_TRUE(client::OrbSdk::AppMisc::HasOnWakeup());
    client::OrbSdk::AppMisc::RaiseOnWakeup(std::string("fish://x"), std::string("line"));
    EXPECT_EQ(lua.DoString("return woke[1]")[0].AsString(), "fish://x|line");
    lua.DoString("OrbSdk.AppMisc.remove_onWakeup(" + std::to_string(got[5].AsInt()) + ")");
    EXPECT_FALSE(client::OrbSdk::AppMisc::HasOnWakeup());
}

}  // namespace
