/*
 * Sends one GET or POST and hands its outcome to a callback once. Request puts the component on a
 * fresh scene object and starts the transfer at once; Start then launches the Wait routine, which
 * waits for the transfer to end, destroys the object and passes on either the error or the text.
 */
#include "sdk/bridge/HttpReqObj.h"

#include "engine/assets/WebRequest.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "foundation/Error.h"

namespace client::OrbSdk {

HttpReqObj* HttpReqObj::Request(HttpMethod method, const std::string& url, const engine::WebForm* form,
                                Callback callback) {
    if (url.empty()) throw Error("url is empty");
    auto* obj = engine::SceneObject::Create(kObjectName);
    auto* req = obj->AddComponent<HttpReqObj>();
    req->callback_ = std::move(callback);
    req->request_ = method == HttpMethod::POST
                        ? engine::WebRequest::Post(url, form ? *form : engine::WebForm())
                        : engine::WebRequest::Get(url);
    req->request_->SetMaxBodySize(engine::WebRequest::kMaxAnswerBytes);
    req->request_->Send();
    return req;
}

// Defined here, where WebRequest is a complete type: the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
HttpReqObj::~HttpReqObj() = default;

void HttpReqObj::Start() {
    StartRoutine(Wait());
}

engine::Routine HttpReqObj::Wait() {
    engine::WebRequest* req = request_.get();
    co_await engine::WaitUntil([req] { return req->IsDone(); });
    // Taken first: whatever the callback does, it is called once.
    Callback callback = std::move(callback_);
    callback_ = nullptr;
    engine::Destroy(sceneObject());
    if (!callback) co_return;
    if (req->IsError())
        callback(req->Error(), std::nullopt);
    else
        callback(std::nullopt, req->Text());
}

}  // namespace client::OrbSdk
