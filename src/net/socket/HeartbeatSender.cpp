/*
 * Registers a logging handler for the server's "heartbeat" and samples the connection state on a
 * frame timer.
 */
#include "net/socket/HeartbeatSender.h"

#include "engine/core/Time.h"
#include "foundation/log/GameLogger.h"
#include "net/socket/ClientNet.h"
#include "net/socket/NetMsgDispatcher.h"

namespace client {

HeartbeatSender& HeartbeatSender::instance() {
    static HeartbeatSender s;
    return s;
}

void HeartbeatSender::Init() {
    // The server's heartbeat needs no reply: receiving it is what keeps the
    // connection's receive clock fresh.
    NetMsgDispatcher::Register(NetMsgDispatcher::Request, "heartbeat",
                               {this, "OnHeartbeat", [](const std::string&, const SpObjectPtr&) {
                                    GameLogger::Log("HeartbeatSender: heartbeat from the server");
                                }});
    // Records that Init has run, not that the dispatcher accepted the handler.
    initialized_ = true;
}

void HeartbeatSender::Update() {
    timer_ += engine::Time::deltaTime();
    // The timer goes back to 0 and drops the excess: at 5.02 s the 0.02 s is lost, so the samples
    // lie slightly more than 5 s apart.
    if (timer_ > 5.0f) {
        timer_ = 0;
        ClientNet* net = ClientNet::instance();
        lastConnected_ = net && net->IsConnected();
    }
}

}  // namespace client
