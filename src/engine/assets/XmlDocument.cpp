#include "engine/assets/XmlDocument.h"

#include <fstream>
#include <sstream>

namespace engine {

std::unique_ptr<XmlDocument> XmlDocument::Parse(std::string_view text, std::string baseUri) {
    auto d = std::make_unique<XmlDocument>();
    auto res = d->doc_.load_buffer(text.data(), text.size(), kParseOptions, pugi::encoding_utf8);
    if (!res) throw XmlError(std::string(res.description()) + " at offset " + std::to_string(res.offset));
    d->baseUri_ = std::move(baseUri);
    return d;
}

std::unique_ptr<XmlDocument> XmlDocument::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw XmlError("cannot open " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), path);
}

std::string XmlDocument::ToText() const {
    std::ostringstream ss;
    doc_.save(ss, "  ", pugi::format_default, pugi::encoding_utf8);
    return ss.str();
}

}  // namespace engine
