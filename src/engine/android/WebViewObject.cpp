#include "engine/android/WebViewObject.h"

#include "engine/android/JavaSide.h"
#include "engine/assets/WebRequest.h"

namespace engine::android {

namespace {
constexpr const char* kCloseLink = "webview://close";
}

WebViewMessage WebViewMessage::Parse(const std::string& raw) {
    WebViewMessage m;
    m.rawMessage = raw;
    std::string rest = raw;
    if (auto p = rest.find("://"); p != std::string::npos) {
        m.scheme = rest.substr(0, p);
        rest = rest.substr(p + 3);
    }
    std::string query;
    if (auto q = rest.find('?'); q != std::string::npos) {
        query = rest.substr(q + 1);
        rest = rest.substr(0, q);
    }
    m.path = rest;
    size_t start = 0;
    while (start < query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        std::string pair = query.substr(start, end - start);
        if (auto eq = pair.find('='); eq != std::string::npos) m.args[pair.substr(0, eq)] = pair.substr(eq + 1);
        else if (!pair.empty())
            m.args[pair] = "";
        start = end + 1;
    }
    return m;
}

WebViewObject::WebViewObject() = default;
WebViewObject::~WebViewObject() = default;

void WebViewObject::Load() {
    ++loads_;
    closeCountdown_ = -1;
    request_ = WebRequest::Get(url_);
    request_->SetMaxBodySize(WebRequest::kMaxAnswerBytes);
    request_->Send();
}

void WebViewObject::Reload() {
    Load();
}

void WebViewObject::UpdateInsets(int top, int left, int bottom, int right) {
    insets_ = {top, left, bottom, right};
}

void WebViewObject::SimulateMessage(const std::string& raw) {
    OnReceivedMessage.Raise(this, WebViewMessage::Parse(raw));
}

bool WebViewObject::SimulateBackButton() {
    return OnWebViewShouldClose ? OnWebViewShouldClose(this) : true;
}

void WebViewObject::Update() {
    if (request_ && request_->IsDone()) {
        std::unique_ptr<WebRequest> done = std::move(request_);
        const bool ok = !done->IsError();
        if (ok && done->Text().find(kCloseLink) != std::string::npos)
            closeCountdown_ = static_cast<int>(JavaSide::Int("webView", "closeAfterFrames", 30));
        OnLoadComplete.Raise(this, ok, ok ? std::string() : done->Error());
    }
    if (closeCountdown_ >= 0 && closeCountdown_-- == 0) SimulateMessage(kCloseLink);
}

}  // namespace engine::android
