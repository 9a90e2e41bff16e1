#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads JSON that came from outside the program (downloaded or packaged
// files, stored preferences, server answers). The parser itself accepts any
// depth, but copying, writing back and walking a tree recurse, so a text
// that nests too deep is refused before any value is built.
class JsonReader {
public:
    // Far deeper than any file of ours nests, far shallower than what would
    // endanger the stack.
    static constexpr int kMaxDepth = 256;

    // The value of the text, or a discarded value (is_discarded()) when the
    // text is no JSON or nests deeper than maxDepth. A text that nests too
    // deep is logged as an error naming `source`; *error, when given, says
    // why either failure happened.
    static nlohmann::json Parse(std::string_view text, std::string_view source, std::string* error = nullptr,
                                int maxDepth = kMaxDepth);
    static nlohmann::ordered_json ParseOrdered(std::string_view text, std::string_view source,
                                               std::string* error = nullptr, int maxDepth = kMaxDepth);

    // The deepest nesting of arrays and objects in the text (the contents of
    // strings skipped); counting stops one past `limit`.
    static int Depth(std::string_view text, int limit = kMaxDepth);

    // A number of the JSON as a whole number of type Int: none for other
    // kinds, for fractions and for values outside Int's range (converting
    // those directly would be undefined or would silently wrap).
    template <class Int, class J>
    static std::optional<Int> ToInteger(const J& value) {
        using Limits = std::numeric_limits<Int>;
        if (value.is_number_unsigned()) {
            auto v = value.template get<std::uint64_t>();
            if (v > static_cast<std::uint64_t>(Limits::max())) return std::nullopt;
            return static_cast<Int>(v);
        }
        if (value.is_number_integer()) {
            auto v = value.template get<std::int64_t>();
            if constexpr (Limits::is_signed) {
                if (v < static_cast<std::int64_t>(Limits::min()) ||
                    v > static_cast<std::int64_t>(Limits::max()))
                    return std::nullopt;
            } else {
                if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max()))
                    return std::nullopt;
            }
            return static_cast<Int>(v);
        }
        return std::nullopt;
    }
};

}  // namespace engine
