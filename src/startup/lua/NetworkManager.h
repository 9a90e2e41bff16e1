#pragma once

#include <cstdint>
#include <string>

#include "net/socket/INetStateListener.h"

namespace client {

// The scripts' share of the game connection. This form has no scripts
// behind it yet: the RPC host's script hooks stay unset (native code handles
// every message), no session is recorded for script responses, and state
// changes go nowhere.
class NetworkManager : public INetStateListener {
public:
    static NetworkManager& GetInstance();

    // Called by the socket after each request it writes.
    void OnSendData(int32_t session, const std::string& protoName) {}
    void OnNetStateChanged(NetState state, const engine::Value& param) override {}

private:
    NetworkManager() = default;
};

}  // namespace client
