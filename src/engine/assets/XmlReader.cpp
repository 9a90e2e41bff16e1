/*
 * Walks a parsed XML tree as a stream of nodes. The constructor parses the whole text into doc_,
 * and each Read moves a cursor (node_, type_, atEnd_, depth_) one step: down to the first child,
 * on to the next sibling, or up to the parent as an end node. The accessors answer for the
 * cursor's place, and the views they return must not outlive the reader.
 */
#include "engine/assets/XmlReader.h"

#include <cstring>

namespace engine {

namespace {

XmlNodeType TypeOf(pugi::xml_node n) {
    switch (n.type()) {
        case pugi::node_element:
            return XmlNodeType::Element;
        case pugi::node_pcdata:
            return XmlNodeType::Text;
        case pugi::node_cdata:
            return XmlNodeType::CData;
        case pugi::node_declaration:
            return XmlNodeType::Declaration;
        case pugi::node_pi:
            return XmlNodeType::ProcessingInstruction;
        case pugi::node_doctype:
            return XmlNodeType::DocumentType;
        default:
            return XmlNodeType::None;
    }
}

}  // namespace

XmlReader::XmlReader(std::string_view text) {
    auto res = doc_.load_buffer(text.data(), text.size(), XmlDocument::kParseOptions, pugi::encoding_utf8);
    if (!res) {
        error_ = std::string(res.description()) + " at offset " + std::to_string(res.offset);
        // The partial tree ends with the node that was being parsed when the
        // fault was met; it may be incomplete, so reading stops before it.
        pugi::xml_node last = doc_;
        while (last.last_child()) last = last.last_child();
        // A faulty text that yielded no nodes leaves stop_ null; the first Read then throws
        // because it cannot move.
        stop_ = last == doc_ ? pugi::xml_node() : last;
    }
}

void XmlReader::Close() {
    finished_ = true;
    node_ = pugi::xml_node();
    type_ = XmlNodeType::None;
}

void XmlReader::Enter(pugi::xml_node n, bool end) {
    node_ = n;
    atEnd_ = end;
    type_ = end ? XmlNodeType::EndElement : TypeOf(n);
}

// Moves to what follows node n once n and its content are done.
bool XmlReader::StepAfter(pugi::xml_node n) {
    if (auto s = n.next_sibling()) {
        Enter(s, false);
        return true;
    }
    auto p = n.parent();
    // The document node closes the walk: it is no element, so it gets no end node.
    if (!p || p.type() == pugi::node_document) return false;
    Enter(p, true);
    // An end node has the depth of its start: with b inside a, a reads as 0, b as 1 and the end of
    // a as 0 again.
    --depth_;
    return true;
}

bool XmlReader::Read() {
    if (finished_) return false;
    bool moved;
    if (!started_) {
        started_ = true;
        auto first = doc_.first_child();
        moved = static_cast<bool>(first);
        if (moved) Enter(first, false);
    } else if (!atEnd_ && node_.type() == pugi::node_element && node_.first_child()) {
        Enter(node_.first_child(), false);
        ++depth_;
        moved = true;
    } else {
        moved = StepAfter(node_);
    }
    // The fault is raised before the caller can see stop_, and Close runs first so that later
    // calls return false instead of throwing again.
    if (!error_.empty() && (!moved || node_ == stop_)) {
        Close();
        throw XmlError(error_);
    }
    if (!moved) {
        Close();
        return false;
    }
    return true;
}

std::string_view XmlReader::Name() const {
    if (type_ == XmlNodeType::Element || type_ == XmlNodeType::EndElement) return node_.name();
    return {};
}

std::string_view XmlReader::Value() const {
    return node_ ? node_.value() : "";
}

bool XmlReader::IsEmptyElement() const {
    return type_ == XmlNodeType::Element && !node_.first_child();
}

std::optional<std::string_view> XmlReader::GetAttribute(std::string_view name) const {
    if (type_ != XmlNodeType::Element) return std::nullopt;
    for (auto a = node_.first_attribute(); a; a = a.next_attribute()) {
        if (std::string_view(a.name()) == name) return std::string_view(a.value());
    }
    return std::nullopt;
}

}  // namespace engine
