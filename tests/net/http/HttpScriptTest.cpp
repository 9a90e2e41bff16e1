// The script side of the web helpers: a test script plays the scripts, makes
// its requests through the bindings and writes "pass" or what went wrong
// into its table `report`, which the test reads back.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <sstream>

#include "HttpTestUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/script/ScriptLoader.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "foundation/config/XmlCfgUtil.h"
#include "foundation/l10n/I18NS.h"
#include "net/http/PlayerHeadCreater.h"
#include "startup/lua/LuaManager.h"
#include "startup/res/ResFixture.h"
#include "startup/res/ResourceManager.h"
#include "startup/res/SpriteAtlasManager.h"
#include "support/FrameDriver.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

// Each case runs Lua code in the shared LuaManager state and judges it from C++ through `report`,
// the tips, the log or what the server received. Callbacks come back while frames are stepped, so
// a case starts its requests, steps until the object that carries them has left the scene, and
// only then reads results.
class HttpScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The provider knows one table and answers nullopt for any other. It has to be in place
        // before Load, which is how texts 843 and 844 become the "Thanks!" and "Not sent" that the
        // feedback case expects as tips.
        XmlCfgUtil::SetTableTextProvider([](bool, const std::string& name) -> std::optional<std::string> {
            if (name != "i18nAppStrings") return std::nullopt;
            return std::string(
                R"(<root><item key="843" value="Thanks!"/><item key="844" value="Not sent"/></root>)");
        });
        I18NS::instance().ResetForTests();
        I18NS::instance().Load();
        server.AddStockHandlers();
        // What arrived: the content type and the body.
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            // Joining the two parts with "|" lets a script check both in one comparison, as in
            // 'application/json|{"n":1}'.
            res.set_content(req.get_header_value("Content-Type") + "|" + req.body, "text/plain");
        });
        server.Post("/feedback", [this](const httplib::Request& req, httplib::Response& res) {
            // The handler runs on a thread of the server while the test reads `bodies` on its own,
            // so both sides take `m`.
            std::lock_guard lock(m);
            bodies.push_back(req.body);
            res.set_content(R"({"status":0,"msg":"ok"})", "application/json");
        });
        server.Start();
        // Both names are Lua globals, so every later Run in the case sees them. They go when the
        // Lua state is closed.
        Run("report = {}; URL = '" + server.Url("") + "'");
    }
    void TearDown() override {
        // The Lua state, the script sources, the text provider and the loaded texts are
        // process-wide, so each is put back here or the next test would start with them.
        LuaManager::Close();
        engine::ScriptLoader::Instance().ClearSources();
        XmlCfgUtil::SetTableTextProvider(nullptr);
        I18NS::instance().ResetForTests();
    }

    engine::LuaState& lua() { return LuaManager::GetInstance().state(); }
    void Run(const std::string& code) { lua().DoString(code, "=test"); }
    // The script's verdict on one case, "nil" while it has none.
    std::string Report(const std::string& key) {
        // tostring turns a missing entry into "nil", the same text as for an empty result. The key
        // is pasted into a quoted Lua literal, so it must hold no quote or backslash.
        auto r = lua().DoString("return tostring(report['" + key + "'])", "=report");
        return r.empty() ? "nil" : r[0].AsString();
    }
    // The lookup is by name, so with several requests under way it gives null only when none of
    // their objects is left. One wait therefore covers a whole batch.
    bool Gone(const char* name) { return engine::Scene::FindPath(name) == nullptr; }
    std::vector<std::string> Tips() { return tips.Tips(); }
    // As a member it takes over the tip hook before SetUp runs and gives it back after TearDown.
    httptest::TipRecorder tips;
    // The fields of a url-encoded body, in any order.
    static std::set<std::string> FieldsOf(const std::string& body) {
        // "type=5&content=hello" and "content=hello&type=5" give the same set. A field sent twice
        // would show only once, and values stay url-encoded.
        std::set<std::string> out;
        std::stringstream in(body);
        for (std::string f; std::getline(in, f, '&');) out.insert(f);
        return out;
    }

    testsupport::HttpServer server;
    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
    std::mutex m;
    std::vector<std::string> bodies;
};

TEST_F(HttpScriptTest, GetAndJsonPostReachTheScriptsCallbacks) {
    // `check` builds a callback for one case. With wantErr nil it passes on an empty err and
    // exactly the wanted text; with any other wantErr it passes on some err and an empty text,
    // whatever the message says. A failure stores both values, which the test then prints.
    Run(R"(
        local function check(key, wantErr, wantText)
            return function(err, text)
                if wantErr == nil and err == "" and text == wantText then report[key] = "pass"
                elseif wantErr ~= nil and err ~= "" and text == "" then report[key] = "pass"
                else report[key] = "fail: err=" .. tostring(err) .. " text=" .. tostring(text) end
            end
        end
        EngineUtils.WWWRequest(URL .. "/text", nil, check("get", nil, "hello from the test server"))
        EngineUtils.WWWRequest(URL .. "/echo", '{"n":1}', check("post", nil, 'application/json|{"n":1}'))
        -- An empty body is a GET: the echo endpoint takes only POSTs.
        EngineUtils.WWWRequest(URL .. "/echo", "", check("emptyBody", true))
        EngineUtils.WWWRequest(URL .. "/status/500", nil, check("status", true))
        EngineUtils.WWWRequest("http://127.0.0.1:1/refused", nil, check("refused", true))
        EngineUtils.WWWRequest("", nil, function() report.emptyUrl = "called" end)
        EngineUtils.WWWRequest(URL .. "/text")  -- no callback
    )");
    // The wait is for the request objects and not for callbacks, because the last request has none
    // and the one with the empty url must never call its own.
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return Gone("HttpRequestObj"); }));
    for (const char* key : {"get", "post", "emptyBody", "status", "refused"})
        EXPECT_EQ(Report(key), "pass") << key;
    EXPECT_EQ(Report("emptyUrl"), "nil") << "an empty url does nothing";
}

TEST_F(HttpScriptTest, ScriptErrorsAndClosedStatesDoNotKeepTheRequest) {
    // The callback raises an error on purpose. The request object must still leave the scene, and
    // the script's message must end up in the log.
    Run(R"(EngineUtils.WWWRequest(URL .. "/text", nil, function() error("callback broke") end))");
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return Gone("HttpRequestObj"); }));
    EXPECT_TRUE(log.Contains("callback broke"));

    // No frame is stepped between this request and the closing of the state, so the answer arrives
    // for a callback whose Lua state is gone.
    Run(R"(EngineUtils.WWWRequest(URL .. "/text", nil, function() report.late = "called" end))");
    LuaManager::Close();
    // The first half left "callback broke" in the log, and the last check wants no entry at all.
    // `report` went with the state, so the log is what remains to be checked.
    log.Clear();
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return Gone("HttpRequestObj"); }));
    EXPECT_TRUE(log.Entries().empty()) << "a callback whose state has closed is skipped quietly";
}

TEST_F(HttpScriptTest, FeedbackFromAScriptTablePostsTheFormAndOneTip) {
    Run(R"(
        FeedBackLogic.StartSend(URL .. "/feedback", { content = "hello", type = 5, vip = true, ratio = 0.5 })
    )");
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return Gone("FeedBackRunner"); }));
    {
        // The inner block lets go of `m` before the next sends; the /feedback handler needs the
        // same lock and would otherwise wait for it.
        std::lock_guard lock(m);
        ASSERT_EQ(bodies.size(), 1u);
        EXPECT_EQ(FieldsOf(bodies[0]), (std::set<std::string>{"content=hello", "type=5"}))
            << "texts and whole numbers are posted, other values left out";
    }
    EXPECT_EQ(Tips(), std::vector<std::string>{"Thanks!"});

    // The first send is refused by the port and gives the tip "Not sent". The other two carry no
    // table, so each logs an error and shows no tip. They name the working endpoint, so a body
    // count that stays at 1 shows that nothing was posted for them.
    Run(R"(
        FeedBackLogic.StartSend("http://127.0.0.1:1/feedback", { content = "x" })
        FeedBackLogic.StartSend(URL .. "/feedback", nil)
        FeedBackLogic.StartSend(URL .. "/feedback", "not a table")
    )");
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return Gone("FeedBackRunner"); }));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"Thanks!", "Not sent"}));
    EXPECT_EQ(log.Count("FeedBackLogic.SendPost Error, no data"), 2u);
    std::lock_guard lock(m);
    EXPECT_EQ(bodies.size(), 1u);
}

// Built-in heads: the scripts name the sprite, which is also the name of the
// atlas that holds it.
class HeadScriptTest : public testing_res::ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        // Both managers are singletons, so what an earlier test loaded is dropped before this
        // case's configuration is staged.
        ResourceManager::instance().Reset();
        SpriteAtlasManager::instance().Reset();
        // These entries form one chain: picture head_7 leads to id 3101, the id to the prefab
        // path, and the prefab to an atlas holding a sprite head_7. No other head has an atlas
        // here, which the later loads of 9 and 0 rely on.
        Source("pkg", "config/essentialconfig/resources.xml",
               R"(<root><item id="3101" editorPath="Atlas/head_7.prefab"/></root>)");
        Source("pkg", "config/essentialconfig/picAtlasCfg.xml",
               R"(<root><item pic="head_7" id="3101"/></root>)");
        Source("pkg", "res/atlas/head_7.prefab", R"({ "name": "head_7", "components": [ { "type": "UIAtlas",
            "sprites": [ { "name": "head_7", "x": 0, "y": 0, "width": 10, "height": 10 } ] } ] })");
        // Packing comes after the last Source call, so that the bundles hold the three files
        // above.
        PackStreaming();
        mgr().PreLoadAssetBundlePart2(nullptr);
        // The preload needs some frames to finish. The managers are initialized only once the
        // bundle is known to be there.
        frames.Step(6);
        ASSERT_TRUE(mgr().essentialConfAssetBundle);
        ResourceManager::instance().Initialize();
        SpriteAtlasManager::instance().Initialize();
        lua().DoString(R"(
            report = {}
            HeadInfoLogic = { GetHeadIconPicNameById = function(id, flag)
                report.asked = (report.asked or "") .. id .. ":" .. tostring(flag) .. ";"
                return "head_" .. id
            end })",
                       "=heads");
    }
    // Undone in the reverse order of the setup: Lua first, then the atlas manager, then the
    // resource manager, and the base fixture last.
    void TearDown() override {
        LuaManager::Close();
        engine::ScriptLoader::Instance().ClearSources();
        SpriteAtlasManager::instance().Reset();
        ResourceManager::instance().Reset();
        ResTest::TearDown();
    }
    engine::LuaState& lua() { return LuaManager::GetInstance().state(); }
    std::string Asked() {
        auto r = lua().DoString("return tostring(report.asked)", "=report");
        return r.empty() ? "nil" : r[0].AsString();
    }

    testsupport::FrameDriver frames;
};

TEST_F(HeadScriptTest, TheScriptsNameTheSpriteAndItsAtlas) {
    auto* root = engine::SceneObject::Create("Head");
    auto* texture = engine::SceneObject::Create("Pic", root)->AddComponent<engine::UITexture>();
    auto* def = engine::SceneObject::Create("Default", root)->AddComponent<engine::UISprite>();
    auto* head = root->AddComponent<PlayerHeadCreater>();
    head->SetUp(texture, def, true);
    // Hidden beforehand, so that finding it active later proves that Load showed it.
    def->sceneObject()->SetActive(false);

    head->Load("pic_7");
    frames.Step();
    EXPECT_EQ(Asked(), "7:true;");
    EXPECT_EQ(def->spriteName, "head_7");
    // An assertion, because the lookup in the next check needs an atlas.
    ASSERT_TRUE(def->atlas);
    EXPECT_TRUE(def->GetAtlasSprite()) << "the sprite is found in the atlas of its name";
    EXPECT_TRUE(def->sceneObject()->activeSelf());
    EXPECT_FALSE(texture->sceneObject()->activeSelf());

    // A named head without an atlas keeps the sprite it had; head 0 (no url)
    // takes its name.
    head->Load("pic_9");
    frames.Step();
    EXPECT_EQ(def->spriteName, "head_7");
    EXPECT_TRUE(log.Contains("can not find pic atlas name = head_9"));
    head->Load("");
    frames.Step();
    // The string grows over the whole case: one entry for each Load, and the empty url is asked
    // for as id 0.
    EXPECT_EQ(Asked(), "7:true;9:true;0:true;");
    EXPECT_EQ(def->spriteName, "head_0");
}

}  // namespace
