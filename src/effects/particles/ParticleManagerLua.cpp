/*
 * Makes ParticleManager available to Lua, with its single instance as a property and its play and
 * clean-up calls as methods. The PlayParticle forms are small lambdas, since C++ default arguments
 * are not part of a function's type: each form without a life is its own entry and lets the C++
 * default of -1, no limit, apply. Vectors arrive as LuaVector3 and are unwrapped through their v
 * member.
 */
#include "effects/particles/ParticleManager.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/util/LuaVector3.h"

namespace client {

// The scripts start effects by resource id as native code does.
void RegisterParticleManagerLua(engine::LuaState& state) {
    using M = ParticleManager;
    using engine::SceneObject;
    using V = LuaVector3;
    // Two-argument calls differ only in the type of the second one: a number is a life, a scene
    // object a parent, a vector a world position.
    engine::LuaClass<M>(state, "ParticleManager")
        .StaticProperty("instance", [] { return &M::instance(); })
        .Method("PlayParticle", [](M& m, int id) { return m.PlayParticle(id); })
        .Method("PlayParticle", [](M& m, int id, SceneObject* parent) { return m.PlayParticle(id, parent); })
        .Method("PlayParticle", [](M& m, int id, float life) { return m.PlayParticle(id, life); })
        .Method("PlayParticle", [](M& m, int id, V pos) { return m.PlayParticle(id, pos.v); })
        .Method("PlayParticle", [](M& m, int id, SceneObject* parent,
                                   float life) { return m.PlayParticle(id, parent, life); })
        .Method("PlayParticle",
                [](M& m, int id, V pos, float life) { return m.PlayParticle(id, pos.v, life); })
        .Method("PlayParticle",
                [](M& m, int id, V pos, V scale, V rot) { return m.PlayParticle(id, pos.v, scale.v, rot.v); })
        .Method("PlayParticle", [](M& m, int id, SceneObject* parent, V pos, V scale,
                                   V rot) { return m.PlayParticle(id, parent, pos.v, scale.v, rot.v); })
        .Method("PlayParticle", [](M& m, int id, V pos, V scale, V rot,
                                   float life) { return m.PlayParticle(id, pos.v, scale.v, rot.v, life); })
        .Method("PlayParticle",
                [](M& m, int id, SceneObject* parent, V pos, V scale, V rot, float life) {
                    // The parent's type alone selects the local overload, even if the pointer is
                    // null; Play then moves the object under its root.
                    return m.PlayParticle(id, parent, pos.v, scale.v, rot.v, life);
                })
        .Method("PlayParticle_ParentOnly", &M::PlayParticle_ParentOnly)
        .Method("ClearCache", &M::ClearCache)
        .Method("DestroyAllParticle", &M::DestroyAllParticle);
}

}  // namespace client
