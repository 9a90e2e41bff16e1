/*
 * Keeps one web view over the game and the Java calls around it. The static entry points go
 * through Instance, which binds the activity class and finds or creates the root object on the
 * first call. Open creates the view, subscribes to its events and places it; Close undoes this and
 * tells onPageClosed. Border, page flag and network speed live in a shared state outside the
 * component, so a border can be set before the root exists.
 */
#include "ui/screens/UniWebRoot.h"

#include <cmath>
#include <cstdlib>

#include "engine/android/JavaClass.h"
#include "engine/android/WebViewObject.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {

// State shared by the static functions. `made` records that the root was looked for, not that it
// was found, so `instance` may be null while `made` is true.
struct RootState {
    bool pageOpen = false;
    bool borderSet = false;
    std::array<float, 4> border{300, 410, 217, 354};
    float netSpeed = 0;
    engine::Ref<UniWebRoot> instance;
    std::string objectName;
    bool made = false;
};
RootState& R() {
    static RootState s;
    return s;
}

// `tried` stays true after a failed bind, so a missing class is not looked up again; `activity` is
// then null and the callers fall back to defaults.
struct PluginState {
    bool tried = false;
    std::unique_ptr<engine::android::JavaClass> activity;
};
PluginState& P() {
    static PluginState s;
    return s;
}

// Prints a float without trailing zeros: 217.5 goes from "217.500000" to "217.5". For 300 the
// trimming stops at the point, leaving "300.", and the point is then dropped, so the zeros of the
// whole part survive.
std::string F(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

std::function<void()> UniWebRoot::onPageClosed;
std::function<std::string()> UniWebRoot::activityClass;
std::function<std::string()> UniWebRoot::fileProviderAuthority;

void WebViewPluginAndroid::Bind(const std::string& activity) {
    if (P().tried) return;
    P().tried = true;
    P().activity = engine::android::JavaClass::Bind(activity);
    GameLogger::Log("WebViewPluginAndroid: activity class " + activity +
                    (P().activity ? " bound" : " not bound"));
}

bool WebViewPluginAndroid::bound() {
    return P().activity != nullptr;
}

// This and the next getters return a fixed fallback while no class is bound: "null" as text,
// false, or 0.
std::string WebViewPluginAndroid::GetBrand() {
    return P().activity ? P().activity->CallStaticString("GetBrand") : "null";
}
bool WebViewPluginAndroid::IsOppo() {
    return P().activity ? P().activity->CallStaticBool("IsOppo") : false;
}
bool WebViewPluginAndroid::IsNotTouchScreen() {
    return P().activity ? P().activity->CallStaticBool("IsNotTouchScreen") : false;
}
int WebViewPluginAndroid::GetBarHeight() {
    return P().activity ? P().activity->CallStaticInt("GetBarHeight") : 0;
}
void WebViewPluginAndroid::InitNetSpeed(const std::string& objectName) {
    if (P().activity) P().activity->CallStatic("_InitNetSpeedTimer", objectName);
}
void WebViewPluginAndroid::ResetForTest() {
    P() = PluginState{};
}

UniWebRoot* UniWebRoot::Instance() {
    if (R().made) return R().instance.Get();
    // Set before the lookup, so a root that could not be obtained is not searched for again and
    // later calls return null.
    R().made = true;
    // A border given before the root exists is kept (it was asked for).
    WebViewPluginAndroid::Bind(activityClass ? activityClass() : std::string());
    engine::SceneObject* obj = engine::Scene::FindPath(kObjectName);
    UniWebRoot* root = nullptr;
    if (obj) {
        root = obj->GetComponent<UniWebRoot>();
    } else {
        obj = engine::SceneObject::Create(kObjectName);
        // Keeps the created root, and with it an open page, across scene loads. An object already
        // found in the scene is not marked this way.
        engine::DontDestroyOnLoad(obj);
        root = obj->AddComponent<UniWebRoot>();
    }
    R().instance = root;
    R().objectName = obj->name();
    GameLogger::Log("Create UniWebRoot name:" + obj->name());
    GameLogger::Log("brand:" + WebViewPluginAndroid::GetBrand() +
                    " isOppo:" + (WebViewPluginAndroid::IsOppo() ? "True" : "False") +
                    " notch:" + (WebViewPluginAndroid::IsNotTouchScreen() ? "True" : "False") +
                    " barHeight:" + std::to_string(WebViewPluginAndroid::GetBarHeight()));
    return root;
}

// The values are distances from the screen centre in design units, and their sign is ignored. They
// are only stored here; an open page keeps its place until the next Open.
void UniWebRoot::SetBoarder(float top, float left, float bottom, float right) {
    R().border = {std::fabs(top), std::fabs(left), std::fabs(bottom), std::fabs(right)};
    R().borderSet = true;
    GameLogger::Log("UniWebRoot.SetBoarder t:" + F(R().border[0]) + " l:" + F(R().border[1]) +
                    " b:" + F(R().border[2]) + " r:" + F(R().border[3]));
}

void UniWebRoot::LoadUrl(const std::string& url) {
    UniWebRoot* root = Instance();
    if (!root) {
        GameLogger::Log("UniWebRoot not Found!!!");
        return;
    }
    root->Open(url);
}

void UniWebRoot::CloseUrl() {
    UniWebRoot* root = Instance();
    if (!root) {
        GameLogger::Log("UniWebRoot not Found!!!");
        return;
    }
    root->Close();
}

void UniWebRoot::RefreshUrl() {
    GameLogger::Log("UniWebRoot.RefreshUrl!!!");
    UniWebRoot* root = Instance();
    if (!root) {
        GameLogger::Log("UniWebRoot not Found!!!");
        return;
    }
    // Reloads only after a load has succeeded; otherwise just the state of the flag is logged.
    if (root->loadOk_ && root->view_) {
        root->view_->Reload();
        GameLogger::Log("UniWebRoot._refreshUrl!!!");
    } else {
        GameLogger::Log(std::string("UniWebRoot._refreshUrl error LoadOK") +
                        (root->loadOk_ ? "True" : "False"));
    }
}

// Needs the root to have been made by an earlier call: Instance is not called here, and before it
// there is neither a bound class nor an object name to report to.
void UniWebRoot::InitNetSpeed() {
    GameLogger::Log("InitNetSpeed!");
    WebViewPluginAndroid::InitNetSpeed(R().objectName);
}

namespace {
template <class T>
T Addition(const char* name, T fallback, T (*get)()) {
    // Instance is called for its side effect too: it binds the activity class, without which `get`
    // would only return its own fallback.
    if (!UniWebRoot::Instance()) {
        GameLogger::Log(std::string("UniWebRoot.") + name + " Instance not Found!!!");
        return fallback;
    }
    return get();
}
}  // namespace

std::string UniWebRoot::GetBrand() {
    return Addition<std::string>("GetBrand", "null", &WebViewPluginAndroid::GetBrand);
}
bool UniWebRoot::IsOppo() {
    return Addition<bool>("IsOppo", false, &WebViewPluginAndroid::IsOppo);
}
bool UniWebRoot::IsNotTouchScreen() {
    return Addition<bool>("IsNotTouchScreen", false, &WebViewPluginAndroid::IsNotTouchScreen);
}
int UniWebRoot::GetBarHeight() {
    return Addition<int>("GetBarHeight", 0, &WebViewPluginAndroid::GetBarHeight);
}

void UniWebRoot::PayOk() {
    GameLogger::Log("Kirip Pay Finished!!");
}

float UniWebRoot::NetSpeed() {
    return R().netSpeed;
}

// Sends a share intent straight to LINE's chat selection. With isImage set, `text` is the image's
// file path instead of a message. An exception from the Java side is logged and becomes 1.
int UniWebRoot::SendToLine(const std::string& text, bool isImage) {
    GameLogger::Log("SendToLine text:" + text + " isImage:" + (isImage ? "True" : "False"));
    int ret = 0;
    try {
        engine::android::JavaIntent intent;
        intent.packageName = "jp.naver.line.android";
        intent.className = "jp.naver.line.android.activity.selectchat.SelectChatActivityLaunchActivity";
        intent.action = "android.intent.action.SEND";
        if (isImage) {
            const std::string authority = fileProviderAuthority ? fileProviderAuthority() : std::string();
            // The image travels as a URI built with the file-provider authority, since Android
            // does not let apps hand plain file paths to one another.
            intent.extras.push_back(
                {"android.intent.extra.STREAM", engine::android::JavaSide::GetUriForFile(authority, text)});
            intent.type = "image/*";
        } else if (!text.empty()) {
            intent.extras.push_back({"android.intent.extra.TEXT", text});
            intent.type = "text/*";
        }
        engine::android::JavaSide::StartActivity(intent);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string(e.what()));
        ret = 1;
    }
    GameLogger::Log("SendToLine ret:" + std::to_string(ret));
    return ret;
}

void UniWebRoot::OnNetSpeed(const std::string& text) {
    char* end = nullptr;
    const float v = std::strtof(text.c_str(), &end);
    // strtof reads a leading number and ignores what follows, so "12.5 KB" gives 12.5. An unmoved
    // end pointer means no number was found, and the last speed is kept.
    if (end == text.c_str()) {
        GameLogger::LogError("UniWebRoot.OnNetSpeed: not a number: " + text);
        return;
    }
    R().netSpeed = v;
    EventDispatcher::instance().DispatchEvent("ON_NET_SPEED_UPDATE", {v});
}

// Returns true only for the one method handled here, so the caller can tell that other messages
// were not taken.
bool UniWebRoot::OnJavaMessage(const std::string& method, const std::string& text) {
    if (method != "OnNetSpeed") return false;
    OnNetSpeed(text);
    return true;
}

engine::android::WebViewObject* UniWebRoot::webView() const {
    return view_.Get();
}

bool UniWebRoot::pageOpen() {
    return R().pageOpen;
}

std::array<float, 4> UniWebRoot::border() {
    return R().border;
}

// Clears the shared state but does not destroy the scene object, so the next Instance call can
// find the existing root by its name and binds the class anew.
void UniWebRoot::ResetForTest() {
    R() = RootState{};
    WebViewPluginAndroid::ResetForTest();
}

void UniWebRoot::Open(const std::string& url) {
    if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
    // A view that is still open is reused with the new address and insets; subscribing only on
    // creation keeps its handlers from being added twice.
    if (!view_) {
        loadOk_ = false;
        R().pageOpen = true;
        view_ = sceneObject()->AddComponent<engine::android::WebViewObject>();
        Subscribe();
    }
    std::array<float, 4> b = R().border;
    if (R().borderSet) {
        GameLogger::Log("重设边界:" + F(b[0]) + "," + F(b[1]) + "," + F(b[2]) + "," + F(b[3]));
    } else {
        b = {kDefaultBorder[0], kDefaultBorder[1], kDefaultBorder[2], kDefaultBorder[3]};
    }
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Scales the 1280 x 720 design by the smaller of the two screen ratios. At 2340 x 1080 the
    // screen is wider than 16:9, so s is 1080 / 720 = 1.5.
    const float s = w / h <= 1.7777778f ? w / 1280.0f : h / 720.0f;
    for (float& v : b) v *= s;
    // Turns distances from the centre into insets from the edges. At 2340 x 1080 the default top
    // 300 becomes 450 and the inset 540 - 450 = 90; left is 1170 - 615 = 555. A distance beyond
    // half the screen gives a negative inset.
    const int top = static_cast<int>(h * 0.5f - b[0]);
    const int left = static_cast<int>(w * 0.5f - b[1]);
    const int bottom = static_cast<int>(h * 0.5f - b[2]);
    const int right = static_cast<int>(w * 0.5f - b[3]);
    GameLogger::Log("InitWebView w:" + F(w) + " h:" + F(h));
    GameLogger::Log("t:" + F(b[0]) + " l:" + F(b[1]) + " b:" + F(b[2]) + " r:" + F(b[3]));
    view_->UpdateInsets(top, left, bottom, right);
    view_->SetUrl(url);
    view_->Load();
    view_->SetShowSpinnerWhileLoading(false);
    view_->Show();
}

void UniWebRoot::Close() {
    GameLogger::Log("UniWebRoot._closeUrl!!!");
    if (!R().pageOpen) return;
    // Cleared before onPageClosed runs, so a close requested from inside that callback returns at
    // once and the callback is not repeated.
    R().pageOpen = false;
    loadOk_ = false;
    if (onPageClosed) onPageClosed();
    if (auto* view = view_.Get()) {
        // Needs view_ to be still set, and comes before Hide and Destroy so that these cannot call
        // back into the handlers.
        Unsubscribe();
        view->Hide();
        engine::Destroy(view);
        view_ = nullptr;
    }
}

// The ids returned by Add are kept because Unsubscribe removes the handlers by them. The
// should-close hook is a single function slot, so it is assigned and later cleared instead.
void UniWebRoot::Subscribe() {
    auto* view = view_.Get();
    subLoad_ = view->OnLoadComplete.Add([this](engine::android::WebViewObject* v, bool ok,
                                               const std::string& e) { OnLoadComplete(v, ok, e); });
    subMessage_ = view->OnReceivedMessage.Add(
        [this](engine::android::WebViewObject* v, const engine::android::WebViewMessage& m) {
            OnReceivedMessage(v, m);
        });
    view->OnWebViewShouldClose = [this](engine::android::WebViewObject* v) {
        return OnWebViewShouldClose(v);
    };
    subEval_ =
        view->OnEvalJavaScriptFinished.Add([](engine::android::WebViewObject*, const std::string& text) {
            GameLogger::Log("UniWebRoot.OnEvalJavaScriptFinished js result: " + text);
        });
}

void UniWebRoot::Unsubscribe() {
    auto* view = view_.Get();
    view->OnLoadComplete.Remove(subLoad_);
    view->OnReceivedMessage.Remove(subMessage_);
    view->OnEvalJavaScriptFinished.Remove(subEval_);
    view->OnWebViewShouldClose = nullptr;
}

void UniWebRoot::OnLoadComplete(engine::android::WebViewObject* view, bool ok, const std::string& error) {
    GameLogger::Log("UniWebRoot.OnLoadComplete!!");
    if (!ok) {
        GameLogger::Log("Something wrong in webview loading: " + error);
        // Leaves loadOk_ as it was, so a first load that fails keeps RefreshUrl from reloading.
        return;
    }
    loadOk_ = true;
    view->Show();
}

void UniWebRoot::OnReceivedMessage(engine::android::WebViewObject*,
                                   const engine::android::WebViewMessage& m) {
    GameLogger::Log("UniWebRoot.OnReceivedMessage!!!");
    GameLogger::Log(m.rawMessage);
    // Lets the page close itself; messages with another path are only logged.
    if (m.path == "close") {
        GameLogger::Log("UniWebRoot.OnReceivedMessage close");
        Close();
    }
}

bool UniWebRoot::OnWebViewShouldClose(engine::android::WebViewObject* view) {
    GameLogger::Log("UniWebRoot.OnWebViewShouldClose!");
    // Which view asked is read before the close forgets it.
    const bool current = view == view_.Get();
    // The page is closed whichever view asked; the result only says whether it was the one held
    // here.
    Close();
    return current;
}

}  // namespace client
