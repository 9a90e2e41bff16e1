#include "app/RunSummary.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "foundation/events/EventDispatcher.h"
#include "startup/lua/LuaLoopRunner.h"

namespace client {

namespace {
constexpr const char* kLoginEvent = "LOGIN_OPENID2_SUCC";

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
    client::EventDispatcher::instance().Regist(
        kLoginEvent,
        client::MyEventHandler::Lambda(this, "RunSummary.login", [this](const engine::ValueList&) {
            // The event comes inside a frame: it belongs to the frame under way.
            if (!login_) login_ = Now(frames_ + 1);
        }));
}

void RunSummary::StopListening() {
    client::EventDispatcher::instance().UnRegist(
        kLoginEvent, client::MyEventHandler::Lambda(this, "RunSummary.login", nullptr));
}

void RunSummary::AfterFrame(long long frames) {
    frames_ = frames;
    if (!main_ && client::LuaLoopRunner::GetInstance().started()) main_ = Now(frames);
}

RunSummary::Mark RunSummary::Now(long long frame) const {
    Mark m;
    m.frame = frame;
    m.gameSeconds = engine::Time::timeAsDouble();
    m.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
    return m;
}

std::string RunSummary::Line(long long frames) const {
    return "fishclient: " + std::to_string(frames) + " frames run; " + Describe("Main", main_) + "; " +
           Describe("login", login_);
}

}  // namespace client
