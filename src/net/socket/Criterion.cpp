/*
 * Shows a hidden diagnostic line: Update feeds presses to a tap sequence and, once that completes,
 * sends a timed "gm" request through ClientNet. The reply comes back through NetMsgDispatcher into
 * OnGmResponse, which stores the text that OnGUI draws each time it paints. Login and relogin
 * events switch the flag that gates the requests. Start makes the registrations, and OnDestroy
 * undoes them under the same owner and names.
 */
#include "net/socket/Criterion.h"

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/l10n/I18NS.h"
#include "net/socket/ClientNet.h"
#include "net/socket/NetMsgDispatcher.h"

namespace client {

namespace {
engine::Ref<Criterion> s_instance;
constexpr const char* kDefaultTaps = "LL,LR,LL,LR,UL,UR,UL,UR";
constexpr const char* kGmProto = "gm";
}  // namespace

void Criterion::Init() {
    if (s_instance) return;
    auto* go = engine::SceneObject::Create(kObjectName);
    s_instance = engine::Ref<Criterion>(go->AddComponent<Criterion>());
}

Criterion* Criterion::instance() {
    return s_instance.Get();
}

// The painter captures this, so OnDisable has to take it out again; a disabled component draws
// nothing.
void Criterion::OnEnable() {
    engine::Gui::AddPainter(this, [this] { OnGUI(); });
}

void Criterion::OnDisable() {
    engine::Gui::RemovePainter(this);
}

void Criterion::Start() {
    NetMsgDispatcher::Register(
        NetMsgDispatcher::Response, kGmProto,
        {this, "OnGmResponse", [this](const std::string& n, const SpObjectPtr& v) { OnGmResponse(n, v); }});
    auto& ed = EventDispatcher::instance();
    ed.Regist(std::string(GameEventNames::LOGIN_OPENID2_SUCC),
              MyEventHandler::Lambda(this, "login", [this](const engine::ValueList&) { loggedIn_ = true; }));
    ed.Regist(
        std::string(GameEventNames::RELOGIN),
        MyEventHandler::Lambda(this, "relogin", [this](const engine::ValueList&) { loggedIn_ = false; }));
    // Tells OnDestroy that there is something to undo; a component destroyed before its Start
    // leaves the dispatchers alone.
    registered_ = true;
    // Taken once, so a later change of screen size does not move the point that presses are judged
    // against.
    centre_ = engine::Vector2(engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f);
    taps_.SetSequence(TapSequence::FromSetting(kTapSequenceSetting, kDefaultTaps));
    style_ = engine::MakeOverlayLabelStyle();
}

void Criterion::OnDestroy() {
    if (!registered_) return;
    NetMsgDispatcher::Unregister(NetMsgDispatcher::Response, kGmProto, {this, "OnGmResponse", nullptr});
    auto& ed = EventDispatcher::instance();
    ed.UnRegist(std::string(GameEventNames::LOGIN_OPENID2_SUCC), HandlerKey{this, "lambda:login"});
    ed.UnRegist(std::string(GameEventNames::RELOGIN), HandlerKey{this, "lambda:relogin"});
    registered_ = false;
}

void Criterion::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        auto p = engine::Input::mousePosition();
        if (taps_.Press(engine::Vector2(p.x, p.y), centre_)) {
            unlocked_ = true;
            countdown_ = 999;  // the first request goes out as soon as it may
        }
    }
    if (!unlocked_) return;
    // Time also adds up while logged out or disconnected, so the first request leaves in the first
    // frame in which all conditions hold. After that the count restarts at 0 and must reach 10
    // again.
    countdown_ += engine::Time::deltaTime();
    auto* net = ClientNet::instance();
    if (countdown_ >= kInterval && loggedIn_ && net && net->IsConnected()) {
        pendingCmd_ = kCommand;
        net->Send(kGmProto, SpObject::Table({"cmd", kCommand}));
        countdown_ = 0;
    }
}

void Criterion::OnGmResponse(const std::string&, const SpObjectPtr& value) {
    // A reply without "ok" leaves the earlier text on show. The pending command is cleared either
    // way, so a further reply is ignored until Update sends again.
    if (SpObject::GetBool(value, "ok", false) && pendingCmd_ == kCommand)
        message_ = SpObject::GetString(value, "msg", "");
    pendingCmd_.clear();
}

void Criterion::OnGUI() {
    if (!unlocked_) return;
    engine::Gui::Space(30);
    engine::Gui::Label(I18NS::GetStr(1437) + message_, style_);
}

}  // namespace client
