/*
 * On Start, calls the Lua function named in luaFunName with the scene object and, if pamamList has
 * entries, one table holding them.
 */
#include "startup/lua/CallLuaBehaviour.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "foundation/util/LuaCallHelper.h"
#include "startup/lua/LuaManager.h"

namespace client {

void CallLuaBehaviour::Start() {
    engine::ValueList args{engine::Value(sceneObject())};
    if (!pamamList.empty()) {
        LuaManager* lua = LuaManager::Current();
        // Only a non-empty list needs the manager, to build the table; without one the call is
        // dropped.
        if (!lua) return;
        engine::ScriptValue list = lua->NewTable(static_cast<int>(pamamList.size()), 0);
        // Shifts to Lua's counting from 1, so pamamList[0] becomes item 1.
        for (size_t i = 0; i < pamamList.size(); ++i) list.Set(static_cast<int>(i + 1), pamamList[i]);
        args.push_back(list.ToValue());
    }
    LuaCallHelper::CallLuaFunction(luaFunName, args);
}

void CallLuaBehaviour::RegisterType() {
    engine::ComponentRegistry::Register<CallLuaBehaviour>(
        "CallLuaBehaviour", [](engine::FieldList<CallLuaBehaviour>& f) {
            f.Field("luaFunName", &client::CallLuaBehaviour::luaFunName);
            f.Field("pamamList", &client::CallLuaBehaviour::pamamList);
        });
}

}  // namespace client
