#pragma once

#include <array>
#include <cstdint>

#include "engine/runtime/Bytes.h"

namespace engine {

// Single DES in ECB mode without padding: the key is 8 bytes, the data a
// multiple of 8 bytes (CryptoError otherwise). The key schedule is built once;
// Encrypt and Decrypt are const and may be called from several threads.
class DesEcb {
public:
    explicit DesEcb(ByteSpan key);
    ~DesEcb();
    DesEcb(const DesEcb&);
    DesEcb& operator=(const DesEcb&);

    Bytes Encrypt(ByteSpan data) const;
    Bytes Decrypt(ByteSpan data) const;
    // In place or into `out`, which holds at least data.size() bytes.
    void Encrypt(ByteSpan data, std::uint8_t* out) const;
    void Decrypt(ByteSpan data, std::uint8_t* out) const;

private:
    void Run(ByteSpan data, std::uint8_t* out, bool encrypt) const;
    // The OpenSSL key schedule (DES_key_schedule: 16 rounds x 8 bytes).
    alignas(8) std::array<std::uint8_t, 128> schedule_;
};

Bytes DesEcbEncrypt(ByteSpan key, ByteSpan data);
Bytes DesEcbDecrypt(ByteSpan key, ByteSpan data);

}  // namespace engine
