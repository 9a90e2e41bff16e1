#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/config/GData.h"

namespace client {

// The store's seven operations, and the keys by member name, so that a
// script passes GDataType members exactly as compiled code does.
void RegisterGDataLua(engine::LuaState& state) {
    engine::LuaEnum<GDataType> keys(state, "GDataType");
    for (int i = 0; i <= static_cast<int>(GDataType::Translating); ++i)
        keys.Value(GDataTypeName(static_cast<GDataType>(i)), static_cast<GDataType>(i));
    engine::LuaClass<GData>(state, "GData")
        .Static("SetStr", &GData::SetStr)
        .Static("GetStr", &GData::GetStr)
        .Static("Set", &GData::Set)
        .Static("Get", &GData::Get)
        .Static("SetJsonData", &GData::SetJsonData)
        .Static("GetJsonData", &GData::GetJsonData)
        .Static("ClearJsonData", &GData::ClearJsonData);
}

}  // namespace client
