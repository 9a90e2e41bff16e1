/*
 * Exposes UICircleTable's two layout calls and its settings to scripts.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/lists/UICircleTable.h"

namespace client {

void RegisterUICircleTableLua(engine::LuaState& state) {
    // The properties bind straight to the fields, so assigning one moves nothing by itself; the
    // script sets what it needs, then calls Refresh or ExecuteSetPos.
    engine::LuaClass<UICircleTable>(state, "UICircleTable")
        .Method("Refresh", &UICircleTable::Refresh)
        .Method("ExecuteSetPos", &UICircleTable::ExecuteSetPos)
        .Property("angle", &UICircleTable::angle)
        .Property("radius", &UICircleTable::radius)
        .Property("syncAngle", &UICircleTable::syncAngle)
        .Property("baseOnChildCnt", &UICircleTable::baseOnChildCnt)
        .Property("hideInactive", &UICircleTable::hideInactive)
        .Property("childName", &UICircleTable::childName)
        .Property("startAngle", &UICircleTable::startAngle)
        .Property("radius_B", &UICircleTable::radius_B);
}

}  // namespace client
