/*
 * Binds the ranking manager, its row types and the RankType enum to Lua. Scripts reach the single
 * manager through the "ins" property and can feed it server messages as well as read its lists.
 */
#include "engine/script/LuaBinder.h"
#include "engine/script/LuaState.h"
#include "ui/screens/GameRankMgr.h"

namespace client {

void RegisterGameRankMgrLua(engine::LuaState& state) {
    engine::LuaEnum<RankType>(state, "RankType")
        .Value("gold", RankType::gold)
        .Value("arcadeScore", RankType::arcadeScore)
        .Value("BuildExtent", RankType::BuildExtent);
    using U = Celebrity_rank_user_info;
    engine::LuaClass<U>(state, "Celebrity_rank_user_info")
        .Property("openid", &U::openid)
        .Property("pic", &U::pic)
        .Property("nickname", &U::nickname)
        .Property("is_vip", &U::is_vip)
        .Property("is_svip", &U::is_svip)
        .Property("noble_level", &U::noble_level)
        .Property("picbg", &U::picbg)
        .Property("gender", &U::gender);
    using R = Celebrity_rank;
    engine::LuaClass<R>(state, "Celebrity_rank")
        .Property("userInfo", &R::userInfo)
        .Property("rank", &R::rank)
        .Property("score", &R::score)
        .Property("scoreTypeSp", &R::scoreTypeSp)
        .Property("type", &R::type);
    using M = GameRankMgr;
    // Hands out a pointer to the static instance, so scripts and C++ work on the same cache.
    engine::LuaClass<M>(state, "GameRankMgr")
        .StaticProperty("ins", [] { return &M::ins(); })
        .Method("RankEventRegist", &M::RankEventRegist)
        .Method("RankEventUnRegist", &M::RankEventUnRegist)
        .Method("updateRichRank", &M::updateRichRank)
        .Method("updateCityBuildRank", &M::updateCityBuildRank)
        .Method("GetRankData",
                [](M& m, RankType type) -> std::optional<RankRows> {
                    // Reading may send a request, as in C++. No list becomes an empty optional,
                    // which stays distinct from a finished list with no rows.
                    auto rows = m.GetRankData(type);
                    if (!rows) return std::nullopt;
                    // Copies the vector of pointers; the row objects are still those of the cache.
                    return *rows;
                })
        .Method("onServerRequest", &M::onServerRequest)
        .Method("onServerRespons", &M::onServerRespons);
}

}  // namespace client
