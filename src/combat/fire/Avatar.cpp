/*
 * Chooses the weapon row an avatar fires with and announces the avatar when its weapon is shown.
 * SetCurWeapon lets a script turn the avatar and its energy mode into an id, then looks up the row
 * by that id and the factor.
 */
#include "combat/fire/Avatar.h"

#include "combat/fire/ISoldier.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "ui/panels/CommonUi.h"

namespace client {

namespace {
// An absent text becomes an empty value instead of being left out, so the positions of the event's
// arguments stay fixed.
engine::Value TextValue(const ISoldier::Text& text) {
    return text ? engine::Value(*text) : engine::Value();
}
}  // namespace

std::int32_t AvatarEnergyCore::GetAvatarIdOfMode(std::int32_t avatarId, std::int32_t mode) {
    auto results =
        LuaCallHelper::CallLuaFunction("AvatarEnergyCoreLogic.GetAvatarIdOfMode", {avatarId, mode});
    // No result passes quietly, while a result of another type is logged; both keep the avatar's
    // own id.
    if (!results || results->empty()) return avatarId;
    if (!results->front().IsNumber()) {
        GameLogger::LogError("AvatarEnergyCore GetAvatarIdOfMode: the script gave no number for avatar " +
                             std::to_string(avatarId) + ", mode " + std::to_string(mode));
        return avatarId;
    }
    return results->front().AsInt();
}

void Avatar::SetCurWeapon(std::int32_t factor) {
    const std::int32_t id = AvatarEnergyCore::GetAvatarIdOfMode(avatarId, energyCore.mode);
    const WeaponCfgItem* row = WeaponCfg::instance().GetWeaponCfg(id, factor);
    if (!row) {
        const std::string text = "Avatar SetCurWeapon Error, avatarId: " + std::to_string(id) +
                                 ",factor: " + std::to_string(factor);
        GameLogger::LogError(text);
        CommonUi::CreateFlyTips(text);
        // The retry keeps the mapped id, not avatarId, and changes just the factor.
        row = WeaponCfg::instance().GetWeaponCfg(id, 1);
    }
    weapon.cfg = row;
}

void Avatar::ShowCurWeapon(ISoldier& player) {
    EventDispatcher::instance().DispatchEvent(
        std::string(GameEventNames::CLASSIC_PLAYER_SIT_DOWN),
        {TextValue(player.GetUid()), TextValue(player.GetOpenId()), player.GetChairId(),
         TextValue(player.GetNickName()), avatarId, player.GetCurFactor(), TextValue(player.GetPic()),
         player.GetPicBg(), player.GetNobleLv(), TextValue(player.GetGender())});
    weapon.Show(player);
}

}  // namespace client
