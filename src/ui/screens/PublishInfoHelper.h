#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"

namespace client {

// Fills the label beside it with the build's publishing notice: the "rule"
// text and the publishing text of the built-in resource "publishInfo".
class PublishInfoHelper : public engine::Behaviour {
public:
    static constexpr const char* kResourceName = "publishInfo.json";

    // The parsed resource; none before it is read or when it is missing or
    // not JSON (both logged).
    static std::optional<nlohmann::json> s_infoJd;

    static void ReadInfoJson();
    // "info" -> "velquostar", or empty.
    static std::string GetPublishText();
    // "rule", or empty.
    static std::string GetRuleText();

    static void RegisterType();

protected:
    void Start() override;
};

}  // namespace client
