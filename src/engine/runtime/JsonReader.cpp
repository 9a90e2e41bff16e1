/*
 * Checks the nesting of a JSON text with a plain character scan, then hands it to nlohmann::json.
 * Both public parse methods share one template and differ only in whether objects keep their key
 * order.
 */
#include "engine/runtime/JsonReader.h"

#include "engine/core/Console.h"

namespace engine {

namespace {

template <class J>
J ParseBounded(std::string_view text, std::string_view source, std::string* error, int maxDepth) {
    // Depth gives up at maxDepth + 1, which is enough to tell that the limit is passed.
    if (JsonReader::Depth(text, maxDepth) > maxDepth) {
        std::string why = "the JSON nests deeper than " + std::to_string(maxDepth) + " levels";
        Console::LogError(std::string(source) + ": " + why);
        if (error) *error = why;
        return J(J::value_t::discarded);
    }
    try {
        return J::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        if (error) *error = e.what();
        return J(J::value_t::discarded);
    }
}

}  // namespace

int JsonReader::Depth(std::string_view text, int limit) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            // Skip the escaped character, so that \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With limit 2, the text "[[[[" returns 3 at its third bracket.
            if (++depth > deepest && (deepest = depth) > limit) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // A stray closing bracket cannot push the depth below zero; bad syntax is left to the
            // parser.
            --depth;
        }
    }
    return deepest;
}

nlohmann::json JsonReader::Parse(std::string_view text, std::string_view source, std::string* error,
                                 int maxDepth) {
    return ParseBounded<nlohmann::json>(text, source, error, maxDepth);
}

nlohmann::ordered_json JsonReader::ParseOrdered(std::string_view text, std::string_view source,
                                                std::string* error, int maxDepth) {
    return ParseBounded<nlohmann::ordered_json>(text, source, error, maxDepth);
}

}  // namespace engine
