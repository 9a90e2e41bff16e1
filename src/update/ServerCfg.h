#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "update/ServerConfItem.h"

namespace client::QUpdater {

// The packaged server list. Main thread only.
class ServerCfg {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kFileName = "serverconfig.xml";
    static constexpr const char* kStoredName = "sv_cfg.xml";

    static ServerCfg& instance();

    // Reads the list from the streaming-assets folder and sets the
    // environment in force; always invokes done afterwards.
    void Read(Callback done);
    void OnReadServerConfComplete(const std::optional<std::string>& text);
    // Builds the list from a parsed document (none gives an empty list).
    void Initialize(const engine::XmlDocument* doc);

    std::optional<ServerConfItem> GetGameServerCfg(int platform, int envi) const;
    ServerConfItem GetDefaultServerCfg();
    std::vector<ServerEnviConf> GetGameServerCfgList() const { return list_; }
    std::optional<ServerConfItem> GetUpdateServerCfg(int envi) const;

private:
    std::vector<ServerEnviConf> list_;
};

}  // namespace client::QUpdater
