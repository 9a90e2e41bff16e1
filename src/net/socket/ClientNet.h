#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace client {

class SpObject;

// The client's single entry to the game connection: a scene component on
// the object "ClientNet". This form has no socket yet: it is never
// connected, and requests given to Send are kept in order as pending (the
// way the socket keeps requests it could not put on the wire).
class ClientNet : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "ClientNet";

    ClientNet();
    ~ClientNet() override;

    // Creates the scene object "ClientNet" with the component; it becomes
    // the instance.
    static void Initialize();
    // The live instance, or null.
    static ClientNet* instance();

    bool IsConnected() const { return false; }
    void Send(const std::string& protoName, std::shared_ptr<SpObject> value = nullptr);
    bool HasPending() const { return !pending_.empty(); }
    // The protocol names of the requests kept, oldest first.
    const std::vector<std::string>& pendingNames() const { return pending_; }
    void ClearQueues() { pending_.clear(); }

protected:
    void OnDestroy() override;

private:
    bool isInstance_ = false;
    std::vector<std::string> pending_;
};

}  // namespace client
