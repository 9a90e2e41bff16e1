/*
 * Binds RavoCtrlLight and ravoLight to Lua, so that scene scripts can steer the light through
 * methods, instance properties and process-wide statics.
 */
#include "effects/scene/RavoCtrlLight.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/util/ScriptVectors.h"

namespace client {

// The scene scripts switch the light and read and write its values.
void RegisterRavoCtrlLightLua(engine::LuaState& state) {
    using L = RavoCtrlLight;
    // Update recomputes timeadd and timea1 to timea3 every frame, so a script's write to them
    // lasts until then, while a write to timea is counted on from. lightbright has no property
    // here: scripts restart the fade with setSelHard(true). The references ll and lightCam cross
    // as plain pointers through accessors.
    engine::LuaClass<L>(state, "RavoCtrlLight")
        .Method("openlight", &L::openlight)
        .Method("setSelHard", &L::setSelHard)
        .Property("ll", [](L& l) { return l.ll.Get(); }, [](L& l, ravoLight* v) { l.ll = v; })
        .Property("gc", [](L& l) { return ScriptColor{l.gc}; }, [](L& l, ScriptColor c) { l.gc = c.c; })
        .Property("addtime", &L::addtime)
        .StaticProperty("movebgkey", &L::movebgkey)
        .StaticProperty("texlodfloat", &L::texlodfloat)
        .StaticProperty("state", &L::state)
        .StaticProperty("movespeed", &L::movespeed)
        .StaticProperty("accspeed", &L::accspeed)
        .StaticProperty("offset", &L::offset)
        .StaticProperty("Ingame", &L::Ingame)
        .StaticProperty("lightCam", [] { return L::lightCam.Get(); },
                        [](engine::SceneObject* o) { L::lightCam = o; })
        .StaticProperty("bglightkey", &L::bglightkey)
        .StaticProperty("movebg", &L::movebg)
        .StaticProperty("bglightkey2", &L::bglightkey2)
        .StaticProperty("timespeed", &L::timespeed)
        .StaticProperty("timea", &L::timea)
        .StaticProperty("timeadd", &L::timeadd)
        .StaticProperty("timea1", &L::timea1)
        .StaticProperty("timea2", &L::timea2)
        .StaticProperty("timea3", &L::timea3)
        .StaticProperty("m_curFPS", &L::m_curFPS);
    // Bound here too, so a script that reads ll can call Proj on the result.
    engine::LuaClass<ravoLight>(state, "ravoLight").Method("Proj", &ravoLight::Proj);
}

}  // namespace client
