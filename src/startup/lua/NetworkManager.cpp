/*
 * Creates the one NetworkManager on first use and returns it.
 */
#include "startup/lua/NetworkManager.h"

namespace client {

NetworkManager& NetworkManager::GetInstance() {
    static NetworkManager s;
    return s;
}

}  // namespace client
