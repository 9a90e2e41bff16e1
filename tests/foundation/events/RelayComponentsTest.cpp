#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/AnimationEventReceive.h"
#include "foundation/events/DestroySelfByTime.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/MonoFunCallBack.h"
#include "support/FrameDriver.h"

using client::AnimationEventReceive;
using client::DestroySelfByTime;
using client::MonoFunCallBack;
using engine::Ref;
using engine::SceneObject;

namespace {

engine::Touch Finger(int id) {
    engine::Touch t;
    t.fingerId = id;
    return t;
}

class RelayTest : public ::testing::Test {
protected:
    testsupport::FrameDriver frames{0.1f};
};

}  // namespace

TEST_F(RelayTest, DestroySelfByTimeWithoutLimitActsInItsFirstFrame) {
    Ref<SceneObject> obj(SceneObject::Create("Fx"));
    std::vector<SceneObject*> finished;
    auto* c = obj->AddComponent<DestroySelfByTime>();
    c->onFinishedCallBack = [&](SceneObject* o) { finished.push_back(o); };
    frames.Step();
    EXPECT_FALSE(obj);
    ASSERT_EQ(finished.size(), 1u);
}

TEST_F(RelayTest, DestroySelfByTimeDeactivatesAndCountsAgainWhenReactivated) {
    Ref<SceneObject> obj(SceneObject::Create("Tip"));
    int finished = 0;
    auto* c = DestroySelfByTime::LinkDestroySelfByTime(obj.Get(), 0.5f, false, false);
    c->onFinishedCallBack = [&](SceneObject* o) {
        EXPECT_EQ(o, obj.Get());
        ++finished;
    };
    frames.Step(4);
    EXPECT_TRUE(obj->activeSelf());
    frames.Step(2);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(obj);
    EXPECT_FALSE(obj->activeSelf());

    obj->SetActive(true);
    EXPECT_FLOAT_EQ(c->m_runTime, 0.0f);
    frames.Step(4);
    EXPECT_TRUE(obj->activeSelf());
    frames.Step(2);
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(RelayTest, DestroySelfByTimeCanDisableItselfAndLinkReusesTheComponent) {
    SceneObject* obj = SceneObject::Create("Panel");
    auto* c = DestroySelfByTime::LinkDestroySelfByTime(obj, 0.2f, false, true);
    frames.Step(3);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(c->enabled());

    obj->SetActive(true);
    frames.Step(2);
    auto* again = DestroySelfByTime::LinkDestroySelfByTime(obj, true, false);
    EXPECT_EQ(again, c);
    EXPECT_TRUE(c->enabled());
    EXPECT_FLOAT_EQ(c->LimitTime(), 0.2f);
    EXPECT_FLOAT_EQ(c->m_runTime, 0.0f);
    EXPECT_EQ(obj->GetComponents<DestroySelfByTime>().size(), 1u);
    Ref<SceneObject> ref(obj);
    frames.Step(1);
    EXPECT_TRUE(ref);
    frames.Step(2);
    EXPECT_FALSE(ref);
}

TEST_F(RelayTest, ComponentsAreRegisteredWithTheirTemplateFields) {
    const engine::ComponentType* t = engine::ComponentRegistry::Find("DestroySelfByTime");
    ASSERT_NE(t, nullptr);
    SceneObject* obj = SceneObject::Create("FromTemplate");
    auto* c = static_cast<DestroySelfByTime*>(obj->AddComponent(t->Create()));
    t->SetField(*c, "m_time", 2.5);
    t->SetField(*c, "m_destroyTimeEnd", false);
    EXPECT_FLOAT_EQ(c->LimitTime(), 2.5f);
    EXPECT_FALSE(c->m_destroyTimeEnd);
    EXPECT_EQ(c->m_target.Get(), obj);
    EXPECT_NE(engine::ComponentRegistry::Find("AnimationEventReceive"), nullptr);
    EXPECT_NE(engine::ComponentRegistry::Find("MonoFunCallBack"), nullptr);
}

TEST_F(RelayTest, AnimationMessagesReachTheirCallbacksInOrder) {
    SceneObject* obj = SceneObject::Create("Fish");
    std::vector<std::string> calls;
    auto* c = AnimationEventReceive::AddAnimMsgWithInfo(
        obj, [&](const std::string& m, const std::string& info) { calls.push_back("cb:" + m + ":" + info); },
        "boss");
    c->event_str = [&](const std::string& m) { calls.push_back("str:" + m); };
    c->event_int = [&](int n) { calls.push_back("int:" + std::to_string(n)); };
    c->setAniSpeedEvent = [&](float s) {
        calls.push_back("speed:" + std::to_string(static_cast<int>(s * 10)));
    };

    c->AniMsgStr(std::string(client::AnimMsgNames::endAni));
    c->AniMsgInt(7);
    c->SetAniSpeed(1.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"str:endAni", "cb:endAni:boss", "int:7", "speed:15"}));

    // A second AddAnimMsg keeps the component and replaces the callback only.
    auto* again = AnimationEventReceive::AddAnimMsg(obj, nullptr);
    EXPECT_EQ(again, c);
    EXPECT_EQ(c->userInfo, "boss");
    calls.clear();
    c->event_str = nullptr;
    c->AniMsgStr("Drop");
    EXPECT_TRUE(calls.empty());
}

TEST_F(RelayTest, ClickRelaysOnceWithOneFingerAndDispatchesTheSimTestEvent) {
    auto& dispatcher = client::EventDispatcher::instance();
    std::vector<engine::Object*> dispatched;
    int owner = 0;
    auto handler = client::MyEventHandler::Lambda(&owner, "sim", [&](const engine::ValueList& args) {
        dispatched.push_back(args.empty() ? nullptr : args[0].AsObject());
    });
    dispatcher.Regist("OnButtonClick_SimTest", handler);

    SceneObject* btn = SceneObject::Create("Btn");
    MonoFunCallBack* m = MonoFunCallBack::Get(btn);
    EXPECT_EQ(MonoFunCallBack::Get(btn), m);

    // Without onClick nothing happens.
    m->OnClick();
    EXPECT_TRUE(dispatched.empty());

    std::vector<SceneObject*> clicks;
    m->onClick = [&](SceneObject* o) { clicks.push_back(o); };
    engine::Input::SetTouches({Finger(0), Finger(1)});
    m->OnClick();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(dispatched.empty());

    engine::Input::SetTouches({Finger(0)});
    m->OnClick();
    EXPECT_EQ(clicks, std::vector<SceneObject*>{btn});
    EXPECT_EQ(dispatched, std::vector<engine::Object*>{btn});

    // An onClick that destroys its object: no event for a gone object.
    m->onClick = [](SceneObject* o) { engine::DestroyImmediate(o); };
    m->OnClick();
    EXPECT_EQ(dispatched.size(), 1u);

    engine::Input::ClearTouches();
    dispatcher.UnRegist("OnButtonClick_SimTest", handler);
}

TEST_F(RelayTest, InputEventsCarryTheObjectAndTheirValue) {
    SceneObject* obj = SceneObject::Create("Slot");
    SceneObject* dropped = SceneObject::Create("Card");
    MonoFunCallBack* m = MonoFunCallBack::Get(obj);
    std::vector<std::string> got;
    auto who = [&](SceneObject* o) { return o == obj ? std::string("obj") : std::string("?"); };
    m->onPress = [&](SceneObject* o, bool b) { got.push_back(who(o) + ":press:" + (b ? "1" : "0")); };
    m->onDrag = [&](SceneObject* o, engine::Vector2 d) {
        got.push_back(who(o) + ":drag:" + std::to_string(static_cast<int>(d.x)) + "," +
                      std::to_string(static_cast<int>(d.y)));
    };
    m->onScroll = [&](SceneObject* o, float f) {
        got.push_back(who(o) + ":scroll:" + std::to_string(static_cast<int>(f)));
    };
    m->onDrop = [&](SceneObject* o, SceneObject* d) { got.push_back(who(o) + ":drop:" + d->name()); };
    m->onKey = [&](SceneObject* o, engine::KeyCode k) {
        got.push_back(who(o) + ":key:" + std::to_string(static_cast<int>(k)));
    };
    m->OnPress(true);
    m->OnDrag({3, -4});
    m->OnScroll(2);
    m->OnDrop(dropped);
    m->OnKey(engine::KeyCode::Escape);
    m->OnHover(true);  // no callback set: nothing
    EXPECT_EQ(got, (std::vector<std::string>{"obj:press:1", "obj:drag:3,-4", "obj:scroll:2", "obj:drop:Card",
                                             "obj:key:1"}));
}
