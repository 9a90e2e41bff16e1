#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/runtime/Bytes.h"

namespace client {

// Stateless conversions: code pages, Base64 of text, MD5/SHA-1, hex dumps,
// packed number strings and the password cipher of the asset bundles and
// script files.
//
// The cipher's initialisation vector and key-derivation salt are settings
// ("resources.cipherIv" and "resources.cipherSalt", 16 bytes each as Base64
// texts); they must equal those the content was enciphered with.
class EncodingUtil {
public:
    static engine::Bytes GetUtf8Bytes(std::string_view text);
    static engine::Bytes GetBytes(std::string_view text, int codePage);
    static engine::Bytes GetBytes(std::string_view text, std::string_view encodingName);
    static std::string GetUtf8String(engine::ByteSpan bytes);
    static std::string GetString(engine::ByteSpan bytes, int codePage);
    static std::string GetString(engine::ByteSpan bytes, std::string_view encodingName);

    static std::string ToBase64(std::string_view text);
    // Throws engine::FormatError for a text that is not Base64.
    static std::string FromBase64(std::string_view base64);

    static engine::Bytes Md5(engine::ByteSpan bytes);
    static engine::Bytes Sha1(engine::ByteSpan bytes);

    // "0A 1B FF"; "" for no bytes.
    static std::string ToHexString(engine::ByteSpan bytes);
    // prefix + "0A" + (separator + " 1B")... + suffix; "" for no bytes.
    static std::string ToHexString(engine::ByteSpan bytes, std::string_view separator,
                                   std::string_view prefix, std::string_view suffix);

    // Packed number strings: four bits per character of "123456789 0.-+E "
    // (code 0 is the end mark). Throws std::invalid_argument
    // ("invalid char in packing float number string") for other characters.
    static std::uint8_t PackNibble(char c);
    static std::uint8_t PackPair(char high, char low);
    // None for an empty text.
    static std::optional<engine::Bytes> PackNumberString(std::string_view text);
    static std::pair<char, char> UnpackByteChars(std::uint8_t b);
    // The two characters of a byte 0..159; throws std::out_of_range above.
    static std::string UnpackByteText(std::uint8_t b);

    // AES-256-CBC/PKCS#7 under the key derived from the password. Empty data
    // gives empty data; an empty password throws client::Error; a wrong
    // password or damaged data throws engine::CryptoError; missing or
    // malformed cipher settings throw client::Error naming the setting.
    static engine::Bytes Encrypt(engine::ByteSpan data, std::string_view password);
    static engine::Bytes Decrypt(engine::ByteSpan data, std::string_view password);
    // Base64 of Encrypt of the text's bytes, and back.
    static std::string EncryptString(std::string_view text, std::string_view password);
    static std::string DecryptString(std::string_view base64, std::string_view password);

    // The setting names of the cipher constants.
    static constexpr const char* kIvSetting = "resources.cipherIv";
    static constexpr const char* kSaltSetting = "resources.cipherSalt";
};

}  // namespace client
