#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Application.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ResFixture.h"

namespace client::testing_res {
namespace {

using engine::AssetKind;
using engine::TextAsset;

std::string TextOf(const AssetBundleMgr::BundlePtr& b, const std::string& name) {
    if (!b) return "<no bundle>";
    auto t = b->LoadAsset<TextAsset>(name);
    return t ? t->text() : "<no asset>";
}

TEST(AssetBundleMgrNames, TablesAndLocations) {
    EXPECT_EQ(AssetBundleMgr::GetStreamFileName("version.txt"), "ver_info.txt");
    EXPECT_EQ(AssetBundleMgr::GetStreamFileName("gameIcon/I_152.png"), "icon1.png");
    EXPECT_EQ(AssetBundleMgr::GetStreamFileName("Version.txt"), "Version.txt");
    EXPECT_EQ(AssetBundleMgr::GetTurnBundleNameRelative("config/path.bundle"), "ph.bundle");
    EXPECT_EQ(AssetBundleMgr::GetTurnBundleNameRelative("config/lua_cfg.bundle"), "lua_cfg.bundle");
    // Case-sensitive: not turned.
    EXPECT_EQ(AssetBundleMgr::GetTurnBundleNameRelative("res/UIPrefab.bundle"), "res/UIPrefab.bundle");
    EXPECT_EQ(AssetBundleMgr::GetTurnBundleNameRelative("lua/lua_update.bundle"), "lua/lua_update.bundle");
    EXPECT_EQ(AssetBundleMgr::GetTurnBundleNameOnly("path"), "ph");
    EXPECT_EQ(AssetBundleMgr::GetTurnBundleNameOnly("uiprefab"), "uiprcefab");
    EXPECT_EQ(AssetBundleMgr::GetTurnBundleNameOnly("nothing"), "nothing");
    EXPECT_EQ(AssetBundleMgr::TurnBundleNameTb().size(), 15u);
    EXPECT_EQ(AssetBundleMgr::StreamFileTb().size(), 6u);

    engine::Application::SetPersistentDataPath("/p");
    engine::Application::SetStreamingAssetsPath("/s");
    engine::Application::SetDataPath("/app.apk");
    EXPECT_EQ(AssetBundleMgr::GetExternalUrl(AssetBundleMgr::GetStoredRelativePath("config/lua_cfg.bundle")),
              "/p/res/assets/resources/res/lua_cfg.bundle");
    EXPECT_EQ(AssetBundleMgr::GetExternalUrl(AssetBundleMgr::GetStoredRelativePath("lua/lua_update.bundle")),
              "/p/res/assets/resources/res/lua/lua_update.bundle");
    EXPECT_EQ(AssetBundleMgr::GetInternalUrl(AssetBundleMgr::GetStoredRelativePath("res/UIPrefab.bundle")),
              "/app.apk!assets/res/assets/resources/res/res/uiprefab.bundle");
    EXPECT_EQ(AssetBundleMgr::GetStreamingBundleUrl("Assets/Resources/Res/ph.bundle"),
              "/s/res/assets/resources/res/ph.bundle");
    EXPECT_EQ(AssetBundleMgr::GetUpdateOverridePath("UIPrefab/X/Panel.prefab"),
              "/p/res/assets/resources/res//update/panel.prefab");
    EXPECT_EQ(AssetBundleMgr::GetFirstResPath("ph.bundle"), "/p/first_res/ph.bundle");
    engine::Application::Reset();

    EXPECT_EQ(AssetBundleMgr::BundleKey("res/font.bundle"), "font");
    EXPECT_EQ(AssetBundleMgr::BundleKey("ext/font.bundle"), "ext/font");
    EXPECT_EQ(AssetBundleMgr::GetType("a/b.prefab"), AssetKind::Template);
    EXPECT_EQ(AssetBundleMgr::GetType("a/b.ogg"), AssetKind::AudioClip);
    EXPECT_EQ(AssetBundleMgr::GetType("a/b.mp3"), AssetKind::AudioClip);
    EXPECT_EQ(AssetBundleMgr::GetType("a/b.mat"), AssetKind::Material);
    EXPECT_EQ(AssetBundleMgr::GetType("a/b.anim"), AssetKind::AnimationClip);
    EXPECT_EQ(AssetBundleMgr::GetType("a/b.xml"), AssetKind::Any);
}

using AssetBundleMgrTest = ResTest;

TEST_F(AssetBundleMgrTest, UpdateFolderWinsOverThePackage) {
    Source("pkg", "config/essentialconfig/global_cfg.xml", "<root>package</root>");
    Source("upd", "config/essentialconfig/global_cfg.xml", "<root>update</root>");
    PackStreaming();
    PackUpdate();
    ASSERT_TRUE(std::filesystem::exists(persistent() / "res/assets/resources/res/essentconfig.bundle"));

    auto b = mgr().LoadAssetBundle("config/essentialconfig.bundle", false);
    EXPECT_EQ(TextOf(b, "global_cfg"), "<root>update</root>");
    EXPECT_TRUE(
        log.Contains("LoadAssetBundle src_path:config/essentialconfig.bundle turn_path:essentconfig.bundle"));
    EXPECT_TRUE(log.Contains("解密外部资源:"));
    EXPECT_TRUE(log.Contains("LoadAssetBundle ok, fullPath: " + persistent().string() +
                             "/res/assets/resources/res/essentconfig.bundle"));
    // Cached: no second open.
    log.Clear();
    EXPECT_EQ(mgr().LoadAssetBundle("config/essentialconfig.bundle", false), b);
    EXPECT_FALSE(log.Contains("LoadAssetBundle"));
}

TEST_F(AssetBundleMgrTest, PackageCopyAndTheMustExistFlag) {
    Source("pkg", "config/path/1.bytes", "path group 1");
    PackStreaming();

    // Must-exist asks for the update folder only.
    EXPECT_FALSE(mgr().LoadAssetBundle("config/path.bundle", true));
    EXPECT_TRUE(log.Contains("LoadAssetBundle error, file not exists, fullPath: " +
                             (dir / "package.apk").string() + "!assets/res/assets/resources/res/ph.bundle"));
    EXPECT_FALSE(mgr().GetCachedBundle("path"));

    auto b = mgr().LoadAssetBundle("config/path.bundle", false);
    EXPECT_EQ(TextOf(b, "1"), "path group 1");
    EXPECT_TRUE(
        log.Contains("解密包内资源:" + streaming().string() + "/res/assets/resources/res/ph.bundle len:"));
    EXPECT_EQ(mgr().GetCachedBundle("path"), b);
}

TEST_F(AssetBundleMgrTest, MissingEverywhereIsNotReportedAsOk) {
    EXPECT_FALSE(mgr().LoadAssetBundle("config/ai.bundle", false));
    EXPECT_TRUE(log.Contains("解密前读取文件失败:" + streaming().string() +
                             "/res/assets/resources/res/tai.bundle error:"));
    EXPECT_TRUE(log.Contains("LoadAssetBundle error, nothing opened, fullPath: "));
    EXPECT_FALSE(log.Contains("LoadAssetBundle ok"));

    // Nothing held: a later call tries again and finds the bundle.
    Source("pkg", "config/ai/ai_1.json", "{}");
    PackStreaming();
    EXPECT_TRUE(mgr().LoadAssetBundle("config/ai.bundle", false));
}

TEST_F(AssetBundleMgrTest, FirstResourceFolderIsTheLastResort) {
    Source("first", "config/fa_path/7.bytes", "formation 7");
    PackFirstRes();
    ASSERT_TRUE(std::filesystem::exists(persistent() / "first_res/fa_path.bundle"));
    auto b = mgr().LoadAssetBundle("config/fa_path.bundle", false);
    EXPECT_EQ(TextOf(b, "7"), "formation 7");
    EXPECT_TRUE(log.Contains("GetFromFirstRes: fa_path.bundle"));
    EXPECT_TRUE(log.Contains("LoadAssetBundle ok, fullPath: "));
}

TEST_F(AssetBundleMgrTest, TurnedNamesAreCaseSensitive) {
    Source("pkg", "res/uiprefab/a.prefab", R"({"name": "turned"})");
    Source("pkg", "res/UIPrefab/a.prefab", R"({"name": "own name"})");
    PackStreaming();
    ASSERT_TRUE(std::filesystem::exists(streaming() / "res/assets/resources/res/uiprcefab.bundle"));
    ASSERT_TRUE(std::filesystem::exists(streaming() / "res/assets/resources/res/res/uiprefab.bundle"));

    auto turned = mgr().LoadAssetBundle("res/uiprefab.bundle", false);
    auto own = mgr().LoadAssetBundle("res/UIPrefab.bundle", false);
    ASSERT_TRUE(turned && own);
    EXPECT_NE(turned, own);
    EXPECT_EQ(engine::ToText(turned->LoadAsset("a.prefab")->bytes()), R"({"name": "turned"})");
    EXPECT_EQ(engine::ToText(own->LoadAsset("a.prefab")->bytes()), R"({"name": "own name"})");
}

TEST_F(AssetBundleMgrTest, BaseMoreExtBundlesOfTheUpdateFolderArePlain) {
    Source("upd", "res/story_BaseMoreExt_1/wave.xml", "<wave>update</wave>");
    Source("pkg", "res/story_BaseMoreExt_2/wave.xml", "<wave>package</wave>");
    PackUpdate();
    PackStreaming();
    auto ext = mgr().LoadAssetBundle("res/story_BaseMoreExt_1.bundle", false);
    EXPECT_EQ(TextOf(ext, "wave"), "<wave>update</wave>");
    EXPECT_TRUE(log.Contains("LoadBundleEn basemoreext没有加密"));
    // In the package the same kind of name is enciphered like any other.
    log.Clear();
    auto pkg = mgr().LoadAssetBundle("res/story_BaseMoreExt_2.bundle", false);
    EXPECT_EQ(TextOf(pkg, "wave"), "<wave>package</wave>");
    EXPECT_FALSE(log.Contains("没有加密"));
}

TEST_F(AssetBundleMgrTest, WrongPasswordFailsWithoutTryingTheFirstResourceFolder) {
    Source("pkg", "config/fp_path/1.bytes", "x");
    pack::BuildStreamingAssets(SourceDir("pkg"), streaming(), {"anotherPassword0123456", kScriptKey});
    Source("first", "config/fp_path/1.bytes", "first");
    PackFirstRes();

    EXPECT_FALSE(mgr().LoadAssetBundle("config/fp_path.bundle", false));
    EXPECT_TRUE(log.Contains("LoadAssetBundle Failed: "));
    EXPECT_TRUE(log.Contains("wrong key")) << "the failure names its likely cause";
    EXPECT_FALSE(log.Contains("GetFromFirstRes"));
    EXPECT_FALSE(log.Contains("LoadAssetBundle ok"));
    EXPECT_FALSE(mgr().GetCachedBundle("fp_path"));
}

TEST_F(AssetBundleMgrTest, ExternalBundlesPassTheIntegrityCheck) {
    Source("upd", "config/path/1.bytes", "update");
    Source("pkg", "config/path/1.bytes", "package");
    PackUpdate();
    PackStreaming();
    std::vector<std::string> checked;
    AssetBundleMgr::SetExternalBundleCheck([&](const std::string& path, const engine::Bytes&) {
        checked.push_back(path);
        return false;
    });
    EXPECT_FALSE(mgr().LoadAssetBundle("config/path.bundle", false));
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_TRUE(log.Contains("LoadAssetBundle Failed: bundle refused by the integrity check: "));
    // Package bundles are not checked.
    AssetBundleMgr::SetExternalBundleCheck([&](const std::string&, const engine::Bytes&) { return true; });
    EXPECT_EQ(TextOf(mgr().LoadAssetBundle("config/path.bundle", false), "1"), "update");
}

TEST_F(AssetBundleMgrTest, SingleAssetsAreCachedMissesToo) {
    Source("pkg", "res/uiprefab/ClassicRoom/classic_room_list.prefab", R"({"name": "classic_room_list"})");
    PackStreaming();
    const std::string path = "UIPrefab/ClassicRoom/classic_room_list.prefab";
    auto a = mgr().LoadAssetFromAssetBundle(path);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->kind(), AssetKind::Template);
    // Without an "ext" bundle in the update folder the regular bundle
    // serves, and nothing is reported as failed.
    EXPECT_FALSE(log.Contains("LoadAssetBundle error"));
    EXPECT_FALSE(log.Contains("LoadAssetFromAssetBundle Error"));

    log.Clear();
    EXPECT_EQ(mgr().LoadAssetFromAssetBundle(path), a);
    EXPECT_TRUE(log.Texts().empty());

    EXPECT_FALSE(mgr().LoadAssetFromAssetBundle("UIPrefab/ClassicRoom/none.prefab"));
    log.Clear();
    EXPECT_FALSE(mgr().LoadAssetFromAssetBundle("UIPrefab/ClassicRoom/none.prefab"));
    EXPECT_TRUE(log.Texts().empty()) << "a remembered miss opens nothing";

    // The marker form names the same folder in its own letter case.
    Source("pkg", "res/UIPrefab/b.prefab", R"({"name": "b"})");
    PackStreaming();
    EXPECT_TRUE(mgr().LoadAssetFromAssetBundle("Assets/Resources/Res/UIPrefab/b.prefab"));
}

TEST_F(AssetBundleMgrTest, AssetPathWithoutFolderIsAClearError) {
    EXPECT_FALSE(mgr().LoadAssetFromAssetBundle("logoPanel.prefab"));
    EXPECT_TRUE(log.Contains(
        "LoadAsset Error, the asset path names no bundle folder, assetEditorPath: logoPanel.prefab"));
    EXPECT_FALSE(mgr().LoadAssetFromAssetBundle("assets/resources/res/logoPanel.prefab"));
}

TEST_F(AssetBundleMgrTest, UpdateOverridesAndExtBundlesDoNotHideTheRegularBundle) {
    Source("pkg", "res/uiprefab/a.prefab", R"({"name": "a res"})");
    Source("pkg", "res/uiprefab/b.prefab", R"({"name": "b res"})");
    Source("pkg", "res/uiprefab/uiprefab.prefab", R"({"name": "named like the folder, res"})");
    PackStreaming();
    // The update folder replaces a by its "ext" bundle and the asset named
    // like the folder by a single-asset override.
    Source("upd", "ext/uiprefab/a.prefab", R"({"name": "a ext"})");
    PackUpdate();
    engine::Bytes override =
        pack::BundleFile({{"uiprefab.prefab", engine::ToBytes(R"({"name": "override"})")}}, keys(),
                         /*plain=*/true);
    pack::WriteFile(persistent() / "res/assets/resources/res/update/uiprefab.prefab", override);

    auto text = [](const AssetBundleMgr::AssetPtr& a) { return a ? engine::ToText(a->bytes()) : "<none>"; };
    EXPECT_EQ(text(mgr().LoadAssetFromAssetBundle("UIPrefab/a.prefab")), R"({"name": "a ext"})");
    EXPECT_EQ(text(mgr().LoadAssetFromAssetBundle("UIPrefab/uiprefab.prefab")), R"({"name": "override"})");
    EXPECT_TRUE(log.Contains("LoadExternAsset, LoadFromFile: "));
    // b is not in the ext bundle and the override is no folder bundle: b
    // still comes from the regular bundle.
    EXPECT_EQ(text(mgr().LoadAssetFromAssetBundle("UIPrefab/b.prefab")), R"({"name": "b res"})");
}

}  // namespace
}  // namespace client::testing_res
