#pragma once

#include <functional>
#include <memory>
#include <string>

#include "update/IModuleUpdateHandler.h"
#include "update/UpdateData.h"

namespace client {

// One extension id's request, from the request to the reply's decision (or
// for as long as its download runs).
struct ModuleExtDownloadUnit {
    ModuleExtDownloadUnit() = default;
    explicit ModuleExtDownloadUnit(std::shared_ptr<UpdateData> d) : data(std::move(d)) {}

    bool onlyCheck = false;
    std::shared_ptr<UpdateData> data;
    std::shared_ptr<IModuleUpdateHandler> handler;
    std::function<void(bool)> cb;
    std::function<void(bool)> onlyCheckCb;

    // Four lines for the log.
    std::string ToString() const;
};

}  // namespace client
