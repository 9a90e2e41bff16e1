/*
 * Relays server requests and responses unchanged to the GameRankMgr singleton, dropping the
 * session number, and keeps no state of its own.
 */
#include "ui/screens/RankNetMsgProcessor.h"

#include "ui/screens/GameRankMgr.h"

namespace client {

void RankNetMsgProcessor::onServerRequest(const std::string& protoName, const SpObjectPtr& value, int32_t) {
    GameRankMgr::ins().onServerRequest(protoName, value);
}

void RankNetMsgProcessor::onServerResponse(const std::string& protoName, const SpObjectPtr& value, int32_t) {
    GameRankMgr::ins().onServerRespons(protoName, value);
}

}  // namespace client
