/*
 * Downloads the need-list of FirstResInitMgr behind a progress panel and hands control back once
 * everything is in. Run builds the widgets and starts a downloader; Update polls its state each
 * frame and, on a change, either finishes or opens the error dialog, whose button starts a new
 * downloader over the same list. The widget references may be empty, and each use tests for that,
 * so the download does not depend on the template.
 */
#include "update/FirstResInitPanel.h"

#include <fmt/format.h>

#include "engine/assets/AssetBundle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "foundation/config/GData.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/WidgetSlot.h"
#include "ui/GameAdBg.h"
#include "ui/panels/UIButtonEx.h"
#include "ui/panels/UIDepthMgr.h"
#include "update/Downloader.h"
#include "update/FirstResInitMgr.h"
#include "update/TLog.h"

namespace client {

FirstResInitPanel::DownloaderFactory FirstResInitPanel::s_downloaderFactory;

FirstResInitPanel::~FirstResInitPanel() = default;

void FirstResInitPanel::Run(std::function<void()> done) {
    done_ = std::move(done);
    GameAdBg::CreateGameAdBg(nullptr, kBackground);

    // The cast gives null for a missing asset and also for an asset that is no template, so both
    // end in the error branch.
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(
        AssetBundleMgr::instance().LoadAssetFromAssetBundle(kTemplatePath));
    if (tmpl) {
        engine::SceneObject* p = tmpl->Instantiate(sceneObject());
        UIDepthMgr::AdjustPanelDepth(p, kDepthLevel);
        panel_ = p;
        if (auto* slots = p->GetComponent<WidgetSlot>()) {
            progressLbl_ = slots->GetObj<engine::UILabel>("progressLbl");
            progressSlider_ = slots->GetObj<engine::UISlider>("progressSlider");
            infoLbl_ = slots->GetObj<engine::UILabel>("infoLbl");
            tipsDlg_ = slots->GetObj<engine::SceneObject>("tipsDlg");
            tipsTitle_ = slots->GetObj<engine::UILabel>("tipsTitle");
            tipsContent_ = slots->GetObj<engine::UILabel>("tipsContent");
            tipsBtn_ = slots->GetObj<UIButtonEx>("tipsBtn");
        }
        if (auto* dlg = tipsDlg_.Get()) dlg->SetActive(false);
    } else {
        // The download still runs: without it the game cannot load.
        GameLogger::LogError(std::string("FirstResInitPanel.Run: no template ") + kTemplatePath);
    }
    StartDownload();
}

void FirstResInitPanel::StartDownload() {
    // On a retry the old downloader is stopped before the new one replaces it; on the first start
    // there is none and this does nothing.
    StopDownload();
    // A copy, because the list in FirstResInitMgr must stay whole for a retry and for Finish,
    // which reads it again to store the md5 texts.
    std::vector<FirstResItem> items = FirstResInitMgr::instance().needList();
    downloader_ = s_downloaderFactory ? s_downloaderFactory(this, std::move(items))
                                      : std::make_unique<HttpFileDownloader>(this, std::move(items));
    // Forgets the last downloader's state. Otherwise a second error in a row could look like no
    // change, and the dialog would stay closed.
    lastState_ = DownloadState::None;
    if (downloader_) downloader_->Begin();
}

void FirstResInitPanel::StopDownload() {
    if (downloader_) downloader_->Stop();
}

void FirstResInitPanel::Update() {
    HttpFileDownloader* d = downloader_.get();
    if (!d) return;
    // Read once, so that the comparisons below judge the same value even if the download moves on
    // in the meantime.
    DownloadState state = d->state();
    if (state != lastState_) {
        if (state == DownloadState::Finish) {
            // The panel goes now: names not yet reported are reported here,
            // or a fast download would leave its files unreported.
            while (auto name = d->TakeFinishedName()) TLog::ReportLoadResPackage(*name);
            StopDownload();
            Finish();
            return;
        }
        if (state == DownloadState::CommonError) {
            StopDownload();
            ShowTips();
        }
        // Read again rather than taken from state, since stopping may have changed it and that
        // change should not count as news on the next frame.
        lastState_ = d->state();
    }
    if (d->state() == DownloadState::Ing) ShowProgress();
    // Takes at most one name a frame; the loop in the Finish branch reports those still waiting at
    // the end.
    if (auto name = d->TakeFinishedName()) TLog::ReportLoadResPackage(*name);
}

void FirstResInitPanel::ShowProgress() {
    HttpFileDownloader* d = downloader_.get();
    // A size of zero or less becomes 1 to keep the division defined. With 512 of 2048 bytes done,
    // p is 0.25 and the label reads "25.00%".
    const std::int64_t size = d->currentSize() > 0 ? d->currentSize() : 1;
    const std::int64_t done = d->bytesDone();
    const float p = static_cast<float>(static_cast<double>(done) / static_cast<double>(size));
    if (auto* s = progressSlider_.Get()) s->SetValue(p);
    if (auto* l = progressLbl_.Get()) l->text = fmt::format("{:.2f}%", static_cast<double>(p) * 100.0);
    if (auto* l = infoLbl_.Get()) {
        try {
            l->text = I18NS::FormatStr(kInfoStr, {engine::Value(d->index() + 1), engine::Value(d->count()),
                                                  engine::Value(Downloader::FormatSize(done)),
                                                  engine::Value(Downloader::FormatSize(size))});
        } catch (const std::exception& e) {
            // A broken text from the table must not stop the bar.
            if (!formatErrorLogged_)
                GameLogger::LogError(std::string("FirstResInitPanel: app string 1439: ") + e.what());
            // This method runs on each frame of a download, so the flag keeps a broken text from
            // filling the log.
            formatErrorLogged_ = true;
            l->text = I18NS::GetStr(kInfoStr);
        }
    }
}

void FirstResInitPanel::Finish() {
    auto done = std::move(done_);
    // A moved-from std::function has an unspecified value, so done_ is emptied explicitly. This
    // happens before the call, so the callback cannot be run a second time through this panel.
    done_ = nullptr;
    if (done) done();
    engine::Destroy(sceneObject());
    // Only now, with every file in, do they count as present.
    for (const FirstResItem& item : FirstResInitMgr::instance().needList())
        GData::SetStr(item.name, item.md5);
}

void FirstResInitPanel::ShowTips() {
    HttpFileDownloader* d = downloader_.get();
    std::string content = d ? d->errorText() : std::string();
    if (content.empty()) content = I18NS::GetStr(kTipsContentStr);
    if (auto* dlg = tipsDlg_.Get()) dlg->SetActive(true);
    if (auto* l = tipsTitle_.Get()) l->text = I18NS::GetStr(kTipsTitleStr);
    if (auto* l = tipsContent_.Get()) l->text = content;
    if (auto* btn = tipsBtn_.Get()) {
        // The handler holds a Ref instead of a bare this: a click that comes after the panel is
        // gone finds null and does nothing.
        engine::Ref<FirstResInitPanel> self(this);
        btn->onBtnClick = [self](engine::SceneObject*) {
            FirstResInitPanel* p = self.Get();
            if (!p) return;
            if (auto* dlg = p->tipsDlg_.Get()) dlg->SetActive(false);
            p->StartDownload();
        };
    }
}

void FirstResInitPanel::OnDestroy() {
    // The thread must not write on into files the next start reads.
    if (downloader_) downloader_->Destroy();
}

}  // namespace client
