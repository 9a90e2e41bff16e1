/*
 * Makes the callback component usable from Lua, with each callback field as a readable and
 * writable property. Callback deduces the argument types from the field it is given and wraps an
 * assigned script function to match them.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "foundation/events/MonoFunCallBack.h"

namespace client {

namespace {
using C = MonoFunCallBack;
using engine::SceneObject;

// For onHover, A is deduced as bool, so the script function is wrapped as a callback taking
// (SceneObject*, bool). Assigning replaces the field's previous callback and does not add to it.
template <class... A>
void Callback(engine::LuaClass<C>& cls, const char* name, std::function<void(SceneObject*, A...)> C::*field) {
    cls.Property(
        name, [field](const C& c) { return c.*field; },
        [field](C& c, engine::ScriptValue fn) { c.*field = engine::LuaCallback<SceneObject*, A...>(fn); });
}
}  // namespace

void RegisterMonoFunCallBackLua(engine::LuaState& state) {
    engine::LuaClass<C> cls(state, "MonoFunCallBack");
    // The six delegate names share one function: the signature comes from the field that is
    // assigned, not from the delegate name a script uses.
    cls.Static("Get", [](SceneObject* object) { return C::Get(object); })
        .Property("parameter", &C::parameter)
        .RawStatic("VoidDelegate", engine::LuaCallbackType)
        .RawStatic("BoolDelegate", engine::LuaCallbackType)
        .RawStatic("FloatDelegate", engine::LuaCallbackType)
        .RawStatic("VectorDelegate", engine::LuaCallbackType)
        .RawStatic("ObjectDelegate", engine::LuaCallbackType)
        .RawStatic("KeyCodeDelegate", engine::LuaCallbackType);
    Callback(cls, "onSubmit", &C::onSubmit);
    Callback(cls, "onClick", &C::onClick);
    Callback(cls, "onDoubleClick", &C::onDoubleClick);
    Callback(cls, "onHover", &C::onHover);
    Callback(cls, "onPress", &C::onPress);
    Callback(cls, "onSelect", &C::onSelect);
    Callback(cls, "onScroll", &C::onScroll);
    Callback(cls, "onDragStart", &C::onDragStart);
    Callback(cls, "onDrag", &C::onDrag);
    Callback(cls, "onDragOver", &C::onDragOver);
    Callback(cls, "onDragOut", &C::onDragOut);
    Callback(cls, "onDragEnd", &C::onDragEnd);
    Callback(cls, "onDrop", &C::onDrop);
    Callback(cls, "onKey", &C::onKey);
    Callback(cls, "onTooltip", &C::onTooltip);
}

}  // namespace client
