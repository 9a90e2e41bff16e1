#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Input.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/ui/imgui/Gui.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/l10n/I18NS.h"
#include "net/socket/ClientNet.h"
#include "net/socket/Criterion.h"
#include "net/socket/HeartbeatTimer.h"
#include "support/FrameDriver.h"
#include "support/GameServerFixture.h"

using client::ClientNet;
using client::Criterion;
using engine::Gui;
using engine::GuiItemKind;

namespace {

// Steps frames until the condition holds, giving the socket thread a
// millisecond between frames; bounded by real time.
bool StepUntil(testsupport::FrameDriver& driver, const std::function<bool()>& done, int timeoutMs = 5000) {
    return driver.StepUntilAnswered(done, timeoutMs);
}

class CriterionTest : public ::testing::Test {
public:
    void SetUp() override {
        Gui::Reset();
        client::HeartbeatTimer::SetManualTicks(true);
        engine::Screen::SetResolution(1000, 800);
        engine::Settings::SetValue(Criterion::kTapSequenceSetting, "LR,LR,UL,UL,UR,LL,UR,LL");
        ASSERT_TRUE(server.Start());
        ClientNet::Initialize();
        net = ClientNet::instance();
        ASSERT_NE(net, nullptr);
        Criterion::Init();
        criterion = Criterion::instance();
        ASSERT_NE(criterion, nullptr);
        driver.Step();
    }
    void TearDown() override {
        engine::Input::Reset();
        if (auto* c = Criterion::instance()) engine::DestroyImmediate(c->sceneObject());
        if (ClientNet::instance()) engine::DestroyImmediate(ClientNet::instance()->sceneObject());
        client::HeartbeatTimer::SetManualTicks(false);
        Gui::Reset();
    }
    bool Connect() {
        net->Connect("127.0.0.1", server.port(), false);
        return StepUntil(driver, [&] { return net->IsConnected(); }) && server->WaitForConnections(1);
    }
    void Tap(float x, float y) {
        engine::Input::SetMousePosition(engine::Vector3(x, y, 0));
        engine::Input::PressMouseButton(0);
        driver.Step();
        engine::Input::ReleaseMouseButton(0);
        driver.Step();
    }
    void Unlock() {
        const float pts[8][2] = {{900, 100}, {900, 100}, {100, 700}, {100, 700},
                                 {900, 700}, {100, 100}, {900, 700}, {100, 100}};
        for (auto& p : pts) Tap(p[0], p[1]);
        Tap(500, 400);
    }
    void Login() { client::EventDispatcher::instance().DispatchEvent("LOGIN_OPENID2_SUCC"); }

    testsupport::FrameDriver driver;
    testsupport::GameServerFixture server;
    ClientNet* net = nullptr;
    Criterion* criterion = nullptr;
};

}  // namespace

TEST_F(CriterionTest, LockedItDrawsAndSendsNothing) {
    EXPECT_EQ(criterion->sceneObject()->name(), "Criterion");
    ASSERT_TRUE(Connect());
    Login();
    driver.StepSeconds(12);
    EXPECT_FALSE(criterion->unlocked());
    EXPECT_TRUE(Gui::Paint().empty());
    EXPECT_EQ(server->RequestCount("gm"), 0);
}

TEST_F(CriterionTest, UnlockedItAsksEveryTenSecondsWhileLoggedInAndConnected) {
    ASSERT_TRUE(Connect());
    // A wrong tap midway starts the sequence over.
    Tap(900, 100);
    Tap(900, 100);
    Tap(100, 100);
    EXPECT_EQ(criterion->tapPosition(), 0);
    Unlock();
    ASSERT_TRUE(criterion->unlocked());

    // Not logged in yet: nothing goes out, the countdown keeps growing.
    driver.StepSeconds(2);
    EXPECT_GT(criterion->countdown(), 999.0f);
    EXPECT_EQ(server->RequestCount("gm"), 0);

    Login();
    driver.Step();
    ASSERT_TRUE(server->WaitForRequest("gm", 1));
    auto requests = server->Requests();
    for (auto& r : requests) {
        if (r.name == "gm") {
            EXPECT_EQ(client::SpObject::GetString(r.value, "cmd"), "nwos");
        }
    }
    ASSERT_TRUE(StepUntil(driver, [&] { return !criterion->shownMessage().empty(); }));
    EXPECT_EQ(criterion->shownMessage(), "done: nwos");

    const auto& f = Gui::Paint();
    ASSERT_GE(f.items().size(), 2u);
    EXPECT_EQ(f.items()[0].kind, GuiItemKind::Space);
    EXPECT_EQ(f.items()[0].space, 30);
    const auto* label = f.Find(GuiItemKind::Label, client::I18NS::GetStr(1437) + "done: nwos");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->style.fontSize, 25);

    // The next request only once 10 s of frames have passed.
    driver.SetDt(0.1f);
    float before = criterion->countdown();
    driver.Step(static_cast<int>((9.5f - before) / 0.1f));
    EXPECT_EQ(server->RequestCount("gm"), 1);
    driver.StepSeconds(0.7f);
    EXPECT_TRUE(server->WaitForRequest("gm", 2));

    // After a relogin event nothing more is asked.
    client::EventDispatcher::instance().DispatchEvent("RELOGIN");
    driver.StepSeconds(25);
    EXPECT_FALSE(criterion->loggedIn());
    EXPECT_GT(criterion->countdown(), 20.0f);
    EXPECT_EQ(server->RequestCount("gm"), 2);
}

TEST_F(CriterionTest, NoRequestWhileDisconnected) {
    Unlock();
    Login();
    driver.StepSeconds(15);
    EXPECT_TRUE(criterion->loggedIn());
    EXPECT_FALSE(net->IsConnected());
    EXPECT_EQ(server->RequestCount("gm"), 0);
    EXPECT_EQ(criterion->shownMessage(), "");
}
