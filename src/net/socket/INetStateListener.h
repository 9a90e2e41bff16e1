#pragma once

#include "engine/core/Value.h"
#include "net/socket/NetState.h"

namespace client {

// Hears every state change of a connection, on the main thread, one per
// frame. `param` is the failure text of a receive-side Error, else nil.
class INetStateListener {
public:
    virtual ~INetStateListener() = default;
    virtual void OnNetStateChanged(NetState state, const engine::Value& param) = 0;
};

}  // namespace client
