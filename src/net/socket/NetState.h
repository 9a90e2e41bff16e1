/*
 * Numbers the states of a connection from 0 to 7 and turns a state into its enumerator's text.
 * NetworkManager passes the bare number to the scripts, so renumbering a state changes what they
 * receive.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace client {

// The connection state of a game connection. The scripts see the numbers.
enum class NetState : int32_t {
    ConnectStart = 0,
    ConnectSuccess = 1,
    ConnectFail = 2,
    Disconnect = 3,
    ResendStart = 4,
    ResendSuccess = 5,
    ResendFail = 6,
    Error = 7,
};

inline std::string_view NetStateName(NetState state) {
    switch (state) {
        case NetState::ConnectStart:
            return "ConnectStart";
        case NetState::ConnectSuccess:
            return "ConnectSuccess";
        case NetState::ConnectFail:
            return "ConnectFail";
        case NetState::Disconnect:
            return "Disconnect";
        case NetState::ResendStart:
            return "ResendStart";
        case NetState::ResendSuccess:
            return "ResendSuccess";
        case NetState::ResendFail:
            return "ResendFail";
        case NetState::Error:
            return "Error";
    }
    // Reached only by a value cast from an integer outside 0 to 7. The switch has no default, so a
    // compiler can warn about a state left out.
    return "Unknown";
}

}  // namespace client
