#pragma once

#include <string_view>

#include "engine/runtime/Bytes.h"

namespace engine {

// AES-256 in CBC mode with PKCS#7 padding. The key is 32 bytes, the IV 16.
// Encryption output is always a whole number of blocks (16 bytes of input
// give 32). Decryption checks and strips the padding. Wrong key or IV sizes,
// a ciphertext that is not a multiple of 16 bytes and a bad padding throw
// CryptoError.
Bytes Aes256CbcEncrypt(ByteSpan data, ByteSpan key, ByteSpan iv);
Bytes Aes256CbcDecrypt(ByteSpan data, ByteSpan key, ByteSpan iv);

// The 32-byte key derived from a password and a salt: PBKDF1 with SHA-1 and
// 100 iterations gives bytes 0-19 (H1 = SHA-1(password UTF-8 bytes + salt),
// Hi = SHA-1(Hi-1), bytes 0-19 = H100); bytes 20-31 are the first 12 bytes of
// SHA-1('1' + H99). Assets enciphered by the build tools use this very key.
Bytes DerivePasswordKey(std::string_view password, ByteSpan salt);

// AES-256-CBC/PKCS#7 under DerivePasswordKey(password, salt) with the given
// IV. The derived key is wiped before returning, also on failure. These do no
// check of their own on empty data or passwords: that policy is the caller's.
Bytes PasswordEncrypt(ByteSpan data, std::string_view password, ByteSpan salt, ByteSpan iv);
Bytes PasswordDecrypt(ByteSpan data, std::string_view password, ByteSpan salt, ByteSpan iv);

}  // namespace engine
