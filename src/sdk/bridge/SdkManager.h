#pragma once

#include <memory>

#include "sdk/bridge/SdkLoginService.h"
#include "sdk/bridge/SdkPay.h"
#include "sdk/bridge/SdkServices.h"

namespace client::OrbSdk {

// Builds the SDK's services once: the social logins, the login and
// user-info services, the share stub and the two payment routes.
class SdkManager {
public:
    void Init();

    SdkLoginService* loginService() { return login_.get(); }
    SdkUserInfoService* userInfoService() { return userInfo_.get(); }
    SdkPayService* payService() { return pay_.get(); }
    ISdkShareService* shareService() { return share_.get(); }

private:
    IFacebookLogin* facebook_ = nullptr;
    ILineLogin* line_ = nullptr;
    std::unique_ptr<SdkLoginService> login_;
    std::unique_ptr<SdkUserInfoService> userInfo_;
    std::unique_ptr<SdkStubService> share_;
    std::unique_ptr<SdkPayService> pay_;
};

// The SDK's services, filled once by Init.
class SdkFacade {
public:
    static void Init();
    static bool initialised();
    static SdkLoginService* login;
    static ISdkUserInfoService* userInfo;
    static ISdkShareService* share;
    static ISdkPayService* payment;
    static ISdkLocationService* location;
    static SdkManager* manager();
    static void ResetForTest();
};

}  // namespace client::OrbSdk
