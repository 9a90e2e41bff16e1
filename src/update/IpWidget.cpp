/*
 * Runs a testers' panel that shows and overrides the server address and lists the server
 * environments. Create instantiates it from a template once, and Build fills it and places it in
 * or out of view. It appears at once on a test server when the marker file exists; otherwise
 * Update and OnGUI bring it in through a touch gesture and an access code. The static getters read
 * the single widget in s_widget and give empty or false results without one. typed_ separates a
 * tester's own input from text the code filled in.
 */
#include "update/IpWidget.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITable.h"
#include "engine/ui/imgui/Gui.h"
#include "foundation/config/GData.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/WidgetSlot.h"
#include "ui/panels/UIDepthMgr.h"
#include "update/GameServerMgr.h"
#include "update/ServerCfg.h"
#include "update/VersionMgr.h"

namespace client {

namespace {
engine::Ref<IpWidget> s_widget;

std::string TextOf(const engine::Ref<engine::UIInput>& field) {
    const engine::UIInput* f = field.Get();
    return f ? f->value() : std::string();
}

bool IsTestServer() {
    return QUpdater::GameServerMgr::instance().IsTestServer();
}
}  // namespace

IpWidget* IpWidget::current() {
    return s_widget.Get();
}

std::string IpWidget::GetInputIp() {
    const IpWidget* w = current();
    return w ? TextOf(w->ip) : std::string();
}

std::string IpWidget::GetInputPort() {
    const IpWidget* w = current();
    return w ? TextOf(w->port) : std::string();
}

// Text alone is not enough: the fields are prefilled by Build, so the panel must be in view and a
// tester must have edited the ip or port.
bool IpWidget::OverridesUpdateServer() {
    const IpWidget* w = current();
    return w && w->inView_ && w->typed_;
}

IpWidget* IpWidget::Create(engine::SceneObject* parent) {
    if (IpWidget* w = current()) return w;
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(
        AssetBundleMgr::instance().LoadAssetFromAssetBundle(kTemplatePath));
    if (!tmpl) {
        GameLogger::LogError(std::string("IpWidget.Create: no template ") + kTemplatePath);
        return nullptr;
    }
    engine::SceneObject* go = tmpl->Instantiate(parent);
    UIDepthMgr::AdjustPanelDepth(go, kDepthLevel);
    auto* w = go->AddComponent<IpWidget>();
    s_widget = engine::Ref<IpWidget>(w);
    std::error_code ec;
    // The error_code overload does not throw; a failed lookup counts as no marker file.
    const bool marker =
        std::filesystem::exists(engine::Application::persistentDataPath() + "/" + kMarkerFile, ec);
    w->Build(marker);
    return w;
}

// filling_ is up while the value changes, so the onChange handlers from Build do not take this
// text for typing.
void IpWidget::Fill(const engine::Ref<engine::UIInput>& field, const std::string& text) {
    filling_ = true;
    if (engine::UIInput* f = field.Get()) f->SetValue(text);
    filling_ = false;
}

void IpWidget::SetInView(bool in) {
    inView_ = in;
    // Starts from the stored home position, not the current one, so hiding twice does not shift
    // the panel twice. The object is moved rather than deactivated, which keeps Update and the
    // painter running while it is out of view.
    engine::Vector3 p = viewPosition_;
    if (!in) p.x += kOutOfViewOffset;
    sceneObject()->transform().SetLocalPosition(p);
}

void IpWidget::Build(bool marker) {
    // Must be read before the first SetInView, which computes both positions from it.
    viewPosition_ = sceneObject()->transform().localPosition();
    SetInView(false);
    WidgetSlot* slots = sceneObject()->GetComponent<WidgetSlot>();
    if (!slots) {
        GameLogger::LogError("null == slot");
        return;
    }
    ip = slots->GetObj<engine::UIInput>("ipLbl");
    port = slots->GetObj<engine::UIInput>("portLbl");
    appVer = slots->GetObj<engine::UIInput>("appVerLbl");
    resVer = slots->GetObj<engine::UIInput>("resVerLbl");
    // Handlers hold this Ref and test it on each call, so one that fires after the widget is gone
    // does nothing.
    engine::Ref<IpWidget> self(this);
    for (engine::UIInput* f : {ip.Get(), port.Get()})
        if (f)
            f->onChange.push_back([self] {
                if (IpWidget* w = self.Get(); w && !w->filling_) w->typed_ = true;
            });

    auto& servers = QUpdater::ServerCfg::instance();
    const QUpdater::ServerConfItem def = servers.GetDefaultServerCfg();
    // The fields are skipped only if both parts are empty; with just one missing, both are still
    // filled.
    if (def.ip.empty() && def.port.empty()) {
        GameLogger::LogError("null == defaultServerCfg");
    } else {
        Fill(ip, def.ip);
        Fill(port, def.port);
    }
    Fill(appVer, VersionMgr::appIdentifer());
    Fill(resVer, VersionMgr::resIdentifer());
    // The default may have switched to production, where testers' tools stay hidden.
    SetInView(marker && IsTestServer());

    auto* item = slots->GetObj<engine::SceneObject>("ipItem");
    if (item) {
        // The item serves as the pattern for the rows and stays hidden itself; its copies start
        // inactive too, so each one is switched on.
        item->SetActive(false);
        servers.WalkGameServerCfg(
            [&](std::int32_t envi, const std::string& name, bool, const QUpdater::ServerConfItem& first) {
                engine::SceneObject* row = engine::Instantiate(item, item->parent());
                row->SetActive(true);
                row->SetName(std::string("ipItem") + std::to_string(envi));
                rowEnvis_.push_back(envi);
                if (auto* rs = row->GetComponent<WidgetSlot>()) {
                    if (auto* l = rs->GetObj<engine::UILabel>("ip")) l->text = first.ip;
                    if (auto* l = rs->GetObj<engine::UILabel>("port")) l->text = first.port;
                    if (auto* l = rs->GetObj<engine::UILabel>("name")) l->text = name;
                    // Copied because first is only a reference handed in by the walk, while the
                    // click comes much later.
                    const std::string rowIp = first.ip, rowPort = first.port;
                    rs->SetBtnClicked("btn", [self, envi, rowIp, rowPort](engine::SceneObject*) {
                        if (IpWidget* w = self.Get()) w->ChooseEnvi(envi, rowIp, rowPort);
                    });
                }
            });
    }
    // Laid out once, after all rows exist.
    if (auto* table = slots->GetObj<engine::UITable>("ipListUiTabl")) table->Reposition();
    GameLogger::Log("IpWidget created, " + std::to_string(rowEnvis_.size()) + " environment rows, " +
                    (inView_ ? "in view" : "out of view"));
}

void IpWidget::ChooseEnvi(std::int32_t envi, const std::string& rowIp, const std::string& rowPort) {
    Fill(ip, rowIp);
    Fill(port, rowPort);
    // The environment's own update server applies from now on.
    typed_ = false;
    // Stored as text as well as set in memory. Choosing 60, for example, stores "60" and makes
    // IsTestServer() false, so OnGUI stops offering the code field; the panel itself is not moved.
    GData::Set(GDataType::CurServerEnvi, std::to_string(envi));
    QUpdater::GameServerMgr::instance().SetCurServerEnvi(envi);
}

void IpWidget::OnEnable() {
    engine::Gui::AddPainter(this, [this] { OnGUI(); });
}

void IpWidget::OnDisable() {
    // The painter captures a bare this, so it must be removed whenever the widget is disabled.
    engine::Gui::RemovePainter(this);
}

void IpWidget::Update() {
    // Needs exactly this number of touches in one frame. The flag then stays up after the fingers
    // lift, until OnGUI clears it.
    if (engine::Input::touchCount() == kRevealTouches) codeEntry_ = true;
}

void IpWidget::OnGUI() {
    // Production players never see the field, whatever has been touched or typed.
    if (!IsTestServer()) {
        codeEntry_ = false;
        return;
    }
    if (!codeEntry_) return;
    engine::Gui::Space(kCodeFieldTop);
    typedCode_ = engine::Gui::TextField(typedCode_, kCodeFieldWidth, kCodeFieldHeight);
    // Compared on each paint, so no confirm button is needed; a match shows the panel even without
    // the marker file.
    const std::string code = engine::Settings::GetString(kAccessCodeSetting, "");
    // An unset code opens nothing (an empty field must not match it).
    if (!code.empty() && typedCode_ == code) {
        SetInView(true);
        codeEntry_ = false;
    }
}

}  // namespace client
