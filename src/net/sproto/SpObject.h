#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "net/sproto/OrderedTable.h"
#include "net/sproto/SpArena.h"

namespace client {

enum class SpObjectKind : int32_t {
    Table = 0,
    Array = 1,
    Boolean = 2,
    String = 3,
    Int = 4,
    Long = 5,
    Bytes = 6,
    Null = 7
};

// Three floats read from an {x, y, z} structure of integers.
struct SpVector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const SpVector3&) const = default;
};

class SpObject;
using SpObjectPtr = std::shared_ptr<SpObject>;

// One node of a sproto value: a table (field name to node), an array or a
// scalar. Decoded messages arrive as trees of these and requests are built as
// such trees. Nodes are held by shared pointer; subtrees may be shared. The
// kind says how the encoder writes the node: an `Int` is written in 4 bytes
// (or inline), a `Long` always in 8.
//
// A decoded tree lives in one arena (SpArena): its nodes, slots, lists and
// texts come from a few blocks, its inner links are not counted, and every
// pointer that leaves the tree through Get, At, GetObjectList or as the root
// counts on the whole tree. The raw slots (AsList, Values) of a decoded tree
// are valid while the tree is held; what is stored into a tree through Set,
// Insert and Append is kept by it, whichever tree it comes from.
class SpObject {
public:
    // Texts, byte arrays and lists allocate like the standard ones, except
    // in a decoded tree, where they live in its arena.
    using String = std::pmr::string;
    using Bytes = std::pmr::vector<uint8_t>;
    using List = SpObjectList;
    // Insertion order, one entry per key.
    using Dictionary = std::vector<std::pair<std::string, SpObjectPtr>>;
    using Raw =
        std::variant<std::monostate, bool, int32_t, int64_t, String, Bytes, List, Dictionary, OrderedTable>;

    // A raw value or a node, as the table and array builders take them. A
    // text stays a view of the caller's characters (alive for the call that
    // takes the argument) until it is used as a value, as a table's keys
    // need no node of their own.
    struct Arg {
        SpObjectPtr node;
        std::string_view text;
        bool isText = false;
        Arg(SpObjectPtr n) : node(std::move(n)) {}
        Arg(const char* s);
        Arg(const std::string& s) : text(s), isText(true) {}
        Arg(std::string_view s) : text(s), isText(true) {}
        Arg(bool b);
        Arg(Bytes b);
        template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
        Arg(T n) : node(SpObject::New(n)) {}
        // The argument as a node.
        SpObjectPtr Node() const { return isText ? SpObject::New(text) : node; }
    };

    SpObject() = default;
    // Kind by the raw value's type: int64 Long, int32 Int, text String, bool
    // Boolean, bytes Bytes, lists Array, tables Table, nothing Null.
    explicit SpObject(Raw raw);
    // A copy is a node of its own on the heap: it counts what it shares with
    // the original (moving copies too).
    SpObject(const SpObject& other);
    SpObject& operator=(const SpObject& other);
    ~SpObject() = default;

    static SpObjectPtr New() { return std::make_shared<SpObject>(); }
    static SpObjectPtr New(bool b) { return std::make_shared<SpObject>(Raw(b)); }
    static SpObjectPtr New(const char* s) { return s ? New(std::string_view(s)) : New(); }
    static SpObjectPtr New(const std::string& s) { return New(std::string_view(s)); }
    static SpObjectPtr New(std::string_view s) {
        return std::make_shared<SpObject>(Raw(std::in_place_type<String>, s.data(), s.size()));
    }
    static SpObjectPtr New(Bytes b) { return std::make_shared<SpObject>(Raw(std::move(b))); }
    static SpObjectPtr New(const std::vector<uint8_t>& b) { return New(Bytes(b.begin(), b.end())); }
    // 32-bit and smaller signed integers make an Int node, wider ones a Long.
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    static SpObjectPtr New(T n) {
        if constexpr (sizeof(T) < 4 || (sizeof(T) == 4 && std::is_signed_v<T>)) {
            return std::make_shared<SpObject>(Raw(static_cast<int32_t>(n)));
        } else {
            return std::make_shared<SpObject>(Raw(static_cast<int64_t>(n)));
        }
    }
    static SpObjectPtr NewInt(int32_t v) { return New(v); }
    static SpObjectPtr NewLong(int64_t v) { return New(v); }

    // A Table over an OrderedTable with those keys (all values absent).
    static SpObjectPtr NewTable(SpFieldNames keys);
    static SpObjectPtr NewTable(std::vector<std::string> keys);
    static SpObjectPtr NewArray(int capacity);
    // Kind and arguments: Array appends each argument; Table takes them as
    // pairs (key text, value) and inserts each pair; other kinds give Null.
    static SpObjectPtr Make(SpObjectKind kind, std::initializer_list<Arg> args);
    static SpObjectPtr Table(std::initializer_list<Arg> keyValuePairs) {
        return Make(SpObjectKind::Table, keyValuePairs);
    }
    static SpObjectPtr Array(std::initializer_list<Arg> items) { return Make(SpObjectKind::Array, items); }

    SpObjectKind Kind() const { return kind_; }
    const Raw& Value() const { return raw_; }
    Raw& Value() {
        Exposing();
        return raw_;
    }
    // Replaces the raw value; the kind is unchanged.
    void SetValue(Raw raw) {
        Changing();
        raw_ = std::move(raw);
    }

    // Table only: the node under the key, or null.
    SpObjectPtr Get(std::string_view key) const;
    SpObjectPtr operator[](std::string_view key) const { return Get(key); }
    // Table only: the node under the key without taking a count (valid while
    // this node is held), or null.
    const SpObject* Find(std::string_view key) const;
    // Table only; an OrderedTable ignores keys it does not have.
    void Set(std::string_view key, SpObjectPtr value);
    // Array only: the element, or null outside the array.
    SpObjectPtr At(int index) const;
    SpObjectPtr operator[](int index) const { return At(index); }
    // Array only and inside the array; no growth.
    void Set(int index, SpObjectPtr value);
    int Count() const;

    // Turns a node of another shape into a Table (dropping its content), then
    // sets the key. A null node throws client::Error.
    void Insert(std::string_view key, SpObjectPtr value);
    void Insert(std::string_view key, Arg value) { Insert(key, value.Node()); }
    // Turns a node of another shape into an Array, then appends. A null node
    // throws client::Error.
    void Append(SpObjectPtr value);
    void Append(Arg value) { Append(value.Node()); }

    bool IsTable() const { return kind_ == SpObjectKind::Table; }
    bool IsArray() const { return kind_ == SpObjectKind::Array; }
    bool IsBoolean() const { return kind_ == SpObjectKind::Boolean; }
    bool IsString() const { return kind_ == SpObjectKind::String; }
    bool IsInt() const { return kind_ == SpObjectKind::Int; }
    bool IsLong() const { return kind_ == SpObjectKind::Long; }
    bool IsBytes() const { return kind_ == SpObjectKind::Bytes; }
    bool IsNull() const { return kind_ == SpObjectKind::Null; }

    // Int only; any other kind logs "SpObject AsInt is Error" and gives 0.
    int32_t AsInt() const;
    // Boolean only; otherwise logs "SpObject AsBoolean is Error", gives false.
    bool AsBoolean() const;
    // Any number: Long, Int, bool (1/0), a decimal text, nothing (0). Bytes or
    // a text that is not a number throw client::Error.
    int64_t AsLong() const;
    // The raw value when it is of that type, else null.
    const String* AsString() const { return std::get_if<String>(&raw_); }
    const Bytes* AsBytes() const { return std::get_if<Bytes>(&raw_); }
    const List* AsList() const { return std::get_if<List>(&raw_); }
    List* AsList() {
        Exposing();
        return std::get_if<List>(&raw_);
    }
    const OrderedTable* AsOrderedTable() const { return std::get_if<OrderedTable>(&raw_); }
    OrderedTable* AsOrderedTable() {
        Exposing();
        return std::get_if<OrderedTable>(&raw_);
    }
    const Dictionary* AsDictionary() const { return std::get_if<Dictionary>(&raw_); }
    Dictionary* AsDictionary() {
        Exposing();
        return std::get_if<Dictionary>(&raw_);
    }

    // Deep copy by the raw value's type.
    SpObjectPtr Clone() const;

    // A pointer to a node of a decoded tree that counts on the tree, for use
    // outside it; any other pointer comes back as it is.
    static SpObjectPtr Share(const SpObjectPtr& node) {
        return node && node.use_count() == 0 && node->arena_ ? ShareTree(node) : node;
    }
    // The pointer to store in a container in the arena (null: on the heap):
    // uncounted for a node of that same tree, counted for any other.
    static SpObjectPtr Adopt(SpArena* arena, SpObjectPtr node);
    // The arena of a decoded node, null for a node built on the heap.
    SpArena* Arena() const { return arena_; }

    // Keyed reads for message handlers. A key is missing when the node is not
    // a Table or holds nothing under it: the default comes back (with an
    // error naming the key when logMissing is set). A present value is read
    // with the getter above, which logs a wrong kind and returns its own
    // fallback, not the default.
    static int32_t GetInt(const SpObject* node, std::string_view key, int32_t def = 0,
                          bool logMissing = false);
    static int64_t GetLong(const SpObject* node, std::string_view key, int64_t def = 0,
                           bool logMissing = false);
    static bool GetBool(const SpObject* node, std::string_view key, bool def = false,
                        bool logMissing = false);
    // Null raw value (not a text) gives the empty text.
    static std::string GetString(const SpObject* node, std::string_view key, std::string_view def = {},
                                 bool logMissing = false);
    static List GetObjectList(const SpObject* node, std::string_view key, bool logMissing = false);
    // T is int32_t (every element must be a 32-bit value) or std::string
    // (every element a text or nothing); a non-array value or another element
    // throws client::Error.
    template <class T>
    static std::vector<T> GetList(const SpObject* node, std::string_view key, bool logMissing = false);
    static SpVector3 GetVector3(const SpObject* node, std::string_view key, bool logMissing = false);
    static std::vector<SpVector3> GetVector3List(const SpObject* node, std::string_view key,
                                                 bool logMissing = false);

    static int32_t GetInt(const SpObjectPtr& n, std::string_view k, int32_t d = 0, bool l = false) {
        return GetInt(n.get(), k, d, l);
    }
    static int64_t GetLong(const SpObjectPtr& n, std::string_view k, int64_t d = 0, bool l = false) {
        return GetLong(n.get(), k, d, l);
    }
    static bool GetBool(const SpObjectPtr& n, std::string_view k, bool d = false, bool l = false) {
        return GetBool(n.get(), k, d, l);
    }
    static std::string GetString(const SpObjectPtr& n, std::string_view k, std::string_view d = {},
                                 bool l = false) {
        return GetString(n.get(), k, d, l);
    }
    static List GetObjectList(const SpObjectPtr& n, std::string_view k, bool l = false) {
        return GetObjectList(n.get(), k, l);
    }
    template <class T>
    static std::vector<T> GetList(const SpObjectPtr& n, std::string_view k, bool l = false) {
        return GetList<T>(n.get(), k, l);
    }
    static SpVector3 GetVector3(const SpObjectPtr& n, std::string_view k, bool l = false) {
        return GetVector3(n.get(), k, l);
    }
    static std::vector<SpVector3> GetVector3List(const SpObjectPtr& n, std::string_view k, bool l = false) {
        return GetVector3List(n.get(), k, l);
    }

private:
    friend class SpArena;
    friend class SpEncoder;

    // A node in the arena: Null, or the kind with its raw value built in place.
    explicit SpObject(SpArena* arena) : arena_(arena) {}
    template <class T, class... A>
    SpObject(SpArena* arena, SpObjectKind kind, std::in_place_type_t<T> type, A&&... args)
        : kind_(kind), raw_(type, std::forward<A>(args)...), arena_(arena) {}

    static SpObjectPtr ShareTree(const SpObjectPtr& node);
    // Before any change through this node: a decoded tree that may now
    // hold something of its own to release destroys its nodes one by one,
    // and the keys the encoder found in order may have changed.
    void Changing() {
        if (arena_) arena_->Changed();
        if (shape_ != kNoShape) shape_ = 0;
    }
    // Before the raw value is handed out for changes this node does not
    // see: from then on its keys are searched by name at every encoding.
    void Exposing() {
        if (arena_) arena_->Changed();
        shape_ = kNoShape;
    }

    static constexpr uint32_t kNoShape = ~uint32_t{0};

    SpObjectKind kind_ = SpObjectKind::Null;
    // For a table of named entries: the layout (SpTypeLayout::id) whose
    // names its keys are, one for one and in order, as the encoder found
    // them; 0 while unknown, kNoShape once the raw value was handed out
    // for changing. Read and written through std::atomic_ref, as several
    // threads may encode one tree.
    mutable uint32_t shape_ = 0;
    Raw raw_;
    SpArena* arena_ = nullptr;
};

inline SpObject* SpArena::First(NodeRun* run) {
    return reinterpret_cast<SpObject*>(reinterpret_cast<char*>(run) + kRunHeader);
}

inline SpObject* SpArena::ReserveNodes(size_t n) {
    size_t room = static_cast<size_t>(reinterpret_cast<char*>(nodeEnd_) - reinterpret_cast<char*>(nodeNext_));
    if (room < n * sizeof(SpObject)) NewRun(n);
    return nodeNext_;
}

template <class... A>
SpObject* SpArena::Make(A&&... args) {
    if (nodeNext_ == nodeEnd_) NewRun();
    SpObject* node = new (nodeNext_) SpObject(this, std::forward<A>(args)...);
    ++nodeNext_;
    return node;
}

template <>
std::vector<int32_t> SpObject::GetList<int32_t>(const SpObject* node, std::string_view key, bool logMissing);
template <>
std::vector<std::string> SpObject::GetList<std::string>(const SpObject* node, std::string_view key,
                                                        bool logMissing);

}  // namespace client
