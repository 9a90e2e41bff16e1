/*
 * Sends usage events without reporting back to the caller: failures are only logged. Each Report
 * method gathers its fields and calls StartSend, which builds the address, creates a scene object
 * with this component and starts PostRoutine on it. The routine posts the form, waits for the
 * answer and destroys the object, so one object lives as long as one request.
 */
#include "update/TLog.h"

#include <memory>

#include "engine/assets/WebRequest.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/DeviceFacts.h"
#include "startup/res/ParamMgr.h"
#include "update/GameServerMgr.h"
#include "update/VersionMgr.h"

namespace client {

namespace {

std::string DeviceId() {
    return DeviceFacts::DeviceUniqueId();
}
std::string Version() {
    return VersionMgr::resIdentifer();
}
// Empty until the application settings have been read.
std::string PromoteChannel() {
    return ParamMgr::param ? ParamMgr::param->channelName() : std::string();
}

// The address and fields are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait.
engine::Routine PostRoutine(TLog* self, std::string url, std::optional<TLog::Fields> fields) {
    engine::Ref<engine::SceneObject> host(self->sceneObject());
    if (!fields) {
        GameLogger::LogError("TLog.SendPost Error, no data");
        // This exit must destroy the object as well, or it would stay in the scene with nothing
        // left to remove it.
        if (engine::SceneObject* obj = host.Get()) engine::Destroy(obj);
        co_return;
    }
    engine::WebForm form;
    for (const auto& [name, value] : *fields) form.AddField(name, value);
    std::unique_ptr<engine::WebRequest> req = engine::WebRequest::Post(url, form);
    req->Send();
    GameLogger::LogGreen("TLog post url:" + url);
    // Capturing req by reference works because it lives in the routine's frame, which survives the
    // suspension.
    co_await engine::WaitUntil([&req] { return req->IsDone(); });

    std::string text = req->Text();
    if (!text.empty()) GameLogger::LogGreen("TLog on resp: " + text);
    if (req->IsError())
        GameLogger::LogError("TLog.SendPost Error," + req->Error() + ", url: " + url);
    else
        GameLogger::LogGreen("TLog.SendPost Ok");
    // The host is looked up again after the wait, since the scene object may have gone in the
    // meantime.
    if (engine::SceneObject* obj = host.Get()) engine::Destroy(obj);
}

}  // namespace

void TLog::ReportStartGame() {
    StartSend("start_game",
              {{"device_id", DeviceId()}, {"promote_channel", PromoteChannel()}, {"platid", "1"}});
}

void TLog::ReportFinishUpdateGame() {
    StartSend("finish_update_game",
              {{"device_id", DeviceId()}, {"promote_channel", PromoteChannel()}, {"version", Version()}});
}

void TLog::ReportLoadResPackage(const std::string& resName) {
    StartSend("load_res_package", {{"res_name", resName}, {"version", Version()}, {"device_id", DeviceId()}});
}

void TLog::ReportOpenLoginUi() {
    StartSend("open_login_ui", {{"version", Version()}, {"device_id", DeviceId()}});
}

// The event name is appended with no separator, so the configured address must bring its own.
// Without an address the event is dropped, not queued.
void TLog::StartSend(const std::string& eventName, const Fields& fields) {
    std::optional<std::string> url = QUpdater::GameServerMgr::instance().curIdipUrl();
    if (!url || url->empty()) {
        GameLogger::LogError("idipUrl IsNullOrEmpty");
        return;
    }
    auto* obj = engine::SceneObject::Create("TLog");
    try {
        auto* tlog = obj->AddComponent<TLog>();
        tlog->SendPost(*url + eventName, fields);
    } catch (const std::exception& e) {
        // If adding the component or starting the post throws, no routine is left to clean up, so
        // the object is destroyed here.
        GameLogger::LogError("TLog.StartSend: " + GameLogger::ExceptionText(e));
        engine::Destroy(obj);
    }
}

void TLog::SendPost(const std::string& url, std::optional<Fields> fields) {
    StartRoutine(PostRoutine(this, url, std::move(fields)));
}

}  // namespace client
