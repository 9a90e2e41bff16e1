#include "engine/runtime/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "engine/runtime/CryptoError.h"

namespace engine {

void FillSecureRandom(std::span<std::uint8_t> out) {
    size_t done = 0;
    while (done < out.size()) {
        int chunk = static_cast<int>(std::min<size_t>(out.size() - done, INT_MAX));
        if (RAND_bytes(out.data() + done, chunk) != 1) throw CryptoError("secure random source failed");
        done += static_cast<size_t>(chunk);
    }
}

Bytes SecureRandomBytes(std::size_t count) {
    Bytes out(count);
    FillSecureRandom(out);
    return out;
}

}  // namespace engine
