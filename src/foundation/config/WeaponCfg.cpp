/*
 * Reads weapon rows from XML into lists grouped by avatar and finds the row whose bet range holds
 * a given multiple. LoadCfg opens the table through XmlCfgUtil, and ReadItems calls back for each
 * item element so that ParseXml can fill a row. A bad value thrown by ParseXml ends the load
 * inside ReadItems, and the rows stored before it stay usable.
 */
#include "foundation/config/WeaponCfg.h"

#include "foundation/config/XmlCfgUtil.h"

namespace client {

void WeaponCfgItem::ParseXml(const engine::XmlReader& r) {
    using U = XmlCfgUtil;
    avatarId = U::ReadInt(r, "avatar_id", 0);
    xnMin = U::ReadInt(r, "xn_min", 0);
    xnMax = U::ReadInt(r, "xn_max", 0);
    fireFreq = U::ReadFloat(r, "fire_freq", 0);
    radius1 = U::ReadFloat(r, "radius1", 0);
    radius2 = U::ReadFloat(r, "radius2", 0);
    attack_type = U::ReadInt(r, "attack_type", 0);
    // The flags are true for exactly 1, so a 2 reads as false, as does a missing attribute.
    target = U::ReadInt(r, "target", 0) == 1;
    convolute = U::ReadInt(r, "convolute", 0);
    follow = U::ReadInt(r, "follow", 0) == 1;
    lightning = U::ReadInt(r, "lightning", 0);
    burn = U::ReadInt(r, "burn", 0) == 1;
    pingpong = U::ReadInt(r, "pingpong", 0);
    freeze = U::ReadInt(r, "freeze", 0) == 1;
    through = U::ReadInt(r, "through", 0);
    scatter = U::ReadInt(r, "scatter", 0) == 1;
    resId = U::ReadInt(r, "res", 0);
    net = U::ReadInt(r, "net", 1);
    speed = U::ReadFloat(r, "speed", 3.5f);
}

WeaponCfg& WeaponCfg::instance() {
    static WeaponCfg cfg;
    return cfg;
}

void WeaponCfg::LoadCfg() {
    auto reader = XmlCfgUtil::OpenEssentialReader(kTableName);
    if (!reader) return;
    XmlCfgUtil::ReadItems(*reader, kTableName, [&](int) {
        WeaponCfgItem row;
        row.ParseXml(*reader);
        auto* list = m_cfgs.find(row.avatarId);
        if (!list) {
            m_cfgs.emplace(row.avatarId);
            list = m_cfgs.find(row.avatarId);
        }
        list->push_back(row);
    });
    reader->Close();
}

// Both bounds are inclusive: with rows 1 to 10 and 10 to 50, a multiple of 10 gets the earlier
// row. The pointer goes into the avatar's vector, so a later LoadCfg that appends rows can
// invalidate it.
const WeaponCfgItem* WeaponCfg::GetWeaponCfg(std::int32_t avatarId, std::int32_t betMultiple) const {
    const auto* list = m_cfgs.find(avatarId);
    if (!list) return nullptr;
    for (const auto& row : *list)
        if (row.xnMin <= betMultiple && betMultiple <= row.xnMax) return &row;
    return nullptr;
}

}  // namespace client
