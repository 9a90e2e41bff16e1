#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/Bytes.h"
#include "engine/runtime/Rsa.h"

namespace client {

// One DER element: a primitive element keeps its content, a constructed one
// (tag bit 0x20) its children.
struct DerNode {
    uint8_t tag = 0;
    engine::Bytes content;
    std::vector<DerNode> children;
    bool constructed = false;
};

// Reads bytes in order; reading past the end throws client::Error.
class DerByteReader {
public:
    explicit DerByteReader(engine::ByteSpan data, size_t position = 0) : data_(data), position_(position) {}
    uint8_t ReadByte();
    engine::ByteSpan ReadBytes(size_t n);
    size_t Position() const { return position_; }
    size_t Remaining() const { return position_ < data_.size() ? data_.size() - position_ : 0; }

private:
    engine::ByteSpan data_;
    size_t position_;
};

// The DER reader for the server's public key. Every failure (a length of
// another form, an element that runs past its parent or the input, nesting
// deeper than any key needs, a key of another shape) throws client::Error.
class DerReader {
public:
    static constexpr int kMaxDepth = 16;

    // One DER length: below 0x80 the byte itself, 0x81 one byte, 0x82 two
    // bytes high first; anything else fails with "DERGetNLength Unexpected length".
    static int DERGetNLength(DerByteReader& reader);
    // One element with all its children, after skipping `skip` bytes.
    static DerNode ReadNode(engine::ByteSpan bytes, size_t skip = 0);
    // Modulus and exponent of a SubjectPublicKeyInfo holding an RSA key, as
    // unsigned big-endian bytes as they stand (a leading zero byte is kept).
    static engine::RsaPublicKey ReadPublicKey(engine::ByteSpan der);

private:
    static DerNode ReadElement(DerByteReader& reader, int depth);
};

}  // namespace client
