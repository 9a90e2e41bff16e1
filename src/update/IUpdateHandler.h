#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "net/sproto/SpObject.h"

namespace client {

// What an update run needs of its screen: the connection to the update
// server and its two queries. Each screen supplies its own.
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
};

}  // namespace client
