/*
 * Gives Lua the reel's settings, its two callbacks and the call that starts a roll. A roll needs
 * both canRoll set and SetRollFactor called, in either order, because Update waits for both. The
 * sizes, heights and lineParent belong before the first SetRollFactor, whose search fixes the
 * lines and the wrap distance.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "ui/lists/ItemRollEff.h"

namespace client {

namespace {
// Shared by Init and the itemRollChangeCb property, so that both routes hand Lua the same four
// arguments.
ItemRollEff::ChangeItemInfoDelegate ChangeCallback(const engine::ScriptValue& fn) {
    return engine::LuaCallback<engine::SceneObject*, std::int32_t, std::int32_t, bool>(fn);
}
}  // namespace

// The reel for the scripts: Init with the change and end callbacks, then
// canRoll and SetRollFactor to roll.
void RegisterItemRollEffLua(engine::LuaState& state) {
    using engine::ScriptValue;
    // Init replaces both callbacks at once; the two callback properties change one and leave the
    // other. Their getters return only whether a callback is set.
    engine::LuaClass<ItemRollEff>(state, "ItemRollEff")
        .RawStatic("ChangeItemInfoDelegate", engine::LuaCallbackType)
        .Method("Init", [](ItemRollEff& r, ScriptValue change,
                           ScriptValue end) { r.Init(ChangeCallback(change), engine::LuaCallback<>(end)); })
        .Method("SetRollFactor", &ItemRollEff::SetRollFactor)
        .Property("canRoll", &ItemRollEff::canRoll)
        .Property("itemX", &ItemRollEff::itemX)
        .Property("itemY", &ItemRollEff::itemY)
        .Property("minPosY", &ItemRollEff::minPosY)
        .Property("maxPosY", &ItemRollEff::maxPosY)
        .Property("mIntervalError", &ItemRollEff::mIntervalError)
        .Property(
            "lineParent", [](const ItemRollEff& r) { return r.lineParent.Get(); },
            [](ItemRollEff& r, engine::SceneObject* o) {
                r.lineParent = engine::Ref<engine::SceneObject>(o);
            })
        .Property(
            "itemRollEndCb", [](const ItemRollEff& r) { return static_cast<bool>(r.itemRollEndCb); },
            [](ItemRollEff& r, ScriptValue fn) { r.itemRollEndCb = engine::LuaCallback<>(fn); })
        .Property(
            "itemRollChangeCb", [](const ItemRollEff& r) { return static_cast<bool>(r.itemRollChangeCb); },
            [](ItemRollEff& r, ScriptValue fn) { r.itemRollChangeCb = ChangeCallback(fn); });
}

}  // namespace client
