/*
 * Binds the beam component to Lua, so that scripts can set it up, start either line mode and fade
 * it. Vectors cross the border wrapped in LuaVector3, and the lambdas unwrap them on the way in
 * and wrap them on the way out. Plain settings are bound straight to their members, while the rest
 * goes through small lambdas.
 */
#include "combat/fire/LineRendererCtr.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "foundation/util/LuaVector3.h"

namespace client {

// The beam line for the scripts; its fade callback is a Lua function
// (LineRendererCtr.Callback(fn) names one) that gets the beam's object.
void RegisterLineRendererCtrLua(engine::LuaState& state) {
    using engine::ScriptValue;
    // The names given as strings are what scripts use, so renaming a C++ member is harmless to
    // them but changing a string breaks their calls. m_isTwist has a getter only, because
    // InitPointRoot must set it together with the starting point.
    engine::LuaClass<LineRendererCtr>(state, "LineRendererCtr")
        .RawStatic("Callback", engine::LuaCallbackType)
        .Property(
            "lineRenderer", [](const LineRendererCtr& c) { return c.lineRenderer.Get(); },
            [](LineRendererCtr& c, engine::LineRenderer* line) {
                // The raw pointer is wrapped in a Ref, the form in which the component keeps its
                // line.
                c.lineRenderer = engine::Ref<engine::LineRenderer>(line);
            })
        .Property("scaleRange", &LineRendererCtr::scaleRange)
        .Property("fireGunRot", &LineRendererCtr::fireGunRot)
        .Property("isTop", &LineRendererCtr::isTop)
        .Property("m_isTwist", [](const LineRendererCtr& c) { return c.m_isTwist; })
        .StaticProperty("GENERATE_POINT_CD", [] { return LineRendererCtr::GENERATE_POINT_CD; })
        .StaticProperty("POINT_SPEED", [] { return LineRendererCtr::POINT_SPEED; })
        .Method("SetStartPos", [](LineRendererCtr& c, LuaVector3 p) { c.SetStartPos(p.v); })
        .Method("InitPointRoot", [](LineRendererCtr& c, LuaVector3 p) { c.InitPointRoot(p.v); })
        .Method("GetPointsPos",
                [](LineRendererCtr& c) {
                    // Builds a new list on each call, so a script that changes it leaves the
                    // beam's own points alone.
                    std::vector<LuaVector3> out;
                    for (const engine::Vector3& p : c.GetPointsPos()) out.push_back({p});
                    return out;
                })
        .Method("FadeOut",
                [](LineRendererCtr& c, float alpha, ScriptValue callback) {
                    c.FadeOut(alpha, engine::LuaCallback<engine::SceneObject*>(callback));
                })
        .Method("TestLarse", [](LineRendererCtr& c) { c.TestLarse(); })
        .Method("TestFadeOut", [](LineRendererCtr& c) { c.TestFadeOut(); })
        .Method("TestTwistLarse", [](LineRendererCtr& c) { c.TestTwistLarse(); });
}

}  // namespace client
