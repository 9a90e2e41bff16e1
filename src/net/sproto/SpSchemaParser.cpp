/*
 * Turns schema text into types and protocols and hands each to the sink as its block closes. Parse
 * cuts the text at braces and line feeds: text before '{' is a block header, text before a line
 * feed is tried as a field line, and '}' ends the innermost open block. The open protocol, the
 * open type, its one enclosing type and the collected fields are members shared by the three
 * handlers, so the handlers depend on being called in text order.
 */
#include "net/sproto/SpSchemaParser.h"

#include <charconv>
#include <limits>

#include "foundation/Error.h"
#include "net/sproto/SpStream.h"
#include "net/sproto/SpTypeManager.h"

namespace client {
namespace {

constexpr std::string_view kWhite = " \t\n\r\f\v";

std::string_view Trim(std::string_view s) {
    size_t b = s.find_first_not_of(kWhite);
    if (b == std::string_view::npos) return {};
    size_t e = s.find_last_not_of(kWhite);
    return s.substr(b, e - b + 1);
}

template <class T>
T ParseNumber(std::string_view s) {
    // Decimal with an optional sign, as the schema texts write tags.
    std::string_view digits = s;
    // from_chars accepts a minus sign but not a plus, so the plus is removed first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    long long v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    // from_chars stops at the first character that does not fit, so "12a" is caught by p falling
    // short of the end. The range test makes 40000 throw for int16_t instead of wrapping in the
    // cast.
    if (digits.empty() || ec != std::errc() || p != digits.data() + digits.size() ||
        v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
        throw Error("SpSchemaParser: tag is not a number: \"" + std::string(s) + "\"");
    }
    return static_cast<T>(v);
}

}  // namespace

void SpSchemaParser::Parse(SpStream& stream) {
    std::string text;
    // Takes the data from the current position to the end and moves the position there before
    // parsing. With a position outside the data, the text stays empty and the stream is not moved.
    if (stream.Position() >= stream.Offset() && stream.Position() < stream.Offset() + stream.Length()) {
        const uint8_t* p = stream.Buffer() + stream.Position();
        text.assign(reinterpret_cast<const char*>(p), stream.Offset() + stream.Length() - stream.Position());
        stream.SetPosition(stream.Offset() + stream.Length());
    }
    Parse(std::string_view(text));
}

void SpSchemaParser::Parse(std::string_view input) {
    // Clears what an earlier run may have left, for instance one that ended in an exception inside
    // a block.
    protocol_.reset();
    type_.reset();
    enclosing_.reset();
    fields_.clear();

    std::string text;
    text.reserve(input.size());
    // FieldLine does not treat a carriage return as a separator, so with CRLF text it would
    // otherwise stick to the type name.
    for (char c : input)
        if (c != '\r') text.push_back(c);
    std::string_view t = Trim(text);

    size_t pos = 0;
    const size_t n = t.size();
    while (pos < n) {
        size_t at = pos;
        while (at < n && t[at] != '{' && t[at] != '}' && t[at] != '\n') ++at;
        if (at == n) break;
        std::string_view piece = t.substr(pos, at - pos);
        switch (t[at]) {
            case '\n':
                // A field counts only if a line feed ends its line; text standing directly before
                // '}' is not read as a field.
                FieldLine(piece);
                break;
            case '{':
                OpenBlock(Trim(piece));
                break;
            default:
                CloseBlock();
                break;
        }
        pos = at + 1;
    }
}

void SpSchemaParser::FieldLine(std::string_view line) {
    // The colon is just another separator, so "id 0 : integer" and "id 0:integer" both give "id",
    // "0" and "integer".
    auto sep = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == ':'; };
    std::string_view parts[3];
    int n = 0;
    size_t i = 0;
    const size_t len = line.size();
    while (i < len) {
        while (i < len && sep(line[i])) ++i;
        if (i == len) break;
        size_t b = i;
        while (i < len && !sep(line[i])) ++i;
        if (n == 3) return;  // more than three pieces: not a field line
        parts[n++] = line.substr(b, i - b);
    }
    if (n != 3) return;
    auto tag = ParseNumber<int16_t>(parts[1]);
    if (tag < 0) throw Error("SpSchemaParser: negative field tag: \"" + std::string(line) + "\"");
    std::string_view typeName = parts[2];
    bool isArray = !typeName.empty() && typeName.front() == '*';
    if (isArray) typeName.remove_prefix(1);
    auto field = std::make_shared<SpField>(std::string(parts[0]), tag, std::string(typeName), isArray);
    // The tag is the index. Tag 3 on an empty list grows it to four entries, with 0 to 2 null; a
    // repeated tag replaces the earlier field.
    if (static_cast<size_t>(tag) >= fields_.size()) fields_.resize(static_cast<size_t>(tag) + 1);
    fields_[tag] = std::move(field);
}

void SpSchemaParser::OpenBlock(std::string_view header) {
    bool protocolHeader = false;
    for (char c : header) protocolHeader = protocolHeader || c == ' ' || c == '\t' || c == '\n';
    if (protocolHeader) {
        // Protocol header: exactly "name tag" split at each blank, tab or
        // line feed, empty pieces kept.
        std::vector<std::string_view> pieces;
        size_t start = 0;
        for (size_t i = 0; i <= header.size(); ++i) {
            if (i == header.size() || header[i] == ' ' || header[i] == '\t' || header[i] == '\n') {
                pieces.push_back(header.substr(start, i - start));
                start = i + 1;
            }
        }
        if (pieces.size() == 2) {
            protocol_ = std::make_shared<SpProtocol>(std::string(pieces[0]), ParseNumber<int32_t>(pieces[1]));
        } else {
            protocol_.reset();
        }
        return;
    }
    // A single level is remembered, so CloseBlock can return to the outer type once.
    enclosing_ = type_;
    std::string name;
    if (!header.empty() && header.front() == '.') {
        name = std::string(header.substr(1));
    } else {
        name = std::string(header);
        // Nested names are qualified: "item" inside type "bag" becomes "bag.item", and "request"
        // inside protocol "login" becomes "login.request", the form SetPart looks for.
        if (enclosing_) name = enclosing_->Name + "." + name;
        if (protocol_) name = protocol_->Name + "." + name;
    }
    type_ = std::make_shared<SpType>(std::move(name));
}

void SpSchemaParser::CloseBlock() {
    // An open type closes before the protocol around it, so the request and response are already
    // set when the protocol reaches the sink.
    if (type_) {
        bool any = false;
        for (auto& f : fields_) any = any || f;
        if (any) {
            type_->Fields = std::move(fields_);
            fields_.clear();
        } else {
            fields_.clear();
        }
        sink_.AddType(type_);
        if (protocol_) protocol_->SetPart(type_);
        type_ = enclosing_;
        enclosing_.reset();
    } else if (protocol_) {
        sink_.AddProtocol(protocol_);
        protocol_.reset();
    }
}

}  // namespace client
