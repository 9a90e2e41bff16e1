/*
 * Sets up a session key with the server and encrypts frames with it. Init unwraps the server's RSA
 * public key, encrypts a random session key with it and returns the handshake frame to send;
 * EncryptFrame and DecryptAsSpStream throw until a key is set. Both directions use DES in ECB mode
 * on 8-byte blocks, padded with 0x80 and zeros. keyMutex_ guards the key and cipher, while work_
 * is EncryptFrame's own output buffer.
 */
#include "net/socket/ProtoEncrypt.h"

#include <cstring>

#include "engine/core/Settings.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/CryptoError.h"
#include "engine/runtime/SecureRandom.h"
#include "foundation/Error.h"
#include "net/socket/DerReader.h"

namespace client {

const uint8_t ProtoEncrypt::kPadding[8] = {0x80, 0, 0, 0, 0, 0, 0, 0};

ProtoEncrypt::ProtoEncrypt() : work_(1024) {}

// Returns the index of the 0x80 marker, which is also the length of the data before it, or -1. It
// skips zeros backwards through the last 8 bytes at most: 16 bytes ending in 0x80, 0, 0 give 13.
int ProtoEncrypt::FindPadding(const uint8_t* data, int count) {
    if (!data || count < 8) return -1;
    for (int i = count - 1; i >= count - 8; --i) {
        if (data[i] == 0) continue;
        return data[i] == 0x80 ? i : -1;
    }
    return -1;
}

engine::Bytes ProtoEncrypt::Pad(engine::ByteSpan data) {
    size_t n = data.size();
    // Rounds up to the next multiple of 8, always adding 1 to 8 bytes: 13 becomes 16, and 16
    // becomes 24. The full extra block ensures that there is a marker to find.
    size_t p = n - n % 8 + 8;
    engine::Bytes out(data.begin(), data.end());
    out.insert(out.end(), kPadding, kPadding + (p - n));
    return out;
}

engine::Bytes ProtoEncrypt::UnwrapServerKey(engine::ByteSpan wrapped, engine::ByteSpan unwrapKey) {
    try {
        engine::Bytes plain = engine::DesEcbDecrypt(unwrapKey, wrapped);
        int n = FindPadding(plain.data(), static_cast<int>(plain.size()));
        // Without a marker the decrypted bytes are returned at full length.
        if (n >= 0) plain.resize(static_cast<size_t>(n));
        return plain;
    } catch (const engine::CryptoError& e) {
        throw Error(std::string("proto Encrypt : server key does not unwrap: ") + e.what());
    }
}

engine::Bytes ProtoEncrypt::WrapServerKey(engine::ByteSpan der, engine::ByteSpan unwrapKey) {
    return engine::DesEcbEncrypt(unwrapKey, Pad(der));
}

namespace {

engine::Bytes SettingBytes(const char* key) {
    auto text = engine::Settings::GetString(key);
    if (!text || text->empty())
        throw Error(std::string("proto Encrypt : the setting ") + key + " is not set");
    try {
        return engine::Base64Decode(*text);
    } catch (const std::exception&) {
        throw Error(std::string("proto Encrypt : the setting ") + key + " is not Base64");
    }
}

}  // namespace

// A null wrappedKey means the key is read from the settings; the unwrap key comes from there in
// either case.
engine::Bytes ProtoEncrypt::Init(const engine::Bytes* wrappedKey) {
    engine::Bytes wrapped = wrappedKey ? *wrappedKey : SettingBytes(kServerKeySetting);
    engine::Bytes unwrapKey = SettingBytes(kUnwrapKeySetting);
    engine::Bytes der = UnwrapServerKey(wrapped, unwrapKey);
    engine::RsaPublicKey key = DerReader::ReadPublicKey(der);

    engine::Bytes session = engine::SecureRandomBytes(kSessionKeySize);
    engine::Bytes cipherText;
    try {
        cipherText = key.EncryptPkcs1(session);
    } catch (const engine::CryptoError& e) {
        throw Error(std::string("proto Encrypt : RSA: ") + e.what());
    }
    // Installed only once RSA has succeeded, so a failure above leaves the previous key in use.
    SetSessionKey(session);
    // Wipes the local copy; the member copy and the cipher remain.
    std::fill(session.begin(), session.end(), 0);

    engine::Bytes frame;
    frame.reserve(cipherText.size() + 2);
    // The length prefix is big-endian: 256 bytes of cipher text give 0x01, 0x00.
    frame.push_back(static_cast<uint8_t>(cipherText.size() >> 8));
    frame.push_back(static_cast<uint8_t>(cipherText.size() & 0xFF));
    frame.insert(frame.end(), cipherText.begin(), cipherText.end());
    return frame;
}

void ProtoEncrypt::SetSessionKey(engine::ByteSpan key) {
    // Built before locking and before any member changes, so a key the cipher rejects with an
    // exception leaves the old pair intact.
    auto cipher = std::make_shared<const engine::DesEcb>(key);
    std::lock_guard<std::mutex> lock(keyMutex_);
    std::fill(sessionKey_.begin(), sessionKey_.end(), 0);
    sessionKey_.assign(key.begin(), key.end());
    cipher_ = std::move(cipher);
}

// Hands out shared ownership, so a frame in progress finishes with its cipher even if
// SetSessionKey replaces it meanwhile.
std::shared_ptr<const engine::DesEcb> ProtoEncrypt::Cipher() const {
    std::lock_guard<std::mutex> lock(keyMutex_);
    return cipher_;
}

engine::Bytes ProtoEncrypt::SessionKey() const {
    std::lock_guard<std::mutex> lock(keyMutex_);
    return sessionKey_;
}

bool ProtoEncrypt::HasKey() const {
    return Cipher() != nullptr;
}

std::span<const uint8_t> ProtoEncrypt::EncryptFrame(SpStream& stream) {
    auto cipher = Cipher();
    if (!cipher) throw Error("proto Encrypt : no session key");
    // The first two bytes are the stream's own length header; they are not encrypted, and a new
    // header is written for the padded size.
    int n = stream.Length() - 2;
    if (n < 0) throw Error("proto Encrypt : frame without header");
    int p = n - n % 8 + 8;
    // The header holds 16 bits. The largest padded size is 65528, so a body may have at most 65527
    // bytes.
    if (p > 0xFFFF) throw Error("proto Encrypt : frame too long: " + std::to_string(p));
    stream.SetPosition(stream.Offset() + stream.Length());
    // The padding goes into the caller's stream, right after the frame, so the stream is changed
    // by this call.
    stream.Write(kPadding, p - n);
    if (work_.size() < static_cast<size_t>(p + 2)) work_.resize(static_cast<size_t>(p + 2));
    cipher->Encrypt(engine::ByteSpan(stream.Buffer() + stream.Offset() + 2, static_cast<size_t>(p)),
                    work_.data() + 2);
    work_[0] = static_cast<uint8_t>(p >> 8);
    work_[1] = static_cast<uint8_t>(p & 0xFF);
    // A view into work_, valid until the next EncryptFrame call. A stream length of 15 has a
    // 13-byte body, padded to 16, and yields 18 bytes starting 0x00, 0x10.
    return {work_.data(), static_cast<size_t>(p + 2)};
}

std::unique_ptr<SpStream> ProtoEncrypt::DecryptAsSpStream(const uint8_t* buffer, int offset,
                                                          int length) const {
    // The length counts cipher text alone, without the two-byte header, so it must be whole
    // blocks.
    if (length % 8 != 0)
        throw Error("proto Encrypt : DecryptAsSpStream : len % 8 != 0 len=" + std::to_string(length));
    if (!buffer) throw Error("proto Encrypt : DecryptAsSpStream : data == null");
    auto cipher = Cipher();
    if (!cipher) throw Error("proto Encrypt : no session key");
    auto stream = std::make_unique<SpStream>(length > 0 ? length : 1);
    if (length > 0)
        cipher->Decrypt(engine::ByteSpan(buffer + offset, static_cast<size_t>(length)), stream->Buffer());
    int plain = FindPadding(stream->Buffer(), length);
    stream->SetPosition(0);
    // Advances over the data before the marker, leaving the padding out; the position then returns
    // to 0 for the reader.
    if (plain > 0) stream->Advance(plain);
    stream->SetPosition(0);
    return stream;
}

}  // namespace client
