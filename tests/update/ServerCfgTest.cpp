#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "foundation/config/GData.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "update/GameServerMgr.h"
#include "update/ServerCfg.h"

using client::GData;
using client::GDataType;
using client::QUpdater::GameServerMgr;
using client::QUpdater::ServerCfg;

namespace {
std::string List(int def) {
    return "<root><default type=\"" + std::to_string(def) +
           "\"/>"
           "<server_config type=\"61\" name=\"dev\" group=\"2\"><game_server>"
           "<item ip=\"10.0.0.1\" port=\"9001\" idip_url=\"http://dev/idip\" platform=\"0\"/></game_server>"
           "<update_server><item ip=\"10.0.0.9\" port=\"7000\" "
           "platform=\"0\"/></update_server></server_config>"
           "<server_config type=\"60\" name=\"prd\" group=\"1\"><game_server>"
           "<item ip=\"1.1.1.1\" port=\"9000\" idip_url=\"http://prd/idip\" platform=\"0\"/></game_server>"
           "</server_config></root>";
}

struct ServerFixture : ::testing::Test {
    testsupport::TempDir streaming;
    testsupport::LogCapture logs;
    void SetUp() override {
        engine::Application::SetPersistentDataPath(streaming.str());
        engine::Application::SetStreamingAssetsPath(streaming.str());
        GData::Set(GDataType::CurServerEnvi, "");
        GData::Set(GDataType::ServerCfgDefaultValue, "");
    }
    void TearDown() override { engine::Application::Reset(); }
    int ReadOnce() {
        int calls = 0;
        ServerCfg::instance().Read([&] { ++calls; });
        return calls;
    }
};
}  // namespace

TEST_F(ServerFixture, MissingListIsLoggedAndStillCallsBack) {
    EXPECT_EQ(ReadOnce(), 1);
    EXPECT_TRUE(logs.Contains("loadServerCfg error."));
    EXPECT_TRUE(ServerCfg::instance().GetGameServerCfgList().empty());
    streaming.Write("sv_cfg.xml", "<root><unclosed>");
    EXPECT_EQ(ReadOnce(), 1);
}

TEST_F(ServerFixture, DefaultEnvironmentAndItsGameServer) {
    GData::Set(GDataType::ServerCfgDefaultValue, "61");
    streaming.Write("sv_cfg.xml", List(61));
    EXPECT_EQ(ReadOnce(), 1);
    auto& mgr = GameServerMgr::instance();
    EXPECT_EQ(mgr.serverEnvi(), 61);
    EXPECT_TRUE(mgr.IsTestServer());
    EXPECT_FALSE(mgr.cacheSvrDefaultValueChange);
    EXPECT_EQ(mgr.curIdipUrl(), std::optional<std::string>("http://dev/idip"));
    EXPECT_EQ(ServerCfg::instance().GetGameServerCfgList().front().serverEnvi, 60) << "ordered by group";
    EXPECT_EQ(ServerCfg::instance().GetUpdateServerCfg(61)->port, "7000");
}

TEST_F(ServerFixture, ChangedDefaultForgetsTheHandChosenEnvironment) {
    GData::Set(GDataType::ServerCfgDefaultValue, "60");
    GData::Set(GDataType::CurServerEnvi, "62");
    streaming.Write("sv_cfg.xml", List(61));
    ReadOnce();
    auto& mgr = GameServerMgr::instance();
    EXPECT_TRUE(mgr.cacheSvrDefaultValueChange);
    EXPECT_EQ(mgr.serverEnvi(), 61);
    EXPECT_EQ(GData::Get(GDataType::CurServerEnvi, "x"), "");
    EXPECT_EQ(GData::Get(GDataType::ServerCfgDefaultValue, ""), "61");
    EXPECT_FALSE(mgr.curIdipUrl().has_value() && mgr.serverEnvi() == 62);
}

TEST_F(ServerFixture, UnknownEnvironmentFallsBackToProduction) {
    GData::Set(GDataType::ServerCfgDefaultValue, "7");
    streaming.Write("sv_cfg.xml", List(7));
    ReadOnce();
    EXPECT_EQ(GameServerMgr::instance().serverEnvi(), 60);
    EXPECT_FALSE(GameServerMgr::instance().IsTestServer());
    EXPECT_EQ(GameServerMgr::instance().curIdipUrl(), std::optional<std::string>("http://prd/idip"));
}
