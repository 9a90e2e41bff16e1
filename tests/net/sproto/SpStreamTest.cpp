/*
 * Tests the byte stream, the zero-packing applied to frames, and the pool that recycles streams.
 * Streams read and write at one shared position, so the tests set it back before reading what they
 * wrote. The packer works on groups of eight bytes and pads a shorter tail with zeros, which is
 * why the round trips use whole groups. The pool is global state and is emptied before its count
 * is checked.
 */
#include <gtest/gtest.h>

#include <thread>

#include "foundation/Error.h"
#include "net/sproto/SpPacker.h"
#include "net/sproto/SpStream.h"
#include "net/sproto/SpStreamPool.h"

using namespace client;
using Bytes = std::vector<uint8_t>;

namespace {

// The input is wrapped in a stream of its own, so padding done by the packer cannot reach the
// caller's bytes.
Bytes Packed(const Bytes& in) {
    SpStream src = SpStream::FromBytes(in);
    SpStream dst;
    EXPECT_TRUE(SpPacker::Pack(src, dst));
    return dst.ToBytes();
}

// With the default base the values run from 1 to 200 and start over, so no byte is zero and each
// group counts as full for the packer.
Bytes Full(int groups, uint8_t base = 1) {
    Bytes b;
    for (int i = 0; i < groups * 8; ++i) b.push_back(static_cast<uint8_t>(base + i % 200));
    return b;
}

}  // namespace

TEST(SpStream, LittleEndianReadsAndWrites) {
    SpStream s(4);
    s.WriteInt16(-2);
    s.WriteInt32(0x01020304);
    s.WriteInt64(-5);
    s.WriteByte(7);
    // 2 + 4 + 8 + 1 bytes make 15, well past the initial capacity of 4, so growth is covered as
    // well. Index 2 is the first byte of the 32-bit value, its lowest.
    EXPECT_EQ(s.Length(), 15);
    EXPECT_EQ(s.Buffer()[2], 0x04);
    s.SetPosition(0);
    EXPECT_EQ(s.ReadInt16(), -2);
    EXPECT_EQ(s.ReadInt32(), 0x01020304);
    EXPECT_EQ(s.ReadInt64(), -5);
    EXPECT_EQ(s.ReadByte(), 7);
    EXPECT_THROW(s.ReadByte(), Error);
    // SetPosition accepts a negative value and the read reports it: ReadInt32 throws, while Read
    // copies nothing and returns 0.
    s.SetPosition(-3);
    EXPECT_THROW(s.ReadInt32(), Error);
    uint8_t buf[4];
    EXPECT_EQ(s.Read(buf, 4), 0);
    s.SetPosition(13);
    // From 13, two of the 15 bytes are left. Read gives a short count where ReadBytes throws when
    // asked for too much.
    EXPECT_EQ(s.Read(buf, 4), 2);
    s.SetPosition(0);
    EXPECT_TRUE(s.ReadBytes(0).empty());
    EXPECT_THROW(s.ReadBytes(99), Error);
}

TEST(SpStream, GrowthAndExternalArrays) {
    SpStream s;
    EXPECT_EQ(s.Capacity(), 2050);
    // One byte more than the initial 2050 forces a growth, and the capacity rises by 512 to 2562.
    Bytes data(2051, 1);
    s.Write(data);
    EXPECT_EQ(s.Capacity(), 2562);
    EXPECT_EQ(s.Length(), 2051);

    // Growth carries only the bytes before the position.
    SpStream t(8);
    t.Write(Bytes{1, 2, 3, 4, 5, 6});
    t.SetPosition(2);
    t.Write(Bytes(10, 9));
    // Writing 10 bytes from position 2 ends at 12, which becomes the length; the old bytes from
    // index 2 on are overwritten.
    EXPECT_EQ(t.Length(), 12);
    EXPECT_EQ(t.Buffer()[1], 2);

    uint8_t ext[4] = {};
    SpStream e{std::span<uint8_t>(ext)};
    e.WriteInt16(0x0102);
    EXPECT_EQ(ext[0], 2);
    // Two bytes are used and four more need six, but the external array has four. After the move,
    // writes no longer reach ext.
    e.WriteInt32(7);  // no longer fits: moves to its own array
    EXPECT_NE(e.Buffer(), ext);
    EXPECT_EQ(e.Buffer()[0], 2);

    uint8_t window[10] = {0, 0, 0, 5, 6, 0, 0, 0, 0, 0};
    SpStream w(std::span<uint8_t>(window), 3, 4, 2);
    // The position counts from the start of the whole array, so it begins at the offset 3, while
    // the length 2 counts just the window's content.
    EXPECT_EQ(w.Position(), 3);
    EXPECT_EQ(w.Length(), 2);
    EXPECT_EQ(w.ReadInt16(), 0x0605);

    SpStream bad(4);
    bad.SetPosition(-1);
    EXPECT_THROW(bad.Expand(10), Error);
}

// Each group becomes a mask byte with one bit per non-zero byte, lowest bit first, followed by
// those bytes. In the sparse group bytes 0, 4 and 6 are set, so the mask is 0x01 + 0x10 + 0x40 =
// 0x51.
TEST(SpPacker, PacksAsTheWireFormat) {
    struct Case {
        const char* name;
        Bytes in;
        Bytes out;
    } cases[] = {
        {"zero group", Bytes(8, 0), {0x00}},
        {"sparse group", {8, 0, 0, 0, 3, 0, 2, 0}, {0x51, 8, 3, 2}},
        {"padded", {1, 2, 3}, {0x07, 1, 2, 3}},
        {"empty", {}, {}},
        {"seven alone", {1, 2, 3, 4, 5, 6, 7, 0}, {0x7F, 1, 2, 3, 4, 5, 6, 7}},
    };
    for (auto& c : cases) EXPECT_EQ(Packed(c.in), c.out) << c.name;

    // Full groups form a run: 0xFF, then the number of groups minus one, then the raw bytes. Eight
    // groups give 0x07.
    Bytes eight = Full(8);
    Bytes expect{0xFF, 0x07};
    expect.insert(expect.end(), eight.begin(), eight.end());
    EXPECT_EQ(Packed(eight), expect);

    // Seven non-zero bytes after a full group join its run, zero byte kept.
    Bytes joined = Full(1);
    Bytes seven{1, 2, 3, 4, 5, 6, 7, 0};
    joined.insert(joined.end(), seven.begin(), seven.end());
    Bytes pj = Packed(joined);
    // Two header bytes and 16 raw bytes make 18. On its own the same group would be written with
    // the mask 0x7F and without its zero.
    ASSERT_EQ(pj.size(), 18u);
    EXPECT_EQ(pj[0], 0xFF);
    EXPECT_EQ(pj[1], 0x01);
    EXPECT_EQ(pj[17], 0x00);

    // The count byte ends at 255, which stands for 256 groups. The 257th starts a second run at
    // offset 2 + 2048, with a count byte of 0.
    Bytes many = Full(257);
    Bytes pm = Packed(many);
    ASSERT_EQ(pm.size(), 2u + 2048u + 2u + 8u);
    EXPECT_EQ(pm[0], 0xFF);
    EXPECT_EQ(pm[1], 0xFF);
    EXPECT_EQ(pm[2050], 0xFF);
    EXPECT_EQ(pm[2051], 0x00);
}

TEST(SpPacker, PadsInPlaceOrInACopy) {
    SpStream roomy(16);
    roomy.Write(Bytes{1, 2, 3});
    roomy.SetPosition(1);
    SpStream out;
    SpPacker::Pack(roomy, out);
    EXPECT_EQ(roomy.Length(), 8);  // padded at its tail
    EXPECT_EQ(roomy.Position(), 1);

    uint8_t tight[3] = {1, 2, 3};
    // The outside array has exactly three bytes and no room for padding, so the packer pads a copy
    // and leaves this stream's length alone.
    SpStream t(std::span<uint8_t>(tight), 0, 3, 3);
    SpStream out2;
    SpPacker::Pack(t, out2);
    EXPECT_EQ(t.Length(), 3);
    EXPECT_EQ(out2.ToBytes(), (Bytes{0x07, 1, 2, 3}));
}

TEST(SpPacker, UnpackRoundTripsAndRejectsMalformedInput) {
    // The inputs cover a zero group, 300 full groups that need two runs, and mixed groups with
    // zeros inside.
    for (const Bytes& in : {Bytes(8, 0), Full(300), Bytes{0, 0, 5, 0, 0, 0, 0, 9, 1, 1, 1, 1, 1, 1, 0, 1}}) {
        SpStream packed = SpStream::FromBytes(Packed(in));
        auto u = SpPacker::Unpack(packed);
        ASSERT_TRUE(u);
        EXPECT_EQ(u->ToBytes(), in);
    }
    SpStream zero = SpStream::FromBytes(Bytes{0x00});
    SpStream d;
    ASSERT_TRUE(SpPacker::Unpack(zero, d));
    EXPECT_EQ(d.ToBytes(), Bytes(8, 0));

    Bytes shortRun{0xFF, 0x01};
    // The header announces two groups, 16 bytes, but 15 follow. The other inputs lack the count
    // byte after 0xFF, or have one byte where the mask 0x03 promises two.
    shortRun.resize(2 + 15, 1);
    for (const Bytes& bad : {Bytes{0xFF}, shortRun, Bytes{0x03, 1}}) {
        SpStream s = SpStream::FromBytes(bad);
        SpStream sink;
        EXPECT_FALSE(SpPacker::Unpack(s, sink));
        EXPECT_EQ(SpPacker::Unpack(s), nullptr);
    }
}

TEST(SpStreamPool, HoldsAtMostTenStreams) {
    // Other code in the process may have left streams in the pool; without emptying it the counts
    // below would depend on what ran before.
    std::vector<std::shared_ptr<SpStream>> taken;
    while (SpStreamPool::Count() > 0) taken.push_back(SpStreamPool::Get());
    taken.clear();
    std::vector<std::shared_ptr<SpStream>> streams;
    for (int i = 0; i < 11; ++i) streams.push_back(std::make_shared<SpStream>());
    for (auto& s : streams) s->WriteByte(1);
    // A raw pointer is kept for the identity check, since a second shared_ptr would count as
    // another holder and keep the stream out of the pool.
    SpStream* first = streams[0].get();
    // Moving hands over the last reference. The eleventh stream finds the pool full and is
    // dropped, so the first one is still at the bottom.
    for (auto& s : streams) SpStreamPool::Collect(std::move(s));
    EXPECT_EQ(SpStreamPool::Count(), 10);
    std::shared_ptr<SpStream> again;
    for (int i = 0; i < 10; ++i) again = SpStreamPool::Get();
    EXPECT_EQ(again.get(), first);  // last out is the first in
    EXPECT_EQ(again->Length(), 0);  // reset when collected
    SpStreamPool::Collect(again);   // still held here: not pooled
    EXPECT_EQ(SpStreamPool::Count(), 0);

    // Two threads take and return streams at once, so Get and Collect have to guard the shared
    // list. The join comes before the final count so that no change is still under way.
    std::thread a([] {
        for (int i = 0; i < 1000; ++i) SpStreamPool::Collect(SpStreamPool::Get());
    });
    for (int i = 0; i < 1000; ++i) SpStreamPool::Collect(SpStreamPool::Get());
    a.join();
    EXPECT_LE(SpStreamPool::Count(), 10);
}
