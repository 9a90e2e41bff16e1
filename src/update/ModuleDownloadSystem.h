#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Value.h"
#include "net/sproto/SpObject.h"
#include "update/ModuleExtDownloadUnit.h"

namespace client {

class MyModuleDownloadHandler;

// Extension modules on demand: asks the game server for a module's update
// description, decides from the stored md5 of its first package whether it
// must be downloaded, and runs the download and the installation through
// the module's handler and screen. Main thread only.
class ModuleDownloadSystem {
public:
    static constexpr int kMaxSilentRetries = 3;

    static ModuleDownloadSystem& instance();

    // Registers the two replies, loads the module table and listens to
    // "MODULE_EXT_DOWNLOAD_FINISH" and "RELOGIN".
    void Init();
    // onlyCheckCb gets false when the module must be downloaded, true when not.
    void CheckModuleIfHasDown(std::int32_t extId, std::function<void(bool)> onlyCheckCb, bool beforeLogin);
    // cb gets true after an install, false when nothing had to be done.
    void ReqDownloadModule(bool showDlg, std::int32_t extId, std::function<void(bool)> cb, bool beforeLogin);
    void SetDownloadTag(bool flag) { isdownloading_ = flag; }
    bool showDlg() const { return showDlg_; }
    bool isdownloading() const { return isdownloading_; }

    // The reply of either request.
    void OnGetExtInfo(const SpObjectPtr& reply);

    // A failed attempt without dialogs: true while another may follow.
    bool CountFailedAttempt(std::int32_t extId);
    // The module is in: its failures are forgotten and its unit dropped.
    void OnModuleInstalled(std::int32_t extId);

    const std::map<std::int32_t, ModuleExtDownloadUnit>& units() const { return units_; }
    // A fresh process (tests).
    void ResetForTests();

private:
    void Send(std::int32_t extId, bool beforeLogin, const char* checkLog);
    void StartDownload(std::int32_t extId, const std::shared_ptr<UpdateData>& data,
                       const std::shared_ptr<MyModuleDownloadHandler>& handler);
    void OnDownloadFinish(const engine::ValueList& args);
    void OnRelogin(const engine::ValueList& args);
    bool inited_ = false;
    bool showDlg_ = false;
    std::atomic<bool> isdownloading_{false};
    std::map<std::int32_t, ModuleExtDownloadUnit> units_;
    std::map<std::int32_t, int> failures_;
};

}  // namespace client
