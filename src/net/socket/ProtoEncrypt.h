#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

#include "engine/runtime/Bytes.h"
#include "engine/runtime/DesEcb.h"
#include "net/sproto/SpStream.h"

namespace client {

// The frame cipher of a game connection. Each connection gets a fresh 8-byte
// DES session key, sent once in the key frame under the server's RSA key;
// every frame body in both directions is then DES-ECB over the package padded
// with 0x80 and zero bytes to the next multiple of 8 (always 1 to 8 bytes).
//
// The server's public key is a setting: "net.serverPublicKey", Base64 of the
// DER SubjectPublicKeyInfo padded as a frame and DES-ECB enciphered under the
// 8-byte key of the setting "net.serverKeyUnwrapKey" (Base64).
//
// Frame encryption runs under the socket lock, decryption on the socket
// completion thread; Init swaps the cipher as a whole, so both may run while
// a new connection is being armed.
class ProtoEncrypt {
public:
    static constexpr const char* kServerKeySetting = "net.serverPublicKey";
    static constexpr const char* kUnwrapKeySetting = "net.serverKeyUnwrapKey";
    static constexpr int kSessionKeySize = 8;
    static const uint8_t kPadding[8];

    ProtoEncrypt();

    // A new session key and the key frame for it: two bytes of big-endian
    // ciphertext length, then RSAES-PKCS1-v1_5 of the session key. The
    // wrapped key comes from the settings when none is given. Throws
    // client::Error (missing settings, a key that does not read).
    engine::Bytes Init(const engine::Bytes* wrappedKey = nullptr);
    // The receiving end of a key frame (the game server): uses this key.
    void SetSessionKey(engine::ByteSpan key);

    // The stream holds a two-byte placeholder and the package. Pads the
    // stream, encrypts into the work buffer and returns the frame (header
    // with the ciphertext length, then the ciphertext). The view stays valid
    // until the next call. Throws client::Error when there is no session key
    // or the frame is longer than its header can carry.
    std::span<const uint8_t> EncryptFrame(SpStream& stream);
    // One frame body: decrypted into a new stream (position 0) without its
    // padding; empty when no valid padding is found. Throws client::Error
    // for a length that is not a multiple of 8 or a missing buffer.
    std::unique_ptr<SpStream> DecryptAsSpStream(const uint8_t* buffer, int offset, int length) const;

    // The plaintext length of the first `count` bytes, or -1 without a valid
    // padding.
    static int FindPadding(const uint8_t* data, int count);
    static engine::Bytes Pad(engine::ByteSpan data);
    static engine::Bytes UnwrapServerKey(engine::ByteSpan wrapped, engine::ByteSpan unwrapKey);
    // The wrapped form of a DER public key (for tools and tests).
    static engine::Bytes WrapServerKey(engine::ByteSpan der, engine::ByteSpan unwrapKey);

    // The current session key (tests and the game server).
    engine::Bytes SessionKey() const;
    bool HasKey() const;

private:
    std::shared_ptr<const engine::DesEcb> Cipher() const;

    mutable std::mutex keyMutex_;
    engine::Bytes sessionKey_;
    std::shared_ptr<const engine::DesEcb> cipher_;
    engine::Bytes work_;
};

}  // namespace client
