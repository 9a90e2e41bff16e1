/*
 * Runs the pages of an update screen. Bind finds a page's root and wires its buttons to action
 * members; a later Show replaces those actions, sets the texts and activates the root. Progress
 * records and the md5 signal come from the download worker through shared objects, and touch the
 * widgets only when Step picks them up on the main thread. The error page polls its web request in
 * Step as well. Bind must run before Show, since an unbound page has no root to activate.
 */
#include "update/UpdatePages.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/WebRequest.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/runtime/JsonReader.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/WidgetSlot.h"
#include "update/GameServerMgr.h"
#include "update/IUpdateScreen.h"
#include "update/UpdateData.h"

namespace client {

namespace {

// The shortest plain decimal form: 1.5, 1, 10.2.
std::string Shortest(double v) {
    // The default format writes the fewest digits that read back as the same double, so a value
    // floored to tenths prints as 10.2 without a tail of digits.
    return fmt::format("{}", v);
}

// A copy, so that an action may replace itself.
void RunAction(const UpdatePage::Action& action) {
    // Assigning to a std::function while it runs would destroy the captures it is still using; the
    // copy keeps them alive until the call returns. An empty action is skipped.
    if (UpdatePage::Action a = action) a();
}

}  // namespace

// ---- page base ------------------------------------------------------------

void UpdatePage::Bind(WidgetSlot* panelSlots) {
    root_ = panelSlots ? panelSlots->GetObj<engine::SceneObject>(slot_) : nullptr;
    engine::SceneObject* root = root_.Get();
    if (!root) return;
    // Widgets are looked up in the root's own slots, not the panel's. A root without a WidgetSlot
    // can still be shown and hidden, but its labels stay unset and SetText skips them.
    if (auto* own = root->GetComponent<WidgetSlot>()) BindWidgets(*own);
}

void UpdatePage::Hide() {
    if (engine::SceneObject* r = root_.Get()) r->SetActive(false);
}

void UpdatePage::ShowRoot() {
    if (engine::SceneObject* r = root_.Get()) r->SetActive(true);
}

bool UpdatePage::visible() const {
    engine::SceneObject* r = root_.Get();
    return r && r->activeSelf();
}

void UpdatePage::BindButton(WidgetSlot& slots, const char* name, Action* action) {
    // The handler holds the address of the action member and reads it at the click, so Show can
    // swap the action without rewiring. The page must therefore stay at its address while the
    // button can be clicked.
    slots.SetBtnClicked(name, [action](engine::SceneObject*) { RunAction(*action); });
}

void UpdatePage::SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (engine::UILabel* l = label.Get()) l->text = text;
}

// ---- checking -------------------------------------------------------------

void CheckingPage::BindWidgets(WidgetSlot& slots) {
    lbl_ = slots.GetObj<engine::UILabel>("lbl");
}

void CheckingPage::Show() {
    ShowRoot();
}

// ---- notice ---------------------------------------------------------------

void NoticePage::BindWidgets(WidgetSlot& slots) {
    contentLbl_ = slots.GetObj<engine::UILabel>("contentLbl");
    BindButton(slots, "okBtn", &ok_);
}

void NoticePage::Show(const SpObjectPtr& notices, Action after) {
    screen_.HideOtherUi();
    ShowRoot();
    after_ = std::move(after);
    const SpObject::List* list = notices ? notices->AsList() : nullptr;
    const size_t count = list ? list->size() : 0;
    GameLogger::Log("notices count:" + std::to_string(count));
    text_.clear();
    // Walks from the last notice to the first. Testing before the decrement suits the unsigned
    // index: a count of 3 visits 2, 1, 0, and a count of 0 never enters the loop.
    for (size_t i = count; i-- > 0;) {
        const SpObject* notice = (*list)[i].get();
        const std::string title = SpObject::GetString(notice, "title", "");
        const std::string content = SpObject::GetString(notice, "content", "");
        GameLogger::Log("title:" + title + " content:" + content);
        // A notice lacking a title or a content is logged but left out of the page.
        if (!title.empty() && !content.empty()) text_ += title + "\n " + content + "\n\n";
    }
    if (!text_.empty()) {
        SetText(contentLbl_, text_);
        // Hides before running the follow-up, so that a page opened by the follow-up is not
        // affected by this Hide.
        ok_ = [this] {
            Hide();
            RunAction(after_);
        };
        return;
    }
    // With no text to show, the follow-up runs inside Show itself, so the caller must be ready for
    // it before Show returns.
    GameLogger::Log("登录前公告为空，不展示");
    Hide();
    RunAction(after_);
}

// ---- update offer ---------------------------------------------------------

void UpdateInfoPage::BindWidgets(WidgetSlot& slots) {
    contentLbl_ = slots.GetObj<engine::UILabel>("contentLbl");
    okBtn_ = slots.GetObj<engine::SceneObject>("okBtn");
    cancleBtn_ = slots.GetObj<engine::SceneObject>("cancleBtn");
    BindButton(slots, "okBtn", &ok_);
    BindButton(slots, "cancleBtn", &cancel_);
}

bool UpdateInfoPage::cancelVisible() const {
    engine::SceneObject* c = cancleBtn_.Get();
    return c && c->activeSelf();
}

void UpdateInfoPage::Show(const std::string& content, Action ok, const UpdateData& data, Action cancel) {
    text_ = content.empty() ? I18NS::GetStr(kDefaultText) : content;
    screen_.HideOtherUi();
    ShowRoot();
    SetText(contentLbl_, text_);
    ok_ = std::move(ok);
    cancel_ = std::move(cancel);
    // A mandatory update leaves only OK: cancel is deactivated and OK moves to x = 0 in its
    // parent, keeping its y and z.
    const bool must = data.updateType() == UpdateType::Must;
    if (engine::SceneObject* c = cancleBtn_.Get()) c->SetActive(!must);
    if (engine::SceneObject* o = okBtn_.Get(); o && must) {
        engine::Vector3 p = o->transform().localPosition();
        p.x = 0;
        o->transform().SetLocalPosition(p);
    }
}

// ---- progress -------------------------------------------------------------

void UpdatingPage::Queue::Offer(const DownloadProgress& p) {
    std::lock_guard lock(mutex);
    if (!waiting) waiting = p;
}

std::optional<DownloadProgress> UpdatingPage::Queue::Take() {
    std::lock_guard lock(mutex);
    // Emptying the slot is what lets the next Offer in; until then the worker's newer records are
    // dropped. The lock covers both the read and the reset.
    std::optional<DownloadProgress> p = waiting;
    waiting.reset();
    return p;
}

void UpdatingPage::BindWidgets(WidgetSlot& slots) {
    slider_ = slots.GetObj<engine::UISlider>("slider");
    percentLbl_ = slots.GetObj<engine::UILabel>("percentLbl");
    fileLbl_ = slots.GetObj<engine::UILabel>("fileLbl");
    downSizeLbl_ = slots.GetObj<engine::UILabel>("downSizeLbl");
    speedLbl_ = slots.GetObj<engine::UILabel>("speedLbl");
    contentLbl_ = slots.GetObj<engine::UILabel>("contentLbl");
}

void UpdatingPage::Show(const std::optional<std::string>& content) {
    ShowRoot();
    if (content) SetText(contentLbl_, *content);
}

float UpdatingPage::Ratio(const DownloadProgress& p) {
    // A package listed without a size has no ratio to show.
    if (p.targetSize <= 0) return 0.0f;
    // Both sizes are converted before dividing, as an integer division would give 0 until the end:
    // 512 of 2048 gives 0.25.
    return static_cast<float>(p.currentSize) / static_cast<float>(p.targetSize);
}

std::string UpdatingPage::SizeText(std::int64_t n) {
    // Rounds down to one decimal: 1572864 gives 1.5MB, and 1536 gives 1.5KB. Flooring also keeps
    // 1048575 at 1023.9KB, where rounding to nearest would print 1024KB.
    if (n >= 1048576) return Shortest(std::floor(static_cast<double>(n) / 1048576.0 * 10.0) / 10.0) + "MB";
    if (n < 1024) return std::to_string(n) + "B";
    return Shortest(std::floor(static_cast<double>(n) / 1024.0 * 10.0) / 10.0) + "KB";
}

void UpdatingPage::Step() {
    std::optional<DownloadProgress> p = queue_->Take();
    if (!p) return;
    // Activates the root again for each record taken, and passes no content so that the page's
    // text stays as it was.
    Show(std::nullopt);
    const float ratio = Ratio(*p);
    // Sent before any widget is touched and whether or not the widgets exist, so listeners get the
    // ratio even from a page without a root.
    EventDispatcher::instance().DispatchEvent("MODULE_EXT_DOWNLOAD_ING",
                                              {engine::Value(screen_.GetExtId()), engine::Value(ratio)});
    if (engine::UISlider* s = slider_.Get()) s->SetValue(ratio);
    // Floors to a tenth of a percent: 0.9999 becomes 999.9, then 999, and reads 99.9%, not 100%.
    SetText(percentLbl_, Shortest(std::floor(static_cast<double>(ratio) * 1000.0) / 10.0) + "%");
    // The index counts from 0, so the first of three files reads 1/3.
    SetText(fileLbl_, std::to_string(p->fileIndex + 1) + "/" + std::to_string(p->fileCount));
    SetText(downSizeLbl_, SizeText(p->currentSize) + "/" + SizeText(p->targetSize));
}

// ---- md5 check ------------------------------------------------------------

void Md5CheckingPage::Show() {
    ShowRoot();
}

void Md5CheckingPage::Hide() {
    UpdatePage::Hide();
    // Drops a signal that Step has not yet taken, which would otherwise bring the page back on the
    // next frame.
    pending_->store(false);
}

void Md5CheckingPage::Step() {
    // Reads and clears the flag in one atomic step, so a signal the worker sets at the same moment
    // is either taken now or kept for the next frame.
    if (!pending_->exchange(false)) return;
    screen_.HideOtherUi();
    Show();
}

// ---- error ----------------------------------------------------------------

UpdateErrorPage::UpdateErrorPage(IUpdateScreen& s) : UpdatePage(s, "updateError") {}

UpdateErrorPage::~UpdateErrorPage() {
    StopFetch();
}

void UpdateErrorPage::BindWidgets(WidgetSlot& slots) {
    contentLbl_ = slots.GetObj<engine::UILabel>("contentLbl");
    BindButton(slots, "retryBtn", &retry_);
}

std::string UpdateErrorPage::ClientNoticeUrl() {
    const std::string host = engine::Settings::GetString(kNoticeHostSetting, "");
    if (host.empty()) return {};
    // The path is appended directly to the host setting and brings its own leading slash. The
    // server type is read on each call, so the address follows a change of server.
    return host + (QUpdater::GameServerMgr::instance().IsTestServer() ? "/test/getClientNotice"
                                                                      : "/nerio-web/getClientNotice");
}

void UpdateErrorPage::Show(std::uint32_t textId, const std::string& text, Action retry, bool fetchNotice) {
    screen_.HideOtherUi();
    ShowRoot();
    text_ = text;
    SetText(contentLbl_, text_);
    retry_ = std::move(retry);
    // The app strings load after the start-up update: the id tells which
    // error this is when the table gives no text yet.
    GameLogger::Log("UpdateErrorPage.Show, text id: " + std::to_string(textId) + ", text: " + text_);
    if (!fetchNotice) return;
    // Aborts the request of an earlier Show, so that one fetch at most is held. The error text is
    // already on the page and stays there when there is no address to ask.
    StopFetch();
    const std::string url = ClientNoticeUrl();
    if (url.empty()) return;
    fetch_ = engine::WebRequest::Get(url);
    fetch_->Send();
}

void UpdateErrorPage::Hide() {
    UpdatePage::Hide();
    // Ends the fetch with the page, so a late notice cannot overwrite the text after hiding; Step
    // then finds no request and returns.
    StopFetch();
}

void UpdateErrorPage::StopFetch() {
    if (!fetch_) return;
    fetch_->Abort();
    fetch_.reset();
}

void UpdateErrorPage::Step() {
    if (!fetch_ || !fetch_->IsDone()) return;
    // Taking the request out of the member first means that every return below ends the polling,
    // and the request is freed on leaving the function.
    std::unique_ptr<engine::WebRequest> done = std::move(fetch_);
    if (done->IsError()) {
        GameLogger::Log("UpdateErrorPage: no client notice: " + done->Error());
        return;
    }
    std::string why;
    const nlohmann::json j = engine::JsonReader::Parse(done->Text(), "getClientNotice", &why);
    if (!j.is_object()) {
        GameLogger::LogWarning("UpdateErrorPage: the client notice is not a JSON object: " + why);
        return;
    }
    // Strings come back without quotes and other values as their JSON text, so a status of true
    // and one of "true" compare alike. An absent or null member gives the default.
    auto textOf = [&j](const char* key, const char* def) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return std::string(def);
        return it->is_string() ? it->get<std::string>() : it->dump();
    };
    const std::string content = textOf("content", "");
    // Any other status, or an empty content, leaves the error text from Show in place.
    if (textOf("status", "false") != "true" || content.empty()) return;
    text_ = content;
    SetText(contentLbl_, text_);
}

// ---- finish and quit ------------------------------------------------------

void UpdateFinishPage::BindWidgets(WidgetSlot& slots) {
    BindButton(slots, "okBtn", &ok_);
}

void UpdateFinishPage::Show(Action ok) {
    ok_ = std::move(ok);
    // Without a root there is no button to press, so the action runs by itself after the delay.
    // The call owns a copy of the action and does not refer to the page, which may be gone by
    // then.
    if (!root_.Get()) {
        DelayCallMgr::Call([ok = ok_] { RunAction(ok); }, kMissingRootDelay);
        return;
    }
    screen_.HideOtherUi();
    ShowRoot();
}

void QuitGamePage::BindWidgets(WidgetSlot& slots) {
    BindButton(slots, "okBtn", &ok_);
}

void QuitGamePage::Show(Action ok) {
    // Set before the root becomes active, so a click cannot reach the action of an earlier Show.
    ok_ = std::move(ok);
    screen_.HideOtherUi();
    ShowRoot();
}

}  // namespace client
