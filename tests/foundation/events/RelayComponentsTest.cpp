/*
 * Drives three small components that turn time, animation messages and UI input into callbacks.
 * Most tests attach a component to a fresh object, set its std::function fields and compare the
 * calls recorded in a vector. Time passes only through the fixture's frame driver, and touches,
 * mouse and keys are injected through the static Input. The event dispatcher, Input and Screen are
 * shared by the whole process, so the tests that change them also put them back before they end.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"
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
    // Each Step advances the clock by 0.1 s, so the time limits below can be read as frame counts:
    // 0.5 s is about five steps.
    testsupport::FrameDriver frames{0.1f};
};

}  // namespace

TEST_F(RelayTest, DestroySelfByTimeWithoutLimitActsInItsFirstFrame) {
    Ref<SceneObject> obj(SceneObject::Create("Fx"));
    std::vector<SceneObject*> finished;
    auto* c = obj->AddComponent<DestroySelfByTime>();
    c->onFinishedCallBack = [&](SceneObject* o) { finished.push_back(o); };
    frames.Step();
    // A Ref tests false once its object has been destroyed, so this shows that the object itself
    // is gone, not just inactive.
    EXPECT_FALSE(obj);
    // Only the number of calls is checked, as the object behind the stored pointer no longer
    // exists.
    ASSERT_EQ(finished.size(), 1u);
}

TEST_F(RelayTest, DestroySelfByTimeDeactivatesAndCountsAgainWhenReactivated) {
    Ref<SceneObject> obj(SceneObject::Create("Tip"));
    int finished = 0;
    // The first flag chooses between destroying and deactivating the object at the limit. The
    // second decides whether the component also disables itself, which would keep it from counting
    // again.
    auto* c = DestroySelfByTime::LinkDestroySelfByTime(obj.Get(), 0.5f, false, false);
    c->onFinishedCallBack = [&](SceneObject* o) {
        EXPECT_EQ(o, obj.Get());
        ++finished;
    };
    // The checks sit at 0.4 s and 0.6 s, on either side of the 0.5 s limit, so that rounding in
    // the summed frame times cannot decide the result.
    frames.Step(4);
    EXPECT_TRUE(obj->activeSelf());
    frames.Step(2);
    EXPECT_EQ(finished, 1);
    ASSERT_TRUE(obj);
    EXPECT_FALSE(obj->activeSelf());

    obj->SetActive(true);
    // Reactivation sets the elapsed time back to zero, so the object gets the full 0.5 s again and
    // not the rest of an old count.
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
    // With the second flag true the component is switched off along with the object, so activating
    // the object alone does not restart the countdown.
    EXPECT_FALSE(c->enabled());

    obj->SetActive(true);
    frames.Step(2);
    // This overload takes no time, so the 0.2 s limit of the first link stays. It finds the
    // existing component, enables it, zeroes its elapsed time and now asks for the object to be
    // destroyed at the end.
    auto* again = DestroySelfByTime::LinkDestroySelfByTime(obj, true, false);
    EXPECT_EQ(again, c);
    EXPECT_TRUE(c->enabled());
    EXPECT_FLOAT_EQ(c->LimitTime(), 0.2f);
    EXPECT_FLOAT_EQ(c->m_runTime, 0.0f);
    EXPECT_EQ(obj->GetComponents<DestroySelfByTime>().size(), 1u);
    // The Ref is needed to observe the destruction, since the raw pointer cannot tell. One step
    // makes 0.1 s, below the limit, and two more make 0.3 s, past it.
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
    // The component is created and filled purely by type and field names, as data from a template
    // would do it. The cast is valid because the type was looked up under this very name.
    auto* c = static_cast<DestroySelfByTime*>(obj->AddComponent(t->Create()));
    t->SetField(*c, "m_time", 2.5);
    t->SetField(*c, "m_destroyTimeEnd", false);
    EXPECT_FLOAT_EQ(c->LimitTime(), 2.5f);
    EXPECT_FALSE(c->m_destroyTimeEnd);
    // No field was set for the target, so it falls back to the object that carries the component.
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
    // A string message goes first to event_str and then to the general callback together with the
    // stored user info. Numbers and speeds reach only their own callback. The speed is recorded
    // times ten, so 1.5 reads as 15.
    EXPECT_EQ(calls, (std::vector<std::string>{"str:endAni", "cb:endAni:boss", "int:7", "speed:15"}));

    // A second AddAnimMsg keeps the component and replaces the callback only.
    auto* again = AnimationEventReceive::AddAnimMsg(obj, nullptr);
    EXPECT_EQ(again, c);
    EXPECT_EQ(c->userInfo, "boss");
    calls.clear();
    // Now both receivers of a string message are empty, and sending one must simply do nothing.
    c->event_str = nullptr;
    c->AniMsgStr("Drop");
    EXPECT_TRUE(calls.empty());
}

TEST_F(RelayTest, ClickRelaysOnceWithOneFingerAndDispatchesTheSimTestEvent) {
    // The component dispatches on this shared instance, so the handler has to be registered here
    // and not on a local dispatcher.
    auto& dispatcher = client::EventDispatcher::instance();
    std::vector<engine::Object*> dispatched;
    // Only the address of this variable matters. It serves as the owner half of the handler's
    // identity.
    int owner = 0;
    auto handler = client::MyEventHandler::Lambda(&owner, "sim", [&](const engine::ValueList& args) {
        dispatched.push_back(args.empty() ? nullptr : args[0].AsObject());
    });
    dispatcher.Regist("OnButtonClick_SimTest", handler);

    SceneObject* btn = SceneObject::Create("Btn");
    MonoFunCallBack* m = MonoFunCallBack::Get(btn);
    // The first Get adds the component and later ones return the same one, so callbacks set
    // through one pointer are seen through the other.
    EXPECT_EQ(MonoFunCallBack::Get(btn), m);

    // Without onClick nothing happens.
    m->OnClick();
    EXPECT_TRUE(dispatched.empty());

    std::vector<SceneObject*> clicks;
    m->onClick = [&](SceneObject* o) { clicks.push_back(o); };
    // With two fingers down the click is dropped entirely: neither the callback nor the global
    // event runs.
    engine::Input::SetTouches({Finger(0), Finger(1)});
    m->OnClick();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(dispatched.empty());

    engine::Input::SetTouches({Finger(0)});
    m->OnClick();
    EXPECT_EQ(clicks, std::vector<SceneObject*>{btn});
    // The event carries the clicked object as its first argument, which the handler above reads
    // from args[0].
    EXPECT_EQ(dispatched, std::vector<engine::Object*>{btn});

    // An onClick that destroys its object: no event for a gone object.
    m->onClick = [](SceneObject* o) { engine::DestroyImmediate(o); };
    // One finger is still set from above, so this click is not filtered out and does reach
    // onClick. Neither m nor btn may be used after it.
    m->OnClick();
    // The count is still the 1 from the previous click, so nothing was dispatched after the object
    // was destroyed.
    EXPECT_EQ(dispatched.size(), 1u);

    engine::Input::ClearTouches();
    // The handler captures a local vector by reference. Left registered, it would write to a dead
    // stack frame when a later test raised the event.
    dispatcher.UnRegist("OnButtonClick_SimTest", handler);
}

TEST_F(RelayTest, InputEventsCarryTheObjectAndTheirValue) {
    SceneObject* obj = SceneObject::Create("Slot");
    SceneObject* dropped = SceneObject::Create("Card");
    MonoFunCallBack* m = MonoFunCallBack::Get(obj);
    std::vector<std::string> got;
    // Names the sender, so a relay that passed the wrong object would show up as "?" in the
    // recorded text.
    auto who = [&](SceneObject* o) { return o == obj ? std::string("obj") : std::string("?"); };
    m->onPress = [&](SceneObject* o, bool b) { got.push_back(who(o) + ":press:" + (b ? "1" : "0")); };
    m->onDrag = [&](SceneObject* o, engine::Vector2 d) {
        // The casts to int keep to_string from printing six decimals, so the expected text can be
        // "3,-4".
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

// The toolkit's other events reach the callbacks from injected input, through
// the UI camera: selection, keys and submit go to the object a press selected,
// the wheel to the object under the mouse, drag over, drag out and drop to
// the objects a drag passes and ends on, the tooltip to the object the mouse
// rests on.
TEST_F(RelayTest, TheToolkitsOtherEventsComeFromInjectedInput) {
    using engine::Input;
    using engine::KeyCode;
    // A fixed resolution makes the mouse positions below land on known widgets.
    engine::Screen::SetResolution(1280, 720);
    // Drops keys, buttons and positions that an earlier test may have left behind.
    Input::Reset();
    auto* root = SceneObject::Create("UI Root");
    root->AddComponent<engine::UIRoot>();
    SceneObject::Create("Camera", root)->AddComponent<engine::UICamera>();
    SceneObject::Create("P", root)->AddComponent<engine::UIPanel>();
    // Two 200 x 100 widgets: A left of the centre, B right of it.
    std::vector<std::string> got;
    auto make = [&](const char* name, float x) {
        auto* o = SceneObject::Create(name, root->Find("P"));
        o->transform().SetLocalPosition({x, 0, 0});
        o->AddComponent<engine::UIWidget>()->SetDimensions(200, 100);
        MonoFunCallBack* m = MonoFunCallBack::Get(o);
        // The callbacks take put by copy because it is local to this call of make and they run
        // long after it returns. Inside it, got is a reference and must outlive the widgets'
        // events.
        auto put = [&got](SceneObject* s, const std::string& what) { got.push_back(s->name() + ":" + what); };
        m->onSelect = [put](SceneObject* s, bool on) { put(s, on ? "select" : "deselect"); };
        m->onSubmit = [put](SceneObject* s) { put(s, "submit"); };
        m->onKey = [put](SceneObject* s, KeyCode k) { put(s, "key" + std::to_string(static_cast<int>(k))); };
        m->onScroll = [put](SceneObject* s, float d) {
            put(s, "scroll" + std::to_string(static_cast<int>(d)));
        };
        m->onDragOver = [put](SceneObject* s) { put(s, "dragover"); };
        m->onDragOut = [put](SceneObject* s) { put(s, "dragout"); };
        m->onDrop = [put](SceneObject* s, SceneObject* d) { put(s, "drop " + d->name()); };
        m->onTooltip = [put](SceneObject* s, bool show) { put(s, show ? "tooltip" : "untooltip"); };
        return o;
    };
    make("A", -200);
    make("B", 200);
    // The screen centre is (640, 360), so A at -200 lies at x 440 and B at +200 at x 840. The
    // point (640, 700) is over neither widget.
    const engine::Vector3 a{440, 360, 0}, b{840, 360, 0}, empty{640, 700, 0};
    // Press and release get a frame each, because the camera reads the input state once per frame
    // and would not see both in one.
    auto click = [&](engine::Vector3 at) {
        Input::SetMousePosition(at);
        Input::PressMouseButton(0);
        frames.Step();
        Input::ReleaseMouseButton(0);
        frames.Step();
    };

    // A press selects; a press elsewhere moves the selection.
    click(a);
    click(b);
    // When the selection moves, the old object hears of its loss before the new one is told of its
    // gain.
    EXPECT_EQ(got, (std::vector<std::string>{"A:select", "A:deselect", "B:select"}));
    got.clear();

    // Keys go to the selection; Return also submits.
    Input::PressKey(KeyCode::Return);
    frames.Step();
    Input::ReleaseKey(KeyCode::Return);
    Input::PressKey(KeyCode::Escape);
    frames.Step();
    Input::ReleaseKey(KeyCode::Escape);
    // Return produces two calls, the key first and then the submit, while Escape produces only the
    // key.
    EXPECT_EQ(got, (std::vector<std::string>{"B:key" + std::to_string(static_cast<int>(KeyCode::Return)),
                                             "B:submit",
                                             "B:key" + std::to_string(static_cast<int>(KeyCode::Escape))}));
    got.clear();

    // The wheel turns over the object under the mouse, for one frame.
    Input::SetMousePosition(a);
    Input::ScrollMouse({0, 2});
    frames.Step();
    // The extra frame proves that one turn of the wheel is reported once and does not repeat.
    frames.Step();
    EXPECT_EQ(got, std::vector<std::string>{"A:scroll2"});
    got.clear();

    // A drag from A over B and back out, dropped on B.
    Input::SetMousePosition(a);
    Input::PressMouseButton(0);
    frames.Step();
    // The first point is still inside A and turns the press into a drag, giving A dragover. Moving
    // to B gives A dragout and B dragover, the gap gives B dragout, and the return gives B
    // dragover again before the release drops A there.
    for (engine::Vector3 at : {engine::Vector3{460, 360, 0}, b, engine::Vector3{640, 600, 0}, b}) {
        Input::SetMousePosition(at);
        frames.Step();
    }
    Input::ReleaseMouseButton(0);
    frames.Step();
    // The first two entries come from the press itself, since B was still selected from the
    // earlier clicks.
    EXPECT_EQ(got, (std::vector<std::string>{"B:deselect", "A:select", "A:dragover", "A:dragout",
                                             "B:dragover", "B:dragout", "B:dragover", "B:drop A"}));
    got.clear();

    // Resting the mouse on A for a second shows its tooltip; moving off hides it.
    click(empty);
    // The click on the empty spot may change the selection, which is not what the tooltip check is
    // about.
    got.clear();
    Input::SetMousePosition(a);
    // Nine steps make 0.9 s and must show nothing. Two more make 1.1 s, past the one second
    // needed.
    frames.Step(9);
    EXPECT_TRUE(got.empty());
    frames.Step(2);
    EXPECT_EQ(got, std::vector<std::string>{"A:tooltip"});
    Input::SetMousePosition(empty);
    frames.Step();
    // The list was not cleared in between, so it holds the showing and the hiding in order.
    EXPECT_EQ(got, (std::vector<std::string>{"A:tooltip", "A:untooltip"}));
    // Input and Screen are static, so without these resets the next test would start with this
    // mouse position and resolution.
    Input::Reset();
    engine::Screen::Reset();
}
