#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/config/WeaponResCfg.h"

namespace client {

// The weapon resource rows for the scripts, which hand them on with their shots.
void RegisterWeaponResCfgLua(engine::LuaState& state) {
    engine::LuaClass<WeaponResCfg>(state, "WeaponResCfg")
        .StaticProperty("instance", [] { return &WeaponResCfg::instance(); })
        .Method("GetWeaponResCfg", [](WeaponResCfg& c, std::int32_t id) { return c.GetWeaponResCfg(id); })
        .Method("GetWeaponResCfgByAvatarId", [](WeaponResCfg& c, std::int32_t avatarId, std::int32_t factor) {
            return c.GetWeaponResCfgByAvatarId(avatarId, factor);
        });
}

}  // namespace client
