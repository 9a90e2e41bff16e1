/*
 * Sends each log entry first to stderr, if its severity passes the echo level, and then to the
 * registered listeners on the calling thread. The listener list and the echo output have separate
 * mutexes, while the echo level is atomic and the recursion depth is kept per thread. Listeners
 * run with neither mutex held.
 */
#include "engine/core/Console.h"

#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, std::shared_ptr<Console::Listener>>> listeners;
    int nextId = 1;
};

// Built on first use, so logging from another file's static initialiser finds a ready registry.
Registry& Reg() {
    static Registry r;
    return r;
}

std::atomic<int> g_echoLevel{static_cast<int>(Console::Level::Off)};
std::mutex g_echoMutex;
// A listener that logs must not call the listeners again on the same thread.
thread_local int t_depth = 0;

}  // namespace

void Console::Log(std::string_view text, const Object* context) {
    Write(LogType::Log, text, {}, context);
}
void Console::LogWarning(std::string_view text, const Object* context) {
    Write(LogType::Warning, text, {}, context);
}
void Console::LogError(std::string_view text, const Object* context) {
    Write(LogType::Error, text, {}, context);
}
void Console::LogException(std::string_view text, std::string_view stackTrace, const Object* context) {
    Write(LogType::Exception, text, stackTrace, context);
}

void Console::Write(LogType type, std::string_view text, std::string_view stackTrace, const Object*) {
    // Listeners take std::string references, so the views are copied once here and shared by all
    // of them.
    std::string t(text), st(stackTrace);
    int echo = g_echoLevel.load();
    // Lower numbers are more severe: at echo level Warning (1), errors (0) and warnings (1) are
    // printed and Info (2) is not. Off is -1, which fails the first test and skips the
    // classification.
    if (echo >= 0 && static_cast<int>(LevelOf(type, t)) <= echo) {
        std::string line = StripMarkup(t);
        std::lock_guard lock(g_echoMutex);
        std::fprintf(stderr, "%s\n", line.c_str());
        if (!st.empty()) std::fprintf(stderr, "%s\n", st.c_str());
    }
    // Placed after the echo, so an entry logged from inside a listener still reaches stderr but
    // does not recurse.
    if (t_depth > 0) return;
    std::vector<std::shared_ptr<Listener>> copy;
    {
        std::lock_guard lock(Reg().mutex);
        // Copying the pointers lets a listener add or remove listeners without deadlocking on the
        // mutex. One removed meanwhile may still get this entry, and its function stays alive
        // until the copy goes.
        for (auto& [id, l] : Reg().listeners) copy.push_back(l);
    }
    ++t_depth;
    try {
        for (auto& l : copy) (*l)(t, st, type);
    } catch (...) {
        // Without this a throwing listener would leave the depth raised and silence the listeners
        // on this thread for good.
        --t_depth;
        throw;
    }
    --t_depth;
}

int Console::AddListener(Listener listener) {
    std::lock_guard lock(Reg().mutex);
    int id = Reg().nextId++;
    Reg().listeners.emplace_back(id, std::make_shared<Listener>(std::move(listener)));
    return id;
}

void Console::RemoveListener(int id) {
    std::lock_guard lock(Reg().mutex);
    auto& ls = Reg().listeners;
    for (auto it = ls.begin(); it != ls.end(); ++it) {
        if (it->first == id) {
            ls.erase(it);
            return;
        }
    }
}

void Console::SetEchoLevel(Level level) {
    g_echoLevel.store(static_cast<int>(level));
}
Console::Level Console::EchoLevel() {
    return static_cast<Level>(g_echoLevel.load());
}

Console::Level Console::LevelOf(LogType type, std::string_view text) {
    switch (type) {
        case LogType::Error:
        case LogType::Exception:
        case LogType::Assert:
            return Level::Error;
        case LogType::Warning:
            return Level::Warning;
        case LogType::Log:
            break;
    }
    // Only a leading prefix counts, so the first 64 characters are enough. Markup goes first:
    // "<color=#ff0000>LogError: x" becomes "LogError: x" and rates as Error.
    std::string plain = StripMarkup(text.substr(0, 64));
    if (plain.rfind("LogError:", 0) == 0 || plain.rfind("LogException:", 0) == 0) return Level::Error;
    if (plain.rfind("LogWarning:", 0) == 0) return Level::Warning;
    return Level::Info;
}

std::string Console::StripMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            auto rest = text.substr(i);
            size_t close = rest.find('>');
            // Other tags, and a colour tag with no closing bracket, stay in the text. For
            // "<color=#ff0000>x", close is 14, so reading resumes at index 15, the x.
            if (close != std::string_view::npos &&
                (rest.rfind("<color=", 0) == 0 || rest.rfind("</color>", 0) == 0)) {
                i += close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace engine
