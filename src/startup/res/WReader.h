#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Value.h"

namespace engine {
class WebRequest;
}

namespace client {

// Reads one file of the package (or any URL) with the engine's web request,
// across frames, and hands the result to a callback: a text, a texture or an
// asset bundle as asked, or nil after an error (logged to the engine console
// as "streamingAssetReader error, " + the error).
//
//   reader = WReader::Create();
//   reader->Read(url, WReader::ResultKind::Text, [](const engine::Value& v) { ... v.AsString() ... });
//   ... once the callback has run: reader->Dispose();
//
// Results: Text -> a string value; Texture -> engine::Value::Native of an
// engine::Asset of kind Texture (the file's bytes); AssetBundle ->
// engine::Value::Native of an engine::AssetBundle (nil when the bytes are no bundle).
class WReader : public engine::Behaviour {
public:
    enum class ResultKind { Text, Texture, AssetBundle, Other };
    using Callback = std::function<void(const engine::Value& result)>;

    ~WReader() override;

    // A new object "WReaderObj" with a WReader.
    static WReader* Create();

    // Stores the callback and starts the read routine on this component.
    void Read(const std::string& url, ResultKind kind, Callback callback);
    // Disposes the request, forgets the callback and destroys the object; the
    // callback of a read in progress is never called.
    void Dispose();

    // Read only when the read has finished, so it may be set after Read.
    Callback callback;

private:
    engine::Routine ReadRoutine(std::string url, ResultKind kind);
    std::unique_ptr<engine::WebRequest> request_;
};

}  // namespace client
