/*
 * Encrypts and authenticates texts under a master key kept in a file. Protecting loads or creates
 * that key, derives a cipher key and a tag key from it, encrypts, then tags the IV and ciphertext
 * together; unprotecting checks the tag before it decrypts. The key file is the state that calls
 * share, and it is read anew for each one. If the file is lost or replaced, texts protected
 * earlier no longer open.
 */
#include "engine/runtime/KeyStore.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/runtime/AesCbc.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/CryptoError.h"
#include "engine/runtime/SecureRandom.h"

namespace engine {

namespace {
constexpr std::size_t kIvSize = 16;
constexpr std::size_t kTagSize = 32;

// The buffer has room for the largest digest OpenSSL knows and is then cut to the 32 bytes SHA-256
// yields.
Bytes HmacSha256(ByteSpan key, ByteSpan data) {
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), data.data(), data.size(), out.data(),
              &len))
        throw CryptoError("HMAC-SHA256 failed");
    out.resize(len);
    return out;
}

// Separate keys for the cipher and for the tag, both from the stored key.
struct SubKeys {
    Bytes enc, mac;
    // The two labels make one master key yield two different keys. Changing either label makes
    // texts already stored unreadable.
    explicit SubKeys(const Bytes& master)
        : enc(HmacSha256(master, AsBytes("keystore-enc"))),
          mac(HmacSha256(master, AsBytes("keystore-mac"))) {}
    ~SubKeys() {
        OPENSSL_cleanse(enc.data(), enc.size());
        OPENSSL_cleanse(mac.data(), mac.size());
    }
};

std::string ErrText(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Reads the whole key file; false when it does not exist.
bool ReadKeyFile(const std::string& path, Bytes& out) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file means "no key yet". Other failures throw, so an unreadable key is
        // not taken for an absent one.
        if (errno == ENOENT) return false;
        throw CryptoError(ErrText("cannot open key file", path));
    }
    // Only the owner may read the key; tighten a file that others can read.
    struct stat st {};
    if (::fstat(fd, &st) == 0 && (st.st_mode & 077) != 0) ::fchmod(fd, S_IRUSR | S_IWUSR);
    // One byte more than a key, so that a longer file shows: 40 bytes on disk stop the loop at 33,
    // which fails the size check below.
    Bytes data(KeyStore::kKeySize + 1);
    std::size_t got = 0;
    while (got < data.size()) {
        ssize_t n = ::read(fd, data.data() + got, data.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            // close may change errno, which ErrText turns into the reason.
            int e = errno;
            ::close(fd);
            errno = e;
            throw CryptoError(ErrText("cannot read key file", path));
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got != KeyStore::kKeySize) throw CryptoError("key file " + path + " holds no valid key");
    data.resize(got);
    out = std::move(data);
    return true;
}
}  // namespace

KeyStore::KeyStore(std::string folder) : folder_(std::move(folder)) {}

KeyStore KeyStore::Device() {
    return KeyStore(Application::persistentDataPath());
}

std::string KeyStore::KeyPath() const {
    return (std::filesystem::path(folder_) / kFileName).string();
}

Bytes KeyStore::GetOrCreateKey() const {
    const std::string path = KeyPath();
    Bytes key;
    if (ReadKeyFile(path, key)) return key;

    std::error_code ec;
    // The result is not checked here; if the folder is still missing, the open below fails and
    // throws.
    std::filesystem::create_directories(folder_, ec);
    // Written to a private temporary file, then linked into place without
    // replacing a key another caller created meanwhile.
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) throw CryptoError(ErrText("cannot create key file", tmp));
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    key = SecureRandomBytes(kKeySize);
    std::size_t put = 0;
    bool ok = true;
    while (put < key.size()) {
        ssize_t n = ::write(fd, key.data() + put, key.size() - put);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        // write may take fewer bytes than asked, so the loop goes on from where it stopped.
        put += static_cast<std::size_t>(n);
    }
    // Flushed before the link below, so the final name is not given to a file whose contents have
    // not been synced.
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
        ::unlink(tmp.c_str());
        throw CryptoError(ErrText("cannot write key file", tmp));
    }
    // link fails with EEXIST when the name is taken, where rename would overwrite the key already
    // there.
    if (::link(tmp.c_str(), path.c_str()) != 0) {
        int e = errno;
        ::unlink(tmp.c_str());
        // Another caller placed its key first. Return that one and drop ours, or texts protected
        // with ours could not be opened later.
        if (e == EEXIST) {
            Bytes existing;
            if (ReadKeyFile(path, existing)) return existing;
        }
        errno = e;
        throw CryptoError(ErrText("cannot place key file", path));
    }
    ::unlink(tmp.c_str());
    return key;
}

bool KeyStore::IsProtected(std::string_view text) {
    // substr stops at the end of the text, so one shorter than the prefix just compares unequal.
    return text.substr(0, std::strlen(kPrefix)) == kPrefix;
}

std::string KeyStore::Protect(std::string_view clear) const {
    Bytes master = GetOrCreateKey();
    SubKeys keys(master);
    OPENSSL_cleanse(master.data(), master.size());
    // Holds the IV alone at first and serves as the IV argument, then grows by the ciphertext. The
    // tag is computed at that point, so it covers both, and is appended last.
    Bytes all = SecureRandomBytes(kIvSize);
    Bytes sealed = Aes256CbcEncrypt(AsBytes(clear), keys.enc, all);
    all.insert(all.end(), sealed.begin(), sealed.end());
    Bytes tag = HmacSha256(keys.mac, all);
    all.insert(all.end(), tag.begin(), tag.end());
    return std::string(kPrefix) + Base64Encode(all);
}

std::optional<std::string> KeyStore::Unprotect(std::string_view text) const {
    if (!IsProtected(text)) return std::nullopt;
    try {
        Bytes all = Base64Decode(text.substr(std::strlen(kPrefix)));
        // The least a sealed text can hold is the IV, one cipher block and the tag: 16 + 16 + 32 =
        // 64 bytes.
        if (all.size() < kIvSize + 16 + kTagSize) return std::nullopt;
        // With no key file present this creates one, and the tag check then rejects the text.
        Bytes master = GetOrCreateKey();
        SubKeys keys(master);
        OPENSSL_cleanse(master.data(), master.size());
        ByteSpan span(all);
        ByteSpan body = span.first(all.size() - kTagSize);
        Bytes expect = HmacSha256(keys.mac, body);
        // Compares in constant time, and before decrypting, so altered data does not reach the
        // cipher.
        if (CRYPTO_memcmp(expect.data(), span.data() + body.size(), kTagSize) != 0) return std::nullopt;
        Bytes clear = Aes256CbcDecrypt(body.subspan(kIvSize), keys.enc, body.first(kIvSize));
        return ToText(clear);
    } catch (const std::exception&) {
        // Bad Base64 and an unusable key file end here too; the caller cannot tell them from a
        // wrong key.
        return std::nullopt;
    }
}

}  // namespace engine
