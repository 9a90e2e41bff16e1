#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Routine;
class WebForm;
class WebRequest;
}  // namespace engine

namespace client::OrbSdk {

enum class HttpMethod : std::int32_t { GET = 0, POST = 1 };

// A request that reports once and removes itself: it lives on a scene
// object of its own ("OrbSdk.HttpReqObj"), destroyed when it has reported,
// so the caller keeps no handle.
class HttpReqObj : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "OrbSdk.HttpReqObj";
    // (error text, response text): one of them is set.
    using Callback =
        std::function<void(const std::optional<std::string>& error, const std::optional<std::string>& text)>;

    // POST sends the form's fields url-encoded (none: an empty form); GET
    // fetches the url. Throws client::Error "url is empty" for an empty url,
    // creating nothing. Returns the new component.
    static HttpReqObj* Request(HttpMethod method, const std::string& url, const engine::WebForm* form,
                               Callback callback);

    ~HttpReqObj() override;

protected:
    void Start() override;

private:
    engine::Routine Wait();

    Callback callback_;
    std::unique_ptr<engine::WebRequest> request_;
};

}  // namespace client::OrbSdk
