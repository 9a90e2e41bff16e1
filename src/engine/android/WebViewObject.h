#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class WebRequest;
}

namespace engine::android {

// A message a page sends to the game: "webview://close?x=1" has the scheme
// "webview", the path "close" and the arguments {x: 1}.
struct WebViewMessage {
    std::string rawMessage;
    std::string scheme;
    std::string path;
    std::map<std::string, std::string> args;
    static WebViewMessage Parse(const std::string& raw);
};

// A subscriber list with handles, so that a handler added twice is seen.
template <class... A>
class WebViewEvent {
public:
    using Fn = std::function<void(A...)>;
    int Add(Fn fn) {
        handlers_[++next_] = std::move(fn);
        return next_;
    }
    void Remove(int id) { handlers_.erase(id); }
    size_t Count() const { return handlers_.size(); }
    void Raise(A... args) {
        auto copy = handlers_;
        for (auto& [id, fn] : copy)
            if (fn) fn(args...);
    }

private:
    std::map<int, Fn> handlers_;
    int next_ = 0;
};

// The native web view over the game, emulated: Load fetches the URL through
// WebRequest and reports the load; a page that holds "webview://close"
// sends the message "close" some frames after it has loaded (the profile's
// "webView.closeAfterFrames", 30 by default). Insets are in screen pixels.
class WebViewObject : public Behaviour {
public:
    WebViewObject();
    ~WebViewObject() override;

    WebViewEvent<WebViewObject*, bool, const std::string&> OnLoadComplete;
    WebViewEvent<WebViewObject*, const WebViewMessage&> OnReceivedMessage;
    WebViewEvent<WebViewObject*, const std::string&> OnEvalJavaScriptFinished;
    // The back or close request; the handler answers whether the view closes.
    std::function<bool(WebViewObject*)> OnWebViewShouldClose;

    void SetUrl(const std::string& url) { url_ = url; }
    const std::string& url() const { return url_; }
    void Load();
    void Reload();
    void Show() { shown_ = true; }
    void Hide() { shown_ = false; }
    bool shown() const { return shown_; }
    void SetShowSpinnerWhileLoading(bool on) { spinner_ = on; }
    bool spinner() const { return spinner_; }
    void UpdateInsets(int top, int left, int bottom, int right);
    struct Insets {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    const Insets& insets() const { return insets_; }
    int loads() const { return loads_; }
    bool loading() const { return request_ != nullptr; }

    // What the page and the platform do, for tests: a page message, the
    // back button.
    void SimulateMessage(const std::string& raw);
    bool SimulateBackButton();

protected:
    void Update() override;

private:
    std::string url_;
    bool shown_ = false;
    bool spinner_ = true;
    Insets insets_;
    int loads_ = 0;
    std::unique_ptr<WebRequest> request_;
    int closeCountdown_ = -1;
};

}  // namespace engine::android
