// The resource table: rows and their derived fields, the low-memory
// variants, lookups, and instantiation (copies of templates, one shared
// atlas) with the miss event.
#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Template.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/EventDispatcher.h"
#include "startup/res/ParamMgr.h"
#include "startup/res/ResFixture.h"
#include "startup/res/ResourceManager.h"
#include "support/AudioBytes.h"
#include "support/FrameDriver.h"

namespace client::testing_res {
namespace {

// The rows cover the special cases: 5001 has a low variant and a scene entry that is no number,
// 5002 and 5003 share one path, 5004 has no template in the package, and 3001 and 6001 hold kinds
// that are shared instead of copied.
constexpr const char* kTable = R"(<root>
  <item id="3001" editorPath="Atlas/common.prefab" resType="UIAtlas" description="atlas"/>
  <item id="5001" editorPath="Prefab/Scene/bg.prefab" low="1" scene="1,2,x"/>
  <item id="5002" editorPath="Prefab/Scene/rock.prefab" scene="3,"/>
  <item id="5003" editorPath="Prefab/Scene/rock.prefab"/>
  <item id="5004" editorPath="Prefab/Scene/gone.prefab"/>
  <item id="6001" editorPath="Audio/hit.wav" resType="Audio"/>
</root>)";

class ResourceManagerTest : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        // This manager is a singleton as well, so its table is emptied before and after each test
        // and no rows carry over.
        ResourceManager::instance().Reset();
    }
    void TearDown() override {
        ResourceManager::instance().Reset();
        engine::Application::SetSystemMemorySize(4096);
        ResTest::TearDown();
    }
    // Packs the table with its templates on a device with that much memory.
    void Load(int memoryMb) {
        // The paths of low rows depend on the memory size, so it has to be set before the table is
        // read.
        engine::Application::SetSystemMemorySize(memoryMb);
        Source("pkg", "config/essentialconfig/resources.xml", kTable);
        Source("pkg", "res/atlas/common.prefab",
               R"({ "name": "common", "components": [ { "type": "UIAtlas" } ] })");
        // Row 5001 needs both bg and bg_low, because the memory size decides which one is used.
        // The rock template is packed inactive so that a copy can be checked for the same state.
        Source("pkg", "res/prefab/Scene/bg.prefab", R"({ "name": "bg" })");
        Source("pkg", "res/prefab/Scene/bg_low.prefab", R"({ "name": "bg_low" })");
        Source("pkg", "res/prefab/Scene/rock.prefab", R"({ "name": "rock", "active": false })");
        engine::Bytes wav = testsupport::WavBytes(8000, 1, 0.25f);
        Source("pkg", "res/audio/hit.wav", std::string(wav.begin(), wav.end()));
        PackStreaming();
        mgr().PreLoadAssetBundlePart2(nullptr);
        // Run 2 needs six frames for the configuration bundles, and the table lies in the
        // essential one. Without these frames Initialize could come before the run has finished.
        frames.Step(6);
        // A failed ASSERT returns from Load alone: Initialize is skipped and the calling test goes
        // on without a table.
        ASSERT_TRUE(mgr().essentialConfAssetBundle);
        ResourceManager::instance().Initialize();
    }
    ResourceManager& res() { return ResourceManager::instance(); }
    testsupport::FrameDriver frames;
};

TEST_F(ResourceManagerTest, BeforeInitializeNothingIsKnown) {
    // The count is 99999 and not 0 until a table is read, so a caller cannot test for zero to find
    // out whether one is loaded.
    EXPECT_EQ(res().GetTotalCnt(), 99999);
    EXPECT_FALSE(res().IsLoad(3001));
    res().FreeResource("Atlas/common.prefab");  // not in the registry: nothing
    EXPECT_EQ(res().id2uri(3001), "");
    EXPECT_TRUE(log.Contains("getResourceItem error, not contain id: 3001"));
}

TEST_F(ResourceManagerTest, LowRowsFollowTheDeviceMemory) {
    struct Case {
        int memoryMb;
        std::string path;
        std::string name;
    };
    // 2048 MB still counts as low and 2049 no longer does. The low path gets _low in front of the
    // suffix and the name follows it: bg.prefab becomes bg_low.prefab, named bg_low.
    for (const Case& c :
         {Case{2048, "Prefab/Scene/bg_low.prefab", "bg_low"}, Case{2049, "Prefab/Scene/bg.prefab", "bg"}}) {
        // Load runs twice in this test, so both managers are emptied first and the second pass
        // starts without the bundles and rows of the first.
        mgr().ResetForTests();
        res().Reset();
        Load(c.memoryMb);
        const ResourceConfigItem* row = res().GetResourceItem(5001);
        ASSERT_NE(row, nullptr) << c.memoryMb;
        EXPECT_EQ(row->editorPath, c.path) << c.memoryMb;
        EXPECT_EQ(row->name, c.name) << c.memoryMb;
        // The lookup by path has to know the adjusted path, not the one written in the table, and
        // must return the very same row.
        EXPECT_EQ(res().GetResourceItem(c.path), row);
        engine::SceneObject* o = res().InstantiateSceneObject(5001);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), c.name + "(Clone)");
    }
}

TEST_F(ResourceManagerTest, SceneNumbersDuplicatePathsAndTableFacts) {
    Load(4096);
    EXPECT_EQ(res().GetTotalCnt(), 6);
    // A piece that is no number is logged and becomes 0 in its place, so "1,2,x" gives 1, 2, 0.
    EXPECT_EQ(res().GetResourceItem(5001)->inScene, (std::vector<std::int32_t>{1, 2, 0}));
    EXPECT_TRUE(log.Contains("parse error, x"));
    // The empty text after the last comma counts as a piece too, so "3," gives 3 and 0.
    EXPECT_EQ(res().GetResourceItem(5002)->inScene, (std::vector<std::int32_t>{3, 0}));
    EXPECT_TRUE(log.Contains("parse error, "));
    // An absent scene attribute gives an empty list, not a list holding 0.
    EXPECT_TRUE(res().GetResourceItem(3001)->inScene.empty());
    EXPECT_EQ(res().GetResourceItem(3001)->resType, ResType::UIAtlas);
    EXPECT_TRUE(res().GetResourceItem(3001)->isInternal);  // absent: true
    EXPECT_EQ(res().GetResourceItem(3001)->ToString(),
              "id = 3001,path = Atlas/common.prefab,description = atlas");

    // Two rows with one path: the first keeps it.
    EXPECT_TRUE(log.Contains("Resources配置表有资源配置重复了, Prefab/Scene/rock.prefab"));
    EXPECT_EQ(res().GetResourceItem(std::string("Prefab/Scene/rock.prefab"))->id, 5002);
    int walked = 0;
    res().WalkResourceItem([&](const ResourceConfigItem&) { ++walked; });
    // Losing the path does not remove the row: 5003 is still walked and counted, which makes six.
    EXPECT_EQ(walked, 6);
    // A row in the table says nothing about its asset, which is not loaded yet.
    EXPECT_FALSE(res().IsLoad(5002));
}

TEST_F(ResourceManagerTest, TemplatesAreCopiedAtlasesAndSoundsShared) {
    Load(4096);
    engine::SceneObject* a = res().InstantiateSceneObject(5002);
    engine::SceneObject* b = res().InstantiateSceneObject(5002);
    ASSERT_TRUE(a && b);
    // Each call makes a new object, so changes to one copy do not reach the other.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_FALSE(a->activeSelf()) << "a copy is inactive as its template";

    ResInstance atlas1 = res().Instantiate(3001, ResKind::UIAtlas);
    ResInstance atlas2 = res().Instantiate(3001, ResKind::UIAtlas);
    ASSERT_TRUE(atlas1.asset);
    EXPECT_EQ(atlas1.asset, atlas2.asset);
    // Shared kinds come back in asset and leave object null, so a caller has to look at the field
    // that fits the kind it asked for.
    EXPECT_EQ(atlas1.object, nullptr);
    ResInstance clip1 = res().Instantiate(6001, ResKind::AudioClip);
    ASSERT_TRUE(clip1.asset);
    EXPECT_EQ(clip1.asset, res().Instantiate(6001, ResKind::AudioClip).asset);

    // Another kind than the path holds: none, and nothing logged.
    log.Clear();
    // These assets exist but are of another kind. The result just tests false, so the caller has
    // nothing but that result to go by.
    EXPECT_FALSE(res().Instantiate(5002, ResKind::UIAtlas));
    EXPECT_FALSE(res().Instantiate(6001, ResKind::SceneObject));
    EXPECT_FALSE(res().Instantiate(5002, ResKind::Material));
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(ResourceManagerTest, MissingAssetsRaiseTheInstantiateErrorEvent) {
    Load(4096);
    std::vector<std::string> events;
    int owner = 0;
    auto& d = EventDispatcher::instance();
    d.Regist("INSTANTIATE_OBJ_ERROR", MyEventHandler::Lambda(&owner, "e", [&](const engine::ValueList& a) {
                 events.push_back(a.empty() ? "<none>" : a[0].AsString());
             }));

    log.Clear();
    EXPECT_EQ(res().InstantiateSceneObject(9999), nullptr);  // unknown id: the empty path
    EXPECT_TRUE(log.Contains("getResourceItem error, not contain id: 9999"));
    EXPECT_TRUE(log.Contains("资源找不到, uri: "));
    EXPECT_EQ(res().InstantiateSceneObject(5004), nullptr);  // a row without its template
    EXPECT_TRUE(log.Contains("资源找不到, uri: Prefab/Scene/gone.prefab"));
    EXPECT_FALSE(res().Instantiate("Audio/none.mp3", 0, ResKind::AudioClip));  // no event for a sound
    // Three misses give two events, in the order of the calls.
    EXPECT_EQ(events, (std::vector<std::string>{"", "Prefab/Scene/gone.prefab"}));
    d.ClearEvents("INSTANTIATE_OBJ_ERROR");
}

TEST_F(ResourceManagerTest, TheBuiltInLoaderFinishesOnALaterFrame) {
    // The loader looks below the data path, so that is pointed at the temporary folder. The file
    // is written in lower case because the loader lowers the path it is given.
    engine::Application::SetDataPath(dir.str());
    dir.Write("res/ui/tipspanel.prefab", R"({ "name": "TipsPanel" })");
    InternalResLoader loader("UI/TipsPanel.prefab", "ignored", nullptr);
    EXPECT_EQ(loader.lowerPath, "ui/tipspanel.prefab");
    EXPECT_EQ(loader.url, "res/ui/tipspanel");

    loader.LoadAsync();
    // MoveNext returns true as long as the caller has to wait. The asset comes on a later frame
    // even for a local file, so it should be read only after a false result.
    EXPECT_TRUE(loader.MoveNext()) << "still loading in the frame it began";
    EXPECT_EQ(loader.state, ResLoadState::Start);
    frames.Step(1);
    EXPECT_FALSE(loader.MoveNext());
    EXPECT_EQ(loader.state, ResLoadState::Finish);
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(loader.asset);
    ASSERT_TRUE(tmpl);
    EXPECT_EQ(tmpl->GetTemplate().rootName(), "TipsPanel");
    EXPECT_FALSE(loader.MoveNext());

    // Load only marks it finished; a load never started finishes at once.
    InternalResLoader sync("UI/TipsPanel.prefab", "", nullptr);
    sync.Load();
    EXPECT_EQ(sync.state, ResLoadState::Finish);
    EXPECT_FALSE(sync.asset);
    InternalResLoader idle("UI/TipsPanel.prefab", "", nullptr);
    EXPECT_FALSE(idle.MoveNext());
    EXPECT_TRUE(idle.Unload(false));

    InternalResLoader bare("UI/NoSuffix", "", nullptr);
    // With no suffix to cut off, the url is still built from the whole lower-case path, but the
    // constructor logs an error.
    EXPECT_EQ(bare.url, "res/ui/nosuffix");
    EXPECT_TRUE(log.Contains("InternalResLoader ctor Error: url: UI/NoSuffix"));
}

TEST_F(ResourceManagerTest, NormalFontAndPathHelpers) {
    Load(4096);
    FontLoader::LoadFont(5);  // not the normal font: nothing
    EXPECT_FALSE(FontLoader::s_normalFont);
    // The normal font has id 179, as the log text shows, and the table has no such row, so the
    // static font stays empty.
    FontLoader::LoadFont(GameDef::NORMAL_FONT);  // not in this table
    EXPECT_FALSE(FontLoader::s_normalFont);
    EXPECT_TRUE(log.Contains("UIFont == null,resID:179"));

    EXPECT_EQ(ResPathUtil::GetResRelativePath("a/b.bundle"), "Assets/Resources/Res/a/b.bundle");
    EXPECT_EQ(ResPathUtil::GetStreamingAssetsUrl("ver_info.txt"), streaming().string() + "/ver_info.txt");
    // This helper returns the name unchanged, while the two above put a folder in front.
    EXPECT_EQ(ResPathUtil::GetConfigFilePath("NewPlayerGuide.bytes"), "NewPlayerGuide.bytes");
}

}  // namespace
}  // namespace client::testing_res
