#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "startup/core/AppFacade.h"

namespace client {

// The facade reaches the scripts through Base:GetFacade(); they see its
// managers. Starting and closing the Lua side stay with native code.
void RegisterAppFacadeLua(engine::LuaState& state) {
    engine::LuaClass<Facade>(state, "")
        .Method("GetManagerObject", [](Facade&) { return Facade::GetManagerObject(); })
        .Method("AddManager",
                [](Facade&, std::string name, engine::Value object) { Facade::AddManager(name, object); })
        .Method("GetManager", [](Facade&, std::string name) { return Facade::GetManager(name); })
        .Method("RemoveManager", [](Facade&, std::string name) { Facade::RemoveManager(name); });
    engine::LuaClass<AppFacade>(state, "").Base<Facade>();
}

}  // namespace client
