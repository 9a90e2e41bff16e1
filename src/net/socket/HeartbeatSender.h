#pragma once

namespace client {

// The main-thread side of the heartbeat: registers the client's (empty)
// handler for the server's "heartbeat" request and is ticked once per frame
// by the game carrier. The heartbeat itself is sent by the socket's timer.
class HeartbeatSender {
public:
    static HeartbeatSender& instance();

    // Registers the handler with the message dispatcher; before the
    // dispatcher exists the registration is dropped.
    void Init();
    // Adds the frame time; every 5 s the timer restarts and the connection
    // flag is read. Nothing is sent from here.
    void Update();

    float timer() const { return timer_; }
    bool initialized() const { return initialized_; }

private:
    HeartbeatSender() = default;
    float timer_ = 0;
    bool initialized_ = false;
    bool lastConnected_ = false;
};

}  // namespace client
