/*
 * Runs a time-limited GET as a routine on a component and reports the outcome through a callback.
 * StartRequest makes a scene object for the request, while Run uses the component it is called on;
 * both share RequestRoutine, and `ownObject` tells it whether to destroy the object at the end.
 */
#include "net/http/WWWRequest.h"

#include <memory>

#include "engine/assets/WebRequest.h"
#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"

namespace client {

WWWRequest* WWWRequest::StartRequest(const std::string& url, Callback callback) {
    GameLogger::Log("WWWRequest,url: " + url);
    auto* obj = engine::SceneObject::Create("WWWRequestGo");
    auto* request = obj->AddComponent<WWWRequest>();
    request->StartRoutine(request->RequestRoutine(url, std::move(callback), true));
    return request;
}

void WWWRequest::Run(const std::string& url, Callback callback) {
    StartRoutine(RequestRoutine(url, std::move(callback), false));
}

engine::Routine WWWRequest::RequestRoutine(std::string url, Callback callback, bool ownObject) {
    auto request = engine::WebRequest::Get(url);
    // The limit runs on frame time, so a paused or slowed game waits longer.
    request->SetFrameTimeout(kTimeLimit);
    request->SetMaxBodySize(engine::WebRequest::kMaxAnswerBytes);
    request->Send();
    engine::WebRequest* r = request.get();
    co_await engine::WaitUntil([r] { return r->IsDone(); });
    // A time-out is a failure, never a success with a partial body.
    const bool timedOut = request->TimedOut();
    try {
        if (!request->IsError()) {
            if (callback) callback(true, false, request->Text());
        } else {
            GameLogger::LogError(request->Error());
            // The error text takes the place of the body here, so a callback must look at `ok`
            // before using the text.
            if (callback) callback(false, timedOut, request->Error());
        }
    } catch (const std::exception& e) {
        GameLogger::LogException(e);
    }
    // Reached also when the callback throws a std::exception, so the object made by StartRequest
    // does not linger.
    request.reset();
    if (ownObject) engine::Destroy(sceneObject());
}

}  // namespace client
