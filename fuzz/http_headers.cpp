// The header block of an HTTP answer, line by line as libcurl hands it to
// a web request: lines split into names and values, and the declared body
// length read as the body limit reads it.
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/assets/WebRequest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view block(reinterpret_cast<const char*>(data), size);
    while (!block.empty()) {
        size_t end = block.find('\n');
        std::string_view line = block.substr(0, end == std::string_view::npos ? block.size() : end + 1);
        block.remove_prefix(line.size());
        std::string name, value;
        if (!engine::WebRequest::ParseHeaderLine(line, name, value)) continue;
        if (name.empty()) std::abort();
        for (char c : name)
            if (std::isupper(static_cast<unsigned char>(c))) std::abort();
        if (!value.empty() && (std::isspace(static_cast<unsigned char>(value.front())) ||
                               std::isspace(static_cast<unsigned char>(value.back()))))
            std::abort();
        if (name == "content-length") {
            std::uint64_t length = 0;
            std::from_chars(value.data(), value.data() + value.size(), length);
        }
    }
    return 0;
}
