#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace client::QUpdater {

// What the update server says this server is, for the sensitive-content
// switch and the scripts.
enum class ServerType : std::int32_t {
    Official = 0,
    IOSAppStorePreview = 1,
    IOSAppStoreOfficial = 2,
    LianYun = 3,
    Guest = 4,
    PrivateServer = 5,
    DTZFServer = 6,
    MorvaneServer = 7,
    KzfServewr = 8,
};

// The member's name; a number outside the enumeration as its decimal digits.
std::string ServerTypeName(ServerType type);

// The server environment in force, the game server it names, and the
// server type the update server announced. Main thread only.
class GameServerMgr {
public:
    static GameServerMgr& instance();

    std::int32_t serverEnvi() const { return serverEnvi_; }
    // Sets the environment in force, nothing more.
    void SetCurServerEnvi(std::int32_t envi) { serverEnvi_ = envi; }
    // True for every environment but production (60).
    bool IsTestServer() const { return serverEnvi_ != 60; }

    // Of the platform-0 game server of the environment in force; none without one.
    std::optional<std::string> currentIP() const;
    std::optional<std::string> currentPort() const;
    std::optional<std::string> curIdipUrl() const;

    // Keeps srvType as serverTypeStr and maps it to serverType: "iosview",
    // "guest", "lianyun", "lianyun_pre", "zf", "mrv" and "kzf" name their
    // types; "kv", any other text or none take the number stored under
    // ServerType (default 0).
    void SetServerType(const std::optional<std::string>& srvType);
    ServerType serverType() const { return serverType_; }
    const std::string& serverTypeStr() const { return serverTypeStr_; }

    // True when this start found the list's default environment changed
    // since the previous start.
    bool cacheSvrDefaultValueChange = false;

private:
    std::int32_t serverEnvi_ = 0;
    ServerType serverType_ = ServerType::Official;
    std::string serverTypeStr_;
};

}  // namespace client::QUpdater
