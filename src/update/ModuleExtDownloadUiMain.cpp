#include "update/ModuleExtDownloadUiMain.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"
#include "foundation/config/GData.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/ResourceManager.h"
#include "startup/res/WidgetSlot.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/UIDepthMgr.h"
#include "update/ModuleDownloadSystem.h"
#include "update/ModuleExtDownloadCfg.h"
#include "update/MyModuleDownloadHandler.h"
#include "update/UpdateData.h"

namespace client {

namespace {
constexpr std::uint32_t kDownloadErrorText = 1453, kNoWifiText = 1454, kNoSpaceText = 1455;
}

ModuleExtDownloadUiMain* ModuleExtDownloadUiMain::Show(
    const std::shared_ptr<MyModuleDownloadHandler>& handler, bool showDlg, std::function<void(bool)> cb) {
    engine::SceneObject* panel = CommonUi::CreatePanel(GlobalObjs::s_gamePanel.Get(), kPanelName, false);
    if (!panel) panel = engine::SceneObject::Create(kPanelName);
    auto* screen = panel->AddComponent<ModuleExtDownloadUiMain>();
    screen->SetUp(showDlg);
    screen->Run(handler, std::move(cb));
    return screen;
}

void ModuleExtDownloadUiMain::HideScreen(ModuleExtDownloadUiMain* screen) {
    if (screen) screen->sceneObject()->SetActive(false);
}

void ModuleExtDownloadUiMain::SetUp(bool showDlg) {
    showDlg_ = showDlg;
}

void ModuleExtDownloadUiMain::Run(const std::shared_ptr<MyModuleDownloadHandler>& handler,
                                  std::function<void(bool)> cb) {
    extId_ = handler->GetExtId();
    handler_ = handler;
    allDonwCb_ = std::move(cb);
    GameLogger::Log(std::string("ModuleExtDownloadUiMain.Run (m_allDonwCb==null):") +
                    (allDonwCb_ ? "False" : "True"));
    engine::SceneObject* content = ResourceManager::instance().InstantiateSceneObject(kTemplateResId);
    WidgetSlot* slots = nullptr;
    if (content) {
        content->SetParent(sceneObject(), false);
        UIDepthMgr::AdjustPanelDepth(content, kDepthLevel);
        content_ = content;
        slots = content->GetComponent<WidgetSlot>();
    } else {
        // The download still runs: the caller waits for its end.
        GameLogger::LogError("ModuleExtDownloadUiMain.Run: no template of resource 539");
    }
    if (slots)
        if (const ModuleDownloadCfgItem* row = ModuleExtDownloadCfg::instance().Get(extId_))
            if (auto* l = slots->GetObj<engine::UILabel>("moduleName")) l->text = row->name;
    for (UpdatePage* page : std::initializer_list<UpdatePage*>{&checking_, &updateInfo_, &updating_,
                                                               &md5Checking_, &updateError_, &updateFinish_})
        page->Bind(slots);

    engine::Ref<ModuleExtDownloadUiMain> self(this);
    auto queue = updating_.queue();
    auto md5Pending = md5Checking_.pending();
    auto error = error_;
    MyModuleDownloadHandler::Reactions r;
    r.close = [self] {
        if (auto* s = self.Get()) s->Close();
    };
    r.nothingToDo = [self] {
        auto* s = self.Get();
        if (!s) return;
        GameLogger::Log("ModuleExtDownloadUiMain.NothingTodo");
        auto cb = s->allDonwCb_;
        s->Close();
        if (cb) cb(false);
    };
    r.noWifi = [self] {
        if (auto* s = self.Get())
            s->ShowError(kNoWifiText, [self] {
                if (auto* s2 = self.Get()) s2->Restart();
            });
    };
    // Restarting the checking page alone would wait for a reply that never
    // comes: the retry asks again.
    r.noSpace = [self] {
        if (auto* s = self.Get())
            s->ShowError(kNoSpaceText, [self] {
                if (auto* s2 = self.Get()) s2->ReRequest();
            });
    };
    r.canDownload = [self](std::function<void()> start) {
        auto* s = self.Get();
        if (!s) return;
        s->HideOtherUi();
        if (s->showDlg_) s->updating_.Show();
        if (start) start();
        EventDispatcher::instance().DispatchEvent("MODULE_EXT_DOWNLOAD_START", {engine::Value(s->extId_)});
    };
    r.progress = [queue, md5Pending](DownloadProgress p) {
        md5Pending->store(false);
        queue->Offer(p);
    };
    r.md5 = [md5Pending, dlg = showDlg_](const std::optional<std::string>&) {
        GameLogger::Log("Md5Check");
        if (dlg) md5Pending->store(true);
    };
    r.downloadError = [error] { error->store(true); };
    r.downloadFinished = [self](std::function<void()> install) {
        auto* s = self.Get();
        if (!s) return;
        GameLogger::Log("DownloadFinish");
        if (s->showDlg_)
            s->updateFinish_.Show(install);
        else
            DelayCallMgr::Call(install, kInstallDelay);
        s->busy_ = false;
    };
    r.installFinished = [self](bool) {
        auto* s = self.Get();
        if (!s) return;
        EventDispatcher::instance().DispatchEvent("MODULE_EXT_EXTRACT_RES", {engine::Value(s->extId_)});
        if (ModuleDownloadSystem::instance().showDlg())
            s->InstallFinish();
        else
            DelayCallMgr::Call(
                [self] {
                    if (auto* s2 = self.Get()) s2->InstallFinish();
                },
                kFinishDelay);
    };
    r.installFailed = [self] {
        auto* s = self.Get();
        if (!s) return;
        ModuleDownloadSystem::instance().SetDownloadTag(false);
        s->ShowError(kDownloadErrorText, [self] {
            if (auto* s2 = self.Get()) s2->ReRequest();
        });
    };
    handler->SetReactions(std::move(r));
    Restart();
}

void ModuleExtDownloadUiMain::Restart() {
    error_->store(false);
    busy_ = true;
    HideOtherUi();
    if (showDlg_) checking_.Show();
}

void ModuleExtDownloadUiMain::HideOtherUi() {
    checking_.Hide();
    updateInfo_.Hide();
    updating_.Hide();
    md5Checking_.Hide();
    updateError_.Hide();
    updateFinish_.Hide();
}

void ModuleExtDownloadUiMain::Close() {
    engine::Destroy(sceneObject());
}

void ModuleExtDownloadUiMain::ShowError(std::uint32_t textId, std::function<void()> retry) {
    sceneObject()->SetActive(true);
    updateError_.Show(textId, I18NS::GetStr(textId), std::move(retry), false);
}

void ModuleExtDownloadUiMain::ReRequest() {
    // The caller still waits for its answer: it goes with the new request.
    auto cb = std::move(allDonwCb_);
    allDonwCb_ = nullptr;
    const bool dlg = showDlg_;
    const std::int32_t id = extId_;
    Close();
    ModuleDownloadSystem::instance().SetDownloadTag(false);
    ModuleDownloadSystem::instance().ReqDownloadModule(dlg, id, std::move(cb), true);
}

void ModuleExtDownloadUiMain::InstallFinish() {
    // The need test compares the first package's md5: that is the one kept.
    auto h = handler_.lock();
    const UpdateData* data = h ? &h->GetData() : nullptr;
    if (data && !data->downloadList().empty())
        GData::SetJsonData(GDataType::ModuleExtFileMd5, std::to_string(extId_),
                           data->downloadList().front()->md5());
    ModuleDownloadSystem::instance().OnModuleInstalled(extId_);
    GameLogger::Log(std::string("InstallFinish m_allDonwCb:") + (allDonwCb_ ? "True" : "False"));
    auto cb = std::move(allDonwCb_);
    allDonwCb_ = nullptr;
    const std::int32_t id = extId_;
    Close();
    if (cb) {
        GameLogger::Log("InstallFinish allDonwCb Call!!!");
        cb(true);
    }
    GameLogger::Log("MODULE_EXT_DOWNLOAD_FINISH");
    EventDispatcher::instance().DispatchEvent("MODULE_EXT_DOWNLOAD_FINISH", {engine::Value(id)});
}

void ModuleExtDownloadUiMain::Update() {
    updating_.Step(engine::Time::deltaTime());
    md5Checking_.Step();
    updateError_.Step();
    if (!error_->exchange(false) || !busy_) return;
    if (showDlg_) {
        ShowError(kDownloadErrorText, [self = engine::Ref<ModuleExtDownloadUiMain>(this)] {
            if (auto* s = self.Get()) s->ReRequest();
        });
        return;
    }
    GameLogger::LogError("下载异常，重试, extId: " + std::to_string(extId_));
    // Without a player to ask, a module that keeps failing would be asked
    // for again without end.
    if (!ModuleDownloadSystem::instance().CountFailedAttempt(extId_)) {
        busy_ = false;
        ModuleDownloadSystem::instance().SetDownloadTag(false);
        return;
    }
    ReRequest();
}

}  // namespace client
