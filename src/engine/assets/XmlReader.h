#pragma once

#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "engine/assets/XmlDocument.h"

namespace engine {

enum class XmlNodeType {
    None,
    Element,
    EndElement,
    Text,
    CData,
    Declaration,
    ProcessingInstruction,
    DocumentType
};

// A forward-only reader over an XML text: Read() steps through the nodes in
// document order (element starts, text, element ends). An element without
// content is reported as one empty element with no end node. Comments are
// skipped.
//
// A malformed text is not refused up front: the nodes before the fault are
// read as usual (the element being read when the fault was met is left
// out), and the Read that reaches the fault throws XmlError. After that, and
// after Close, Read returns false.
class XmlReader {
public:
    explicit XmlReader(std::string_view text);
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;

    bool Read();
    void Close();

    XmlNodeType NodeType() const { return type_; }
    // Element name, or empty for other nodes.
    std::string_view Name() const;
    std::string_view Value() const;
    bool IsStartElement() const { return type_ == XmlNodeType::Element; }
    bool IsEmptyElement() const;
    int Depth() const { return depth_; }
    // The attribute of the element the reader stands on; nothing when the
    // element has no such attribute or the reader is not on an element.
    std::optional<std::string_view> GetAttribute(std::string_view name) const;
    // The element the reader stands on (start or end), or an empty node.
    pugi::xml_node Node() const { return node_; }

private:
    void Enter(pugi::xml_node n, bool end);
    bool StepAfter(pugi::xml_node n);

    pugi::xml_document doc_;
    std::string error_;    // the parse fault, empty for a well-formed text
    pugi::xml_node stop_;  // with a fault: the first node not to be read
    pugi::xml_node node_;
    XmlNodeType type_ = XmlNodeType::None;
    bool started_ = false;
    bool finished_ = false;
    bool atEnd_ = false;
    int depth_ = 0;
};

}  // namespace engine
