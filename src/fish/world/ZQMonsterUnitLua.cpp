/*
 * Gives Lua the fish unit: its fields, scene nodes, life steps, tree events and controller bus.
 * Calls with a fixed argument list are bound as lambdas, while the three controller bus calls are
 * raw Lua functions that read the stack themselves, because they take an optional self or a
 * variable number of values. Life steps such as SetAI, Enable and OnMoveDone are virtual, so a
 * script calling them on a derived fish runs that fish's version. The unit holds all the state;
 * the binding adds none.
 */
#include <lua.hpp>

#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/util/ScriptVectors.h"
#include "fish/world/ZQMonsterUnit.h"
#include "foundation/events/EventDispatcherLua.h"

namespace client {

namespace {

using ZQSystem::ZQMonsterUnit;

// unit:RegistCtrlerEvent(name, fn [, self]) and UnRegistCtrlerEvent, as
// the global dispatcher's: the handler gets the event's values.
int RegistCtrlerEvent(lua_State* L) {
    ZQMonsterUnit* unit = engine::script_detail::Self<ZQMonsterUnit>(L);
    // Argument 1 is the unit, so the name is at index 2. luaL_checkstring raises a Lua error
    // unless it is a string or a number, and the text is copied because Lua owns the buffer it
    // returns.
    std::string name = luaL_checkstring(L, 2);
    // Index 3 is the function and 4 the optional self. unit:RegistCtrlerEvent(name, fn) leaves
    // three values on the stack and passes 0, which is no valid Lua index and stands for no self;
    // with a self there are four, and 4 is passed.
    unit->RegistCtrlerEvent(name, LuaEventHandler(L, 3, lua_gettop(L) >= 4 ? 4 : 0));
    return 0;
}

int UnRegistCtrlerEvent(lua_State* L) {
    ZQMonsterUnit* unit = engine::script_detail::Self<ZQMonsterUnit>(L);
    std::string name = luaL_checkstring(L, 2);
    // A handler is built anew from the arguments, and the bus gets nothing but it and the name to
    // find the old one by, so scripts have to pass the same function and the same self as at
    // registration.
    unit->UnRegistCtrlerEvent(name, LuaEventHandler(L, 3, lua_gettop(L) >= 4 ? 4 : 0));
    return 0;
}

// unit:DispatchCtrlerEvent(name, ...)
int DispatchCtrlerEvent(lua_State* L) {
    ZQMonsterUnit* unit = engine::script_detail::Self<ZQMonsterUnit>(L);
    std::string name = luaL_checkstring(L, 2);
    // The event's values start at index 3, after the unit and the name: in
    // unit:DispatchCtrlerEvent("e", 5, true) the 5 is at index 3 and true at 4.
    unit->DispatchCtrlerEvent(name, LuaEventArgs(L, 3));
    return 0;
}

}  // namespace

// The scripts see every fish unit: its identity, its tree events and its
// controller bus, and the steps of its life.
void RegisterZQMonsterUnitLua(engine::LuaState& state) {
    using engine::Value;
    engine::LuaClass<ZQMonsterUnit>(state, "ZQSystem.ZQMonsterUnit")
        .Property("guid", &ZQMonsterUnit::guid)
        .Property("id", &ZQMonsterUnit::id)
        .Property("bhvTreeFileName", &ZQMonsterUnit::bhvTreeFileName)
        .Property("curIceEffectCount", &ZQMonsterUnit::curIceEffectCount)
        .Property("gameObject", [](const ZQMonsterUnit& u) { return u.gameObject(); })
        .Property("selfTrans", [](const ZQMonsterUnit& u) { return u.selfTrans(); })
        .Property("position",
                  [](const ZQMonsterUnit& u) {
                      // A unit whose fish object is gone has no transform and reports the zero
                      // vector, so a script cannot tell that from a fish standing at the origin by
                      // position alone; selfTrans tells them apart.
                      engine::Transform* t = u.selfTrans();
                      return ScriptVec3{t ? t->position() : engine::Vector3::zero};
                  })
        .Property("hips", [](const ZQMonsterUnit& u) { return u.hips(); })
        .Property("emotionEffTrans", [](const ZQMonsterUnit& u) { return u.emotionEffTrans(); })
        .Property("uiRoot", [](const ZQMonsterUnit& u) { return u.uiRoot(); })
        .Property("bhvTree", [](const ZQMonsterUnit& u) { return static_cast<engine::Object*>(u.bhvTree()); })
        .Property("isInScreen", [](const ZQMonsterUnit& u) { return u.isInScreen(); })
        .Method("SetAI", [](ZQMonsterUnit& u, std::string tree,
                            double guid) { return u.SetAI(tree, static_cast<std::int64_t>(guid)); })
        .Method("SetPath", [](ZQMonsterUnit& u, std::string path) { return u.SetPath(path); })
        .Method("CreateUiRoot", [](ZQMonsterUnit& u, engine::Transform* parent) { u.CreateUiRoot(parent); })
        .Method("DestroyUiRoot", [](ZQMonsterUnit& u) { u.DestroyUiRoot(); })
        .Method("Enable", [](ZQMonsterUnit& u) { u.Enable(); })
        .Method("Disable", [](ZQMonsterUnit& u) { u.Disable(); })
        .Method("Destroy", [](ZQMonsterUnit& u) { u.Destroy(); })
        .Method("OnMoveDone", [](ZQMonsterUnit& u) { u.OnMoveDone(); })
        .Method("OnDispear", [](ZQMonsterUnit& u) { u.OnDispear(); })
        .Method("OnDeathAniDone", [](ZQMonsterUnit& u) { u.OnDeathAniDone(); })
        .Method("Update", [](ZQMonsterUnit& u) { u.Update(); })
        .Method("DrawDebug", [](ZQMonsterUnit& u) { u.DrawDebug(); })
        .Method("SendEvent", [](ZQMonsterUnit& u, std::string name) { u.SendEvent(name); })
        .Method("SendEvent", [](ZQMonsterUnit& u, std::string name, Value a) { u.SendEvent(name, a); })
        .Method("SendEvent",
                [](ZQMonsterUnit& u, std::string name, Value a, Value b) { u.SendEvent(name, a, b); })
        .Method("SendEvent", [](ZQMonsterUnit& u, std::string name, Value a, Value b,
                                Value c) { u.SendEvent(name, a, b, c); })
        .Method("GetMonsterColliderTrans",
                [](const ZQMonsterUnit& u) {
                    // Destroyed nodes are left out, so with three colliders and one destroyed the
                    // script gets two, and positions in this list need not match those in the
                    // controller's.
                    std::vector<engine::Transform*> out;
                    for (const auto& node : u.GetMonsterColliderTrans())
                        if (engine::Transform* t = node.Get()) out.push_back(t);
                    return out;
                })
        .Method("GetFollowTargetCol", [](const ZQMonsterUnit& u) { return u.GetFollowTargetCol(); })
        .Method("SetFollowTargetCol",
                [](ZQMonsterUnit& u, engine::Transform* node) { u.SetFollowTargetCol(node); })
        .RawMethod("RegistCtrlerEvent", &RegistCtrlerEvent)
        .RawMethod("UnRegistCtrlerEvent", &UnRegistCtrlerEvent)
        .RawMethod("DispatchCtrlerEvent", &DispatchCtrlerEvent);
}

}  // namespace client
