#pragma once

#include <string>

#include "engine/runtime/Bytes.h"

namespace engine {

// 16-byte MD5 digest.
Bytes Md5(ByteSpan data);
// 20-byte SHA-1 digest.
Bytes Sha1(ByteSpan data);
// Lower-case hexadecimal, two characters per byte, high nibble first.
std::string ToHexLower(ByteSpan data);
std::string Md5Hex(ByteSpan data);
std::string Sha1Hex(ByteSpan data);

}  // namespace engine
