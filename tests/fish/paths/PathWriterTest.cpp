// The authored path form the pack tool compiles, read back by the client's
// reader; and the authoring faults the tool refuses, naming them.
#include <gtest/gtest.h>

#include "engine/runtime/BinaryReader.h"
#include "fish/paths/CPath.h"
#include "pack/PathWriter.h"

namespace client {
namespace {

// JSON text goes through the pack tool's compile functions, and the resulting bytes come back
// through the client's own reader, so both sides of the binary form are checked against each other
// with no stored sample. The first test covers a record with defaults, a record with its optional
// fields set, and the single-path form. The second runs a table of faulty inputs and compares part
// of each exception's text.
TEST(PathWriterTest, AuthoredPathsCompileToWhatTheReaderReads) {
    const char* text = R"([
      {"id": 3001, "points": [[-560, 0, 300], [-300, 10, 300], [-40, 0, 300]]},
      {"id": 3999, "closed": true, "curveType": "Hermite", "moveMode": "TimePath", "moveTime": 20,
       "pathSpeed": 1.5, "sideLooking": 1,
       "points": [[0, 0, 0], [10, 0, 0], [10, 10, 0]],
       "rotations": [[0, 0, 0, 1], [0, 0, 0, 1], [0, 0.5, 0, 0.8660254]],
       "events": {"2": [{"eventName": "PlayAudio", "audioName": "bubble"}],
                  "0": [{"eventName": "SendEvent", "kind": "AI", "targetEvent": "Go"}]}}
    ])";
    // The 3 is the number of the path file. Ids 3001 and 3999 both fit it, while the same call
    // below refuses 4001 because that id belongs in file 4.
    const engine::Bytes bytes = pack::CompilePathFile(text, 3);
    engine::BinaryReader reader(bytes);
    auto paths = CPath::Parse(&reader, "3");
    ASSERT_TRUE(paths);
    ASSERT_EQ(paths->size(), 2u);
    const CPath& plain = *paths->at(3001);
    // This record gives only an id and points, so the checks on it pin the defaults.
    EXPECT_EQ(plain.curveType, CurveType::BSpline);
    EXPECT_EQ(plain.moveMode, PathMoveMode::SpeedPath);
    EXPECT_EQ(plain.pathSpeed, 1.0f);
    EXPECT_EQ(plain.hasRotations, 0);
    const CPath& full = *paths->at(3999);
    EXPECT_TRUE(full.closed);
    EXPECT_EQ(full.curveType, CurveType::Hermite);
    EXPECT_EQ(full.moveMode, PathMoveMode::TimePath);
    EXPECT_EQ(full.moveTime, 20.0f);
    EXPECT_EQ(full.pathSpeed, 1.5f);
    EXPECT_EQ(full.sideLooking, 1);
    EXPECT_EQ(full.hasRotations, 1);
    // Rotations run parallel to the points, so index 2 is the turn at the third point, and a count
    // that differs is a fault.
    EXPECT_EQ((*full.rotations())[2], engine::Quaternion(0, 0.5f, 0, 0.8660254f));
    EXPECT_EQ(full.GetEventsAt(0)->front()->kind, PathEventKind::AI);
    EXPECT_EQ(full.GetEventsAt(2)->front()->As<PlayAudioEvent>()->audioName, "bubble");

    // A formation path is one bare object, with no array around it and no file number, and its
    // record is read directly.
    const engine::Bytes one = pack::CompileFormationPath(R"({"id": 1, "points": [[0, 0, 0], [5, 0, 0]]})");
    engine::BinaryReader r(one);
    EXPECT_EQ(CPath::ReadPathRecord(&r)->points().size(), 2u);
}

TEST(PathWriterTest, AuthoringFaultsAreRefusedByName) {
    struct Case {
        const char* text;
        const char* fault;
    } cases[] = {
        {R"([{"id": 4001, "points": [[0, 0, 0], [1, 0, 0]]}])", "path 4001 belongs in file 4, not 3"},
        {R"([{"id": 3001, "points": [[0, 0, 0]]}, {"id": 3001, "points": [[0, 0, 0]]}])",
         "path 3001 is given twice"},
        {R"([{"id": 3001, "points": [[0, 0]]}])", "points must hold arrays of 3 numbers"},
        {R"([{"id": 3001, "points": [[0, 0, 0]], "rotations": []}])", "0 rotations for 1 points"},
        {R"([{"id": 3001, "points": [[0, 0, 0]], "events": {"x": []}}])",
         "event key \"x\" is not a point index"},
        {R"([{"id": 3001, "points": [[0, 0, 0]], "events": {"5": []}}])", "which the path does not have"},
        {R"([{"id": 3001, "points": [[0, 0, 0]], "curveType": "Spiral"}])",
         "curveType is not one of its names"},
        {R"([{"points": []}])", "no integer id"},
        {R"({"id": 3001})", "is not a JSON array of records"},
    };
    for (const auto& c : cases) {
        try {
            // Returning from this call is itself the failure. An exception not derived from
            // std::runtime_error would escape the catch and fail the test too.
            pack::CompilePathFile(c.text, 3);
            ADD_FAILURE() << c.text;
        } catch (const std::runtime_error& e) {
            // The expected text need only occur somewhere in the message, so the tool may put more
            // detail around it.
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace client
