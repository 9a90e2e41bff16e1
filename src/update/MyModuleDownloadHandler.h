#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "update/IModuleUpdateHandler.h"

namespace client {

class ModuleExtDownloadUiMain;

// An extension module's handler: between the module system, the download
// host, the installer and the module's screen, which it opens when made
// and which sets the reactions below. An unset reaction is skipped.
class MyModuleDownloadHandler : public IModuleUpdateHandler,
                                public std::enable_shared_from_this<MyModuleDownloadHandler> {
public:
    struct Reactions {
        std::function<void()> close;
        std::function<void()> nothingToDo;
        std::function<void()> noWifi;
        std::function<void()> noSpace;
        std::function<void(std::function<void()> start)> canDownload;
        std::function<void(DownloadProgress)> progress;
        std::function<void(const std::optional<std::string>&)> md5;
        std::function<void()> downloadError;
        std::function<void(std::function<void()> install)> downloadFinished;
        std::function<void(bool)> installFinished;
        // The installation failed: nothing was put in place.
        std::function<void()> installFailed;
    };

    // Makes the handler and opens its screen with the flag and the callback.
    static std::shared_ptr<MyModuleDownloadHandler> Create(bool showDlg, std::int32_t extId,
                                                           std::shared_ptr<UpdateData> data,
                                                           std::function<void(bool)> cb);

    MyModuleDownloadHandler(std::int32_t extId, std::shared_ptr<UpdateData> data)
        : extId_(extId), data_(std::move(data)) {}

    std::int32_t GetExtId() override { return extId_; }
    UpdateData& GetData() override { return *data_; }
    bool IsWifi() override;
    void HandleCanDownload(std::int32_t extId, std::function<void()> start) override;
    void OnProgress(DownloadProgress progress) override;
    void OnDownloadError() override;
    void OnMd5Check(const std::optional<std::string>& md5) override;
    void OnEvent(std::int32_t code, const engine::ValueList& args) override;
    void HandleInstallApp() override;
    void Destroy() override;
    // Hides the screen, if it still exists.
    void HideUi();

    void SetReactions(Reactions r) { reactions_ = std::move(r); }
    ModuleExtDownloadUiMain* screen() const;

private:
    std::int32_t extId_;
    std::shared_ptr<UpdateData> data_;
    engine::Ref<ModuleExtDownloadUiMain> screen_;
    Reactions reactions_;
};

}  // namespace client
