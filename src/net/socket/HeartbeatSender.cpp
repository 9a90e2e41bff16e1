#include "net/socket/HeartbeatSender.h"

#include "engine/core/Time.h"
#include "net/socket/ClientNet.h"

namespace client {

HeartbeatSender& HeartbeatSender::instance() {
    static HeartbeatSender s;
    return s;
}

void HeartbeatSender::Init() {
    initialized_ = true;
}

void HeartbeatSender::Update() {
    timer_ += engine::Time::deltaTime();
    if (timer_ > 5.0f) {
        timer_ = 0;
        ClientNet* net = ClientNet::instance();
        lastConnected_ = net && net->IsConnected();
    }
}

}  // namespace client
