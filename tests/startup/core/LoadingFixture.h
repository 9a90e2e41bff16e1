#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIRoot.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/ResFixture.h"
#include "startup/res/ResourceManager.h"
#include "support/FrameDriver.h"
#include "support/Paths.h"

namespace client::testing_res {

inline std::filesystem::path SourceRoot() {
    return testsupport::SourceDir();
}

// The packed sample content in the streaming-assets folder, the built-in
// folder as the data path, and a UI root with its UI camera and the game
// panel, as the start scene has them.
class LoadingFixture : public ResTest {
protected:
    void SetUp() override {
        ResTest::SetUp();
        pack::BuildStreamingAssets(SourceRoot() / "resources/sample", streaming(), keys());
        engine::Application::SetDataPath((SourceRoot() / "resources/builtin").string());
        uiRoot = engine::SceneObject::Create("UI Root");
        uiRoot->AddComponent<engine::UIRoot>();
        engine::SceneObject::Create("UICamera", uiRoot)->AddComponent<engine::UICamera>();
        gamePanel = engine::SceneObject::Create("GamePanel", uiRoot);
        GlobalObjs::s_gamePanel = gamePanel;
    }
    void TearDown() override {
        GlobalObjs::s_gamePanel.Reset();
        ResourceManager::instance().Reset();
        ResTest::TearDown();
    }

    testsupport::FrameDriver frames{1.0f / 30.0f};
    engine::SceneObject* uiRoot = nullptr;
    engine::SceneObject* gamePanel = nullptr;
};

}  // namespace client::testing_res
