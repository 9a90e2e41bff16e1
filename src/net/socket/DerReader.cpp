/*
 * Decodes the nested tag, length and content form of DER into a tree of DerNode and picks an RSA
 * modulus and exponent out of it. ReadElement recurses with a fresh reader limited to the parent's
 * content, so a child cannot read beyond its parent.
 */
#include "net/socket/DerReader.h"

#include "foundation/Error.h"

namespace client {

uint8_t DerByteReader::ReadByte() {
    if (position_ >= data_.size()) throw Error("DER data ends early");
    return data_[position_++];
}

engine::ByteSpan DerByteReader::ReadBytes(size_t n) {
    // Compared with what remains rather than by adding to position_, so a huge n cannot wrap
    // around and pass.
    if (n > Remaining()) throw Error("DER data ends early");
    auto s = data_.subspan(position_, n);
    position_ += n;
    return s;
}

int DerReader::DERGetNLength(DerByteReader& reader) {
    uint8_t b = reader.ReadByte();
    if (b < 0x80) return b;
    if (b == 0x81) return reader.ReadByte();
    // High byte first: the bytes 82 01 0A give (1 << 8) | 10 = 266.
    if (b == 0x82) {
        int high = reader.ReadByte();
        return (high << 8) | reader.ReadByte();
    }
    throw Error("DERGetNLength Unexpected length");
}

DerNode DerReader::ReadElement(DerByteReader& reader, int depth) {
    if (depth > kMaxDepth) throw Error("DER nesting too deep");
    DerNode node;
    node.tag = reader.ReadByte();
    int length = DERGetNLength(reader);
    engine::ByteSpan content = reader.ReadBytes(static_cast<size_t>(length));
    // Bit 0x20 marks a constructed element: 0x30 (a sequence) has it and gets children, 0x02 (an
    // integer) lacks it and keeps its raw bytes.
    if (node.tag & 0x20) {
        node.constructed = true;
        DerByteReader inner(content);
        while (inner.Remaining() > 0) node.children.push_back(ReadElement(inner, depth + 1));
    } else {
        node.content.assign(content.begin(), content.end());
    }
    return node;
}

// Decodes a single element; bytes that follow it are neither read nor rejected.
DerNode DerReader::ReadNode(engine::ByteSpan bytes, size_t skip) {
    if (skip > bytes.size()) throw Error("DER data ends early");
    DerByteReader reader(bytes, skip);
    return ReadElement(reader, 0);
}

engine::RsaPublicKey DerReader::ReadPublicKey(engine::ByteSpan der) {
    DerNode top = ReadNode(der);
    if (!top.constructed || top.children.size() < 2 || top.children[1].constructed)
        throw Error("DER public key: not a SubjectPublicKeyInfo");
    // The second child is the key bit string. Its first byte counts the unused bits, so decoding
    // starts at offset 1, where the inner sequence of modulus and exponent begins.
    const engine::Bytes& bits = top.children[1].content;
    if (bits.empty()) throw Error("DER public key: empty key bit string");
    DerNode key = ReadNode(bits, 1);
    if (!key.constructed || key.children.size() < 2 || key.children[0].constructed ||
        key.children[1].constructed)
        throw Error("DER public key: not an RSA public key");
    engine::RsaPublicKey out;
    out.modulus = key.children[0].content;
    out.exponent = key.children[1].content;
    if (out.modulus.empty() || out.exponent.empty()) throw Error("DER public key: empty number");
    return out;
}

}  // namespace client
