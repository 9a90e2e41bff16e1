/*
 * Drives the four preload runs of the bundle manager frame by frame and checks which bundles stay
 * open, how much progress is reported and when the callback comes. The fixture listens to the
 * progress event and collects the shares, so the length of the vector counts the reports and the
 * sum is the progress of the run. A typical test writes source files, packs them, starts a run and
 * then steps frames. Packing has to come first, because a run does its first step inside the call
 * itself.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/assets/AssetBundle.h"
#include "engine/core/SceneObject.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/util/EncodingUtil.h"
#include "startup/res/ResFixture.h"
#include "startup/res/WidgetSlot.h"
#include "support/FrameDriver.h"

namespace client::testing_res {
namespace {

class BundlePreloadTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        // The dispatcher is a singleton and the handler captures this, so TearDown must remove the
        // entry before the fixture is destroyed. The pair of this and "progress" is the key that
        // finds it again, and both places have to spell it alike.
        EventDispatcher::instance().Regist(
            "GAME_PRELOADER_PROGRESS_UPDATE",
            MyEventHandler(HandlerKey{this, "progress"}, [this](const engine::ValueList& a) {
                shares.push_back(static_cast<float>(a.at(0).AsNumber()));
                return engine::Value();
            }));
    }
    void TearDown() override {
        EventDispatcher::instance().UnRegist("GAME_PRELOADER_PROGRESS_UPDATE", HandlerKey{this, "progress"});
        ResTest::TearDown();
    }
    // The start value must be a float: with an int 0, accumulate would cut each partial sum back
    // to an int and shares of 0.01 would add up to 0.
    float Sum() const { return std::accumulate(shares.begin(), shares.end(), 0.0f); }

    testsupport::FrameDriver frames;
    std::vector<float> shares;
};

// Three bundles take three steps: font in the call, atlas on frame 1 and standalone on frame 2.
// The callback follows on frame 3, one frame after the last bundle.
TEST_F(BundlePreloadTest, Run1OpensOneBundlePerFrame) {
    Source("pkg", "res/font/normal.fnt", "font");
    Source("pkg", "res/atlas/common.atlas", "atlas");
    Source("pkg", "res/standalone/logoPanel.prefab", R"({"name": "logoPanel"})");
    PackStreaming();
    int done = 0;
    mgr().PreLoadAssetBundlePart1([&] { ++done; });
    EXPECT_TRUE(mgr().GetCachedBundle("font")) << "the first step runs during the call";
    EXPECT_FALSE(mgr().GetCachedBundle("atlas"));
    ASSERT_TRUE(mgr().loaderObject());
    EXPECT_EQ(mgr().loaderObject()->name(), "preloaderRunner");
    EXPECT_TRUE(mgr().loaderObject()->GetComponent<WidgetSlot>());
    frames.Step();
    EXPECT_TRUE(mgr().GetCachedBundle("atlas"));
    EXPECT_FALSE(mgr().GetCachedBundle("standalone"));
    frames.Step();
    EXPECT_TRUE(mgr().GetCachedBundle("standalone"));
    EXPECT_EQ(done, 0);
    frames.Step();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Contains("CoPreLoadAssetBundlePart1 done"));
    EXPECT_EQ(shares.size(), 3u);
    EXPECT_NEAR(Sum(), 0.03f, 1e-6);
    // A finished run must not call back again on later frames.
    frames.Step(3);
    EXPECT_EQ(done, 1);
}

TEST_F(BundlePreloadTest, Run2KeepsTheConfigurationBundlesAndFeedsTheTables) {
    Source("pkg", "config/essentialconfig/global_cfg.xml", R"(<root><item key="a" value="1"/></root>)");
    Source("pkg", "config/unessentialconfig/NewPlayerGuide.xml", "<root/>");
    Source("pkg", "config/path/1.bytes", "p");
    Source("pkg", "config/ai/1.json", "{}");
    Source("pkg", "config/fa_path/1.bytes", "f");
    PackStreaming();  // no fp_path bundle: that property stays empty
    bool done = false;
    mgr().PreLoadAssetBundlePart2([&] { done = true; });
    // The run has six bundles to try, the absent fp_path among them, and ends on frame 6. An
    // absent bundle costs a step like the others: five packed bundles still give six shares.
    frames.Step(5);
    EXPECT_FALSE(done);
    frames.Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(mgr().essentialConfAssetBundle);
    EXPECT_TRUE(mgr().unessentialConfAssetBundle);
    EXPECT_TRUE(mgr().pathAssetBundle);
    EXPECT_TRUE(mgr().aiAssetBundle);
    EXPECT_FALSE(mgr().fpPathAssetBundle);
    EXPECT_TRUE(mgr().faPathAssetBundle);
    EXPECT_EQ(shares.size(), 6u);
    EXPECT_NEAR(Sum(), 0.06f, 1e-6);

    // The XML tables read the kept bundles.
    EXPECT_TRUE(XmlCfgUtil::HasTableTextProvider());
    EXPECT_EQ(XmlCfgUtil::GetTextFromBundle(XmlCfgUtil::ConfBundle::Essential, "global_cfg"),
              std::optional<std::string>(R"(<root><item key="a" value="1"/></root>)"));
    EXPECT_TRUE(XmlCfgUtil::LoadUnessentialDoc("NewPlayerGuide"));
    EXPECT_TRUE(XmlCfgUtil::OpenEssentialReader("global_cfg"));
    // An unknown table gives a result that tests false, so a caller has to check the reader before
    // using it.
    EXPECT_FALSE(XmlCfgUtil::OpenEssentialReader("no_such_table"));
}

TEST_F(BundlePreloadTest, Run3WithoutTheLuaUpdateBundle) {
    Source("pkg", "lua/lua_scripts/Main.lua", "function Main() end");
    Source("pkg", "config/lua_cfg/Cfg.lua", "Cfg = {}");
    PackStreaming();
    bool done = false;
    mgr().PreLoadAssetBundlePart3([&] { done = true; });
    EXPECT_EQ(shares.size(), 1u);
    frames.Step();
    EXPECT_EQ(shares.size(), 2u);
    EXPECT_FALSE(done);
    frames.Step();
    EXPECT_TRUE(done);
    EXPECT_NEAR(Sum(), 0.04f, 1e-6);
    ASSERT_TRUE(mgr().luaScriptsAssetBundle);
    EXPECT_TRUE(mgr().luaCfgAssetBundle);
    // The missing bundle is logged as an error but does not stop the run: the callback came and
    // the other two bundles are kept.
    EXPECT_FALSE(mgr().luaUpdateAssetBundle);
    EXPECT_TRUE(log.Contains("LoadAssetBundle error, file not exists, fullPath: "));

    // Scripts are stored where the script loader looks, enciphered with the script key.
    auto script = mgr().luaScriptsAssetBundle->LoadAsset("Assets/RawAssets/lua/Main.lua.bytes");
    ASSERT_TRUE(script);
    EXPECT_EQ(engine::ToText(EncodingUtil::Decrypt(script->bytes(), kScriptKey)), "function Main() end");

    // With an update bundle in the persistent folder it is kept too.
    mgr().ResetForTests();
    Source("upd", "lua/lua_update/Main.lua", "function Main() print(2) end");
    PackUpdate();
    mgr().PreLoadAssetBundlePart3(nullptr);
    frames.Step(2);
    EXPECT_TRUE(mgr().luaUpdateAssetBundle);
}

TEST_F(BundlePreloadTest, Run4WalksTheKindsThenTheAssetsAndDropsTheLoader) {
    Source("pkg", "res/uiprefab/ClassicRoom/classic_room_list.prefab", R"({"name": "classic_room_list"})");
    Source("pkg", "res/monster_christmas/fish.prefab", "{}");
    PackStreaming();
    bool done = false;
    bool hostGoneAtCallback = false;
    // The host is checked inside the callback because it must already be released at that moment;
    // a check after the frame could not tell which came first.
    mgr().PreLoadAssetBundlePart4([&] {
        done = true;
        hostGoneAtCallback = mgr().loaderObject() == nullptr;
    });
    // This Ref turns false when the object is destroyed, so it shows the end of the host itself
    // and not only that the manager let go of it.
    engine::Ref<engine::SceneObject> host = mgr().loaderObject();
    frames.Step(14);
    EXPECT_EQ(shares.size(), 15u);
    EXPECT_TRUE(mgr().GetCachedBundle("monster_christmas"));
    frames.Step();  // the asset step
    EXPECT_EQ(shares.size(), 16u);
    EXPECT_FALSE(done);
    frames.Step();
    EXPECT_TRUE(done);
    EXPECT_TRUE(hostGoneAtCallback);
    EXPECT_FALSE(host);
    EXPECT_NEAR(Sum(), 0.46f, 1e-5);
    EXPECT_TRUE(mgr().LoadAssetFromAssetBundle("UIPrefab/ClassicRoom/classic_room_list.prefab"));
    // No monster_newyear source was packed, so the log is what shows that the run asked for that
    // bundle.
    EXPECT_TRUE(log.Contains(
        "LoadAssetBundle src_path:res/monster_newyear.bundle turn_path:res/monster_newyear.bundle"));
    EXPECT_TRUE(log.Contains("CoPreLoadAssetBundlePart4 done"));
}

// Run 4 ends while run 2 is still in progress on the same loader: run 2
// still finishes and the loader goes after it.
TEST_F(BundlePreloadTest, DestroyLoaderWaitsForOtherRuns) {
    bool done4 = false, done2 = false;
    mgr().PreLoadAssetBundlePart4([&] { done4 = true; });
    // Run 4 ends on its 16th frame. Starting run 2 after 13 frames leaves three in common, and as
    // run 2 needs six it is half done when run 4 ends.
    frames.Step(13);
    mgr().PreLoadAssetBundlePart2([&] { done2 = true; });
    frames.Step(3);
    EXPECT_TRUE(done4);
    EXPECT_FALSE(done2);
    engine::Ref<engine::SceneObject> host = mgr().loaderObject();
    EXPECT_TRUE(host);
    EXPECT_TRUE(log.Contains("DestroyLoader: 1 preload run(s) still in progress"));
    frames.Step(4);
    EXPECT_TRUE(done2);
    EXPECT_FALSE(host);
    EXPECT_FALSE(mgr().loaderObject());

    // A run after that gets a new loader.
    mgr().PreLoadAssetBundlePart1(nullptr);
    EXPECT_TRUE(mgr().loaderObject());
    EXPECT_NE(mgr().loaderObject(), host.Get());
}

}  // namespace
}  // namespace client::testing_res
