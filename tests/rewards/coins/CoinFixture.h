/*
 * Gives the coin tests a small but complete world: packed prefabs, a resource table, the fly-coin
 * settings and a scene with a game panel. SetUp builds these in order of need, so that the shared
 * coin manager starts last and finds them all. Tests then register seat icons through Icon, step
 * the frames and look at the flying coins through Coins. The manager, settings table, data path
 * and panel pointer are global, so TearDown puts them back for the next test.
 */
#pragma once

// The sample's coin resources packed for a test, the sample fly-coin table,
// a UI root with the game panel, and the fly-coin manager reset around it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "engine/core/Application.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/util/GlobalObjs.h"
#include "rewards/coins/FlyCoinAnimate.h"
#include "rewards/coins/FlyCoinConfig.h"
#include "rewards/coins/FlyCoinMgr.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/PackedContent.h"
#include "support/Paths.h"
#include "support/SampleContent.h"

namespace client::cointest {

class CoinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fixed seed, set anew for each test, makes random choices repeat from run to run,
        // whatever ran before.
        engine::Random::InitState(5);
        const auto sample = testsupport::SourceDir() / "resources/sample";
        for (const char* f : {"uiprefab/Coin/FlyCoinGold.prefab", "uiprefab/Coin/FlyCoinSilver.prefab",
                              "prefab/Coin/CoinBurstGold.prefab", "prefab/Coin/CoinBurstVoucher.prefab"})
            content.File(std::string("res/") + f, testsupport::ReadText(sample / "res" / f));
        // Silver coins and bursts are bare here: no coin animation, no burst.
        content.File("res/uiprefab/Coin/Bare.prefab",
                     R"({ "name": "Bare", "components": [ { "type": "UISprite" } ] })");
        // Ids 274 and 527 share the bare prefab, so a test can reach the case of a missing
        // component through either a coin or a burst.
        content.Table("resources", R"(<root>
            <item id="269" editorPath="UIPrefab/Coin/FlyCoinGold.prefab" resType="UIPrefab"/>
            <item id="274" editorPath="UIPrefab/Coin/Bare.prefab" resType="UIPrefab"/>
            <item id="526" editorPath="Prefab/Coin/CoinBurstGold.prefab" resType="Particle"/>
            <item id="527" editorPath="UIPrefab/Coin/Bare.prefab" resType="Particle"/>
            <item id="1097" editorPath="Prefab/Coin/CoinBurstVoucher.prefab" resType="Particle"/>
        </root>)");
        content.Pack();
        // The data path belongs to the whole process, so it is saved before the next line replaces
        // it.
        oldData_ = engine::Application::dataPath();
        engine::Application::SetDataPath((testsupport::SourceDir() / "resources/builtin").string());
        // Must come before Init below, which takes its type and interval from this table.
        LoadTable(testsupport::ReadText(sample / "config/essentialconfig/flyCoinConfig.xml"));
        auto* root = engine::SceneObject::Create("UI Root");
        root->AddComponent<engine::UIRoot>();
        gamePanel = engine::SceneObject::Create("GamePanel", root);
        gamePanel->AddComponent<engine::UIPanel>();
        GlobalObjs::s_gamePanel = gamePanel;
        // Drops whatever an earlier test left in the shared manager, so Init starts from a known
        // state.
        mgr().Reset();
        // The events, the configured type (Coin) and interval.
        mgr().Init();
    }
    void TearDown() override {
        // The manager goes first, while the panel and the settings table are still in place.
        mgr().Reset();
        GlobalObjs::s_gamePanel = nullptr;
        FlyCoinConfig::instance().SetTable(nullptr);
        engine::Application::SetDataPath(oldData_);
    }
    static FlyCoinMgr& mgr() { return FlyCoinMgr::instance(); }
    static void LoadTable(const std::string& xml) {
        // The document lives just until this function returns, whereas the table built from it is
        // handed over and stays until TearDown.
        auto doc = engine::XmlDocument::Parse(xml);
        FlyCoinConfig::instance().SetTable(std::make_unique<ConfigFile<FlyCoinConfigItem>>(doc.get()));
    }
    // A seat icon at a position of the game panel, handed to the chair's pool.
    engine::SceneObject* Icon(std::int32_t chair, engine::Vector3 at, std::int64_t kind = 0) {
        auto* icon = engine::SceneObject::Create("Icon" + std::to_string(chair), gamePanel);
        icon->transform().SetLocalPosition(at);
        // The values go by position: chair, icon, kind. The chair is widened to 64 bits like the
        // kind. The manager receives this after Init, so an icon cannot be registered before SetUp
        // is done.
        EventDispatcher::instance().DispatchEvent(
            "SET_COIN_ICON_TRANS", engine::ValueList{engine::Value(static_cast<std::int64_t>(chair)),
                                                     engine::Value(icon), engine::Value(kind)});
        return icon;
    }
    // The sprite coins under a parent that are flying or resting.
    static std::vector<FlyCoinAnimate*> Coins(const engine::SceneObject* parent, bool activeOnly = true) {
        std::vector<FlyCoinAnimate*> out;
        // The argument asks whether to include inactive objects, hence the negation: by default
        // inactive coins are left out.
        for (FlyCoinAnimate* c : parent->GetComponentsInChildren<FlyCoinAnimate>(!activeOnly))
            out.push_back(c);
        return out;
    }

    // Frames of 5 ms, so 200 steps make one second; fine enough to catch short stages of a flight.
    testsupport::FrameDriver frames{0.005f};
    testsupport::LogCapture log;
    testsupport::PackedContent content;
    // The same object as GlobalObjs::s_gamePanel, kept here as the parent for icons.
    engine::SceneObject* gamePanel = nullptr;

private:
    std::string oldData_;
};

}  // namespace client::cointest
