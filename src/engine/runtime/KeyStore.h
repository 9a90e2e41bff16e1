#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/runtime/Bytes.h"

namespace engine {

// The device key store: one secret key in the file "keystore.bin" of a
// folder (the persistent data folder), created on first use from the secure
// random source and readable by the owner only. A protected text is
// AES-256-CBC with a fresh IV, sealed with an HMAC-SHA256 tag (cipher and tag
// keys are derived from the stored key), written as
// "enc1:" + Base64(IV + ciphertext + tag).
class KeyStore {
public:
    static constexpr const char* kFileName = "keystore.bin";
    static constexpr const char* kPrefix = "enc1:";
    static constexpr std::size_t kKeySize = 32;

    explicit KeyStore(std::string folder);
    // The device's key store: the one in the persistent data folder, which
    // every holder of credentials on the device uses.
    static KeyStore Device();

    // The key, created when the file does not exist yet. Throws CryptoError
    // when the file cannot be read or written or holds no valid key; an
    // existing file is never replaced.
    Bytes GetOrCreateKey() const;

    // The protected form of a text. Throws CryptoError when no key is available.
    std::string Protect(std::string_view clear) const;
    // The clear text of a protected form; none when the text is not one, or
    // does not decrypt under this key.
    std::optional<std::string> Unprotect(std::string_view text) const;
    static bool IsProtected(std::string_view text);

    std::string KeyPath() const;

private:
    std::string folder_;
};

}  // namespace engine
