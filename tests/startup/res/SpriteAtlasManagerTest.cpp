// Sprite names to atlases: the table, the shared atlas per resource id, and
// the logged misses callers rely on.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "startup/res/ResFixture.h"
#include "startup/res/ResourceManager.h"
#include "startup/res/SpriteAtlasManager.h"
#include "startup/res/WidgetSlot.h"
#include "support/FrameDriver.h"

namespace client::testing_res {
namespace {

constexpr const char* kResources = R"(<root>
  <item id="3001" editorPath="Atlas/common.prefab"/>
  <item id="3002" editorPath="Atlas/fish.prefab"/>
  <item id="3009" editorPath="Atlas/missing.prefab"/>
</root>)";

constexpr const char* kAtlas = R"({ "name": "%s", "components": [ { "type": "UIAtlas",
  "sprites": [ { "name": "%s", "x": 0, "y": 0, "width": 10, "height": 10 } ] } ] })";

std::string AtlasText(const std::string& name, const std::string& sprite) {
    std::string s = kAtlas;
    s.replace(s.find("%s"), 2, name);
    s.replace(s.find("%s"), 2, sprite);
    return s;
}

class SpriteAtlasManagerTest : public ResTest {
protected:
    // The lookup's own lines, in order (bundle loading logs besides).
    std::vector<std::string> AtlasLines() const {
        std::vector<std::string> out;
        for (const std::string& t : log.Texts())
            if (t.find("getAtlas") != std::string::npos || t.find("atlasId") != std::string::npos)
                out.push_back(t);
        return out;
    }
    void ExpectAtlasLines(const std::vector<std::string>& want, const std::string& what) {
        std::vector<std::string> got = AtlasLines();
        ASSERT_EQ(got.size(), want.size()) << what;
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_NE(got[i].find(want[i]), std::string::npos) << what << ": " << got[i];
    }

    void SetUp() override {
        ResTest::SetUp();
        ResourceManager::instance().Reset();
        atlases().Reset();
    }
    void TearDown() override {
        atlases().Reset();
        ResourceManager::instance().Reset();
        ResTest::TearDown();
    }

    // Packs the package with this sprite table and opens its configuration.
    void Load(const std::string& picAtlasCfg) {
        mgr().ResetForTests();
        ResourceManager::instance().Reset();
        atlases().Reset();
        Source("pkg", "config/essentialconfig/resources.xml", kResources);
        Source("pkg", "config/essentialconfig/picAtlasCfg.xml", picAtlasCfg);
        Source("pkg", "res/atlas/common.prefab", AtlasText("common", "btn_ok"));
        Source("pkg", "res/atlas/fish.prefab", AtlasText("fish", "fish_1"));
        PackStreaming();
        mgr().PreLoadAssetBundlePart2(nullptr);
        frames.Step(6);
        ASSERT_TRUE(mgr().essentialConfAssetBundle);
        ResourceManager::instance().Initialize();
        atlases().Initialize();
        log.Clear();
    }

    SpriteAtlasManager& atlases() { return SpriteAtlasManager::instance(); }
    testsupport::FrameDriver frames;
};

TEST_F(SpriteAtlasManagerTest, SpritesOfOneAtlasShareItUntilFreed) {
    Load(R"(<root><item pic="btn_ok" id="3001"/><item pic="btn_close" id="3001"/>
               <item pic="fish_1" id="3002"/></root>)");
    engine::UIAtlas* ok = atlases().getAtlas("btn_ok");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->GetSprite("btn_ok"));
    EXPECT_EQ(atlases().getAtlas("btn_close"), ok);
    EXPECT_EQ(atlases().getAtlas(3001), ok);
    engine::UIAtlas* fish = atlases().getAtlas("fish_1");
    ASSERT_TRUE(fish);
    EXPECT_NE(fish, ok);
    EXPECT_TRUE(fish->GetSprite("fish_1"));
    ExpectAtlasLines({}, "found sprites log nothing");

    atlases().FreeAtlas(3001);
    engine::UIAtlas* again = atlases().getAtlas("btn_ok");
    ASSERT_TRUE(again);
    EXPECT_NE(again, ok) << "obtained anew after FreeAtlas";
    EXPECT_TRUE(again->GetSprite("btn_ok"));
    EXPECT_EQ(atlases().getAtlas("fish_1"), fish);
}

TEST_F(SpriteAtlasManagerTest, MissesLogWhatCallersSee) {
    // Before Initialize: no map, only the id line.
    EXPECT_FALSE(atlases().getAtlas("btn_ok"));
    ExpectAtlasLines({"atlasId <= 0, can not find pic atlas name = btn_ok"}, "before Initialize");

    Load(R"(<root><item pic="btn_ok" id="3001"/><item pic="zero" id="0"/>
               <item pic="lost" id="3009"/></root>)");
    struct Case {
        std::string pic;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"", {"SpriteAtlasManager getAtlas Warning,picName:\"\""}},
        {"none",
         {"SpriteAtlasManager getAtlas Error,picName:none",
          "atlasId <= 0, can not find pic atlas name = none"}},
        {"zero", {"atlasId <= 0, can not find pic atlas name = zero"}},
        {"BTN_OK",
         {"SpriteAtlasManager getAtlas Error,picName:BTN_OK",
          "atlasId <= 0, can not find pic atlas name = BTN_OK"}},
    };
    for (const Case& c : cases) {
        log.Clear();
        EXPECT_FALSE(atlases().getAtlas(c.pic)) << c.pic;
        ExpectAtlasLines(c.lines, c.pic);
    }
    log.Clear();
    EXPECT_FALSE(atlases().getAtlas("lost"));
    EXPECT_TRUE(log.Contains("图集找不到，精灵图= lost, atlasId = 3009"));
    EXPECT_FALSE(atlases().getAtlas(4444));
}

TEST_F(SpriteAtlasManagerTest, RepeatedSpriteKeepsTheFirstAtlas) {
    Load(R"(<root><item pic="btn_ok" id="3001"/><item pic="btn_ok" id="3002"/>
               <item pic="btn_ok" id="777"/></root>)");
    // The repeats were logged while the table was read.
    log.Clear();
    auto reader =
        XmlCfgUtil::CreateReader(R"(<root><item pic="btn_ok" id="3001"/><item pic="btn_ok" id="3002"/>
               <item pic="btn_ok" id="777"/></root>)");
    SpriteAtlasManager::SpriteMap map = SpriteAtlasManager::ParsePicAtlasCfg(*reader);
    EXPECT_EQ(map, (SpriteAtlasManager::SpriteMap{{"btn_ok", 3001}}));
    EXPECT_TRUE(log.Contains("有精灵图重名, pic: btn_ok, atlas: fish"));
    EXPECT_TRUE(log.Contains("有精灵图重名, pic: btn_ok, atlas: <no resource 777>"));

    log.Clear();
    engine::UIAtlas* a = atlases().getAtlas("btn_ok");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, atlases().getAtlas(3001));
}

TEST_F(SpriteAtlasManagerTest, BadIdRowIsSkippedAndTheRestRead) {
    for (const char* bad : {R"(<item pic="a"/>)", R"(<item pic="a" id="x1"/>)", R"(<item pic="a" id=""/>)",
                            R"(<item pic="a" id="12abc"/>)", R"(<item pic="a" id="99999999999"/>)"}) {
        Load(std::string("<root><item pic=\"before\" id=\"3001\"/>") + bad +
             "<item pic=\"after\" id=\"3002\"/></root>");
        EXPECT_TRUE(atlases().initialized());
        EXPECT_TRUE(atlases().getAtlas("before")) << bad;
        EXPECT_TRUE(atlases().getAtlas("after")) << bad;
        log.Clear();
        EXPECT_FALSE(atlases().getAtlas("a")) << bad;
        EXPECT_TRUE(log.Contains("SpriteAtlasManager getAtlas Error,picName:a")) << bad;
    }
    // The bad row itself is logged with the table and the row.
    log.Clear();
    auto reader = XmlCfgUtil::CreateReader(R"(<root><item pic="a" id="x1"/></root>)");
    EXPECT_TRUE(SpriteAtlasManager::ParsePicAtlasCfg(*reader).empty());
    EXPECT_EQ(log.Count("Config table picAtlasCfg, row 1: id is not a decimal integer: \"x1\", pic: a; "
                        "the row is skipped"),
              1u);
    EXPECT_EQ(log.Texts().size(), 1u);
}

}  // namespace
TEST_F(SpriteAtlasManagerTest, WidgetSlotSpriteTakesTheAtlasOfItsSprite) {
    Load(R"(<root><item pic="btn_ok" id="3001"/></root>)");
    auto* panel = engine::SceneObject::Create("Panel");
    auto* icon = engine::SceneObject::Create("Icon", panel);
    auto* sprite = icon->AddComponent<engine::UISprite>();
    auto* slot = panel->AddComponent<WidgetSlot>();
    slot->items.push_back({"Icon", engine::Ref<engine::SceneObject>(icon)});
    EXPECT_EQ(slot->SetSprite("Icon", "btn_ok"), sprite);
    ASSERT_NE(sprite->atlas.Get(), nullptr);
    EXPECT_EQ(sprite->atlas.Get(), atlases().getAtlas(std::string("btn_ok")));
    EXPECT_EQ(sprite->spriteName, "btn_ok");
    EXPECT_FALSE(log.Contains("SetSprite Error"));
}

}  // namespace client::testing_res
