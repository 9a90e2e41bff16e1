#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "update/CheckingPage.h"
#include "update/IUpdateScreen.h"
#include "update/Md5CheckingPage.h"
#include "update/ModuleDownloadingPage.h"
#include "update/UpdateErrorPage.h"
#include "update/UpdateFinishPage.h"
#include "update/UpdateInfoPage.h"

namespace client {

class MyModuleDownloadHandler;

// An extension module's screen, one per handler: the checking, progress,
// md5, error and finish pages (shown only with dialogs, but for the
// errors), the retry of a failed download, the stored md5 of the
// installed module and the end told to the caller and as events.
class ModuleExtDownloadUiMain : public engine::Behaviour, public IUpdateScreen {
public:
    static constexpr const char* kPanelName = "ModuleExtDownloadUiMain";
    static constexpr std::int32_t kTemplateResId = 539;
    static constexpr int kDepthLevel = 50;
    static constexpr float kInstallDelay = 0.5f;
    static constexpr float kFinishDelay = 2.0f;

    // Makes the panel under the game panel and runs it with the handler.
    static ModuleExtDownloadUiMain* Show(const std::shared_ptr<MyModuleDownloadHandler>& handler,
                                         bool showDlg, std::function<void(bool)> cb);
    // Hides the screen's panel; nothing for none.
    static void HideScreen(ModuleExtDownloadUiMain* screen);

    void HideOtherUi() override;
    std::int32_t GetExtId() override { return extId_; }

    bool showDlg() const { return showDlg_; }
    bool busy() const { return busy_; }
    CheckingPage& checkingPage() { return checking_; }
    ModuleDownloadingPage& downloadingPage() { return updating_; }
    Md5CheckingPage& md5CheckingPage() { return md5Checking_; }
    UpdateErrorPage& errorPage() { return updateError_; }
    UpdateFinishPage& finishPage() { return updateFinish_; }
    engine::SceneObject* content() const { return content_.Get(); }

protected:
    void Update() override;

private:
    void SetUp(bool showDlg);
    void Run(const std::shared_ptr<MyModuleDownloadHandler>& handler, std::function<void(bool)> cb);
    void Restart();
    void Close();
    void ShowError(std::uint32_t textId, std::function<void()> retry);
    void ReRequest();
    void InstallFinish();

    std::int32_t extId_ = 0;
    bool showDlg_ = false;
    bool busy_ = false;
    std::shared_ptr<std::atomic<bool>> error_ = std::make_shared<std::atomic<bool>>(false);
    std::weak_ptr<MyModuleDownloadHandler> handler_;
    std::function<void(bool)> allDonwCb_;
    engine::Ref<engine::SceneObject> content_;
    CheckingPage checking_{*this};
    UpdateInfoPage updateInfo_{*this};
    ModuleDownloadingPage updating_{*this};
    Md5CheckingPage md5Checking_{*this};
    UpdateErrorPage updateError_{*this};
    UpdateFinishPage updateFinish_{*this};
};

}  // namespace client
