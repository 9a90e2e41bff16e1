/*
 * Binds the combat classes to Lua: weapon and resource rows, avatars, soldiers, the talent helper,
 * the screen border, the fire light and the soldier manager. A script starts from a singleton's
 * instance or a static lookup and works on the C++ objects through pointers, so it sees their
 * present state. When a weapon fires, Weapon::Fire sends its row with the event, and a script
 * handler reads that row through the properties bound here. The quoted strings are the script-side
 * names: a C++ member can be renamed freely, but a changed string breaks the scripts that use it.
 */
#include "combat/ScreenBorder.h"
#include "combat/fire/GunFireTalentHelper.h"
#include "combat/fire/SoldierMgr.h"
#include "combat/fire/WeaponFireLight.h"
#include "engine/core/SceneObject.h"
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/config/WeaponResCfg.h"

namespace client {

// The scripts seat the players, select avatars and read the weapon rows
// that "REQ_CUR_WEAPON_FIRE" hands them; both tables are read-only to them.
void RegisterSoldierMgrLua(engine::LuaState& state) {
    // The getters have no setters beside them, which is what keeps a row unchanged by scripts.
    // fire_freq counts shots per second: Weapon::Fire starts a cool-down of 1 / fire_freq, so 5
    // gives 0.2 seconds when no rate buff applies.
    engine::LuaClass<WeaponCfgItem>(state, "WeaponCfgItem")
        .Property("avatar_id", [](const WeaponCfgItem& w) { return w.avatarId; })
        .Property("xn_min", [](const WeaponCfgItem& w) { return w.xnMin; })
        .Property("xn_max", [](const WeaponCfgItem& w) { return w.xnMax; })
        .Property("fire_freq", [](const WeaponCfgItem& w) { return w.fireFreq; })
        .Property("radius1", [](const WeaponCfgItem& w) { return w.radius1; })
        .Property("radius2", [](const WeaponCfgItem& w) { return w.radius2; })
        .Property("attack_type", [](const WeaponCfgItem& w) { return w.attack_type; })
        .Property("net", [](const WeaponCfgItem& w) { return w.net; })
        .Property("res", [](const WeaponCfgItem& w) { return w.resId; })
        .Property("speed", [](const WeaponCfgItem& w) { return w.speed; });
    engine::LuaClass<WeaponCfg>(state, "WeaponCfg")
        .Static("GetWeaponCfg", [](std::int32_t avatarId, std::int32_t factor) {
            // The table gives out const rows, while the class is bound as plain WeaponCfgItem, so
            // the cast only matches the types. It stays harmless as long as no setter is added to
            // the binding above.
            return const_cast<WeaponCfgItem*>(WeaponCfg::instance().GetWeaponCfg(avatarId, factor));
        });
    engine::LuaClass<WeaponResCfgItem>(state, "WeaponResCfgItem")
        .Property("id", [](const WeaponResCfgItem& w) { return w.id; })
        .Property("bullet_prefab", [](const WeaponResCfgItem& w) { return w.bullet_prefab; })
        .Property("net_prefab", [](const WeaponResCfgItem& w) { return w.net_prefab; })
        .Property("gun_prefab", [](const WeaponResCfgItem& w) { return w.gun_prefab; })
        .Property("shake_camera", [](const WeaponResCfgItem& w) { return w.shake_camera; });
    // Takes a resId, which a script can read from a weapon row as res.
    engine::LuaClass<WeaponResCfg>(state, "WeaponResCfg").Static("GetWeaponResCfg", [](std::int32_t resId) {
        return WeaponResCfg::instance().GetWeaponResCfg(resId);
    });

    // Bound by member pointer rather than by getter lambdas as the rows are. SoldierMgr's
    // GetMyAvatarData hands out pointers to this type, into the table that avatarLock() guards.
    engine::LuaClass<Avatar>(state, "Avatar")
        .Property("avatarId", &Avatar::avatarId)
        .Property("leftTime", &Avatar::leftTime)
        .Property("avatarState", &Avatar::avatarState);
    // The last three are plain reads in Lua, without a call, although two of them call a C++
    // method. Nothing here sets a soldier's factor or state; scripts do that through the manager's
    // SetFactor and SetSoldierState.
    engine::LuaClass<Soldier>(state, "Soldier")
        .Method("GetChairId", &Soldier::GetChairId)
        .Method("GetCurFactor", &Soldier::GetCurFactor)
        .Method("GetSoldierState", &Soldier::GetSoldierState)
        .Method("IsMe", &Soldier::IsMe)
        .Property("uid", [](const Soldier& s) { return s.uid; })
        .Property("curAvatarId", [](const Soldier& s) { return s.curAvatarId(); })
        .Property("isUiTopSeat", [](const Soldier& s) { return s.isUiTopSeat(); });

    using G = GunFireTalentHelper;
    // The getter returns the singleton's address, so the methods called through instance act on
    // the one shared helper and not on a copy.
    engine::LuaClass<G>(state, "GunFireTalentHelper")
        .StaticProperty("instance", [] { return &G::instance(); })
        .Method("Init", &G::Init)
        .Method("SetPlayerData", &G::SetPlayerData)
        .Method("GetPlayerFireTalent", &G::GetPlayerFireTalent)
        .Method("Reset", &G::Reset);
    // The wrappers return nothing to the script. The four bounds are bound by the address of the
    // static members, so a read gives the value of that moment, not the one at registration.
    engine::LuaClass<ScreenBorder>(state, "ScreenBorder")
        .Static("InitBorder", [] { ScreenBorder::InitBorder(); })
        .Static("adjustBorder", [](const engine::Vector4& v) { ScreenBorder::adjustBorder(v); })
        .Static("resetBorder", [] { ScreenBorder::resetBorder(); })
        .StaticProperty("bdMinY", &ScreenBorder::bdMinY)
        .StaticProperty("bdMaxY", &ScreenBorder::bdMaxY)
        .StaticProperty("bdMinX", &ScreenBorder::bdMinX)
        .StaticProperty("bdMaxX", &ScreenBorder::bdMaxX);

    engine::LuaClass<WeaponFireLight>(state, "WeaponFireLight")
        .Static("AddWeaponFireLight",
                [](engine::SceneObject* model, std::int32_t chair) {
                    return WeaponFireLight::AddWeaponFireLight(model, chair);
                })
        .Property("chairId", &WeaponFireLight::chairId);

    using M = SoldierMgr;
    // Scripts can set the fire style but not read it back, and the frame and timer updates are
    // left to C++. The other players' soldiers are stored by value in a map keyed by chair, so a
    // pointer from a lookup should not be kept once its chair is seated anew or reset. Both
    // lookups can give null.
    engine::LuaClass<M>(state, "SoldierMgr")
        .StaticProperty("instance", [] { return &M::instance(); })
        .Property("mySoldier", [](M& m) { return &m.mySoldier(); })
        .Method("MyFire", &M::MyFire)
        .Method("MyCanFire", &M::MyCanFire)
        .Method("SetFireStyle", &M::SetFireStyle)
        .Method("SelectAvatar", &M::SelectAvatar)
        .Method("SetFactor", &M::SetFactor)
        .Method("GetMyCurAvatarId", &M::GetMyCurAvatarId)
        .Method("GetMySoldierState", &M::GetMySoldierState)
        .Method("GetMyAvatarData", &M::GetMyAvatarData)
        .Method("ShowMyCurWeapon", &M::ShowMyCurWeapon)
        .Method("MyStartSkill", &M::MyStartSkill)
        .Method("CreateMatchSkill", &M::CreateMatchSkill)
        .Method("RefreshMyAvatarLeftTimeByServer", &M::RefreshMyAvatarLeftTimeByServer)
        .Method("OtherSoldierCome", &M::OtherSoldierCome)
        .Method("OtherPlayerStartSkill", &M::OtherPlayerStartSkill)
        .Method("OhterPlayerCreateMatchSkill", &M::OhterPlayerCreateMatchSkill)
        .Method("GetOtherPlayerCurWpCfgItem",
                [](M& m, std::int32_t chair, std::int32_t factor) {
                    // Same cast as in GetWeaponCfg, for the same reason.
                    return const_cast<WeaponCfgItem*>(m.GetOtherPlayerCurWpCfgItem(chair, factor));
                })
        .Method("GetSoldierState", &M::GetSoldierState)
        .Method("SetSoldierState", &M::SetSoldierState)
        .Method("Reset", &M::Reset)
        .Method("GetSolderByUid", &M::GetSolderByUid)
        .Method("GetSolderByChairID", &M::GetSolderByChairID);
}

}  // namespace client
