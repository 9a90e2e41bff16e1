#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/android/JavaSide.h"
#include "engine/core/Behaviour.h"

namespace engine::android {
class JavaClass;
class WebViewObject;
struct WebViewMessage;
}  // namespace engine::android

namespace client {

// The main activity's device additions and network-speed timer, called by
// static methods of the app's activity class (a build setting).
class WebViewPluginAndroid {
public:
    // Once per process: binds the activity class.
    static void Bind(const std::string& activityClass);
    static bool bound();
    static std::string GetBrand();
    static bool IsOppo();
    static bool IsNotTouchScreen();
    static int GetBarHeight();
    static void InitNetSpeed(const std::string& objectName);
    static void ResetForTest();
};

// The one object that owns the in-app web view over the game: opens pages
// at a design-space rectangle scaled to the screen, closes them (on request,
// on the page's "close" message, on the platform's back request), reloads,
// forwards network-speed reports and shares to LINE.
class UniWebRoot : public engine::Behaviour, public engine::android::IJavaMessageReceiver {
public:
    static constexpr const char* kObjectName = "UniWebRoot";
    static constexpr float kDefaultBorder[4] = {300, 410, 217, 354};

    // What a closed page tells the layers above (the channel payment asks
    // the server about its order). Unset: nothing.
    static std::function<void()> onPageClosed;
    // The main activity class and the file-provider authority (build settings).
    static std::function<std::string()> activityClass;
    static std::function<std::string()> fileProviderAuthority;

    // The root, made on first use; none when an object of the name lacks the component.
    static UniWebRoot* Instance();
    static void SetBoarder(float top, float left, float bottom, float right);
    static void LoadUrl(const std::string& url);
    static void CloseUrl();
    static void RefreshUrl();
    static void InitNetSpeed();
    static std::string GetBrand();
    static bool IsOppo();
    static bool IsNotTouchScreen();
    static int GetBarHeight();
    static void PayOk();
    // 0 on success, 1 on failure.
    static int SendToLine(const std::string& text, bool isImage);
    static float NetSpeed();

    void OnNetSpeed(const std::string& text);
    void ShowAlertInWebview(float, bool) {}
    bool LoadOK() const { return loadOk_; }
    engine::android::WebViewObject* webView() const;
    bool OnJavaMessage(const std::string& method, const std::string& text) override;

    static bool pageOpen();
    static std::array<float, 4> border();
    static void ResetForTest();

private:
    void Open(const std::string& url);
    void Close();
    void Subscribe();
    void Unsubscribe();
    void OnLoadComplete(engine::android::WebViewObject* view, bool ok, const std::string& error);
    void OnReceivedMessage(engine::android::WebViewObject* view, const engine::android::WebViewMessage& m);
    bool OnWebViewShouldClose(engine::android::WebViewObject* view);

    engine::Ref<engine::android::WebViewObject> view_;
    bool loadOk_ = false;
    int subLoad_ = 0, subMessage_ = 0, subEval_ = 0;
};

}  // namespace client
