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
// straight into the destination stream: each structure reserves room for its
// entries once, data parts of known size are written with their length, and
// only nested structures get a length patched afterwards. Fields are taken
// in the type's layout (SpTypeLayout); a table over the type's own keys is
// read slot by slot. Integer width follows the node's kind: an Int node is inline
// when 0..32766 and 4 bytes otherwise, a Long node always 8 bytes. Decoding
// reads every width a peer may send and keeps each nested structure inside
// its own data part; the tree it builds lives in one arena (SpArena), so a
// message costs a few blocks, not one per node.
class SpEncoder {
public:
    // Nesting deeper than this fails the encoding or the nested field.
    static constexpr int kMaxDepth = 64;

    explicit SpEncoder(SpTypeManager& manager);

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

    // How a field's type goes on the wire.
    enum class Wire : uint8_t { Unresolved, Integer, Boolean, String, Bytes, Struct };
    // The manager's built-in types (fixed for its life).
    struct Builtins {
        const SpType* integer;
        const SpType* string;
        const SpType* boolean;
        const SpType* bytes;
    };

private:
    // A field whose value goes in a data part.
    struct Pending;

    // The field's code in the layout, worked out on first use.
    [[gnu::always_inline]] inline uint8_t CodeOf(const SpTypeLayout::TagSlot& at) const;
    [[gnu::noinline]] uint8_t ResolveCode(const SpTypeLayout::TagSlot& at) const;

    bool EncodeStruct(const SpType& type, const SpObject* value, SpStream& s, int depth);
    // The fields of a structure of n present fields, its entries gathered
    // in `pending` (n of them) and, when the stream lacks room, `scratch`
    // (2 + 4n bytes): EncodeFrom finds how the value holds its fields,
    // EncodeFields writes them, taking each field's node from nodeOf.
    [[gnu::always_inline]] inline bool EncodeFrom(const SpTypeLayout& layout, size_t n, const SpObject* value,
                                                  SpStream& s, int depth, Pending* pending, uint8_t* scratch);
    // A structure of many fields gathers on the heap, in a path of its own.
    [[gnu::noinline]] bool EncodeLarge(const SpTypeLayout& layout, size_t n, const SpObject* value, SpStream& s,
                                       int depth);
    template <class NodeOf>
    [[gnu::always_inline]] inline bool EncodeFields(const SpTypeLayout& layout, size_t n, SpStream& s, int depth,
                                                    const SpObject* value, Pending* pending, uint8_t* scratch,
                                                    NodeOf nodeOf);
    bool EncodeData(const Pending& item, SpStream& s, int depth, const SpObject* owner);
    // Nodes of the decoded tree are made in its arena.
    SpObject* DecodeStruct(const SpType& type, const uint8_t*& p, const uint8_t* end, int depth,
                           SpArena& arena);
    // One data part other than a 4-byte integer into `node`.
    enum class Part : uint8_t { Set, Skip, Fail };
    [[gnu::noinline]] Part DecodePart(const SpType& type, const SpTypeLayout::TagSlot& at, uint8_t code,
                                      const uint8_t* p, const uint8_t* end, int depth, SpArena& arena,
                                      SpObject*& node);
    // An array other than of integers from its data part; an empty one is a
    // Null node.
    SpObject* DecodeArray(Wire wire, const SpType& type, const SpField& field, const uint8_t* p,
                          const uint8_t* end, int depth, SpArena& arena);
    // A structure inside a data part; malformed content leaves it absent.
    SpObject* DecodeNested(const SpType& type, const SpField& field, const uint8_t* p, const uint8_t* end,
                           int depth, SpArena& arena);

    SpTypeManager& manager_;
    Builtins builtins_;
};

}  // namespace client
