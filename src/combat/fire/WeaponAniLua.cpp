#include "combat/fire/WeaponAni.h"
#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"

namespace client {

// The scripts attach it to the cannon models they build and play its clips.
void RegisterWeaponAniLua(engine::LuaState& state) {
    engine::LuaClass<WeaponAni>(state, "WeaponAni")
        .Static("AddWeaponAni", [](engine::SceneObject* model) { return WeaponAni::AddWeaponAni(model); })
        .Method("PlayChangeGunAni", &WeaponAni::PlayChangeGunAni)
        .Method("PlayFireAni", &WeaponAni::PlayFireAni)
        .Method("PlayShowAni", &WeaponAni::PlayShowAni)
        .Method("ChangeWeaponColor", &WeaponAni::ChangeWeaponColor)
        .Method("Change2NormalColor", &WeaponAni::Change2NormalColor);
}

}  // namespace client
