#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {
class Routine;
}

namespace client::OrbSdk {

// Posts an XML or JSON body and reports (response code, response text) once;
// the text only for a 200 answer, and code 0 when no answer came (the
// transfer's error is logged).
class OrbSdkPostRequest : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "post";
    using Callback = std::function<void(std::int64_t code, const std::optional<std::string>& text)>;

    static OrbSdkPostRequest* PostXml(const std::string& url, const std::string& body, Callback callback);
    // On a scene object of its own ("post"), destroyed when it has reported.
    // `kind` "json" sends "application/json", anything else "application/xml".
    static OrbSdkPostRequest* Post(const std::string& url, const std::string& kind, const std::string& body,
                                   Callback callback);
    // The same on this component: its object goes when it has reported.
    void PostOn(const std::string& url, const std::string& kind, const std::string& body, Callback callback);

    static std::string ContentType(const std::string& kind);

private:
    static engine::Routine Run(OrbSdkPostRequest* self, std::string url, std::string contentType,
                               std::string body, Callback callback);
};

}  // namespace client::OrbSdk
