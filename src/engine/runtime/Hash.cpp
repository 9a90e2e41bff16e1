/*
 * Computes MD5, SHA-1 and SHA-256 digests through OpenSSL's EVP interface and renders them as
 * lower-case hex. Data in memory goes through a single one-shot helper that is told which
 * algorithm to use, and the hex variants pass its result to the hex formatter. The file digest
 * keeps a streaming context instead and feeds it one buffer at a time, so memory use does not grow
 * with the file.
 */
#include "engine/runtime/Hash.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/runtime/CryptoError.h"

namespace engine {

namespace {

// The buffer takes the algorithm's digest size up front, because EVP_Digest writes without being
// told the capacity.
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

Bytes Sha256(ByteSpan data) {
    return Digest(EVP_sha256(), data);
}

std::string ToHexLower(ByteSpan data) {
    static const char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        // 0xAF gives index 10, 'a', then index 15, 'f'.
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

std::string Sha256Hex(ByteSpan data) {
    return ToHexLower(Sha256(data));
}

std::string Md5FileHex(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error("cannot open " + path + ": " + std::strerror(errno));
    // Closes the descriptor on every way out, the throws below included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_md5(), nullptr) != 1)
        throw CryptoError("digest computation failed");
    std::uint8_t buffer[kFileReadSize];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before any data arrived; try again.
            if (errno == EINTR) continue;
            throw std::runtime_error("cannot read " + path + ": " + std::strerror(errno));
        }
        // End of file. An empty file gets here without an update and yields the digest of empty
        // input.
        if (n == 0) break;
        if (EVP_DigestUpdate(ctx.get(), buffer, static_cast<size_t>(n)) != 1)
            throw CryptoError("digest computation failed");
    }
    std::uint8_t out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx.get(), out, &len) != 1) throw CryptoError("digest computation failed");
    return ToHexLower(ByteSpan(out, len));
}

}  // namespace engine
