#pragma once

#include <string>
#include <string_view>

namespace client {

// Protocols whose requests are never kept for sending again after a
// reconnect: a fixed list and names added at run time.
class NoResendProtoList {
public:
    static bool Contains(std::string_view name);
    static void Add(const std::string& name);
};

}  // namespace client
