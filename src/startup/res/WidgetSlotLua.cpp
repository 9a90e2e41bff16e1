/*
 * Makes WidgetSlot, its items and two EngineUtils helpers usable from Lua. Script functions become
 * C++ callbacks through engine::LuaCallback before they reach the ordinary setters, so lookup,
 * logging and replace-or-append behaviour are the same as for C++ callers. Pointer handlers take a
 * detour through ScriptPointerCallback, which turns the position into a table on each call. The
 * setters hand the widget they changed back to the script, or null when there is none.
 */
#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "foundation/util/ButtonCallbacks.h"
#include "foundation/util/EngineUtils.h"
#include "startup/lua/LuaManager.h"
#include "startup/res/WidgetSlot.h"

namespace client {

namespace {
using engine::SceneObject;
using engine::ScriptValue;

WidgetSlot::PointerCallback PointerCb(const ScriptValue& fn) {
    return WidgetSlot::ScriptPointerCallback(fn);
}
}  // namespace

// Pointer positions reach the scripts as a table with x and y.
WidgetSlot::PointerCallback WidgetSlot::ScriptPointerCallback(const ScriptValue& fn) {
    auto call = engine::LuaCallback<SceneObject*, ScriptValue>(fn);
    // An empty callback is returned as empty and not wrapped, because a std::function that holds a
    // lambda always tests true. Button setters assign what they get, so passing nil clears the
    // handler.
    if (!call) return nullptr;
    return [call](SceneObject* o, engine::Vector2 p) {
        // The manager is looked up on each call and not captured, so a press that arrives when
        // there is no current manager is dropped instead of using a stale pointer.
        LuaManager* lua = LuaManager::Current();
        if (!lua) return;
        // Each call builds its own table, so a script may keep or change it without affecting
        // later calls. A press at (3.5, 7) arrives as x = 3.5, y = 7.
        ScriptValue pos = lua->NewTable(0, 2);
        pos.Set("x", engine::Value(static_cast<double>(p.x)));
        pos.Set("y", engine::Value(static_cast<double>(p.y)));
        call(o, pos);
    };
}

void RegisterWidgetSlotLua(engine::LuaState& state) {
    // The constructor lets scripts build slots themselves and assign them through `items` below.
    // `obj` is exposed as a plain object: the setter wraps it in a Ref, and the getter gives null
    // when that Ref holds nothing.
    engine::LuaClass<WidgetSlot::Item>(state, "WidgetSlotItem")
        .Constructor<>()
        .Property("name", &WidgetSlot::Item::name)
        .Property(
            "obj", [](const WidgetSlot::Item& i) { return i.obj.Get(); },
            [](WidgetSlot::Item& i, SceneObject* o) { i.obj = engine::Ref<SceneObject>(o); });

    // Reading a callback tells whether one is set.
    auto setCb = [](std::function<void()> WidgetSlot::*field) {
        // The member pointer picks which callback field to write, so one generator serves all the
        // callback properties below. When `fn` converts to an empty callback the field is cleared,
        // and the property then reads false.
        return [field](WidgetSlot& s, ScriptValue fn) { s.*field = engine::LuaCallback<>(fn); };
    };
    // Reading `items` returns a copy of the list. With two slots, appending a third to the list
    // just read leaves the component at two until the longer list is assigned back, which replaces
    // the whole vector.
    engine::LuaClass<WidgetSlot>(state, "WidgetSlot")
        .Property(
            "items", [](const WidgetSlot& s) { return s.items; },
            [](WidgetSlot& s, std::vector<WidgetSlot::Item> items) { s.items = std::move(items); })
        .Property(
            "onDestroyCb", [](const WidgetSlot& s) { return static_cast<bool>(s.onDestroyCb); },
            setCb(&WidgetSlot::onDestroyCb))
        .Property(
            "onUpdateCb", [](const WidgetSlot& s) { return static_cast<bool>(s.onUpdateCb); },
            setCb(&WidgetSlot::onUpdateCb))
        .Property(
            "onUpdatePerSecCb", [](const WidgetSlot& s) { return static_cast<bool>(s.onUpdatePerSecCb); },
            setCb(&WidgetSlot::onUpdatePerSecCb))
        .Property(
            "onDisableCb", [](const WidgetSlot& s) { return static_cast<bool>(s.onDisableCb); },
            setCb(&WidgetSlot::onDisableCb))
        .Property(
            "onEnableCb", [](const WidgetSlot& s) { return static_cast<bool>(s.onEnableCb); },
            setCb(&WidgetSlot::onEnableCb))
        .Method("GetObj", [](const WidgetSlot& s, const std::string& name) { return s.GetObj(name); })
        .Method("SetBtnClicked",
                [](WidgetSlot& s, const std::string& name, ScriptValue fn) {
                    // A click passes only the object, so it goes straight through LuaCallback. The
                    // press, up, long-press and drag-start handlers also carry a position and need
                    // PointerCb.
                    return s.SetBtnClicked(name, engine::LuaCallback<SceneObject*>(fn));
                })
        .Method("SetBtnPress", [](WidgetSlot& s, const std::string& name,
                                  ScriptValue fn) { return s.SetBtnPress(name, PointerCb(fn)); })
        .Method("SetBtnUp", [](WidgetSlot& s, const std::string& name,
                               ScriptValue fn) { return s.SetBtnUp(name, PointerCb(fn)); })
        .Method("SetBtnLongPress", [](WidgetSlot& s, const std::string& name,
                                      ScriptValue fn) { return s.SetBtnLongPress(name, PointerCb(fn)); })
        .Method("SetBtnDragStart", [](WidgetSlot& s, const std::string& name,
                                      ScriptValue fn) { return s.SetBtnDragStart(name, PointerCb(fn)); })
        .Method("SetBtnHover",
                [](WidgetSlot& s, const std::string& name, ScriptValue fn) {
                    // The template argument must match the parameter of BoolCallback; the script
                    // receives the hover state as a boolean.
                    return s.SetBtnHover(name, engine::LuaCallback<bool>(fn));
                })
        .Method("SetLabel", [](WidgetSlot& s, const std::string& name,
                               const std::string& text) { return s.SetLabel(name, text); })
        .Method("SetToggle", [](WidgetSlot& s, const std::string& name,
                                ScriptValue fn) { return s.SetToggle(name, engine::LuaCallback<bool>(fn)); })
        .Method("SetSlider",
                [](WidgetSlot& s, const std::string& name, ScriptValue onValue, ScriptValue onDragFinished) {
                    // The two functions are treated differently further down: `onValue` is added
                    // to the handlers already there, while `onDragFinished` replaces the earlier
                    // one, even when it is empty.
                    return s.SetSlider(name, engine::LuaCallback<float>(onValue),
                                       engine::LuaCallback<>(onDragFinished));
                })
        .Method("SetInput", [](WidgetSlot& s, const std::string& name,
                               const std::string& text) { return s.SetInput(name, text); })
        .Method("SetInput",
                [](WidgetSlot& s, const std::string& name, const std::string& text, ScriptValue onSubmit) {
                    // C++ default arguments do not carry through a lambda, so the short and long
                    // forms are bound separately under one name. The short form passes no submit
                    // handler. SetSprite is bound in the same two ways for `pixelPerfect`.
                    return s.SetInput(name, text, engine::LuaCallback<const std::string&>(onSubmit));
                })
        .Method("SetSprite", [](WidgetSlot& s, const std::string& name,
                                const std::string& sprite) { return s.SetSprite(name, sprite); })
        .Method("SetSprite", [](WidgetSlot& s, const std::string& name, const std::string& sprite,
                                bool pixelPerfect) { return s.SetSprite(name, sprite, pixelPerfect); });

    // The scene helpers over a slot table: the label, or the button's scene
    // object (nil when the slot holds none).
    engine::LuaClass<EngineUtils>(state, "EngineUtils")
        .Static("SetLabel", [](const WidgetSlot* slots, const std::string& name,
                               const std::string& text) { return EngineUtils::SetLabel(slots, name, text); })
        .Static("SetBtnBhv", [](const WidgetSlot* slots, const std::string& name, ScriptValue fn) {
            // The script gets the button's scene object and not the ButtonCallbacks that C++
            // callers receive, so the pointer has to be tested before sceneObject() is called on
            // it.
            ButtonCallbacks* button =
                EngineUtils::SetBtnBhv(slots, name, engine::LuaCallback<SceneObject*>(fn));
            return button ? button->sceneObject() : nullptr;
        });
}

}  // namespace client
