/*
 * Sends a form as a web request from a coroutine and reports the outcome. StartSend makes a scene
 * object with the component, SendPost starts the routine, and PostRoutine builds the form, waits
 * for the answer, shows the tip and destroys the scene object it runs on. Calling SendPost on a
 * component placed elsewhere therefore takes that whole object down at the end.
 */
#include "net/http/FeedBackLogic.h"

#include <cmath>
#include <cstdint>

#include "engine/assets/WebRequest.h"
#include "engine/core/SceneObject.h"
#include "foundation/l10n/I18NS.h"
#include "foundation/log/GameLogger.h"

namespace client {

std::function<void(const std::string&)> FeedBackLogic::showTips;

namespace {
void ShowTips(const std::string& text) {
    if (FeedBackLogic::showTips)
        FeedBackLogic::showTips(text);
    else
        GameLogger::Log("FeedBackLogic tip: " + text);
}
}  // namespace

namespace {

// The scripts' numbers arrive as doubles; whole ones count as integers.
std::optional<std::int32_t> IntegerOf(const engine::Value& v) {
    switch (v.kind()) {
        case engine::Value::Kind::Int:
        case engine::Value::Kind::Long:
            return static_cast<std::int32_t>(v.AsLong());
        case engine::Value::Kind::Double:
        case engine::Value::Kind::Float: {
            double d = v.AsNumber();
            // The bound keeps d inside the 64-bit range, where the cast below is defined. 3.0
            // passes and gives 3; 2.5, NaN and infinity give nothing.
            if (!std::isfinite(d) || d != std::trunc(d) || std::fabs(d) > 9.2e18) return std::nullopt;
            return static_cast<std::int32_t>(static_cast<std::int64_t>(d));
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

FeedBackLogic* FeedBackLogic::StartSend(const std::string& url, std::optional<Fields> fields) {
    auto* obj = engine::SceneObject::Create("FeedBackRunner");
    auto* logic = obj->AddComponent<FeedBackLogic>();
    logic->SendPost(url, std::move(fields));
    return logic;
}

void FeedBackLogic::SendPost(const std::string& url, std::optional<Fields> fields) {
    StartRoutine(PostRoutine(url, std::move(fields)));
}

// The parameters are taken by value so that the coroutine frame owns them; a reference could
// dangle once the caller has returned during the wait.
engine::Routine FeedBackLogic::PostRoutine(std::string url, std::optional<Fields> fields) {
    // Missing data ends here with a log line only, no request and no tip. An empty table is not
    // missing: it is posted as a form without fields.
    if (!fields) {
        GameLogger::LogError("FeedBackLogic.SendPost Error, no data");
        engine::Destroy(sceneObject());
        co_return;
    }
    engine::WebForm form;
    for (const auto& [key, value] : *fields) {
        if (value.IsString())
            form.AddField(key, value.AsString());
        else if (auto n = IntegerOf(value))
            form.AddField(key, *n);
    }
    auto request = engine::WebRequest::Post(url, form);
    request->Send();
    GameLogger::Log("post url:" + url);
    // `request` stays in the coroutine frame across the wait, so the raw pointer in the predicate
    // remains valid.
    auto* r = request.get();
    co_await engine::WaitUntil([r] { return r->IsDone(); });

    const std::string text = request->Text();
    // The answer is only logged: its "status" and "msg" do not change the
    // outcome, and an answer that is not JSON does not stop the post.
    if (!text.empty()) GameLogger::Log("on resp: " + text);
    // Exactly one tip, chosen by the outcome of the request alone.
    if (request->IsError()) {
        GameLogger::LogError("FeedBackLogic.SendPost Error," + request->Error());
        ShowTips(I18NS::GetStr(kTipFailed));
    } else {
        GameLogger::Log("FeedBackLogic.SendPost Ok");
        ShowTips(I18NS::GetStr(kTipOk));
    }
    engine::Destroy(sceneObject());
}

}  // namespace client
