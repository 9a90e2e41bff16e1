#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "net/socket/INetStateListener.h"
#include "net/socket/NetSocket.h"
#include "support/FrameDriver.h"

namespace nettest {

// Ticks a socket from the frame loop, as its owner does in the game.
class SocketTicker : public engine::Behaviour {
public:
    client::NetSocket* socket = nullptr;

protected:
    void Update() override {
        if (socket) socket->Update();
    }
};

inline SocketTicker* Tick(client::NetSocket& socket) {
    auto* go = engine::SceneObject::Create("SocketTicker");
    auto* t = go->AddComponent<SocketTicker>();
    t->socket = &socket;
    return t;
}

// Steps frames until the condition holds; between frames it waits a
// millisecond for the socket thread. Bounded by real time.
inline bool StepUntil(testsupport::FrameDriver& driver, const std::function<bool()>& done,
                      int timeoutMs = 5000) {
    return driver.StepUntilAnswered(done, timeoutMs);
}

struct StateRecorder : client::INetStateListener {
    struct Entry {
        client::NetState state;
        std::string param;
        int frame;
    };
    std::vector<Entry> entries;
    void OnNetStateChanged(client::NetState state, const engine::Value& param) override;
    bool Has(client::NetState s) const {
        for (auto& e : entries)
            if (e.state == s) return true;
        return false;
    }
    std::vector<client::NetState> States() const {
        std::vector<client::NetState> out;
        for (auto& e : entries) out.push_back(e.state);
        return out;
    }
    std::string ParamOf(client::NetState s) const {
        for (auto& e : entries)
            if (e.state == s) return e.param;
        return {};
    }
};

}  // namespace nettest
