/*
 * Converts between text, bytes, Base64, hex and packed number strings, and enciphers data under a
 * password. EncryptString enciphers the text's bytes and then writes Base64; DecryptString undoes
 * those steps in reverse. Both directions read the salt and initialisation vector from the
 * settings whenever there is data, so the settings must be in place first. Packing and unpacking
 * share one 16-character alphabet, whose order fixes the byte values.
 */
#include "foundation/util/EncodingUtil.h"

#include <array>
#include <stdexcept>

#include "engine/core/Settings.h"
#include "engine/runtime/AesCbc.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/CompositeFormat.h"
#include "engine/runtime/Encoding.h"
#include "engine/runtime/Hash.h"
#include "foundation/Error.h"
#include "foundation/l10n/I18NS.h"

namespace client {

namespace {

// Index = the 4-bit code. The digit zero is 10: code 0 is the end mark.
constexpr char kAlphabet[16] = {'\0', '1', '2', '3', '4', '5', '6', '7',
                                '8',  '9', '0', '.', '-', '+', 'E', ' '};

// Built on first use and shared afterwards. With 160 entries the high code runs from 0 to 9 only;
// byte 27 (0x1B) gives "1.".
const std::array<std::string, 160>& ByteTextTable() {
    static const std::array<std::string, 160> table = [] {
        std::array<std::string, 160> t;
        // The braces build a string of exactly two characters, so code 0 stays in it as a NUL:
        // byte 0x50 gives '5' and NUL.
        for (int b = 0; b < 160; ++b) t[b] = std::string{kAlphabet[b >> 4], kAlphabet[b & 15]};
        return t;
    }();
    return table;
}

// Wraps a missing, undecodable or wrongly sized setting in an Error that names it, so bad settings
// can be told from a wrong password.
engine::Bytes CipherConstant(const char* setting) {
    auto text = engine::Settings::GetString(setting);
    if (!text || text->empty()) throw Error(std::string("cipher setting ") + setting + " is missing");
    engine::Bytes bytes;
    try {
        bytes = engine::Base64Decode(*text);
    } catch (const std::exception& e) {
        throw Error(std::string("cipher setting ") + setting + " is not Base64: " + e.what());
    }
    // AES works on 16-byte blocks, so the initialisation vector must be exactly this long; the
    // salt is held to the same length.
    if (bytes.size() != 16)
        throw Error(std::string("cipher setting ") + setting + " must hold 16 bytes, holds " +
                    std::to_string(bytes.size()));
    return bytes;
}

void CheckPassword(std::string_view password) {
    if (!password.empty()) return;
    std::string message = I18NS::GetStr(1);
    // The app strings may not be loaded yet (bundles are opened before them).
    if (message.empty()) message = "EncodingUtil: the password is empty";
    throw Error(message);
}

}  // namespace

engine::Bytes EncodingUtil::GetUtf8Bytes(std::string_view text) {
    return engine::Bytes(text.begin(), text.end());
}
engine::Bytes EncodingUtil::GetBytes(std::string_view text, int codePage) {
    return engine::Encoding::Get(codePage).GetBytes(text);
}
engine::Bytes EncodingUtil::GetBytes(std::string_view text, std::string_view encodingName) {
    return engine::Encoding::Get(encodingName).GetBytes(text);
}
std::string EncodingUtil::GetUtf8String(engine::ByteSpan bytes) {
    return engine::Encoding::Utf8().GetString(bytes);
}
std::string EncodingUtil::GetString(engine::ByteSpan bytes, int codePage) {
    return engine::Encoding::Get(codePage).GetString(bytes);
}
std::string EncodingUtil::GetString(engine::ByteSpan bytes, std::string_view encodingName) {
    return engine::Encoding::Get(encodingName).GetString(bytes);
}

std::string EncodingUtil::ToBase64(std::string_view text) {
    return engine::Base64Encode(engine::AsBytes(text));
}
std::string EncodingUtil::FromBase64(std::string_view base64) {
    return GetUtf8String(engine::Base64Decode(base64));
}

engine::Bytes EncodingUtil::Md5(engine::ByteSpan bytes) {
    return engine::Md5(bytes);
}
engine::Bytes EncodingUtil::Sha1(engine::ByteSpan bytes) {
    return engine::Sha1(bytes);
}

// The first byte is written outside the loop so that no space leads the text.
std::string EncodingUtil::ToHexString(engine::ByteSpan bytes) {
    if (bytes.empty()) return {};
    std::string out = engine::Format("{0:X2}", static_cast<int>(bytes[0]));
    for (size_t i = 1; i < bytes.size(); ++i) out += engine::Format(" {0:X2}", static_cast<int>(bytes[i]));
    return out;
}

// The format in the loop adds its own space after the separator: bytes 0A 1B with ",", "[" and "]"
// give "[0A, 1B]".
std::string EncodingUtil::ToHexString(engine::ByteSpan bytes, std::string_view separator,
                                      std::string_view prefix, std::string_view suffix) {
    if (bytes.empty()) return {};
    std::string out(prefix);
    out += engine::Format("{0:X2}", static_cast<int>(bytes[0]));
    for (size_t i = 1; i < bytes.size(); ++i) {
        out += separator;
        out += engine::Format(" {0:X2}", static_cast<int>(bytes[i]));
    }
    out += suffix;
    return out;
}

// The position in the alphabet is the code, so '7' gives 7 but '0' gives 10. NUL is found at
// position 0, which lets PackNumberString pad with it.
std::uint8_t EncodingUtil::PackNibble(char c) {
    for (std::uint8_t i = 0; i < 16; ++i)
        if (kAlphabet[i] == c) return i;
    throw std::invalid_argument("invalid char in packing float number string");
}

std::uint8_t EncodingUtil::PackPair(char high, char low) {
    return static_cast<std::uint8_t>((PackNibble(high) << 4) | PackNibble(low));
}

std::optional<engine::Bytes> EncodingUtil::PackNumberString(std::string_view text) {
    if (text.empty()) return std::nullopt;
    engine::Bytes out;
    out.reserve((text.size() + 1) / 2);
    for (size_t k = 0; k + 1 < text.size(); k += 2) out.push_back(PackPair(text[k], text[k + 1]));
    // An odd last character is paired with the end mark: "3.5" becomes 0x3B, 0x50.
    if (text.size() % 2 == 1) out.push_back(PackPair(text.back(), '\0'));
    return out;
}

std::pair<char, char> EncodingUtil::UnpackByteChars(std::uint8_t b) {
    return {kAlphabet[b >> 4], kAlphabet[b & 15]};
}

// Bytes from 160 up have a high code of 10 or more and no table entry; UnpackByteChars splits
// those too.
std::string EncodingUtil::UnpackByteText(std::uint8_t b) {
    if (b >= 160) throw std::out_of_range("UnpackByteText: byte " + std::to_string(b) + " is above 159");
    return ByteTextTable()[b];
}

// Empty data returns before the password and settings are looked at, so it succeeds even without
// them.
engine::Bytes EncodingUtil::Encrypt(engine::ByteSpan data, std::string_view password) {
    if (data.empty()) return {};
    CheckPassword(password);
    engine::Bytes salt = CipherConstant(kSaltSetting);
    engine::Bytes iv = CipherConstant(kIvSetting);
    return engine::PasswordEncrypt(data, password, salt, iv);
}

engine::Bytes EncodingUtil::Decrypt(engine::ByteSpan data, std::string_view password) {
    if (data.empty()) return {};
    CheckPassword(password);
    engine::Bytes salt = CipherConstant(kSaltSetting);
    engine::Bytes iv = CipherConstant(kIvSetting);
    return engine::PasswordDecrypt(data, password, salt, iv);
}

std::string EncodingUtil::EncryptString(std::string_view text, std::string_view password) {
    // The platform's default text encoding is UTF-8 here.
    return engine::Base64Encode(Encrypt(engine::AsBytes(text), password));
}

// Base64 is decoded first, so a malformed text fails before the password is checked.
std::string EncodingUtil::DecryptString(std::string_view base64, std::string_view password) {
    return GetUtf8String(Decrypt(engine::Base64Decode(base64), password));
}

}  // namespace client
