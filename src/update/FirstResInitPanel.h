#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "update/HttpFileDownloader.h"

namespace engine {
class SceneObject;
class UILabel;
class UISlider;
}  // namespace engine

namespace client {

class UIButtonEx;

// The progress and retry panel shown while the first resources are
// downloaded: a bar and percentage for the current file, a line naming the
// file and sizes, and a dialog on a download error whose button retries.
// When everything is in, it runs done, removes itself and stores each
// file's md5 so that it counts as present at the next start.
class FirstResInitPanel : public engine::Behaviour {
public:
    using DownloaderFactory = std::function<std::unique_ptr<HttpFileDownloader>(engine::Component* host,
                                                                                std::vector<FirstResItem>)>;

    static constexpr const char* kTemplatePath = "Standalone/FirstResInitPanel.prefab";
    static constexpr const char* kBackground = "Bg_loading_onuse";
    static constexpr int kDepthLevel = 40;
    // App strings: the file line, the error title, the default error text.
    static constexpr unsigned kInfoStr = 1439, kTipsTitleStr = 1440, kTipsContentStr = 1441;

    // Makes the downloaders (tests install a scripted one); none: HttpFileDownloader.
    static DownloaderFactory s_downloaderFactory;

    ~FirstResInitPanel() override;

    // Shows the background and the panel and starts the download of the
    // need-list of FirstResInitMgr.
    void Run(std::function<void()> done);

    HttpFileDownloader* downloader() const { return downloader_.get(); }
    engine::SceneObject* panel() const { return panel_.Get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void StartDownload();
    void StopDownload();
    void Finish();
    void ShowTips();
    void ShowProgress();

    std::function<void()> done_;
    engine::Ref<engine::SceneObject> panel_;
    engine::Ref<engine::UILabel> progressLbl_;
    engine::Ref<engine::UISlider> progressSlider_;
    engine::Ref<engine::UILabel> infoLbl_;
    engine::Ref<engine::SceneObject> tipsDlg_;
    engine::Ref<engine::UILabel> tipsTitle_;
    engine::Ref<engine::UILabel> tipsContent_;
    engine::Ref<UIButtonEx> tipsBtn_;
    std::unique_ptr<HttpFileDownloader> downloader_;
    DownloadState lastState_ = DownloadState::None;
    bool formatErrorLogged_ = false;
};

}  // namespace client
