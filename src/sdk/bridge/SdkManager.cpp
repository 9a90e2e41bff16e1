#include "sdk/bridge/SdkManager.h"

#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"

namespace client::OrbSdk {

namespace {
std::unique_ptr<SdkManager> g_manager;
bool g_initialised = false;
}  // namespace

SdkLoginService* SdkFacade::login = nullptr;
ISdkUserInfoService* SdkFacade::userInfo = nullptr;
ISdkShareService* SdkFacade::share = nullptr;
ISdkPayService* SdkFacade::payment = nullptr;
ISdkLocationService* SdkFacade::location = nullptr;

void SdkManager::Init() {
    engine::DontDestroyOnLoad(engine::SceneObject::Create("OrbSdk"));
    facebook_ = &FacebookLogin::instance();
    line_ = &LineLogin::instance();
    login_ = std::make_unique<SdkLoginService>(facebook_, line_);
    userInfo_ = std::make_unique<SdkUserInfoService>();
    share_ = std::make_unique<SdkStubService>();
    pay_ = std::make_unique<SdkPayService>();
    if (IGooglePay* google = GooglePayAndroid::instance()) {
        GameLogger::Log("google pay init");
        pay_->SetGooglePay(google);
    }
    if (IKiripPay* kirip = KiripPayAndroid::instance()) {
        GameLogger::Log("kirip pay init");
        pay_->SetKiripPay(kirip);
    }
    GameLogger::Log("set pay done");
    SdkUserInfoService* info = userInfo_.get();
    login_->LoginFinished.Add([info](const ISdkLoginResult& r) { info->OnLoginFinished(r); });
    login_->AutoLoginFinished.Add([info](const ISdkLoginResult& r) { info->OnLoginFinished(r); });
    login_->LoggedOut.Add([info] { info->OnLoggedOut(); });
    GameLogger::Log("OrbSdkManager.Init done");
}

void SdkFacade::Init() {
    if (g_initialised) return;
    g_manager = std::make_unique<SdkManager>();
    g_manager->Init();
    login = g_manager->loginService();
    userInfo = g_manager->userInfoService();
    share = g_manager->shareService();
    payment = g_manager->payService();
    location = nullptr;
    g_initialised = true;
}

bool SdkFacade::initialised() {
    return g_initialised;
}

SdkManager* SdkFacade::manager() {
    return g_manager.get();
}

void SdkFacade::ResetForTest() {
    g_initialised = false;
    g_manager.reset();
    login = nullptr;
    userInfo = nullptr;
    share = nullptr;
    payment = nullptr;
    location = nullptr;
}

}  // namespace client::OrbSdk
