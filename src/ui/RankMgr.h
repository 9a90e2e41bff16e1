#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/sproto/SpObject.h"

namespace client {

// The rankings' side of the game connection. It acts only on the rank
// protocols; the rankings' panels and their data are not built yet, so it
// only counts the rank messages it has been given.
class RankMgr {
public:
    static RankMgr& instance();

    // Whether the protocol is one the rankings act on ("gold_rank_partial_begin"
    // and "city_star_rank_partial_begin" are not).
    static bool IsRankProto(std::string_view protoName);
    // True when the message was a rank message.
    bool OnRankMsg(const std::string& protoName, const SpObjectPtr& value);

    std::int64_t rankMessages() const { return rankMessages_; }
    const std::string& lastRankProto() const { return lastRankProto_; }

private:
    RankMgr() = default;
    std::int64_t rankMessages_ = 0;
    std::string lastRankProto_;
};

}  // namespace client
