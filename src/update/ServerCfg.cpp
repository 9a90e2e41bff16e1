/*
 * Turns the packaged XML server list into environment records and decides which environment number
 * is in force. Read loads the text, OnReadServerConfComplete parses it, and Initialize fills list_
 * and hands the chosen number to GameServerMgr; all of this happens inside the one Read call. The
 * number comes from the file's default, from a choice kept in GData, or from the fallback 60. The
 * lookups then search list_, so they find nothing until a read has succeeded.
 */
#include "update/ServerCfg.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "foundation/config/GData.h"
#include "foundation/log/GameLogger.h"
#include "update/GameServerMgr.h"

namespace client::QUpdater {

namespace {
// Accepts a whole decimal integer only: "60" gives 60, while "60x", " 60", an empty text and a
// number beyond 32 bits all give none.
std::optional<std::int32_t> ToInt(const std::string& text) {
    std::int32_t n = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (text.empty() || ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return n;
}

// A missing attribute and a malformed one both give none, so callers treat them alike.
std::optional<std::int32_t> IntAttr(pugi::xml_node node, const char* name) {
    pugi::xml_attribute a = node.attribute(name);
    if (!a) return std::nullopt;
    return ToInt(a.value());
}

bool IsKnownEnvi(std::int32_t envi) {
    return envi >= 60 && envi <= 63;
}

ServerConfItem ReadItem(pugi::xml_node node) {
    ServerConfItem item;
    item.ip = node.attribute("ip").value();
    item.port = node.attribute("port").value();
    item.idipUrl = node.attribute("idip_url").value();
    item.showInEditor = IntAttr(node, "show_in_editor").value_or(0) == 1;
    auto platform = IntAttr(node, "platform");
    if (!platform) GameLogger::LogError("platform format error, use qq platform for default.");
    // Platform 0 doubles as the fallback here and as the platform GetDefaultServerCfg asks for, so
    // an item with a bad platform can become the default server.
    item.plaforom = platform.value_or(0);
    return item;
}
}  // namespace

ServerCfg& ServerCfg::instance() {
    static ServerCfg s;
    return s;
}

void ServerCfg::Read(Callback done) {
    // The packaged folder is local: the list is read at once, and the start
    // chain, which reads the application settings next, goes on in the same
    // frame.
    const std::string path = engine::Application::streamingAssetsPath() + "/" + kStoredName;
    std::optional<std::string> text;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // A file of exactly 1048576 bytes is still read. When file_size fails, neither branch runs and
    // text stays none, which OnReadServerConfComplete logs.
    if (!ec && size <= kMaxFileBytes) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        // For an empty file the insertion sets the fail bit on ss, not on in, so text becomes an
        // empty string and is handled later like a missing one.
        if (in && !in.bad()) text = ss.str();
    } else if (!ec) {
        GameLogger::LogError("loadServerCfg error, " + path + " has " + std::to_string(size) +
                             " bytes, more than " + std::to_string(kMaxFileBytes));
    }
    OnReadServerConfComplete(text);
    if (done) done();
}

std::unique_ptr<engine::XmlDocument> ServerCfg::ParseList(const std::string& text) {
    try {
        return engine::XmlDocument::Parse(text, kStoredName);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("loadServerCfg error, ") + e.what());
        return nullptr;
    }
}

// Both failure exits empty the list but never reach SetCurServerEnvi, so the environment in
// GameServerMgr stays as it was.
void ServerCfg::OnReadServerConfComplete(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        GameLogger::Log("loadServerCfg error.");
        list_.clear();
        return;
    }
    std::unique_ptr<engine::XmlDocument> doc = ParseList(*text);
    if (!doc) {
        list_.clear();
        return;
    }
    // The document is freed when this method returns; Initialize copies every value into strings
    // and integers, so list_ keeps nothing that points into it.
    Initialize(doc.get());
}

void ServerCfg::Initialize(const engine::XmlDocument* doc) {
    list_.clear();
    if (!doc) return;
    auto& mgr = GameServerMgr::instance();
    pugi::xml_node root = doc->Doc().child("root");
    std::int32_t chosen = 0;
    if (pugi::xml_node def = root.child("default")) {
        auto d = IntAttr(def, "type");
        if (!d) {
            GameLogger::LogError("loadServerCfg error, default type is not an integer.");
            return;
        }
        const std::string dText = std::to_string(*d);
        chosen = *d;
        std::string cached = GData::Get(GDataType::ServerCfgDefaultValue, dText);
        mgr.cacheSvrDefaultValueChange = false;
        // A changed default overrides the player's stored environment. With "60" cached and 61 in
        // the file, the stored choice is blanked and 61 stays chosen; with "61" cached and "62"
        // stored, 62 is chosen.
        if (cached != dText) {
            mgr.cacheSvrDefaultValueChange = true;
            GData::Set(GDataType::CurServerEnvi, "");
            GameLogger::Log("疑似发生跨服覆盖安装，导致缓存ip和默认ip不一致，cacheServerCfgDefaultValue: " +
                            cached + "defaultEnvi: " + dText);
        }
        GData::Set(GDataType::ServerCfgDefaultValue, dText);
        auto stored = ToInt(GData::Get(GDataType::CurServerEnvi, dText));
        if (stored && !mgr.cacheSvrDefaultValueChange) chosen = *stored;
        // Covers the stored number as well as the file's default: a 64 from either becomes 60.
        if (!IsKnownEnvi(chosen)) chosen = 60;
        GameLogger::Log("default server envi, " + std::to_string(chosen));
    }
    for (pugi::xml_node sc : root.children("server_config")) {
        ServerEnviConf conf;
        auto envi = IntAttr(sc, "type");
        if (!envi) GameLogger::LogError("server type format error.");
        conf.serverEnvi = envi.value_or(0);
        conf.name = sc.attribute("name").value();
        conf.showInEditor = IntAttr(sc, "show_in_editor").value_or(0) == 1;
        conf.group = IntAttr(sc, "group").value_or(0);
        // A missing game_server element yields a null node whose children are an empty range, so
        // the environment is still listed, with no servers.
        for (pugi::xml_node item : sc.child("game_server").children("item"))
            conf.gameServers.push_back(ReadItem(item));
        if (pugi::xml_node up = sc.child("update_server").child("item")) conf.updateServer = ReadItem(up);
        list_.push_back(std::move(conf));
    }
    // Stability matters: environments of equal group keep their file order, and the lookups below
    // return the first match in this order.
    std::stable_sort(list_.begin(), list_.end(),
                     [](const ServerEnviConf& a, const ServerEnviConf& b) { return a.group < b.group; });
    mgr.SetCurServerEnvi(chosen);
    GameLogger::Log("ServerCfg Initialize Done, defaultEnvi:" + std::to_string(chosen));
}

std::optional<ServerConfItem> ServerCfg::GetGameServerCfg(int platform, int envi) const {
    for (const auto& conf : list_) {
        if (conf.serverEnvi != envi) continue;
        for (const auto& item : conf.gameServers)
            if (item.plaforom == platform) return item;
    }
    return std::nullopt;
}

// Not a pure query: when the current environment has no platform 0 server, it switches
// GameServerMgr to 60 and looks there. If that fails too, the caller gets an item with empty
// strings.
ServerConfItem ServerCfg::GetDefaultServerCfg() {
    auto& mgr = GameServerMgr::instance();
    if (auto item = GetGameServerCfg(0, mgr.serverEnvi())) return *item;
    GameLogger::LogError("null == GetDefaultServerCfg(), serverEnvi: " + std::to_string(mgr.serverEnvi()));
    mgr.SetCurServerEnvi(60);
    return GetGameServerCfg(0, 60).value_or(ServerConfItem{});
}

// Stops at the first environment with this number, even if it has no update server, whereas
// GetGameServerCfg goes on to later duplicates.
std::optional<ServerConfItem> ServerCfg::GetUpdateServerCfg(int envi) const {
    for (const auto& conf : list_)
        if (conf.serverEnvi == envi) return conf.updateServer;
    return std::nullopt;
}

// The visitor gets references into list_, so it must copy what it keeps and must not trigger a new
// read during the walk.
void ServerCfg::WalkGameServerCfg(const Visitor& visitor) const {
    if (!visitor) return;
    for (const auto& conf : list_)
        if (!conf.gameServers.empty())
            visitor(conf.serverEnvi, conf.name, conf.showInEditor, conf.gameServers.front());
}

}  // namespace client::QUpdater
