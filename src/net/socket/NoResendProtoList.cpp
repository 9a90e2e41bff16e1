/*
 * Answers whether a protocol name is on the no-resend list by searching a compiled-in array and
 * then a vector filled at run time. The mutex covers only the vector, since the array never
 * changes.
 */
#include "net/socket/NoResendProtoList.h"

#include <array>
#include <mutex>
#include <vector>

namespace client {
namespace {

// The size is part of the type: a new name needs the 28 raised, or the array does not compile.
constexpr std::array<std::string_view, 28> kFixed = {
    "network_latency",
    "heartbeat",
    "login_openid2",
    "fire",
    "fish_net",
    "fc_req_room_coin",
    "teamplay_create_team",
    "teamplay_join_team",
    "teamplay_dismiss_team",
    "teamplay_leave_team",
    "teamplay_fast_join_team",
    "teamplay_get_team_list",
    "teamplay_enter_the_hall",
    "teamplay_leave_the_hall",
    "teamplay_set_ready",
    "teamplay_start_game",
    "teamplay_kick_member",
    "teamplay_join_team_quick",
    "teamplay_get_user_data",
    "teamplay_invite_user",
    "teamplay_buy_skill",
    "teamplay_invite_strangers",
    "teamplay_reconnect",
    "teamplay_leave_unfinish_team",
    "teamplay_start_matching",
    "teamplay_end_matching",
    "teamplay_get_modeconfig",
    "get_freeflow_info",
};

// Read by the heartbeat thread's sends as well.
std::mutex s_mutex;
std::vector<std::string> s_added;

}  // namespace

// Names must match exactly, including case. A fixed name is found without taking the lock.
bool NoResendProtoList::Contains(std::string_view name) {
    for (auto n : kFixed)
        if (n == name) return true;
    std::lock_guard<std::mutex> lock(s_mutex);
    for (auto& n : s_added)
        if (n == name) return true;
    return false;
}

void NoResendProtoList::Add(const std::string& name) {
    std::lock_guard<std::mutex> lock(s_mutex);
    // Duplicates are not filtered; they lengthen the search but do not change its answer. There is
    // no removal, so a name stays for the life of the process.
    s_added.push_back(name);
}

}  // namespace client
