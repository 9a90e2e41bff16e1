/*
 * Drives MainUpdateHandler against a test game server: connecting to the listed update server,
 * asking for update info and notices, and ignoring messages that belong to no request. The fixture
 * starts the server, puts its port into the server list and records the connection state, where 1
 * means connected and 2 failed. Waiting steps frames and calls the handler's Update each time.
 * Versions, guest flags, parameters and the server list are shared by the whole process, so SetUp
 * and the tests set what they depend on.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/XmlDocument.h"
#include "engine/core/Application.h"
#include "engine/script/LuaState.h"
#include "foundation/events/EventDispatcher.h"
#include "gameserver/GameServer.h"
#include "net/sproto/SpObject.h"
#include "startup/res/ParamMgr.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"
#include "support/LogCapture.h"
#include "update/GameServerMgr.h"
#include "update/GuestData.h"
#include "update/MainUpdateHandler.h"
#include "update/ServerCfg.h"
#include "update/UpdateConnection.h"
#include "update/UpdateRegistration.h"
#include "update/VersionMgr.h"

using client::GuestData;
using client::MainUpdateHandler;
using client::SpObject;
using client::UpdateConnection;
using gameserver::GameServer;

namespace {

// The server list naming the test's update server under environment 61,
// an environment without one (63) and one with a port that is no number (62).
void UseServerList(int port) {
    auto doc = engine::XmlDocument::Parse(
        "<root><server_config type=\"61\" name=\"dev\"><game_server><item ip=\"127.0.0.1\" port=\"1\" "
        "platform=\"0\"/></game_server><update_server><item ip=\"127.0.0.1\" port=\"" +
            std::to_string(port) +
            "\" platform=\"0\"/></update_server></server_config>"
            "<server_config type=\"62\" name=\"bad\"><update_server><item ip=\"127.0.0.1\" port=\"70x1\"/>"
            "</update_server></server_config>"
            "<server_config type=\"63\" name=\"none\"/></root>",
        "sv_cfg.xml");
    // The document dies when this function returns, so Initialize must not leave ServerCfg
    // pointing into it.
    client::QUpdater::ServerCfg::instance().Initialize(doc.get());
    client::QUpdater::GameServerMgr::instance().SetCurServerEnvi(61);
}

class UpdateConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The server has to run before the list is built, as the list carries its port.
        ASSERT_TRUE(server.Start());
        UseServerList(server.port());
        client::VersionMgr::data().aAppIdentifer = "1.2.0.0";
        client::VersionMgr::data().aResIdentifer = "1.2.0.3";
        engine::Application::SetDeviceUniqueIdentifier("device-7");
        client::ParamMgr::param = std::make_shared<client::AppParam>();
        handler.Init([this](std::int32_t state) { states.push_back(state); });
        // The name test becomes part of the key lambda:test, which TearDown needs to remove
        // exactly this handler.
        client::EventDispatcher::instance().Regist(
            UpdateConnection::kStateEvent,
            client::MyEventHandler::Lambda(
                this, "test", [this](const auto& args) { events.push_back(args.at(0).AsInt()); }));
    }
    void TearDown() override {
        // The dispatcher outlives the fixture and the lambda writes to events, so the handler is
        // removed before anything else is taken down.
        client::EventDispatcher::instance().UnRegist(UpdateConnection::kStateEvent,
                                                     client::HandlerKey{this, "lambda:test"});
        handler.Close();
        handler.Dispose();
        // Steps a few frames after Dispose while the parameters and the server list are still in
        // place, for whatever is left to finish.
        frames.Step(3);
        client::ParamMgr::param.reset();
        client::QUpdater::ServerCfg::instance().Initialize(nullptr);
        engine::Application::Reset();
    }
    // Update runs before each look at done, so waits for the handler go through here; stepping
    // frames alone would leave it without its Update.
    bool Until(const std::function<bool()>& done) {
        return frames.StepUntilAnswered([&] {
            handler.Update();
            return done();
        });
    }
    // Clears the counter first, so connects afterwards holds the calls of this connection alone.
    bool Connected() {
        connects = 0;
        handler.Connect([this] { ++connects; });
        return Until([this] { return connects > 0; });
    }
    // Returns an empty string when no reply came in time, so it is the caller's comparison that
    // fails then.
    std::string Query() {
        std::string json;
        handler.QueryUpdateInfo([&](const std::string& j) { json = j; });
        Until([&] { return !json.empty(); });
        return json;
    }

    testsupport::FrameDriver frames;
    testsupport::GameServerFixture server;
    testsupport::LogCapture logs;
    MainUpdateHandler handler;
    // states is filled by the handler's callback and events by the dispatcher. They are compared
    // separately, so neither route can go silent unnoticed.
    std::vector<std::int32_t> states, events;
    int connects = 0;
};

}  // namespace

TEST_F(UpdateConnectionTest, ConnectsToTheListedUpdateServerEachTime) {
    ASSERT_TRUE(Connected());
    EXPECT_TRUE(logs.Contains("connect updateserver, ip: 127.0.0.1,port:" + std::to_string(server.port())));
    EXPECT_TRUE(logs.Contains("network state:ConnectSuccess, param:"));
    EXPECT_EQ(states.back(), 1);
    EXPECT_EQ(events.back(), 1);
    // Close and a second Connect must give a new connection: the server has then accepted two,
    // while connects, reset by Connected(), is 1.
    handler.Close();
    ASSERT_TRUE(Connected()) << "the next Connect reopens it";
    EXPECT_EQ(connects, 1);
    EXPECT_EQ(server->AcceptedCount(), 2);
    EXPECT_TRUE(handler.IsNetworkAvailable());
    // Earlier tests in the process may leave any link behind: name the one this case reads.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    EXPECT_FALSE(handler.IsWifi()) << "a carrier link is no local-area link";
    // Reachability is global, so the local-area link is what later tests find.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// No server to connect to must still end in a failed connection, so that
// the screen offers its retry.
TEST_F(UpdateConnectionTest, UnusableServerEntryFailsTheConnection) {
    struct Case {
        int envi;
        const char* error;
    };
    // For 63 and 7 there is no update server to find. For 62 the port is 70x1, which a parser that
    // stops at the first bad character would take for 70, so the whole text has to be checked.
    const Case cases[] = {{63, "null == gameServerCfg, envi: 63"},
                          {7, "null == gameServerCfg, envi: 7"},
                          {62, "update server port is not a port number: \"70x1\", envi: 62"}};
    for (const auto& c : cases) {
        client::QUpdater::GameServerMgr::instance().SetCurServerEnvi(c.envi);
        // Emptied so that the comparison with a single 2 also shows that each Connect tells its
        // failure once.
        states.clear();
        events.clear();
        handler.Connect([this] { ++connects; });
        // Checked before a frame is stepped, so Connect itself must log the cause. Each text
        // contains its environment, so an earlier row cannot satisfy it.
        EXPECT_TRUE(logs.Contains(c.error)) << c.envi;
        ASSERT_TRUE(Until([&] { return !states.empty(); })) << c.envi;
        EXPECT_EQ(states, std::vector<std::int32_t>{2}) << c.envi;
        EXPECT_EQ(events, std::vector<std::int32_t>{2}) << c.envi;
        EXPECT_TRUE(logs.Contains(std::string("network state:ConnectFail, param:") + c.error)) << c.envi;
    }
    EXPECT_FALSE(logs.Contains("port:111"));
    // Now the entry is well-formed but nothing should be listening on the port, so the failure
    // comes from the network and not from the list.
    UseServerList(GameServer::FreePort());
    states.clear();
    handler.Connect([this] { ++connects; });
    ASSERT_TRUE(Until([&] { return !states.empty() && states.back() == 2; })) << "a refused connection";
    // Over all four attempts the connect callback must stay silent; a failure is told by the state
    // alone.
    EXPECT_EQ(connects, 0);
}

TEST_F(UpdateConnectionTest, QueryFieldsAndTheUpdateInfoJson) {
    ASSERT_TRUE(Connected());
    // Every field absent: every default.
    EXPECT_EQ(Query(),
              R"({"error_code":-1,"update_bonus":"","update_text":"","attach_msg":"{}","srv_type":"kv",)"
              R"("market_url":"","user_bind_code":0})");
    EXPECT_TRUE(logs.Contains("QueryUpdateInfo, curAppVer: 1.2.0.0, curResVer: 1.2.0.3"));
    EXPECT_TRUE(logs.Contains("OnGetUpdateInfo"));
    // back() is the latest request. Its name is asserted before the fields are read, so another
    // message in its place stops the test here.
    auto reqs = server->Requests();
    ASSERT_EQ(reqs.back().name, "get_update_info");
    const auto& v = reqs.back().value;
    EXPECT_EQ(SpObject::GetLong(v, "phone_plat"), 1);
    EXPECT_EQ(SpObject::GetString(v, "client_version"), "1.2.0.0");
    EXPECT_EQ(SpObject::GetString(v, "res_version"), "1.2.0.3");
    EXPECT_EQ(SpObject::GetString(v, "login_channel"), client::ParamMgr::param->channelName());
    EXPECT_EQ(SpObject::GetString(v, "guest_id"), "device-7");

    // The manifest goes only to a client with older resources.
    nlohmann::json reply = {{"error_code", 0},      {"attach_msg", "{\"update_type\":1}"},
                            {"update_bonus", "b"},  {"update_text", "new fish"},
                            {"srv_type", "zf"},     {"market_url", "https://store"},
                            {"user_bind_code", 12}, {"has_reg_guest", true},
                            {"guest_switch", 1},    {"newest_res_version", "1.2.0.4"}};
    server->SetUpdateInfo(reply.dump());
    auto j = nlohmann::json::parse(Query());
    // The reply has ten fields and seven reach the callback. has_reg_guest and guest_switch end up
    // in GuestData, and newest_res_version is not passed on.
    EXPECT_EQ(j.size(), 7u);
    EXPECT_EQ(j["error_code"], 0);
    EXPECT_EQ(j["attach_msg"], "{\"update_type\":1}");
    EXPECT_EQ(j["update_text"], "new fish");
    EXPECT_EQ(j["srv_type"], "zf");
    EXPECT_EQ(j["market_url"], "https://store");
    EXPECT_EQ(j["user_bind_code"], 12);
    EXPECT_TRUE(GuestData::hasRegGuest);
    // The reply does not mention this flag, and absent has to mean false.
    EXPECT_FALSE(GuestData::hasGuestTurnFormal);
    EXPECT_TRUE(GuestData::guestSwitch);

    client::VersionMgr::data().aResIdentifer = "1.2.0.4";
    reply["guest_switch"] = 2;
    // hasRegGuest is still true from the reply before, so this shows that an absent field resets
    // the flag and does not leave the old value.
    reply.erase("has_reg_guest");
    server->SetUpdateInfo(reply.dump());
    j = nlohmann::json::parse(Query());
    EXPECT_EQ(j["attach_msg"], "{}") << "up to date: no manifest";
    EXPECT_FALSE(GuestData::guestSwitch) << "only 1 switches it on";
    EXPECT_FALSE(GuestData::hasRegGuest);

    engine::LuaState state;
    client::RegisterUpdateScripts(state);
    // With one flag true between two false ones, a script name bound to the wrong field would
    // show.
    GuestData::hasGuestTurnFormal = true;
    auto r =
        state.DoString("return GuestData.hasRegGuest, GuestData.hasGuestTurnFormal, GuestData.guestSwitch");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_FALSE(r[0].AsBool());
    EXPECT_TRUE(r[1].AsBool());
    EXPECT_FALSE(r[2].AsBool());
}

TEST_F(UpdateConnectionTest, PopupNoticeReply) {
    ASSERT_TRUE(Connected());
    server->SetNotice(R"({"error_code": 0, "notices": [{"id": 3, "title": "Hello", "content": "Fish!"}]})");
    // A marker that neither reply here produces: the first gives 0, and -1 stands for a missing
    // error_code. The wait therefore ends only when the callback has run.
    int code = -2;
    client::SpObjectPtr notices;
    handler.RequestPopupNotice([&](std::int32_t c, const client::SpObjectPtr& n) {
        code = c;
        notices = n;
    });
    ASSERT_TRUE(Until([&] { return code != -2; }));
    EXPECT_EQ(code, 0);
    // Asserted before the items are read, since At(0) needs an array with an entry.
    ASSERT_TRUE(notices && notices->IsArray());
    ASSERT_EQ(notices->Count(), 1);
    EXPECT_EQ(SpObject::GetString(notices->At(0), "title"), "Hello");
    EXPECT_EQ(SpObject::GetString(notices->At(0), "content"), "Fish!");
    EXPECT_EQ(SpObject::GetLong(server->Requests().back().value, "type"), 1);
    for (const char* line : {"send request_popup_notice", "onGetNoticeInfoCb", "on request_popup_notice"})
        EXPECT_TRUE(logs.Contains(line)) << line;

    server->SetNotice("{}");
    // Without this reset the 0 from the first reply would end the wait at once, before the second
    // reply is in.
    code = -2;
    notices = nullptr;
    handler.RequestPopupNotice([&](std::int32_t c, const client::SpObjectPtr& n) {
        code = c;
        notices = n;
    });
    ASSERT_TRUE(Until([&] { return code != -2; }));
    EXPECT_EQ(code, -1) << "no error_code: -1";
    EXPECT_EQ(notices, nullptr);
}

// Server requests and replies to sessions the client never used reach no
// callback; the connection goes on. Replies come in order, so once the
// notice's reply is in, the stray one has been handled.
TEST_F(UpdateConnectionTest, StrayMessagesAreDropped) {
    ASSERT_TRUE(Connected());
    server->Push("heartbeat");
    server->SetMode(GameServer::Mode::UnknownSession);
    int answered = 0;
    handler.QueryUpdateInfo([&](const std::string&) { ++answered; });
    // The mode may go back to Normal only after the server has this query. Otherwise the query
    // could get its usual reply, and the callback would rightly run.
    ASSERT_TRUE(server->WaitForRequest("get_update_info"));
    server->SetMode(GameServer::Mode::Normal);
    int code = -2;
    handler.RequestPopupNotice([&](std::int32_t c, const client::SpObjectPtr&) { code = c; });
    ASSERT_TRUE(Until([&] { return code != -2; }));
    EXPECT_EQ(answered, 0);
    // Dropping a stray message must not be reported as a receive error.
    EXPECT_FALSE(logs.Contains("update onRecvData error"));
    // A new query has to get its own reply although the earlier one was left unanswered.
    EXPECT_NE(Query(), "") << "the connection still works";
}
