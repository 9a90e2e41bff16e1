/*
 * Shows an error with a retry action and, on request, replaces its text by a notice fetched from
 * the web server. Show puts up the given text at once and starts the request; Step picks up the
 * reply in a later frame. fetch_ holds the one request in progress, and Hide and the destructor
 * abort it.
 */
#include "update/UpdateErrorPage.h"

#include <nlohmann/json.hpp>

#include "engine/assets/WebRequest.h"
#include "engine/core/Settings.h"
#include "engine/runtime/JsonReader.h"
#include "engine/ui/UILabel.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/WidgetSlot.h"
#include "update/GameServerMgr.h"
#include "update/IUpdateScreen.h"

namespace client {

UpdateErrorPage::UpdateErrorPage(IUpdateScreen& s) : UpdatePage(s, "updateError") {}

UpdateErrorPage::~UpdateErrorPage() {
    StopFetch();
}

// The button is given the address of retry_, not a copy, since Show replaces the action there.
void UpdateErrorPage::BindWidgets(WidgetSlot& slots) {
    contentLbl_ = slots.GetObj<engine::UILabel>("contentLbl");
    BindButton(slots, "retryBtn", &retry_);
}

// The paths start with a slash, so the host setting has to carry the scheme and no trailing slash.
std::string UpdateErrorPage::ClientNoticeUrl() {
    const std::string host = engine::Settings::GetString(kNoticeHostSetting, "");
    if (host.empty()) return {};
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
    // Comes before the address test, so an earlier request is dropped even when no host is set.
    StopFetch();
    const std::string url = ClientNoticeUrl();
    if (url.empty()) return;
    fetch_ = engine::WebRequest::Get(url);
    fetch_->Send();
}

void UpdateErrorPage::Hide() {
    UpdatePage::Hide();
    StopFetch();
}

void UpdateErrorPage::StopFetch() {
    if (!fetch_) return;
    fetch_->Abort();
    fetch_.reset();
}

void UpdateErrorPage::Step() {
    if (!fetch_ || !fetch_->IsDone()) return;
    // Taken out of fetch_ first: on each return below fetching() is already false, the reply is
    // handled once, and the request is freed.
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
    // Brings values to text, so that a status of true and one of "true" compare alike below. A
    // missing or null key gives the default, which leaves the text from Show in place.
    auto textOf = [&j](const char* key, const char* def) {
        auto it = j.find(key);
        if (it == j.end() || it->is_null()) return std::string(def);
        return it->is_string() ? it->get<std::string>() : it->dump();
    };
    const std::string content = textOf("content", "");
    if (textOf("status", "false") != "true" || content.empty()) return;
    text_ = content;
    SetText(contentLbl_, text_);
}

}  // namespace client
