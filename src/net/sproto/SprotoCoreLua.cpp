/*
 * Gives Lua the module sproto.core: schemas built from their encoded form, and conversion between
 * Lua tables and message bytes. BuildSchema decodes the bin with the schema of schemas, checks it
 * into a CoreSchema and mirrors it into a type manager for the codec. Encoding walks a Lua table
 * along the schema into an SpObject tree and gives that to the codec; decoding takes the same way
 * back. Lua holds schemas and types as userdata with shared ownership, and a process-wide array of
 * slots passes schemas between Lua states. Failures are thrown as C++ exceptions and become Lua
 * errors in Safe.
 */
#include "net/sproto/SprotoCoreLua.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdio>
#include <lua.hpp>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/script/LuaStack.h"
#include "foundation/Error.h"
#include "net/sproto/SpEncoder.h"
#include "net/sproto/SpObject.h"
#include "net/sproto/SpPacker.h"
#include "net/sproto/SpStream.h"
#include "net/sproto/SpTypeManager.h"

namespace client {

namespace {

// The schema of schemas: what a `bin` given to newproto encodes.
constexpr std::string_view kMetaSchema = R"(
.type {
    .field {
        name 0 : string
        buildin 1 : integer
        type 2 : integer
        tag 3 : integer
        array 4 : boolean
        key 5 : integer
        map 6 : boolean
    }
    name 0 : string
    fields 1 : *field
}
.protocol {
    name 0 : string
    tag 1 : integer
    request 2 : integer
    response 3 : integer
    confirm 4 : boolean
}
.group {
    type 0 : *type
    protocol 1 : *protocol
}
)";

constexpr const char* kProtoMeta = "sproto.core.proto";
constexpr const char* kTypeMeta = "sproto.core.type";
constexpr int kMaxTag = 65535;
constexpr int kSlots = 16;
constexpr int kMaxDepth = SpEncoder::kMaxDepth;

SpTypeManager& Meta() {
    static std::unique_ptr<SpTypeManager> meta = SpTypeManager::Parse(kMetaSchema);
    return *meta;
}

// The kinds as Lua sees them, finer than the codec's types: a double travels as an integer and a
// binary as a string, so the codec's type alone does not tell a double from an integer.
enum class Kind { Integer, Boolean, String, Binary, Double, Struct };

// type and keyTag refer by number: type is an index into CoreSchema::types, keyTag a tag inside
// that element structure. keyField and valueField point into the element's own fields vector, so
// they are set only once that vector is filled and sorted, and it must not change afterwards.
struct CoreField {
    std::string name;
    int tag = 0;
    Kind kind = Kind::Integer;
    int type = -1;  // element structure for Kind::Struct
    bool array = false;
    int keyTag = -1;
    bool map = false;
    // For keyed arrays: the key (and, for maps, the value) field of the element.
    const CoreField* keyField = nullptr;
    const CoreField* valueField = nullptr;
};

struct CoreType {
    std::string name;
    std::vector<CoreField> fields;  // ascending tags
    SpType* sp = nullptr;
};

// request and response are indexes into CoreSchema::types, -1 for none. In Protocol, confirm
// counts only without a response type: the response is then an empty structure instead of nil.
struct CoreProtocol {
    std::string name;
    int tag = 0;
    int request = -1;
    int response = -1;
    bool confirm = false;
};

// Owns everything the raw pointers in CoreType and CoreField refer to, so holding a SchemaPtr
// keeps them valid.
struct CoreSchema {
    std::vector<CoreType> types;
    std::vector<CoreProtocol> protocols;
    std::unordered_map<std::string, int> typeByName;
    std::unique_ptr<SpTypeManager> manager;
};

using SchemaPtr = std::shared_ptr<CoreSchema>;

struct ProtoUd {
    SchemaPtr schema;
};
// Has its own share of the schema, so a type stays usable after deleteproto on the object it came
// from.
struct TypeUd {
    SchemaPtr schema;
    int type = -1;  // -1: the empty structure of a confirmed response
};

// Guards g_slots. The slots belong to the process and not to one Lua state, so states on different
// threads can reach them.
std::mutex g_slotsMutex;
std::array<SchemaPtr, kSlots> g_slots;

class CoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---- schema from bin ----

const SpObject* Child(const SpObject* node, const char* key) {
    if (!node || !node->IsTable()) return nullptr;
    SpObjectPtr c = node->Get(key);
    return c && !c->IsNull() ? c.get() : nullptr;
}

std::string Text(const SpObject* node, const char* key) {
    const SpObject* c = Child(node, key);
    if (!c) return {};
    if (const SpObject::String* s = c->AsString()) return std::string(*s);
    throw CoreError(std::string("newproto: ") + key + " is not a text");
}

// An integer member, or `def` when absent.
int64_t Integer(const SpObject* node, const char* key, int64_t def) {
    const SpObject* c = Child(node, key);
    if (!c) return def;
    if (!c->IsInt() && !c->IsLong()) throw CoreError(std::string("newproto: ") + key + " is not an integer");
    return c->AsLong();
}

bool Flag(const SpObject* node, const char* key) {
    const SpObject* c = Child(node, key);
    // Unlike the readers above, a member of another type counts as false and throws nothing.
    return c && c->IsBoolean() && c->AsBoolean();
}

const SpObject::List* Items(const SpObject* node, const char* key) {
    const SpObject* c = Child(node, key);
    if (!c) return nullptr;
    const SpObject::List* list = c->AsList();
    if (!list) throw CoreError(std::string("newproto: ") + key + " is not a list");
    return list;
}

const char* BuiltInName(Kind k) {
    switch (k) {
        case Kind::Integer:
        case Kind::Double:  // eight bytes on the wire, carried as a 64-bit pattern
            return "integer";
        case Kind::Boolean:
            return "boolean";
        case Kind::String:
        case Kind::Binary:  // the same wire form
            return "string";
        default:
            return "";
    }
}

// Works in passes, each relying on the ones before. Type names come first, so that a field can
// refer by index to a type further down. Then the fields of each type are read and sorted by tag.
// Key fields are linked after that, because the links are pointers into the sorted vectors.
// Protocols need only the number of types. At the end the same structures go into a type manager,
// whose types the codec works with. The first broken rule throws, and the half-built schema is
// dropped.
SchemaPtr BuildSchema(std::string_view bin) {
    SpStream stream = SpStream::FromBytes(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bin.data()), bin.size()));
    SpObjectPtr group;
    try {
        group = Meta().Codec().Decode("group", stream);
    } catch (const std::exception& e) {
        throw CoreError(std::string("newproto: invalid schema: ") + e.what());
    }
    if (!group) throw CoreError("newproto: invalid schema");

    auto schema = std::make_shared<CoreSchema>();
    const SpObject::List* types = Items(group.get(), "type");
    if (types) {
        for (const auto& t : *types) {
            CoreType ct;
            ct.name = Text(t.get(), "name");
            if (ct.name.empty()) throw CoreError("newproto: a type without a name");
            // The manager registers these names itself and drops a later type with the same name,
            // so fields of such a type would silently be taken for the built-in one.
            if (ct.name == "integer" || ct.name == "string" || ct.name == "boolean" || ct.name == "bytes")
                throw CoreError("newproto: the type name " + ct.name + " is reserved");
            // The index stored is the place push_back gives the type below. A repeated name must
            // be refused, as the manager would keep only the first.
            if (!schema->typeByName.emplace(ct.name, static_cast<int>(schema->types.size())).second)
                throw CoreError("newproto: the type " + ct.name + " appears twice");
            schema->types.push_back(std::move(ct));
        }
        int count = static_cast<int>(types->size());
        for (int i = 0; i < count; ++i) {
            CoreType& ct = schema->types[i];
            const SpObject::List* fields = Items((*types)[i].get(), "fields");
            if (!fields) continue;
            for (const auto& f : *fields) {
                CoreField cf;
                cf.name = Text(f.get(), "name");
                std::string where = ct.name + "." + cf.name;
                if (cf.name.empty()) throw CoreError("newproto: a field of " + ct.name + " without a name");
                int64_t tag = Integer(f.get(), "tag", -1);
                if (tag < 0 || tag > kMaxTag) throw CoreError("newproto: " + where + " has a bad tag");
                cf.tag = static_cast<int>(tag);
                int64_t buildin = Integer(f.get(), "buildin", -1);
                int64_t type = Integer(f.get(), "type", -1);
                // buildin decides how type is read. Without buildin, type is an index into the
                // types: with 3 types, 0 to 2 pass and 3 throws. With buildin 2, type only picks
                // the flavour: 1 means binary, anything else or nothing means string. For the
                // other built-ins type is ignored.
                switch (buildin) {
                    case -1:
                        if (type < 0 || type >= count)
                            throw CoreError("newproto: " + where + " names no type");
                        cf.kind = Kind::Struct;
                        cf.type = static_cast<int>(type);
                        break;
                    case 0:
                        cf.kind = Kind::Integer;
                        break;
                    case 1:
                        cf.kind = Kind::Boolean;
                        break;
                    case 2:
                        cf.kind = type == 1 ? Kind::Binary : Kind::String;
                        break;
                    case 3:
                        cf.kind = Kind::Double;
                        break;
                    default:
                        throw CoreError("newproto: " + where + " has an unknown built-in type");
                }
                cf.array = Flag(f.get(), "array");
                int64_t key = Integer(f.get(), "key", -1);
                cf.map = Flag(f.get(), "map");
                // A key of 0 is a valid tag, hence the test against negative values. A map may
                // come without a key; keyTag then stays negative until the pass over the keys
                // fills it in.
                if (key >= 0 || cf.map) {
                    if (!cf.array || cf.kind != Kind::Struct)
                        throw CoreError("newproto: " + where + " has a key but is no array of structures");
                    if (key > kMaxTag) throw CoreError("newproto: " + where + " has a bad key");
                    cf.keyTag = static_cast<int>(key);
                }
                // A repeated tag would overwrite the other field in the codec's slots, and a
                // repeated name would share one entry of the Lua table.
                for (const auto& other : ct.fields)
                    if (other.tag == cf.tag || other.name == cf.name)
                        throw CoreError("newproto: " + where + " repeats a tag or a name");
                ct.fields.push_back(std::move(cf));
            }
            // Later steps count on this order: the last field gives the number of slots, and the
            // first is the default key of a map.
            std::sort(ct.fields.begin(), ct.fields.end(),
                      [](const CoreField& a, const CoreField& b) { return a.tag < b.tag; });
        }
        // Keys name a scalar field of the element structure.
        for (auto& ct : schema->types) {
            for (auto& cf : ct.fields) {
                if (cf.keyTag < 0 && !cf.map) continue;
                const CoreType& element = schema->types[cf.type];
                std::string where = ct.name + "." + cf.name;
                if (cf.map) {
                    // One field is the key and the other the value. For fields at tags 0 and 1
                    // with no key given, keyTag becomes 0, keyField the first and valueField the
                    // second.
                    if (element.fields.size() != 2)
                        throw CoreError("newproto: the map " + where + " needs two fields");
                    if (cf.keyTag < 0) cf.keyTag = element.fields[0].tag;
                }
                for (const auto& ef : element.fields) {
                    if (ef.tag == cf.keyTag) {
                        cf.keyField = &ef;
                    } else if (cf.map) {
                        cf.valueField = &ef;
                    }
                }
                // A key tag that no element field has leaves keyField null and is refused here as
                // well. Arrays and structures cannot serve, since the key is pushed by PushScalar
                // to index a Lua table.
                if (!cf.keyField || cf.keyField->array || cf.keyField->kind == Kind::Struct)
                    throw CoreError("newproto: the key of " + where + " is no scalar field of " +
                                    element.name);
            }
        }
    }

    if (const SpObject::List* protocols = Items(group.get(), "protocol")) {
        int count = static_cast<int>(schema->types.size());
        for (const auto& p : *protocols) {
            CoreProtocol cp;
            cp.name = Text(p.get(), "name");
            int64_t tag = Integer(p.get(), "tag", -1);
            if (cp.name.empty() || tag < 0 || tag > INT32_MAX)
                throw CoreError("newproto: a protocol without name or tag");
            cp.tag = static_cast<int>(tag);
            int64_t request = Integer(p.get(), "request", -1);
            int64_t response = Integer(p.get(), "response", -1);
            if (request >= count || response >= count || request < -1 || response < -1)
                throw CoreError("newproto: the protocol " + cp.name + " names no type");
            cp.request = static_cast<int>(request);
            cp.response = static_cast<int>(response);
            cp.confirm = Flag(p.get(), "confirm");
            for (const auto& other : schema->protocols)
                if (other.tag == cp.tag || other.name == cp.name)
                    throw CoreError("newproto: the protocol " + cp.name + " repeats a tag or a name");
            schema->protocols.push_back(std::move(cp));
        }
    }

    // The codec's model of the same structures.
    schema->manager = std::make_unique<SpTypeManager>();
    for (auto& ct : schema->types) {
        // One slot per tag up to the highest, with gaps left empty: tags 0 and 3 give four slots,
        // of which 1 and 2 are null.
        std::vector<SpFieldPtr> slots(ct.fields.empty() ? 0 : static_cast<size_t>(ct.fields.back().tag) + 1);
        for (auto& cf : ct.fields) {
            std::string typeName =
                cf.kind == Kind::Struct ? schema->types[cf.type].name : BuiltInName(cf.kind);
            slots[cf.tag] = std::make_shared<SpField>(cf.name, cf.tag, typeName, cf.array);
        }
        schema->manager->AddType(std::make_shared<SpType>(ct.name, std::move(slots)));
    }
    // A type may name one that was added after it and waits as pending until now, so this has to
    // follow the last AddType.
    schema->manager->ResolvePending();
    for (auto& ct : schema->types) {
        ct.sp = schema->manager->GetType(ct.name);
        if (!ct.sp) throw CoreError("newproto: cannot resolve the type " + ct.name);
    }
    return schema;
}

// ---- Lua to message ----

std::string TypeOf(lua_State* L, int index) {
    return luaL_typename(L, index);
}

int64_t IntegerAt(lua_State* L, int index, const std::string& where) {
    if (lua_type(L, index) != LUA_TNUMBER)
        throw CoreError(where + ": integer expected, got " + TypeOf(L, index));
    double d = lua_tonumber(L, index);
    // NaN fails the first test, being unequal to itself, and the infinities fail the range. The
    // upper bound is exclusive: 2^63 is a double but no int64_t, while -2^63 fits.
    if (d != std::floor(d) || !(d >= -9223372036854775808.0 && d < 9223372036854775808.0))
        throw CoreError(where + ": integer expected, got a number with a fraction or out of range");
    return static_cast<int64_t>(d);
}

SpObjectPtr EncodeStruct(lua_State* L, const CoreSchema& s, const CoreType& t, int index, int depth);

// Builds the node of one value. index has to be an absolute stack position, as nested values are
// pushed on top while it is in use. where is the path of type, field and element that errors
// report.
SpObjectPtr EncodeScalar(lua_State* L, const CoreSchema& s, const CoreField& f, int index, int depth,
                         const std::string& where) {
    switch (f.kind) {
        case Kind::Integer: {
            int64_t v = IntegerAt(L, index, where);
            if (v >= INT32_MIN && v <= INT32_MAX) return SpObject::NewInt(static_cast<int32_t>(v));
            return SpObject::NewLong(v);
        }
        case Kind::Double:
            if (lua_type(L, index) != LUA_TNUMBER)
                throw CoreError(where + ": number expected, got " + TypeOf(L, index));
            // The bits of the double travel as an integer: 1.0 becomes 0x3FF0000000000000, and
            // PushScalar turns the pattern back.
            return SpObject::NewLong(std::bit_cast<int64_t>(static_cast<double>(lua_tonumber(L, index))));
        case Kind::Boolean:
            if (lua_type(L, index) != LUA_TBOOLEAN)
                throw CoreError(where + ": boolean expected, got " + TypeOf(L, index));
            return SpObject::New(lua_toboolean(L, index) != 0);
        case Kind::String:
        case Kind::Binary: {
            // lua_isstring is true for numbers as well, so the number 12 is sent as the text 12.
            if (!lua_isstring(L, index))
                throw CoreError(where + ": string expected, got " + TypeOf(L, index));
            // Convert a copy: converting a number in place would upset a table walk over its keys.
            lua_pushvalue(L, index);
            size_t n = 0;
            const char* p = lua_tolstring(L, -1, &n);
            SpObjectPtr node = SpObject::New(std::string(p, n));
            lua_pop(L, 1);
            return node;
        }
        case Kind::Struct:
            if (lua_type(L, index) != LUA_TTABLE)
                throw CoreError(where + ": table expected, got " + TypeOf(L, index));
            return EncodeStruct(L, s, s.types[f.type], index, depth + 1);
    }
    return nullptr;
}

// Returns a list node for a Lua table of one of three forms. A plain array is read from 1 to its
// length. A map turns each pair into an element of two fields: {a=1, b=2} gives one element with
// key a and value 1 and another with b and 2. A keyed array of structures sends only the values,
// so each element has to carry its key field itself. The order of pairs is the one lua_next gives.
SpObjectPtr EncodeArray(lua_State* L, const CoreSchema& s, const CoreField& f, int index, int depth,
                        const std::string& where) {
    if (lua_type(L, index) != LUA_TTABLE)
        throw CoreError(where + ": table expected, got " + TypeOf(L, index));
    luaL_checkstack(L, 4, "sproto.core");
    SpObjectPtr array = SpObject::NewArray(0);
    SpObject::List& list = *array->AsList();
    if (f.keyField) {
        const CoreType& element = s.types[f.type];
        lua_pushnil(L);
        while (lua_next(L, index)) {
            int value = lua_gettop(L);
            if (f.map) {
                SpObjectPtr node = SpObject::Make(SpObjectKind::Table, {});
                node->Insert(f.keyField->name,
                             EncodeScalar(L, s, *f.keyField, value - 1, depth, where + " (key)"));
                if (f.valueField) {
                    SpObjectPtr v = f.valueField->array
                                        ? EncodeArray(L, s, *f.valueField, value, depth + 1, where)
                                        : EncodeScalar(L, s, *f.valueField, value, depth + 1, where);
                    node->Insert(f.valueField->name, std::move(v));
                }
                list.push_back(std::move(node));
            } else {
                if (lua_type(L, value) != LUA_TTABLE)
                    throw CoreError(where + ": table expected as an element, got " + TypeOf(L, value));
                list.push_back(EncodeStruct(L, s, element, value, depth + 1));
            }
            // Takes off the value only; the key has to stay for the next lua_next.
            lua_pop(L, 1);
        }
        return array;
    }
    int n = static_cast<int>(lua_objlen(L, index));
    list.reserve(static_cast<size_t>(n));
    for (int i = 1; i <= n; ++i) {
        lua_rawgeti(L, index, i);
        // The length of a table with holes may count past a nil: for {1, nil, 3} it can be 3.
        // Skipping the nil would move the later elements down, so it is an error.
        if (lua_isnil(L, -1)) throw CoreError(where + ": the array has a hole at " + std::to_string(i));
        list.push_back(EncodeScalar(L, s, f, lua_gettop(L), depth, where + "[" + std::to_string(i) + "]"));
        lua_pop(L, 1);
    }
    return array;
}

SpObjectPtr EncodeStruct(lua_State* L, const CoreSchema& s, const CoreType& t, int index, int depth) {
    // Also ends the walk of a table that contains itself, which would otherwise recurse without
    // end.
    if (depth > kMaxDepth) throw CoreError("encode: " + t.name + " is nested too deep");
    luaL_checkstack(L, 4, "sproto.core");
    SpFieldNames names = t.sp->FieldNames();
    // The table is built over the type's own name list, the same one its layout holds. A type
    // without fields has no list and gets a plain empty table.
    SpObjectPtr node = names ? SpObject::NewTable(names) : SpObject::Make(SpObjectKind::Table, {});
    for (const auto& f : t.fields) {
        // The walk goes over the schema and not over the Lua table, so keys that the type does not
        // know are ignored and nil members are left out.
        lua_getfield(L, index, f.name.c_str());
        int v = lua_gettop(L);
        if (!lua_isnil(L, v)) {
            std::string where = t.name + "." + f.name;
            node->Set(f.name, f.array ? EncodeArray(L, s, f, v, depth, where)
                                      : EncodeScalar(L, s, f, v, depth, where));
        }
        lua_pop(L, 1);
    }
    return node;
}

// ---- message to Lua ----

void DecodeStruct(lua_State* L, const CoreSchema& s, const CoreType& t, const SpObject* node, int depth);

// Pushes exactly one value or throws. The node comes from decoded data, so its kind is checked
// against the schema before it is read.
void PushScalar(lua_State* L, const CoreSchema& s, const CoreField& f, const SpObject* node, int depth) {
    const std::string where = f.name;
    switch (f.kind) {
        case Kind::Integer:
            if (!node->IsInt() && !node->IsLong()) throw CoreError("decode: " + where + " is no integer");
            lua_pushnumber(L, static_cast<lua_Number>(node->AsLong()));
            return;
        case Kind::Double:
            if (!node->IsLong()) throw CoreError("decode: " + where + " is no eight-byte number");
            lua_pushnumber(L, std::bit_cast<double>(node->AsLong()));
            return;
        case Kind::Boolean:
            if (!node->IsBoolean()) throw CoreError("decode: " + where + " is no boolean");
            lua_pushboolean(L, node->AsBoolean());
            return;
        case Kind::String:
        case Kind::Binary:
            if (const SpObject::String* text = node->AsString()) {
                lua_pushlstring(L, text->data(), text->size());
            } else if (const SpObject::Bytes* bytes = node->AsBytes()) {
                lua_pushlstring(L, reinterpret_cast<const char*>(bytes->data()), bytes->size());
            } else {
                throw CoreError("decode: " + where + " is no string");
            }
            return;
        case Kind::Struct:
            DecodeStruct(L, s, s.types[f.type], node, depth + 1);
            return;
    }
}

// Pushes one table: positions 1 to n for a plain array, otherwise the elements under their keys. A
// keyed element {id=7, name="x"} goes to t[7] and keeps its id field inside; a map element with
// key a and value 1 becomes t.a = 1. When a key repeats, the later element replaces the earlier
// one.
void PushArray(lua_State* L, const CoreSchema& s, const CoreField& f, const SpObject* node, int depth) {
    const SpObject::List* list = node->AsList();
    lua_createtable(L, list && !f.keyField ? static_cast<int>(list->size()) : 0, 0);
    if (!list) return;  // an empty array
    luaL_checkstack(L, 4, "sproto.core");
    int i = 0;
    for (const auto& e : *list) {
        if (!e) throw CoreError("decode: " + f.name + " holds a malformed element");
        if (!f.keyField) {
            PushScalar(L, s, f, e.get(), depth);
            lua_rawseti(L, -2, ++i);
            continue;
        }
        SpObjectPtr key = e->IsTable() ? e->Get(f.keyField->name) : nullptr;
        if (!key || key->IsNull()) throw CoreError("decode: an element of " + f.name + " has no key");
        // The key goes first, as lua_rawset below takes the value from the top and the key from
        // under it.
        PushScalar(L, s, *f.keyField, key.get(), depth);
        if (f.map) {
            SpObjectPtr value = f.valueField ? e->Get(f.valueField->name) : nullptr;
            // An entry without a value is dropped; its key is already pushed and has to come off
            // again.
            if (!value) {
                lua_pop(L, 1);
                continue;
            }
            if (f.valueField->array) {
                PushArray(L, s, *f.valueField, value.get(), depth + 1);
            } else if (value->IsNull() && f.valueField->kind == Kind::Struct) {
                lua_newtable(L);
            } else {
                PushScalar(L, s, *f.valueField, value.get(), depth + 1);
            }
        } else {
            DecodeStruct(L, s, s.types[f.type], e.get(), depth + 1);
        }
        lua_rawset(L, -3);
    }
}

// Pushes exactly one table or throws, as the counterpart of EncodeStruct. It comes back to itself
// through PushScalar and PushArray, and the depth limit keeps deeply nested data from using up the
// stack.
void DecodeStruct(lua_State* L, const CoreSchema& s, const CoreType& t, const SpObject* node, int depth) {
    if (depth > kMaxDepth) throw CoreError("decode: " + t.name + " is nested too deep");
    luaL_checkstack(L, 6, "sproto.core");
    lua_newtable(L);
    if (!node || !node->IsTable()) return;  // an empty structure
    for (const auto& f : t.fields) {
        SpObjectPtr child = node->Get(f.name);
        if (!child) continue;
        // A null member differs from an absent one: an array or a structure comes out as an empty
        // table, while a scalar stays nil.
        if (child->IsNull()) {
            if (!f.array && f.kind != Kind::Struct) continue;
            lua_newtable(L);
        } else if (f.array) {
            PushArray(L, s, f, child.get(), depth);
        } else {
            PushScalar(L, s, f, child.get(), depth);
        }
        lua_setfield(L, -2, f.name.c_str());
    }
}

// ---- the module's functions ----

template <class T>
T* TestUd(lua_State* L, int index, const char* meta) {
    // Gives null on a mismatch, so that callers can throw and their C++ objects are destroyed;
    // luaL_checkudata would raise the Lua error right here. The metatable is compared by identity
    // with the registered one.
    void* p = lua_touserdata(L, index);
    // Light userdata is refused, as it is a bare pointer and not a block made by PushProto or
    // PushType. lua_getmetatable pushes nothing when there is none, so this return leaves the
    // stack as it was.
    if (!p || lua_islightuserdata(L, index) || !lua_getmetatable(L, index)) return nullptr;
    luaL_getmetatable(L, meta);
    bool same = lua_rawequal(L, -1, -2) != 0;
    lua_pop(L, 2);
    return same ? static_cast<T*>(p) : nullptr;
}

SchemaPtr CheckProto(lua_State* L, int index) {
    auto* ud = TestUd<ProtoUd>(L, index, kProtoMeta);
    if (!ud) throw CoreError("sproto object expected as argument " + std::to_string(index));
    if (!ud->schema) throw CoreError("the sproto object has been deleted");
    return ud->schema;
}

TypeUd* CheckType(lua_State* L, int index) {
    auto* ud = TestUd<TypeUd>(L, index, kTypeMeta);
    if (!ud) throw CoreError("sproto type expected as argument " + std::to_string(index));
    return ud;
}

void PushProto(lua_State* L, SchemaPtr schema) {
    // Built in place in memory that Lua owns. The metatable is attached afterwards, so __gc does
    // not run on a block that holds no object yet.
    new (lua_newuserdata(L, sizeof(ProtoUd))) ProtoUd{std::move(schema)};
    luaL_getmetatable(L, kProtoMeta);
    lua_setmetatable(L, -2);
}

void PushType(lua_State* L, SchemaPtr schema, int type) {
    new (lua_newuserdata(L, sizeof(TypeUd))) TypeUd{std::move(schema), type};
    luaL_getmetatable(L, kTypeMeta);
    lua_setmetatable(L, -2);
}

// The bytes of a string argument, or of a native SpStream from its position,
// cut to the optional size argument.
std::string_view BytesArg(lua_State* L, int index, int sizeIndex) {
    // The view points into the Lua string or the stream's buffer and is good only while the
    // argument stays on the stack and the stream is not written. The stream's position is not
    // moved. With offset 0, position 4 and tail 10 the data is 6 bytes; a size of 4 then keeps the
    // first 4.
    std::string_view data;
    if (lua_type(L, index) == LUA_TSTRING) {
        size_t n = 0;
        const char* p = lua_tolstring(L, index, &n);
        data = std::string_view(p, n);
    } else if (auto* stream =
                   static_cast<SpStream*>(engine::script_detail::CastBox(L, index, typeid(SpStream)))) {
        int from = stream->Position() < stream->Offset() ? stream->Offset() : stream->Position();
        int to = stream->Tail();
        if (from > to) from = to;
        data = std::string_view(reinterpret_cast<const char*>(stream->Buffer() + from),
                                static_cast<size_t>(to - from));
    } else {
        throw CoreError("string expected as argument " + std::to_string(index) + ", got " + TypeOf(L, index));
    }
    if (!lua_isnoneornil(L, sizeIndex)) {
        if (lua_type(L, sizeIndex) != LUA_TNUMBER) throw CoreError("the size must be a number");
        double size = lua_tonumber(L, sizeIndex);
        // Written with a negation so that NaN is refused too. A fraction is cut off: 3.7 keeps 3
        // bytes.
        if (!(size >= 0) || size > static_cast<double>(data.size()))
            throw CoreError("the size " + std::to_string(static_cast<long long>(size)) +
                            " is outside the data");
        data = data.substr(0, static_cast<size_t>(size));
    }
    return data;
}

std::span<const uint8_t> AsSpan(std::string_view s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

int NewProto(lua_State* L) {
    std::string_view bin = BytesArg(L, 1, 2);
    PushProto(L, BuildSchema(bin));
    return 1;
}

int DeleteProto(lua_State* L) {
    // Not CheckProto, which would throw for an object already deleted; a second delete does
    // nothing. The schema goes only when types, slots and other objects have let go of it too.
    auto* ud = TestUd<ProtoUd>(L, 1, kProtoMeta);
    if (!ud) throw CoreError("sproto object expected as argument 1");
    ud->schema.reset();
    return 0;
}

const char* KindName(const CoreField& f) {
    switch (f.kind) {
        case Kind::Integer:
            return "integer";
        case Kind::Boolean:
            return "boolean";
        case Kind::String:
            return "string";
        case Kind::Binary:
            return "binary";
        case Kind::Double:
            return "double";
        default:
            return "";
    }
}

// Writes a readable listing to the standard output. An array field users at tag 1 whose User
// elements are keyed by id appears as: users (1) *User key id.
int DumpProto(lua_State* L) {
    SchemaPtr s = CheckProto(L, 1);
    std::string out = "=== " + std::to_string(s->types.size()) + " types ===\n";
    for (const auto& t : s->types) {
        out += t.name + "\n";
        for (const auto& f : t.fields) {
            out += "\t" + f.name + " (" + std::to_string(f.tag) + ") " + (f.array ? "*" : "");
            out += f.kind == Kind::Struct ? s->types[f.type].name : KindName(f);
            if (f.keyField) out += std::string(f.map ? " map " : " key ") + f.keyField->name;
            out += "\n";
        }
    }
    out += "=== " + std::to_string(s->protocols.size()) + " protocols ===\n";
    for (const auto& p : s->protocols) {
        out += "\t" + p.name + " (" + std::to_string(p.tag) + ")";
        if (p.request >= 0) out += " request:" + s->types[p.request].name;
        if (p.response >= 0) out += " response:" + s->types[p.response].name;
        if (p.confirm) out += " response nil";
        out += "\n";
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    std::fflush(stdout);
    return 0;
}

int QueryType(lua_State* L) {
    SchemaPtr s = CheckProto(L, 1);
    if (lua_type(L, 2) != LUA_TSTRING) throw CoreError("a type name expected as argument 2");
    std::string name = lua_tostring(L, 2);
    auto it = s->typeByName.find(name);
    if (it == s->typeByName.end()) throw CoreError("type " + name + " not found");
    PushType(L, s, it->second);
    return 1;
}

int Encode(lua_State* L) {
    TypeUd* st = CheckType(L, 1);
    if (lua_type(L, 2) != LUA_TTABLE) throw CoreError("a table expected as argument 2, got " + TypeOf(L, 2));
    // The empty structure has no CoreType to walk, so any table gives an empty string.
    if (st->type < 0) {
        lua_pushliteral(L, "");
        return 1;
    }
    const CoreType& t = st->schema->types[st->type];
    SpObjectPtr node = EncodeStruct(L, *st->schema, t, 2, 0);
    SpStream stream;
    if (!st->schema->manager->Codec().Encode(t.sp, node.get(), stream))
        throw CoreError("encode: the value does not fit " + t.name);
    auto data = stream.Data();
    lua_pushlstring(L, reinterpret_cast<const char*>(data.data()), data.size());
    return 1;
}

int Decode(lua_State* L) {
    TypeUd* st = CheckType(L, 1);
    std::string_view blob = BytesArg(L, 2, 3);
    if (st->type < 0) {
        lua_newtable(L);
        lua_pushnumber(L, 0);
        return 2;
    }
    const CoreType& t = st->schema->types[st->type];
    SpStream stream = SpStream::FromBytes(AsSpan(blob));
    SpObjectPtr node;
    try {
        node = st->schema->manager->Codec().Decode(t.sp, stream);
    } catch (const std::exception& e) {
        throw CoreError(std::string("decode: ") + e.what());
    }
    if (!node) throw CoreError("decode: the data is no " + t.name);
    // How far the codec moved the position. It is the second result, so that the caller can tell
    // where the message ended in a longer string.
    int used = stream.Position() - stream.Offset();
    DecodeStruct(L, *st->schema, t, node.get(), 0);
    lua_pushnumber(L, used);
    return 2;
}

int Pack(lua_State* L) {
    std::string_view data = BytesArg(L, 1, 2);
    SpStream source = SpStream::FromBytes(AsSpan(data));
    auto packed = SpPacker::Pack(source);
    if (!packed) throw CoreError("pack failed");
    auto out = packed->Data();
    lua_pushlstring(L, reinterpret_cast<const char*>(out.data()), out.size());
    return 1;
}

int Unpack(lua_State* L) {
    std::string_view data = BytesArg(L, 1, 2);
    SpStream source = SpStream::FromBytes(AsSpan(data));
    auto unpacked = SpPacker::Unpack(source);
    if (!unpacked) throw CoreError("invalid unpack stream");
    auto out = unpacked->Data();
    lua_pushlstring(L, reinterpret_cast<const char*>(out.data()), out.size());
    return 1;
}

// Looks a protocol up by tag or by name and returns the other of the two, then the request and the
// response type. An unknown protocol returns no values at all, which Lua can test as nil, while an
// argument that is neither number nor string throws.
int Protocol(lua_State* L) {
    SchemaPtr s = CheckProto(L, 1);
    const CoreProtocol* found = nullptr;
    if (lua_type(L, 2) == LUA_TNUMBER) {
        double tag = lua_tonumber(L, 2);
        for (const auto& p : s->protocols)
            if (p.tag == tag) found = &p;
        if (!found) return 0;
        lua_pushlstring(L, found->name.data(), found->name.size());
    } else if (lua_type(L, 2) == LUA_TSTRING) {
        std::string name = lua_tostring(L, 2);
        for (const auto& p : s->protocols)
            if (p.name == name) found = &p;
        if (!found) return 0;
        lua_pushnumber(L, found->tag);
    } else {
        throw CoreError("a protocol name or tag expected as argument 2");
    }
    if (found->request >= 0) {
        PushType(L, s, found->request);
    } else {
        lua_pushnil(L);
    }
    if (found->response >= 0) {
        PushType(L, s, found->response);
    } else if (found->confirm) {
        // Index -1 stands for a response with nothing in it; nil below means that no response is
        // declared.
        PushType(L, s, -1);
    } else {
        lua_pushnil(L);
    }
    return 3;
}

int SlotArg(lua_State* L, int index) {
    if (lua_type(L, index) != LUA_TNUMBER) throw CoreError("a slot number expected");
    double slot = lua_tonumber(L, index);
    if (!(slot >= 0 && slot < kSlots) || slot != std::floor(slot))
        throw CoreError("the slot must be 0 to " + std::to_string(kSlots - 1));
    return static_cast<int>(slot);
}

int SaveProto(lua_State* L) {
    SchemaPtr s = CheckProto(L, 1);
    int slot = SlotArg(L, 2);
    std::lock_guard lock(g_slotsMutex);
    g_slots[slot] = std::move(s);
    return 0;
}

int LoadProto(lua_State* L) {
    int slot = SlotArg(L, 1);
    SchemaPtr s;
    {
        // The lock covers just the copy of the pointer. PushProto calls into Lua, which may raise
        // an error or run a collection, and does so after the lock is gone.
        std::lock_guard lock(g_slotsMutex);
        s = g_slots[slot];
    }
    if (!s) throw CoreError("no sproto object saved in slot " + std::to_string(slot));
    PushProto(L, std::move(s));
    return 1;
}

int Default(lua_State* L) {
    TypeUd* st = CheckType(L, 1);
    lua_newtable(L);
    if (st->type < 0) return 1;
    for (const auto& f : st->schema->types[st->type].fields) {
        if (f.array) {
            lua_newtable(L);
        } else {
            switch (f.kind) {
                case Kind::Integer:
                case Kind::Double:
                    lua_pushnumber(L, 0);
                    break;
                case Kind::Boolean:
                    lua_pushboolean(L, 0);
                    break;
                case Kind::String:
                case Kind::Binary:
                    lua_pushliteral(L, "");
                    break;
                case Kind::Struct:
                    // Structures are left out; the continue goes on with the next field, skipping
                    // the lua_setfield that needs a pushed value. Filling them in would not end
                    // for a type that contains itself.
                    continue;
            }
        }
        lua_setfield(L, -2, f.name.c_str());
    }
    return 1;
}

// Runs a body; a C++ failure becomes a Lua error "sproto.core.<name>: ...".
template <int (*F)(lua_State*)>
int Safe(lua_State* L) {
    {
        // The message is copied into a Lua string while the exception is still alive. lua_error is
        // called only after the catch block has ended, so the exception and the objects of the
        // body are already destroyed when Lua leaves this function, which with longjmp would skip
        // their destructors.
        try {
            return F(L);
        } catch (const std::exception& e) {
            lua_pushfstring(L, "sproto.core: %s", e.what());
        }
    }
    return lua_error(L);
}

template <class T>
int Gc(lua_State* L) {
    // Runs only the destructor, which gives up the share in the schema; the memory belongs to Lua.
    static_cast<T*>(lua_touserdata(L, 1))->~T();
    return 0;
}

}  // namespace

int LuaOpenSprotoCore(lua_State* L) {
    // The metatables have to exist before the first object is pushed. Without __gc, Lua would free
    // the blocks without running the destructors, and the schemas would stay in memory. Opening
    // the module again in the same state finds the same metatables.
    luaL_newmetatable(L, kProtoMeta);
    lua_pushcfunction(L, Gc<ProtoUd>);
    lua_setfield(L, -2, "__gc");
    lua_pop(L, 1);
    luaL_newmetatable(L, kTypeMeta);
    lua_pushcfunction(L, Gc<TypeUd>);
    lua_setfield(L, -2, "__gc");
    lua_pop(L, 1);

    static const luaL_Reg functions[] = {
        {"newproto", Safe<NewProto>},
        {"deleteproto", Safe<DeleteProto>},
        {"dumpproto", Safe<DumpProto>},
        {"querytype", Safe<QueryType>},
        {"encode", Safe<Encode>},
        {"decode", Safe<Decode>},
        {"pack", Safe<Pack>},
        {"unpack", Safe<Unpack>},
        {"protocol", Safe<Protocol>},
        {"saveproto", Safe<SaveProto>},
        {"loadproto", Safe<LoadProto>},
        {"default", Safe<Default>},
        {nullptr, nullptr},
    };
    lua_newtable(L);
    for (const luaL_Reg* r = functions; r->name; ++r) {
        lua_pushcfunction(L, r->func);
        lua_setfield(L, -2, r->name);
    }
    return 1;
}

void OpenSprotoCore(lua_State* L) {
    // Does what require would: calls the opener with the module name and records the result under
    // _LOADED, so that a later require finds it there and searches for no file. The stack is put
    // back at the end.
    int top = lua_gettop(L);
    lua_pushcfunction(L, LuaOpenSprotoCore);
    lua_pushliteral(L, "sproto.core");
    lua_call(L, 1, 1);
    lua_getfield(L, LUA_REGISTRYINDEX, "_LOADED");
    lua_pushvalue(L, -2);
    lua_setfield(L, -2, "sproto.core");
    lua_settop(L, top);
}

std::string_view SprotoMetaSchema() {
    return kMetaSchema;
}

}  // namespace client
