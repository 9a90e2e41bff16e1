// The codec's fast paths against the wire it always wrote: the three
// benchmark messages byte for byte (encoded and packed by the codec before
// its rewrite), the
// one-pass packer against the two-pass one it replaced, and the lifetime
// rules of decoded trees, which live in one arena.
#include <gtest/gtest.h>

#include <random>
#include <thread>

#include "net/sproto/GameSchemas.h"
#include "net/sproto/SpDebugDump.h"
#include "net/sproto/SpPacker.h"
#include "net/sproto/SpSampleMessages.h"
#include "net/sproto/SpTypeManager.h"

using namespace client;
using Bytes = std::vector<uint8_t>;
using namespace client::sample;

namespace {

// Turns pairs of hex digits into bytes, so "0900" gives {0x09, 0x00}. The bound i + 1 < size keeps
// a pair from being read past the end: empty text gives no bytes, and a lone last digit is
// dropped. std::stoi throws on a pair that does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

// One message with its expected bytes. The flag clientToServer picks the schema, protocol and
// response pick the type in it, and value builds the tree that must encode to those bytes.
struct Golden {
    const char* name;
    bool clientToServer;
    const char* protocol;
    bool response;
    // A function, not a finished tree: tests change the tree they get and call this again for the
    // next case, so they count on an unchanged tree from each call.
    SpObjectPtr (*value)();
    // Hex text without separators, two digits a byte, as FromHex reads it. The packed text is the
    // packer's output for exactly these bytes, so the two have to be replaced together.
    const char* encoded;
    const char* packed;
};

// Some tests loop over the whole table, others pick entries by position: index 0 has to stay the
// fish_net message with its thirty victims and index 2 the login response. New messages belong at
// the end.
const Golden kGolden[] = {
    {"fish_net", true, "fish_net", false, FishNetMessage,
     "090004000000ca000200020002003e0002000000e0040000240000000300cc00000000000400000000001000100000000300"
     "000012a4020004000000102dffff240000000300da0000000000040000008300100010000000030000003898f60104000000"
     "2b3bffff240000000300e80000000000040000000601100010000000030000005e8cea03040000004649ffff240000000300"
     "f60000000000040000008901100010000000030000008480de05040000006157ffff24000000030004010000000004000000"
     "0c0210001000000003000000aa740200040000007c65ffff240000000300120100000000040000008f021000100000000300"
     "0000d068f601040000009773ffff240000000300d0000000000004000000120310001000000003000000f65cea0304000000"
     "b281ffff240000000300de0000000000040000009503100010000000030000001c51de0504000000cd8fffff240000000300"
     "ec0000000000040000001804100010000000030000004245020004000000e89dffff240000000300fa000000000004000000"
     "9b04100010000000030000006839f6010400000003acffff240000000300080100000000040000001e051000100000000300"
     "00008e2dea03040000001ebaffff24000000030016010000000004000000a10510001000000003000000b421de0504000000"
     "39c8ffff240000000300d4000000000004000000240610001000000003000000da1502000400000054d6ffff240000000300"
     "e2000000000004000000a70610001000000003000000000af601040000006fe4ffff2c0000000300f0000000000004000000"
     "2a07100018000000030000000000ea03040000008af2ffff0400000012ffffff240000000300fe000000000004000000ad07"
     "10001000000003004c010000de050400000025f9ffff2400000003000c01000000000400000030081000100000000300821d"
     "000002000400000038f3ffff2400000003001a010000000004000000b3081000100000000300b8390000f601040000004bed"
     "ffff240000000300d800000000000400000036091000100000000300ee550000ea03040000005ee7ffff240000000300e600"
     "0000000004000000b909100010000000030024720000de050400000071e1ffff240000000300f40000000000040000003c0a"
     "10001000000003005a8e000002000400000084dbffff24000000030002010000000004000000bf0a100010000000030090aa"
     "0000f6010400000097d5ffff24000000030010010000000004000000420b1000100000000300c6c60000ea0304000000aacf"
     "ffff240000000300ce000000000004000000c50b1000100000000300fce20000de0504000000bdc9ffff240000000300dc00"
     "0000000004000000480c100010000000030032ff0000020004000000d0c3ffff2c0000000300ea000000000004000000cb0c"
     "100018000000030000000000f60104000000b38d000004000000e3bdffff2c0000000300f80000000000040000004e0d1000"
     "18000000030000000000ea0304000000ce9b000004000000f6b7ffff2c000000030006010000000004000000d10d10001800"
     "0000030000000000de0504000000e9a900000400000009b2ffff2c000000030014010000000004000000540e100018000000"
     "03000000000002000400000004b80000040000001cacffff2c0000000300d2000000000004000000d70e1000180000000300"
     "00000000f601040000001fc60000040000002fa6ffff0d0000000409f47b000af47b000bf47b00",
     "450904ca550202023e3102e004512403cc1004141010710312a402f104102dffff512403da100415831010f1033898f601f1"
     "042b3bffff512403e810041706011010f1035e8cea03f1044649ffff512403f610041789011010f1038480de05f1046157ff"
     "ffd1240304011004170c0210107103aa7402f1047c65ffffd1240312011004178f021010f103d068f601f1049773ffff5124"
     "03d010041712031010f103f65cea03f104b281ffff512403de10041795031010f1031c51de05f104cd8fffff512403ec1004"
     "17180410107103424502f104e89dffff512403fa1004179b041010f1036839f601f10403acffffd1240308011004171e0510"
     "10f1038e2dea03f1041ebaffffd124031601100417a1051010f103b421de05f10439c8ffff512403d4100417240610107103"
     "da1502f10454d6ffff512403e2100417a7061010e1030af601f1046fe4ffff512c03f01004172a071018c103ea03f1048af2"
     "fffff10412ffffff512403fe100417ad071010cd034c01de05f10425f9ffffd124030c01100417300810104d03821d02f104"
     "38f3ffffd124031a01100417b3081010cd03b839f601f1044bedffff512403d810041736091010cd03ee55ea03f1045ee7ff"
     "ff512403e6100417b9091010cd032472de05f10471e1ffff512403f41004173c0a10104d035a8e02f10484dbffffd1240302"
     "01100417bf0a1010cd0390aaf601f10497d5ffffd124031001100417420b1010cd03c6c6ea03f104aacfffff512403ce1004"
     "17c50b1010cd03fce2de05f104bdc9ffff512403dc100417480c10104d0332ff02f104d0c3ffff512c03ea100417cb0c1018"
     "c103f6013104b38df104e3bdffff512c03f81004174e0d1018c103ea033104ce9bf104f6b7ffffd12c030601100417d10d10"
     "18c103de053104e9a9f10409b2ffffd12c031401100417540e1018410302310404b8f1041cacffff512c03d2100417d70e10"
     "18c103f60131041fc6f1042fa6fffff10d0409f47bee0af47b0bf47b00"},
    {"spawn_fish_classic", false, "spawn_fish_classic", false, SpawnFishClassicMessage,
     "01000000e0010000140000000500cc000000421f040066000400000080841e00140000000500ce0000005c1f060002000400"
     "000081841e00140000000500d0000000761f080002000400000082841e00140000000500d2000000901f0400020004000000"
     "83841e00140000000500d4000000aa1f060002000400000084841e00140000000500d6000000c41f08006600040000008584"
     "1e00140000000500d8000000de1f040002000400000086841e00140000000500da000000f81f060002000400000087841e00"
     "140000000500dc0000001220080002000400000088841e00140000000500de0000002c20040002000400000089841e001400"
     "00000500e0000000462006006600040000008a841e00140000000500e2000000602008000200040000008b841e0014000000"
     "0500e40000007a2004000200040000008c841e00140000000500e6000000942006000200040000008d841e00140000000500"
     "e8000000ae2008000200040000008e841e00140000000500ea000000c82004006600040000008f841e00140000000500ec00"
     "0000e220060002000400000090841e00140000000500cc000000fc20080002000400000091841e00140000000500ce000000"
     "1621040002000400000092841e00140000000500d00000003021060002000400000093841e00",
     "3101e001511405cc5c421f0466710480841e511405ce5c5c1f0602710481841e511405d05c761f0802710482841e511405d2"
     "5c901f0402710483841e511405d45caa1f0602710484841e511405d65cc41f0866710485841e511405d85cde1f0402710486"
     "841e511405da5cf81f0602710487841e511405dc5c12200802710488841e511405de5c2c200402710489841e511405e05c46"
     "20066671048a841e511405e25c6020080271048b841e511405e45c7a20040271048c841e511405e65c9420060271048d841e"
     "511405e85cae20080271048e841e511405ea5cc820046671048f841e511405ec5ce2200602710490841e511405cc5cfc2008"
     "02710491841e511405ce5c16210402710492841e511405d05c30210602710493841e"},
    {"login_openid2 response", true, "login_openid2", true, LoginResponseMessage,
     "0f00020000000000000000000000000002000400020002000000080000000200b00000000d00000001000000000004000200"
     "00009c00000000000000080000000b00000031303030303438323931330e0000006669736865725f6b696e675f3737010000"
     "003111000000616c6961735f313030303034383239313304000000e2d401002800000068747470733a2f2f696d672e657861"
     "6d706c652f686561642f31303030303438323931332e706e671b0000006f587931324162436445664768496a4b6c4d6e4f70"
     "517253745576020000003132000000000400000000165369150000007b226e6f74696365223a312c226d61696c223a337d00"
     "00000000000000020000006b76200000006434316438636439386630306232303465393830303939386563663834323765",
     "050f0200550204020244080211b00d41010411029c1008f10b31303030ff00303438323931330ef86669736865ff00725f6b"
     "696e675f376337013111fc616c6961735fff0031303030303438328f39313304e28bd4012868ff04747470733a2f2f696d67"
     "2e6578616d706c652f686561642f31303030303438323931332e706e671bf86f58793132ff024162436445664768496a4b6c"
     "4d6e4f7051725374557602000c3132e104165369f1157b226e6fff0174696365223a312c226d61696c223a33017de2026b76"
     "20f86434316438ff0263643938663030623230346539383030393938656366383407323765"},
};

SpTypeManager& Schema(bool clientToServer) {
    // Function-local statics: both schemas are parsed on the first call, whichever is asked for,
    // and C++ makes that initialisation safe when threads race to it. They live until the program
    // exits, so the raw type pointers from TypeOf stay valid through every test.
    static auto c2s = SpTypeManager::Parse(GameSchemas::ClientToServer());
    static auto s2c = SpTypeManager::Parse(GameSchemas::ServerToClient());
    return clientToServer ? *c2s : *s2c;
}

SpType* TypeOf(const Golden& g) {
    // The name has to exist in the chosen schema, because the protocol is used at once.
    SpProtocol* p = Schema(g.clientToServer).GetProtocolByName(g.protocol);
    // The pointer is borrowed from the protocol, which belongs to the static manager in Schema;
    // callers must not delete it.
    return (g.response ? p->Response : p->Request).get();
}

Bytes Encode(const Golden& g, const SpObject* value) {
    SpStream s;
    // EXPECT and not ASSERT, since a fatal GoogleTest assertion can only be used in a function
    // returning void. After a failure the helper still returns whatever the stream holds, and the
    // caller's comparison then reports a mismatch as well.
    EXPECT_TRUE(Schema(g.clientToServer).Codec().Encode(TypeOf(g), value, s)) << g.name;
    return s.ToBytes();
}

// Reads from a stream of its own made from the wire bytes, so the same bytes can be decoded again
// and again. The result is tested for null by callers that need a tree to go on.
SpObjectPtr Decode(const Golden& g, const Bytes& wire) {
    SpStream s = SpStream::FromBytes(wire);
    return Schema(g.clientToServer).Codec().Decode(TypeOf(g), s);
}

Bytes Pack(const Bytes& data) {
    SpStream src = SpStream::FromBytes(data);
    SpStream dst;
    EXPECT_TRUE(SpPacker::Pack(src, dst));
    return dst.ToBytes();
}

// The packer as it was before the one-pass rewrite: the reference.
Bytes ReferencePack(Bytes data) {
    // The parameter is taken by value so that it can be padded here without touching the caller's
    // bytes. The size is rounded up to whole groups of eight: 13 bytes become 16, and empty input
    // stays empty and gives empty output.
    data.resize((data.size() + 7) / 8 * 8, 0);
    Bytes out;
    // An index and not a pointer, because out reallocates as it grows and the header is only
    // filled in when the run ends.
    size_t runHeader = 0;
    int runCount = 0;
    bool run = false;
    // Fills in the two header bytes reserved when the run began. The count is stored less one so
    // that 256 groups fit a byte: one group gives FF 00, 256 give FF FF. It must only be called
    // with a run open, which is when runCount is at least one.
    auto closeRun = [&] {
        out[runHeader] = 0xFF;
        out[runHeader + 1] = static_cast<uint8_t>(runCount - 1);
        run = false;
        runCount = 0;
    };
    for (size_t g = 0; g < data.size() / 8; ++g) {
        const uint8_t* p = data.data() + g * 8;
        int n = 0;
        uint8_t mask = 0;
        for (int i = 0; i < 8; ++i) {
            // Bit i of the mask stands for byte i. The first group of fish_net, 09 00 04 00 00 00
            // CA 00, sets bits 0, 2 and 6: 1 + 4 + 64 = 0x45, so it is written as 45 09 04 CA.
            if (p[i]) {
                ++n;
                mask |= static_cast<uint8_t>(1u << i);
            }
        }
        // Only a group without zeros can open a run, while one with six or seven non-zero bytes
        // may continue it. The same seven-byte group is therefore written raw after a full group
        // and with a mask anywhere else. As full groups always land here, a mask of 0xFF never
        // appears and FF can mark a run.
        if (n == 8 || ((n == 6 || n == 7) && run)) {
            if (!run) {
                run = true;
                runHeader = out.size();
                // Two placeholder bytes hold the place of the FF mark and the count, which is not
                // known until the run closes.
                out.push_back(0);
                out.push_back(0);
            }
            out.insert(out.end(), p, p + 8);
            // A run stops at 256 groups, the most its count byte can express. The next full group
            // opens another run; a group of six or seven goes back to a mask, since no run is open
            // any more.
            if (++runCount == 256) closeRun();
        } else {
            // The run has to end before a masked group is written. Left open, it would take in
            // later groups that no longer follow its own bytes directly.
            if (run) closeRun();
            // A group of eight zeros has a mask of 0 and no bytes after it, so it shrinks to a
            // single 00.
            out.push_back(mask);
            for (int i = 0; i < 8; ++i)
                if (p[i]) out.push_back(p[i]);
        }
    }
    // Data may end inside a run; without this its header would stay 00 00, which reads as two
    // groups of zeros.
    if (run) closeRun();
    return out;
}

}  // namespace

TEST(SpWire, TheBenchmarkMessagesEncodeAsBefore) {
    for (const Golden& g : kGolden) {
        // This tree is built by hand, so the first encoding starts from keys given by name, unlike
        // the decoded tree further down.
        SpObjectPtr value = g.value();
        Bytes wire = Encode(g, value.get());
        EXPECT_EQ(wire, FromHex(g.encoded)) << g.name;
        EXPECT_EQ(Pack(wire), FromHex(g.packed)) << g.name;
        // Decoded, the same message encodes the same through the slots of its
        // tables (the type's own keys) rather than by name.
        SpObjectPtr back = Decode(g, wire);
        // Fatal because back is dereferenced right after; a null here ends the test, leaving the
        // remaining messages unchecked.
        ASSERT_TRUE(back) << g.name;
        // Compared with wire, which has already been compared with the expected bytes, so a
        // failure here alone points at the decoder or at encoding from decoded tables.
        EXPECT_EQ(Encode(g, back.get()), wire) << g.name;
        EXPECT_EQ(SpDebugDump::Dump(back.get()), SpDebugDump::Dump(Decode(g, Encode(g, back.get())).get()));
        // And so does a clone of the decoded tree, which lives on the heap.
        EXPECT_EQ(Encode(g, back->Clone().get()), wire) << g.name;
    }
}

// Entries go straight into the stream only when it has room for the most
// they can take: a caller's array that the message fits exactly still holds
// it, and one byte less still makes the encoding fail.
TEST(SpWire, TheBenchmarkMessagesFitAnArrayOfTheirSize) {
    for (const Golden& g : kGolden) {
        Bytes wire = FromHex(g.encoded);
        SpObjectPtr value = g.value();
        SpTypeManager& m = Schema(g.clientToServer);
        // The overload that writes into a caller's array finds the type by name. The reference
        // stays good because the type belongs to the static schema.
        const std::string& typeName = TypeOf(g)->Name;
        Bytes exact(wire.size());
        int length = 0;
        // The array has no spare byte, so towards the end of the message the encoder cannot count
        // on worst-case room and has to check what each entry really needs.
        EXPECT_TRUE(m.Codec().Encode(typeName, value.get(), std::span<uint8_t>(exact), &length)) << g.name;
        // The reported length is checked apart from the bytes: the array already has the right
        // size, so comparing arrays alone would not show a wrong length.
        EXPECT_EQ(length, static_cast<int>(wire.size())) << g.name;
        EXPECT_EQ(exact, wire) << g.name;
        Bytes shorter(wire.size() - 1);
        // One byte short has to be reported as a failure, not cut off silently. The length
        // argument is left out here as it is optional.
        EXPECT_FALSE(m.Codec().Encode(typeName, value.get(), std::span<uint8_t>(shorter))) << g.name;
    }
}

// A built table whose keys were found in order is encoded by position from
// then on; every way its keys can change since must send it by name again.
TEST(SpWire, AReencodedTableFollowsItsChangedKeys) {
    const Golden& g = kGolden[0];  // fish_net: victims of three fields
    using Dictionary = SpObject::Dictionary;
    // Each change gets the victim and the dictionary pointer taken before encoding. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const std::pair<const char*, void (*)(SpObject&, Dictionary*)> changes[] = {
        {"entries swapped", [](SpObject&, Dictionary* d) { std::swap((*d)[0], (*d)[1]); }},
        {"key renamed", [](SpObject&, Dictionary* d) { (*d)[1].first = "tag_ix"; }},
        {"raw value replaced",
         [](SpObject& v, Dictionary*) {
             // The same keys and values in reverse order, put in as a whole new value, so this
             // change goes through SetValue and not through the old pointer.
             Dictionary reversed(v.AsDictionary()->rbegin(), v.AsDictionary()->rend());
             v.SetValue(SpObject::Raw(std::move(reversed)));
         }},
    };
    for (auto& [what, change] : changes) {
        // A new tree for each change, so that one change cannot hide or cause the failure of the
        // next.
        SpObjectPtr value = g.value();
        SpObjectPtr victim = value->Get("victims")->At(3);
        // Held from before the first encoding, as a caller may.
        Dictionary* raw = victim->AsDictionary();
        // The swap and the rename go through this pointer alone, with no accessor called after the
        // encodings, so the encoder must notice them from the keys themselves.
        ASSERT_NE(raw, nullptr);
        Bytes wire = FromHex(g.encoded);
        // Encoded twice on purpose: the first pass finds the keys in order, the second is the one
        // that can go by position. Both must give the same bytes before anything is changed.
        EXPECT_EQ(Encode(g, value.get()), wire) << what;
        EXPECT_EQ(Encode(g, value.get()), wire) << what;
        change(*victim, raw);
        // A copy has never been encoded: it is found by name.
        EXPECT_EQ(Encode(g, value.get()), Encode(g, value->Clone().get())) << what;
    }
    // A value set under a key the table has is sent in its place.
    SpObjectPtr value = g.value();
    // Puts the tables into the state where they are encoded by position, so that the Set below
    // meets a table already encoded once.
    EXPECT_EQ(Encode(g, value.get()), FromHex(g.encoded));
    value->Get("victims")->At(3)->Set("type", SpObject::New(7));
    // Read back through the decoder, so the new value must have reached the wire and not only the
    // tree.
    EXPECT_EQ(SpObject::GetInt(Decode(g, Encode(g, value.get()))->Get("victims")->At(3), "type"), 7);
}

TEST(SpWire, OnePassPackerWritesWhatTheTwoPassOneDid) {
    // A fixed seed, and plain remainders instead of library distributions: the standard fixes the
    // sequence of mt19937, so a failing round can be repeated anywhere.
    std::mt19937 rng(18);
    for (int round = 0; round < 400; ++round) {
        // From 0 to 699 bytes, so empty input and sizes that are not a multiple of eight both come
        // up.
        size_t size = rng() % 700;
        // From mostly zero to mostly full, with stretches of either.
        unsigned density = rng() % 11;
        Bytes data(size);
        for (size_t i = 0; i < size; ++i) {
            // Every third block of 64 bytes gets the opposite density. With density 10, bytes 0 to
            // 63 are all zero, 64 to 191 all non-zero and 192 to 255 zero again, which makes runs
            // open and close within one input.
            bool stretch = (i / 64) % 3 == 0;
            unsigned d = stretch ? 10 - density : density;
            // With d at 0 the byte is always zero, with d at 10 never: 1 + rng() % 255 lies
            // between 1 and 255.
            data[i] = (rng() % 10) < d ? static_cast<uint8_t>(1 + rng() % 255) : 0;
        }
        EXPECT_EQ(Pack(data), ReferencePack(data)) << "round " << round << " size " << size;
        SpStream packed = SpStream::FromBytes(Pack(data));
        SpStream out;
        ASSERT_TRUE(SpPacker::Unpack(packed, out));
        Bytes back = out.ToBytes();
        // Packing works on whole groups, so the zeros that filled the last one come back too: 13
        // bytes return as 16. Cutting to the original size removes them before comparing.
        back.resize(size);
        EXPECT_EQ(back, data);
    }
    // 257 full groups: a run of 256 and a run of one.
    Bytes full(257 * 8, 7);
    // The random inputs reach at most 88 groups, so only this one meets the limit of 256. Expected
    // are FF FF with 2048 bytes, then FF 00 with 8, 2060 bytes in all.
    EXPECT_EQ(Pack(full), ReferencePack(full));
}

// Takes nodes out in several ways, through Get, At, a list and an out parameter, then drops the
// holders one by one. The tree has to live until the last of them goes.
TEST(SpArena, NodesHandedOutKeepTheTreeAlive) {
    const Golden& g = kGolden[0];
    SpObjectPtr root = Decode(g, FromHex(g.encoded));
    ASSERT_TRUE(root && root->Arena());
    // Watches the root, yet tells about the whole tree: a counted pointer to any node keeps the
    // root from expiring, because all the nodes share one arena.
    std::weak_ptr<SpObject> watch = root;
    SpObjectPtr victims = root->Get("victims");
    SpObjectPtr first = victims->At(0);
    SpObject::List list = SpObject::GetObjectList(root, "victims");
    SpObjectPtr out;
    ASSERT_TRUE(first->AsOrderedTable()->TryGetValue("pos", out));
    root.reset();
    victims.reset();
    // Root and victims are gone by now; first, out and list still hold nodes.
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(SpObject::GetInt(first, "tag_id"), 1048576);
    // On the wire this is 10 2D FF FF, little-endian 0xFFFF2D10, which is -54000 as a signed
    // number: the sign has to survive decoding.
    EXPECT_EQ(SpObject::GetInt(out, "x"), -54000);
    // The tag ids rise by 131 from 1048576, so the thirtieth victim has 1048576 + 3799 = 1052375.
    // A node from the wrong place would show another number.
    EXPECT_EQ(SpObject::GetInt(list[29], "tag_id"), 1048576 + 29 * 131);
    first.reset();
    out.reset();
    EXPECT_FALSE(watch.expired());
    // The list holds a counted pointer to each victim and is the last holder, so clearing it must
    // free the tree at once.
    list.clear();
    EXPECT_TRUE(watch.expired());
}

// If a tree counted references to its own nodes it would keep itself alive for good, so such
// stores must not count, while stored heap nodes must. The two weak pointers at the end check both
// sides.
TEST(SpArena, WhatIsStoredIntoATreeIsKeptWithoutCycles) {
    const Golden& g = kGolden[2];
    SpObjectPtr root = Decode(g, FromHex(g.encoded));
    std::weak_ptr<SpObject> watch = root;
    // A node of the same tree stored back into it is not counted twice.
    root->Set("errorMsg", root->Get("srv_type"));
    // Insert, and Set on the ordered table below, are other ways in than Set on the object; each
    // has to recognise a node of its own tree.
    root->Get("accountInfo")->Insert("nickname", root->Get("mi_md5"));
    root->Get("accountInfo")->AsOrderedTable()->Set("pic", root->Get("attach_msg"));
    // A node built on the heap is kept, and released with the tree.
    SpObjectPtr mine = SpObject::New("a text long enough to need its own memory");
    std::weak_ptr<SpObject> mineWatch = mine;
    root->Set("update_text", mine);
    // From here on the tree is the only holder of the text, so reading it back below proves that
    // the store took a count.
    mine.reset();
    EXPECT_EQ(SpObject::GetString(root, "update_text"), "a text long enough to need its own memory");
    EXPECT_EQ(SpObject::GetString(root, "errorMsg"), "kv");
    EXPECT_EQ(SpObject::GetString(root->Get("accountInfo"), "pic"), "{\"notice\":1,\"mail\":3}");
    // A decoded value replaced in place with one of its own.
    root->Get("srv_type")->SetValue(SpObject::Raw(SpObject::String("another text that does not fit inline")));
    // Read under errorMsg although the change was made through srv_type: both slots hold the same
    // node, not copies of it.
    EXPECT_EQ(SpObject::GetString(root, "errorMsg"), "another text that does not fit inline");
    root.reset();
    // Would fail if one of the stores above had counted a node of the tree against the tree
    // itself.
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(mineWatch.expired());
}

// A node stored into another tree, or into a heap table, has to keep the tree it came from alive.
// Both trees hold equal bytes, so the tag ids tell by their position which node was taken.
TEST(SpArena, NodesOfOneTreeStoredIntoAnotherKeepTheirTree) {
    const Golden& g = kGolden[0];
    SpObjectPtr a = Decode(g, FromHex(g.encoded));
    SpObjectPtr b = Decode(g, FromHex(g.encoded));
    std::weak_ptr<SpObject> watchB = b;
    // Taken from the raw slots (uncounted), then stored: the store counts it.
    const SpObjectPtr& raw = b->Get("victims")->AsList()->at(3);
    // raw is a reference to the slot in b and holds nothing itself; the count that later keeps b's
    // tree alive is taken by this Set.
    a->Get("victims")->Set(0, raw);
    SpObjectPtr built = SpObject::Table({"victim", b->Get("victims")->AsList()->at(4)});
    b.reset();
    EXPECT_FALSE(watchB.expired());
    EXPECT_EQ(SpObject::GetInt(a->Get("victims")->At(0), "tag_id"), 1048576 + 3 * 131);
    EXPECT_EQ(SpObject::GetInt(built->Get("victim"), "tag_id"), 1048576 + 4 * 131);
    a.reset();
    // Dropping a must release the foreign node it held, but built still holds victim 4, so b's
    // tree stays. Only when built goes as well may it expire.
    EXPECT_FALSE(watchB.expired());
    built.reset();
    EXPECT_TRUE(watchB.expired());
}

// Uses a small schema of its own, since the shared ones live until the program ends and could not
// be taken away from under the copies.
TEST(SpArena, CopiesLeaveTheTreeAndItsSchema) {
    auto manager = SpTypeManager::Parse(".p {\n x 0 : integer\n s 1 : string\n l 2 : *p\n}\n");
    auto value = SpObject::Table({"x", 70000, "s", "some text longer than fifteen bytes", "l",
                                  SpObject::Array({SpObject::Table({"x", 1})})});
    SpStream s;
    ASSERT_TRUE(manager->Codec().Encode("p", value.get(), s));
    // Decode reads from the stream's current position, so the stream is rewound to where the
    // message begins.
    s.SetPosition(0);
    SpObjectPtr decoded = manager->Codec().Decode("p", s);
    ASSERT_TRUE(decoded);
    // The decoded table's keys match the type's field names; copies that still leaned on the type
    // for them would break once the manager is gone.
    EXPECT_EQ(decoded->AsOrderedTable()->KeyArray(), manager->GetType("p")->FieldNames());
    SpObjectPtr clone = decoded->Clone();
    // Three kinds of copy: a clone of the tree, a plain object copied from a list node and one
    // copied from the root table. Each must own what it needs from here on.
    SpObject copy = *decoded->Get("l");
    SpObject table = *decoded;
    // Tree and schema both go before anything is read, so the checks below can only succeed from
    // the copies' own data.
    decoded.reset();
    manager.reset();
    EXPECT_EQ(clone->AsOrderedTable()->Keys(), (std::vector<std::string>{"x", "s", "l"}));
    EXPECT_EQ(table.AsOrderedTable()->Keys().size(), 3u);
    EXPECT_EQ(SpObject::GetString(clone, "s"), "some text longer than fifteen bytes");
    EXPECT_EQ(SpObject::GetString(&table, "s"), "some text longer than fifteen bytes");
    EXPECT_EQ(SpObject::GetInt(copy.At(0), "x"), 1);
    EXPECT_EQ(SpObject::GetInt(clone->Get("l")->At(0), "x"), 1);
}

// The table still has a slot for each field of the type, three here, although two share a name.
// Looking up a must find the value that came in under the second tag, so it goes into the first
// slot and the second stays null.
TEST(SpArena, FieldsSharingANameFillTheFirstSlot) {
    auto manager = SpTypeManager::Parse(".d {\n a 0 : integer\n a 1 : integer\n b 2 : integer\n}\n");
    // Little-endian 16-bit words: 2 entries follow, the odd 1 skips one tag, and the even 8 is the
    // value 3, stored as (3 + 1) * 2.
    SpStream s = SpStream::FromBytes(Bytes{2, 0, 1, 0, 8, 0});  // tag 0 absent, tag 1 = 3
    SpObjectPtr v = manager->Codec().Decode("d", s);
    ASSERT_TRUE(v);
    ASSERT_EQ(v->AsOrderedTable()->Values().size(), 3u);
    EXPECT_EQ(SpObject::GetInt(v, "a"), 3);
    EXPECT_EQ(v->AsOrderedTable()->Values()[1], nullptr);
}

// One root with 500 children of 40 flags each gives 20000 booleans besides the tables and numbers.
TEST(SpArena, LargeArraysAndDeepTreesGrowTheArena) {
    auto manager = SpTypeManager::Parse(".n {\n v 0 : integer\n kids 1 : *n\n flags 2 : *boolean\n}\n");
    auto root = SpObject::Table({"v", 1});
    auto kids = SpObject::NewArray(0);
    for (int i = 0; i < 500; ++i) {
        auto flags = SpObject::NewArray(0);
        // The pattern shifts by one with each child, so flags read from a neighbouring child would
        // not match.
        for (int k = 0; k < 40; ++k) flags->Append((i + k) % 3 == 0);
        kids->Append(SpObject::Table({"v", i * 1000, "flags", flags}));
    }
    root->Insert("kids", kids);
    SpStream s;
    ASSERT_TRUE(manager->Codec().Encode("n", root.get(), s));
    s.SetPosition(0);
    SpObjectPtr back = manager->Codec().Decode("n", s);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Get("kids")->Count(), 500);
    EXPECT_EQ(SpObject::GetInt(back->Get("kids")->At(499), "v"), 499000);
    // For child 7 and flag 2 the sum is 9, which divides by 3, so the flag is true.
    EXPECT_EQ(back->Get("kids")->At(7)->Get("flags")->At(2)->AsBoolean(), true);
    SpStream again;
    ASSERT_TRUE(manager->Codec().Encode("n", back.get(), again));
    // The spot checks above touch only a few nodes; encoding the decoded tree again compares every
    // value in it.
    EXPECT_EQ(again.ToBytes(), s.ToBytes());
}

// A tree as decoded is given back without visiting its nodes; once changed
// through any of its nodes' mutable accessors, whatever was stored into it
// is released with it.
TEST(SpArena, WhatIsStoredThroughTheRawValuesIsReleasedWithTheTree) {
    const Golden& g = kGolden[0];
    SpObjectPtr kept = SpObject::New("kept by the tree");
    std::weak_ptr<SpObject> watch = kept;
    // Each case stores the node through another mutable accessor: appended to a list, written over
    // a table slot, or inside a value replaced as a whole.
    struct Case {
        const char* name;
        void (*store)(SpObject& root, const SpObjectPtr& node);
    } cases[] = {
        {"list", [](SpObject& root, const SpObjectPtr& node) { root.Get("fire_id")->AsList()->push_back(node); }},
        {"table",
         [](SpObject& root, const SpObjectPtr& node) { root.AsOrderedTable()->Values()[0] = node; }},
        {"raw value",
         [](SpObject& root, const SpObjectPtr& node) {
             root.Get("victims")->At(2)->Value() = SpObject::List({node});
         }},
    };
    for (const Case& c : cases) {
        SpObjectPtr root = Decode(g, FromHex(g.encoded));
        ASSERT_TRUE(root);
        c.store(*root, kept);
        // One count for kept and one for the tree. Dropping the root must bring it back to one; as
        // kept is shared by all cases, a count left over would also show in the next case.
        EXPECT_EQ(watch.use_count(), 2) << c.name;
        root.reset();
        EXPECT_EQ(watch.use_count(), 1) << c.name;
    }
    // Read only, a tree holds nothing of the caller's.
    SpObjectPtr root = Decode(g, FromHex(g.encoded));
    EXPECT_EQ(SpObject::GetInt(root->Get("victims")->At(29), "tag_id"), 1048576 + 29 * 131);
}

// The arena a thread keeps from the last tree it let go serves trees of
// another schema after the first one is gone, and a tree let go on another
// thread leaves its arena there.
TEST(SpArena, AKeptArenaServesTheNextTreeWhateverItsSchemaOrThread) {
    // The two schemas differ in field order, field types and number of fields, so anything left
    // from the first tree would not suit the second.
    auto first = SpTypeManager::Parse(".p {\n x 0 : integer\n s 1 : string\n}\n");
    auto second = SpTypeManager::Parse(".q {\n s 0 : string\n l 1 : *q\n n 2 : integer\n}\n");
    auto decode = [](SpTypeManager& m, const char* type, const SpObjectPtr& value) {
        SpStream s;
        EXPECT_TRUE(m.Codec().Encode(type, value.get(), s));
        s.SetPosition(0);
        return m.Codec().Decode(type, s);
    };
    SpObjectPtr p = decode(*first, "p", SpObject::Table({"x", 7, "s", "a text longer than fifteen bytes"}));
    ASSERT_TRUE(p);
    p->Set("s", SpObject::New("stored by the caller"));  // changed: its nodes are released on the way
    p.reset();
    // Released after its tree and before the next decode, so whatever the thread keeps for reuse
    // must not refer to this schema.
    first.reset();
    auto q = SpObject::Table({"s", "outer", "l", SpObject::Array({SpObject::Table({"s", "inner"})}), "n", 70000});
    SpObjectPtr decoded = decode(*second, "q", q);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(SpDebugDump::Dump(decoded.get()), SpDebugDump::Dump(q.get()));
    std::string onThread;
    // The tree is moved into the lambda, so its last holder is dropped on the new thread; mutable
    // allows the reset. Joining at once keeps the captured references valid and lets onThread be
    // read without a lock.
    std::thread([&, tree = std::move(decoded)]() mutable {
        tree.reset();
        SpObjectPtr again = decode(*second, "q", q);
        onThread = again ? SpDebugDump::Dump(again.get()) : "none";
    }).join();
    EXPECT_EQ(onThread, SpDebugDump::Dump(q.get()));
    // Decodes on the first thread again, after its previous tree was let go elsewhere.
    EXPECT_EQ(SpObject::GetString(decode(*second, "q", q)->Get("l")->At(0), "s"), "inner");
}

// Trees of every size decoded and dropped on several threads at once, so
// that the block kept from one tree for the next is never handed to two.
TEST(SpArena, TreesDecodedOnSeveralThreadsKeepTheirValues) {
    std::vector<std::string> dumps;
    std::vector<Bytes> wires;
    for (const Golden& g : kGolden) {
        // The expected dumps are made before the threads start; after that they and the wires are
        // only read, so sharing them needs no lock.
        wires.push_back(FromHex(g.encoded));
        dumps.push_back(SpDebugDump::Dump(Decode(g, wires.back()).get()));
    }
    // Atomic because all four threads may add to it; the result is checked once, after they have
    // finished.
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value since the loop changes it while the threads run. The rest is
        // captured by reference and outlives them thanks to the joins below.
        threads.emplace_back([&, t] {
            std::vector<SpObjectPtr> held;
            for (int round = 0; round < 300; ++round) {
                // Each thread starts at another message and moves on every round: thread 0 takes
                // 0, 1, 2 and thread 1 takes 1, 2, 0. Large and small trees thus follow each
                // other.
                size_t k = static_cast<size_t>(round + t) % std::size(kGolden);
                held.push_back(Decode(kGolden[k], wires[k]));
                // Up to three trees are alive for a moment, then the oldest goes. Memory is so
                // given back while newer trees are still in use, and the newest is compared after
                // that.
                if (held.size() > 2) held.erase(held.begin());
                if (SpDebugDump::Dump(held.back().get()) != dumps[k]) ++wrong;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(wrong.load(), 0);
}
