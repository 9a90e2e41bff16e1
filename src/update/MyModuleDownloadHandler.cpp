#include "update/MyModuleDownloadHandler.h"

#include "foundation/log/GameLogger.h"
#include "foundation/util/DeviceFacts.h"
#include "update/Installer.h"
#include "update/ModuleExtDownloadUiMain.h"
#include "update/UpdateEventCode.h"

namespace client {

std::shared_ptr<MyModuleDownloadHandler> MyModuleDownloadHandler::Create(bool showDlg, std::int32_t extId,
                                                                         std::shared_ptr<UpdateData> data,
                                                                         std::function<void(bool)> cb) {
    auto h = std::make_shared<MyModuleDownloadHandler>(extId, std::move(data));
    h->screen_ = ModuleExtDownloadUiMain::Show(h, showDlg, std::move(cb));
    return h;
}

ModuleExtDownloadUiMain* MyModuleDownloadHandler::screen() const {
    return screen_.Get();
}

bool MyModuleDownloadHandler::IsWifi() {
    const std::string name = DeviceFacts::NetworkName();
    GameLogger::Log("MyModuleDownloadHandler CheckWifi:" + name);
    return name == "wifi";
}

void MyModuleDownloadHandler::HandleCanDownload(std::int32_t extId, std::function<void()> start) {
    GameLogger::Log("HandleCanDownload extId:" + std::to_string(extId) + "cb:" + (start ? "True" : "False"));
    if (auto cb = reactions_.canDownload) cb(std::move(start));
}

void MyModuleDownloadHandler::OnProgress(DownloadProgress progress) {
    if (reactions_.progress) reactions_.progress(progress);
}

void MyModuleDownloadHandler::OnDownloadError() {
    if (reactions_.downloadError) reactions_.downloadError();
}

void MyModuleDownloadHandler::OnMd5Check(const std::optional<std::string>& md5) {
    if (reactions_.md5) reactions_.md5(md5);
}

void MyModuleDownloadHandler::OnEvent(std::int32_t code, const engine::ValueList&) {
    std::function<void()> f;
    switch (static_cast<UpdateEventCode>(code)) {
        case UpdateEventCode::NothingToDo:
            f = reactions_.nothingToDo;
            break;
        case UpdateEventCode::NoWifi:
            f = reactions_.noWifi;
            break;
        case UpdateEventCode::MemoryNotEnough:
            f = reactions_.noSpace;
            break;
        case UpdateEventCode::AllFileExist:
        case UpdateEventCode::DownloadFinish:
            if (auto finished = reactions_.downloadFinished) {
                std::weak_ptr<MyModuleDownloadHandler> weak = weak_from_this();
                finished([weak] {
                    if (auto h = weak.lock()) h->HandleInstallApp();
                });
            }
            return;
        default:
            return;
    }
    if (f) f();
}

void MyModuleDownloadHandler::HandleInstallApp() {
    GameLogger::Log("HandleInstallApp");
    auto installer = std::make_shared<Installer>();
    // The data lives as long as the installer needs it.
    auto data = data_;
    auto finished = reactions_.installFinished;
    auto failed = reactions_.installFailed;
    installer->Install(
        [data, finished](bool ok) {
            if (finished) finished(ok);
        },
        false, *data_,
        [data, failed] {
            if (failed) failed();
        });
}

void MyModuleDownloadHandler::Destroy() {
    if (auto cb = reactions_.close) cb();
}

void MyModuleDownloadHandler::HideUi() {
    ModuleExtDownloadUiMain::HideScreen(screen_.Get());
}

}  // namespace client
