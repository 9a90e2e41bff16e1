/*
 * Passes server requests and responses alike to the one RankMgr, which sorts out the rank
 * messages; its answer is ignored here.
 */
#include "ui/RankNetMsgProcessor.h"

#include "ui/RankMgr.h"

namespace client {

void RankNetMsgProcessor::onServerRequest(const std::string& protoName, const SpObjectPtr& value, int32_t) {
    RankMgr::instance().OnRankMsg(protoName, value);
}

void RankNetMsgProcessor::onServerResponse(const std::string& protoName, const SpObjectPtr& value, int32_t) {
    RankMgr::instance().OnRankMsg(protoName, value);
}

}  // namespace client
