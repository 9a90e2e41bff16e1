#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "update/IUpdateHandler.h"
#include "update/UpdateData.h"
#include "update/UpdateEventCode.h"

namespace client {

// Decides at the start whether the client must update before the game
// loads: connects to the update server through a handler, asks for the
// popup notice and shows it, asks for the update info, and then lets the
// game go on, reports an error, installs packages already on disk, or
// downloads them. Everything visible and everything on the wire goes
// through the handler. Main thread only.
class UpdateSystem {
public:
    static UpdateSystem& instance();

    // Starts over with this handler (kept until the next Run).
    void Run(std::shared_ptr<IUpdateHandler> handler);
    // The update-info query's callback: the reply as a JSON object text.
    void HandleUpdateInfo(const std::string& text);

    UpdateData& data() { return data_; }
    bool isUpdating() const { return isUpdating_; }
    void SetIsUpdating(bool updating) { isUpdating_ = updating; }
    bool noticeDone() const { return noticeDone_; }
    IUpdateHandler* handler() const { return handler_.get(); }

    // A fresh process (tests).
    void ResetForTests();

private:
    UpdateSystem() = default;
    void OnConnected();
    void OnNotice(std::int32_t errorCode, const SpObjectPtr& notices);
    void QueryUpdateInfo();
    void StartDownload();
    void Raise(UpdateEventCode code, const engine::ValueList& args = {});
    // A manifest the client must not use: the error page with its retry.
    void Refuse(const std::string& why);

    std::shared_ptr<IUpdateHandler> handler_;
    UpdateData data_;
    bool isUpdating_ = false;
    bool noticeDone_ = false;
    // Bumped by each Run: callbacks of an earlier run are dropped.
    std::uint64_t run_ = 0;
};

}  // namespace client
