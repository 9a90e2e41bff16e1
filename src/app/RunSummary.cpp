/*
 * Records how far a run gets and puts it into one closing line. Start hooks into the console and
 * the login event, AfterFrame notices when the Lua loop has started, and Line joins both marks
 * with the errors seen. A mark is set once and then kept, while the last error is replaced by each
 * new one. The error texts are guarded by a lock; the marks are not. Both listeners hold `this`,
 * so StopListening has to run before the object goes away.
 */
#include "app/RunSummary.h"

#include <cstdio>

#include "engine/core/Console.h"
#include "engine/core/Time.h"
#include "foundation/events/EventDispatcher.h"
#include "startup/lua/LuaLoopRunner.h"

namespace client {

namespace {
constexpr const char* kLoginEvent = "LOGIN_OPENID2_SUCC";

// Gives for example "Main at frame 120 (4.00 s game time, 5230 ms wall)". A longer text is cut to
// fit the buffer.
std::string Describe(const char* what, const std::optional<RunSummary::Mark>& m) {
    if (!m) return std::string(what) + " not reached";
    char buf[160];
    std::snprintf(buf, sizeof buf, "%s at frame %lld (%.2f s game time, %.0f ms wall)", what, m->frame,
                  m->gameSeconds, m->wallMs);
    return buf;
}
}  // namespace

void RunSummary::Start(std::chrono::steady_clock::time_point processStart) {
    start_ = processStart;
    errorListener_ = engine::Console::AddListener(
        [this](const std::string& text, const std::string&, engine::LogType type) {
            if (engine::Console::LevelOf(type, text) != engine::Console::Level::Error) return;
            std::string line = engine::Console::StripMarkup(text);
            // The prefixes are tried once each, in this order: "LogError: LogException: x" is
            // reduced to "x".
            for (const char* prefix : {"LogError: ", "LogException: "})
                if (line.rfind(prefix, 0) == 0) line.erase(0, std::string(prefix).size());
            if (line.size() > 300) {
                // Steps back over UTF-8 continuation bytes. If a three-byte character fills bytes
                // 299 to 301, the cut moves from 300 to 299 and the whole character is dropped.
                size_t cut = 300;  // at a character boundary
                while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
                line = line.substr(0, cut) + "...";
            }
            std::lock_guard lock(errorLock_);
            if (firstError_.empty()) firstError_ = line;
            lastError_ = std::move(line);
        });
    client::EventDispatcher::instance().Regist(
        kLoginEvent,
        client::MyEventHandler::Lambda(this, "RunSummary.login", [this](const engine::ValueList&) {
            // The event comes inside a frame: it belongs to the frame under way.
            if (!login_) login_ = Now(frames_ + 1);
        }));
}

void RunSummary::StopListening() {
    if (errorListener_ >= 0) engine::Console::RemoveListener(errorListener_);
    // The -1 makes a second call skip the console removal.
    errorListener_ = -1;
    client::EventDispatcher::instance().UnRegist(
        kLoginEvent, client::MyEventHandler::Lambda(this, "RunSummary.login", nullptr));
}

void RunSummary::AfterFrame(long long frames) {
    frames_ = frames;
    // The runner is asked only until the mark is set.
    if (!main_ && client::LuaLoopRunner::GetInstance().started()) main_ = Now(frames);
}

RunSummary::Mark RunSummary::Now(long long frame) const {
    Mark m;
    m.frame = frame;
    m.gameSeconds = engine::Time::timeAsDouble();
    m.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    return m;
}

std::string RunSummary::firstError() const {
    std::lock_guard lock(errorLock_);
    return firstError_;
}

std::string RunSummary::lastError() const {
    std::lock_guard lock(errorLock_);
    return lastError_;
}

std::string RunSummary::Line(long long frames) const {
    std::string line = "fishclient: " + std::to_string(frames) + " frames run; " + Describe("Main", main_) +
                       "; " + Describe("login", login_);
    // Errors are reported only when Main was not reached; a missing login alone adds no error
    // text.
    if (!main_) {
        // The last error is where the start stopped; the first, when another,
        // is often what led there.
        std::string last = lastError(), first = firstError();
        if (last.empty()) {
            line += "; the start stopped without an error";
        } else {
            line += "; the start stopped at: " + last;
            if (first != last) line += " (first error: " + first + ")";
        }
    }
    return line;
}

}  // namespace client
