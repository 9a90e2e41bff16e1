#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "StartSceneFixture.h"
#include "engine/core/Player.h"
#include "net/socket/ClientNet.h"
#include "net/socket/HeartbeatTimer.h"
#include "support/GameServerFixture.h"

namespace {

using client::ClientNet;

// Steps frames until the condition holds, giving the socket thread a
// millisecond between frames; bounded by real time.
bool StepUntilNet(testsupport::FrameDriver& frames, const std::function<bool()>& done, int timeoutMs = 5000) {
    return frames.StepUntilAnswered(done, timeoutMs);
}

TEST(PauseReport, TellsTheServerOnlyWhileTheConnectionIsUp) {
    client::HeartbeatTimer::SetManualTicks(true);
    testsupport::GameServerFixture server;
    ASSERT_TRUE(server.Start());
    {
        starttest::StartSceneFixture f;
        f.AddRunner();
        f.frames().Step(1);
        ClientNet* net = ClientNet::instance();
        ASSERT_NE(net, nullptr);

        // Down: nothing is sent, and nothing is kept to be sent later.
        engine::Player::SetApplicationPause(true);
        engine::Player::SetApplicationPause(false);
        EXPECT_FALSE(net->HasPending());

        net->Connect("127.0.0.1", server.port(), false);
        ASSERT_TRUE(StepUntilNet(f.frames(), [&] { return net->IsConnected(); }));
        ASSERT_TRUE(server->WaitForConnections(1));
        f.frames().Step(5);
        EXPECT_EQ(server->RequestCount("heartbeat_pause"), 0);
        EXPECT_EQ(server->RequestCount("heartbeat_resume"), 0);

        engine::Player::SetApplicationPause(true);
        EXPECT_TRUE(server->WaitForRequest("heartbeat_pause"));
        engine::Player::SetApplicationPause(false);
        EXPECT_TRUE(server->WaitForRequest("heartbeat_resume"));
        EXPECT_EQ(server->RequestCount("heartbeat_pause"), 1);
        EXPECT_EQ(server->RequestCount("heartbeat_resume"), 1);

        // Focus changes never reach the server.
        engine::Player::SetApplicationFocus(false);
        engine::Player::SetApplicationFocus(true);
        f.frames().Step(3);
        EXPECT_EQ(server->Requests().size(), 2u);
    }
    client::HeartbeatTimer::SetManualTicks(false);
}

}  // namespace
