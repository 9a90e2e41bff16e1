#pragma once

#include <string_view>

namespace client {

// The game protocol schema texts built into the client. Every connection that
// speaks the game protocol is set up with both, the server-to-client text
// first (host schema, with the package type), then the client-to-server text
// (attached schema).
struct GameSchemas {
    static constexpr std::string_view kPackageType = "package";
    // What the server sends: its requests and pushes.
    static std::string_view ServerToClient();
    // What the client sends: its requests and the responses to them.
    static std::string_view ClientToServer();
};

}  // namespace client
