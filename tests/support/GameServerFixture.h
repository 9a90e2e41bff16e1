#pragma once

#include <cstdint>
#include <memory>

#include "engine/runtime/Rsa.h"
#include "gameserver/GameServer.h"

namespace testsupport {

// A loopback game server of ours for one test, on an ephemeral port, with
// the client's "net" settings pointing at its key. The 2048-bit key pair is
// made once per test process.
class GameServerFixture {
public:
    explicit GameServerFixture(bool encrypt = true);
    ~GameServerFixture();

    gameserver::GameServer& server() { return *server_; }
    gameserver::GameServer* operator->() { return server_.get(); }
    uint16_t port() const { return server_->Port(); }
    bool Start() { return server_->Start(); }

    // get_update_info's reply of an update server with nothing to update:
    // a manifest of update type 0.
    static constexpr const char* kNothingToUpdate = R"({"error_code":0,"attach_msg":"{\"update_type\":0}"})";

    static const engine::RsaKeyPair& Key();
    // Sets the wrapped public key and the unwrapping key in the settings.
    static void ApplyClientSettings();

private:
    std::unique_ptr<gameserver::GameServer> server_;
};

}  // namespace testsupport
