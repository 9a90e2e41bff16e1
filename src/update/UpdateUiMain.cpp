/*
 * Runs the update screen from the first check to the moment the caller gets control back. Show
 * finds or makes the panel and calls Run, which builds the widgets, binds the pages, connects the
 * handler's callbacks and enters the flow through Restart. Handler events then choose the page to
 * show, while the download worker only leaves progress and flags in shared state that Update picks
 * up each frame. An error page leads back to Restart with the same handler and callback. The flow
 * leaves through Finish, which removes the panel and then calls the stored callback.
 */
#include "update/UpdateUiMain.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "net/socket/INetStateListener.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/WidgetSlot.h"
#include "ui/GameAdBg.h"
#include "ui/panels/CommonUi.h"
#include "ui/panels/UIDepthMgr.h"
#include "update/IpWidget.h"
#include "update/MainUpdateHandler.h"
#include "update/TLog.h"
#include "update/UpdateEventCode.h"
#include "update/UpdatePlatform.h"
#include "update/UpdateSystem.h"
#include "update/VersionMgr.h"

namespace client {

bool UpdateUiMain::skipFlag = false;
engine::Ref<engine::SceneObject> UpdateUiMain::s_panel;

UpdateUiMain* UpdateUiMain::current() {
    engine::SceneObject* p = s_panel.Get();
    return p ? p->GetComponent<UpdateUiMain>() : nullptr;
}

void UpdateUiMain::Show(Callback done, bool startupMode) {
    // The flag is static, so after one Skip later calls in this process end here: done runs
    // synchronously and no panel is made.
    if (skipFlag) {
        if (done) done();
        return;
    }
    engine::SceneObject* panel = s_panel.Get();
    if (!panel) {
        // CreatePanel always makes a new panel: the screen keeps its own.
        panel = CommonUi::CreatePanel(GlobalObjs::s_gamePanel.Get(), kPanelName, false);
        // The bare object gives the component a host, so the flow still runs without a game panel.
        if (!panel) {
            GameLogger::LogError("UpdateUiMain.Show: no game panel for the update screen");
            panel = engine::SceneObject::Create(kPanelName);
        }
        s_panel = panel;
    }
    UpdateUiMain* screen = panel->GetComponent<UpdateUiMain>();
    // A panel that is still alive keeps its component, so a second Show reruns the same screen
    // with the new callback.
    if (!screen) screen = panel->AddComponent<UpdateUiMain>();
    screen->Run(std::move(done), startupMode);
}

void UpdateUiMain::Hide() {
    engine::SceneObject* panel = s_panel.Get();
    if (!panel) return;
    // OnDestroy disposes the same handler too, so Dispose has to tolerate a second call.
    if (UpdateUiMain* screen = panel->GetComponent<UpdateUiMain>())
        if (screen->handler_) screen->handler_->Dispose();
    engine::Destroy(panel);
    // Cleared here and not left to OnDestroy, so that a Show called right after Hide makes a new
    // panel.
    s_panel = nullptr;
}

// textId receives the bare string id even when the code is appended: for code 7 the text is string
// 478 followed by "7", and textId gets 478.
std::string UpdateUiMain::ErrorCodeText(std::int32_t code, std::uint32_t* textId) {
    std::uint32_t id = 0;
    switch (code) {
        case 1:
            id = 672;
            break;
        case 2:
            id = 670;
            break;
        case 3:
            id = 673;
            break;
        case 4:
            id = 52;
            break;
        case 5:
            id = 671;
            break;
        default:
            if (textId) *textId = kOtherCodeText;
            return I18NS::GetStr(kOtherCodeText) + std::to_string(code);
    }
    if (textId) *textId = id;
    return I18NS::GetStr(id);
}

void UpdateUiMain::SetUpPanel() {
    // Run can be called again on a living screen; the previous widgets go at once, before the new
    // ones are made under the same object.
    if (engine::SceneObject* old = instance_.Get()) engine::DestroyImmediate(old);
    GameAdBg::CreateGameAdBg(nullptr, startupMode_ ? kStartupBackground : kBackground);
    auto tmpl = std::dynamic_pointer_cast<engine::TemplateAsset>(
        AssetBundleMgr::instance().LoadAssetFromAssetBundle(kTemplatePath));
    if (!tmpl) {
        // The flow still runs: without it the game would start un-updated.
        GameLogger::LogError(std::string("UpdateUiMain.Run: no template ") + kTemplatePath);
    } else {
        engine::SceneObject* inst = tmpl->Instantiate(sceneObject());
        instance_ = inst;
        if (auto* panel = inst->GetComponent<engine::UIPanel>()) {
            // The panel starts almost transparent and becomes opaque after kAlphaDelay. The
            // delayed call holds a Ref and not the pointer, because the panel can be destroyed
            // during the wait.
            panel->alpha = 0.001f;
            engine::Ref<engine::UIPanel> ref(panel);
            DelayCallMgr::Call(
                [ref] {
                    if (engine::UIPanel* p = ref.Get()) p->alpha = 1.0f;
                },
                kAlphaDelay);
        }
        UIDepthMgr::AdjustPanelDepth(inst, kDepthLevel);
    }
    // Without an instance slots is null. The labels are then null too, and each page is still
    // bound, to null.
    WidgetSlot* slots = instance_.Get() ? instance_.Get()->GetComponent<WidgetSlot>() : nullptr;
    version_ = slots ? slots->GetObj<engine::SceneObject>("version") : nullptr;
    // The version block stays hidden until AskDownload or JumpToStore calls ShowVersions.
    if (engine::SceneObject* v = version_.Get()) v->SetActive(false);
    oldVerLbl_ = slots ? slots->GetObj<engine::UILabel>("oldVerLbl") : nullptr;
    newVerLbl_ = slots ? slots->GetObj<engine::UILabel>("newVerLbl") : nullptr;
    for (UpdatePage* page :
         std::initializer_list<UpdatePage*>{&checking_, &notice_, &updateInfo_, &updating_, &md5Checking_,
                                            &updateError_, &updateFinish_, &quitGame_})
        page->Bind(slots);
    if (startupMode_ && instance_.Get()) IpWidget::Create(instance_.Get());
}

void UpdateUiMain::Run(Callback done, bool startupMode) {
    startupMode_ = startupMode;
    SetUpPanel();
    done_ = std::move(done);
    // A rerun keeps its handler; Init and SetScreen below give it fresh callbacks each time.
    if (!handler_) handler_ = std::make_shared<MainUpdateHandler>();
    // The callbacks hold a Ref and look the screen up on each call, since they can fire after the
    // panel was destroyed.
    engine::Ref<UpdateUiMain> self(this);
    handler_->Init([self](std::int32_t state) {
        if (UpdateUiMain* s = self.Get()) s->OnNetState(state);
    });
    // The worker's three callbacks reach only the hand-over state, which
    // outlives the screen.
    auto queue = updating_.queue();
    auto md5 = md5Checking_.pending();
    auto error = errorFlag_;
    MainUpdateHandler::ScreenCallbacks cb;
    cb.onEvent = [self](std::int32_t code, const engine::ValueList& args) {
        if (UpdateUiMain* s = self.Get()) s->OnEvent(code, args);
    };
    cb.showNotice = [self](const SpObjectPtr& notices, std::function<void()> after) {
        UpdateUiMain* s = self.Get();
        if (!s) return;
        GameLogger::Log("UpdateUiMain.NoticeBeforeLoginCb");
        // Closing the notice brings the checking page back before the flow goes on. The
        // continuation runs even if the screen has gone by then.
        s->notice_.Show(notices, [self, after = std::move(after)] {
            if (UpdateUiMain* s2 = self.Get()) s2->checking_.Show();
            if (after) after();
        });
    };
    cb.askDownload = [self](std::function<void()> start) {
        if (UpdateUiMain* s = self.Get()) s->AskDownload(std::move(start));
    };
    cb.jumpToStore = [self](const std::string& address) {
        if (UpdateUiMain* s = self.Get()) s->JumpToStore(address);
    };
    cb.onProgress = [queue](DownloadProgress p) { queue->Offer(p); };
    cb.onDownloadError = [error] { error->store(true); };
    // Only the fact that the callback was called is passed on; its argument is dropped.
    cb.onMd5Check = [md5](const std::optional<std::string>&) { md5->store(true); };
    cb.installFinished = [self](bool reloaded) {
        if (UpdateUiMain* s = self.Get()) s->InstallFinish(reloaded);
    };
    cb.installFailed = [self] {
        if (UpdateUiMain* s = self.Get()) s->ShowError(kDownloadErrorText, false);
    };
    // The callbacks must be in place before Restart, which starts the flow that uses them.
    handler_->SetScreen(std::move(cb));
    Restart();
}

void UpdateUiMain::Restart() {
    // A failure flag left from the previous attempt would otherwise let Update raise the error
    // page over the new one.
    errorFlag_->store(false);
    HideOtherUi();
    checking_.Show();
    UpdateSystem::instance().Run(handler_);
    // The flow stops without a word when there is no network; the screen
    // offers the same retry as for a server it cannot reach.
    if (!handler_->IsNetworkAvailable()) ShowError(kConnectFailText, false);
}

void UpdateUiMain::Finish() {
    // done_ is moved to a local first because Hide destroys the object that owns it. The panel
    // reference is already cleared when done runs, so done may call Show again, and a second
    // Finish finds no callback to repeat.
    Callback done = std::move(done_);
    done_ = nullptr;
    Hide();
    if (done) done();
}

void UpdateUiMain::Skip() {
    // Set before Finish, so that a Show made from inside the callback already sees it.
    skipFlag = true;
    Finish();
}

// Clears the way for another page. quitGame_ is not touched here.
void UpdateUiMain::HideOtherUi() {
    checking_.Hide();
    updateInfo_.Hide();
    updating_.Hide();
    updateError_.Hide();
    updateFinish_.Hide();
    md5Checking_.Hide();
    notice_.Hide();
}

void UpdateUiMain::ShowError(std::uint32_t textId, bool fetchNotice) {
    ShowError(textId, I18NS::GetStr(textId), fetchNotice);
}

// Retry goes to Restart and not to Run, so the widgets, the handler and done_ are kept.
void UpdateUiMain::ShowError(std::uint32_t textId, const std::string& text, bool fetchNotice) {
    engine::Ref<UpdateUiMain> self(this);
    updateError_.Show(
        textId, text,
        [self] {
            if (UpdateUiMain* s = self.Get()) s->Restart();
        },
        fetchNotice);
}

void UpdateUiMain::OnNetState(std::int32_t state) {
    switch (static_cast<NetState>(state)) {
        case NetState::ConnectFail:
        case NetState::Error:
            ShowError(kConnectFailText, true);
            break;
        case NetState::Disconnect:
            // A lost connection matters only while an update is running; failures to connect are
            // shown in either case.
            if (UpdateSystem::instance().isUpdating()) ShowError(kConnectLostText, false);
            break;
        default:
            break;
    }
}

void UpdateUiMain::OnEvent(std::int32_t code, const engine::ValueList& args) {
    switch (static_cast<UpdateEventCode>(code)) {
        case UpdateEventCode::NothingToDo:
            Finish();
            break;
        case UpdateEventCode::UpdateInfoReturnErr: {
            // An event without arguments counts as -1 and so ends on the error page.
            const auto error = static_cast<std::int32_t>(args.empty() ? -1 : args[0].AsNumber());
            // 2, 4 and 5 are the server's refusals; -1 is a reply the client
            // could not use, which must not let the game start un-updated.
            if (error == 2 || error == 4 || error == 5 || error == -1) {
                std::uint32_t id = 0;
                // Code 2 gives string 670; -1 has no string of its own and gives string 478
                // followed by "-1".
                const std::string text = ErrorCodeText(error, &id);
                ShowError(id, text, false);
                break;
            }
            // Codes outside the list above, 1 and 3 included, end the screen normally even though
            // ErrorCodeText has strings for those two.
            GameLogger::LogWarning("UpdateUiMain: the update server answered error_code " +
                                   std::to_string(error) + ", the game goes on without the update check");
            Finish();
            break;
        }
        case UpdateEventCode::NoWifi:
            ShowError(kNoWifiText, false);
            break;
        case UpdateEventCode::MemoryNotEnough:
            ShowError(kNoSpaceText, false);
            break;
        case UpdateEventCode::AllFileExist:
        case UpdateEventCode::DownloadFinish:
            DownloadFinished();
            break;
        default:
            break;
    }
}

void UpdateUiMain::ShowVersions() {
    if (engine::SceneObject* v = version_.Get()) v->SetActive(true);
    if (engine::UILabel* l = oldVerLbl_.Get()) l->text = VersionMgr::resIdentifer();
    if (engine::UILabel* l = newVerLbl_.Get()) l->text = UpdateSystem::instance().data().newestVersion();
}

// Chooses how the download begins. A Res package at startup starts without asking, a Full package
// offers the store and never calls start, and the remaining cases call start once the user accepts
// the offer.
void UpdateUiMain::AskDownload(std::function<void()> start) {
    ShowVersions();
    const UpdateData& data = UpdateSystem::instance().data();
    std::string content = data.updateText().value_or("");
    engine::Ref<UpdateUiMain> self(this);
    // The text is captured by value because the offer page can call this long after AskDownload
    // returned. The progress page comes up before the download starts.
    auto startOnPage = [self, start, content] {
        if (UpdateUiMain* s = self.Get()) s->updating_.Show(content);
        if (start) start();
    };
    auto skip = [self] {
        if (UpdateUiMain* s = self.Get()) s->Skip();
    };
    if (startupMode_ && data.packageType() == PackageType::Res) {
        startOnPage();
        return;
    }
    if (data.packageType() == PackageType::Full) {
        // Only the Full offer has a default text; the other offers show an empty update text as it
        // is.
        if (content.empty()) content = I18NS::GetStr(kFullOfferText);
        updateInfo_.Show(
            content, [] { UpdatePlatform::GotoAppStore(); }, data, skip);
        return;
    }
    updateInfo_.Show(content, startOnPage, data, skip);
}

void UpdateUiMain::JumpToStore(const std::string& address) {
    GameLogger::Log("JumStoreUrl, url: " + address);
    ShowVersions();
    const UpdateData& data = UpdateSystem::instance().data();
    std::string content = data.updateText().value_or("");
    if (content.empty()) content = I18NS::GetStr(kStoreOfferText);
    engine::Ref<UpdateUiMain> self(this);
    updateInfo_.Show(
        content, [address] { UpdatePlatform::OpenSdkUpdate(address); }, data,
        [self] {
            if (UpdateUiMain* s = self.Get()) s->Finish();
        });
}

void UpdateUiMain::DownloadFinished() {
    TLog::ReportFinishUpdateGame();
    const UpdateData& data = UpdateSystem::instance().data();
    // The page keeps the install closure, so a weak pointer avoids extending the handler's life;
    // once the handler is gone, install does nothing.
    std::weak_ptr<MainUpdateHandler> weak = handler_;
    const bool startup = startupMode_;
    auto install = [weak, startup] {
        if (auto h = weak.lock()) h->HandleInstallApp(startup);
    };
    // Example: a Res package at startup installs at once, while the same package outside startup
    // waits on the finish page.
    if (data.packageType() != PackageType::Full && startupMode_)
        install();
    else
        updateFinish_.Show(install);
    // From here on a disconnect or a late download failure no longer raises an error page, as both
    // checks ask isUpdating.
    UpdateSystem::instance().SetIsUpdating(false);
}

void UpdateUiMain::InstallFinish(bool reloaded) {
    (void)reloaded;
    GameLogger::Log("UpdateUiMain.InstallFinish");
    if (!startupMode_) {
        // Outside startup the screen does not hand back: the quit page is shown and done_ is not
        // called.
        quitGame_.Show([] { engine::Application::Quit(); });
        return;
    }
    Finish();
}

// Turns what the worker left behind into pages, on the main thread. The download error is handled
// last, so a progress record taken in the same frame is shown before the error page and not after
// it.
void UpdateUiMain::Update() {
    if (handler_) handler_->Update();
    updating_.Step();
    md5Checking_.Step();
    updateError_.Step();
    // exchange reads and clears the flag in one step, so one failure raises one page. The flag is
    // used up even when no update is running, which drops a late failure.
    if (errorFlag_->exchange(false) && UpdateSystem::instance().isUpdating())
        ShowError(kDownloadErrorText, false);
}

void UpdateUiMain::OnDestroy() {
    if (handler_) handler_->Dispose();
    // The comparison keeps an old screen that is destroyed late from clearing the reference to a
    // newer panel.
    if (s_panel.Get() == sceneObject()) s_panel = nullptr;
}

}  // namespace client
