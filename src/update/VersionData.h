#pragma once

#include <optional>
#include <string>

namespace client {

// The version file's content; every field is a text, empty when absent.
struct VersionData {
    std::string aAppIdentifer;
    std::string iAppIdentifer;
    std::string aResIdentifer;
    std::string iResIdentifer;
    std::string pcAppIdentifer;
    std::string pcResIdentifer;
    std::string bundleVersion;

    // None when the text is not a JSON object.
    static std::optional<VersionData> Parse(const std::string& text);
    // Pretty-printed JSON.
    std::string ToJson() const;
};

}  // namespace client
