/*
 * Builds fixed message trees from plain arithmetic on the loop index, without random numbers or a
 * clock, so each call returns a new tree with the same content. That keeps encoded bytes and
 * measured sizes repeatable. Changing a value, a kind or a loop bound changes what any byte
 * comparison based on these messages sees.
 */
#pragma once

// The three messages the sproto benchmark measures and the codec's wire
// tests check byte for byte, with the values a full table sends: 30 victims
// of one net (kind, guid, position), 20 spawned fish (kind, guid, path id,
// group size, bonus) and a login response with the account's texts.
#include "net/sproto/SpObject.h"

namespace client::sample {

// Kinds run through 101 to 140 in steps of 7, so they do not repeat within 30 victims. The
// coordinates cross zero on the way: x goes from -54000 to 50719 and y from 21000 down to -22993,
// which brings both signs into the message.
inline SpObjectPtr FishNetMessage() {
    auto victims = SpObject::NewArray(30);
    for (int i = 0; i < 30; ++i) {
        victims->Append(SpObject::Table(
            {"type", 101 + (i * 7) % 40, "tag_id", 1048576 + i * 131, "pos",
             SpObject::Table({"x", -54000 + i * 3611, "y", 21000 - i * 1517, "z", (i % 4) * 250})}));
    }
    // The count is a literal and not taken from the array, so it has to change together with the
    // loop bound above.
    return SpObject::Table({"net_type", 1, "victims", victims, "factor", 100, "frozen", 0, "is_combo_net", 0,
                            "violent", false, "count", 30, "fire_enhance", false, "fire_id",
                            SpObject::Array({8123401, 8123402, 8123403})});
}

inline SpObjectPtr SpawnFishClassicMessage() {
    auto fishs = SpObject::NewArray(20);
    for (int i = 0; i < 20; ++i) {
        // Kinds start again at 101 when i is 17, group sizes cycle through 1, 2 and 3, and every
        // fifth fish from the first has a bonus of 50. The others carry an explicit 0, so the key
        // is present in all rows.
        fishs->Append(SpObject::Table({"type", 101 + i % 17, "tag_id", 2000000 + i, "path_id", 4000 + i * 13,
                                       "quantity", 1 + i % 3, "fixed_bonus", i % 5 == 0 ? 50 : 0}));
    }
    return SpObject::Table({"fishs", fishs});
}

inline SpObjectPtr LoginResponseMessage() {
    // The quotes decide the node kind: uid, gender and pic are digits held as texts, while
    // member_id and guild_id are Int nodes. Dropping or adding quotes would change the encoding.
    auto account = SpObject::Table({"uid",       "10000482913",
                                    "nickname",  "fisher_king_77",
                                    "gender",    "1",
                                    "is_vip",    1,
                                    "is_svip",   0,
                                    "xg_alias",  "alias_10000482913",
                                    "member_id", 77,
                                    "guild_id",  120034,
                                    "url_pic",   "https://img.example/head/10000482913.png",
                                    "openid",    "oXy12AbCdEfGhIjKlMnOpQrStUv",
                                    "picbg",     3,
                                    "pic",       "12"});
    // Keys and values alternate in one flat list, so add or remove them in pairs; a list that does
    // not close its last pair is refused. The account table is nested as a single value.
    return SpObject::Table({"errorCode",
                            0,
                            "accountInfo",
                            account,
                            "errorMsg",
                            "",
                            "now",
                            1767052800,
                            "attach_msg",
                            "{\"notice\":1,\"mail\":3}",
                            "update_bonus",
                            "",
                            "update_text",
                            "",
                            "authen_cooldown",
                            0,
                            "is_authen",
                            1,
                            "anti_max_online",
                            0,
                            "anti_rest_time",
                            0,
                            "srv_type",
                            "kv",
                            "lianxu_login_day",
                            3,
                            "mi_md5",
                            "d41d8cd98f00b204e9800998ecf8427e",
                            "review_state",
                            0});
}

}  // namespace client::sample
