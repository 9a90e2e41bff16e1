// The path file as the pack tool writes it, read back; and each kind of
// damage a hot-updated bundle may carry, reported once with the records
// before it kept.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/runtime/BinaryReader.h"
#include "engine/runtime/BinaryWriter.h"
#include "fish/paths/CPath.h"
#include "pack/PathWriter.h"
#include "support/LogCapture.h"

namespace client {
namespace {

using engine::Bytes;
using engine::Quaternion;
using engine::Vector3;
using pack::PathRecordSource;

// Points step by (40, 10, 0) from (-300, 0, 300), so each has its own position and a lost or
// swapped one shows: with four points, index 3 is (-180, 30, 300). The fields not set here keep
// the defaults of PathRecordSource.
PathRecordSource Record(std::int32_t id, int points = 3) {
    PathRecordSource r;
    r.id = id;
    for (int k = 0; k < points; ++k) r.points.push_back({-300.0f + 40.0f * k, 10.0f * k, 300.0f});
    return r;
}

// The reader is local and the bytes are often a temporary, so both may be gone when a test looks
// at the map: what Parse returns has to own its data. The name is the one that log lines quote as
// the path asset.
std::optional<PathMap> ParseBytes(const Bytes& bytes, const std::string& name = "7") {
    engine::BinaryReader reader(bytes);
    return CPath::Parse(&reader, name);
}

// The three records cover what changes a record's length: an event, rotations, and neither. Fields
// are found by position alone, so a field read with the wrong width would shift all that follows
// and break the later records too.
TEST(CPathTest, RecordsRoundTripWithTheirFieldsPointsRotationsAndEvents) {
    PathRecordSource timed = Record(7001, 4);
    timed.closed = true;
    timed.curveType = 0;
    timed.moveMode = 1;
    timed.moveTime = 20;
    timed.pathSpeed = 1.5f;
    timed.sideLooking = 1;
    // The text is 43 bytes long. With a 4-byte point index and one length byte before it, the
    // entry takes the 4 + 1 + 43 bytes counted in the size below.
    timed.events = {{1, R"([{"eventName":"ChangeSpeed","speed":"0.5"}])"}};
    PathRecordSource turned = Record(7002, 2);
    turned.hasRotations = 1;
    turned.rotations = {{0, 0, 0, 1}, {0, 0.5f, 0, 0.8660254f}};
    // The 37 bytes each record has at least are nine 4-byte fields and a one-byte boolean, with
    // the point and event counts among them. The 8 bytes in front are two int32 values, the second
    // being the record count. Here the sum is 8 + 133 + 93 + 73 = 307.
    const Bytes file = pack::WritePathFile({timed, turned, Record(7003)});
    // 12 bytes a point without rotations, 28 with them.
    EXPECT_EQ(file.size(), 8u + (37 + 4 * 12 + 4 + 1 + 43) + (37 + 2 * 28) + (37 + 3 * 12));

    auto paths = ParseBytes(file);
    ASSERT_TRUE(paths);
    ASSERT_EQ(paths->size(), 3u);
    const CPath& a = *paths->at(7001);
    EXPECT_EQ(a.id(), 7001);
    EXPECT_TRUE(a.closed);
    EXPECT_EQ(a.curveType, CurveType::Hermite);
    EXPECT_EQ(a.moveMode, PathMoveMode::TimePath);
    EXPECT_EQ(a.moveTime, 20.0f);
    EXPECT_EQ(a.pathSpeed, 1.5f);
    EXPECT_EQ(a.sideLooking, 1);
    EXPECT_EQ(a.hasRotations, 0);
    // A record with hasRotations 0 has no rotation list at all, so callers test rotations() before
    // dereferencing it.
    EXPECT_FALSE(a.rotations());
    ASSERT_EQ(a.points().size(), 4u);
    EXPECT_EQ(a.points()[3], Vector3(-180, 30, 300));
    // The curve is built over exactly the path's points, as the path says.
    EXPECT_EQ(a.curve().points(), a.points());
    EXPECT_TRUE(a.curve().closed());
    EXPECT_EQ(a.curve().type(), CurveType::Hermite);
    ASSERT_TRUE(a.GetEventsAt(1));
    ASSERT_EQ(a.GetEventsAt(1)->size(), 1u);
    EXPECT_EQ(a.GetEventsAt(1)->front()->As<ChangeSpeedEvent>()->speed, 0.5f);
    // A point with no event entry gives null, not an empty list; an entry whose text is empty
    // gives a list with nothing in it. Callers have to tell the two apart.
    EXPECT_EQ(a.GetEventsAt(2), nullptr);

    const CPath& b = *paths->at(7002);
    EXPECT_EQ(b.hasRotations, 1);
    ASSERT_TRUE(b.rotations());
    EXPECT_EQ((*b.rotations())[1], Quaternion(0, 0.5f, 0, 0.8660254f));
    EXPECT_EQ(b.pathSpeed, 1.0f);
    EXPECT_TRUE(b.events().empty());
    EXPECT_EQ(paths->at(7003)->curve().type(), CurveType::BSpline);

    // A formation path is a single record that starts directly with its id, without the 8 header
    // bytes, so it is read with ReadPathRecord and not with Parse.
    const Bytes formation = pack::WriteFormationPath(timed);
    engine::BinaryReader one(formation);
    CPathPtr record = CPath::ReadPathRecord(&one, "fa");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->id(), 7001);
    EXPECT_FALSE(CPath::Parse(nullptr));
    EXPECT_FALSE(CPath::ReadPathRecord(nullptr));
}

TEST(CPathTest, EmptyAndNegativeCountsGiveAnEmptyMap) {
    // INT32_MIN is the one negative count that cannot be negated in 32 bits, so it stands for the
    // edge of the range beside a plain -3.
    for (std::int32_t count : {0, -3, INT32_MIN}) {
        engine::BinaryWriter w;
        // The count comes second, at offset 4. The value in front of it is accepted as it is: 99
        // causes no log line.
        w.Write(std::int32_t{99});
        w.Write(count);
        testsupport::LogCapture log;
        auto paths = ParseBytes(w.bytes());
        // An empty file is still a successful parse: the optional holds a map, and the map has no
        // entries.
        ASSERT_TRUE(paths);
        EXPECT_TRUE(paths->empty());
        EXPECT_TRUE(log.Entries().empty()) << count;
    }
}

TEST(CPathTest, EventEntriesFirstIndexWinsEmptyTextIsEmptyAndBadJsonKeepsWhatCameBefore) {
    PathRecordSource r = Record(1, 5);
    r.events = {{2, R"([{"eventName":"PlayAudio","audioName":"a"}])"},
                {2, R"([{"eventName":"PlayAni","animName":"b"}])"},
                {3, ""},
                {4, R"([{"eventName":"PlayAni","animName":"c"}, {"eventName": )"}};
    testsupport::LogCapture log;
    // Record 2 follows the record with the broken JSON. It can only be found if the bad text was
    // consumed to its full stated length, so a JSON error stays inside its own event entry.
    auto paths = ParseBytes(pack::WritePathFile({r, Record(2)}));
    ASSERT_TRUE(paths);
    ASSERT_EQ(paths->size(), 2u);  // the rest of the record and the file read on
    const CPath& p = *paths->at(1);
    ASSERT_EQ(p.GetEventsAt(2)->size(), 1u);
    EXPECT_EQ(p.GetEventsAt(2)->front()->eventName, "PlayAudio");
    ASSERT_TRUE(p.GetEventsAt(3));
    EXPECT_TRUE(p.GetEventsAt(3)->empty());
    // The text for point 4 breaks off inside its second object. The first object was already
    // complete, so PlayAni "c" stays and the error is logged once.
    ASSERT_EQ(p.GetEventsAt(4)->size(), 1u);
    EXPECT_EQ(p.GetEventsAt(4)->front()->As<PlayAniEvent>()->animName, "c");
    EXPECT_EQ(log.Count("PathEventData ParseFromStr error"), 1u);
}

// The record survives with its single point and only the curve stays empty, because SetPoints
// refuses fewer than two points. Code that uses curve() cannot take it as filled just because
// points() is not empty.
TEST(CPathTest, AOnePointPathHasNoCurve) {
    testsupport::LogCapture log;
    auto paths = ParseBytes(pack::WritePathFile({Record(5, 1)}));
    ASSERT_TRUE(paths);
    const CPath& p = *paths->at(5);
    EXPECT_EQ(p.points().size(), 1u);
    EXPECT_TRUE(p.curve().points().empty());
    EXPECT_EQ(log.Count("Curves:SetPoints: points.Length < 2"), 1u);
}

TEST(CPathTest, ARepeatedIdKeepsTheFirstRecordAndWarns) {
    // Both records have id 3 but differ in length, 2 points against 4, so the point count shows
    // which one stayed.
    PathRecordSource second = Record(3, 4);
    testsupport::LogCapture log;
    auto paths = ParseBytes(pack::WritePathFile({Record(3, 2), second, Record(4)}), "0");
    ASSERT_EQ(paths->size(), 2u);
    EXPECT_EQ(paths->at(3)->points().size(), 2u);
    // Records are numbered from 0 in log lines: the repeat is the second record of the file and is
    // reported as record 1.
    EXPECT_EQ(log.Count("CPath.Parse: path asset \"0\", record 1 (id 3) repeats an id of the file; the first "
                        "record stays"),
              1u);
}

// The fixed fields of a record, then whatever the case writes.
void Head(engine::BinaryWriter& w, std::int32_t id, std::int32_t hasRotations, std::int32_t pointCount) {
    // These writes make 33 bytes, the 37 of an empty record less its event count. A case that
    // wants a complete record must add the points, any rotations and then the event count, in that
    // order.
    w.Write(id);
    w.Write(false);
    w.Write(std::int32_t{2});
    w.Write(std::int32_t{0});
    w.Write(0.0f);
    w.Write(1.0f);
    w.Write(hasRotations);
    w.Write(std::int32_t{0});
    w.Write(pointCount);
}

// Records vary in length and carry no size of their own, so after a fault the start of the next
// one is unknown. That is why parsing ends there and keeps only what came before.
TEST(CPathTest, DamagedFilesKeepTheRecordsBeforeTheFaultAndNameIt) {
    const Bytes good = pack::WritePathFile({Record(7001), Record(7002)});
    // Every case: the two good records, then a third that is damaged.
    auto withThird = [&](const std::function<void(engine::BinaryWriter&)>& third, std::int32_t count = 3) {
        engine::BinaryWriter w;
        w.WriteBytes(good);
        Bytes b = w.Take();
        // The count is little-endian, so changing its low byte turns 2 into 3 while the upper
        // three bytes stay zero. This works for counts up to 255.
        b[4] = static_cast<std::uint8_t>(count);  // the file's count
        engine::BinaryWriter tail;
        third(tail);
        b.insert(b.end(), tail.bytes().begin(), tail.bytes().end());
        return b;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        Bytes bytes;
        const char* fault;
    } cases[] = {
        {"truncated", withThird([](auto& w) {
             // Two points need 2 * 12 = 24 bytes, but only this one float follows, which leaves 4.
             Head(w, 7003, 0, 2);
             w.Write(1.0f);
         }),
         "pointCount 2 needs at least 24 bytes, 4 left"},
        {"no fixed fields", withThird([](auto& w) { w.Write(std::int32_t{7003}); }), "cannot read a boolean"},
        {"negative points", withThird([](auto& w) { Head(w, 7003, 0, -1); }), "pointCount is negative (-1)"},
        {"huge points", withThird([](auto& w) { Head(w, 7003, 0, 100000000); }),
         "pointCount 100000000 needs at least 1200000000 bytes, 0 left"},
        {"points with rotations", withThird([](auto& w) {
             // Ten floats are 40 bytes: enough for two bare points (24) but not for two with
             // rotations (56). The size check therefore has to take hasRotations into account.
             Head(w, 7003, 1, 2);
             for (int i = 0; i < 10; ++i) w.Write(0.0f);
         }),
         "pointCount 2 needs at least 56 bytes, 40 left"},
        {"huge events", withThird([](auto& w) {
             Head(w, 7003, 0, 0);
             // The smallest event entry is 5 bytes, a 4-byte index and one length byte for an
             // empty text, so a million entries need at least 5000000.
             w.Write(std::int32_t{1000000});
         }),
         "eventCount 1000000 needs at least 5000000 bytes, 0 left"},
        {"negative events", withThird([](auto& w) {
             Head(w, 7003, 0, 0);
             w.Write(std::int32_t{-2});
         }),
         "eventCount is negative (-2)"},
        {"long text", withThird([](auto& w) {
             Head(w, 7003, 0, 0);
             w.Write(std::int32_t{1});
             w.Write(std::int32_t{0});
             // The length promises 5000 bytes of text and a single byte follows.
             w.Write7BitEncodedInt(5000);
             w.Write(std::uint8_t{'['});
         }),
         "cannot read a string"},
        {"cut in a text", withThird([](auto& w) {
             Head(w, 7003, 0, 0);
             w.Write(std::int32_t{1});
             w.Write(std::int32_t{0});
             // 0x80 has its high bit set, which says that the length goes on in another byte, and
             // the data ends here.
             w.Write(std::uint8_t{0x80});
         }),
         "cannot read a 7-bit-encoded length"},
        {"bad length", withThird([](auto& w) {
             Head(w, 7003, 0, 0);
             w.Write(std::int32_t{1});
             w.Write(std::int32_t{0});
             // A 32-bit length fits in five groups of 7 bits. Here the bytes are present but none
             // of them ends the number, so the fault is a bad length and not a short read.
             for (int i = 0; i < 6; ++i) w.Write(std::uint8_t{0x80});
         }),
         "bad 7-bit-encoded length"},
        {"bad UTF-8", withThird([](auto& w) {
             Head(w, 7003, 0, 0);
             w.Write(std::int32_t{1});
             w.Write(std::int32_t{0});
             // 0xC3 opens a two-byte UTF-8 sequence, and the ']' after it is not a continuation
             // byte.
             w.Write(std::string_view("[\xC3]"));
         }),
         "is not valid UTF-8"},
        {"NaN point", withThird([&](auto& w) {
             Head(w, 7003, 0, 2);
             // The fifth float is the y of point 1. The event count after it completes the record,
             // so its size is right and only the value can be refused.
             for (float v : {1.0f, 2.0f, 3.0f, 4.0f, nan, 6.0f}) w.Write(v);
             w.Write(std::int32_t{0});
         }),
         "point 1 has a non-finite component"},
        {"infinite rotation", withThird([&](auto& w) {
             Head(w, 7003, 1, 1);
             for (float v : {1.0f, 2.0f, 3.0f, 0.0f, inf, 0.0f, 1.0f}) w.Write(v);
             w.Write(std::int32_t{0});
         }),
         "rotation 0 has a non-finite component"},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps the count of one log line from including lines of the
        // case before.
        testsupport::LogCapture log;
        auto paths = ParseBytes(c.bytes, "7");
        ASSERT_TRUE(paths) << c.what;
        EXPECT_EQ(paths->size(), 2u) << c.what;
        EXPECT_TRUE(paths->count(7001) && paths->count(7002)) << c.what;
        auto texts = log.Texts();
        ASSERT_EQ(texts.size(), 1u) << c.what;
        const std::string& line = texts.front();
        EXPECT_NE(line.find("CPath.Parse: path asset \"7\", record 2 (id 7003): "), std::string::npos)
            << line;
        EXPECT_NE(line.find(c.fault), std::string::npos) << c.what << ": " << line;
        EXPECT_NE(line.find("2 path(s) before it kept, the rest dropped"), std::string::npos) << line;
    }

    // A count the bytes cannot hold is refused before any record is read.
    Bytes lying = good;
    // 10000 is 0x2710, stored low byte first as 0x10, 0x27. At 37 bytes a record that needs 370000
    // bytes, while this file has 8 + 2 * 73 = 154.
    lying[4] = 0x10;
    lying[5] = 0x27;  // 10000 records
    testsupport::LogCapture log;
    auto none = ParseBytes(lying, "7");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    EXPECT_TRUE(log.Contains("record count 10000 needs at least 370000 bytes"));

    // A bad formation record caches nothing: none, one line.
    engine::BinaryWriter w;
    // Three points need 36 bytes and nothing follows the fixed fields.
    Head(w, 1, 0, 3);
    engine::BinaryReader r(w.bytes());
    testsupport::LogCapture log2;
    EXPECT_FALSE(CPath::ReadPathRecord(&r, "fa_line_01"));
    EXPECT_EQ(log2.Count("CPath.ReadPathRecord: path asset \"fa_line_01\" (id 1): pointCount 3 needs"), 1u);
}

}  // namespace
}  // namespace client
