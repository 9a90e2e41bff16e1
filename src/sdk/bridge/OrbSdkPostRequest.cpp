/*
 * Posts a text body from a coroutine and reports the response code once. Post creates a scene
 * object for the request and PostOn uses the component it is called on; both end in Run, which
 * sends, waits, destroys the object and then calls back.
 */
#include "sdk/bridge/OrbSdkPostRequest.h"

#include <memory>

#include "engine/assets/WebRequest.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundation/log/GameLogger.h"

namespace client::OrbSdk {

OrbSdkPostRequest* OrbSdkPostRequest::PostXml(const std::string& url, const std::string& body,
                                              Callback callback) {
    return Post(url, "xml", body, std::move(callback));
}

OrbSdkPostRequest* OrbSdkPostRequest::Post(const std::string& url, const std::string& kind,
                                           const std::string& body, Callback callback) {
    auto* post = engine::SceneObject::Create(kObjectName)->AddComponent<OrbSdkPostRequest>();
    post->PostOn(url, kind, body, std::move(callback));
    return post;
}

void OrbSdkPostRequest::PostOn(const std::string& url, const std::string& kind, const std::string& body,
                               Callback callback) {
    StartRoutine(Run(this, url, ContentType(kind), body, std::move(callback)));
}

std::string OrbSdkPostRequest::ContentType(const std::string& kind) {
    return kind == "json" ? "application/json" : "application/xml";
}

// The strings and the callback are taken by value because the routine outlives the caller's
// arguments; its frame also owns the request until the end.
engine::Routine OrbSdkPostRequest::Run(OrbSdkPostRequest* self, std::string url, std::string contentType,
                                       std::string body, Callback callback) {
    std::unique_ptr<engine::WebRequest> req = engine::WebRequest::Post(url, body, contentType);
    req->SetMaxBodySize(engine::WebRequest::kMaxAnswerBytes);
    req->Send();
    engine::WebRequest* r = req.get();
    co_await engine::WaitUntil([r] { return r->IsDone(); });
    const std::int64_t code = req->ResponseCode();
    std::optional<std::string> text;
    // A 404, for example, is reported as 404 with no text, while a transfer without an answer is
    // reported as 0 and logged.
    if (code == 200) text = req->Text();
    if (code == 0) GameLogger::LogWarning("OrbSdkPostRequest: " + url + ": " + req->Error());
    engine::Destroy(self->sceneObject());
    if (callback) callback(code, text);
}

}  // namespace client::OrbSdk
