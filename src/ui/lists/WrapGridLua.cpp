/*
 * Exposes WrapGrid to scripts as LuaFramework.WrapGrid; a script sets itemSize before InitGrid,
 * which lays the items out with the size it finds then.
 */
#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/lists/WrapGrid.h"

namespace client {

void RegisterWrapGridLua(engine::LuaState& state) {
    engine::LuaClass<WrapGrid>(state, "LuaFramework.WrapGrid")
        .Property("itemSize", &WrapGrid::itemSize)
        .Method("InitGrid", &WrapGrid::InitGrid)
        .Method("WrapContent", &WrapGrid::WrapContent)
        .Method("RowOf", &WrapGrid::RowOf);
}

}  // namespace client
