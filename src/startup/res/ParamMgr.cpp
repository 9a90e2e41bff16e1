#include "startup/res/ParamMgr.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Settings.h"
#include "engine/runtime/CompositeFormat.h"
#include "engine/runtime/JsonReader.h"
#include "foundation/config/GData.h"
#include "foundation/config/PlatformChannelCfg.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ResourceManager.h"

namespace client {

namespace {

constexpr const char* kSettingsFile = "AppParamSetting.txt";

// A whole decimal int32 (optional sign); blanks around it only when allowed.
std::optional<std::int32_t> ParseDecimal(std::string_view text, bool trimBlanks) {
    if (trimBlanks) {
        auto b = text.find_first_not_of(" \t\r\n");
        if (b == std::string_view::npos) return std::nullopt;
        auto e = text.find_last_not_of(" \t\r\n");
        text = text.substr(b, e - b + 1);
    }
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t v = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

std::string Decimal(AppChannel c) {
    return std::to_string(static_cast<std::int32_t>(c));
}

}  // namespace

std::string ToString(AppChannel channel) {
    switch (channel) {
        case AppChannel::Official:
            return "Official";
        case AppChannel::Facebook:
            return "Facebook";
    }
    return Decimal(channel);
}

std::shared_ptr<AppParam> ParamMgr::param;
WReader* ParamMgr::reader = nullptr;
std::function<std::string()> ParamMgr::channelMsgSource;
std::function<bool()> ParamMgr::serverDefaultChanged;
std::function<bool()> GameDef::isTestServer;
std::function<std::int32_t()> GameDef::memberId;

std::string AppParam::channelName() const {
    return DEdiro::PlatformChannelCfg::ChannelName(static_cast<std::int32_t>(channel));
}

std::optional<std::string> AppParam::extendedParams() {
    if (!ParamMgr::param) return std::nullopt;
    const auto* cfg = DEdiro::PlatformChannelCfg::instance().GetChannelCfg(
        static_cast<std::int32_t>(ParamMgr::param->channel));
    if (!cfg) return std::nullopt;
    return cfg->extendedParams;
}

bool AppParam::UseSection() {
    GameLogger::Log(std::string("ParamMgr.UseSection(): ") + "True");
    return true;
}

AppParam AppParam::FromJson(const std::string& text) {
    std::string why;
    auto j = engine::JsonReader::Parse(text, "ParamMgr", &why);
    if (j.is_discarded()) throw std::runtime_error(why);
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "the settings are no JSON object", &j);
    AppParam p;
    if (j.contains("channel")) {
        auto channel = engine::JsonReader::ToInteger<std::int32_t>(j.at("channel"));
        if (!channel)
            throw std::runtime_error(
                "\"channel\" must be a whole number from -2147483648 to 2147483647, got " +
                j.at("channel").dump());
        p.channel = static_cast<AppChannel>(*channel);
    }
    if (j.contains("identifier")) p.identifier = j.at("identifier").get<std::string>();
    return p;
}

std::string AppParam::ToJson() const {
    nlohmann::json j;
    j["channel"] = static_cast<std::int32_t>(channel);
    j["identifier"] = identifier;
    return j.dump(2);
}

std::string AppParam::ToString() const {
    return "AppParam============\nchannel: " + client::ToString(channel) + "\nidentifier: " + identifier +
           "\n";
}

std::string ParamMgr::path() {
    return ResPathUtil::GetStreamingAssetsUrl(AssetBundleMgr::GetStreamFileName(kSettingsFile));
}

void ParamMgr::ReadFile(std::function<void()> done) {
    if (param) {
        if (done) done();
        return;
    }
    // The file is read at once, as the server list before it: the packaged
    // folder is local, and the start chain goes on in the same frame.
    const std::string file = path();
    std::ifstream in(file, std::ios::binary);
    std::ostringstream ss;
    if (in) ss << in.rdbuf();
    if (!in || in.bad()) {
        GameLogger::LogError("ParamMgr.ReadFile: the settings file cannot be read, url: " + file +
                             "; the start stops here");
        return;
    }
    if (!ApplySettingsText(ss.str())) return;
    if (done) done();
}

bool ParamMgr::ApplySettingsText(const std::string& text) {
    if (param) return true;
    try {
        param = std::make_shared<AppParam>(AppParam::FromJson(text));
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("ParamMgr.ReadFile: the settings file is not valid: ") + e.what() +
                             "; the start stops here");
        return false;
    }
    const std::string msg = channelMsgSource ? channelMsgSource() : std::string();
    if (!msg.empty()) {
        auto c = ParseDecimal(msg, false);
        if (!c) {
            GameLogger::LogError("ParamMgr.ReadFile: the SDK channel message is not a decimal number: \"" +
                                 msg + "\"; the start stops here");
            return false;
        }
        param->channel = static_cast<AppChannel>(*c);
    }
    AdjustChannel();
    GameLogger::Log(param->ToString());
    return true;
}

void ParamMgr::AdjustChannel() {
    if (!param) return;
    GameLogger::Log("执行AdjustChannel, m_param.channel:" + ToString(param->channel));
    const std::string cached = GData::Get(GDataType::ChannelSign, "-1");
    GameLogger::Log("cacheChannelStr: " + cached);
    const std::string channelText = Decimal(param->channel);
    if (cached != "-1") {
        auto cachedInt = ParseDecimal(cached, true);
        if (!cachedInt || *cachedInt == static_cast<std::int32_t>(param->channel)) return;
        GameLogger::Log("很可能是覆盖安装, 渠道号发生了变化, cacheChannelInt: " + std::to_string(*cachedInt) +
                        ", m_param.channel: " + ToString(param->channel));
        const long long diff =
            std::llabs(static_cast<long long>(*cachedInt) - static_cast<long long>(param->channel));
        const bool crossServer = cached.front() != channelText.front() ||
                                 (serverDefaultChanged && serverDefaultChanged()) || diff >= 150;
        if (crossServer) {
            GData::Set(GDataType::ChannelSign, channelText);
            GameLogger::Log(
                "渠道号首位发生变化，或渠道号相差跨度较大，疑似跨服覆盖安装，渠道号严格以m_param."
                "channel为准，从新缓存");
        } else {
            param->channel = static_cast<AppChannel>(*cachedInt);
            GameLogger::Log("认为没有跨服, 以缓存的渠道号为准");
        }
    } else {
        GData::Set(GDataType::ChannelSign, channelText);
    }
    GData::Set(GDataType::CurServerEnvi, "");
}

bool ParamMgr::SafeFile() {
    const std::string text = (param ? *param : AppParam()).ToJson();
    std::ofstream out(path(), std::ios::binary | std::ios::trunc);
    if (!out) {
        GameLogger::LogError("ParamMgr.SafeFile: cannot open " + path());
        return false;
    }
    out << text;
    out.close();
    if (!out) {
        GameLogger::LogError("ParamMgr.SafeFile: cannot write " + path());
        return false;
    }
    return true;
}

std::string GameDef::s_VivoAppUrl() {
    return engine::Settings::GetString("gamedef.vivo_app_url", "");
}

std::string GameDef::s_offiicialUrl() {
    const std::string host = engine::Settings::GetString("gamedef.callback_host", "");
    const char* env = isTestServer && isTestServer() ? "dev" : "prd";
    const std::int32_t channel = ParamMgr::param ? static_cast<std::int32_t>(ParamMgr::param->channel) : 1001;
    return "http://" + host + "/nerio-web/wechat/register?env=" + env +
           "&memberid=" + std::to_string(memberId ? memberId() : 0) +
           "&channel=" + ToString(static_cast<AppChannel>(channel));
}

std::string GameDef::s_officialRealUrl() {
    const std::string host = engine::Settings::GetString("gamedef.promote_host", "");
    const std::int32_t channel = ParamMgr::param ? static_cast<std::int32_t>(ParamMgr::param->channel) : 1001;
    return "http://" + host + "/nerio-web/promote3?channel=" + std::to_string(channel);
}

}  // namespace client
