#include "update/ModuleExtDownloadUnit.h"

namespace client {

namespace {
const char* Word(bool b) {
    return b ? "True" : "False";
}
}  // namespace

std::string ModuleExtDownloadUnit::ToString() const {
    return std::string("ModuleExtDownloadUnit=======\n") + "onlyCheck: " + Word(onlyCheck) + "\n" +
           "cb: " + Word(static_cast<bool>(cb)) + "\n" +
           "onlyCheckCb: " + Word(static_cast<bool>(onlyCheckCb));
}

}  // namespace client
