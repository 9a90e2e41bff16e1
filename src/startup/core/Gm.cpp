/*
 * Watches taps and touches every frame and paints an on-screen entry whose rows depend on three
 * flags. Update only raises showCodeField_; the server check, the code check and the drawing
 * happen in OnGUI, which is registered as a painter while the component is enabled. An accepted
 * code raises showGmButton_ or showUpload_, and later paints draw the matching row from that flag.
 */
#include "startup/core/Gm.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/ui/imgui/Gui.h"
#include "foundation/log/Logger.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/lua/LuaManager.h"
#include "update/GameServerMgr.h"

namespace client {

namespace {
// Held as a Ref, so that instance() gives null once the component is gone and Init can then create
// another.
engine::Ref<Gm> s_gm;
constexpr const char* kDefaultTaps = "UL,UL,UR,UR,LL,LL,LR,LR";

bool IsTestServer() {
    return QUpdater::GameServerMgr::instance().IsTestServer();
}
}  // namespace

void Gm::Init() {
    if (s_gm) return;
    auto* go = engine::SceneObject::Create(kObjectName);
    s_gm = engine::Ref<Gm>(go->AddComponent<Gm>());
}

Gm* Gm::instance() {
    return s_gm.Get();
}

void Gm::OnEnable() {
    // The painter is keyed by this; OnDisable removes it by the same key, so the captured pointer
    // is not used while the component is disabled.
    engine::Gui::AddPainter(this, [this] { OnGUI(); });
}

void Gm::OnDisable() {
    engine::Gui::RemovePainter(this);
}

void Gm::Start() {
    // Taken once, at start: a 1280 by 720 screen gives (640, 360), and each later press is judged
    // against that point.
    centre_ = engine::Vector2(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f);
    taps_.SetSequence(TapSequence::FromSetting(kTapSequenceSetting, kDefaultTaps));
}

void Gm::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        auto p = engine::Input::mousePosition();
        if (taps_.Press(engine::Vector2(p.x, p.y), centre_)) showCodeField_ = true;
    }
    if (engine::Input::touchCount() == 5) showCodeField_ = true;
}

void Gm::OnGUI() {
    // Production players never see the entry, whatever has been tapped or typed.
    if (!IsTestServer()) {
        // Update raises the flag without looking at the server, so it is dropped again here before
        // anything is drawn.
        showCodeField_ = false;
        typed_.clear();
        return;
    }
    if (showCodeField_) {
        engine::Gui::Space(100);
        engine::Gui::BeginHorizontal();
        engine::Gui::Space(300);
        typed_ = engine::Gui::TextField(typed_, 120, 40);
        engine::Gui::EndHorizontal();
        std::string code = engine::Settings::GetString(kAccessCodeSetting, "");
        // An unset code opens nothing (an empty field must not match it).
        if (!code.empty() && typed_ == code) {
            // Closed and emptied before either way is taken, so the next paint does not match the
            // same code again.
            showCodeField_ = false;
            typed_.clear();
            auto* lua = LuaManager::Current();
            if (lua && lua->GetFunction("GmControlPanel.Show", false)) {
                LuaCallHelper::CallLuaFunction("GmControlPanel.Show");
                showGmButton_ = true;
                gmButtonSpace_ = 100;
            } else {
                showUpload_ = true;
            }
        }
    }
    if (showUpload_) {
        engine::Gui::BeginHorizontal();
        engine::Gui::Space(300);
        if (engine::Gui::Button(kUploadButton, 200, 50)) UploadLog();
        engine::Gui::Label(uploadResult_);
        engine::Gui::EndHorizontal();
    }
    if (showGmButton_) {
        engine::Gui::Space(static_cast<float>(gmButtonSpace_));
        engine::Gui::BeginHorizontal();
        engine::Gui::Space(300);
        if (engine::Gui::Button(kGmButton, 100, 40)) LuaCallHelper::CallLuaFunction("GmPanel.Show");
        engine::Gui::EndHorizontal();
    }
}

void Gm::UploadLog() {
    // The answer may come after the component is gone; the Ref then yields null and the text is
    // dropped.
    engine::Ref<Gm> self(this);
    Logger::instance().UploadLog2HttpServer(engine::Settings::GetString("logging.logCollectionUrl", ""),
                                            [self](const std::string& text) {
                                                if (auto* gm = self.Get()) gm->uploadResult_ = text;
                                            });
}

}  // namespace client
