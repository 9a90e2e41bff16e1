#include "combat/fire/Weapon.h"

#include <cmath>

#include "combat/fire/ISoldier.h"
#include "combat/fire/SoldierMgr.h"
#include "engine/core/Time.h"
#include "foundation/config/WeaponCfg.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"

namespace client {

namespace {

// The scripts' rate buff: an added rate and a scale of the interval. An
// answer that is no pair of numbers, or one that would stop the weapon for
// good or lift its rate limit, is logged and (0, 1) used.
void SpeedBuff(std::int32_t chair, float fireFreq, float& added, float& scale) {
    added = 0;
    scale = 1;
    auto results = LuaCallHelper::CallLuaFunction("BulletSpeedBuffLogic.GetValue", {chair});
    if (!results || results->empty()) return;
    const bool numbers = results->size() >= 2 && (*results)[0].IsNumber() && (*results)[1].IsNumber();
    const float a = numbers ? static_cast<float>((*results)[0].AsNumber()) : 0.0f;
    const float s = numbers ? static_cast<float>((*results)[1].AsNumber()) : 1.0f;
    if (!numbers || !std::isfinite(a) || !std::isfinite(s) || a + fireFreq <= 0 || s <= 0) {
        GameLogger::LogError(
            "Weapon Fire Error, BulletSpeedBuffLogic.GetValue gave no usable rate for chair " +
            std::to_string(chair));
        return;
    }
    added = a;
    scale = s;
}

}  // namespace

engine::Value Weapon::RowValue(const WeaponCfgItem* row) {
    if (!row) return {};
    return engine::Value::Native(
        std::shared_ptr<WeaponCfgItem>(std::shared_ptr<void>(), const_cast<WeaponCfgItem*>(row)));
}

void Weapon::Update(float dt) {
    if (coolDown > 0) coolDown -= dt;
}

bool Weapon::Fire(ISoldier& player) {
    if (!cfg) {
        GameLogger::LogError("Weapon Fire Error, null == cfg");
        return false;
    }
    if (coolDown > 0) return false;
    if (!(cfg->fireFreq > 0)) {
        // A rate of zero or less would never fire again or fire without limit.
        GameLogger::LogError("Weapon Fire Error, fire_freq: " + std::to_string(cfg->fireFreq));
        return false;
    }
    const std::int32_t chair = player.GetChairId();
    EventDispatcher::instance().DispatchEvent(
        std::string(GameEventNames::REQ_CUR_WEAPON_FIRE),
        {chair, player.GetCurFactor(), RowValue(cfg),
         player.GetUid() ? engine::Value(*player.GetUid()) : engine::Value()});
    float a = 0, s = 1;
    SpeedBuff(chair, cfg->fireFreq, a, s);
    coolDown = s * (1.0f / (a + cfg->fireFreq));
    return true;
}

void Weapon::Show(ISoldier& player) {
    if (!cfg) {
        GameLogger::LogError("Weapon Show Error, null == cfg");
        return;
    }
    coolDown = 0;
    // The player may have left by then: it is looked up again, by uid.
    ISoldier::Text uid = player.GetUid();
    DelayCallMgr::Call(
        [uid] {
            Soldier* soldier = uid ? SoldierMgr::instance().GetSolderByUid(*uid) : nullptr;
            if (!soldier) return;
            Avatar* avatar = soldier->curAvatar();
            LuaCallHelper::CallLuaFunction("GunPanel.ShowWeapon",
                                           {*uid, soldier->GetChairId(), soldier->GetCurFactor(),
                                            RowValue(avatar ? avatar->weapon.cfg : nullptr)});
        },
        engine::Time::deltaTime());
}

}  // namespace client
