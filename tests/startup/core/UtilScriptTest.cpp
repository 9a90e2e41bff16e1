#include <regex>

#include "support/ScriptCaseFixture.h"
#include "effects/LoopMove.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/l10n/I18NS.h"
#include "startup/core/CoreRegistration.h"
#include "startup/core/Util.h"

using namespace client;
using client::luatest::ScriptCaseTest;
using engine::SceneObject;
using engine::Value;

namespace {

// Configuration tables the scripts read, served as the bundles would.
class UtilScriptTest : public ScriptCaseTest {
protected:
    void SetUp() override {
        ScriptCaseTest::SetUp();
        XmlCfgUtil::SetTableTextProvider(
            [this](bool essential, const std::string& name) -> std::optional<std::string> {
                auto& tables = essential ? essentialTables : unessentialTables;
                auto it = tables.find(name);
                if (it == tables.end()) return std::nullopt;
                return it->second;
            });
        I18NS::instance().ResetForTests();
        Load("util.lua");
    }
    void TearDown() override {
        I18NS::instance().ResetForTests();
        XmlCfgUtil::SetTableTextProvider(nullptr);
        ScriptCaseTest::TearDown();
    }

    std::map<std::string, std::string> essentialTables{
        {"fishTable",
         R"(<root><item id="3" rate="0.5" name="a1" one="1.0" plus="+5" exp="1e5" big="12345678901")"
         R"( spaced=" 7 " negative="-2.25"/><item/><item id="9"/></root>)"},
        {"brokenTable", "<root><item id=\"1\"></root>"},
        {"i18nAppStrings",
         R"(<root><item key="1" value="未知"/><item key="7" value="1:Gold; 2:Gem"/>)"
         R"(<item key="8" value="{0} coins"/><item key="9" value="1:{0} gold;2:{0} gems"/></root>)"},
    };
    std::map<std::string, std::string> unessentialTables{{"guide", R"(<root><item step="2"/></root>)"}};
};

TEST_F(UtilScriptTest, NumbersAndTexts) {
    Run("numbers");
    EXPECT_TRUE(log.Contains("Util GetEnumByInt compType is nil enumType = NoSuchEnum"));
}

TEST_F(UtilScriptTest, AppStringsAndFormats) {
    I18NS::instance().Load();
    log.Clear();
    Run("strings");
    // The malformed format is logged, not raised.
    EXPECT_TRUE(log.Contains("Util.GetFormateStr \"{0\""));
    int stamped = 0;
    for (const auto& text : log.Texts())
        if (std::regex_search(text, std::regex(R"((^|>)\d\d:\d\d:\d\d (tick|tock)($|<))"))) ++stamped;
    EXPECT_EQ(stamped, 2);
}

TEST_F(UtilScriptTest, XmlTablesBecomeLuaTables) {
    Run("xml");
    EXPECT_TRUE(log.Contains("ReadXMLConfigFile doc is nil ... missingTable"));
    EXPECT_TRUE(log.Contains("ReadUnessentialXMLFile doc is nil ... missingTable"));
    EXPECT_TRUE(log.Contains("ReadXMLConfigFile brokenTable"));
}

TEST_F(UtilScriptTest, TablesAreMadeInTheCallingState) {
    lua();  // the manager's state exists beside the other one
    engine::LuaState other;
    RegisterCoreScripts(other);
    auto r =
        other.DoString("local t = LuaFramework.Util.ReadXMLConfigFile('fishTable', true) return t['1'].id");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].AsInt(), 3);
}

TEST_F(UtilScriptTest, SceneAndComponentLookups) {
    auto* root = SceneObject::Create("Panel");
    auto* rootPanel = root->AddComponent<engine::UIPanel>();
    rootPanel->depth = 5;
    auto* a = SceneObject::Create("A", root);
    auto* label = SceneObject::Create("Label", a);
    label->AddComponent<engine::UIWidget>();
    auto* b = SceneObject::Create("B", root);
    auto* hidden = SceneObject::Create("Hidden", b);
    hidden->AddComponent<engine::UIWidget>();
    auto* innerPanel = hidden->AddComponent<engine::UIPanel>();
    innerPanel->depth = 1;
    b->SetActive(false);
    auto* btn = SceneObject::Create("Btn", root);
    btn->AddComponent<engine::UIWidget>();
    int unused = engine::UIPanel::nextUnusedDepth();
    auto* popup = SceneObject::Create("Popup");
    auto* popupPanel = SceneObject::Create("Body", popup)->AddComponent<engine::UIPanel>();
    rootPanel->layerOfUI = 3;

    Run("scene", {Value(root), Value(a), Value(label), Value(b), Value(hidden), Value(btn), Value(popup)});

    for (const char* text :
         {"Util GetOrAddComponent viewType is nil componentName = NoSuchType",
          "Util GetOrAddComponent LoopMoveType is not a class or not subclassof Component",
          "Util GetComponentsInChildren compType is nil componentName = NoSuchType",
          "Util GetComponentInChildren LoopMoveType is not a class or not subclassof Component",
          "Util.SetLoaclPos obj is null"})
        EXPECT_TRUE(log.Contains(text)) << text;
    EXPECT_EQ(btn->GetComponents<engine::UIEventListener>().size(), 1u);
    auto* move = a->GetComponent<LoopMove>();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->moveType, LoopMoveType::Vertical);
    EXPECT_FLOAT_EQ(move->distance, 12);
    EXPECT_FLOAT_EQ(move->duration, 3);
    EXPECT_FLOAT_EQ(move->delay, 0.5f);
    EXPECT_EQ(a->transform().localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(a->transform().localScale(), engine::Vector3(2, 2, 2));
    // FrontPanels: in depth order, above every listed panel.
    EXPECT_EQ(innerPanel->depth, unused);
    EXPECT_EQ(rootPanel->depth, unused + 1);
    // FrontObj: the popup's panel goes just above the label's panel, in its UI layer.
    EXPECT_EQ(popupPanel->depth, unused + 2);
    EXPECT_EQ(popupPanel->layerOfUI, 3);
    // ClearChild destroys at the end of the frame.
    frames.Step();
    EXPECT_EQ(b->childCount(), 0);
}

TEST_F(UtilScriptTest, ClickWiring) {
    auto* btn = SceneObject::Create("Btn");
    auto* other = SceneObject::Create("Other");
    Run("clicks", {Value(btn), Value(other)});
    EXPECT_TRUE(log.Contains("Util AddClickEvent go is nil..."));
    engine::UIEventListener::Get(btn)->OnClick();
    engine::UIEventListener::Get(other)->OnClick();
    Run("afterClicks");
}

TEST_F(UtilScriptTest, FilesPathsAndLuaAccess) {
    std::string notes = engine::ScriptLoader::Instance().Encipher("return 'notes'");
    engine::ScriptLoader::Instance().AddSource(
        [notes](const std::string& path) -> std::optional<std::string> {
            if (path == "Assets/RawAssets/lua/cfg/notes.bytes") return notes;
            return std::nullopt;
        });
    std::string oldData = engine::Application::dataPath();
    engine::Application::SetDataPath((dir / "data").string());
    dir.Write("data/ui/Tip.json", R"({ "name": "Tip" })");
    dir.Write("data/ui/Broken.json", "{ \"name\": ");
    lua().DoString(R"(
        Helpers = { Twice = function(x) return 2 * x end, Pair = function(n, s) return 2 * n, s .. "!" end }
    )");
    Run("files", {Value(engine::Application::persistentDataPath() + "/luaframework/")});
    engine::Application::SetDataPath(oldData);
}

TEST_F(UtilScriptTest, LuaHelperLookups) {
    Run("helper");
}

}  // namespace
