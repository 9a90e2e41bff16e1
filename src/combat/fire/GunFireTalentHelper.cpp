/*
 * Keeps one talent record per chair in a single shared instance. Scripts' tables fill it through
 * SetPlayerData, lookups read it by talent name, and the handler that Init registers empties it.
 */
#include "combat/fire/GunFireTalentHelper.h"

#include "engine/script/ScriptValue.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"

namespace client {

GunFireTalentHelper& GunFireTalentHelper::instance() {
    static GunFireTalentHelper s;
    return s;
}

void GunFireTalentHelper::Init() {
    // The flag is set before registering, so repeated calls leave one handler; with two, each
    // relogin would run the reset twice.
    if (inited_) return;
    inited_ = true;
    EventDispatcher::instance().Regist(std::string(GameEventNames::RELOGIN),
                                       MyEventHandler::Bind(this, &GunFireTalentHelper::OnRelogin));
}

void GunFireTalentHelper::SetPlayerData(const engine::ScriptValue& data) {
    // Anything but a table leaves the chair's old record in place.
    if (!data.IsTable()) return;
    PlayerFireTalent t;
    t.lightning = data.Get("lightning").AsInt();
    t.target = data.Get("target").AsInt();
    t.follow = data.Get("follow").AsInt();
    talents_[data.Get("chair_id").AsInt()] = t;
}

std::int32_t GunFireTalentHelper::GetPlayerFireTalent(std::int32_t chair,
                                                      const std::optional<std::string>& name) const {
    auto it = talents_.find(chair);
    // A lookup uses find, so asking about an unknown chair adds no empty record.
    if (it == talents_.end() || !name) return 0;
    if (*name == "lightning") return it->second.lightning;
    if (*name == "target") return it->second.target;
    if (*name == "follow") return it->second.follow;
    return 0;
}

}  // namespace client
