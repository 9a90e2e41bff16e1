/*
 * Checks protocol names against a fixed list and records the count and the last name that matched;
 * the payload is not read.
 */
#include "ui/RankMgr.h"

namespace client {

RankMgr& RankMgr::instance() {
    static RankMgr s;
    return s;
}

bool RankMgr::IsRankProto(std::string_view name) {
    static constexpr std::string_view kRankProtos[] = {
        "get_gold_rank",         "get_city_star_rank",     "gold_rank_partial",
        "gold_rank_partial_end", "city_star_rank_partial", "city_star_rank_partial_end"};
    // Whole names are compared, so "gold_rank_partial_begin" does not pass through
    // "gold_rank_partial".
    for (auto p : kRankProtos)
        if (p == name) return true;
    return false;
}

bool RankMgr::OnRankMsg(const std::string& protoName, const SpObjectPtr&) {
    if (!IsRankProto(protoName)) return false;
    ++rankMessages_;
    lastRankProto_ = protoName;
    return true;
}

}  // namespace client
