/*
 * Loads the channel table from an XML file under the data path and answers lookups by channel id.
 * LoadCfg reads the file and hands its text to LoadFromText, which fills m_cfgFile; until that has
 * happened, lookups find nothing. The static queries go through instance() and turn a miss into a
 * fallback value. Those about the current channel first ask the currentChannel callback, so it has
 * to be set before they can give a real answer.
 */
#include "foundation/config/PlatformChannelCfg.h"

#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "foundation/log/GameLogger.h"

namespace client::DEdiro {

namespace {
constexpr const char* kResourceName = "PlatformChannelCfg";
}

PlatformChannelCfg& PlatformChannelCfg::instance() {
    static PlatformChannelCfg s;
    return s;
}

void PlatformChannelCfg::LoadCfg() {
    const std::string path = engine::Application::dataPath() + "/" + kResourceName + ".xml";
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    if (in) ss << in.rdbuf();
    if (!in || in.bad()) {
        // The start goes on without channel rows: every lookup then misses.
        GameLogger::LogError(std::string("Config table ") + kResourceName + ": cannot read " + path);
        return;
    }
    LoadFromText(ss.str(), kResourceName);
}

// The parsed document lives only while File is being built, so File has to take its own copies of
// the row data. If the second attempt throws as well, the assignment never happens and m_cfgFile
// keeps what it held before the call.
void PlatformChannelCfg::LoadFromText(const std::string& text, const std::string& baseName) {
    try {
        auto doc = engine::XmlDocument::Parse(text, baseName);
        m_cfgFile = std::make_unique<File>(doc.get());
        return;
    } catch (const std::exception& e) {
        GameLogger::LogError("Config table " + baseName + ": not well-formed XML: " + e.what() +
                             "; the rows before the fault are kept");
    }
    // pugixml keeps the nodes it read before the fault: take those rows.
    try {
        engine::XmlDocument partial;
        partial.Doc().load_string(text.c_str(), engine::XmlDocument::kParseOptions);
        m_cfgFile = std::make_unique<File>(&partial);
    } catch (const std::exception& e) {
        GameLogger::LogError("Config table " + baseName + ": " + e.what());
    }
}

PlatformChannelCfg::File::ItemMap* PlatformChannelCfg::GetAllCfgs() {
    return m_cfgFile ? &m_cfgFile->GetAllItems() : nullptr;
}

const PlatformChannelCfgItem* PlatformChannelCfg::GetChannelCfg(std::int32_t channelId) {
    if (!m_cfgFile) return nullptr;
    // The key has to match GetKey, which is the decimal text of the id: channel 12 is looked up as
    // "12".
    const auto* item = m_cfgFile->GetItem(std::to_string(channelId));
    if (!item) GameLogger::LogError("null == ChannelCfg, channelId: " + std::to_string(channelId));
    return item;
}

std::optional<std::string> PlatformChannelCfg::GetBundleId(std::int32_t channelId) {
    const auto* item = GetChannelCfg(channelId);
    if (!item) return std::nullopt;
    return item->bundleId;
}

std::function<std::optional<std::int32_t>()> PlatformChannelCfg::currentChannel;

namespace {
std::optional<std::int32_t> CurrentChannel() {
    // Calling an empty std::function throws std::bad_function_call, so an unset callback is
    // answered with nullopt instead.
    return PlatformChannelCfg::currentChannel ? PlatformChannelCfg::currentChannel() : std::nullopt;
}
}  // namespace

std::string PlatformChannelCfg::ChannelName(std::int32_t channelId) {
    // With a loaded table a miss leaves two log lines, one from GetChannelCfg and one from here;
    // before loading, GetChannelCfg returns null without logging.
    const auto* cfg = instance().GetChannelCfg(channelId);
    if (!cfg) {
        GameLogger::LogError("channelName get Error, null == cfg, channel: " + std::to_string(channelId));
        return "wc";
    }
    return cfg->id;
}

std::string PlatformChannelCfg::GetChannelPostfix() {
    auto channel = CurrentChannel();
    if (!channel) return "0000";
    const auto* item = instance().GetChannelCfg(*channel);
    return item ? item->postfix : "0000";
}

bool PlatformChannelCfg::CheckShareSwitchOpen() {
    auto channel = CurrentChannel();
    if (!channel) return false;
    const auto* item = instance().GetChannelCfg(*channel);
    return item && item->showShare == 1;
}

}  // namespace client::DEdiro
