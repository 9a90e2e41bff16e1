#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace client::QUpdater {

// One server of the server list.
struct ServerConfItem {
    std::string ip;
    std::string port;
    std::int32_t plaforom = 0;
    std::string idipUrl;
    bool showInEditor = false;
};

// One server environment of the list.
struct ServerEnviConf {
    std::int32_t serverEnvi = 0;
    std::string name;
    bool showInEditor = false;
    std::int32_t group = 0;
    std::vector<ServerConfItem> gameServers;
    std::optional<ServerConfItem> updateServer;
};

// Environment numbers; 60 is production and the fallback.
enum class ServerEnvi : std::int32_t {
    Facebook_Prd = 60,
    Facebook_Dev = 61,
    Facebook_NeiWang = 62,
    Facebook_Qa = 63
};

}  // namespace client::QUpdater
