/*
 * Writes one log line as the default start hook.
 */
#include "startup/core/BaseGameCarrier.h"

#include "foundation/log/GameLogger.h"

namespace client {

void BaseGameCarrier::OnStart() {
    GameLogger::Log("BaseGameCarrier OnStart");
}

}  // namespace client
