// The location handler against our loopback game server, which decodes what
// the client sends.
#include <gtest/gtest.h>

#include <memory>

#include "combat/table/MyInfoMgr.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneObject.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/util/LocationInfo.h"
#include "net/socket/ClientNet.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace client;

namespace {

// Each test runs a real client socket against the loopback server and drives MyInfoMgr only
// through the dispatched event. The singletons outlive a test, so SetUp puts them into a known
// state and TearDown destroys the connection object.
class LocationTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.str());
        engine::Prefs::Reload();
        ASSERT_TRUE(server.Start());
        ClientNet::Initialize();
        net = ClientNet::instance();
        net->Connect("127.0.0.1", server.port(), false);
        // The connection completes while frames are stepped, so the client side is polled through
        // the driver. The server side is then waited for separately, so both ends agree before
        // anything is sent.
        ASSERT_TRUE(driver.StepUntilAnswered([&] { return net->IsConnected(); }));
        ASSERT_TRUE(server->WaitForConnections(1));
        MyInfoMgr::instance().Init();
        // A value no record carries. The rejection test reads it back to show that the stored
        // country was left untouched.
        MyInfoMgr::instance().SetCountry("before");
    }
    void TearDown() override {
        if (ClientNet::instance()) engine::DestroyImmediate(ClientNet::instance()->sceneObject());
        engine::Application::Reset();
    }
    // The record is complete and marked ok in every case, so the outcome depends on the event's
    // arguments around it and not on a gap in the record.
    static engine::Value Record(const std::string& country) {
        auto info = std::make_shared<LocationInfo>();
        info->country = country;
        info->province = "Guangdong";
        info->city = "Shenzhen";
        info->cityCode = "0755";
        info->longitude = 114.06;
        info->latitude = 22.54;
        info->ok = true;
        return engine::Value::Native(info);
    }
    void Dispatch(const engine::ValueList& args) {
        EventDispatcher::instance().DispatchEvent("ON_SDK_QUERY_MY_LOCATION_INFO", args);
    }
    // Sends a marker after the event: whatever the event sent is in before it.
    std::vector<gameserver::GameServer::Request> SentBeforeMarker() {
        net->Send("heartbeat");
        EXPECT_TRUE(server->WaitForRequest("heartbeat"));
        auto all = server->Requests();
        std::vector<gameserver::GameServer::Request> out;
        // Filtering by name drops the heartbeat itself and anything else the client sent, so an
        // empty result means that no location update came before the marker.
        for (auto& r : all)
            if (r.name == "com_update_location") out.push_back(r);
        // Clearing also removes the heartbeat just seen. A later call then has to wait for its own
        // marker instead of matching the old one.
        server->ClearRequests();
        return out;
    }

    testsupport::TempDir folder;
    testsupport::FrameDriver driver;
    testsupport::GameServerFixture server;
    ClientNet* net = nullptr;
};

TEST_F(LocationTest, ASuccessfulQuerySendsCountryProvinceAndCityAndKeepsFourFields) {
    Dispatch({engine::Value(true), Record("CN")});
    auto sent = SentBeforeMarker();
    ASSERT_EQ(sent.size(), 1u);
    const SpObject* v = sent[0].value.get();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(SpObject::GetString(v, "country"), "CN");
    EXPECT_EQ(SpObject::GetString(v, "province"), "Guangdong");
    EXPECT_EQ(SpObject::GetString(v, "city"), "Shenzhen");
    // The city code is absent from the message although it is kept locally, as the last check
    // below shows. The coordinates are not sent either.
    for (const char* absent : {"longitude", "latitude", "city_code"})
        EXPECT_EQ(v->Find(absent), nullptr) << absent;
    const MyInfoMgr& me = MyInfoMgr::instance();
    EXPECT_EQ(me.country(), "CN");
    EXPECT_EQ(me.province(), "Guangdong");
    EXPECT_EQ(me.city(), "Shenzhen");
    EXPECT_EQ(me.cityCode(), "0755");
}

TEST_F(LocationTest, AFailedOrMalformedEventSendsAndChangesNothing) {
    testsupport::LogCapture logs;
    // The remaining rows break the shape of the arguments: the text "true" in place of a boolean,
    // no record at all, and plain text where the native record belongs.
    const engine::ValueList bad[] = {
        {engine::Value(false), Record("XX")},  // a failed query: its record says nothing
        {engine::Value("true"), Record("XX")},
        {engine::Value(true)},
        {engine::Value(true), engine::Value("CN")},
    };
    for (const auto& args : bad) Dispatch(args);
    EXPECT_TRUE(SentBeforeMarker().empty());
    EXPECT_EQ(MyInfoMgr::instance().country(), "before");
    EXPECT_TRUE(logs.Contains("MyInfoMgr: the location query failed"));
}

}  // namespace
