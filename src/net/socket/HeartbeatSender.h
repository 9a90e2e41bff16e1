#pragma once

namespace client {

// The main-thread side of the heartbeat: ticked once per frame by the game
// carrier. Harmless before Init.
class HeartbeatSender {
public:
    static HeartbeatSender& instance();

    // Registers the client's handler for the server's "heartbeat" request
    // once the message dispatcher exists; until then there is nothing to do.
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
