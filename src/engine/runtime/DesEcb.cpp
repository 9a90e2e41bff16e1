#include "engine/runtime/DesEcb.h"

// Single DES is only offered through the legacy provider by the EVP layer of
// OpenSSL 3; the block function itself is still there and needs no provider.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/des.h>

#include <cstring>
#include <string>

#include "engine/runtime/CryptoError.h"

namespace engine {

static_assert(sizeof(DES_key_schedule) == 128, "unexpected DES key schedule size");

DesEcb::DesEcb(ByteSpan key) {
    if (key.size() != 8) throw CryptoError("DES key must be 8 bytes, got " + std::to_string(key.size()));
    DES_cblock block;
    std::memcpy(block, key.data(), 8);
    DES_set_key_unchecked(&block, reinterpret_cast<DES_key_schedule*>(schedule_.data()));
    OPENSSL_cleanse(block, sizeof block);
}

DesEcb::~DesEcb() {
    OPENSSL_cleanse(schedule_.data(), schedule_.size());
}

DesEcb::DesEcb(const DesEcb&) = default;
DesEcb& DesEcb::operator=(const DesEcb&) = default;

void DesEcb::Run(ByteSpan data, std::uint8_t* out, bool encrypt) const {
    if (data.size() % 8 != 0)
        throw CryptoError("DES-ECB data length must be a multiple of 8, got " + std::to_string(data.size()));
    auto* ks = const_cast<DES_key_schedule*>(reinterpret_cast<const DES_key_schedule*>(schedule_.data()));
    for (size_t i = 0; i < data.size(); i += 8) {
        DES_cblock in, res;
        std::memcpy(in, data.data() + i, 8);
        DES_ecb_encrypt(&in, &res, ks, encrypt ? DES_ENCRYPT : DES_DECRYPT);
        std::memcpy(out + i, res, 8);
    }
}

Bytes DesEcb::Encrypt(ByteSpan data) const {
    Bytes out(data.size());
    Run(data, out.data(), true);
    return out;
}

Bytes DesEcb::Decrypt(ByteSpan data) const {
    Bytes out(data.size());
    Run(data, out.data(), false);
    return out;
}

void DesEcb::Encrypt(ByteSpan data, std::uint8_t* out) const {
    Run(data, out, true);
}

void DesEcb::Decrypt(ByteSpan data, std::uint8_t* out) const {
    Run(data, out, false);
}

Bytes DesEcbEncrypt(ByteSpan key, ByteSpan data) {
    return DesEcb(key).Encrypt(data);
}

Bytes DesEcbDecrypt(ByteSpan key, ByteSpan data) {
    return DesEcb(key).Decrypt(data);
}

}  // namespace engine
