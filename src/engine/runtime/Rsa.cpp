/*
 * Wraps OpenSSL's RSA operations: PKCS#1 v1.5 encryption and decryption, SHA-256 signatures, and
 * reading and writing keys as PEM or DER. A public key is held as plain modulus and exponent
 * bytes, from which each operation builds a fresh OpenSSL key. A key pair instead owns one OpenSSL
 * key for its lifetime. OpenSSL errors pass through a shared helper that empties the error queue
 * and throws CryptoError.
 */
#include "engine/runtime/Rsa.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/runtime/CryptoError.h"

namespace engine {

namespace {

// Reports the oldest queued OpenSSL error, then clears the rest so that a later failure does not
// pick up a stale reason.
[[noreturn]] void Fail(const std::string& what) {
    std::string text = what;
    unsigned long code = ERR_get_error();
    if (code != 0) {
        char buf[256];
        ERR_error_string_n(code, buf, sizeof buf);
        text += ": ";
        text += buf;
    }
    ERR_clear_error();
    throw CryptoError(text);
}

// The deleters below let unique_ptr release OpenSSL objects when Fail or another throw leaves a
// function early.
struct PkeyFree {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
};
using PkeyPtr = std::unique_ptr<EVP_PKEY, PkeyFree>;

struct CtxFree {
    void operator()(EVP_PKEY_CTX* p) const { EVP_PKEY_CTX_free(p); }
};
using CtxPtr = std::unique_ptr<EVP_PKEY_CTX, CtxFree>;

struct BnFree {
    void operator()(BIGNUM* p) const { BN_free(p); }
};
using BnPtr = std::unique_ptr<BIGNUM, BnFree>;

// Big-endian without leading zero bytes: an exponent of 65537 comes out as 01 00 01.
Bytes BnBytes(const BIGNUM* bn) {
    Bytes out(static_cast<size_t>(BN_num_bytes(bn)));
    BN_bn2bin(bn, out.data());
    return out;
}

// With bn null on entry, OpenSSL allocates the number and the caller owns it, hence the holder.
Bytes BnParam(const EVP_PKEY* key, const char* name) {
    BIGNUM* bn = nullptr;
    if (EVP_PKEY_get_bn_param(key, name, &bn) != 1) Fail(std::string("RSA key has no ") + name);
    BnPtr holder(bn);
    return BnBytes(bn);
}

RsaPublicKey PublicOf(const EVP_PKEY* key) {
    // Checked first, so that a key of another type is named as such and not reported as lacking a
    // modulus.
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) throw CryptoError("not an RSA key");
    return {BnParam(key, OSSL_PKEY_PARAM_RSA_N), BnParam(key, OSSL_PKEY_PARAM_RSA_E)};
}

// Turns the raw numbers into an OpenSSL key by way of a parameter list. Throws when either number
// is zero, which includes empty bytes.
PkeyPtr BuildPublic(const RsaPublicKey& k) {
    BnPtr n(BN_bin2bn(k.modulus.data(), static_cast<int>(k.modulus.size()), nullptr));
    BnPtr e(BN_bin2bn(k.exponent.data(), static_cast<int>(k.exponent.size()), nullptr));
    if (!n || !e) Fail("RSA key numbers could not be read");
    if (BN_is_zero(n.get()) || BN_is_zero(e.get())) throw CryptoError("RSA modulus or exponent is zero");
    OSSL_PARAM_BLD* bld = OSSL_PARAM_BLD_new();
    if (!bld) Fail("out of memory");
    OSSL_PARAM* params = nullptr;
    // The builder only refers to n and e until OSSL_PARAM_BLD_to_param copies them, so both must
    // live at least that long.
    if (OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_N, n.get()) != 1 ||
        OSSL_PARAM_BLD_push_BN(bld, OSSL_PKEY_PARAM_RSA_E, e.get()) != 1 ||
        (params = OSSL_PARAM_BLD_to_param(bld)) == nullptr) {
        OSSL_PARAM_BLD_free(bld);
        Fail("RSA key parameters could not be built");
    }
    OSSL_PARAM_BLD_free(bld);
    CtxPtr ctx(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
    EVP_PKEY* key = nullptr;
    bool ok = ctx && EVP_PKEY_fromdata_init(ctx.get()) == 1 &&
              EVP_PKEY_fromdata(ctx.get(), &key, EVP_PKEY_PUBLIC_KEY, params) == 1;
    // Freed before the result is looked at, because Fail does not return.
    OSSL_PARAM_free(params);
    if (!ok) Fail("RSA public key could not be made");
    return PkeyPtr(key);
}

// Runs one of OpenSSL's i2d encoders. Given a null buffer pointer, the encoder allocates the
// buffer itself, so it is copied and must be released with OPENSSL_free.
template <class F>
Bytes I2d(F f, const EVP_PKEY* key, const char* what) {
    unsigned char* buf = nullptr;
    int len = f(key, &buf);
    if (len <= 0) Fail(std::string("could not encode ") + what);
    Bytes out(buf, buf + len);
    OPENSSL_free(buf);
    return out;
}

}  // namespace

// Sole owner of the OpenSSL key; its deleter frees it together with the pair.
struct RsaKeyPair::Impl {
    PkeyPtr key;
};

// Leading zero bytes do not count: 00 followed by 256 significant bytes gives 256. An empty or
// all-zero modulus gives 0.
std::size_t RsaPublicKey::ModulusSize() const {
    size_t i = 0;
    while (i < modulus.size() && modulus[i] == 0) ++i;
    return modulus.size() - i;
}

// The padding takes at least 11 bytes, so a 256-byte modulus accepts at most 245 bytes of data;
// longer data throws.
Bytes RsaPublicKey::EncryptPkcs1(ByteSpan data) const {
    PkeyPtr key = BuildPublic(*this);
    CtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, key.get(), nullptr));
    if (!ctx || EVP_PKEY_encrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        Fail("RSA encryption could not be set up");
    size_t outLen = 0;
    // With no output buffer this only asks how much room is needed. The second call encrypts and
    // sets the length really used.
    if (EVP_PKEY_encrypt(ctx.get(), nullptr, &outLen, data.data(), data.size()) != 1)
        Fail("RSA encryption failed");
    Bytes out(outLen);
    if (EVP_PKEY_encrypt(ctx.get(), out.data(), &outLen, data.data(), data.size()) != 1)
        Fail("RSA encryption failed (data of " + std::to_string(data.size()) + " bytes for a key of " +
             std::to_string(ModulusSize()) + " bytes)");
    out.resize(outLen);
    return out;
}

bool RsaPublicKey::VerifySha256Pkcs1(ByteSpan data, ByteSpan signature) const {
    PkeyPtr key = BuildPublic(*this);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Belongs to the digest context and goes away with it, so it is not freed here.
    EVP_PKEY_CTX* pctx = nullptr;
    if (!ctx || EVP_DigestVerifyInit(ctx.get(), &pctx, EVP_sha256(), nullptr, key.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1)
        Fail("RSA verification could not be set up");
    const int r = EVP_DigestVerify(ctx.get(), signature.data(), signature.size(), data.data(), data.size());
    // A signature that does not verify leaves a reason on the error queue;
    // it is an answer, not a failure.
    ERR_clear_error();
    // 0 (mismatch) and negative values (an error while verifying) both come back as false; only a
    // failed setup throws.
    return r == 1;
}

// The form that names the algorithm around the key, as found in X.509 certificates.
Bytes RsaPublicKey::ToSubjectPublicKeyInfoDer() const {
    PkeyPtr key = BuildPublic(*this);
    return I2d([](const EVP_PKEY* k, unsigned char** b) { return i2d_PUBKEY(k, b); }, key.get(),
               "SubjectPublicKeyInfo");
}

// The bare PKCS#1 form, just modulus and exponent. ReadRsaPublicKeyDer accepts this one and the
// SubjectPublicKeyInfo form.
Bytes RsaPublicKey::ToRsaPublicKeyDer() const {
    PkeyPtr key = BuildPublic(*this);
    return I2d([](const EVP_PKEY* k, unsigned char** b) { return i2d_PublicKey(k, b); }, key.get(),
               "RSAPublicKey");
}

// Tries SubjectPublicKeyInfo first, then the bare RSAPublicKey form.
RsaPublicKey ReadRsaPublicKeyDer(ByteSpan der) {
    const unsigned char* end = der.data() + der.size();
    const unsigned char* p = der.data();
    PkeyPtr key(d2i_PUBKEY(nullptr, &p, static_cast<long>(der.size())));
    if (!key) {
        // Drop the errors of the first attempt, or Fail would give them as the reason when the
        // second one fails too.
        ERR_clear_error();
        p = der.data();
        key.reset(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &p, static_cast<long>(der.size())));
    }
    if (!key) Fail("not a DER RSA public key (SubjectPublicKeyInfo or RSAPublicKey)");
    // The decoder moves p past what it consumed, so anything short of the end means extra bytes.
    if (p != end) throw CryptoError("trailing bytes after the DER RSA public key");
    return PublicOf(key.get());
}

Bytes RsaEncryptPkcs1(const RsaPublicKey& key, ByteSpan data) {
    return key.EncryptPkcs1(data);
}

// Constructor, moves and destructor are defined here, where Impl is a complete type, as unique_ptr
// needs in order to delete it. A moved-from pair has a null impl_ and must not be used until
// assigned again.
RsaKeyPair::RsaKeyPair(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RsaKeyPair::RsaKeyPair(RsaKeyPair&&) noexcept = default;
RsaKeyPair& RsaKeyPair::operator=(RsaKeyPair&&) noexcept = default;
RsaKeyPair::~RsaKeyPair() = default;

// EVP_RSA_gen picks the public exponent 65537 itself; only the modulus length is chosen here.
RsaKeyPair RsaKeyPair::Generate(int bits) {
    EVP_PKEY* key = EVP_RSA_gen(static_cast<unsigned>(bits));
    if (!key) Fail("RSA key generation failed");
    return RsaKeyPair(std::make_unique<Impl>(Impl{PkeyPtr(key)}));
}

RsaKeyPair RsaKeyPair::FromPrivateKeyPem(std::string_view pem) {
    BIO* bio = BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size()));
    if (!bio) Fail("out of memory");
    EVP_PKEY* key = PEM_read_bio_PrivateKey(bio, nullptr, nullptr, nullptr);
    BIO_free(bio);
    if (!key) Fail("not a PEM private key");
    // Takes ownership before the type check, so the throw below does not leak the key.
    PkeyPtr holder(key);
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) throw CryptoError("not an RSA private key");
    return RsaKeyPair(std::make_unique<Impl>(Impl{std::move(holder)}));
}

// d2i_AutoPrivateKey detects the layout, so both PKCS#8 and the traditional RSA form are accepted.
RsaKeyPair RsaKeyPair::FromPrivateKeyDer(ByteSpan der) {
    const unsigned char* p = der.data();
    EVP_PKEY* key = d2i_AutoPrivateKey(nullptr, &p, static_cast<long>(der.size()));
    if (!key) Fail("not a DER private key");
    PkeyPtr holder(key);
    if (EVP_PKEY_get_base_id(key) != EVP_PKEY_RSA) throw CryptoError("not an RSA private key");
    return RsaKeyPair(std::make_unique<Impl>(Impl{std::move(holder)}));
}

RsaKeyPair RsaKeyPair::LoadOrCreatePemFile(const std::string& path) {
    std::ifstream in(path);
    // A file that opens must hold a valid RSA key; otherwise the parse throws and the file is left
    // as it is.
    if (in) {
        std::stringstream pem;
        pem << in.rdbuf();
        return FromPrivateKeyPem(pem.str());
    }
    // Reached when the file could not be opened for any reason. If it exists but is unreadable,
    // O_EXCL below makes the creation fail, so a key already there is not overwritten.
    RsaKeyPair key = Generate(2048);
    const std::string pem = key.PrivateKeyPem();
    // Created owner-only from the start: the key is never readable by others.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) throw std::runtime_error("cannot create the key file " + path);
    size_t done = 0;
    while (done < pem.size()) {
        // A write may be partial; done marks where the next one starts.
        const ssize_t n = ::write(fd, pem.data() + done, pem.size() - done);
        if (n <= 0) {
            ::close(fd);
            throw std::runtime_error("cannot write the key file " + path);
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return key;
}

int RsaKeyPair::Bits() const {
    return EVP_PKEY_get_bits(impl_->key.get());
}

RsaPublicKey RsaKeyPair::PublicKey() const {
    return PublicOf(impl_->key.get());
}

// No cipher or passphrase is passed, so the PEM text holds the key unencrypted.
std::string RsaKeyPair::PrivateKeyPem() const {
    BIO* bio = BIO_new(BIO_s_mem());
    if (!bio) Fail("out of memory");
    if (PEM_write_bio_PrivateKey(bio, impl_->key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1) {
        BIO_free(bio);
        Fail("could not write the private key");
    }
    char* data = nullptr;
    // data points into the BIO's own memory, so the text is copied out before the BIO is freed.
    long len = BIO_get_mem_data(bio, &data);
    std::string out(data, static_cast<size_t>(len));
    BIO_free(bio);
    return out;
}

// Encodes as unencrypted PKCS#8, which FromPrivateKeyDer reads back.
Bytes RsaKeyPair::PrivateKeyDer() const {
    PKCS8_PRIV_KEY_INFO* info = EVP_PKEY2PKCS8(impl_->key.get());
    if (!info) Fail("could not encode the private key");
    unsigned char* buf = nullptr;
    int len = i2d_PKCS8_PRIV_KEY_INFO(info, &buf);
    PKCS8_PRIV_KEY_INFO_free(info);
    if (len <= 0) Fail("could not encode the private key");
    Bytes out(buf, buf + len);
    // Wipes the encoded key before giving the memory back; the returned copy is the caller's to
    // look after.
    OPENSSL_clear_free(buf, static_cast<size_t>(len));
    return out;
}

Bytes RsaKeyPair::DecryptPkcs1(ByteSpan ciphertext) const {
    CtxPtr ctx(EVP_PKEY_CTX_new_from_pkey(nullptr, impl_->key.get(), nullptr));
    if (!ctx || EVP_PKEY_decrypt_init(ctx.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(ctx.get(), RSA_PKCS1_PADDING) != 1)
        Fail("RSA decryption could not be set up");
    size_t outLen = 0;
    // Asks for an upper bound only. The text is usually shorter than the modulus, so the buffer is
    // cut after the real call.
    if (EVP_PKEY_decrypt(ctx.get(), nullptr, &outLen, ciphertext.data(), ciphertext.size()) != 1)
        Fail("RSA decryption failed");
    Bytes out(outLen);
    if (EVP_PKEY_decrypt(ctx.get(), out.data(), &outLen, ciphertext.data(), ciphertext.size()) != 1)
        Fail("RSA decryption failed");
    out.resize(outLen);
    return out;
}

// EVP_DigestSign hashes the data itself, so callers pass the message and not its digest. The
// result is as long as the modulus: 256 bytes for a 2048-bit key.
Bytes RsaKeyPair::SignSha256Pkcs1(ByteSpan data) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_PKEY_CTX* pctx = nullptr;
    if (!ctx || EVP_DigestSignInit(ctx.get(), &pctx, EVP_sha256(), nullptr, impl_->key.get()) != 1 ||
        EVP_PKEY_CTX_set_rsa_padding(pctx, RSA_PKCS1_PADDING) != 1)
        Fail("RSA signing could not be set up");
    size_t len = 0;
    if (EVP_DigestSign(ctx.get(), nullptr, &len, data.data(), data.size()) != 1) Fail("RSA signing failed");
    Bytes out(len);
    if (EVP_DigestSign(ctx.get(), out.data(), &len, data.data(), data.size()) != 1)
        Fail("RSA signing failed");
    out.resize(len);
    return out;
}

}  // namespace engine
