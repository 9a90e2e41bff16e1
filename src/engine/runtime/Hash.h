#pragma once

#include <cstddef>
#include <string>

#include "engine/runtime/Bytes.h"

namespace engine {

// 16-byte MD5 digest.
Bytes Md5(ByteSpan data);
// 20-byte SHA-1 digest.
Bytes Sha1(ByteSpan data);
// 32-byte SHA-256 digest.
Bytes Sha256(ByteSpan data);
// Lower-case hexadecimal, two characters per byte, high nibble first.
std::string ToHexLower(ByteSpan data);
std::string Md5Hex(ByteSpan data);
// The MD5 of a whole file, read in pieces of kFileReadSize bytes, as
// lower-case hexadecimal. Throws std::runtime_error naming the path and the
// reason when the file cannot be opened or read.
std::string Md5FileHex(const std::string& path);
inline constexpr std::size_t kFileReadSize = 8192;
std::string Sha1Hex(ByteSpan data);
std::string Sha256Hex(ByteSpan data);

}  // namespace engine
