#include "engine/android/JavaSide.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/android/JavaClass.h"
#include "engine/android/SocialSdks.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Base64.h"

namespace engine::android {

namespace {

using nlohmann::json;

constexpr const char* kBridgeClass = "com.kelvora.orbsdk.OrbSdkApi";
constexpr const char* kMiscClass = "com.kelvora.orbsdk.AppMiscHelper";
constexpr const char* kMsaClass = "com.kelvora.orbsdk.MsaSdkHelper";
constexpr const char* kPermissionClass = "com.kelvora.orbsdk.OrbSdkPermissionHelper";
constexpr const char* kPayToolClass = "com.android.trivialdrivesample.util.PayTool";

struct State {
    bool loaded = false;
    json profile = json::object();
    std::vector<JavaCall> calls;
    std::vector<JavaIntent> intents;
    std::string receiver;       // the bridge's receiver object
    std::string payReceiver;    // the pay tool's receiver object
};

State& S() {
    static State s;
    return s;
}
std::mutex g_callsMutex;

// The checks of a profile: the first key that does not fit, as "a.b.c".
struct ProfileError {
    std::string key, what;
};

void Expect(bool ok, const std::string& key, const std::string& what) {
    if (!ok) throw ProfileError{key, what};
}

void CheckAnswer(const json& v, const std::string& key) {
    if (v.is_object()) {
        Expect(v.size() == 1 && v.contains("throw") && v["throw"].is_string(), key,
               "an answer object must be {\"throw\": text}");
        return;
    }
    Expect(v.is_string() || v.is_boolean() || v.is_number_integer() || v.is_null(), key,
           "a text, an integer, a boolean or {\"throw\": text} expected");
}

void CheckKinds(const json& section, const std::string& name,
                const std::map<std::string, json::value_t>& kinds) {
    Expect(section.is_object(), name, "an object expected");
    for (auto it = section.begin(); it != section.end(); ++it) {
        const std::string key = name + "." + it.key();
        auto k = kinds.find(it.key());
        Expect(k != kinds.end(), key, "unknown key");
        const json& v = it.value();
        switch (k->second) {
            case json::value_t::string: Expect(v.is_string(), key, "a text expected"); break;
            case json::value_t::boolean: Expect(v.is_boolean(), key, "a boolean expected"); break;
            case json::value_t::number_integer:
                Expect(v.is_number_integer() && v.get<std::int64_t>() >= 0, key, "a count expected");
                break;
            case json::value_t::array: Expect(v.is_array(), key, "a list expected"); break;
            case json::value_t::object: Expect(v.is_object(), key, "an object expected"); break;
            default: break;
        }
    }
}

void CheckOutcome(const json& section, const std::string& name, const char* key) {
    if (!section.contains(key)) return;
    const std::string v = section[key].get<std::string>();
    Expect(v == "success" || v == "cancel" || v == "error", name + "." + key,
           "\"success\", \"cancel\" or \"error\" expected");
}

void CheckProfile(const json& p) {
    using T = json::value_t;
    Expect(p.is_object(), "(root)", "a JSON object expected");
    for (auto it = p.begin(); it != p.end(); ++it) {
        const std::string& k = it.key();
        const json& v = it.value();
        if (k == "classes") {
            Expect(v.is_object(), k, "an object of classes expected");
            for (auto c = v.begin(); c != v.end(); ++c) {
                Expect(c.value().is_object(), k + "." + c.key(), "an object of methods expected");
                for (auto m = c.value().begin(); m != c.value().end(); ++m)
                    CheckAnswer(m.value(), k + "." + c.key() + "." + m.key());
            }
        } else if (k == "oaid") {
            CheckKinds(v, k, {{"value", T::string}, {"frames", T::number_integer}});
        } else if (k == "permissions") {
            CheckKinds(v, k, {{"granted", T::array}, {"never", T::array}, {"res", T::number_integer},
                              {"frames", T::number_integer}});
        } else if (k == "payTool") {
            CheckKinds(v, k, {{"ready", T::boolean}, {"frames", T::number_integer}, {"states", T::object},
                              {"defaultState", T::number_integer}});
            if (v.contains("states"))
                for (auto s = v["states"].begin(); s != v["states"].end(); ++s)
                    Expect(s.value().is_number_integer(), k + ".states." + s.key(), "an integer state expected");
        } else if (k == "facebook") {
            CheckKinds(v, k, {{"login", T::string}, {"error", T::string}, {"userId", T::string},
                              {"token", T::string}, {"frames", T::number_integer}, {"appLink", T::string},
                              {"share", T::string}, {"appId", T::string}});
            CheckOutcome(v, k, "login");
            CheckOutcome(v, k, "share");
        } else if (k == "line") {
            CheckKinds(v, k, {{"refresh", T::string}, {"profile", T::string}, {"login", T::string},
                              {"error", T::string}, {"userId", T::string}, {"token", T::string},
                              {"frames", T::number_integer}});
            CheckOutcome(v, k, "refresh");
            CheckOutcome(v, k, "profile");
            CheckOutcome(v, k, "login");
        } else if (k == "lineIntent") {
            CheckKinds(v, k, {{"throw", T::string}});
        } else if (k == "netSpeed") {
            CheckKinds(v, k, {{"reports", T::array}, {"everyFrames", T::number_integer}});
            for (size_t i = 0; i < v.value("reports", json::array()).size(); ++i)
                Expect(v["reports"][i].is_string(), k + ".reports." + std::to_string(i), "a text expected");
        } else if (k == "network") {
            CheckKinds(v, k, {{"reachability", T::string}, {"interfaces", T::array}});
            if (v.contains("reachability")) {
                const std::string r = v["reachability"];
                Expect(r == "wifi" || r == "carrier" || r == "none", k + ".reachability",
                       "\"wifi\", \"carrier\" or \"none\" expected");
            }
            if (v.contains("interfaces")) {
                for (size_t i = 0; i < v["interfaces"].size(); ++i) {
                    const std::string key = k + ".interfaces." + std::to_string(i);
                    CheckKinds(v["interfaces"][i], key,
                               {{"name", T::string}, {"ipv4", T::boolean}, {"addresses", T::array}});
                    const json& addrs = v["interfaces"][i].value("addresses", json::array());
                    for (size_t a = 0; a < addrs.size(); ++a)
                        CheckKinds(addrs[a], key + ".addresses." + std::to_string(a),
                                   {{"family", T::string}, {"address", T::string}});
                }
            }
        } else if (k == "webView") {
            CheckKinds(v, k, {{"closeAfterFrames", T::number_integer}});
        } else {
            Expect(false, k, "unknown key");
        }
    }
}

void ApplyNetwork(const json& p) {
    if (!p.contains("network")) return;
    const json& n = p["network"];
    if (n.contains("reachability")) {
        const std::string r = n["reachability"];
        Application::SetInternetReachability(r == "wifi"    ? NetworkReachability::ReachableViaLocalAreaNetwork
                                             : r == "carrier" ? NetworkReachability::ReachableViaCarrierDataNetwork
                                                              : NetworkReachability::NotReachable);
    }
    if (n.contains("interfaces")) {
        std::vector<NetworkInterfaceInfo> list;
        for (const json& i : n["interfaces"]) {
            NetworkInterfaceInfo info;
            info.name = i.value("name", "");
            info.supportsIPv4 = i.value("ipv4", true);
            for (const json& a : i.value("addresses", json::array()))
                info.unicastAddresses.push_back({a.value("family", ""), a.value("address", "")});
            list.push_back(std::move(info));
        }
        Application::SetNetworkInterfaces(std::move(list));
    }
}

const json* Section(const std::string& name) {
    const json& p = S().profile;
    auto it = p.find(name);
    return it == p.end() ? nullptr : &*it;
}

int Frames(const std::string& section, int def = 2) {
    return static_cast<int>(JavaSide::Int(section, "frames", def));
}

std::string ArgText(const JavaValue& v) {
    struct V {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(const std::string& s) const { return s; }
        std::string operator()(std::int32_t n) const { return std::to_string(n); }
        std::string operator()(std::int64_t n) const { return std::to_string(n); }
        std::string operator()(bool b) const { return b ? "true" : "false"; }
    };
    return std::visit(V{}, v);
}

void ToBridge(const json& message, int frames) {
    if (S().receiver.empty()) {
        Console::LogWarning("JavaSide: no receiver for the SDK message (ApiInit was not called)");
        return;
    }
    JavaSide::SendMessage(S().receiver, "OnSdkMessage", message.dump(), frames);
}

JavaValue Default(int expected) {
    switch (expected) {
        case 1: return std::string();
        case 2: return std::int32_t{0};
        case 3: return std::int64_t{0};
        case 4: return false;
        default: return std::monostate{};
    }
}

// What the app's classes do beyond answering.
std::optional<JavaValue> Behave(const std::string& cls, const std::string& method,
                                const std::vector<JavaValue>& args) {
    auto arg = [&](size_t i) { return i < args.size() ? ArgText(args[i]) : std::string(); };
    if (cls == kBridgeClass && method == "ApiInit") {
        S().receiver = arg(0);
        return JavaValue{};
    }
    if (cls == kMiscClass && method == "CreateDirectory") {
        std::error_code ec;
        if (arg(0).empty()) throw JavaException("java.lang.IllegalArgumentException: empty path");
        std::filesystem::create_directories(arg(0), ec);
        if (ec || !std::filesystem::is_directory(arg(0), ec))
            throw JavaException("java.io.IOException: cannot create " + arg(0) +
                                (ec ? ": " + ec.message() : std::string(": not a folder")));
        return JavaValue(true);
    }
    if (cls == kMiscClass && method == "CheckPermission") {
        for (const std::string& p : JavaSide::Texts("permissions", "granted"))
            if (p == arg(0)) return JavaValue(true);
        return JavaValue(false);
    }
    if (cls == kMiscClass && method == "RequestPermission") {
        // (cbid, name): the answer comes some frames later with the cbid.
        bool granted = false;
        for (const std::string& p : JavaSide::Texts("permissions", "granted")) granted = granted || p == arg(1);
        std::int64_t cbid = 0;
        if (!args.empty() && std::holds_alternative<std::int32_t>(args[0])) cbid = std::get<std::int32_t>(args[0]);
        ToBridge({{"orbsdkfuncid", 9}, {"orbsdkcbid", cbid}, {"permission", arg(1)}, {"granted", granted}},
                 Frames("permissions"));
        return JavaValue{};
    }
    if (cls == kPermissionClass && method == "RequestPermissions") {
        // (names joined by ";", cbid): each name granted, never to be asked
        // again, or denied, as the profile says; "res" other than 0 is a
        // failed request without lists.
        auto listed = [](const char* key, const std::string& name) {
            for (const std::string& p : JavaSide::Texts("permissions", key))
                if (p == name) return true;
            return false;
        };
        std::int64_t cbid = 0;
        if (args.size() > 1 && std::holds_alternative<std::int32_t>(args[1])) cbid = std::get<std::int32_t>(args[1]);
        json reply = {{"orbsdkfuncid", 9}, {"orbsdkcbid", cbid}, {"res", JavaSide::Int("permissions", "res", 0)}};
        if (reply["res"] == 0) {
            json names = json::array(), states = json::array();
            const std::string joined = arg(0);
            for (size_t from = 0;;) {
                const size_t at = joined.find(';', from);
                const std::string name = joined.substr(from, at == std::string::npos ? std::string::npos : at - from);
                names.push_back(name);
                states.push_back(listed("granted", name) ? 0 : listed("never", name) ? 2 : 1);
                if (at == std::string::npos) break;
                from = at + 1;
            }
            reply["permissions"] = names;
            reply["states"] = states;
        }
        ToBridge(reply, Frames("permissions"));
        return JavaValue{};
    }
    if (cls == kMsaClass && method == "GetOAID") {
        ToBridge({{"orbsdkfuncid", 42}, {"orbsdkcbid", -1}, {"oaid", JavaSide::Text("oaid", "value")}},
                 Frames("oaid", 3));
        return JavaValue{};
    }
    if (cls == kPayToolClass && method == "InitPayTool") {
        S().payReceiver = arg(1);
        JavaSide::SendMessage(arg(1), "PayInitCallBack", JavaSide::Bool("payTool", "ready", true) ? "1" : "0",
                              Frames("payTool"));
        return JavaValue{};
    }
    if (cls == kPayToolClass && method == "BugProduct") {
        // (product id, order id): the store's purchase answer for the order.
        std::int64_t state = JavaSide::Int("payTool", "defaultState", 0);
        if (const json* pay = Section("payTool"); pay && pay->contains("states")) {
            auto it = (*pay)["states"].find(arg(0));
            if (it != (*pay)["states"].end()) state = it->get<std::int64_t>();
        }
        const std::string receipt = "receipt:" + arg(0) + ":" + arg(1);
        const std::string sign = Base64Encode(ToBytes(receipt));
        json order = {{"state", std::to_string(state)}, {"OrderID", arg(1)}, {"SignData", sign}};
        const std::string target = S().payReceiver.empty() ? "GooglePayAndroid" : S().payReceiver;
        JavaSide::SendMessage(target, "OrderMessage", order.dump(), Frames("payTool"));
        return JavaValue{};
    }
    if (method == "_InitNetSpeedTimer") {
        const std::string target = arg(0);
        const int every = static_cast<int>(JavaSide::Int("netSpeed", "everyFrames", 60));
        int n = 0;
        for (const std::string& r : JavaSide::Texts("netSpeed", "reports"))
            JavaSide::SendMessage(target, "OnNetSpeed", r, every * ++n);
        return JavaValue{};
    }
    return std::nullopt;
}

void Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    SceneObject* target = Scene::Find(objectName);
    if (!target) {
        Console::LogWarning("JavaSide: no scene object \"" + objectName + "\" for " + method + "; dropped");
        return;
    }
    for (Component* c : target->GetComponents()) {
        if (auto* r = dynamic_cast<IJavaMessageReceiver*>(c); r && r->OnJavaMessage(method, text)) return;
    }
    Console::LogWarning("JavaSide: \"" + objectName + "\" has no method " + method + "; dropped");
}

}  // namespace

std::string JavaCall::Arg(size_t i) const {
    return i < args.size() ? ArgText(args[i]) : std::string();
}

bool JavaSide::LoadProfileFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Reset();
        Console::LogError("AndroidProfile: cannot read " + path);
        return false;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return LoadProfileText(ss.str(), path);
}

bool JavaSide::LoadProfileText(const std::string& text, const std::string& source) {
    Reset();
    json p;
    try {
        p = json::parse(text);
        CheckProfile(p);
    } catch (const json::exception& e) {
        Console::LogError("AndroidProfile: " + source + ": not JSON: " + e.what());
        return false;
    } catch (const ProfileError& e) {
        Console::LogError("AndroidProfile: " + source + ": key \"" + e.key + "\": " + e.what);
        return false;
    }
    S().profile = std::move(p);
    S().loaded = true;
    ApplyNetwork(S().profile);
    return true;
}

void JavaSide::Reset() {
    {
        std::lock_guard lock(g_callsMutex);
        S() = State{};
    }
    FacebookSdk::Reset();
    LineSdk::Reset();
}

bool JavaSide::HasProfile() {
    return S().loaded;
}

bool JavaSide::HasClass(const std::string& className) {
    const json* classes = Section("classes");
    return classes && classes->contains(className);
}

JavaValue JavaSide::CallStatic(const std::string& cls, const std::string& method, const std::vector<JavaValue>& args,
                               int expected) {
    {
        std::lock_guard lock(g_callsMutex);
        S().calls.push_back({cls, method, args});
    }
    const json& methods = (*Section("classes"))[cls];
    auto it = methods.find(method);
    if (it != methods.end() && it->is_object())
        throw JavaException(it->at("throw").get<std::string>());
    if (it != methods.end() && !it->is_null()) {
        const json& a = *it;
        auto mismatch = [&] {
            return JavaException("java.lang.ClassCastException: " + cls + "." + method + " answers " + a.dump());
        };
        switch (expected) {
            case 1:
                if (!a.is_string()) throw mismatch();
                return a.get<std::string>();
            case 2:
                if (!a.is_number_integer()) throw mismatch();
                return static_cast<std::int32_t>(a.get<std::int64_t>());
            case 3:
                if (!a.is_number_integer()) throw mismatch();
                return a.get<std::int64_t>();
            case 4:
                if (!a.is_boolean()) throw mismatch();
                return a.get<bool>();
            default: return std::monostate{};
        }
    }
    if (auto v = Behave(cls, method, args)) {
        if (expected == 0 || static_cast<int>(v->index()) == expected) return *v;
        if (std::holds_alternative<std::monostate>(*v)) return Default(expected);
        return *v;
    }
    return Default(expected);
}

std::vector<JavaCall> JavaSide::Calls() {
    std::lock_guard lock(g_callsMutex);
    return S().calls;
}

int JavaSide::CallCount(const std::string& cls, const std::string& method) {
    std::lock_guard lock(g_callsMutex);
    int n = 0;
    for (const auto& c : S().calls) n += c.className == cls && c.method == method;
    return n;
}

void JavaSide::ClearCalls() {
    std::lock_guard lock(g_callsMutex);
    S().calls.clear();
    S().intents.clear();
}

void JavaSide::SendMessage(const std::string& objectName, const std::string& method, const std::string& text,
                           int frames) {
    Later(frames, [objectName, method, text] { Deliver(objectName, method, text); });
}

void JavaSide::Later(int frames, std::function<void()> work) {
    if (frames <= 0) {
        MainThreadQueue::Post(std::move(work));
        return;
    }
    MainThreadQueue::Post([frames, work = std::move(work)]() mutable { Later(frames - 1, std::move(work)); });
}

std::string JavaSide::Text(const std::string& section, const std::string& key, const std::string& def) {
    const json* s = Section(section);
    if (!s || !s->contains(key) || !(*s)[key].is_string()) return def;
    return (*s)[key].get<std::string>();
}

std::int64_t JavaSide::Int(const std::string& section, const std::string& key, std::int64_t def) {
    const json* s = Section(section);
    if (!s || !s->contains(key) || !(*s)[key].is_number_integer()) return def;
    return (*s)[key].get<std::int64_t>();
}

bool JavaSide::Bool(const std::string& section, const std::string& key, bool def) {
    const json* s = Section(section);
    if (!s || !s->contains(key) || !(*s)[key].is_boolean()) return def;
    return (*s)[key].get<bool>();
}

std::vector<std::string> JavaSide::Texts(const std::string& section, const std::string& key) {
    std::vector<std::string> out;
    const json* s = Section(section);
    if (!s || !s->contains(key) || !(*s)[key].is_array()) return out;
    for (const json& v : (*s)[key])
        if (v.is_string()) out.push_back(v.get<std::string>());
    return out;
}

bool JavaSide::HasSection(const std::string& section) {
    return Section(section) != nullptr;
}

void JavaSide::StartActivity(const JavaIntent& intent) {
    {
        std::lock_guard lock(g_callsMutex);
        S().intents.push_back(intent);
    }
    if (!HasProfile()) throw JavaException("java.lang.IllegalStateException: no activity");
    const std::string thrown = Text("lineIntent", "throw");
    if (!thrown.empty()) throw JavaException(thrown);
}

std::vector<JavaIntent> JavaSide::StartedIntents() {
    std::lock_guard lock(g_callsMutex);
    return S().intents;
}

std::string JavaSide::GetUriForFile(const std::string& authority, const std::string& path) {
    if (authority.empty()) throw JavaException("java.lang.IllegalArgumentException: no file provider authority");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        throw JavaException("java.lang.IllegalArgumentException: Failed to find configured root that contains " +
                            path);
    return "content://" + authority + "/" + std::filesystem::path(path).filename().string();
}

std::unique_ptr<JavaClass> JavaClass::Bind(const std::string& className) {
    if (!JavaSide::HasClass(className)) return nullptr;
    return std::unique_ptr<JavaClass>(new JavaClass(className));
}

JavaValue JavaClass::Call(const std::string& method, const std::vector<JavaValue>& args, int expected) {
    if (disposed_) throw JavaException("java.lang.IllegalStateException: " + name_ + " was released");
    if (!JavaSide::HasClass(name_)) throw JavaException("java.lang.ClassNotFoundException: " + name_);
    return JavaSide::CallStatic(name_, method, args, expected);
}

}  // namespace engine::android
