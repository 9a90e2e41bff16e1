#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::android {

// The social login SDKs of the phone, emulated from the Java side's profile
// ("facebook", "line"). Answers come a few frames later on the main thread;
// sessions live in memory only.

struct FacebookAccessToken {
    std::string userId;
    std::string tokenString;
    std::int64_t expiresAtMs = 0;  // Unix time in milliseconds
};

// A login, refresh or share answer: an error text, or cancelled, or done.
struct FacebookAnswer {
    std::optional<std::string> error;
    bool cancelled = false;
    std::string rawResult;
};

struct FacebookAppLink {
    std::string targetUrl;
    std::string ToString() const { return "{\"target_url\":\"" + targetUrl + "\"}"; }
};

class FacebookSdk {
public:
    using Done = std::function<void(const FacebookAnswer&)>;

    static void Init(std::function<void()> onInitComplete);
    static bool IsInitialized();
    static std::string AppId();
    // The token of the session, when one is logged in.
    static std::optional<FacebookAccessToken> CurrentAccessToken();
    static void RefreshCurrentAccessToken(Done done);
    static void LogInWithReadPermissions(const std::vector<std::string>& permissions, Done done);
    static void LogOut();
    // The deferred app link of the install ("facebook.appLink"), or none.
    static void FetchDeferredAppLinkData(std::function<void(const std::optional<FacebookAppLink>&)> done);
    static void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                          const std::string& linkCaption, const std::string& linkDescription,
                          const std::string& picture, const std::string& mediaSource, Done done);

    static int loginCalls();
    static int logoutCalls();
    static void Reset();
};

struct LineAnswer {
    bool ok = false;
    std::string errorMessage;
    std::string accessToken;  // refresh and login answers
    std::string userId;       // profile and login answers
};

class LineSdk {
public:
    using Done = std::function<void(const LineAnswer&)>;

    static void Setup(const std::string& channelId, const std::string& universalLink);
    static const std::string& channelId();
    static void RefreshAccessToken(Done done);
    static void GetProfile(Done done);
    static void Login(const std::vector<std::string>& scopes, Done done);
    static void Logout(Done done);

    static int logoutCalls();
    static void Reset();
};

}  // namespace engine::android
