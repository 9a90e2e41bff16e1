#pragma once

#include <string>
#include <string_view>

#include "engine/runtime/Bytes.h"

namespace engine {

// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks).
std::string Base64Encode(ByteSpan data);
// Decodes standard Base64. White space (space, tab, CR, LF) is ignored; any
// other character outside the alphabet, a length that is not a multiple of 4,
// misplaced or excess "=" padding, or non-zero bits in the padding position
// throw engine::FormatError.
Bytes Base64Decode(std::string_view text);

}  // namespace engine
