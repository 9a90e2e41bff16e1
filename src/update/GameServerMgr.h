#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace client::QUpdater {

// The server environment in force and the game server it names.
class GameServerMgr {
public:
    static GameServerMgr& instance();

    std::int32_t serverEnvi() const { return serverEnvi_; }
    void SetCurServerEnvi(std::int32_t envi) { serverEnvi_ = envi; }
    // True for every environment but production (60).
    bool IsTestServer() const { return serverEnvi_ != 60; }

    // Of the platform-0 game server of the environment in force; none without one.
    std::optional<std::string> currentIP() const;
    std::optional<std::string> currentPort() const;
    std::optional<std::string> curIdipUrl() const;

    // True when this start found the list's default environment changed
    // since the previous start.
    bool cacheSvrDefaultValueChange = false;

private:
    std::int32_t serverEnvi_ = 0;
};

}  // namespace client::QUpdater
