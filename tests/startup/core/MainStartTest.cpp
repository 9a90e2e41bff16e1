#include <fstream>

#include "support/LuaTestFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/DateTime.h"
#include "foundation/config/GData.h"
#include "startup/core/Main.h"
#include "startup/lua/LuaClient.h"

using namespace client;
using client::luatest::LuaTest;
namespace fs = std::filesystem;

namespace {

class MainStartTest : public LuaTest {
protected:
    void SetUp() override {
        LuaTest::SetUp();
        mgr().luaCfgAssetBundle = Bundle("cfg", {{"Cfg.lua", "Cfg = {}"}});
        mgr().luaScriptsAssetBundle =
            Bundle("pkg", {{"LuaFileList.lua", "Support.lua\n"},
                           {"Support.lua",
                            "mains = 0\n"
                            "Localization = { Localize = function() localized = true end }\n"
                            "Network = { OnRequestDataFun = function() return true end,\n"
                            "  OnResponseDataFun = function() return true end,\n"
                            "  OnNetStateChanged = function() end }\n"},
                           {"Main.lua", "function Main() mains = mains + 1 end"}});
    }
    fs::path OldPicture() {
        fs::path pics = dir.path() / "noticePics";
        fs::create_directories(pics);
        std::ofstream(pics / "old.png") << "png";
        return pics / "old.png";
    }
    // The clock the picture cache keeps its clearing time by.
    static std::int64_t Now() { return engine::DateTime::Now().ToEpochMilliseconds() / 1000; }
};

}  // namespace

TEST_F(MainStartTest, MainStartsTheLuaSideOnItsFirstFrameOnce) {
    auto* go = engine::SceneObject::Create("Main");
    go->AddComponent<Main>();
    EXPECT_FALSE(AppFacade::Instance().started()) << "nothing before the component's first frame";
    ASSERT_TRUE(frames.StepUntil([] { return LuaLoopRunner::GetInstance().started(); }, 10));
    auto& lua = LuaManager::GetInstance().state();
    EXPECT_EQ(lua.GetGlobal("mains").AsNumber(), 1);
    EXPECT_TRUE(lua.GetGlobal("localized").AsBool());

    // A second Main (or a scene reloaded with one) does not start again.
    engine::SceneObject::Create("Main2")->AddComponent<Main>();
    go->AddComponent<LuaClient>();
    frames.Step(3);
    EXPECT_EQ(lua.GetGlobal("mains").AsNumber(), 1);
}

TEST_F(MainStartTest, TheStartChainEndsWithTheFortnightlyNoticePictureClearing) {
    struct Case {
        const char* name;
        std::int64_t lastClearedAgo;  // seconds; -1: never cleared
        bool cleared;
    };
    for (const Case& c : {Case{"never cleared", -1, true}, Case{"an hour ago", 3600, false},
                          Case{"fifteen days ago", 15 * 86400, true}}) {
        SCOPED_TRACE(c.name);
        Reset();
        fs::path pic = OldPicture();
        GData::Set(GDataType::NoticeLastSaveTime,
                   c.lastClearedAgo < 0 ? "" : std::to_string(Now() - c.lastClearedAgo));
        int done = 0;
        AppFacade::Instance().StartUp([&] {
            // The clearing has run when the caller's completion runs.
            EXPECT_EQ(fs::exists(pic), !c.cleared);
            ++done;
        });
        ASSERT_TRUE(frames.StepUntil([&] { return done > 0; }, 10));
        EXPECT_EQ(log.Contains("Clear all noticePic from local!"), c.cleared);
        if (c.cleared) {
            EXPECT_NEAR(std::stoll(GData::Get(GDataType::NoticeLastSaveTime, "0")), Now(), 5);
        }
        log.Clear();
    }
}
