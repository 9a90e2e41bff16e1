/*
 * Converts value trees to sproto bytes and back, driven by the field layout of each SpType. A
 * structure is a 16-bit entry count, one 16-bit word per entry, then the data parts of the values
 * that did not fit in a word. Encoding collects the entries first and writes the queued parts
 * after them, recursing for nested structures. Decoding reads the words twice, first for inline
 * values and then for data parts, and builds every node in one SpArena that the returned root
 * keeps alive. Both directions share the field codes cached in the layout, which are filled in on
 * first use.
 */
#include "net/sproto/SpEncoder.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cstring>
#include <vector>

#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"
#include "net/sproto/SpDebugDump.h"
#include "net/sproto/SpTypeManager.h"

namespace client {
namespace {

using Wire = SpEncoder::Wire;

// Built-in types are recognised by address, so the type must come from the same manager as the
// builtins. Any other non-null type counts as a structure.
[[gnu::always_inline]] inline Wire WireOf(const SpEncoder::Builtins& b, const SpType* t) {
    if (t == b.integer) return Wire::Integer;
    if (t == b.string) return Wire::String;
    if (t == b.boolean) return Wire::Boolean;
    if (t == b.bytes) return Wire::Bytes;
    return t ? Wire::Struct : Wire::Unresolved;
}

// The field's type, resolved on first use; null when it cannot be found.
[[gnu::always_inline]] inline SpType* TypeOf(SpField& f, const SpTypeManager& m) {
    SpType* t = f.Type();
    if (t || !f.Resolve(m)) return t;
    return f.Type();
}

// For an array field only the node itself is checked, not its elements. A string field also takes
// a Bytes node, while a bytes field does not take a String.
[[gnu::always_inline]] inline bool Matches(bool isArray, Wire w, const SpObject& node) {
    if (isArray) return node.IsArray();
    SpObjectKind k = node.Kind();
    switch (w) {
        case Wire::String:
            return k == SpObjectKind::String || k == SpObjectKind::Bytes;
        case Wire::Boolean:
            return k == SpObjectKind::Boolean;
        case Wire::Integer:
            return k == SpObjectKind::Int || k == SpObjectKind::Long;
        case Wire::Bytes:
            return k == SpObjectKind::Bytes;
        case Wire::Struct:
            return k == SpObjectKind::Table;
        default:
            return false;
    }
}

// Names compared without a call for the short ones fields have.
[[gnu::always_inline]] inline bool SameName(const std::string& a, const std::string& b) {
    // Two overlapping loads cover the whole name without a loop. For 11 characters the words cover
    // 0 to 7 and 3 to 10; for 6 characters the 4-byte loads cover 0 to 3 and 2 to 5. The size
    // check comes first, so neither load reads outside the strings.
    size_t n = a.size();
    if (n != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    if (n > 16) return std::memcmp(x, y, n) == 0;
    if (n >= 8) {
        uint64_t u0, v0, u1, v1;
        std::memcpy(&u0, x, 8);
        std::memcpy(&v0, y, 8);
        std::memcpy(&u1, x + n - 8, 8);
        std::memcpy(&v1, y + n - 8, 8);
        return ((u0 ^ v0) | (u1 ^ v1)) == 0;
    }
    if (n >= 4) {
        uint32_t u0, v0, u1, v1;
        std::memcpy(&u0, x, 4);
        std::memcpy(&v0, y, 4);
        std::memcpy(&u1, x + n - 4, 4);
        std::memcpy(&v1, y + n - 4, 4);
        return ((u0 ^ v0) | (u1 ^ v1)) == 0;
    }
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return false;
    return true;
}

// Little-endian stores into room already reserved.
void Put16(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

void Put32(uint8_t* p, uint32_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        // memcpy rather than a pointer cast, because the target can sit at any byte offset in the
        // stream.
        std::memcpy(p, &v, 4);
    } else {
        for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

void Put64(uint8_t* p, uint64_t v) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(p, &v, 8);
    } else {
        for (int i = 0; i < 8; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}

}  // namespace

// A value whose entry was written as 0 and whose data part is still owed. The pointers are
// borrowed and last only for the EncodeFields call that fills the array.
struct SpEncoder::Pending {
    SpField* field;
    const SpObject* node;
    uint8_t code;
};

namespace {

// A field's code (SpTypeLayout::TagSlot::code): its wire kind, with
// kArrayCode added for an array of them; 0 while its type is unknown.
constexpr uint8_t kArrayCode = 0x10;
// Keeps the wire kind in the low bits and the array mark in bit 4, so code & 7 gives the kind back
// and a switch can handle both in one value.
constexpr uint8_t Code(Wire w, bool array = false) {
    return static_cast<uint8_t>(static_cast<uint8_t>(w) | (array ? kArrayCode : 0));
}
constexpr uint8_t kIntCode = Code(Wire::Integer);
constexpr uint8_t kBoolCode = Code(Wire::Boolean);

// One bit per node kind lets a single shift and mask test a set of kinds. The table by code stores
// the sets in a byte, so kinds have to stay below 8.
constexpr unsigned KindBit(SpObjectKind k) {
    return 1u << static_cast<int>(k);
}

// The node kinds each wire kind takes (an array field takes an Array node).
constexpr unsigned kFits[8] = {
    0,
    KindBit(SpObjectKind::Int) | KindBit(SpObjectKind::Long),
    KindBit(SpObjectKind::Boolean),
    KindBit(SpObjectKind::String) | KindBit(SpObjectKind::Bytes),
    KindBit(SpObjectKind::Bytes),
    KindBit(SpObjectKind::Table),
    0,
    0,
};

// By code: the node kinds it takes.
constexpr auto kFitsByCode = [] {
    // Entries below kArrayCode hold the scalar sets and those above it the array ones. Code 0 gets
    // an empty set in both halves, so a field with an unresolved type takes no node and is left
    // out when encoding.
    std::array<uint8_t, 2 * kArrayCode> fits{};
    for (int c = 0; c < kArrayCode; ++c) {
        fits[c] = static_cast<uint8_t>(kFits[c & 7]);
        fits[c | kArrayCode] = c > 0 && c < 6 ? static_cast<uint8_t>(KindBit(SpObjectKind::Array)) : 0;
    }
    return fits;
}();

// The mask keeps the index within the 32 entries whatever the code byte holds.
[[gnu::always_inline]] inline bool Fits(uint8_t code, SpObjectKind k) {
    return (kFitsByCode[code & (2 * kArrayCode - 1)] >> static_cast<int>(k)) & 1;
}

}  // namespace

// The cached byte lives in the shared layout and is therefore accessed atomically. Zero means not
// known yet and leads to ResolveCode on each use until the type is found.
uint8_t SpEncoder::CodeOf(const SpTypeLayout::TagSlot& at) const {
    uint8_t c = std::atomic_ref<uint8_t>(at.code).load(std::memory_order_relaxed);
    return c ? c : ResolveCode(at);
}

uint8_t SpEncoder::ResolveCode(const SpTypeLayout::TagSlot& at) const {
    Wire w = WireOf(builtins_, TypeOf(*at.field, manager_));
    if (w == Wire::Unresolved) return 0;  // perhaps known later: not kept
    uint8_t c = Code(w, at.field->IsArray);
    std::atomic_ref<uint8_t>(at.code).store(c, std::memory_order_relaxed);
    return c;
}

namespace {

// Finds the node for a field by name, trying the slot after the previous hit
// first: tables built in tag order then cost one comparison per field.
const SpObject* FindNode(const SpObject* v, const std::string& name, size_t& hint) {
    // Null is returned for a value that is no table, for an unknown key and for a key whose slot
    // is empty; the caller treats all three as an absent field.
    if (!v || !v->IsTable()) return nullptr;
    if (auto* t = v->AsOrderedTable()) {
        const auto& keys = t->Keys();
        size_t n = keys.size();
        size_t i = hint < n && SameName(keys[hint], name) ? hint : n;
        if (i == n) {
            for (i = 0; i < n && !SameName(keys[i], name); ++i) {
            }
        }
        if (i == n) return nullptr;
        // The hint moves only on a hit. With keys a, b, c and a lookup of a, then x, then b, the
        // miss on x leaves the hint at 1 and b is found at once.
        hint = i + 1;
        return t->Values()[i].get();
    }
    if (auto* d = v->AsDictionary()) {
        size_t n = d->size();
        size_t i = hint < n && SameName((*d)[hint].first, name) ? hint : n;
        if (i == n) {
            for (i = 0; i < n && !SameName((*d)[i].first, name); ++i) {
            }
        }
        if (i == n) return nullptr;
        hint = i + 1;
        return (*d)[i].second.get();
    }
    return nullptr;
}

// Whether the key is the field's name, read against the name's words.
[[gnu::always_inline]] inline bool IsName(const std::string& key, const SpTypeLayout::TagSlot& at) {
    // The words in the slot must have been loaded the same way as here: the first and last 8 bytes
    // for names of 8 or more, the first and last 4 for 4 to 7, and shorter names packed from the
    // low byte up.
    size_t n = key.size();
    if (n != at.nameSize) return false;
    const char* x = key.data();
    if (n >= 8) {
        uint64_t u0, u1;
        std::memcpy(&u0, x, 8);
        std::memcpy(&u1, x + n - 8, 8);
        if (((u0 ^ at.nameHead) | (u1 ^ at.nameTail)) != 0) return false;
        // Up to 16 characters the two words have already covered every byte; only longer names
        // need their middle compared.
        return n <= 16 || std::memcmp(x, at.field->Name.data(), n) == 0;
    }
    if (n >= 4) {
        uint32_t u0, u1;
        std::memcpy(&u0, x, 4);
        std::memcpy(&u1, x + n - 4, 4);
        return ((u0 ^ at.nameHead) | (u1 ^ at.nameTail)) == 0;
    }
    // For example "abc" packs to 0x636261. The size was compared before, so a shorter name cannot
    // match through its zero upper bytes.
    uint64_t w = 0;
    for (size_t i = 0; i < n; ++i) w |= static_cast<uint64_t>(static_cast<uint8_t>(x[i])) << (8 * i);
    return w == at.nameHead;
}

// The dictionary's entry for a field, trying the one after the previous hit
// (the cursor) first.
using Entry = SpObject::Dictionary::value_type;
[[gnu::always_inline]] inline const SpObject* FindEntry(const Entry* begin, const Entry* end,
                                                        const SpTypeLayout::TagSlot& at, const Entry*& cursor) {
    // The cursor can equal end after a hit on the last entry, hence the test before it is read. A
    // failed search leaves it alone, so one absent field does not spoil the guess for the next.
    const Entry* e = cursor;
    if (e == end || !IsName(e->first, at)) {
        for (e = begin; e != end && !IsName(e->first, at); ++e) {
        }
        if (e == end) return nullptr;
    }
    cursor = e + 1;
    return e->second.get();
}

// The bytes a text element or field writes: a text as it is, bytes as they
// are, anything else nothing.
std::span<const uint8_t> TextOf(const SpObject* node) {
    if (!node) return {};
    if (auto* t = node->AsString()) return {reinterpret_cast<const uint8_t*>(t->data()), t->size()};
    if (auto* b = node->AsBytes()) return {b->data(), b->size()};
    return {};
}

// A data part whose content is known: its length, then the bytes.
[[gnu::always_inline]] inline void WritePart(SpStream& s, std::span<const uint8_t> bytes) {
    // Room for length and content is reserved together, so p stays valid for both writes. An empty
    // span may have a null pointer, which must not go to memcpy.
    int n = static_cast<int>(bytes.size());
    uint8_t* p = s.Reserve(4 + n);
    Put32(p, static_cast<uint32_t>(n));
    if (n) std::memcpy(p + 4, bytes.data(), bytes.size());
    s.Forward(4 + n);
}

// A type of its own for data that ends too early. DecodeNested and DecodePart catch exactly this
// one and give up only the affected value; at the root it reaches the caller of Decode as an
// Error.
class Overrun : public Error {
public:
    using Error::Error;
};

[[noreturn]] void ThrowOverrun(const char* what) {
    throw Overrun(std::string("SpEncoder Decode: ") + what + " runs past the end of its data");
}

// Moves the caller's cursor past the two bytes, unlike ReadU32 and ReadI64, which neither advance
// nor check the bounds.
uint16_t ReadU16(const uint8_t*& p, const uint8_t* end) {
    if (end - p < 2) ThrowOverrun("a structure header");
    uint16_t v = static_cast<uint16_t>(p[0] | (p[1] << 8));
    p += 2;
    return v;
}

uint32_t ReadU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

int64_t ReadI64(const uint8_t* p) {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v |= static_cast<uint64_t>(p[i]) << (8 * i);
    return static_cast<int64_t>(v);
}

// Reads a 4-byte length and checks that that many bytes follow.
[[gnu::always_inline]] inline const uint8_t* ReadPart(const uint8_t*& p, const uint8_t* end,
                                                     const char* what) {
    // On return p stands at the first content byte and the result is one past the last. Moving p
    // on to that end is left to the caller.
    if (end - p < 4) ThrowOverrun(what);
    uint32_t len = ReadU32(p);
    p += 4;
    // The length is compared as an unsigned 64-bit number before it is added to p, so a value such
    // as 0xFFFFFFFF is refused without forming a pointer outside the buffer.
    if (static_cast<uint64_t>(end - p) < len) ThrowOverrun(what);
    const uint8_t* partEnd = p + len;
    return partEnd;
}

void DecodeError(const SpType& type, const SpField* field, const std::string& what) {
    GameLogger::LogError("SpEncoder Decode error in " + type.Name +
                         (field ? "." + field->Name : std::string()) + ": " + what);
}

// The most nodes an array of structures reserves for its elements at once.
constexpr size_t kArrayNodeHint = 1024;

// Memory to expect for the tree decoded from that many bytes: about one node
// per two or three bytes with its slot.
size_t ExpectedTreeBytes(ptrdiff_t wire) {
    // A first guess for the arena, not a limit. 100 bytes give 100 * 28 + 256 = 3056, and the cap
    // of 1 MiB keeps a long message from claiming far more up front.
    size_t n = static_cast<size_t>(wire < 0 ? 0 : wire);
    return std::min<size_t>(n * 28 + 256, size_t{1} << 20);
}

// Stores a link over a slot of the tree being decoded, which holds nothing
// or another uncounted link (nothing to release).
[[gnu::always_inline]] inline void SetLink(SpObjectPtr& slot, SpObject* node) {
    // The aliasing constructor with an empty owner gives a pointer whose use count is 0. Nothing
    // is released when it goes, so the node must live in the same arena as the slot. The old
    // content is overwritten without its destructor, which is why a counted pointer must never be
    // in the slot.
    new (&slot) SpObjectPtr(SpObjectPtr(), node);
}

}  // namespace

SpEncoder::SpEncoder(SpTypeManager& manager)
    : manager_(manager),
      builtins_{manager.Integer(), manager.StringType(), manager.BooleanType(), manager.BytesType()} {}

// Uses the same rules as the encoder's Fits test, but resolves the type itself. An unresolved type
// matches nothing.
bool SpEncoder::MatchesField(SpField* field, const SpObject* node) const {
    if (!field || !node) return false;
    SpType* t = TypeOf(*field, manager_);
    return t && Matches(field->IsArray, WireOf(builtins_, t), *node);
}

bool SpEncoder::Encode(SpType* type, const SpObject* value, SpStream& stream) {
    // Only structure types can be a message of their own. This refusal happens before the stream
    // is touched, while a later failure can leave part of a message in it.
    if (!type || !value || manager_.IsBuiltIn(type)) return false;
    // The writers below only move the position; the data's end follows
    // once, here, on success and failure alike.
    bool ok = false;
    try {
        ok = EncodeStruct(*type, value, stream, 0);
    } catch (const Error&) {
        ok = false;
    }
    stream.Settle();
    return ok;
}

bool SpEncoder::Encode(std::string_view typeName, const SpObject* value, SpStream& stream) {
    return Encode(manager_.GetType(typeName), value, stream);
}

std::unique_ptr<SpStream> SpEncoder::Encode(SpType* type, const SpObject* value) {
    auto s = std::make_unique<SpStream>();
    if (!Encode(type, value, *s)) return nullptr;
    return s;
}

std::unique_ptr<SpStream> SpEncoder::Encode(std::string_view typeName, const SpObject* value) {
    return Encode(manager_.GetType(typeName), value);
}

bool SpEncoder::Encode(std::string_view typeName, const SpObject* value, std::span<uint8_t> bytes,
                       int* length) {
    SpStream s(bytes);
    if (!Encode(typeName, value, s)) return false;
    if (length) *length = s.Length();
    // If the message did not fit, the stream has moved to a larger buffer of its own and the
    // result is false. The length is already set by then, so the caller learns how much room is
    // needed.
    return s.Buffer() == bytes.data();
}

bool SpEncoder::EncodeStruct(const SpType& type, const SpObject* value, SpStream& s, int depth) {
    // Bounds the recursion, so a tree nested too deeply fails the whole encode instead of
    // exhausting the stack.
    if (depth > kMaxDepth) return false;
    const SpTypeLayout& layout = type.Layout();
    const size_t n = layout.FieldCount();
    constexpr size_t kInline = 64;
    if (n > kInline) return EncodeLarge(layout, n, value, s, depth);
    // Stack room for ordinary types avoids an allocation per structure. It needs one Pending per
    // field, and 2 bytes for the count plus at most 4 per field: 258 bytes for 64 fields.
    Pending pending[kInline];
    uint8_t entries[2 + 4 * kInline];
    return EncodeFrom(layout, n, value, s, depth, pending, entries);
}

// Same work with heap buffers. Being separate, it keeps wide types from enlarging the stack frame
// of every nested level.
bool SpEncoder::EncodeLarge(const SpTypeLayout& layout, size_t n, const SpObject* value, SpStream& s, int depth) {
    auto pending = std::make_unique<Pending[]>(n);
    auto entries = std::make_unique<uint8_t[]>(2 + 4 * n);
    return EncodeFrom(layout, n, value, s, depth, pending.get(), entries.get());
}

bool SpEncoder::EncodeFrom(const SpTypeLayout& layout, size_t n, const SpObject* value, SpStream& s, int depth,
                           Pending* pending, uint8_t* scratch) {
    using TagSlot = SpTypeLayout::TagSlot;
    // Each way of finding a field's node in the value has a loop of its own.
    if (!value || value->kind_ != SpObjectKind::Table)
        return EncodeFields(layout, n, s, depth, value, pending, scratch, [](const TagSlot&) -> const SpObject* {
            return nullptr;
        });
    if (auto* dict = std::get_if<SpObject::Dictionary>(&value->raw_)) {
        const Entry* begin = dict->data();
        // Keys that were the layout's names when last encoded are taken in
        // order, not compared again.
        const uint32_t shape = std::atomic_ref<uint32_t>(value->shape_).load(std::memory_order_relaxed);
        if (shape == layout.id && shape != 0)
            return EncodeFields(layout, n, s, depth, value, pending, scratch,
                                [e = begin](const TagSlot&) mutable { return e++->second.get(); });
        const Entry* end = begin + dict->size();
        const Entry* cursor = begin;
        // The shape is remembered only if the dictionary has exactly one entry per field and each
        // lookup hit the entry right after the previous one. A miss or a hit elsewhere clears the
        // flag for good. Null values do no harm, because the fast path above walks entries by
        // position.
        bool inOrder = dict->size() == n;
        bool ok = EncodeFields(layout, n, s, depth, value, pending, scratch, [&](const TagSlot& at) {
            const Entry* expected = cursor;
            const SpObject* node = FindEntry(begin, end, at, cursor);
            inOrder = inOrder && cursor == expected + 1;
            return node;
        });
        // A value marked kNoShape is never given a shape, and a failed encode may have stopped
        // before all the keys were compared.
        if (ok && inOrder && layout.id != 0 && shape != SpObject::kNoShape)
            std::atomic_ref<uint32_t>(value->shape_).store(layout.id, std::memory_order_relaxed);
        return ok;
    }
    // A table over this type's own keys (decoded, or built over the type's
    // names) holds the i-th present field's value in slot i; any other
    // table is searched by name.
    const OrderedTable* ordered = std::get_if<OrderedTable>(&value->raw_);
    // Sharing the very same key array is what proves that slot order equals field order; equal
    // names in another array do not count. The size check keeps the walking pointer within the
    // slots.
    if (ordered && layout.names && ordered->KeyArray().get() == layout.names.get() &&
        ordered->Values().size() == n)
        return EncodeFields(layout, n, s, depth, value, pending, scratch,
                            [v = ordered->Values().data()](const TagSlot&) mutable { return v++->get(); });
    size_t hint = 0;
    return EncodeFields(layout, n, s, depth, value, pending, scratch,
                        [&](const TagSlot& at) { return FindNode(value, at.field->Name, hint); });
}

// Writes one structure in two passes: entries first, then the queued data parts. With 5 at tag 0
// and true at tag 3 the words are 3, 12, 3, 4: three entries, 2 * 5 + 2 for the integer, a skip
// over tags 1 and 2, and 4 for true. A node that is absent or of the wrong kind produces no entry
// and no failure.
template <class NodeOf>
bool SpEncoder::EncodeFields(const SpTypeLayout& layout, size_t n, SpStream& s, int depth, const SpObject* value,
                             Pending* pending, uint8_t* scratch, NodeOf nodeOf) {
    const SpTypeLayout::TagSlot* byTag = layout.byTag.data();
    const size_t tags = layout.byTag.size();

    // The entries go straight into the stream when it has room for the most
    // they can take (a skip and a value per field), else they are gathered
    // in the scratch room, so that a stream over the caller's array grows
    // only when the message does not fit it. The data parts follow them in
    // the order of their entries.
    const int most = static_cast<int>(2 + 4 * n);
    const bool inPlace = s.Remaining() >= most;
    uint8_t* entries = inPlace ? s.At(s.Position()) : scratch;
    // The first two bytes are left for the entry count, which is known only after the loop.
    uint8_t* e = entries + 2;
    size_t pendingCount = 0;
    // Starting at -1 makes tag 0 follow without a gap.
    int lastTag = -1;
    const SpTypeLayout::TagSlot* tagsEnd = byTag + tags;
    for (const SpTypeLayout::TagSlot* slot = byTag; slot != tagsEnd; ++slot) {
        const SpTypeLayout::TagSlot& at = *slot;
        SpField* f = at.field;
        if (!f) continue;
        // nodeOf may step through the value by position, so it has to be called exactly once for
        // each slot with a field, before any check that can skip the field.
        const SpObject* node = nodeOf(at);
        if (!node) continue;
        const uint8_t code = CodeOf(at);
        const SpObjectKind kind = node->kind_;
        if (!Fits(code, kind)) continue;
        // Tags rise; a gap before this one is skipped by one entry.
        const int gap = at.tag - lastTag - 1;
        // An entry can only move the tag forward, so a tag that does not rise cannot be expressed
        // and fails the structure.
        if (gap < 0) return false;
        if (gap > 0) {
            // Odd words are skips. A gap of 3 is written as 5, and the decoder gets (5 + 1) / 2 =
            // 3 back.
            Put16(e, static_cast<uint32_t>(2 * gap - 1));
            e += 2;
        }
        lastTag = at.tag;
        if (code == kIntCode) {
            const int32_t* v = kind == SpObjectKind::Int ? std::get_if<int32_t>(&node->raw_) : nullptr;
            // The unsigned comparison also sends negative numbers to a data part. The largest
            // inline value, 32766, becomes 65534, the highest even word; 0 becomes 2, because the
            // word 0 announces a data part.
            if (v && static_cast<uint32_t>(*v) <= 32766) {
                Put16(e, static_cast<uint32_t>(2 * *v + 2));
                e += 2;
                continue;
            }
        } else if (code == kBoolCode) {
            const bool* b = std::get_if<bool>(&node->raw_);
            Put16(e, (b ? *b : node->AsBoolean()) ? 4 : 2);
            e += 2;
            continue;
        }
        // The decoder pairs zero words with data parts purely by order, so the entry and its
        // pending item must be added together.
        Put16(e, 0);
        e += 2;
        pending[pendingCount++] = {f, node, code};
    }
    size_t headerLength = static_cast<size_t>(e - entries);
    Put16(entries, static_cast<uint32_t>((headerLength - 2) / 2));
    // The scratch room is copied only now that the real length is known, so a stream with too
    // little room for the worst case may still hold the entries without growing.
    if (!inPlace) std::memcpy(s.Reserve(static_cast<int>(headerLength)), entries, headerLength);
    s.Forward(static_cast<int>(headerLength));
    for (size_t i = 0; i < pendingCount; ++i) {
        // The value 40000 is too large for an entry and arrives here. It is written as 04 00 00 00
        // for the length and 40 9C 00 00 for the value.
        const Pending& item = pending[i];
        const int32_t* v = item.code == kIntCode && item.node->kind_ == SpObjectKind::Int
                               ? std::get_if<int32_t>(&item.node->raw_)
                               : nullptr;
        const SpObject::String* text = item.code == Code(Wire::String) ? item.node->AsString() : nullptr;
        if (v) {
            // The common ones here: a 32-bit value too large to go inline,
            // and a text.
            uint8_t* p = s.Reserve(8);
            Put32(p, 4);
            Put32(p + 4, static_cast<uint32_t>(*v));
            s.Forward(8);
        } else if (text) {
            WritePart(s, {reinterpret_cast<const uint8_t*>(text->data()), text->size()});
        } else if (!EncodeData(item, s, depth, value)) {
            return false;
        }
    }
    return true;
}

// Writes the data part of one pending item: a 4-byte length, then the content. The kinds that
// EncodeFields handles itself are still covered here. False comes only from a nested structure
// that failed.
bool SpEncoder::EncodeData(const Pending& item, SpStream& s, int depth, const SpObject* owner) {
    SpField& f = *item.field;
    const SpObject* node = item.node;
    switch (item.code) {
        case Code(Wire::Integer): {
            // A Long takes 8 bytes even when its value is small, so decoding gives a Long again
            // and not an Int.
            if (node->kind_ == SpObjectKind::Long) {
                uint8_t* p = s.Reserve(12);
                Put32(p, 8);
                Put64(p + 4, static_cast<uint64_t>(node->AsLong()));
                s.Forward(12);
            } else {
                uint8_t* p = s.Reserve(8);
                Put32(p, 4);
                const int32_t* v = node->kind_ == SpObjectKind::Int ? std::get_if<int32_t>(&node->raw_) : nullptr;
                Put32(p + 4, static_cast<uint32_t>(v ? *v : node->AsInt()));
                s.Forward(8);
            }
            return true;
        }
        case Code(Wire::String):
            // Such a node is logged with its owner and still written as an empty part, because its
            // zero entry is already in the header and the decoder will expect a part for it.
            if (node->IsString() && !node->AsString()) {
                SpDebugDump::LogDump(owner);
                SpDebugDump::LogDump(node);
                GameLogger::LogError("SpEncoder Encode: the string field " + f.Name + " holds no text");
            }
            WritePart(s, TextOf(node));
            return true;
        case Code(Wire::Bytes): {
            auto* b = node->AsBytes();
            WritePart(s, b ? std::span<const uint8_t>(b->data(), b->size()) : std::span<const uint8_t>());
            return true;
        }
        case Code(Wire::Struct): {
            // The position is kept as an offset, not a pointer: encoding the nested structure may
            // grow the stream and move its buffer. The length is filled in afterwards and does not
            // count its own 4 bytes.
            int lenAt = s.Position();
            s.Reserve(4);
            s.Forward(4);
            if (!EncodeStruct(*f.Type(), node, s, depth + 1)) return false;
            Put32(s.At(lenAt), static_cast<uint32_t>(s.Position() - lenAt - 4));
            return true;
        }
        default:
            break;
    }
    // An Array node that holds no list is encoded as an array without elements.
    static const SpObject::List kEmpty;
    const SpObject::List* list = std::get_if<SpObject::List>(&node->raw_);
    const SpObject::List& items = list ? *list : kEmpty;
    int count = static_cast<int>(items.size());
    switch (item.code) {
        case Code(Wire::Integer, true): {
            // One element size serves the whole array and is stored in its first byte. A single
            // Long makes every element 8 bytes wide: two elements then take 1 + 8 * 2 = 17 bytes.
            // Null elements are written as 0 so that the later ones keep their index.
            bool wide = false;
            for (auto& e : items) wide = wide || (e && e->IsLong());
            int size = wide ? 8 : 4;
            int len = 1 + size * count;
            uint8_t* p = s.Reserve(4 + len);
            Put32(p, static_cast<uint32_t>(len));
            p[4] = static_cast<uint8_t>(size);
            p += 5;
            for (auto& e : items) {
                if (wide) {
                    Put64(p, static_cast<uint64_t>(e ? e->AsLong() : 0));
                } else {
                    if (!e) GameLogger::LogError("SpObject AsInt is Error");
                    Put32(p, static_cast<uint32_t>(e ? e->AsInt() : 0));
                }
                p += size;
            }
            s.Forward(4 + len);
            return true;
        }
        case Code(Wire::Boolean, true): {
            // Booleans have no element size byte; the part length is the element count, one byte
            // each. A null element is logged and becomes false.
            uint8_t* p = s.Reserve(4 + count);
            Put32(p, static_cast<uint32_t>(count));
            p += 4;
            for (auto& e : items) {
                if (!e) GameLogger::LogError("SpObject AsBoolean is Error");
                *p++ = e && e->AsBoolean() ? 1 : 0;
            }
            s.Forward(4 + count);
            return true;
        }
        case Code(Wire::String, true):
        case Code(Wire::Bytes, true): {  // per element its length and its bytes
            // The total is summed first so that one Reserve covers the part and p stays valid
            // through the loop. An element without text or bytes counts as 4, its zero length.
            int len = 0;
            for (auto& e : items) len += 4 + static_cast<int>(TextOf(e.get()).size());
            uint8_t* p = s.Reserve(4 + len);
            Put32(p, static_cast<uint32_t>(len));
            p += 4;
            for (auto& e : items) {
                auto text = TextOf(e.get());
                Put32(p, static_cast<uint32_t>(text.size()));
                if (!text.empty()) std::memcpy(p + 4, text.data(), text.size());
                p += 4 + text.size();
            }
            s.Forward(4 + len);
            return true;
        }
        default: {
            // What remains is an array of structures; code 0 cannot arrive, as it fits no node
            // kind.
            const SpType& type = *f.Type();
            int partAt = s.Position();
            s.Reserve(4);
            s.Forward(4);
            // Two lengths are open at once, one for the whole part and one for the element. An
            // element that is null or no table goes through EncodeFrom as a structure with no
            // fields, two zero bytes, so the element count is kept.
            for (auto& e : items) {
                int lenAt = s.Position();
                s.Reserve(4);
                s.Forward(4);
                if (!EncodeStruct(type, e.get(), s, depth + 1)) return false;
                Put32(s.At(lenAt), static_cast<uint32_t>(s.Position() - lenAt - 4));
            }
            Put32(s.At(partAt), static_cast<uint32_t>(s.Position() - partAt - 4));
            return true;
        }
    }
}

// Decodes one structure from the stream's position. Null means an unusable type or a structure
// given up because of a bad entry or part; data that ends too early at the root level throws
// instead.
SpObjectPtr SpEncoder::Decode(SpType* type, SpStream& stream) {
    if (!type || manager_.IsBuiltIn(type)) return nullptr;
    int pos = stream.Position();
    if (pos < stream.Offset() || pos > stream.Tail())
        throw Error("SpEncoder Decode: the stream position is outside its data");
    const uint8_t* p = stream.Buffer() + pos;
    const uint8_t* end = stream.Buffer() + stream.Tail();
    auto arena = SpArena::New(ExpectedTreeBytes(end - p));
    SpObject* root = DecodeStruct(*type, p, end, 0, *arena);
    // The position goes to where reading stopped, so after a success whatever follows the
    // structure can be read next. It is not moved when decoding throws.
    stream.SetPosition(static_cast<int>(p - stream.Buffer()));
    if (!root) return nullptr;
    if (root->IsNull()) return SpObject::New();  // nothing to keep the arena for
    // The pointer counts on the arena while pointing at the root, so the nodes, which are linked
    // without counts, live as long as any such pointer.
    return SpObjectPtr(std::move(arena), root);
}

SpObjectPtr SpEncoder::Decode(std::string_view typeName, SpStream& stream) {
    return Decode(manager_.GetType(typeName), stream);
}

[[gnu::always_inline]] inline SpObject* SpEncoder::DecodeNested(const SpType& type, const SpField& field, const uint8_t* p,
                                  const uint8_t* end, int depth, SpArena& arena) {
    // Limits the recursion on received data. The caller stores the null like any other result, so
    // the field or element is simply absent.
    if (depth > kMaxDepth) {
        GameLogger::LogError("SpEncoder Decode error in field " + field.Name + ": nested too deep");
        return nullptr;
    }
    try {
        // Here p is a local copy, and the caller has already stepped over the part by its length.
        // Damage inside one nested value therefore does not shift the reading of its siblings.
        return DecodeStruct(type, p, end, depth, arena);
    } catch (const Overrun& e) {
        GameLogger::LogError("SpEncoder Decode error in field " + field.Name + " (" + type.Name +
                             "): " + e.what());
        return nullptr;
    }
}

// Handles the data parts that DecodeStruct does not take itself. Set means node was assigned,
// possibly null; Skip leaves the field absent; Fail gives up the enclosing structure. On Skip and
// Fail node may be unset or incomplete and must not be linked.
SpEncoder::Part SpEncoder::DecodePart(const SpType& type, const SpTypeLayout::TagSlot& at, uint8_t code,
                                      const uint8_t* q, const uint8_t* partEnd, int depth, SpArena& arena,
                                      SpObject*& node) {
    std::pmr::memory_resource* memory = &arena;
    SpField* f = at.field;
    const int len = static_cast<int>(partEnd - q);
    switch (code) {
        case 0:
            return Part::Skip;  // unresolved type: skipped by its length
        case Code(Wire::Integer):
            if (len == 4) {
                node = arena.Make(SpObjectKind::Int, std::in_place_type<int32_t>, static_cast<int32_t>(ReadU32(q)));
            } else if (len == 8) {
                node = arena.Make(SpObjectKind::Long, std::in_place_type<int64_t>, ReadI64(q));
            } else {
                DecodeError(type, f, "an integer of " + std::to_string(len) + " bytes");
                return Part::Fail;
            }
            return Part::Set;
        case Code(Wire::Boolean):
            DecodeError(type, f, "a boolean in a data part");
            return Part::Fail;
        case Code(Wire::String):
            node = arena.Make(SpObjectKind::String, std::in_place_type<SpObject::String>,
                              reinterpret_cast<const char*>(q), static_cast<size_t>(len), memory);
            return Part::Set;
        case Code(Wire::Bytes):
            node = arena.Make(SpObjectKind::Bytes, std::in_place_type<SpObject::Bytes>, q, partEnd, memory);
            return Part::Set;
        case Code(Wire::Struct):
            node = DecodeNested(*f->Type(), *f, q, partEnd, depth + 1, arena);
            return Part::Set;
        case Code(Wire::Integer, true): {
            node = arena.Make(SpObjectKind::Array, std::in_place_type<SpObject::List>, memory);
            // A peer may send an empty integer array as an empty part.
            if (len > 0) {
                // The first byte is the element size. Size 0 yields no elements and avoids a
                // division by zero; bytes after the last whole element are ignored, so 10 bytes
                // with size 4 give (10 - 1) / 4 = 2 elements.
                int size = *q++;
                int n = size ? (len - 1) / size : 0;
                // An odd size matters only when there are elements to read with it.
                if (n > 0 && size != 4 && size != 8) {
                    DecodeError(type, f, "an integer array of element size " + std::to_string(size));
                    return Part::Fail;
                }
                auto& list = *std::get_if<SpObject::List>(&node->raw_);
                // Sized once before linking, as SetLink writes over existing empty slots.
                list.resize(static_cast<size_t>(n));
                for (int k = 0; k < n; ++k, q += size)
                    SetLink(list[static_cast<size_t>(k)],
                            size == 8 ? arena.Make(SpObjectKind::Long, std::in_place_type<int64_t>, ReadI64(q))
                                      : arena.Make(SpObjectKind::Int, std::in_place_type<int32_t>,
                                                   static_cast<int32_t>(ReadU32(q))));
            }
            return Part::Set;
        }
        default:
            try {
                // The low bits of the code are the element's wire kind. Broken element lengths
                // drop the whole array through the catch below, while an overrun inside one
                // structure element is handled in DecodeNested and costs only that element.
                node = DecodeArray(static_cast<Wire>(code & 7), *f->Type(), *f, q, partEnd, depth, arena);
            } catch (const Overrun& e) {
                DecodeError(type, f, e.what());
                return Part::Skip;
            }
            return Part::Set;
    }
}

// Reads the words 3, 12, 3, 4 as three entries: 12 / 2 - 1 = 5 at tag 0, a skip of (3 + 1) / 2 = 2
// tags, and true at tag 3, as 4 is not 2. On return p stands after the last data part. A null
// result means a bad entry or part, and an Overrun means that the data ended early.
SpObject* SpEncoder::DecodeStruct(const SpType& type, const uint8_t*& p, const uint8_t* end, int depth,
                                  SpArena& arena) {
    const SpTypeLayout& layout = type.Layout();
    // The count is read as signed, so one with the top bit set becomes negative and is taken as no
    // entries.
    int count = static_cast<int16_t>(ReadU16(p, end));
    if (count < 0) count = 0;
    // Checked before any node is reserved, so the reservation below is bounded by the bytes that
    // are really there.
    if (end - p < 2 * count) ThrowOverrun("the field entries");
    // The table and its inline values are made in a row, the arena's cursor
    // kept here until they are all there.
    SpObject* next = arena.ReserveNodes(static_cast<size_t>(count) + 1);
    SpObject* result;
    // Each value goes to its field's slot as an uncounted link.
    SpObjectPtr* values = nullptr;
    if (layout.names) {
        result = new (next++) SpObject(&arena, SpObjectKind::Table, std::in_place_type<OrderedTable>,
                                       arena.Borrow(layout.names), layout.FieldCount(), &arena);
        // Slots are numbered by field, not by tag, so tags with holes between them waste no slot;
        // TagSlot::slot translates.
        values = std::get_if<OrderedTable>(&result->raw_)->Values().data();
    } else {
        result = new (next++) SpObject(&arena);
    }
    const SpTypeLayout::TagSlot* byTag = layout.byTag.data();
    const size_t tags = layout.byTag.size();

    const uint8_t* header = p;
    const uint8_t* headerEnd = p + 2 * count;
    p = headerEnd;
    // The inline values first, so that a bad entry fails the structure
    // before any data part is read; then the data parts, in entry order.
    size_t tag = 0;
    int parts = 0;
    for (const uint8_t* h = header; h != headerEnd; h += 2) {
        unsigned v = h[0] | (h[1] << 8);
        if (v == 0) {
            ++tag;
            ++parts;
            continue;
        }
        if (v & 1) {
            tag += (v + 1) / 2;
            continue;
        }
        size_t t = tag++;
        // The tag was already advanced above, so ignoring a value from a newer schema keeps the
        // following ones aligned.
        if (t >= tags) continue;  // an inline value for an unknown tag is ignored
        const SpTypeLayout::TagSlot& at = byTag[t];
        // A known code means a field; an empty tag keeps code 0.
        uint8_t code = std::atomic_ref<uint8_t>(at.code).load(std::memory_order_relaxed);
        // Both common codes pass with one load of the cached byte. Anything else is an empty tag,
        // a type not resolved yet or a real mismatch, sorted out below.
        if (code != kIntCode && code != kBoolCode) [[unlikely]] {
            if (!at.field) continue;
            code = CodeOf(at);
            if (code != kIntCode && code != kBoolCode) {
                // Nodes made so far are committed before leaving, because only committed nodes
                // belong to the arena's run.
                arena.CommitNodes(next);
                DecodeError(type, at.field, "an inline value for a field that is neither integer nor boolean");
                return nullptr;
            }
        }
        SpObject* node =
            code == kIntCode
                ? new (next) SpObject(&arena, SpObjectKind::Int, std::in_place_type<int32_t>,
                                      static_cast<int32_t>(v / 2 - 1))
                : new (next) SpObject(&arena, SpObjectKind::Boolean, std::in_place_type<bool>, v != 2);
        ++next;
        SetLink(values[at.slot], node);  // a type with fields has its table
    }
    // Must come before the second pass: Make and nested structures take nodes from the same arena,
    // and none may be made while the reservation is open.
    arena.CommitNodes(next);

    tag = 0;
    // Walks the same words again with the tag counted the same way, stopping after the last zero
    // word. Both passes have to agree on how each word moves the tag.
    for (const uint8_t* h = header; parts > 0; h += 2) {
        unsigned v = h[0] | (h[1] << 8);
        if (v != 0) {
            tag += v & 1 ? (v + 1) / 2 : 1;
            continue;
        }
        --parts;
        size_t t = tag++;
        const uint8_t* partEnd = ReadPart(p, end, "a data part");
        const uint8_t* q = p;
        // p moves on before the part is examined, so each continue below leaves it at the next
        // part.
        p = partEnd;
        if (t >= tags) continue;  // unknown tag: skipped by its length
        const SpTypeLayout::TagSlot& at = byTag[t];
        uint8_t code = std::atomic_ref<uint8_t>(at.code).load(std::memory_order_relaxed);
        // A known tag gets one more attempt to resolve its type. If that fails, the code stays 0
        // and DecodePart skips the part.
        if (code == 0) [[unlikely]] {
            if (!at.field) continue;
            code = CodeOf(at);
        }
        SpObject* node;
        if (code == kIntCode && partEnd - q == 4) {
            node = arena.Make(SpObjectKind::Int, std::in_place_type<int32_t>, static_cast<int32_t>(ReadU32(q)));
        } else if (code == Code(Wire::String)) {
            node = arena.Make(SpObjectKind::String, std::in_place_type<SpObject::String>,
                              reinterpret_cast<const char*>(q), static_cast<size_t>(partEnd - q),
                              static_cast<std::pmr::memory_resource*>(&arena));
        } else {
            Part part = DecodePart(type, at, code, q, partEnd, depth, arena, node);
            if (part == Part::Fail) return nullptr;
            if (part == Part::Skip) continue;
        }
        // A null node from a failed nested structure is linked as well and reads as an absent
        // field.
        SetLink(values[at.slot], node);
    }

    // A structure without any known field present is an empty table: it was
    // there, only empty.
    return result;
}

// Reads an array part in two passes, counting and then filling. Booleans are one byte each; the
// other kinds carry a 4-byte length per element. Integer arrays have their own layout and are read
// in DecodePart.
SpObject* SpEncoder::DecodeArray(Wire w, const SpType& type, const SpField& field, const uint8_t* q,
                                 const uint8_t* end, int depth, SpArena& arena) {
    std::pmr::memory_resource* memory = &arena;
    // Counted first, so that the list is made at its size. A present array
    // without elements is an empty array, not an absent value.
    size_t n = 0;
    if (w == Wire::Boolean) {
        n = static_cast<size_t>(end - q);
    } else {
        for (const uint8_t* r = q; end - r >= 4; ++n) {
            uint32_t l = ReadU32(r);
            r += 4;
            // Counting stops quietly at a broken length. The filling loop reaches the same place,
            // and ReadPart throws there before a slot beyond the n counted ones is written.
            if (static_cast<uint64_t>(end - r) < l) break;
            r += l;
        }
    }
    SpObject* arr = arena.Make(SpObjectKind::Array, std::in_place_type<SpObject::List>, n, memory);
    // The list already has its n null slots and is not resized again, so this pointer stays valid
    // while elements are built.
    SpObjectPtr* slot = std::get_if<SpObject::List>(&arr->raw_)->data();
    if (w == Wire::Boolean) {
        for (; q < end; ++q)
            SetLink(*slot++, arena.Make(SpObjectKind::Boolean, std::in_place_type<bool>, *q != 0));
        return arr;
    }
    if (w == Wire::Struct && n > 0) {
        // The elements' tables and inline values in one run: each element
        // asks for its own nodes, and these are there. Bounded, as a peer
        // may send many empty elements of a wide type.
        size_t each = type.Layout().FieldCount() + 1;
        // With 9 fields each element asks for 10 nodes: 100 elements reserve 1000 at once, while
        // 200 would need 2000 and are left to reserve element by element.
        if (n * each <= kArrayNodeHint) arena.ReserveNodes(n * each);
    }
    size_t k = 0;
    while (q < end) {
        const uint8_t* eEnd = ReadPart(q, end, "an array element");
        SpObject* e;
        if (w == Wire::String) {
            e = arena.Make(SpObjectKind::String, std::in_place_type<SpObject::String>,
                           reinterpret_cast<const char*>(q), static_cast<size_t>(eEnd - q), memory);
        } else if (w == Wire::Bytes) {
            e = arena.Make(SpObjectKind::Bytes, std::in_place_type<SpObject::Bytes>, q, eEnd, memory);
        } else {
            // A structure that cannot be decoded gives null, which is stored too, so the later
            // elements keep their index.
            e = DecodeNested(type, field, q, eEnd, depth + 1, arena);
        }
        SetLink(slot[k++], e);
        q = eEnd;
    }
    return arr;
}

}  // namespace client
