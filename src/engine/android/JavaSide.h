#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine::android {

// An exception thrown on the Java side, surfaced to the caller as an engine
// error; the text is the Java exception's text.
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A scene-object component that takes messages the Java side sends to its
// object by method name. Answers whether it knew the method.
class IJavaMessageReceiver {
public:
    virtual ~IJavaMessageReceiver() = default;
    virtual bool OnJavaMessage(const std::string& method, const std::string& text) = 0;
};

// An argument or answer of a static Java call.
using JavaValue = std::variant<std::monostate, std::string, std::int32_t, std::int64_t, bool>;

// One static call the game made, for tests and diagnostics.
struct JavaCall {
    std::string className;
    std::string method;
    std::vector<JavaValue> args;
    // The argument as text ("" for none, "true"/"false", decimal numbers).
    std::string Arg(size_t i) const;
};

// An Android intent as the game builds it.
struct JavaIntent {
    std::string packageName, className, action, type;
    std::vector<std::pair<std::string, std::string>> extras;
};

// The phone's Java side, emulated. What it answers comes from a profile, a
// JSON object read from a file (--android-profile) or given by a test:
//   "classes":   { "<java class>": { "<static method>": answer, ... }, ... }
//                a class present answers its listed methods (a text, an
//                integer, a boolean, or {"throw": "<java exception text>"});
//                a method not listed answers the empty value of its type
//   "oaid":      { "value": text, "frames": n }  the MSA helper's answer
//   "permissions": { "granted": [names], "never": [names], "res": n, "frames": n }
//                the runtime permission helper answers each requested name
//                granted (0), never to be asked again (2) or denied (1);
//                "res" other than 0 answers a failed request
//   "payTool":   { "ready": bool, "frames": n, "states": {"<product id>": state},
//                  "defaultState": state }
//   "facebook":  { "login": "success"|"cancel"|"error", "error": text,
//                  "userId": text, "token": text, "frames": n,
//                  "appLink": text, "share": "success"|"cancel"|"error" }
//   "line":      { "refresh", "profile", "login": "success"|"error",
//                  "error": text, "userId": text, "token": text, "frames": n }
//   "lineIntent": { "throw": text }  the intent launch throws that
//   "netSpeed":  { "reports": [texts], "everyFrames": n }
//   "network":   { "reachability": "wifi"|"carrier"|"none",
//                  "interfaces": [ { "name", "ipv4": bool,
//                                    "addresses": [ {"family", "address"} ] } ] }
//   "webView":   { "closeAfterFrames": n }
// Without a profile there is no Java side: no class binds. Messages to
// named scene objects are delivered on the main thread through the
// MainThreadQueue; an unknown target is logged and dropped. Main thread,
// except SendMessage, which may be called from any thread.
class JavaSide {
public:
    // Reads and checks a profile file. A malformed one logs one error naming
    // the file and the key and leaves no Java side.
    static bool LoadProfileFile(const std::string& path);
    // The same for a text; `source` names it in the error.
    static bool LoadProfileText(const std::string& json, const std::string& source = "profile");
    // No Java side, no calls recorded, no sessions.
    static void Reset();
    static bool HasProfile();
    static bool HasClass(const std::string& className);

    // A static call (JavaClass uses this). Throws JavaException for an
    // answer that throws, and for an answer of another type than asked.
    static JavaValue CallStatic(const std::string& className, const std::string& method,
                                const std::vector<JavaValue>& args, int expectedIndex);

    static std::vector<JavaCall> Calls();
    static int CallCount(const std::string& className, const std::string& method);
    static void ClearCalls();

    // Delivers a text to a method of the named scene object after `frames`
    // frames (0: at the next main-thread drain).
    static void SendMessage(const std::string& objectName, const std::string& method, const std::string& text,
                            int frames = 0);
    // Runs work on the main thread after `frames` frames.
    static void Later(int frames, std::function<void()> work);

    // Profile readers for the SDKs emulated beside the Java classes.
    static std::string Text(const std::string& section, const std::string& key, const std::string& def = "");
    static std::int64_t Int(const std::string& section, const std::string& key, std::int64_t def = 0);
    static bool Bool(const std::string& section, const std::string& key, bool def = false);
    static std::vector<std::string> Texts(const std::string& section, const std::string& key);
    static bool HasSection(const std::string& section);

    // Launches an activity; throws what the profile's "lineIntent" says.
    static void StartActivity(const JavaIntent& intent);
    static std::vector<JavaIntent> StartedIntents();
    // A content URI for a file under the authority; throws (as the file
    // provider does) for an empty authority or a missing file.
    static std::string GetUriForFile(const std::string& authority, const std::string& path);
};

}  // namespace engine::android
