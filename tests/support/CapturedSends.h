#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/sproto/SpObject.h"

namespace client {
class SpRpc;
}

namespace testsupport {

// The requests the fish-net reports send, captured for the test while it
// lives: each is packed with the game's client-to-server schema and decoded
// back as the server would read it, so only what goes over the wire is seen.
class CapturedSends {
public:
    struct Request {
        std::string name;
        client::SpObjectPtr value;
    };
    CapturedSends();
    ~CapturedSends();

    const std::vector<Request>& all() const { return sent_; }
    std::vector<Request> Named(const std::string& name) const;
    void Clear() { sent_.clear(); }

private:
    std::unique_ptr<client::SpRpc> client_;
    std::unique_ptr<client::SpRpc> rpc_;
    std::vector<Request> sent_;
};

// The integers of an array field ("fire_id"), empty when absent.
std::vector<long long> Ints(const client::SpObject* value, const char* field);
// The tag ids of a fish_net's victims, in order.
std::vector<long long> VictimTags(const client::SpObject* fishNet);

}  // namespace testsupport
