#include "startup/res/WReader.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/WebRequest.h"
#include "engine/core/Console.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace client {

WReader::~WReader() = default;

WReader* WReader::Create() {
    engine::SceneObject* obj = engine::SceneObject::Create("WReaderObj");
    return obj->AddComponent<WReader>();
}

void WReader::Read(const std::string& url, ResultKind kind, Callback cb) {
    callback = std::move(cb);
    StartRoutine(ReadRoutine(url, kind));
}

engine::Routine WReader::ReadRoutine(std::string url, ResultKind kind) {
    request_ = engine::WebRequest::Get(url);
    if (kind == ResultKind::Texture) request_->SetMaxBodySize(engine::WebRequest::kMaxPictureBytes);
    request_->Send();
    // The result never comes inside Read, however fast the request is: the
    // caller sets its callback and state after Read returns.
    co_await engine::NextFrame();
    // Dispose may drop the request while this waits.
    co_await engine::WaitUntil([this] { return !request_ || request_->IsDone(); });
    if (!request_) co_return;
    engine::WebRequest* request = request_.get();

    engine::Value result;
    if (request->Error().empty()) {
        switch (kind) {
            case ResultKind::Text:
                result = engine::Value(request->Text());
                break;
            case ResultKind::Texture:
                result = engine::Value::Native(
                    std::make_shared<engine::Asset>(url, engine::AssetKind::Texture, request->Data()));
                break;
            case ResultKind::AssetBundle:
                result = engine::Value::Native(engine::AssetBundle::LoadFromMemory(request->Data()));
                break;
            case ResultKind::Other:
                break;
        }
    } else {
        engine::Console::LogError("streamingAssetReader error, " + request->Error());
    }
    // A copy: the callback may dispose of this reader.
    if (Callback cb = callback) cb(result);
}

void WReader::Dispose() {
    request_.reset();
    callback = nullptr;
    if (engine::SceneObject* obj = sceneObject()) engine::Destroy(obj);
}

}  // namespace client
