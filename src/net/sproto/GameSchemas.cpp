/*
 * Returns the two schema texts unchanged from the constants that the included schema headers
 * define.
 */
#include "net/sproto/GameSchemas.h"

#include "kSprotoC2sSchema.h"
#include "kSprotoS2cSchema.h"

namespace client {

std::string_view GameSchemas::ServerToClient() {
    return kSprotoS2cSchema;
}

std::string_view GameSchemas::ClientToServer() {
    return kSprotoC2sSchema;
}

}  // namespace client
