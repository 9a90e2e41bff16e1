#pragma once

#include <cstdint>
#include <string>

#include "net/sproto/SpObject.h"

namespace client {

// Sees every routed message before the handlers registered by name.
class BaseNetMsgProcessor {
public:
    virtual ~BaseNetMsgProcessor() = default;
    virtual void onServerRequest(const std::string& protoName, const SpObjectPtr& value, int32_t session) = 0;
    virtual void onServerResponse(const std::string& protoName, const SpObjectPtr& value,
                                  int32_t session) = 0;
};

}  // namespace client
