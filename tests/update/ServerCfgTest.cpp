/*
 * Checks how the server list in sv_cfg.xml is read, which environment comes into force, and how
 * C++ and Lua code look servers up. Most tests write the file into a temporary streaming folder
 * and call Read, which fills the ServerCfg singleton and settles the environment in GameServerMgr
 * from the file's default and the values in Prefs. These objects outlive a single test, so the
 * fixture resets the list and Prefs around each one. One test leaves the file aside and feeds
 * SetServerType with the words of an update reply.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/script/LuaState.h"
#include "foundation/config/GData.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "update/GameServerMgr.h"
#include "update/ServerCfg.h"
#include "update/UpdateRegistration.h"

using client::GData;
using client::GDataType;
using client::QUpdater::GameServerMgr;
using client::QUpdater::ServerCfg;
using client::QUpdater::ServerType;

namespace {
// def goes only into the default element and need not be one of the three environments, which is
// how a row tests an unknown default. The entries stand as 61, 60, 62 with groups 2, 1, 3, so file
// order and group order give different results. Only 61 has update servers, and 62 has no
// idip_url.
std::string List(int def) {
    return "<root><default type=\"" + std::to_string(def) +
           "\"/><misc/>"
           "<server_config type=\"61\" name=\"dev\" group=\"2\"><game_server>"
           "<item ip=\"10.0.0.1\" port=\"9001\" idip_url=\"http://dev/idip\" platform=\"0\"/></game_server>"
           "<update_server><item ip=\"10.0.0.9\" port=\"7000\" platform=\"0\"/>"
           "<item ip=\"10.0.0.8\" port=\"7001\" platform=\"0\"/></update_server></server_config>"
           "<server_config type=\"60\" name=\"prd\" group=\"1\"><game_server>"
           "<item ip=\"1.1.1.1\" port=\"9000\" idip_url=\"http://prd/idip\" platform=\"0\"/></game_server>"
           "</server_config>"
           "<server_config type=\"62\" name=\"inner\" group=\"3\"><game_server>"
           "<item ip=\"2.2.2.2\" port=\"9002\" platform=\"0\"/></game_server></server_config>"
           "</root>";
}

struct ServerFixture : ::testing::Test {
    testsupport::TempDir streaming, persistent;
    testsupport::LogCapture logs;
    // Both paths are set before Prefs are reloaded, so that the reload works on this test's
    // folders.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(persistent.str());
        engine::Application::SetStreamingAssetsPath(streaming.str());
        engine::Prefs::Reload();
    }
    void TearDown() override {
        // The singleton would otherwise carry this test's list into the next one. Application is
        // reset before Prefs are reloaded, so the reload does not go back to this test's folder.
        ServerCfg::instance().Initialize(nullptr);
        engine::Application::Reset();
        engine::Prefs::Reload();
    }
    // Counts the calls made by the time Read returns. The lambda holds a reference to a local, so
    // this works only while Read calls back before it returns.
    int ReadOnce() {
        int calls = 0;
        ServerCfg::instance().Read([&] { ++calls; });
        return calls;
    }
};
}  // namespace

TEST_F(ServerFixture, MissingOrBrokenListIsLoggedAndStillCallsBack) {
    // There is no file in the new streaming folder yet. Read must still call back exactly once, or
    // a caller waiting for it would not go on.
    EXPECT_EQ(ReadOnce(), 1);
    EXPECT_TRUE(logs.Contains("loadServerCfg error."));
    EXPECT_TRUE(ServerCfg::instance().GetGameServerCfgList().empty());
    streaming.Write("sv_cfg.xml", "<root><unclosed>");
    EXPECT_EQ(ReadOnce(), 1);
    // Well-formed XML this time, but the default type is no number and there are no servers.
    streaming.Write("sv_cfg.xml", "<root><default type=\"x\"/></root>");
    EXPECT_EQ(ReadOnce(), 1);
    EXPECT_TRUE(ServerCfg::instance().GetGameServerCfgList().empty());
    // Every lookup then misses, and the default falls back to production.
    GameServerMgr::instance().SetCurServerEnvi(61);
    EXPECT_EQ(ServerCfg::instance().GetDefaultServerCfg().ip, "");
    EXPECT_TRUE(logs.Contains("null == GetDefaultServerCfg(), serverEnvi: 61"));
    // The environment was set to 61 above, so the fallback also changes the manager and not just
    // the returned entry.
    EXPECT_EQ(GameServerMgr::instance().serverEnvi(), 60);
}

// The environment in force for what is stored and what the file says.
TEST_F(ServerFixture, EnvironmentChoice) {
    // storedDefault is the file default remembered from an earlier read, storedCur the environment
    // chosen by hand. A choice holds while the file default stays the same: 60 stored, 60 in the
    // file and 62 chosen give 62. If the file now says 61, the choice is wiped and 61 applies. An
    // environment that is not in the list, such as 7 or 99, ends in 60, and the stored 99 is left
    // as it is.
    struct Case {
        const char* name;
        std::optional<std::string> storedDefault, storedCur;
        int fileDefault;
        int envi;
        bool changed;
        std::string cur;  // CurServerEnvi afterwards ("?" when it must be untouched)
    };
    const Case cases[] = {
        {"first start", std::nullopt, std::nullopt, 61, 61, false, "?"},
        {"hand-chosen, same default", std::string("60"), std::string("62"), 60, 62, false, "62"},
        {"hand-chosen, default changed", std::string("60"), std::string("62"), 61, 61, true, ""},
        {"unknown file default", std::nullopt, std::nullopt, 7, 60, false, "?"},
        {"stored environment unknown", std::string("61"), std::string("99"), 61, 60, false, "99"},
        {"stored environment empty", std::string("61"), std::string(""), 61, 61, false, ""},
    };
    for (const auto& c : cases) {
        // Otherwise the values stored by the previous row would count as this row's.
        engine::Prefs::DeleteAll();
        if (c.storedDefault) GData::Set(GDataType::ServerCfgDefaultValue, *c.storedDefault);
        if (c.storedCur) GData::Set(GDataType::CurServerEnvi, *c.storedCur);
        streaming.Write("sv_cfg.xml", List(c.fileDefault));
        logs.Clear();
        ReadOnce();
        auto& mgr = GameServerMgr::instance();
        EXPECT_EQ(mgr.serverEnvi(), c.envi) << c.name;
        EXPECT_EQ(mgr.IsTestServer(), c.envi != 60) << c.name;
        EXPECT_EQ(mgr.cacheSvrDefaultValueChange, c.changed) << c.name;
        // The file's default is stored as it stands, even the unknown 7, so the next read compares
        // with the file and not with the fallback.
        EXPECT_EQ(GData::Get(GDataType::ServerCfgDefaultValue, "?"), std::to_string(c.fileDefault)) << c.name;
        EXPECT_EQ(GData::Get(GDataType::CurServerEnvi, "?"), c.cur) << c.name;
        // The numbers can be fixed in the text because a single row changes the default, from 60
        // to 61. The other rows must not log it.
        EXPECT_EQ(
            logs.Contains("疑似发生跨服覆盖安装，导致缓存ip和默认ip不一致，cacheServerCfgDefaultValue: 60"
                          "defaultEnvi: 61"),
            c.changed)
            << c.name;
        // The line prints the environment in force, not the file's default: with default 60 and
        // choice 62 it says 62.
        EXPECT_TRUE(logs.Contains("ServerCfg Initialize Done, defaultEnvi:" + std::to_string(c.envi)))
            << c.name;
    }
}

TEST_F(ServerFixture, ListOrderLookupsAndWalk) {
    // The sections are made to collide: type 61 and group 1 each occur twice, qa has no game
    // server, and the last section has neither a type nor a numeric platform.
    streaming.Write(
        "sv_cfg.xml",
        "<root><default type=\"61\"/>"
        "<server_config type=\"61\" name=\"dev\" show_in_editor=\"1\" group=\"2\"><game_server>"
        "<item ip=\"10.0.0.1\" port=\"9001\" platform=\"3\"/>"
        "<item ip=\"10.0.0.2\" port=\"9002\" platform=\"0\"/>"
        "<item ip=\"10.0.0.3\" port=\"9003\" platform=\"0\"/></game_server>"
        "<update_server><item ip=\"10.0.0.9\" port=\"7000\"/><item ip=\"x\" port=\"1\"/></update_server>"
        "</server_config>"
        "<server_config type=\"60\" name=\"prd\" group=\"1\"><game_server>"
        "<item ip=\"1.1.1.1\" port=\"9000\" platform=\"0\"/></game_server></server_config>"
        "<server_config type=\"63\" name=\"qa\" group=\"1\"><game_server/></server_config>"
        "<server_config type=\"61\" name=\"dev again\" group=\"4\"><game_server>"
        "<item ip=\"9.9.9.9\" port=\"1\" platform=\"0\"/></game_server></server_config>"
        "<server_config name=\"no type\" group=\"5\"><game_server>"
        "<item ip=\"8.8.8.8\" port=\"2\" platform=\"p\"/></game_server></server_config>"
        "</root>");
    ReadOnce();
    auto& cfg = ServerCfg::instance();
    // Entries are sorted by group, with ties in file order. Groups 2, 1, 1, 4, 5 put prd and qa
    // first, and prd leads because it stands earlier in the file.
    std::vector<std::string> order;
    for (const auto& e : cfg.GetGameServerCfgList()) order.push_back(e.name);
    EXPECT_EQ(order, (std::vector<std::string>{"prd", "qa", "dev", "dev again", "no type"}));
    EXPECT_EQ(cfg.GetGameServerCfg(0, 61)->ip, "10.0.0.2") << "the first platform-0 item of the first 61";
    EXPECT_EQ(cfg.GetGameServerCfg(3, 61)->ip, "10.0.0.1");
    // Environment 60 has only a platform 0 item, and that does not stand in for platform 3.
    EXPECT_FALSE(cfg.GetGameServerCfg(3, 60).has_value());
    EXPECT_EQ(cfg.GetUpdateServerCfg(61)->ip, "10.0.0.9") << "only the first update item";
    EXPECT_FALSE(cfg.GetUpdateServerCfg(60).has_value());
    EXPECT_FALSE(cfg.GetUpdateServerCfg(7).has_value());
    EXPECT_TRUE(logs.Contains("server type format error."));
    EXPECT_TRUE(logs.Contains("platform format error, use qq platform for default."));
    EXPECT_EQ(cfg.GetGameServerCfg(0, 0)->ip, "8.8.8.8") << "no type: environment 0, bad platform: 0";

    std::vector<std::string> walked;
    cfg.WalkGameServerCfg([&](std::int32_t envi, const std::string& name, bool show, const auto& first) {
        walked.push_back(std::to_string(envi) + " " + name + " " + (show ? "shown" : "hidden") + " " +
                         first.ip);
    });
    EXPECT_EQ(walked, (std::vector<std::string>{"60 prd hidden 1.1.1.1", "61 dev shown 10.0.0.1",
                                                "61 dev again hidden 9.9.9.9", "0 no type hidden 8.8.8.8"}))
        << "qa has no game server";
    // An empty callback has to be accepted; the check is simply that the call returns.
    cfg.WalkGameServerCfg(nullptr);

    auto& mgr = GameServerMgr::instance();
    // The manager answers with the platform 0 item of the environment in force, which is 61 from
    // the file's default.
    EXPECT_EQ(mgr.currentIP(), std::optional<std::string>("10.0.0.2"));
    EXPECT_EQ(mgr.currentPort(), std::optional<std::string>("9002"));
    // 63 is in the list but has no game server, which must give no address and not that of another
    // environment.
    mgr.SetCurServerEnvi(63);
    EXPECT_FALSE(mgr.currentIP().has_value());
}

TEST_F(ServerFixture, ServerTypeFromTheUpdateReply) {
    // srvType is the word in the update reply, stored the number kept in GData. With kv, or with
    // no word at all, the stored number decides, so 5 gives PrivateServer and 2 gives
    // IOSAppStoreOfficial. Stored text that is no number gives Official, as does an unknown word.
    struct Case {
        std::optional<std::string> srvType;
        std::optional<std::string> stored;
        ServerType type;
        const char* name;
    };
    const Case cases[] = {
        {std::string("iosview"), std::nullopt, ServerType::IOSAppStorePreview, "IOSAppStorePreview"},
        {std::string("guest"), std::nullopt, ServerType::Guest, "Guest"},
        {std::string("kv"), std::string("5"), ServerType::PrivateServer, "PrivateServer"},
        {std::string("lianyun"), std::nullopt, ServerType::LianYun, "LianYun"},
        {std::string("lianyun_pre"), std::nullopt, ServerType::IOSAppStorePreview, "IOSAppStorePreview"},
        {std::string("zf"), std::nullopt, ServerType::DTZFServer, "DTZFServer"},
        {std::string("mrv"), std::nullopt, ServerType::MorvaneServer, "MorvaneServer"},
        {std::string("kzf"), std::nullopt, ServerType::KzfServewr, "KzfServewr"},
        {std::string("unknown"), std::nullopt, ServerType::Official, "Official"},
        {std::nullopt, std::string("2"), ServerType::IOSAppStoreOfficial, "IOSAppStoreOfficial"},
        {std::string("kv"), std::string("not a number"), ServerType::Official, "Official"},
    };
    auto& mgr = GameServerMgr::instance();
    for (const auto& c : cases) {
        engine::Prefs::DeleteAll();
        if (c.stored) GData::Set(GDataType::ServerType, *c.stored);
        logs.Clear();
        mgr.SetServerType(c.srvType);
        const std::string text = c.srvType.value_or("");
        EXPECT_EQ(mgr.serverType(), c.type) << text;
        // The word is kept as received, even when it maps to Official or shares its type with
        // another, as iosview and lianyun_pre do.
        EXPECT_EQ(mgr.serverTypeStr(), text);
        EXPECT_TRUE(logs.Contains("SetServerType, srv_type: " + text + ",serverType:" + c.name)) << text;
    }
}

TEST_F(ServerFixture, ScriptsReadTheServerList) {
    // With nothing stored, the list's default of 61 applies, which the script's first check relies
    // on.
    engine::Prefs::DeleteAll();
    streaming.Write("sv_cfg.xml", List(61));
    ReadOnce();
    engine::LuaState state;
    client::RegisterUpdateScripts(state);
    // Each check returns a text of its own, so the compared result tells which step failed, and
    // pass is reached only at the end. Lua lists count from 1, so list[2] is dev, which comes
    // second after sorting by group.
    auto result = state.DoString(R"(
        local mgr = QUpdater.GameServerMgr.instance
        if mgr.serverEnvi ~= 61 or not mgr:IsTestServer() then return "envi" end
        if mgr.currentIP ~= "10.0.0.1" or mgr.currentPort ~= "9001" then return "server" end
        if mgr.curIdipUrl ~= "http://dev/idip" then return "idip" end
        if QUpdater.GameServerMgr.ServerType.LianYun ~= 3 then return "enum" end
        mgr:SetServerType("zf")
        if mgr.serverType ~= QUpdater.GameServerMgr.ServerType.DTZFServer or mgr.serverTypeStr ~= "zf" then
            return "server type"
        end
        local cfg = QUpdater.ServerCfg.instance
        local up = cfg:GetUpdateServerCfg(61)
        if up.ip ~= "10.0.0.9" or up.port ~= "7000" or up.plaforom ~= 0 then return "update server" end
        if cfg:GetUpdateServerCfg(60) ~= nil then return "no update server" end
        local names = {}
        cfg:WalkGameServerCfg(function(envi, name, show, first) names[#names + 1] = envi .. name .. first.ip end)
        if table.concat(names, ",") ~= "60prd1.1.1.1,61dev10.0.0.1,62inner2.2.2.2" then return table.concat(names, ",") end
        local list = cfg:GetGameServerCfgList()
        if #list ~= 3 or list[1].name ~= "prd" or list[2].updateServer.ip ~= "10.0.0.9" then return "list" end
        if QUpdater.ServerCfg.ServerConfItem == nil then return "item class" end
        mgr:SetCurServerEnvi(62)
        return "pass"
    )");
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0].AsString(), "pass");
    // Set by the script and read here, so Lua has to work on the same GameServerMgr instance as
    // C++.
    EXPECT_EQ(GameServerMgr::instance().serverEnvi(), 62);
}
