#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "net/sproto/SpObject.h"
#include "net/sproto/SpStream.h"
#include "net/sproto/SpType.h"

namespace client {

class SpTypeManager;

// The sproto wire form of one structure type, both ways. Encoding writes
// straight into the destination stream (lengths as placeholders, patched
// afterwards). Integer width follows the node's kind: an Int node is inline
// when 0..32766 and 4 bytes otherwise, a Long node always 8 bytes. Decoding
// reads every width a peer may send and keeps each nested structure inside
// its own data part.
class SpEncoder {
public:
    // Nesting deeper than this fails the encoding or the nested field.
    static constexpr int kMaxDepth = 64;

    explicit SpEncoder(SpTypeManager& manager) : manager_(manager) {}

    // Writes the value as one structure at the stream's position (the
    // position ends after it). False when the type or value is missing, the
    // type is built-in, or the value cannot be encoded; bytes already written
    // then stay in the stream.
    bool Encode(SpType* type, const SpObject* value, SpStream& stream);
    bool Encode(std::string_view typeName, const SpObject* value, SpStream& stream);
    std::unique_ptr<SpStream> Encode(SpType* type, const SpObject* value);
    std::unique_ptr<SpStream> Encode(std::string_view typeName, const SpObject* value);
    // Into the caller's array: true only when the encoding succeeded and fits
    // the array; *length then holds the encoded size.
    bool Encode(std::string_view typeName, const SpObject* value, std::span<uint8_t> bytes,
                int* length = nullptr);

    // Whether the node's kind fits the field's type (a wrong kind is left out
    // of the message, as if absent).
    bool MatchesField(SpField* field, const SpObject* node) const;

    // One structure from the stream's position; the position ends after the
    // last data part read. Null for a missing or built-in type and for a
    // structure that does not fit its type. A read past the stream's data
    // throws client::Error.
    SpObjectPtr Decode(SpType* type, SpStream& stream);
    SpObjectPtr Decode(std::string_view typeName, SpStream& stream);

    SpTypeManager& Manager() const { return manager_; }

private:
    bool EncodeStruct(const SpType& type, const SpObject* value, SpStream& s, int depth);
    bool EncodeData(SpField& field, const SpObject* node, SpStream& s, int depth, const SpObject* owner);
    SpObjectPtr DecodeStruct(const SpType& type, const uint8_t*& p, const uint8_t* end, int depth);
    // A structure inside a data part; malformed content leaves it absent.
    SpObjectPtr DecodeNested(const SpType& type, const SpField& field, const uint8_t* p, const uint8_t* end,
                             int depth);

    SpTypeManager& manager_;
};

}  // namespace client
