#pragma once

#include <functional>
#include <optional>
#include <string>

#include "sdk/bridge/SdkServices.h"

namespace client {

// A social login's answer: code 0 success, 1 error, 2 cancelled by the user.
struct FacebookLoginResult : OrbSdk::ISdkLoginResult {
    std::string playerId, playerSSign;
    std::int32_t playerLevel = 0;
    // Four lines for the log; no token.
    std::string ToString() const;
};
using LineLoginResult = FacebookLoginResult;

using SocialLoginDone = std::function<void(const FacebookLoginResult&)>;

class IFacebookLogin {
public:
    virtual ~IFacebookLogin() = default;
    virtual void Init() = 0;
    virtual void Login(OrbSdk::ISdkLoginParams* params, SocialLoginDone done) = 0;
    virtual void Logout() = 0;
    // The session's own token refresh; answers once.
    virtual void RefreshToken(SocialLoginDone done) = 0;
};
using ILineLogin = IFacebookLogin;

// The Facebook login wrapper (one shared instance, set up on first use), and
// the deferred app link that the install came from, kept once per
// installation under the preference "install_ref".
class FacebookLogin : public IFacebookLogin {
public:
    static constexpr const char* kInstallRefKey = "install_ref";

    static FacebookLogin& instance();

    // The app's own link scheme (without "://").
    void SetAppUrlScheme(std::string scheme) { scheme_ = std::move(scheme); }
    const std::string& appUrlScheme() const { return scheme_; }

    void Init() override;
    void Login(OrbSdk::ISdkLoginParams* params, SocialLoginDone done) override;
    void Logout() override;
    void RefreshToken(SocialLoginDone done) override;

    // The SDK's answer to the deferred app link query: the target link, or
    // none. Keeps the text after "<scheme>://" and stores it under
    // "install_ref" when that key is absent and the text is not empty.
    void OnDeferredAppLink(const std::optional<std::string>& targetUrl);
    // The text after the scheme of the last link received, or none.
    const std::optional<std::string>& deferredLink() const { return deferredLink_; }

    static void ResetForTest();

private:
    // The session's refresh; a failed one logs in again when asked to.
    void Refresh(SocialLoginDone done, bool logInOnFailure);
    void LogIn(SocialLoginDone done);
    void OnLoginAnswer(const std::optional<std::string>& error, bool cancelled, const SocialLoginDone& done);

    std::string scheme_;
    std::optional<std::string> deferredLink_;
    bool inited_ = false;
};

// The LINE login wrapper (one shared instance, set up on first use).
class LineLogin : public ILineLogin {
public:
    static LineLogin& instance();
    void Init() override;
    void Login(OrbSdk::ISdkLoginParams* params, SocialLoginDone done) override;
    void Logout() override;
    void RefreshToken(SocialLoginDone done) override;
    static void ResetForTest();

private:
    void Refresh(SocialLoginDone done, bool logInOnFailure);
    void LogIn(SocialLoginDone done);
    bool inited_ = false;
};

}  // namespace client
