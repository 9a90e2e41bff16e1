/*
 * Exposes the baker manager and its bakers to Lua: a script takes the manager from the static
 * property "instance", asks it for a baker by template id and starts clips on that baker.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "fish/controllers/AnimMeshBakerMgr.h"

namespace client {

// The baked models for the scripts, which give fish their animators.
void RegisterAnimMeshBakerMgrLua(engine::LuaState& state) {
    // PlayAnim tells the script only whether the clip has an info, so AnimBakerInfo itself needs
    // no binding here.
    engine::LuaClass<AnimMeshBaker>(state, "AnimMeshBaker")
        .Method("PlayAnim", [](AnimMeshBaker& b, const std::string& clip,
                               engine::WrapMode wrap) { return b.PlayAnim(clip, wrap) != nullptr; })
        .Property("holder", [](const AnimMeshBaker& b) { return b.holder(); })
        .Property("animation", [](const AnimMeshBaker& b) { return b.animation(); });
    // AddMeshBaker gives null for an id that already has a baker; a script that just wants the
    // baker calls GetMeshBaker, which returns the stored one.
    engine::LuaClass<AnimMeshBakerMgr>(state, "AnimMeshBakerMgr")
        .StaticProperty("instance", [] { return &AnimMeshBakerMgr::instance(); })
        .Static("SetFrameRate", [](std::int32_t rate) { AnimMeshBakerMgr::SetFrameRate(rate); })
        .Method("GetRoot", [](AnimMeshBakerMgr& m) { return m.GetRoot(); })
        .Method("AddMeshBaker", [](AnimMeshBakerMgr& m, std::int32_t id) { return m.AddMeshBaker(id); })
        .Method("GetMeshBaker", [](AnimMeshBakerMgr& m, std::int32_t id) { return m.GetMeshBaker(id); });
}

}  // namespace client
