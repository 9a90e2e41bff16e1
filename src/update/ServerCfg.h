#pragma once

#include <cstdint>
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
    // (serverEnvi, name, showInEditor, the environment's first game server).
    using Visitor = std::function<void(std::int32_t, const std::string&, bool, const ServerConfItem&)>;

    static constexpr const char* kFileName = "serverconfig.xml";
    static constexpr const char* kStoredName = "sv_cfg.xml";

    static ServerCfg& instance();

    // Largest list read; a bigger file counts as unreadable.
    static constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

    // Reads the list from the streaming-assets folder and sets the
    // environment in force; invokes done afterwards, also when the list
    // could not be read.
    void Read(Callback done);
    // The read's end: none or an empty text leaves the list empty.
    void OnReadServerConfComplete(const std::optional<std::string>& text);
    // Builds the list from a parsed document (none gives an empty list).
    void Initialize(const engine::XmlDocument* doc);

    std::optional<ServerConfItem> GetGameServerCfg(int platform, int envi) const;
    ServerConfItem GetDefaultServerCfg();
    std::vector<ServerEnviConf> GetGameServerCfgList() const { return list_; }
    std::optional<ServerConfItem> GetUpdateServerCfg(int envi) const;
    // Each environment with at least one game server, in list order.
    void WalkGameServerCfg(const Visitor& visitor) const;

private:
    // The list text to a document; none, logged, when it is not well-formed.
    static std::unique_ptr<engine::XmlDocument> ParseList(const std::string& text);

    std::vector<ServerEnviConf> list_;
};

}  // namespace client::QUpdater
