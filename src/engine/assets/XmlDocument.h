#pragma once

#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A malformed XML text.
class XmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An in-memory XML document. Comments and whitespace-only text are dropped
// while parsing; the XML declaration, when present, stays the document's
// first child so that child indexes count as the text shows them.
class XmlDocument {
public:
    XmlDocument() = default;
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Throws XmlError ("<description> at offset <n>") for a malformed text.
    static std::unique_ptr<XmlDocument> Parse(std::string_view text, std::string baseUri = {});
    // Reads and parses a file; the base location is the path. Throws XmlError
    // for a missing or malformed file.
    static std::unique_ptr<XmlDocument> Load(const std::string& path);

    pugi::xml_document& Doc() { return doc_; }
    const pugi::xml_document& Doc() const { return doc_; }
    // The first element child of the document, or an empty node.
    pugi::xml_node DocumentElement() const { return doc_.document_element(); }
    // Where the document came from: a file path, or empty for a text.
    const std::string& BaseUri() const { return baseUri_; }

    // The document written back as indented text.
    std::string ToText() const;

    static constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_declaration;

private:
    pugi::xml_document doc_;
    std::string baseUri_;
};

}  // namespace engine
