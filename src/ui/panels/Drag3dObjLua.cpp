/*
 * Exposes Drag3dObj to Lua with canDragY and targetCam; the camera crosses as a plain pointer and
 * is wrapped in a Ref again when a script assigns it.
 */
#include "engine/render/Camera.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/panels/Drag3dObj.h"

namespace client {

void RegisterDrag3dObjLua(engine::LuaState& state) {
    engine::LuaClass<Drag3dObj>(state, "Drag3dObj")
        .Property("canDragY", &Drag3dObj::canDragY)
        .Property(
            "targetCam", [](const Drag3dObj& d) { return d.targetCam.Get(); },
            [](Drag3dObj& d, engine::Camera* cam) { d.targetCam = engine::Ref<engine::Camera>(cam); });
}

}  // namespace client
