#include "engine/android/SocialSdks.h"

#include "engine/android/JavaSide.h"
#include "engine/runtime/DateTime.h"

namespace engine::android {

namespace {

struct FbState {
    bool initialized = false;
    std::optional<FacebookAccessToken> token;
    int loginCalls = 0, logoutCalls = 0;
};
FbState& Fb() {
    static FbState s;
    return s;
}

struct LineState {
    std::string channelId;
    bool loggedIn = false;
    int logoutCalls = 0;
};
LineState& Line() {
    static LineState s;
    return s;
}

int FbFrames() {
    return static_cast<int>(JavaSide::Int("facebook", "frames", 2));
}
int LineFrames() {
    return static_cast<int>(JavaSide::Int("line", "frames", 2));
}

// An outcome of the profile: "success", "cancel" or "error" ("error" when
// the section is absent, as a phone without the app answers).
std::string Outcome(const std::string& section, const std::string& key) {
    if (!JavaSide::HasSection(section)) return "error";
    return JavaSide::Text(section, key, "success");
}

FacebookAnswer FbAnswer(const std::string& outcome) {
    FacebookAnswer a;
    if (outcome == "cancel") {
        a.cancelled = true;
        a.rawResult = "{\"cancelled\":true}";
    } else if (outcome == "error") {
        a.error = JavaSide::Text("facebook", "error", "Facebook SDK unavailable");
        a.rawResult = "{\"error\":\"" + *a.error + "\"}";
    } else {
        a.rawResult = "{\"access_token\":\"***\"}";
    }
    return a;
}

}  // namespace

void FacebookSdk::Init(std::function<void()> onInitComplete) {
    JavaSide::Later(FbFrames(), [onInitComplete] {
        Fb().initialized = JavaSide::HasSection("facebook");
        if (onInitComplete) onInitComplete();
    });
}

bool FacebookSdk::IsInitialized() {
    return Fb().initialized;
}

std::string FacebookSdk::AppId() {
    return JavaSide::Text("facebook", "appId");
}

std::optional<FacebookAccessToken> FacebookSdk::CurrentAccessToken() {
    return Fb().token;
}

void FacebookSdk::RefreshCurrentAccessToken(Done done) {
    JavaSide::Later(FbFrames(), [done] {
        FacebookAnswer a;
        if (!Fb().token) a.error = "no current access token";
        else
            Fb().token->expiresAtMs = UnixMillisecondsNow() + 3600 * 1000;
        if (done) done(a);
    });
}

void FacebookSdk::LogInWithReadPermissions(const std::vector<std::string>&, Done done) {
    ++Fb().loginCalls;
    JavaSide::Later(FbFrames(), [done] {
        const std::string outcome = Outcome("facebook", "login");
        FacebookAnswer a = FbAnswer(outcome);
        if (outcome == "success")
            Fb().token = FacebookAccessToken{JavaSide::Text("facebook", "userId", "fb-user"),
                                             JavaSide::Text("facebook", "token", "fb-token"),
                                             UnixMillisecondsNow() + 3600 * 1000};
        if (done) done(a);
    });
}

void FacebookSdk::LogOut() {
    ++Fb().logoutCalls;
    Fb().token.reset();
}

void FacebookSdk::FetchDeferredAppLinkData(std::function<void(const std::optional<FacebookAppLink>&)> done) {
    JavaSide::Later(FbFrames(), [done] {
        const std::string link = JavaSide::Text("facebook", "appLink");
        if (!done) return;
        if (link.empty()) done(std::nullopt);
        else
            done(FacebookAppLink{link});
    });
}

void FacebookSdk::FeedShare(const std::string&, const std::string&, const std::string&, const std::string&,
                            const std::string&, const std::string&, const std::string&, Done done) {
    JavaSide::Later(FbFrames(), [done] {
        if (done) done(FbAnswer(Outcome("facebook", "share")));
    });
}

int FacebookSdk::loginCalls() {
    return Fb().loginCalls;
}
int FacebookSdk::logoutCalls() {
    return Fb().logoutCalls;
}
void FacebookSdk::Reset() {
    Fb() = FbState{};
}

void LineSdk::Setup(const std::string& channelId, const std::string&) {
    Line().channelId = channelId;
}

const std::string& LineSdk::channelId() {
    return Line().channelId;
}

void LineSdk::RefreshAccessToken(Done done) {
    JavaSide::Later(LineFrames(), [done] {
        LineAnswer a;
        a.ok = Outcome("line", "refresh") == "success";
        if (a.ok) a.accessToken = JavaSide::Text("line", "token", "line-token");
        else
            a.errorMessage = JavaSide::Text("line", "error");
        if (done) done(a);
    });
}

void LineSdk::GetProfile(Done done) {
    JavaSide::Later(LineFrames(), [done] {
        LineAnswer a;
        a.ok = Outcome("line", "profile") == "success";
        if (a.ok) a.userId = JavaSide::Text("line", "userId", "line-user");
        else
            a.errorMessage = JavaSide::Text("line", "error");
        if (done) done(a);
    });
}

void LineSdk::Login(const std::vector<std::string>&, Done done) {
    JavaSide::Later(LineFrames(), [done] {
        LineAnswer a;
        a.ok = Outcome("line", "login") == "success";
        if (a.ok) {
            Line().loggedIn = true;
            a.accessToken = JavaSide::Text("line", "token", "line-token");
            a.userId = JavaSide::Text("line", "userId", "line-user");
        } else {
            a.errorMessage = JavaSide::Text("line", "error");
        }
        if (done) done(a);
    });
}

void LineSdk::Logout(Done done) {
    ++Line().logoutCalls;
    Line().loggedIn = false;
    JavaSide::Later(0, [done] {
        LineAnswer a;
        a.ok = true;
        if (done) done(a);
    });
}

int LineSdk::logoutCalls() {
    return Line().logoutCalls;
}
void LineSdk::Reset() {
    Line() = LineState{};
}

}  // namespace engine::android
