/*
 * Turns bytes into Base64 text, three bytes to four characters, and back. Encoding takes full
 * triples and then pads the one or two bytes left over. Decoding drops white space, checks length
 * and padding, and then gathers six bits per character in an accumulator; malformed text throws,
 * so no partial result is returned.
 */
#include "engine/runtime/Base64.h"

#include "engine/runtime/CompositeFormat.h"

namespace engine {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives -1 for "=" as well, so padding in the middle of the text is rejected by the decoding loop.
int Sextet(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

[[noreturn]] void Malformed() {
    throw FormatError(
        "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
        "padding "
        "characters, or an illegal character among the padding characters.");
}

}  // namespace

std::string Base64Encode(ByteSpan data) {
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    size_t rest = data.size() - i;
    if (rest == 1) {
        // The single byte 0x4D gives the sextets 19 and 16, so "TQ==".
        unsigned v = data[i] << 16;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        unsigned v = (data[i] << 16) | (data[i + 1] << 8);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

Bytes Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') clean += c;
    if (clean.size() % 4 != 0)
        throw FormatError(
            "The input is not a valid Base-64 string: its length, white space excluded, is not a multiple of "
            "4.");
    // Counting goes on to 3 so that excess padding shows: "====" stops at 3 and is refused.
    size_t pad = 0;
    while (pad < clean.size() && pad < 3 && clean[clean.size() - 1 - pad] == '=') ++pad;
    if (pad > 2) Malformed();
    Bytes out;
    out.reserve(clean.size() / 4 * 3);
    size_t dataLen = clean.size() - pad;
    unsigned acc = 0;
    int bits = 0;
    for (size_t i = 0; i < dataLen; ++i) {
        int v = Sextet(clean[i]);
        if (v < 0) Malformed();
        // Old bits may shift out at the top; at most 12 low bits are still needed, and unsigned
        // overflow is well defined.
        acc = (acc << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((acc >> bits) & 0xFF));
        }
    }
    // The bits left over under the padding must be zero (canonical form).
    if (bits > 0 && (acc & ((1u << bits) - 1)) != 0) Malformed();
    return out;
}

}  // namespace engine
