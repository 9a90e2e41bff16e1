// The story wave file: its records as read, the writer's text forms, the
// read-back of what the writer wrote, and the faults of a file.
#include <gtest/gtest.h>

#include "StoryFixture.h"
#include "fish/story/StoryXml.h"
#include "support/Paths.h"
#include "support/TempDir.h"

namespace client::fishtest {
namespace {

using StoryConfigTest = StoryTest;

// Stories are built from the sample file or from short XML texts and compared with the records
// expected. Reading, writing and reading back must give equal records, and a fault must be logged
// with its place while the sound parts around it stay. Most tests load a single story element
// directly; those about the whole table go through the manager. The log capture serves as the
// second output, next to the records.
std::unique_ptr<engine::XmlDocument> SampleDoc() {
    return engine::XmlDocument::Load(
        (testsupport::SourceDir() / "resources/sample/config/essentialconfig/arcade_fishArray.bytes")
            .string());
}

// One story from the text of its "array" element (a document that keeps comments).
StoryData Read(const std::string& arrayText, bool* ok = nullptr) {
    // Keeping comments makes them reach Load as nodes, which one test below relies on. The
    // document dies with this function, so the returned story cannot lean on it.
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(arrayText.c_str(), pugi::parse_default | pugi::parse_comments));
    StoryData story;
    const bool loaded = story.Load(doc.child("array"));
    if (ok) *ok = loaded;
    return story;
}

// The story is read back from the element just written, in memory. The text is made only for the
// caller to inspect and is not parsed again.
StoryData WriteAndRead(const StoryData& story, std::string* text = nullptr) {
    engine::XmlDocument out;
    pugi::xml_node array = out.Doc().append_child("array");
    story.SaveToXml(array, out);
    if (text) *text = out.ToText();
    StoryData again;
    EXPECT_TRUE(again.Load(array));
    return again;
}

TEST_F(StoryConfigTest, TheSampleFileReadsWritesAndReadsBackIntoEqualRecords) {
    auto doc = SampleDoc();
    stories().LoadStories(doc->Doc());
    ASSERT_EQ(stories().GetAllStoryData().size(), 4u);
    auto wave = stories().GetStoryData(101);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->name, "Wave A");
    EXPECT_EQ(wave->is_clean_fish, 1);
    EXPECT_FLOAT_EQ(wave->execute_delay, 0.5f);
    ASSERT_EQ(wave->pathList.size(), 1u);
    const FishStoryPathInfo& line = wave->pathList[0];
    EXPECT_EQ(line.pathID, "fa_line_01");
    ASSERT_TRUE(line.tweenInfo && line.tweenInfo->tweenList);
    EXPECT_EQ(line.tweenInfo->tweenList->size(), 2u);
    ASSERT_TRUE(line.queueInfoList);
    ASSERT_EQ(line.queueInfoList->size(), 2u);
    const FishStoryQueueInfo& first = (*line.queueInfoList)[0];
    EXPECT_EQ(first.fishIDList.size(), 4u);
    EXPECT_EQ(first.fishIDList[0].pos, Vector3(0, 20, 0));
    EXPECT_FLOAT_EQ(first.fishIDList[2].startPercent, 0.05f);
    EXPECT_EQ(first.ramdomPos, Vector3(0, 4, 0));
    // The sample sets this to 0 on purpose of contrast with the value 1 that a queue takes when
    // the attribute is missing.
    EXPECT_EQ((*line.queueInfoList)[1].one_per_frame, 0);
    ASSERT_EQ(line.childPathList.size(), 1u);
    EXPECT_EQ(line.childPathList[0].pathID, "fa_circle_01");

    for (const auto& [id, story] : stories().GetAllStoryData()) {
        std::string text;
        // Comparing whole records means that a field the writer dropped would show up here, as
        // long as the sample gives it a value other than its default.
        EXPECT_EQ(WriteAndRead(*story, &text), *story) << id;
        // Entries read in the one-part form are written with all twelve fields.
        if (id == 101) {
            // A bare "3" is filled out as position 0;0;0, scale 1;1;1, rotation 0;0;0, scale
            // factor 1 and start percent 0.
            EXPECT_NE(text.find("fish=\"3;0;0;0;1;1;1;0;0;0;1;0,3;0;0;0;1;1;1;0;0;0;1;0,1;"),
                      std::string::npos)
                << text;
        }
    }
}

TEST_F(StoryConfigTest, FloatsAreWrittenWithSevenSignificantDigitsAndAPoint) {
    // The exponent form starts where seven digits no longer reach: 1e7 needs eight and becomes
    // 1e+07, while 1234567.8 below rounds to the plain 1234568. Small values switch as well, as
    // 1e-5 shows.
    for (auto [value, text] : std::vector<std::pair<float, std::string>>{{0.3f, "0.3"},
                                                                         {1, "1"},
                                                                         {-2.5f, "-2.5"},
                                                                         {1.23456789f, "1.234568"},
                                                                         {1e7f, "1e+07"},
                                                                         {1e-5f, "1e-05"}})
        EXPECT_EQ(StoryXml::FloatText(value), text);
    StoryFishInfo e;
    e.fishID = 7;
    e.pos = {0.1f, -3, 1234567.8f};
    e.rot = {0, 90, 0};
    e.scaleFactor = 0.25f;
    // The order is kind, position, scale, rotation, scale factor, start percent. The scale was not
    // set above, so its default 1;1;1 appears.
    EXPECT_EQ(e.ToText(), "7;0.1;-3;1234568;1;1;1;0;90;0;0.25;0");
}

TEST_F(StoryConfigTest, FishEntriesReadByTheirNumberOfParts) {
    struct Case {
        std::string text;
        StoryFishInfo expected;
    };
    StoryFishInfo ten;
    ten.fishID = 3;
    ten.pos = {1, 2, 3};
    ten.scale = {4, 5, 6};
    ten.rot = {7, 8, 9};
    // Both longer forms are copied from the ten-part one, so the eleven-part entry still expects
    // the default start percent.
    StoryFishInfo twelve = ten;
    twelve.scaleFactor = 0.5f;
    twelve.startPercent = 0.25f;
    StoryFishInfo eleven = ten;
    eleven.scaleFactor = 2;
    StoryFishInfo alone;
    alone.fishID = 1001;
    // The accepted forms have 1, 10, 11 or 12 parts, and a leading blank does no harm. Five parts,
    // a lone word or an empty text give an empty entry and no exception.
    for (const Case& c : std::vector<Case>{{"1001", alone},
                                           {"3;1;2;3;4;5;6;7;8;9", ten},
                                           {"3;1;2;3;4;5;6;7;8;9;2", eleven},
                                           {" 3;1;2;3;4;5;6;7;8;9;0.5;0.25", twelve},
                                           {"1;2;3;4;5", StoryFishInfo{}},
                                           {"abc", StoryFishInfo{}},
                                           {"", StoryFishInfo{}}})
        EXPECT_EQ(StoryFishInfo::Parse(c.text), c.expected) << c.text;
    // Once the number of parts is right, a part that is not a number throws instead of giving an
    // empty entry.
    EXPECT_THROW(StoryFishInfo::Parse("3;1;x;3;4;5;6;7;8;9"), StoryCfgError);
}

TEST_F(StoryConfigTest, AQueueKeepsEntriesWithoutAKindAndNamesWhereTheyAre) {
    // Each entry without a kind is logged once, hence the count of 2 below, and stays in the list.
    // The place is built from the story's name and the path ids from the outside in.
    StoryData s = Read(Array(5, {{"name", "Wave A"}},
                             "<path id=\"fa_line_01\"><path id=\"inner\">"
                             "<queue fish=\"1;2;3;4;5,abc\" delay=\"0\" offset=\"0\"/></path></path>"
                             "<path id=\"p2\"><queue fish=\"\" delay=\"0\" offset=\"0\"/></path>"));
    ASSERT_EQ(s.pathList.size(), 2u);
    const auto& inner = (*s.pathList[0].childPathList[0].queueInfoList)[0];
    EXPECT_EQ(inner.fishIDList.size(), 2u);
    EXPECT_EQ(log.Count("鱼阵:Wave A|fa_line_01|inner没有设置鱼"), 2u);
    // An empty fish text holds one empty entry.
    EXPECT_EQ((*s.pathList[1].queueInfoList)[0].fishIDList.size(), 1u);
    EXPECT_TRUE(log.Contains("鱼阵:Wave A|p2没有设置鱼"));
}

TEST_F(StoryConfigTest, MissingOptionalValuesTakeTheirDefaults) {
    StoryData s = Read(Array(6, {},
                             "<path id=\"a\"><queue fish=\"1\" delay=\"0\" offset=\"0\"/>"
                             "<queue fish=\"1\" delay=\"0\" offset=\"0\" ramdompos=\"1,2\"/></path>"));
    EXPECT_EQ(s.type, 0);
    EXPECT_EQ(s.ui_effect_prefab_id, 0);
    const FishStoryPathInfo& p = s.pathList[0];
    EXPECT_FLOAT_EQ(p.initSpeed, 1);
    EXPECT_FALSE(p.tweenInfo);
    EXPECT_TRUE(p.childPathList.empty());
    const FishStoryQueueInfo& q = (*p.queueInfoList)[0];
    EXPECT_FLOAT_EQ(q.acc_threshold, 0.3f);
    EXPECT_EQ(q.one_per_frame, 1);
    EXPECT_FLOAT_EQ(q.acceleration, 0);
    EXPECT_EQ(q.ramdomPos, Vector3::zero);
    // Two numbers are too few for a vector, so the value falls back to zero with a log entry, but
    // the queue itself is kept.
    EXPECT_EQ((*p.queueInfoList)[1].ramdomPos, Vector3::zero);
    EXPECT_TRUE(log.Contains("InitStoryConfig ramdompos \"1,2\" is not three numbers"));
}

TEST_F(StoryConfigTest, RotationStepsReadAndWriteAndOnlyTheFirstAnimationCounts) {
    // The first animation has an empty rot, which gives a tweenInfo without a list and needs no
    // delay. It still counts as the first, so the second one, with its delay of 9, is passed over.
    StoryData s = Read(Array(7, {},
                             "<path id=\"a\"><tweenevent rot=\"\"/><tweenevent delay=\"9\" rot=\"1,1,1,1\"/>"
                             "<queue fish=\"1\" delay=\"0\" offset=\"0\">"
                             "<tweenevent delay=\"0.5\" rot=\"0,90,0,1;0,-45.5,0,2\"/></queue></path>"));
    const FishStoryPathInfo& p = s.pathList[0];
    ASSERT_TRUE(p.tweenInfo);
    EXPECT_FALSE(p.tweenInfo->tweenList);
    EXPECT_FLOAT_EQ(p.tweenInfo->delay, 0);
    const auto& tween = (*p.queueInfoList)[0].tweenInfo;
    ASSERT_TRUE(tween && tween->tweenList);
    EXPECT_EQ(tween->tweenList->size(), 2u);
    // The first three of the four numbers in a step make up its vector.
    EXPECT_EQ((*tween->tweenList)[1].tweenVector, Vector3(0, -45.5f, 0));
    std::string text;
    EXPECT_EQ(WriteAndRead(s, &text), s);
    EXPECT_NE(text.find("rot=\"0,90,0,1;0,-45.5,0,2\""), std::string::npos) << text;
    EXPECT_EQ(Failures(), "");
}

TEST_F(StoryConfigTest, AnythingButAPathInAStoryIsLoggedAndSkipped) {
    StoryData s =
        Read(Array(8, {}, "<!-- a note --><path id=\"a\"/><queue fish=\"1\" delay=\"0\" offset=\"0\"/>"));
    // The two entries come from the comment and from the stray queue; the path between them is
    // still read.
    EXPECT_EQ(log.Count("InitStoryConfig pathNode not name path?"), 2u);
    ASSERT_EQ(s.pathList.size(), 1u);
    EXPECT_EQ(s.pathList[0].pathID, "a");
}

TEST_F(StoryConfigTest, AFaultyElementIsLoggedWithItsPlaceAndSkipped) {
    bool ok = true;
    Read("<array name=\"x\"/>", &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains("InitStoryConfig array id: missing, the story is skipped"));
    // A fault in the array's own attributes costs the whole story, so Load returns false. Faults
    // further down, as in story 10, leave it true.
    Read(Array(9, {{"clean_delay", "soon"}}, ""), &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Contains(
        "InitStoryConfig story 9 array clean_delay: \"soon\" is not a number, the array is skipped"));

    // The damage is kept local: a missing id or a bad speed loses that path only, and a bad step
    // loses that step only. Path "b" survives although each of its four queues carries a fault.
    StoryData s =
        Read(Array(10, {},
                   "<path speed=\"1\"/>"
                   "<path id=\"a\" speed=\"fast\"/>"
                   "<path id=\"b\"><queue fish=\"1\" offset=\"0\"/>"
                   "<queue fish=\"1;0;0;0;1;1;1;0;0;0;x\" delay=\"0\" offset=\"0\"/>"
                   "<queue fish=\"1\" delay=\"0\" offset=\"0\"><tweenevent rot=\"0,90,0,1;0,y,0,1\"/></queue>"
                   "<queue fish=\"2\" delay=\"0\" offset=\"0\"><tweenevent delay=\"0\" "
                   "rot=\"0,90,0,1;0,y,0,1\"/></queue>"
                   "</path>"),
             &ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(log.Contains("InitStoryConfig story 10 path id: missing, the path is skipped"));
    EXPECT_TRUE(
        log.Contains("InitStoryConfig story 10 path speed: \"fast\" is not a number, the path is skipped"));
    EXPECT_TRUE(log.Contains("InitStoryConfig story 10 queue delay: missing, the queue is skipped"));
    EXPECT_TRUE(log.Contains(
        "InitStoryConfig story 10 fish entry fish: \"x\" is not a number, the fish entry is skipped"));
    EXPECT_TRUE(
        log.Contains("InitStoryConfig story 10 tweenevent delay: missing, the tweenevent is skipped"));
    EXPECT_TRUE(
        log.Contains("InitStoryConfig story 10 tweenevent step rot: \"y\" is not a number, the tweenevent "
                     "step is skipped"));
    ASSERT_EQ(s.pathList.size(), 1u);
    const auto& queues = *s.pathList[0].queueInfoList;
    // Two of the four queues are left. The first has no animation, and the second is the one with
    // fish 2.
    ASSERT_EQ(queues.size(), 2u);
    EXPECT_FALSE(queues[0].tweenInfo);
    ASSERT_TRUE(queues[1].tweenInfo && queues[1].tweenInfo->tweenList);
    // Of its two steps "0,90,0,1" is kept and "0,y,0,1" is dropped.
    EXPECT_EQ(queues[1].tweenInfo->tweenList->size(), 1u);
}

TEST_F(StoryConfigTest, TheFileLoadsOnceEachIdAndAMalformedFileLeavesNoStories) {
    // Both elements go into one table, so the repeated id is met within a single load.
    Load(Array(11, {{"name", "first"}}, "") + Array(11, {{"name", "second"}}, ""));
    EXPECT_EQ(stories().GetStoryData(11)->name, "first");
    EXPECT_TRUE(log.Contains("StoryManager InitStoryConfig story id 11 is repeated, the first one is kept"));

    // The provider now returns a text that breaks off inside a tag, and nothing for any other
    // table.
    XmlCfgUtil::SetTableTextProvider([](bool, const std::string& name) -> std::optional<std::string> {
        if (name == StoryManager::kStoryTable) return std::string("<root><array id=\"1\"");
        return std::nullopt;
    });
    stories().InitStoryConfig();
    // Story 11 from the first load must be gone too: a failed load does not leave the old stories
    // in place.
    EXPECT_TRUE(stories().GetAllStoryData().empty());
    // Only the fixed start of the message is compared, since what follows it describes the parse
    // error.
    EXPECT_TRUE(log.Contains("StoryManager InitStoryConfig arcade_fishArray.bytes: "));
}

}  // namespace
}  // namespace client::fishtest
