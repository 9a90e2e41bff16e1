#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "net/sproto/SpProtocol.h"
#include "net/sproto/SpType.h"

namespace client {

class ISpSchemaSink;
class SpStream;

// Reads the subset of the sproto schema language that the game's texts use:
// top-level structures ".name { ... }", protocols "name tag { request { ... }
// response { ... } }", field lines "name tag : type" (a leading '*' marks an
// array) and one level of nested structure blocks. One forward scan; fields
// go straight into a tag-indexed list.
class SpSchemaParser {
public:
    explicit SpSchemaParser(ISpSchemaSink& sink) : sink_(sink) {}

    // Throws client::Error when a tag is not a number of its width.
    void Parse(std::string_view text);
    void Parse(SpStream& stream);

private:
    void FieldLine(std::string_view line);
    void OpenBlock(std::string_view header);
    void CloseBlock();

    ISpSchemaSink& sink_;
    SpProtocolPtr protocol_;
    SpTypePtr type_;
    SpTypePtr enclosing_;
    std::vector<SpFieldPtr> fields_;
};

}  // namespace client
