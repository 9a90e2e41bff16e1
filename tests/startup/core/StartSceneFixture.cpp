#include "StartSceneFixture.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"
#include "foundation/events/TimerThread.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/l10n/LocalizationMgr.h"
#include "foundation/log/Logger.h"
#include "foundation/util/GlobalObjs.h"
#include "pack/Pack.h"
#include "startup/core/AppFacade.h"
#include "startup/core/GameCore.h"
#include "startup/core/Runner.h"
#include "startup/res/ParamMgr.h"
#include "support/Paths.h"
#include "update/UpdateUiMain.h"

namespace starttest {

using engine::Camera;
using engine::SceneObject;

namespace {
SceneObject* Make(const char* name, SceneObject* parent = nullptr) {
    return SceneObject::Create(name, parent);
}
void MakeCam(const char* name, SceneObject* parent = nullptr) {
    Make(name, parent)->AddComponent<Camera>();
}
}  // namespace

void StartSceneFixture::ResetProcessState() {
    client::TimerThread::instance().KillTimer(0);
    client::Logger::instance().ResetForTest();
    client::AppFacade::Shutdown();
    client::ParamMgr::param.reset();
    client::UpdateUiMain::skipFlag = false;
    // The first loading sets the region and reads the app strings.
    client::LocalizationMgr::instance().ResetForTests();
    client::I18NS::instance().ResetForTests();
    engine::Application::Reset();
}

StartSceneFixture::StartSceneFixture(bool withInterludeCam, float dt) : frames_(dt) {
    ResetProcessState();
    engine::Application::SetPersistentDataPath(persistent_.str());
    engine::Application::SetStreamingAssetsPath(streaming_.str());

    SceneObject* uiRoot = Make("UI Root");
    uiRoot->AddComponent<engine::UIRoot>();
    MakeCam("UICamera", uiRoot);
    SceneObject* gamePanel = Make("GamePanel", uiRoot);
    Make("ScreenAnchor", gamePanel);
    Make("HorseLampPanel", uiRoot);
    SceneObject* camRoot = Make("3DCamRoot");
    MakeCam("MainCam", camRoot);
    for (const char* aux : {"AuxCam0", "AuxCam1", "AuxCam2", "AuxCam3", "AuxCam4"}) MakeCam(aux, camRoot);
    Make("SceneCamRoot");
    MakeCam("HorseLampCamera");
    if (withInterludeCam) MakeCam("InterludeCam");
    MakeCam("ShadowCam");
}

StartSceneFixture::~StartSceneFixture() {
    // The scene goes with the frame driver; the process-wide parts here.
    ResetProcessState();
}

void StartSceneFixture::PackSample() {
    engine::Settings::SetValue("resources.res_screct_key", "sampleBundlePassword01");
    engine::Settings::SetValue("resources.LuaSecretKey", "sampleScriptKey0123456");
    engine::Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
    engine::Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
    const client::pack::PackKeys keys{"sampleBundlePassword01", "sampleScriptKey0123456"};
    client::pack::BuildStreamingAssets(testsupport::SourceDir() / "resources" / "sample", streaming_.str(),
                                       keys);
    client::pack::BuildUpdateFolder(testsupport::SourceDir() / "resources" / "sample-update",
                                    persistent_.str(), keys);
    client::UpdateUiMain::skipFlag = true;
}

void StartSceneFixture::WriteVersionFile(const std::string& appVer, const std::string& resVer) {
    streaming_.Write("ver_info.txt",
                     "{\"aAppIdentifer\":\"" + appVer + "\",\"aResIdentifer\":\"" + resVer + "\"}");
    // The application settings every package carries beside its version.
    streaming_.Write("cfg_setting.txt", "{\"channel\": 1001, \"identifier\": \"test\"}");
}

client::Runner* StartSceneFixture::AddRunner() {
    runner_ = Make("Runner")->AddComponent<client::Runner>();
    return runner_;
}

client::GameCore& StartSceneFixture::core() {
    return *runner_->core();
}

int StartSceneFixture::IndexOf(const std::string& text) const {
    auto texts = log_.Texts();
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i].find(text) != std::string::npos) return static_cast<int>(i);
    return -1;
}

}  // namespace starttest
