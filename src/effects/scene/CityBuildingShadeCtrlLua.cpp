#include "effects/scene/SmallSceneEffects.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The scene scripts start and end a building's shading.
void RegisterCityBuildingShadeCtrlLua(engine::LuaState& state) {
    engine::LuaClass<CityBuildingShadeCtrl>(state, "CityBuildingShadeCtrl")
        .Method("StartShades", &CityBuildingShadeCtrl::StartShades)
        .Method("EndShades", &CityBuildingShadeCtrl::EndShades);
}

}  // namespace client
