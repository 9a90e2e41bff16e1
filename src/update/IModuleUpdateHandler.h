#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "update/PackageDownloadWorker.h"

namespace client {

class UpdateData;

// What an extension module's download needs of the one who asked for it.
class IModuleUpdateHandler {
public:
    virtual ~IModuleUpdateHandler() = default;
    virtual std::int32_t GetExtId() = 0;
    virtual UpdateData& GetData() = 0;
    virtual bool IsWifi() = 0;
    virtual void HandleCanDownload(std::int32_t extId, std::function<void()> start) = 0;
    // The three below come from the download worker's thread.
    virtual void OnProgress(DownloadProgress progress) = 0;
    virtual void OnDownloadError() = 0;
    virtual void OnMd5Check(const std::optional<std::string>& md5) = 0;
    // An UpdateEventCode with its arguments.
    virtual void OnEvent(std::int32_t code, const engine::ValueList& args) = 0;
    virtual void HandleInstallApp() = 0;
    virtual void Destroy() = 0;
};

}  // namespace client
