/*
 * Creates the default settings on the first read and runs the callback before ReadFile returns.
 */
#include "startup/core/ParamMgr.h"

namespace client {

std::shared_ptr<AppParam> ParamMgr::param;

std::string AppParam::channelName() const {
    return "wc";
}

void ParamMgr::ReadFile(std::function<void()> done) {
    if (!param) param = std::make_shared<AppParam>();
    if (done) done();
}

}  // namespace client
