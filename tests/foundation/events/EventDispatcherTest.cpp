/*
 * Exercises event registration, removal and dispatch on locally built EventDispatcher objects,
 * then checks the fixed table of event names. Handlers append to a shared string log, so the order
 * of the log is the order of dispatch that the assertions compare. A handler bound to a method is
 * identified by object and method, one made from a lambda by an owner pointer and a name. That
 * lets a test remove a handler by building an equal one again instead of keeping the first.
 */
#include "foundation/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/TracedError.h"
#include "foundation/events/GameEventNames.h"
#include "support/LogCapture.h"

using client::EventDispatcher;
using client::GameEventNames;
using client::MyEventHandler;
using engine::Value;
using engine::ValueList;

namespace {

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void On(const ValueList& a) { log->push_back(name + (a.empty() ? "" : ":" + a[0].ToString())); }
    void Other(const ValueList&) { log->push_back(name + "-other"); }
};

MyEventHandler Named(std::vector<std::string>& log, std::string name, std::function<void()> extra = nullptr) {
    // The address of the log and the name form the identity, since the lambdas themselves cannot
    // be compared. The log is captured by reference and must outlive the handler, while name and
    // extra are copied in.
    return MyEventHandler::Lambda(&log, name, [&log, name, extra](const ValueList&) {
        log.push_back(name);
        if (extra) extra();
    });
}

}  // namespace

TEST(EventDispatcher, SameMethodOnSameObjectIsOneHandler) {
    EventDispatcher d;
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    d.Regist("E", MyEventHandler::Bind(&a, &Recorder::On));
    d.Regist("E", MyEventHandler::Bind(&a, &Recorder::On));
    d.Regist("E", MyEventHandler::Bind(&a, &Recorder::Other));
    d.Regist("E", MyEventHandler::Bind(&b, &Recorder::On));
    d.DispatchEvent("E", {Value(1)});
    // The second Bind of a's On equals the first, so four calls to Regist leave three handlers and
    // "a:1" appears once. Removing that one handler then leaves two.
    EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a-other", "b:1"}));
    d.UnRegist("E", MyEventHandler::Bind(&a, &Recorder::On));
    EXPECT_EQ(d.HandlerCount("E"), 2u);
}

TEST(EventDispatcher, NewHandlerTakesMostRecentlyFreedSlot) {
    EventDispatcher d;
    std::vector<std::string> log;
    for (auto n : {"1", "2", "3", "4"}) d.Regist("E", Named(log, n));
    d.UnRegist("E", Named(log, "2"));
    d.UnRegist("E", Named(log, "4"));
    d.Regist("E", Named(log, "x"));  // takes slot of 4
    d.Regist("E", Named(log, "y"));  // takes slot of 2
    d.Regist("E", Named(log, "z"));  // new slot at the end
    d.Regist("E", Named(log, "1"));  // re-registered: keeps its place
    // Dispatch follows slot position, not age. Slots 1,2,3,4 lose 2 and then 4, x fills the
    // fourth, y the second and z becomes the fifth, which reads 1, y, 3, x, z.
    d.DispatchEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"1", "y", "3", "x", "z"}));
}

TEST(EventDispatcher, ChangesDuringDispatchTakeEffectNextTime) {
    EventDispatcher d;
    std::vector<std::string> log;
    // Declared before it is assigned because the lambda refers to it. The capture by reference
    // reads the finished handler at dispatch time, where a copy would have held the empty one.
    MyEventHandler self;
    self = Named(log, "self", [&] { d.UnRegist("E", self); });
    d.Regist("E", self);
    d.Regist("E", Named(log, "remover", [&] { d.UnRegist("E", Named(log, "late")); }));
    d.Regist("E", Named(log, "late"));
    d.Regist("E", Named(log, "adder", [&] { d.Regist("E", Named(log, "added")); }));
    d.DispatchEvent("E");
    EXPECT_EQ(log, (std::vector<std::string>{"self", "remover", "late", "adder"}));
    log.clear();
    // In this pass "remover" finds "late" already gone, and "adder" registers "added" a second
    // time, which changes nothing.
    d.DispatchEvent("E");
    // "added" took the most recently freed slot, the one "late" left.
    EXPECT_EQ(log, (std::vector<std::string>{"remover", "added", "adder"}));
}

TEST(EventDispatcher, ThrowingHandlerIsLoggedAndOthersRun) {
    EventDispatcher d;
    std::vector<std::string> log;
    // Both throwing handlers share the owner &d, so it is their different names that keep them as
    // two registrations.
    d.Regist("E", MyEventHandler::Lambda(&d, "bad", [](const ValueList&) { throw std::runtime_error("boom"); }));
    d.Regist("E", MyEventHandler::Lambda(&d, "traced", [](const ValueList&) {
                 throw engine::TracedError("oops", "at handler.lua:3");
             }));
    d.Regist("E", Named(log, "next"));
    testsupport::LogCapture cap;
    d.DispatchEvent("E");
    EXPECT_EQ(log, std::vector<std::string>{"next"});
    auto e = cap.Entries();
    ASSERT_EQ(e.size(), 2u);
    // The plain exception brings no trace, so the message ends right after the separator. The
    // TracedError below fills the same place with its trace text.
    EXPECT_EQ(e[0].text, "DispatchEvent Error, Event:E, Error:boom, ");
    EXPECT_EQ(e[0].type, engine::LogType::Error);
    EXPECT_EQ(e[1].text, "DispatchEvent Error, Event:E, Error:oops, at handler.lua:3");
}

TEST(EventDispatcher, EntriesComeAndGoWithHandlers) {
    EventDispatcher d;
    std::vector<std::string> log;
    // Capturing starts before the calls on an unknown event, so the final check also proves that
    // those calls log nothing.
    testsupport::LogCapture cap;
    d.DispatchEvent("nobody");
    d.UnRegist("nobody", Named(log, "x"));
    d.ClearEvents("nobody");
    d.Regist("E", MyEventHandler());  // a missing handler is ignored
    EXPECT_FALSE(d.HasEvent("E"));
    d.Regist("E", Named(log, "a"));
    // Taking away the last handler drops the whole event entry, which is why HasEvent turns false
    // without ClearEvents.
    d.UnRegist("E", Named(log, "a"));
    EXPECT_FALSE(d.HasEvent("E"));
    d.Regist("E", Named(log, "b"));
    d.Regist("E", Named(log, "c"));
    d.Regist("E", Named(log, "d"));
    d.DispatchEventOnce("E");
    EXPECT_EQ(log, std::vector<std::string>{"b"});
    d.ClearEvents("E");
    EXPECT_FALSE(d.HasEvent("E"));
    EXPECT_TRUE(cap.Entries().empty());
}

TEST(EventDispatcher, DistinctHandlersNeverCollide) {
    // Keys are exact identities, not hashes: many distinct handlers all stay.
    EventDispatcher d;
    // Sized up front and never grown, because each handler's identity includes the address of its
    // Recorder. With two methods per object, 2000 objects give 4000 distinct handlers.
    std::vector<Recorder> rs(2000);
    std::vector<std::string> log;
    for (auto& r : rs) r = Recorder{&log, "r"};
    for (auto& r : rs) {
        d.Regist("E", MyEventHandler::Bind(&r, &Recorder::On));
        d.Regist("E", MyEventHandler::Bind(&r, &Recorder::Other));
    }
    EXPECT_EQ(d.HandlerCount("E"), 4000u);
}

TEST(GameEventNames, AllNamesInOrder) {
    // This stops the test on a wrong size, since the lines below index into the table.
    ASSERT_EQ(GameEventNames::All.size(), 173u);
    EXPECT_EQ(GameEventNames::All.front(), "ON_SDK_LOGIN_SUCCESS");
    EXPECT_EQ(GameEventNames::All.back(), "KIRIP_PAY_BEGIN_REPLY");
    // The trailing space is part of the event's text, so a string without it names a different
    // event.
    EXPECT_EQ(GameEventNames::REQ_GET_BEAN_ROOM_LIST, "REQ_GET_BEAN_ROOM_LIST ");
    EXPECT_EQ(GameEventNames::All[47], "REQ_GET_BEAN_ROOM_LIST ");
    EXPECT_EQ(GameEventNames::OnButtonClick_SimTest, "OnButtonClick_SimTest");
    std::set<std::string_view> unique(GameEventNames::All.begin(), GameEventNames::All.end());
    EXPECT_EQ(unique.size(), 173u);
}
