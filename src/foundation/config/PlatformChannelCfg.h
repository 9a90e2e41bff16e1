#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/config/ConfigFile.h"
#include "foundation/config/ConfigItem.h"

namespace client::DEdiro {

// One distribution channel: its names, pictures, package identity and
// switches. Keyed by the decimal text of channel_id.
class PlatformChannelCfgItem : public ConfigItem {
public:
    std::int32_t channel_id = 0;
    std::string name;
    std::string gameIcon;
    std::string gameLogo;
    std::string bundleId;
    std::string keyStore;
    std::string appName;
    std::string loadingBg;
    std::string loginBg;
    std::int32_t showShare = 0;
    std::string id;
    std::string postfix;
    std::string extendedParams;
    std::int32_t section = 0;

    CFG_ITEM_FIELDS(PlatformChannelCfgItem, channel_id, name, gameIcon, gameLogo, bundleId, keyStore, appName,
                    loadingBg, loginBg, showShare, id, postfix, extendedParams, section)

    std::string GetKey() const override { return std::to_string(channel_id); }
    // The postfix is always the channel's short code.
    void OnItemParsed() override { postfix = id; }
};

// The distribution-channel table packed with the client (text resource
// "PlatformChannelCfg": <data path>/PlatformChannelCfg.xml), loaded when the
// core object starts, before any bundle is open.
class PlatformChannelCfg {
public:
    using File = ConfigFile<PlatformChannelCfgItem>;

    static PlatformChannelCfg& instance();

    // Reads the table. A missing or malformed resource is logged and never
    // raised: the rows read before the fault stay.
    void LoadCfg();
    // Builds the table from a text (the resource's content); baseName names
    // it in messages.
    void LoadFromText(const std::string& text, const std::string& baseName = "PlatformChannelCfg");
    bool loaded() const { return static_cast<bool>(m_cfgFile); }

    // Nothing before LoadCfg.
    File::ItemMap* GetAllCfgs();
    // Nothing before LoadCfg; a miss logs "null == ChannelCfg, channelId: " + id.
    const PlatformChannelCfgItem* GetChannelCfg(std::int32_t channelId);
    std::optional<std::string> GetBundleId(std::int32_t channelId);

    // The channel of this build once the application settings are read
    // (ParamMgr, a layer above, sets it at start); none before, or unset.
    static std::function<std::optional<std::int32_t>()> currentChannel;

    // The short code of the channel's row; "wc" (logged) without a row.
    static std::string ChannelName(std::int32_t channelId);
    // Of the current channel: its postfix, "0000" without a row.
    static std::string GetChannelPostfix();
    // Whether the current channel's row has showShare == 1.
    static bool CheckShareSwitchOpen();

    // Back to "not loaded" (tests).
    void Reset() { m_cfgFile.reset(); }

    std::unique_ptr<File> m_cfgFile;

private:
    PlatformChannelCfg() = default;
};

}  // namespace client::DEdiro
