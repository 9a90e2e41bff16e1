#include "engine/runtime/Hash.h"

#include <openssl/evp.h>

#include "engine/runtime/CryptoError.h"

namespace engine {

namespace {

Bytes Digest(const EVP_MD* md, ByteSpan data) {
    Bytes out(static_cast<size_t>(EVP_MD_get_size(md)));
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1)
        throw CryptoError("digest computation failed");
    out.resize(len);
    return out;
}

}  // namespace

Bytes Md5(ByteSpan data) {
    return Digest(EVP_md5(), data);
}

Bytes Sha1(ByteSpan data) {
    return Digest(EVP_sha1(), data);
}

std::string ToHexLower(ByteSpan data) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        out += kDigits[b >> 4];
        out += kDigits[b & 15];
    }
    return out;
}

std::string Md5Hex(ByteSpan data) {
    return ToHexLower(Md5(data));
}

std::string Sha1Hex(ByteSpan data) {
    return ToHexLower(Sha1(data));
}

}  // namespace engine
