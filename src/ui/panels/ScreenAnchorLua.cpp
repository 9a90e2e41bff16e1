/*
 * Exposes ScreenAnchor to Lua: the AnchorKind values, the two static calls and the six anchor
 * objects as read-write properties. The cached positions are not bound here, so a script asks
 * GetAnchorPos for a point.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/panels/ScreenAnchor.h"

namespace client {

namespace {
// The member pointer is a template argument, so each field gets its own lambda with nothing to
// capture.
template <engine::Ref<engine::SceneObject> ScreenAnchor::*M>
auto Getter() {
    // Scripts receive the plain object pointer, not the Ref that holds it.
    return [](const ScreenAnchor& a) { return (a.*M).Get(); };
}
template <engine::Ref<engine::SceneObject> ScreenAnchor::*M>
auto Setter() {
    // Wraps the script's object in a new Ref, replacing what the field held.
    return [](ScreenAnchor& a, engine::SceneObject* o) { a.*M = engine::Ref<engine::SceneObject>(o); };
}
}  // namespace

void RegisterScreenAnchorLua(engine::LuaState& state) {
    using K = ScreenAnchor::AnchorKind;
    engine::LuaEnum<K>(state, "AnchorKind")
        .Value("BottomLeft", K::BottomLeft)
        .Value("BottomCenter", K::BottomCenter)
        .Value("BottomRight", K::BottomRight)
        .Value("TopLeft", K::TopLeft)
        .Value("TopCenter", K::TopCenter)
        .Value("TopRight", K::TopRight);
    // Property names match the field names that RegisterType uses for templates.
    engine::LuaClass<ScreenAnchor>(state, "ScreenAnchor")
        .Static("InitAnchorPos", &ScreenAnchor::InitAnchorPos)
        .Static("GetAnchorPos", &ScreenAnchor::GetAnchorPos)
        .Property("m_bottomLeftObj", Getter<&ScreenAnchor::m_bottomLeftObj>(),
                  Setter<&ScreenAnchor::m_bottomLeftObj>())
        .Property("m_bottomCenterObj", Getter<&ScreenAnchor::m_bottomCenterObj>(),
                  Setter<&ScreenAnchor::m_bottomCenterObj>())
        .Property("m_bottomRightObj", Getter<&ScreenAnchor::m_bottomRightObj>(),
                  Setter<&ScreenAnchor::m_bottomRightObj>())
        .Property("m_topLeftObj", Getter<&ScreenAnchor::m_topLeftObj>(),
                  Setter<&ScreenAnchor::m_topLeftObj>())
        .Property("m_topCenterObj", Getter<&ScreenAnchor::m_topCenterObj>(),
                  Setter<&ScreenAnchor::m_topCenterObj>())
        .Property("m_topRightObj", Getter<&ScreenAnchor::m_topRightObj>(),
                  Setter<&ScreenAnchor::m_topRightObj>());
}

}  // namespace client
