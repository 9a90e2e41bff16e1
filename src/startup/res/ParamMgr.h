#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace client {

class WReader;

// Distribution channels; any other number is a valid channel too.
enum class AppChannel : std::int32_t { Official = 1001, Facebook = 30001 };

// "Official" / "Facebook" for the named members, the decimal number otherwise.
std::string ToString(AppChannel channel);

// The application settings of this build.
struct AppParam {
    AppChannel channel = AppChannel::Official;
    std::string identifier;

    // The channel's short code from the channel table; "wc" (logged) while
    // the table has no row for the channel.
    std::string channelName() const;
    // The extra parameters of the current channel's row; none without a row.
    static std::optional<std::string> extendedParams();
    static bool UseSection();

    // Missing keys keep their defaults; throws nlohmann::json errors for a
    // text that is no JSON object or has a key of the wrong type.
    static AppParam FromJson(const std::string& text);
    std::string ToJson() const;
    // Three lines: a header, the channel as text and the identifier.
    std::string ToString() const;
};

// Reads the application settings once per process.
class ParamMgr {
public:
    // None until the settings have been read.
    static std::shared_ptr<AppParam> param;
    // The streaming reader of the last read, if any.
    static WReader* reader;

    // Where the platform SDK's channel message comes from: the SDK bridge,
    // a layer above, sets it at start (tests put their own); unset, there is
    // no message.
    static std::function<std::string()> channelMsgSource;
    // Whether the server list read before the settings found another
    // default environment than the one remembered (the hot update sets it).
    static std::function<bool()> serverDefaultChanged;

    // The streaming-assets folder joined with the stored settings file name.
    static std::string path();

    // Reads the settings once; done (may be missing) runs when they are in
    // place. When the file cannot be read or the SDK's channel is no decimal
    // number, an error is logged and done is not run.
    static void ReadFile(std::function<void()> done);
    // Writes the current (or default) parameters as JSON to path(); false
    // (logged) when the file cannot be written.
    static bool SafeFile();
    // Reconciles param->channel with the channel remembered from earlier
    // runs (stored preference ChannelSign). Needs param.
    static void AdjustChannel();

    // Applies the file's text: parse, SDK channel, AdjustChannel, log. False
    // (logged) when the step cannot be completed; param stays as far as it got.
    static bool ApplySettingsText(const std::string& text);
};

// Game-wide constants read by the scripts, and two official web pages.
class GameDef {
public:
    static constexpr int APP_PLATFORM = 1;
    static constexpr bool USE_RESOURCES_LOAD = true;
    static constexpr int StandardScreenWidth = 1280;
    static constexpr int StandardScreenHeight = 720;
    static constexpr int LAYER_NGUI = 8;
    static constexpr int LAYER_GUN = 16;
    static constexpr int REFERENCE_Z = 2;
    static constexpr int MONSTER_PLAY_Z = 10;
    static constexpr int LAYER_HORSE_LAMP = 19;
    static constexpr int LAYER_FISHRUN_FISHES = 22;
    static constexpr int PANEL_ID_LOGIN_PANEL = 1;
    static constexpr int PANEL_ID_GAME_PLAZA = 2;
    static constexpr int PANEL_ID_CLASSIC_MAIN_PANEL = 5;
    static constexpr int PANEL_ID_CLASSIC_LIST_PANEL = 6;
    static constexpr int PIRATE_SMALLGAME_ENTRENCE_PANEL = 280;
    static constexpr int PANLE_ID_AR_MAIN_PANEL = 50;
    static constexpr int FACEBOOK_ATLAS = 178;
    static constexpr int NORMAL_FONT = 179;
    static constexpr int PANEL_ID_ZORVANESESCUE_MAIN_PANEL = 70;
    static constexpr int PANEL_ID_ZORVANESESCUE_FRIENDLIST_PANEL = 71;
    static constexpr int PANEL_ID_ZORVANESESCUE_FRIENDIVITE_PANEL = 72;
    static constexpr int PANEL_ID_ZORVANESESCUE_SMALLGAMES_PANEL = 79;

    // What s_offiicialUrl reads from the layers above: the server
    // environment (hot update) and the local player's member id (combat).
    // Unset, the environment counts as production and the id as 0.
    static std::function<bool()> isTestServer;
    static std::function<std::int32_t()> memberId;

    // Settings "gamedef.vivo_app_url", "gamedef.callback_host",
    // "gamedef.promote_host".
    static std::string s_VivoAppUrl();
    // callback host + "/nerio-web/wechat/register?env=dev|prd&memberid=M&channel=<AppChannel text>"
    static std::string s_offiicialUrl();
    // promote host + "/nerio-web/promote3?channel=<decimal channel>"
    static std::string s_officialRealUrl();
};

}  // namespace client
