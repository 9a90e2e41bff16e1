/*
 * Encrypts and decrypts whole buffers with AES-256-CBC through OpenSSL, and derives keys from
 * passwords. Both directions share Run, which checks the sizes, feeds the data in chunks and
 * returns just the bytes produced. The password forms derive a key, put it under a Wipe guard and
 * pass it on. Nothing is kept between calls.
 */
#include "engine/runtime/AesCbc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/runtime/CryptoError.h"

namespace engine {

namespace {

// Lets a unique_ptr own the cipher context, so each throw in Run frees it.
struct CtxFree {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};

// Wipes a key buffer when it goes out of scope, whatever the way out.
struct Wipe {
    // A reference, so the guard must be declared after its buffer: it is then destroyed first,
    // while the bytes still exist.
    Bytes& b;
    ~Wipe() { OPENSSL_cleanse(b.data(), b.size()); }
};

Bytes Run(ByteSpan data, ByteSpan key, ByteSpan iv, bool encrypt) {
    if (key.size() != 32)
        throw CryptoError("AES-256 key must be 32 bytes, got " + std::to_string(key.size()));
    if (iv.size() != 16) throw CryptoError("AES-CBC IV must be 16 bytes, got " + std::to_string(iv.size()));
    // Empty ciphertext passes this test but fails at EVP_CipherFinal_ex, as padded data has at
    // least one block.
    if (!encrypt && data.size() % 16 != 0)
        throw CryptoError("AES-CBC ciphertext length must be a multiple of 16, got " +
                          std::to_string(data.size()));
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw CryptoError("AES-CBC could not be set up");
    // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes become 32, and 16 also
    // become 32.
    Bytes out(data.size() + 16);
    Wipe wipeScratch{out};
    int n1 = 0, n2 = 0;
    // EVP_CipherUpdate takes an int length: feed large inputs in chunks.
    size_t done = 0, written = 0;
    while (done < data.size()) {
        // 1 << 30 fits an int and is a multiple of 16, so full chunks end on block boundaries.
        int chunk = static_cast<int>(std::min<size_t>(data.size() - done, 1 << 30));
        if (EVP_CipherUpdate(ctx.get(), out.data() + written, &n1, data.data() + done, chunk) != 1)
            throw CryptoError("AES-CBC failed");
        done += static_cast<size_t>(chunk);
        written += static_cast<size_t>(n1);
    }
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &n2) != 1)
        throw CryptoError(encrypt ? "AES-CBC encryption failed"
                                  : "AES-CBC decryption failed: bad padding (wrong key or damaged data)");
    // A copy cut to the real length, since `out` itself is wiped on return.
    Bytes result(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(written + static_cast<size_t>(n2)));
    return result;
}

}  // namespace

Bytes Aes256CbcEncrypt(ByteSpan data, ByteSpan key, ByteSpan iv) {
    return Run(data, key, iv, true);
}

Bytes Aes256CbcDecrypt(ByteSpan data, ByteSpan key, ByteSpan iv) {
    return Run(data, key, iv, false);
}

Bytes DerivePasswordKey(std::string_view password, ByteSpan salt) {
    unsigned char h[SHA_DIGEST_LENGTH];
    Bytes first(password.begin(), password.end());
    first.insert(first.end(), salt.begin(), salt.end());
    SHA1(first.data(), first.size(), h);
    OPENSSL_cleanse(first.data(), first.size());
    // h enters as H1, so these 98 rounds end at H99, which both parts of the key start from.
    for (int i = 2; i <= 99; ++i) SHA1(h, sizeof h, h);  // h = H99
    Bytes key(32);
    unsigned char last[SHA_DIGEST_LENGTH];
    SHA1(h, sizeof h, last);  // H100: the PBKDF1 output
    std::copy(last, last + 20, key.begin());
    unsigned char prefixed[1 + SHA_DIGEST_LENGTH];
    // The character '1' (byte 0x31), not the value 1.
    prefixed[0] = '1';
    std::copy(h, h + sizeof h, prefixed + 1);
    SHA1(prefixed, sizeof prefixed, last);
    // 20 bytes from H100 and 12 from here fill the 32 of the key.
    std::copy(last, last + 12, key.begin() + 20);
    OPENSSL_cleanse(h, sizeof h);
    OPENSSL_cleanse(last, sizeof last);
    OPENSSL_cleanse(prefixed, sizeof prefixed);
    return key;
}

Bytes PasswordEncrypt(ByteSpan data, std::string_view password, ByteSpan salt, ByteSpan iv) {
    Bytes key = DerivePasswordKey(password, salt);
    Wipe wipe{key};
    return Aes256CbcEncrypt(data, key, iv);
}

Bytes PasswordDecrypt(ByteSpan data, std::string_view password, ByteSpan salt, ByteSpan iv) {
    Bytes key = DerivePasswordKey(password, salt);
    Wipe wipe{key};
    return Aes256CbcDecrypt(data, key, iv);
}

}  // namespace engine
