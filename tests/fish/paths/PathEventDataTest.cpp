/*
 * Reads the events attached to path points from JSON, in two forms, and writes them back.
 * PathEventData picks an event class by name and fills its fields from the object's members, while
 * PathEventJson reads descriptors whose parameter keys carry both a kind and a value type. The two
 * treat faulty text differently: the event parser logs a line and keeps the events read so far,
 * whereas the descriptor reader returns no list and hands its message to the caller. Where log
 * lines are counted per case, each case has its own LogCapture so that counts do not add up.
 */
#include <gtest/gtest.h>

#include "fish/paths/PathEventData.h"
#include "fish/paths/PathEventJson.h"
#include "fish/paths/PathEventName.h"
#include "support/LogCapture.h"

namespace client {
namespace {

using Json = PathEventData::Json;

// Goes straight to the single-object parser, past the list handling and error line of
// ParseFromStr. The result is null when the object is dropped.
PathEventPtr FromJson(const char* text) {
    return PathEventData::ParseFromJson(Json::parse(text));
}

TEST(PathEventDataTest, NamesPickTheClassAndItsKind) {
    // The class check is a plain function pointer, which works because the lambdas capture
    // nothing. kind is the one the class starts with, before any JSON has been read.
    struct Case {
        const char* name;
        bool (*is)(const PathEventData&);
        PathEventKind kind;
    } cases[] = {
        {"PlayAni", [](const PathEventData& e) { return e.As<PlayAniEvent>() != nullptr; },
         PathEventKind::Default},
        {"ChangeSpeed", [](const PathEventData& e) { return e.As<ChangeSpeedEvent>() != nullptr; },
         PathEventKind::Default},
        {"PlayAudio", [](const PathEventData& e) { return e.As<PlayAudioEvent>() != nullptr; },
         PathEventKind::Default},
        {"SendEvent", [](const PathEventData& e) { return e.As<SendEventEvent>() != nullptr; },
         PathEventKind::AI},
        {"OnReachPoint", [](const PathEventData& e) { return e.As<ReachPointEvent>() != nullptr; },
         PathEventKind::AI},
        {"StopAndPlayAni", [](const PathEventData& e) { return e.As<StopAndPlayAniEvent>() != nullptr; },
         PathEventKind::Default},
        {"StandForSomeTime", [](const PathEventData& e) { return e.As<StandForSomeTimeEvent>() != nullptr; },
         PathEventKind::Default},
        {"OnReachOverturnPoint",
         [](const PathEventData& e) { return e.As<ReachOverturnPointEvent>() != nullptr; },
         PathEventKind::Default},
    };
    for (const auto& c : cases) {
        PathEventPtr e = PathEventData::Create(c.name);
        EXPECT_TRUE(c.is(*e)) << c.name;
        EXPECT_EQ(e->eventName, c.name);
        EXPECT_EQ(e->kind, c.kind) << c.name;
    }
    // Exact case only; anything else is a plain event carrying its name.
    for (const char* other : {"changespeed", "Jump", ""}) {
        PathEventPtr e = PathEventData::Create(other);
        // As would also accept a derived event, so typeid is used to demand the base class itself.
        // An empty name still makes an event here, although the JSON parser drops one.
        EXPECT_EQ(typeid(*e), typeid(PathEventData)) << other;
        EXPECT_EQ(e->eventName, other);
    }
    // The names a behaviour-tree task sends by.
    EXPECT_EQ(CfgEnumParse<PathEventName>("OnReachPoint"), PathEventName::OnReachPoint);
    // Pins the number as well as the name, so a member inserted before this one is noticed.
    EXPECT_EQ(static_cast<int>(PathEventName::OnReachPoint), 4);
}

TEST(PathEventDataTest, FieldsComeFromTheirMembersAndAbsentOnesReadAsZero) {
    // The number is given as text here and as a plain number further down; both forms must be
    // read.
    PathEventPtr speed = FromJson(R"({"eventName":"ChangeSpeed","speed":"0.5"})");
    ASSERT_TRUE(speed && speed->As<ChangeSpeedEvent>());
    EXPECT_EQ(speed->As<ChangeSpeedEvent>()->speed, 0.5f);
    EXPECT_EQ(speed->kind, PathEventKind::Default);

    // The lower-case key wins over "eventName" and fills the field.
    PathEventPtr ai =
        FromJson(R"({"eventName":"PlayAni","eventname":"SendEvent","targetEvent":"Flee","kind":"ai"})");
    // The class follows the lower-case key too: PlayAni is ignored and a SendEvent is made.
    ASSERT_TRUE(ai && ai->As<SendEventEvent>());
    EXPECT_EQ(ai->eventName, "SendEvent");
    EXPECT_EQ(ai->As<SendEventEvent>()->targetEvent, "Flee");
    EXPECT_EQ(ai->kind, PathEventKind::AI);  // enumeration names ignore case

    // Without "kind" the absent key reads as "0": Default, though the class is an AI one.
    PathEventPtr noKind = FromJson(R"({"eventname":"SendEvent"})");
    EXPECT_EQ(noKind->kind, PathEventKind::Default);
    // An absent text field becomes the text "0", not an empty one, so code that tests for a
    // missing target has to compare with "0".
    EXPECT_EQ(noKind->As<SendEventEvent>()->targetEvent, "0");

    PathEventPtr stand =
        FromJson(R"({"eventName":"StandForSomeTime","standTime":2,"resumeRate":0.05,"kind":1})");
    auto* s = stand->As<StandForSomeTimeEvent>();
    EXPECT_EQ(s->standTime, 2.0f);
    EXPECT_EQ(s->resumeRate, 0.05f);
    EXPECT_EQ(s->animName, "0");
    EXPECT_EQ(stand->kind, PathEventKind::AI);  // a defined number

    PathEventPtr point = FromJson(R"({"eventName":"OnReachPoint","pointValue":"7","kind":"7"})");
    // The number is read from text. The kind fails separately: it stays at the AI that the class
    // began with, and the rest of the event is kept.
    EXPECT_EQ(point->As<ReachPointEvent>()->pointValue, 7);
    EXPECT_EQ(point->kind, PathEventKind::AI);  // 7 is no member: the field keeps its value

    // A name without a class of its own still has its kind read.
    PathEventPtr plain = FromJson(R"({"eventName":"Wiggle","kind":"AI"})");
    EXPECT_EQ(plain->eventName, "Wiggle");
    EXPECT_EQ(plain->kind, PathEventKind::AI);

    testsupport::LogCapture log;
    // An unreadable number costs only that field: it reads as 0, one line names the event and the
    // field, and the event is still returned.
    PathEventPtr bad = FromJson(R"({"eventName":"ChangeSpeed","speed":"fast"})");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->As<ChangeSpeedEvent>()->speed, 0.0f);
    EXPECT_TRUE(log.Contains("PathEventData FillFromJson: event ChangeSpeed: field speed"));
}

TEST(PathEventDataTest, ObjectsWithoutAUsableNameAreDroppedWithTheirLine) {
    // An empty or null name and a missing one give different lines. In the third case the
    // lower-case key wins even though it is empty; there is no falling back to PlayAni.
    struct Case {
        const char* json;
        const char* line;
    } cases[] = {
        {R"({"eventName":""})", "PathEventData ParseFromStr eventName == empty or null"},
        {R"({"eventName":null})", "PathEventData ParseFromStr eventName == empty or null"},
        {R"({"eventName":"PlayAni","eventname":""})",
         "PathEventData ParseFromStr eventname == empty or null"},
        {R"({"speed":1})", "PathEventData ParseFromJson eventName is null"},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        EXPECT_FALSE(FromJson(c.json)) << c.json;
        // Exactly one line per dropped object, naming the key that was looked at.
        EXPECT_EQ(log.Count(c.line), 1u) << c.json;
    }
}

TEST(PathEventDataTest, TextsGiveTheirEventsAndAFaultKeepsTheOnesBeforeIt) {
    EXPECT_TRUE(PathEventData::ParseFromStr("").empty());
    // A missing name does not count as a fault of the list, so the ChangeSpeed after it is still
    // read.
    auto two = PathEventData::ParseFromStr(
        R"([{"eventName":"PlayAudio","audioName":"bubble"},{"speed":1},{"eventName":"ChangeSpeed","speed":2}])");
    ASSERT_EQ(two.size(), 2u);  // the nameless one is dropped
    EXPECT_EQ(two[1]->As<ChangeSpeedEvent>()->speed, 2.0f);

    // Faults here are cut-off text, an element that is not an object, text after the list, and a
    // top level that is not a list. With a 5 in second place one event is kept, because reading
    // stops there and PlayAudio is never reached. A lone event object gives none, as it is not in
    // a list.
    struct Case {
        const char* text;
        size_t kept;
    } cases[] = {
        {R"([{"eventName":"PlayAni"},{"eventName":"PlayAudio"},{"eventName": )", 2},
        {R"([{"eventName":"PlayAni"}, 5, {"eventName":"PlayAudio"}])", 1},
        {R"([{"eventName":"PlayAni"}, [1], {"eventName":"PlayAudio"}])", 1},
        {R"([{"eventName":"PlayAni"}] trailing)", 1},
        {R"({"eventName":"PlayAni"})", 0},
        {"42", 0},
        {"not json", 0},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        auto events = PathEventData::ParseFromStr(c.text);
        EXPECT_EQ(events.size(), c.kept) << c.text;
        // However many elements are lost, one text gives one error line.
        EXPECT_EQ(log.Count("PathEventData ParseFromStr error"), 1u) << c.text;
    }
}

TEST(PathEventDataTest, EventsWriteTheirFieldsAsTextAndReadBack) {
    // No events are written as empty text rather than "[]", which ParseFromStr reads back as no
    // events.
    EXPECT_EQ(PathEventData::ListToJson({}), "");
    PathEventPtr e =
        FromJson(R"({"eventName":"StopAndPlayAni","animName":"turn","resumeRate":"0.25","kind":"AI"})");
    Json j = e->ToJson();
    // The text is compared whole, so order matters: name, kind, then the fields of the class.
    // Numbers are written as text, and the reader accepts that form.
    EXPECT_EQ(j.dump(),
              R"({"eventName":"StopAndPlayAni","kind":"AI","animName":"turn","resumeRate":"0.25"})");
    // Jump has no class of its own; it is in the list to show that a plain event survives the
    // round trip by name.
    auto back = PathEventData::ParseFromStr(PathEventData::ListToJson({e, PathEventData::Create("Jump")}));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0]->ToJson(), j);
    EXPECT_EQ(back[1]->eventName, "Jump");
}

TEST(PathEventJsonTest, DescriptorsReadAndWriteTheirParameters) {
    // Empty text is a success with no descriptors. The result itself is tested first because a
    // failure would be an empty result instead.
    auto none = PathEventJson::ReadDescList("");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    // The "__" in a key splits the parameter's kind from its value type: "Speed__Float" is kind
    // Speed, type Float. Values stay as text whatever the type says.
    const char* text =
        R"([{"EventName":"ChangeSpeed","type":3,"Params":{"Speed__Float":"2","AniName__String":"swim","Cnt__Int":"1"}},
            {"Params":{}}, {"EventName":"Fly"}, {"EventName":"PlayAni"}])";
    auto list = PathEventJson::ReadDescList(text);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);  // the one without "EventName" is skipped
    const PathEventDesc& d = (*list)[0];
    EXPECT_EQ(d.kind, PathEventDescKind::ChangeSpeed);
    ASSERT_EQ(d.params.size(), 3u);
    EXPECT_EQ(d.params[0].kind, PathEventParamKind::Speed);
    EXPECT_EQ(d.params[0].valueType, PathEventValueType::Float);
    EXPECT_EQ(d.params[0].value, "2");
    EXPECT_EQ(d.params[1].kind, PathEventParamKind::AniName);
    EXPECT_EQ(d.params[2].kind, PathEventParamKind::None);  // the count member never matches
    EXPECT_EQ(d.params[2].valueType, PathEventValueType::Int);
    // An unknown name such as "Fly" keeps its place with kind None; only a missing "EventName"
    // removes the entry.
    EXPECT_EQ((*list)[1].kind, PathEventDescKind::None);
    EXPECT_EQ(d.KindName(), "ChangeSpeed");

    // Writing goes by kind, so text that matched no kind is lost: "Cnt__Int" comes back as
    // "None__Int" and "Fly" as "None". The "type" member is not written, and empty parameters are
    // left out.
    const std::string written = PathEventJson::WriteDescList(*list);
    EXPECT_EQ(
        written,
        R"([{"EventName":"ChangeSpeed","Params":{"Speed__Float":"2","AniName__String":"swim","None__Int":"1"}},)"
        R"({"EventName":"None"},{"EventName":"PlayAni"}])");
    // Asked on its own, an empty parameter set is "{}", although the list writer omits it.
    EXPECT_EQ((*list)[2].ParamsToJson(), "{}");
    // After one pass the unmatched names are already "None", so reading and writing again must
    // change nothing.
    auto again = PathEventJson::ReadDescList(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(PathEventJson::WriteDescList(*again), written);

    // A key without "__" is a failure handed back to the caller.
    std::string error;
    EXPECT_FALSE(PathEventJson::ReadParams(R"({"Speed":"2"})", &error));
    EXPECT_EQ(error, "PathEventJson ReadParams: key \"Speed\" has no \"__\"");
    // The message is cleared so that the next check cannot pass on the text left by the call
    // before.
    error.clear();
    EXPECT_FALSE(
        PathEventJson::ReadDescList(R"([{"EventName":"PlayAni","Params":{"AniName":"x"}}])", &error));
    // One bad key fails the whole list, and the inner message reaches the caller through the list
    // reader.
    EXPECT_NE(error.find("has no \"__\""), std::string::npos);
    EXPECT_FALSE(PathEventJson::ReadDescList("[{", &error));
}

}  // namespace
}  // namespace client
