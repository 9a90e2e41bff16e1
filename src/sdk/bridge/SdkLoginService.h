#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "sdk/bridge/FacebookLogin.h"
#include "sdk/bridge/SdkServices.h"

namespace client::OrbSdk {

// A list of listeners with handles.
template <class... A>
class SdkEvent {
public:
    using Fn = std::function<void(A...)>;
    int Add(Fn fn) {
        fns_[++next_] = std::move(fn);
        return next_;
    }
    void Remove(int id) { fns_.erase(id); }
    size_t Count() const { return fns_.size(); }
    // Every listener runs; the first exception is rethrown after the last.
    void Raise(A... args) {
        auto copy = fns_;
        std::exception_ptr first;
        for (auto& [id, fn] : copy) {
            try {
                fn(args...);
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        if (first) std::rethrow_exception(first);
    }

private:
    std::map<int, Fn> fns_;
    int next_ = 0;
};

// Picks the social login by type and keeps the current one.
class SdkLoginService : public ISdkLoginService {
public:
    SdkLoginService(IFacebookLogin* facebook, ILineLogin* line) : facebook_(facebook), line_(line) {}

    bool LocalAutoLogin(std::function<void(const ISdkLoginResult&, std::int32_t)>) override { return false; }
    void Login(ISdkLoginParams* params, LoginType type, LoginDone done) override;
    void RefreshLogin(ISdkLoginParams*, LoginType, LoginDone) override {}
    LoginType CurrentLoginType() const override { return current_; }
    bool IsInstalled(LoginType) const override { return false; }
    void Logout() override;
    void OpenSdkUpdate(std::function<void(bool, std::int32_t)> done, const std::string& url) override;

    // The SDK's update page: the address, or the official site for none,
    // opened through the platform SDK manager.
    static void OpenUpdatePage(const std::string& url);

    // The wrapper's own token refresh of the type, answered once.
    void RefreshToken(LoginType type, LoginDone done);

    SdkEvent<const ISdkLoginResult&> LoginFinished;
    SdkEvent<const ISdkLoginResult&> AutoLoginFinished;
    SdkEvent<> LoggedOut;

private:
    void OnFinish(const char* logLine, LoginType type, const ISdkLoginResult& result, const LoginDone& done);

    IFacebookLogin* facebook_;
    ILineLogin* line_;
    LoginType current_ = LoginType::None;
};

// Remembers the logged-in identity.
class SdkUserInfoService : public ISdkUserInfoService {
public:
    SdkUserRecord& UserRecord() override;
    const std::optional<std::string>& openId() const override { return openId_; }
    const std::optional<std::string>& token() const override { return token_; }
    void QueryMyInfo(GamePlatform, std::function<void(bool, const SdkUserRecord*)> done) override {
        if (done) done(false, nullptr);
    }
    void QueryFriends(GamePlatform, std::function<void(bool, const std::vector<SdkUserRecord>&)>) override {}

    void OnLoginFinished(const ISdkLoginResult& result);
    void OnLoggedOut();
    void OnLocation(const ISdkLocationResult* result);

private:
    std::optional<SdkUserRecord> record_;
    std::optional<std::string> openId_, token_;
};

// The share service of this platform: it shares nothing.
class SdkStubService : public ISdkShareService {
public:
    void Share(std::int32_t, const std::string&, const std::string&, const std::string&,
               const std::vector<std::uint8_t>&, ShareDone) override {}
};

}  // namespace client::OrbSdk
