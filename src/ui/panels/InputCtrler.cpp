/*
 * Polls the Escape key each frame and records commands arriving through the event dispatcher.
 * RegistEvent and UnRegistEvent form a pair guarded by registered_, so repeated calls do nothing,
 * and the destructor unregisters because the handler is bound to this object.
 */
#include "ui/panels/InputCtrler.h"

#include "engine/core/Input.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "ui/panels/CommonUi.h"

namespace client {

namespace {
constexpr const char* kGmCmdSend = "GM_CMD_SEND";
}

InputCtrler::~InputCtrler() {
    UnRegistEvent();
}

void InputCtrler::RegistEvent() {
    if (registered_) return;
    registered_ = true;
    EventDispatcher::instance().Regist(kGmCmdSend, MyEventHandler::Bind(this, &InputCtrler::OnGmCmdSend));
}

void InputCtrler::UnRegistEvent() {
    if (!registered_) return;
    registered_ = false;
    // The handler is bound anew here, so it must name the same object and method as in
    // RegistEvent.
    EventDispatcher::instance().UnRegist(kGmCmdSend, MyEventHandler::Bind(this, &InputCtrler::OnGmCmdSend));
}

void InputCtrler::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape)) return;
    CommonUi::DestroyWaitLoadingPanel();
    LuaCallHelper::CallLuaFunction("ApplicationQuitConfirm.Show");
}

void InputCtrler::OnGmCmdSend(const engine::ValueList& args) {
    if (args.empty()) return;
    const std::string cmd = args[0].ToString();
    GameLogger::LogYellow("InputCtrler.OnGmCmdSend:" + cmd);
    // Shift before storing: after "a" and then "b", prevCmd_ is "a" and lastCmd_ is "b".
    prevCmd_ = std::move(lastCmd_);
    lastCmd_ = cmd;
}

}  // namespace client
