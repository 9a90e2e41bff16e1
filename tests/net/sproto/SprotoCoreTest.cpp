/*
 * Checks the sproto.core Lua module against the native sproto codec, so that the same message
 * gives the same bytes on both sides and each side can read the other's output. Schema text is
 * parsed by SpTypeManager, flattened by BinFromManager into plain descriptions, and encoded by
 * EncodeGroup into the binary schema that core.newproto loads. The fixture leaves core, sp and
 * Player as Lua globals, and later chunks in the same state build on them. Two tests skip the
 * fixture: one describes its types by hand, the other walks the game's own schemas.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpObject.h"
#include "net/sproto/SpPacker.h"
#include "net/sproto/SpTypeManager.h"
#include "net/sproto/SprotoCoreLua.h"

using namespace client;
using engine::Value;

namespace {

// Describes schemas themselves as messages; EncodeGroup parses it to get the type "group", under
// which a whole schema is encoded.
const std::string_view kMeta = client::SprotoMetaSchema();

// One field as it goes into the binary schema. The tests fill it by position, so the member order
// matters: {"entries", 2, -1, 1, true, 0} is tag 2, a structure, type index 1, an array, keyed by
// 0.
struct FieldDesc {
    std::string name;
    int tag;
    // 0 is integer, 1 boolean, 2 string or bytes, 3 double.
    int buildin;  // -1: a structure
    // For a structure, the index of its type in the group's type list. With buildin 2 it is no
    // index: 1 marks the field as bytes, -1 as a string.
    int type = -1;
    bool array = false;
    // Picks the element field whose value becomes the Lua table key: with key 0, an Entry whose id
    // is 5 is found at entries[5]. -1 leaves the array a plain list.
    int key = -1;
    // Turns an array of two-field structures into a plain Lua table: a Pair with k = 'a' and v = 1
    // is read as dict.a == 1.
    bool map = false;
};
// A type has no number of its own: its position in the vector is the index that fields and
// protocols refer to, so reordering a list means renumbering every reference.
struct TypeDesc {
    std::string name;
    std::vector<FieldDesc> fields;
};
// request and response are indexes into the type list; -1 leaves the entry out of the schema,
// which reads as "no such message".
struct ProtoDesc {
    std::string name;
    int tag;
    int request = -1;
    int response = -1;
    // For a protocol whose response has no type but is still sent. core.protocol then returns a
    // response object that encodes to an empty string.
    bool confirm = false;
};

// Passes the length explicitly, since encoded messages are full of zero bytes that would end a C
// string.
std::string ToText(const SpStream& s) {
    auto d = s.Data();
    return std::string(reinterpret_cast<const char*>(d.data()), d.size());
}

// Encodes a group with our own codec.
std::string EncodeGroup(const std::vector<TypeDesc>& types, const std::vector<ProtoDesc>& protocols) {
    // Parsed on the first call and kept for all later ones.
    static auto meta = SpTypeManager::Parse(kMeta);
    auto typeList = SpObject::NewArray(0);
    for (const auto& t : types) {
        auto fields = SpObject::NewArray(0);
        for (const auto& f : t.fields) {
            auto node = SpObject::Table({"name", f.name, "tag", f.tag});
            // 0 is a real value here (integer, or the first type of the list), so absence is
            // tested as negative and not as zero.
            if (f.buildin >= 0) node->Insert("buildin", f.buildin);
            if (f.type >= 0) node->Insert("type", f.type);
            if (f.array) node->Insert("array", true);
            if (f.key >= 0) node->Insert("key", f.key);
            if (f.map) node->Insert("map", true);
            fields->Append(node);
        }
        typeList->Append(SpObject::Table({"name", t.name, "fields", fields}));
    }
    auto protoList = SpObject::NewArray(0);
    for (const auto& p : protocols) {
        auto node = SpObject::Table({"name", p.name, "tag", p.tag});
        if (p.request >= 0) node->Insert("request", p.request);
        if (p.response >= 0) node->Insert("response", p.response);
        if (p.confirm) node->Insert("confirm", true);
        protoList->Append(node);
    }
    auto group = SpObject::Table({"type", typeList, "protocol", protoList});
    // The keys and nesting of these tables must match the "group" type in the meta schema.
    auto s = meta->Codec().Encode("group", group.get());
    // EXPECT and not ASSERT, because a fatal assertion cannot return from a function that has a
    // result. After a failure the caller gets an empty string.
    EXPECT_TRUE(s);
    return s ? ToText(*s) : std::string();
}

// The bin of every type reachable from the roots and the protocols of a
// parsed schema text.
std::string BinFromManager(SpTypeManager& m, std::vector<std::string> roots) {
    std::vector<ProtoDesc> protocols;
    // Sorting a copy by tag keeps the protocol list and the type indexes independent of the order
    // in which Protocols() is iterated.
    std::vector<std::pair<int, SpProtocolPtr>> byTag(m.Protocols().begin(), m.Protocols().end());
    std::sort(byTag.begin(), byTag.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> order;
    // Gives a type name its index and queues it when it is new. With the roots Player and Node
    // these get 0 and 1, login's request and response 2 and 3, logout's request 4, and Item gets 5
    // once Player's fields are visited.
    auto indexOf = [&](const std::string& name) {
        auto it = std::find(order.begin(), order.end(), name);
        if (it != order.end()) return static_cast<int>(it - order.begin());
        order.push_back(name);
        return static_cast<int>(order.size() - 1);
    };
    for (auto& r : roots) indexOf(r);
    for (auto& [tag, p] : byTag) {
        ProtoDesc d{p->Name, tag};
        // A side without a type stays -1 and is left out by EncodeGroup.
        if (p->Request) d.request = indexOf(p->Request->Name);
        if (p->Response) d.response = indexOf(p->Response->Name);
        protocols.push_back(d);
    }
    std::vector<TypeDesc> types;
    // Loops by index and rereads the size, because indexOf may append to order while fields are
    // visited; an iterator could be invalidated by that. One TypeDesc is pushed per round, so
    // types[i] stays the type named order[i].
    for (size_t i = 0; i < order.size(); ++i) {
        SpType* t = m.GetType(order[i]);
        TypeDesc d{t->Name, {}};
        for (auto& f : t->Fields) {
            // Fields may hold null entries, so the tag is taken from the field itself and not from
            // its position.
            if (!f) continue;
            // Runs before Type() is read, as the comparisons below need the resolved type. They
            // compare pointers with the manager's own built-in types.
            f->Resolve(m);
            SpType* ft = f->Type();
            FieldDesc fd{f->Name, f->Tag, -1};
            fd.array = f->IsArray;
            if (ft == m.Integer()) {
                fd.buildin = 0;
            } else if (ft == m.BooleanType()) {
                fd.buildin = 1;
            } else if (ft == m.StringType()) {
                fd.buildin = 2;
            } else if (ft == m.BytesType()) {
                fd.buildin = 2;
                // Bytes share buildin 2 with strings and differ just by this mark.
                fd.type = 1;
            } else {
                // buildin stays -1. A type that refers to itself, such as Node, finds its own name
                // already queued, so the walk ends.
                fd.type = indexOf(ft->Name);
            }
            d.fields.push_back(fd);
        }
        types.push_back(d);
    }
    return EncodeGroup(types, protocols);
}

// Player mixes single values, arrays and a nested structure, and skips tag 9 so that the encoders
// must cross a gap. Node contains itself, which allows endless nesting, and logout has no
// response.
constexpr std::string_view kSchema = R"(
.Item {
    id 0 : integer
    name 1 : string
}
.Player {
    uid 0 : integer
    name 1 : string
    vip 2 : boolean
    gold 3 : integer
    items 4 : *Item
    scores 5 : *integer
    tags 6 : *string
    best 7 : Item
    flags 8 : *boolean
    debt 10 : integer
}
.Node {
    next 0 : Node
    value 1 : integer
}
login 1 {
    request {
        account 0 : string
        version 1 : integer
    }
    response {
        ok 0 : boolean
        player 1 : Player
    }
}
logout 2 {
    request {
        reason 0 : string
    }
}
)";

class SprotoCoreTest : public ::testing::Test {
protected:
    // The module must be open before the chunk can require it, and bin must be set before newproto
    // reads it. Player would be reached through login's response anyway, but no protocol uses
    // Node, so it has to be named as a root.
    void SetUp() override {
        manager = SpTypeManager::Parse(kSchema);
        OpenSprotoCore(lua.L());
        lua.SetGlobal("bin", Value(BinFromManager(*manager, {"Player", "Node"})));
        lua.DoString(
            "core = require 'sproto.core' sp = core.newproto(bin) Player = core.querytype(sp, 'Player')");
    }

    // Must hold the same values as the Lua table in the first test, which compares the bytes of
    // both. The numbers reach different encodings: 7 fits into the 16-bit field slot, while 40000
    // does not, since sproto stores (n + 1) * 2 there and 80002 exceeds 65535. 5000000000 needs 64
    // bits, and -4 and -3 cover negative numbers.
    SpObjectPtr SamplePlayer() {
        return SpObject::Table({"uid",
                                7,
                                "name",
                                "Ann",
                                "vip",
                                true,
                                "gold",
                                int64_t{5000000000},
                                "items",
                                SpObject::Array({SpObject::Table({"id", 1, "name", "sword"}),
                                                 SpObject::Table({"id", 40000, "name", "shield"})}),
                                "scores",
                                SpObject::Array({3, -4, 100000}),
                                "tags",
                                SpObject::Array({"a", "bc"}),
                                "best",
                                SpObject::Table({"id", 2}),
                                "flags",
                                SpObject::Array({true, false}),
                                "debt",
                                -3});
    }

    std::unique_ptr<SpTypeManager> manager;
    engine::LuaState lua;
};

}  // namespace

TEST_F(SprotoCoreTest, EncodeDecodePackUnpackMatchOurEncoder) {
    auto cpp = manager->Codec().Encode("Player", SamplePlayer().get());
    ASSERT_TRUE(cpp);
    std::string bytes = ToText(*cpp);
    lua.SetGlobal("cppBytes", Value(bytes));

    // The text after cppBytes shows that decode finds the end of the message itself: used must
    // equal the message length without those extra bytes. Encoding the decoded table again covers
    // the fields that are not returned one by one.
    auto r = lua.DoString(R"(
        local mine = core.encode(Player, {
            uid = 7, name = 'Ann', vip = true, gold = 5000000000,
            items = { { id = 1, name = 'sword' }, { id = 40000, name = 'shield' } },
            scores = { 3, -4, 100000 }, tags = { 'a', 'bc' }, best = { id = 2 },
            flags = { true, false }, debt = -3 })
        local t, used = core.decode(Player, cppBytes .. 'trailing')
        return mine, used, t.uid, t.name, t.vip, t.gold, t.items[2].name, t.items[2].id, t.scores[2],
               t.tags[2], t.best.id, t.flags[2], t.debt, core.encode(Player, t)
    )");
    // Fatal, because the lines below index up to r[13].
    ASSERT_EQ(r.size(), 14u);
    EXPECT_EQ(r[0].AsString(), bytes);
    EXPECT_EQ(r[1].AsInt(), static_cast<int>(bytes.size()));
    EXPECT_EQ(r[2].AsInt(), 7);
    EXPECT_EQ(r[3].AsString(), "Ann");
    EXPECT_TRUE(r[4].AsBool());
    EXPECT_EQ(r[5].AsLong(), 5000000000);
    EXPECT_EQ(r[6].AsString(), "shield");
    EXPECT_EQ(r[7].AsInt(), 40000);
    EXPECT_EQ(r[8].AsInt(), -4);
    EXPECT_EQ(r[9].AsString(), "bc");
    EXPECT_EQ(r[10].AsInt(), 2);
    EXPECT_FALSE(r[11].AsBool());
    EXPECT_EQ(r[12].AsInt(), -3);
    EXPECT_EQ(r[13].AsString(), bytes);

    // Lua-encoded bytes decode natively to the same values.
    SpStream fromLua = SpStream::FromBytes(std::span<const uint8_t>(
        reinterpret_cast<const uint8_t*>(r[0].AsString().data()), r[0].AsString().size()));
    auto back = manager->Codec().Decode("Player", fromLua);
    ASSERT_TRUE(back);
    EXPECT_EQ(SpObject::GetLong(back, "gold"), 5000000000);
    EXPECT_EQ(SpObject::GetString(back, "name"), "Ann");

    auto packed = SpPacker::Pack(*cpp);
    // The last value decodes the unpacked bytes with their padding still attached, so zeros after
    // the message must do no harm.
    auto p = lua.DoString(
        "local p = core.pack(cppBytes) return p, core.unpack(p), core.decode(Player, core.unpack(p)).uid");
    EXPECT_EQ(p[0].AsString(), ToText(*packed));
    // Unpacking restores the bytes, zero-padded to whole groups of eight.
    EXPECT_EQ(p[1].AsString().substr(0, bytes.size()), bytes);
    EXPECT_EQ(p[1].AsString().size() % 8, 0u);
    EXPECT_EQ(p[2].AsInt(), 7);

    // A native stream is read from its position (the network bridge hands the
    // scripts a stream whose package header was already read).
    auto stream = std::make_shared<SpStream>();
    // Four bytes stand in for the header, so the message starts at position 4. The count returned
    // by decode must cover the message alone, without these four.
    stream->WriteInt32(0x12345678);
    manager->Codec().Encode("Player", SamplePlayer().get(), *stream);
    stream->SetPosition(4);
    lua.SetGlobal("stream", Value::Native(stream));
    auto fromStream = lua.DoString("local t, n = core.decode(Player, stream, #cppBytes) return t.name, n");
    EXPECT_EQ(fromStream[0].AsString(), "Ann");
    EXPECT_EQ(fromStream[1].AsInt(), static_cast<int>(bytes.size()));

    // An empty structure and an empty message.
    auto e = lua.DoString(
        "local s = core.encode(Player, {}) local t, n = core.decode(Player, s) return s, next(t), n");
    // A structure without fields is just its 16-bit field count, 0. The length 2 is needed because
    // the literal would otherwise end at its first zero byte.
    EXPECT_EQ(e[0].AsString(), std::string("\0\0", 2));
    EXPECT_TRUE(e[1].IsNil());
    EXPECT_EQ(e[2].AsInt(), 2);
}

TEST_F(SprotoCoreTest, ProtocolsDefaultsAndSlots) {
    // A lookup by name returns the tag first, a lookup by tag returns the name first; both then
    // give request and response. What req encodes is decoded with req2, so the two lookups must
    // lead to equivalent types.
    auto r = lua.DoString(R"(
        local tag, req, resp = core.protocol(sp, 'login')
        local name, req2 = core.protocol(sp, 1)
        local ltag, lreq, lresp = core.protocol(sp, 'logout')
        local bytes = core.encode(req, { account = 'ann', version = 3 })
        local back = core.decode(req2, bytes)
        local answer = core.decode(resp, core.encode(resp, { ok = true, player = { uid = 9 } }))
        return tag, name, back.account, back.version, answer.player.uid, ltag, lreq ~= nil, lresp == nil,
               core.protocol(sp, 'nothing') == nil, core.protocol(sp, 99) == nil
    )");
    ASSERT_EQ(r.size(), 10u);
    EXPECT_EQ(r[0].AsInt(), 1);
    EXPECT_EQ(r[1].AsString(), "login");
    EXPECT_EQ(r[2].AsString(), "ann");
    EXPECT_EQ(r[3].AsInt(), 3);
    EXPECT_EQ(r[4].AsInt(), 9);
    EXPECT_EQ(r[5].AsInt(), 2);
    for (int i = 6; i < 10; ++i) EXPECT_TRUE(r[i].AsBool()) << i;

    // Scalars get zero, an empty string or false, and arrays an empty table, but a structure field
    // such as best stays nil.
    auto d = lua.DoString(R"(
        local d = core.default(Player)
        return d.uid, d.name, d.vip, type(d.items), #d.items, d.best == nil
    )");
    EXPECT_EQ(d[0].AsInt(), 0);
    EXPECT_EQ(d[1].AsString(), "");
    EXPECT_FALSE(d[2].AsBool());
    EXPECT_EQ(d[3].AsString(), "table");
    EXPECT_EQ(d[4].AsInt(), 0);
    EXPECT_TRUE(d[5].AsBool());

    // A saved schema is shared with another state.
    lua.DoString("core.saveproto(sp, 3)");
    // No bin is set in this state, so its schema can come from slot 3 alone.
    // BadInputRaisesLuaErrors expects slot 15 to be empty, so a test that saves a schema must not
    // use that one.
    engine::LuaState other;
    OpenSprotoCore(other.L());
    auto o = other.DoString(R"(
        local core = require 'sproto.core'
        local sp = core.loadproto(3)
        local st = core.querytype(sp, 'Player')
        return core.decode(st, core.encode(st, { name = 'shared' })).name
    )");
    EXPECT_EQ(o[0].AsString(), "shared");
}

TEST(SprotoCoreExtrasTest, DoublesBinaryKeyedArraysMapsAndConfirmedResponses) {
    // The indexes follow the list order: Pos 0, Entry 1, Pair 2, Bag 3. Bag's pos thus names type
    // 0, entries type 1 and dict type 2, and inserting a type in between would shift them.
    std::vector<TypeDesc> types = {
        {"Pos", {{"x", 0, 3}, {"y", 1, 3}}},
        {"Entry", {{"id", 0, 0}, {"name", 1, 2}}},
        {"Pair", {{"k", 0, 2}, {"v", 1, 0}}},
        {"Bag",
         {{"blob", 0, 2, 1},
          {"pos", 1, -1, 0},
          {"entries", 2, -1, 1, true, 0},
          {"dict", 3, -1, 2, true, 0, true},
          {"ratios", 5, 3, -1, true}}},
    };
    engine::LuaState lua;
    OpenSprotoCore(lua.L());
    // ack has tag 9, Bag as its request, no response type, and confirm set.
    lua.SetGlobal("bin", Value(EncodeGroup(types, {{"ack", 9, 3, -1, true}})));
    // entries is indexed by 5 and 7, which is no sequence, so the encoder has to find its elements
    // by key. A confirmed response encodes to nothing at all, unlike an empty structure with its
    // two zero bytes, and decoding '' uses 0 bytes.
    auto r = lua.DoString(R"(
        local core = require 'sproto.core'
        local sp = core.newproto(bin)
        local Bag = core.querytype(sp, 'Bag')
        local bytes = core.encode(Bag, {
            blob = '\0\1\2', pos = { x = 1.25, y = -2e300 },
            entries = { [5] = { id = 5, name = 'five' }, [7] = { id = 7, name = 'seven' } },
            dict = { a = 1, b = 2 }, ratios = { 0.5, -0.5 } })
        local t = core.decode(Bag, bytes)
        local tag, req, resp = core.protocol(sp, 'ack')
        local empty, used = core.decode(resp, '')
        return t.blob, t.pos.x, t.pos.y, t.entries[5].name, t.entries[7].id, t.dict.a + t.dict.b,
               t.ratios[2], core.encode(resp, {}), next(empty) == nil, used, tag
    )");
    ASSERT_EQ(r.size(), 11u);
    EXPECT_EQ(r[0].AsString(), std::string("\0\1\2", 3));
    EXPECT_EQ(r[1].AsNumber(), 1.25);
    // Lies far outside the range of a float, so it survives only if the full double is carried.
    // Exact comparison is right because no arithmetic is done on the value.
    EXPECT_EQ(r[2].AsNumber(), -2e300);
    EXPECT_EQ(r[3].AsString(), "five");
    EXPECT_EQ(r[4].AsInt(), 7);
    EXPECT_EQ(r[5].AsInt(), 3);
    EXPECT_EQ(r[6].AsNumber(), -0.5);
    EXPECT_EQ(r[7].AsString(), "");
    EXPECT_TRUE(r[8].AsBool());
    EXPECT_EQ(r[9].AsInt(), 0);
    EXPECT_EQ(r[10].AsInt(), 9);
}

TEST_F(SprotoCoreTest, BadInputRaisesLuaErrors) {
    // Schemas that do not hold together are refused.
    lua.SetGlobal("badIndex", Value(EncodeGroup({{"A", {{"b", 0, -1, 5}}}}, {})));
    // The elements are integers, so there is no structure whose field could serve as key.
    lua.SetGlobal("badKey", Value(EncodeGroup({{"A", {{"list", 0, 0, -1, true, 3}}}}, {})));
    lua.SetGlobal("twice", Value(EncodeGroup({{"A", {}}, {"A", {}}}, {})));
    // Request index 4 lies beyond the single type, which has index 0.
    lua.SetGlobal("badProto", Value(EncodeGroup({{"A", {}}}, {{"p", 1, 4}})));
    auto cpp = manager->Codec().Encode("Player", SamplePlayer().get());
    lua.SetGlobal("cppBytes", Value(ToText(*cpp)));
    // fragment is a part of the expected message, so the text around it may change freely.
    struct Case {
        const char* code;
        const char* fragment;
    };
    // The order matters at the end: the last case deletes sp, so a case that needs sp must stand
    // before it. '\1' is one byte, too short for the two-byte field count. In '\255\9' the second
    // byte announces (9 + 1) * 8 = 80 raw bytes, and none follow. Slot 15 fails for being empty
    // but slot 16 for its number, which puts the upper limit at 15.
    const Case cases[] = {
        {"core.newproto('garbage that is no schema')", "newproto"},
        {"core.newproto(badIndex)", "names no type"},
        {"core.newproto(badKey)", "no array of structures"},
        {"core.newproto(twice)", "appears twice"},
        {"core.newproto(badProto)", "names no type"},
        {"core.querytype(sp, 'Nope')", "type Nope not found"},
        {"core.encode(Player, { uid = 'x' })", "Player.uid: integer expected, got string"},
        {"core.encode(Player, { uid = 1.5 })", "fraction"},
        {"core.encode(Player, { gold = 2^64 })", "out of range"},
        {"core.encode(Player, { items = { 1 } })", "table expected"},
        {"core.encode(Player, { vip = 1 })", "boolean expected"},
        {"core.encode(Player, 5)", "table expected"},
        {"core.encode('Player', {})", "sproto type expected"},
        {"local n = {} n.next = n core.encode(core.querytype(sp, 'Node'), n)", "nested too deep"},
        {"core.decode(Player, '\\1')", "decode"},
        {"core.decode(Player, cppBytes:sub(1, 20))", "decode"},
        {"core.decode(Player, cppBytes, #cppBytes + 1)", "outside the data"},
        {"core.unpack('\\255\\9')", "invalid unpack stream"},
        {"core.loadproto(15)", "no sproto object saved"},
        {"core.saveproto(sp, 16)", "slot"},
        {"core.deleteproto(sp) core.querytype(sp, 'Player')", "deleted"},
    };
    for (const auto& c : cases) {
        // A chunk that raises nothing is recorded without ending the loop, so one run reports
        // every failing case.
        try {
            lua.DoString(c.code);
            ADD_FAILURE() << c.code << " raised nothing";
        } catch (const engine::TracedError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos)
                << c.code << ": " << e.what();
        }
    }
    // A type taken before its schema was deleted keeps working.
    EXPECT_EQ(lua.DoString("return core.decode(Player, core.encode(Player, { uid = 1 })).uid")[0].AsInt(), 1);
}

// No roots are given, so the schema holds just the types that the protocols reach. Each request
// goes through default, encode and decode, where an unusable type raises an error and fails the
// test. The final count also catches a protocol that cannot be looked up, or one with a tag above
// 20000.
TEST(SprotoCoreGameSchemaTest, GameSchemasLoadAndEncodeEveryRequestType) {
    for (auto text : {GameSchemas::ServerToClient(), GameSchemas::ClientToServer()}) {
        auto m = SpTypeManager::Parse(text);
        engine::LuaState lua;
        OpenSprotoCore(lua.L());
        lua.SetGlobal("bin", Value(BinFromManager(*m, {})));
        auto r = lua.DoString(R"(
            local core = require 'sproto.core'
            local sp = core.newproto(bin)
            local count = 0
            for tag = 0, 20000 do
                local name, req = core.protocol(sp, tag)
                if name then
                    count = count + 1
                    if req then core.decode(req, core.encode(req, core.default(req))) end
                end
            end
            return count
        )");
        EXPECT_EQ(r[0].AsInt(), static_cast<int>(m->ProtocolCount()));
    }
}
