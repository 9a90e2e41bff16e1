#pragma once

#include <string>
#include <string_view>

namespace client::pack {

// A schema text in the self-describing form the scripts' sproto.core reads
// (`newproto(bin)`): a `group` message of the meta-schema holding every
// type reachable from the package header and the protocols, sorted by
// name, and every protocol, sorted by tag. Throws on a malformed text.
std::string SchemaBin(std::string_view schemaText, std::string_view packageType = "package");

// A Lua chunk that returns the bytes as one string literal.
std::string LuaStringModule(const std::string& bytes, std::string_view comment);

}  // namespace client::pack
