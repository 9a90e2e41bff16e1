// The sample content as the pack tool builds it is what the client reads:
// the configuration tables through the kept bundles, the templates the
// preload runs open, and the plain files under their stored names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/core/SceneObject.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/events/AnimationEventReceive.h"
#include "startup/res/ResFixture.h"
#include "startup/res/ResourceManager.h"
#include "startup/res/WidgetSlot.h"
#include "support/FrameDriver.h"
#include "support/Paths.h"

namespace client::testing_res {
namespace {

std::filesystem::path SampleDir() {
    return testsupport::SourceDir() / "resources/sample";
}

class SampleContentTest : public ResTest {
protected:
    testsupport::FrameDriver frames;
};

TEST_F(SampleContentTest, PackedSampleOpensAsTheClientReadsIt) {
    ASSERT_TRUE(std::filesystem::is_directory(SampleDir())) << SampleDir();
    pack::PackReport r = pack::BuildStreamingAssets(SampleDir(), streaming(), keys());
    EXPECT_TRUE(r.skipped.empty()) << "every sample file is packed: " << r.skipped.front();

    // Plain files under their stored names, in their formats.
    auto version = nlohmann::json::parse(dir.Read("streaming/ver_info.txt"));
    EXPECT_EQ(version.at("aAppIdentifer"), "1.0.0.0");
    EXPECT_EQ(version.at("aResIdentifer"), "1.0.0.0");
    auto param = nlohmann::json::parse(dir.Read("streaming/cfg_setting.txt"));
    EXPECT_EQ(param.at("channel"), 1001);
    pugi::xml_document servers;
    ASSERT_TRUE(servers.load_string(dir.Read("streaming/sv_cfg.xml").c_str()));
    EXPECT_EQ(servers.child("root").child("default").attribute("type").as_int(), 60);
    EXPECT_TRUE(servers.child("root").find_child_by_attribute("server_config", "type", "60"));

    // The configuration tables come from the kept bundle.
    mgr().PreLoadAssetBundlePart2(nullptr);
    frames.Step(6);
    ASSERT_TRUE(mgr().essentialConfAssetBundle);
    EXPECT_TRUE(XmlCfgUtil::LoadEssentialDoc("global_cfg"));

    // The template run 4 opens instantiates with its slots.
    bool done = false;
    mgr().PreLoadAssetBundlePart4([&] { done = true; });
    frames.Step(17);
    ASSERT_TRUE(done);
    auto asset = mgr().LoadAssetFromAssetBundle(AssetBundleMgr::s_preloadAssets.front());
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(asset);
    ASSERT_TRUE(tmpl);
    engine::SceneObject* panel = tmpl->Instantiate();
    ASSERT_TRUE(panel);
    auto* slots = panel->GetComponent<WidgetSlot>();
    ASSERT_TRUE(slots);
    EXPECT_EQ(slots->GetObj("roomGrid"), panel->Find("Grid"));
}

// The resource table names templates the bundles hold, and the loading
// screens' templates carry the slots their code takes.
TEST_F(SampleContentTest, ResourceTableAndLoadingPanelsMatchTheirTemplates) {
    pack::BuildStreamingAssets(SampleDir(), streaming(), keys());
    mgr().PreLoadAssetBundlePart2(nullptr);
    frames.Step(6);
    ResourceManager& res = ResourceManager::instance();
    res.Initialize();
    EXPECT_EQ(res.id2uri(3001), "Atlas/common.prefab");
    EXPECT_NE(res.id2uri(1191), "");
    res.WalkResourceItem([&](const ResourceConfigItem& row) {
        EXPECT_TRUE(mgr().LoadAssetFromAssetBundle(row.editorPath)) << row.ToString();
        if (row.low) {  // its low-memory variant is there too
            std::string low = row.editorPath;
            low.insert(low.find_last_of('.'), "_low");
            EXPECT_TRUE(mgr().LoadAssetFromAssetBundle(low)) << low;
        }
    });
    EXPECT_TRUE(res.Instantiate(3001, ResKind::UIAtlas));
    EXPECT_FALSE(log.Contains("资源找不到"));

    const std::vector<std::pair<std::string, std::vector<std::string>>> panels = {
        {"Standalone/PreloadingPanel.prefab", {"progressLbl", "progressSlider"}},
        {"Standalone/PreloadingPanel2.prefab", {"progressLbl", "progressSlider"}},
        {"Standalone/FirstResInitPanel.prefab",
         {"progressLbl", "progressSlider", "infoLbl", "tipsDlg", "tipsTitle", "tipsContent", "tipsBtn"}},
    };
    for (const auto& [path, names] : panels) {
        auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(mgr().LoadAssetFromAssetBundle(path));
        ASSERT_TRUE(tmpl) << path;
        engine::SceneObject* panel = tmpl->Instantiate();
        auto* slots = panel->GetComponent<WidgetSlot>();
        ASSERT_TRUE(slots) << path;
        for (const auto& n : names) EXPECT_NE(slots->GetObj(n), nullptr) << path << " " << n;
    }
    auto logo = std::dynamic_pointer_cast<engine::TemplateAsset>(
        mgr().LoadAssetFromAssetBundle("Standalone/logoPanel.prefab"));
    ASSERT_TRUE(logo);
    EXPECT_TRUE(logo->Instantiate()->GetComponent<AnimationEventReceive>());
    res.Reset();
}

}  // namespace
}  // namespace client::testing_res
