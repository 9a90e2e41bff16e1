#pragma once

#include <cstdint>
#include <string>

#include "net/socket/BaseNetMsgProcessor.h"

namespace client {

// The message processor of the game connection: every decoded server
// request and response passes through it before the handlers registered by
// name, and it hands the protocol name and value to the rankings manager.
class RankNetMsgProcessor : public BaseNetMsgProcessor {
public:
    void onServerRequest(const std::string& protoName, const SpObjectPtr& value, int32_t session) override;
    void onServerResponse(const std::string& protoName, const SpObjectPtr& value, int32_t session) override;
};

}  // namespace client
