#pragma once

#include <optional>
#include <string>

namespace client {

struct StringExt {
    // True for an absent or empty text; a text of blanks is not empty.
    static bool IsNullOrEmpty(const char* text) { return !text || !*text; }
    static bool IsNullOrEmpty(const std::string& text) { return text.empty(); }
    static bool IsNullOrEmpty(const std::optional<std::string>& text) { return !text || text->empty(); }
};

}  // namespace client
