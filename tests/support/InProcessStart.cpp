/*
 * Sets up and tears down a client that runs inside the test process. The server step comes first,
 * as it loads the settings from which the packing step takes its keys. Afterwards the client is
 * ended, and then the global state it used is reset.
 */
#include "support/InProcessStart.h"

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "engine/render/Shader.h"
#include "foundation/events/TimerThread.h"
#include "foundation/log/Logger.h"
#include "pack/Pack.h"
#include "startup/core/AppFacade.h"
#include "startup/lua/LuaManager.h"
#include "support/GameServerFixture.h"
#include "support/SampleContent.h"
#include "ui/panels/PanelMgr.h"

namespace testsupport {

namespace fs = std::filesystem;

bool StartServerForInProcessStart(GameServerFixture& server, const fs::path& builtin, std::string* error) {
    if (!engine::Settings::Load((builtin / "settings.json").string(), error)) return false;
    server->SetUpdateInfo(GameServerFixture::kNothingToUpdate);
    if (!server.Start()) {
        if (error) *error = "the game server does not start";
        return false;
    }
    // The fixture's constructor wrote these settings already, but the load above came later, so
    // they are written again over the loaded ones.
    GameServerFixture::ApplyClientSettings();
    return true;
}

bool PrepareInProcessStart(const TempDir& dir, const fs::path& builtin, int port, std::string* error) {
    // The same port is passed twice because one server plays both the game server and the update
    // server.
    CopySampleContent(dir / "source", port, port);
    client::pack::BuildStreamingAssets(dir / "source", dir / "streaming", client::pack::KeysFromSettings());
    fs::create_directories(dir / "data");
    engine::Application::SetDataPath(builtin.string());
    engine::Application::SetStreamingAssetsPath((dir / "streaming").string());
    engine::Application::SetPersistentDataPath((dir / "data").string());
    // Reloaded after the persistent folder is set, so that the preferences belong to this test's
    // folder.
    engine::Prefs::Reload();
    const fs::path shaders = builtin / "shaders.json";
    // A missing shaders.json counts as success; one that exists but cannot be read is a failure.
    return !fs::exists(shaders) || engine::Shader::AddFromFile(shaders.string(), error);
}

void EndInProcessClient() {
    client::TimerThread::instance().Initialize();
    client::AppFacade::Shutdown();
    client::LuaManager::Close();
}

void ResetAfterInProcessStart() {
    client::PanelMgr::instance().clearAll();
    client::Logger::instance().ResetForTest();
    engine::Application::Reset();
    engine::Prefs::Reload();
}

}  // namespace testsupport
