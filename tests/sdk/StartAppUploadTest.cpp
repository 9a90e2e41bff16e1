// The launch report against the loopback game server (real key exchange and
// cipher), on a connection of its own.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "SdkWorld.h"
#include "combat/table/MyInfoMgr.h"
#include "engine/assets/XmlDocument.h"
#include "engine/core/Scene.h"
#include "foundation/util/EngineUtils.h"
#include "net/socket/NetSocket.h"
#include "net/sproto/SpProtocol.h"
#include "net/sproto/SpRpc.h"
#include "sdk/game/StartAppUpload.h"
#include "support/GameServerFixture.h"
#include "update/GameServerMgr.h"
#include "update/ServerCfg.h"

namespace {

using client::SpObject;
using client::StartAppUpload;
using gameserver::GameServer;

constexpr const char* kPhone = R"({"classes":{"com.kelvora.orbsdk.OrbSdkApi":{},
    "com.kelvora.orbsdk.AppMiscHelper":{"GetIMEI":"","GetAndroidId":"aid-1","GetMac":"02:00:00:00:00:01",
        "GetWebViewUserAgent":"Mozilla \"quoted\" agent","RandomUUID":"uuid-1"}}})";

// The server list with the default environment's game server on `port`
// (none: an empty list).
void UseServerList(int port) {
    std::string xml = "<root/>";
    if (port > 0)
        xml = "<root><server_config type=\"60\" name=\"prd\"><game_server><item ip=\"127.0.0.1\" port=\"" +
              std::to_string(port) + "\" platform=\"0\"/></game_server></server_config></root>";
    auto doc = engine::XmlDocument::Parse(xml, "sv_cfg.xml");
    client::QUpdater::ServerCfg::instance().Initialize(doc.get());
    client::QUpdater::GameServerMgr::instance().SetCurServerEnvi(60);
}

class StartAppUploadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        UseServerList(server.port());
        client::MyInfoMgr::instance().SetOaid("oaid-9");
    }
    void TearDown() override {
        StartAppUpload::ResetForTest();
        world.frames.Step(2);
        client::QUpdater::ServerCfg::instance().Initialize(nullptr);
        client::MyInfoMgr::instance().SetOaid("00000000");
    }
    bool Gone() {
        return world.frames.StepUntilAnswered(
            [] { return !StartAppUpload::s_instance && !engine::Scene::Find(StartAppUpload::kObjectName); });
    }
    bool ServerConnections(int n) {
        for (int i = 0; i < 2000 && server->ConnectionCount() != n; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return server->ConnectionCount() == n;
    }
    sdktest::SdkWorld world{kPhone};
    testsupport::GameServerFixture server;
};

TEST_F(StartAppUploadTest, OneReportWithTheDeviceRecordThenTheObjectGoes) {
    StartAppUpload::Initialize(30001, 1);
    ASSERT_TRUE(Gone());
    ASSERT_EQ(server->RequestCount("upload_msg"), 1);
    const GameServer::Request r = server->Requests().back();
    EXPECT_EQ(SpObject::GetInt(r.value, "otype"), 1);
    EXPECT_EQ(SpObject::GetInt(r.value, "phone_platform"), 1);
    EXPECT_EQ(SpObject::GetInt(r.value, "promote_channel"), 30001);
    // No IMEI and no IDFA on this phone; the keys in their order.
    EXPECT_EQ(SpObject::GetString(r.value, "msgobj"),
              R"({"androidid":"aid-1","mac":"02:00:00:00:00:01","ua":"Mozilla \"quoted\" agent",)"
              R"("oaid":"oaid-9","uuid":"uuid-1"})");
    EXPECT_EQ(StartAppUpload::uploadUUID, "uuid-1");
    EXPECT_NE(client::EngineUtils::PhoneInfo2Json().find(R"("upload_uuid":"uuid-1")"), std::string::npos);
    EXPECT_TRUE(ServerConnections(0)) << "the report's connection is closed";
    EXPECT_TRUE(world.logs.Contains("StartAppUpload.UploadStartApp"));
    EXPECT_TRUE(world.logs.Contains("upload_msg.response"));
    // The dump of the request keeps the identifiers out of the log.
    EXPECT_EQ(StartAppUpload::MaskedRecord(R"({"mac":"m","uuid":"u"})"),
              R"({"mac":"******","uuid":"******"})");
    for (const char* id : {"aid-1", "02:00:00:00:00:01", "oaid-9", "uuid-1", "quoted"})
        EXPECT_FALSE(world.logs.Contains(id)) << id;
    EXPECT_EQ(world.logs.Count("LogError"), 0u);
}

TEST_F(StartAppUploadTest, ASecondConnectSuccessSendsNothingAndOtherAnswersAreIgnored) {
    server->SetMode(GameServer::Mode::NeverAnswer);
    StartAppUpload::Initialize(1001, 1);
    ASSERT_TRUE(world.frames.StepUntilAnswered([] { return StartAppUpload::s_instance->sent(); }));
    ASSERT_TRUE(server->WaitForRequest("upload_msg"));
    StartAppUpload::s_instance->OnNetStateChanged(client::NetState::ConnectSuccess, {});
    auto other = std::make_shared<client::SpProtocol>("get_freeflow_info", 1);
    StartAppUpload::s_instance->OnRecvData(
        client::SpRpcResult(1, other, client::SpRpcOp::Response, SpObject::Table({"error_code", 0})));
    world.frames.Step(10);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(server->RequestCount("upload_msg"), 1);
    ASSERT_NE(StartAppUpload::s_instance, nullptr);
    EXPECT_NE(StartAppUpload::s_instance->socket(), nullptr);
}

TEST_F(StartAppUploadTest, ARefusalIsAnErrorAndTheObjectStillGoes) {
    server->SetUploadErrorCode(5);
    StartAppUpload::Initialize(1001, 1);
    ASSERT_TRUE(Gone());
    EXPECT_TRUE(world.logs.Contains("StartAppUpload: the server refused the report, error_code 5"));
}

TEST_F(StartAppUploadTest, NoServerOrNoConnectionEndsTheReportWithoutRetry) {
    UseServerList(0);
    StartAppUpload::Initialize(1001, 1);
    ASSERT_TRUE(Gone());
    EXPECT_EQ(server->AcceptedCount(), 0);

    UseServerList(GameServer::FreePort());
    StartAppUpload::Initialize(1001, 1);
    ASSERT_TRUE(Gone()) << "a refused connection does not keep the object and its socket";
    EXPECT_TRUE(world.logs.Contains("StartAppUpload: the connection ended (ConnectFail), nothing reported"));
    EXPECT_EQ(server->RequestCount("upload_msg"), 0);
    EXPECT_EQ(StartAppUpload::uploadUUID, "");
}

}  // namespace
