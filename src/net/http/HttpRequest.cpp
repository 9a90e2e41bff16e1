/*
 * Runs each HTTP request as a coroutine on a scene object made for it. StartRequest builds the
 * object and hands over to Run, which starts RequestRoutine; that sends, waits, reports and
 * destroys the object, so the returned pointer must not be used once the request has ended.
 */
#include "net/http/HttpRequest.h"

#include <memory>

#include "engine/assets/WebRequest.h"
#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"

namespace client {

HttpRequest* HttpRequest::StartRequest(const std::string& url, const std::string& body, Callback callback) {
    if (url.empty()) return nullptr;
    auto* obj = engine::SceneObject::Create("HttpRequestObj");
    auto* request = obj->AddComponent<HttpRequest>();
    request->Run(url, body, std::move(callback));
    return request;
}

void HttpRequest::Run(const std::string& url, const std::string& body, Callback callback) {
    StartRoutine(RequestRoutine(url, body, std::move(callback)));
}

// The parameters are taken by value because the routine outlives the call, and references could
// dangle after the wait.
engine::Routine HttpRequest::RequestRoutine(std::string url, std::string body, Callback callback) {
    std::unique_ptr<engine::WebRequest> request =
        body.empty() ? engine::WebRequest::Get(url) : engine::WebRequest::PostJson(url, body);
    request->SetMaxBodySize(engine::WebRequest::kMaxAnswerBytes);
    request->Send();
    engine::WebRequest* r = request.get();
    co_await engine::WaitUntil([r] { return r->IsDone(); });
    // A failing callback must not keep the request object alive.
    try {
        if (callback) {
            if (!request->IsError())
                callback("", request->Text());
            else
                callback(request->Error(), "");
        }
    } catch (const std::exception& e) {
        // Script errors that the Lua wrapper rethrows are logged here, so the clean-up below still
        // runs.
        GameLogger::LogException(e);
    }
    request.reset();
    engine::Destroy(sceneObject());
}

}  // namespace client
