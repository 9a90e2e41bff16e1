#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Value.h"
#include "net/sproto/SpObject.h"
#include "update/PackageDownloadWorker.h"

namespace client {

// What an update run needs of its screen: the connection to the update
// server and its two queries, and the screen's answers to each step of the
// run. Each screen supplies its own.
class IUpdateHandler {
public:
    using ConnectCallback = std::function<void()>;
    using UpdateInfoCallback = std::function<void(const std::string& updateInfoJson)>;
    using NoticeCallback = std::function<void(std::int32_t errorCode, const SpObjectPtr& notices)>;

    virtual ~IUpdateHandler() = default;

    // Called by the handler's owner each frame to pump the connection.
    virtual void Update() = 0;
    virtual bool IsNetworkAvailable() = 0;
    // Calls the callback each time the connection reaches the connected state.
    virtual void Connect(ConnectCallback callback) = 0;
    virtual void Close() = 0;
    // Calls the callback once with the reply as a JSON object text.
    virtual void QueryUpdateInfo(UpdateInfoCallback callback) = 0;
    virtual void RequestPopupNotice(NoticeCallback callback) = 0;
    virtual bool IsWifi() = 0;
    // An UpdateEventCode with its arguments.
    virtual void OnEvent(std::int32_t code, const engine::ValueList& args) = 0;
    // Installs the run's packages; startupMode reloads the versions after.
    virtual void HandleInstallApp(bool startupMode) = 0;
    // Shows the notices; `after` runs once the user confirmed them, or at
    // once when there is nothing to show.
    virtual void ShowNotice(const SpObjectPtr& notices, std::function<void()> after) = 0;
    // Asks the user; `start` starts the download.
    virtual void AskDownload(std::function<void()> start) = 0;
    // Offers the store address instead of a download.
    virtual void JumpToStore(const std::string& address) = 0;
    // The three below come from the download worker's thread (the error also
    // from the main thread): they may only hand over what they get.
    virtual void OnProgress(DownloadProgress progress) = 0;
    virtual void OnDownloadError() = 0;
    // Before (no text) and after (the md5) a finished file is hashed.
    virtual void OnMd5Check(const std::optional<std::string>& md5) = 0;
};

}  // namespace client
