/*
 * Makes the hit-detection manager usable from Lua. Script functions are turned into native
 * callbacks on their way in, and the lists found by the catch queries are copied on their way out,
 * so that a script gets an array or nil. Beam points travel through a conversion too, from the
 * script vector wrapper to engine vectors. The registration function at the end ties these helpers
 * to the bound class.
 */
#include "combat/hit/ColliderManager.h"
#include "engine/render/Camera.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaDelegate.h"
#include "engine/script/LuaState.h"
#include "foundation/util/ScriptVectors.h"

namespace client {

namespace {
using engine::Transform;

// A script function as a hit callback: the caught transforms arrive as an
// array table. Nil registers no callback.
HitedCallBack FromScript(const engine::ScriptValue& fn) {
    // The list type given here fixes what the script function receives: one argument, the caught
    // transforms.
    auto call = engine::LuaCallback<TransformList>(fn);
    // An empty call must not be wrapped. A lambda around it would make a HitedCallBack that tests
    // as set although there is nothing to run.
    if (!call) return nullptr;
    // The call is captured by value, so the registration keeps its own copy after the script
    // argument is gone.
    return [call](const TransformList& list) { call(list); };
}

// Copies the list because the manager reuses its own one at the next query; a script may therefore
// keep an earlier result. Null becomes an empty optional, which is how "nothing caught" stays
// distinct from a list.
std::optional<TransformList> Result(const TransformList* list) {
    if (!list) return std::nullopt;
    return *list;
}

// Keeps the order of the points, since the beam is bent along them in sequence.
std::vector<engine::Vector3> World(const std::vector<ScriptVec3>& points) {
    std::vector<engine::Vector3> world;
    world.reserve(points.size());
    for (const auto& p : points) world.push_back(p.v);
    return world;
}
}  // namespace

// The scripts register gun forts, rush fish, portals and bullets with script
// callbacks (`HitedCallBack(fn)` or the function itself) and run the catch
// queries, which give nil when nothing is caught.
void RegisterColliderManagerLua(engine::LuaState& state) {
    using M = ColliderManager;
    lua_register(state.L(), "HitedCallBack", engine::LuaCallbackType);
    engine::LuaClass<M>(state, "ColliderManager")
        .StaticProperty("instance", [] { return M::instance(); })
        .Static("Init", &M::Init)
        .StaticProperty("s_distanceMetricOnScreenFactor", [] { return M::s_distanceMetricOnScreenFactor; })
        .Method("AddFish", &M::AddFish)
        .Method("RemoveFish", &M::RemoveFish)
        .Method("AddBullet", [](M& m, Transform* t, float radius, float net,
                                engine::ScriptValue fn) { m.AddBullet(t, radius, net, FromScript(fn)); })
        .Method("RemoveBullet", &M::RemoveBullet)
        .Method("AddGunFort", [](M& m, Transform* t, float radius,
                                 engine::ScriptValue fn) { m.AddGunFort(t, radius, FromScript(fn)); })
        .Method("RemoveGunFort", &M::RemoveGunFort)
        .Method("AddRushFish", &M::AddRushFish)
        .Method("RemoveRushFish", &M::RemoveRushFish)
        .Method("AddPortal", [](M& m, Transform* t, float radius,
                                engine::ScriptValue fn) { m.AddPortal(t, radius, FromScript(fn)); })
        .Method("RemovePortal", &M::RemovePortal)
        .Method("CatchFishUseOneNet",
                [](M& m, Transform* centre, float radius) {
                    return Result(m.CatchFishUseOneNet(centre, radius));
                })
        .Method("CatchFishUseLaserNet",
                [](M& m, Transform* origin, float angle, float halfWidth) {
                    return Result(m.CatchFishUseLaserNet(origin, angle, halfWidth));
                })
        .Method("CatchFishUseTwistLaserNet",
                [](M& m, std::vector<ScriptVec3> points, float width) {
                    return Result(m.CatchFishUseTwistLaserNet(World(points), width));
                })
        .Method("CatchFishUseTwistLaserNet",
                [](M& m, std::vector<ScriptVec3> points, float width, engine::Value) {
                    // Takes a further argument of whatever kind and drops it, because the manager
                    // does not read its second list. Scripts that pass three arguments and scripts
                    // that pass two thus run the same query.
                    return Result(m.CatchFishUseTwistLaserNet(World(points), width));
                })
        .Method("MerelyUpdate", &M::MerelyUpdate)
        .Method("Clear", &M::Clear)
        .Method("Reset", &M::Reset)
        .Property("TheGunCamera", [](const M& m) { return m.TheGunCamera(); })
        .Property("DebugDoWork", &M::DebugDoWork)
        .Property("DebugDoShow", &M::DebugDoShow)
        .Property("DebugChangeTouch", &M::DebugChangeTouch)
        .Property("iCountUpdate", [](const M& m) { return m.iCountUpdate; })
        .Property("iCountFixedUpdate", [](const M& m) { return m.iCountFixedUpdate; })
        .Property("iCountLateUpdate", [](const M& m) { return m.iCountLateUpdate; })
        .Property("NumberOfBullet", [](const M& m) { return m.NumberOfBullet(); })
        .Property("NumberOfTarget", [](const M& m) { return m.NumberOfTarget(); });
}

}  // namespace client
