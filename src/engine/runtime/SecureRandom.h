#pragma once

#include <cstddef>
#include <span>

#include "engine/runtime/Bytes.h"

namespace engine {

// Bytes from the cryptographically secure generator. Callable from any
// thread. Throws CryptoError when the generator fails.
Bytes SecureRandomBytes(std::size_t count);
void FillSecureRandom(std::span<std::uint8_t> out);

}  // namespace engine
