#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "update/CheckingPage.h"
#include "update/IUpdateScreen.h"
#include "update/Md5CheckingPage.h"
#include "update/NoticePage.h"
#include "update/QuitGamePage.h"
#include "update/UpdateErrorPage.h"
#include "update/UpdateFinishPage.h"
#include "update/UpdateInfoPage.h"
#include "update/UpdatingPage.h"

namespace engine {
class SceneObject;
class UILabel;
}  // namespace engine

namespace client {

class MainUpdateHandler;

// The screen the start shows before the game loads: it runs the update
// flow with its own handler and turns each step into a page of one panel
// (checking, notice, offer, progress, md5 check, error with retry, finished,
// quit). When the flow lets the game go on it removes itself and calls the
// start's callback.
class UpdateUiMain : public engine::Behaviour, public IUpdateScreen {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kPanelName = "UpdaterUi";
    static constexpr const char* kTemplatePath = "Standalone/OnlineUpdatePanel.prefab";
    static constexpr const char* kStartupBackground = "Bg_loading_onuse";
    static constexpr const char* kBackground = "Bg_login_onuse";
    static constexpr int kDepthLevel = 40;
    static constexpr float kAlphaDelay = 1.5f;
    // App strings of the error pages.
    static constexpr std::uint32_t kDownloadErrorText = 1453, kNoWifiText = 1454, kNoSpaceText = 1455,
                                   kConnectFailText = 1462, kConnectLostText = 1463, kFullOfferText = 1464,
                                   kStoreOfferText = 1465, kOtherCodeText = 478;

    // Calls done at once when the user declined an update in this process;
    // else shows the "UpdaterUi" panel under the game panel and runs it.
    static void Show(Callback done, bool startupMode);
    // Removes the panel, if any.
    static void Hide();
    // The living screen, if any.
    static UpdateUiMain* current();

    // Sets up the panel, keeps done and restarts the flow.
    void Run(Callback done, bool startupMode);
    void HideOtherUi() override;
    std::int32_t GetExtId() override { return 0; }

    // The app string of an update-info error code: 1 672, 2 670, 3 673,
    // 4 52, 5 671, any other text 478 followed by the code.
    static std::string ErrorCodeText(std::int32_t code, std::uint32_t* textId = nullptr);

    // The user declined an update in this process.
    static bool skipFlag;

    bool startupMode() const { return startupMode_; }
    MainUpdateHandler* handler() const { return handler_.get(); }
    engine::SceneObject* instance() const { return instance_.Get(); }
    CheckingPage& checkingPage() { return checking_; }
    NoticePage& noticePage() { return notice_; }
    UpdateInfoPage& updateInfoPage() { return updateInfo_; }
    UpdatingPage& updatingPage() { return updating_; }
    Md5CheckingPage& md5CheckingPage() { return md5Checking_; }
    UpdateErrorPage& updateErrorPage() { return updateError_; }
    UpdateFinishPage& updateFinishPage() { return updateFinish_; }
    QuitGamePage& quitGamePage() { return quitGame_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void SetUpPanel();
    void Restart();
    void Finish();
    void Skip();
    void ShowVersions();
    void ShowError(std::uint32_t textId, bool fetchNotice);
    void ShowError(std::uint32_t textId, const std::string& text, bool fetchNotice);
    void OnNetState(std::int32_t state);
    void OnEvent(std::int32_t code, const engine::ValueList& args);
    void AskDownload(std::function<void()> start);
    void JumpToStore(const std::string& address);
    void DownloadFinished();
    void InstallFinish(bool reloaded);

    static engine::Ref<engine::SceneObject> s_panel;

    bool startupMode_ = true;
    Callback done_;
    std::shared_ptr<MainUpdateHandler> handler_;
    std::shared_ptr<std::atomic<bool>> errorFlag_ = std::make_shared<std::atomic<bool>>(false);
    engine::Ref<engine::SceneObject> instance_;
    engine::Ref<engine::SceneObject> version_;
    engine::Ref<engine::UILabel> oldVerLbl_, newVerLbl_;
    CheckingPage checking_{*this};
    NoticePage notice_{*this};
    UpdateInfoPage updateInfo_{*this};
    UpdatingPage updating_{*this};
    Md5CheckingPage md5Checking_{*this};
    UpdateErrorPage updateError_{*this};
    UpdateFinishPage updateFinish_{*this};
    QuitGamePage quitGame_{*this};
};

}  // namespace client
