/*
 * Takes an extension module from a request to a running download. A check or a download request
 * records its callback in the module's unit and sends a query; the reply comes back to
 * OnGetExtInfo, which finds the unit by ext_id, parses the description and answers, stops or
 * starts the download. Init must run before any request, as it registers the replies. One flag,
 * isdownloading_, is shared by all modules, so a single download holds back the others.
 */
#include "update/ModuleDownloadSystem.h"

#include "foundation/config/GData.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/GameEventNames.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/socket/ClientNet.h"
#include "net/socket/NetMsgDispatcher.h"
#include "net/sproto/SpDebugDump.h"
#include "ui/panels/CommonUi.h"
#include "update/DownloadDirectory.h"
#include "update/Downloader.h"
#include "update/ModuleExtDownloadCfg.h"
#include "update/MyModuleDownloadHandler.h"
#include "update/UpdateEventCode.h"
#include "update/UpdateFileUtil.h"
#include "update/VersionMgr.h"

namespace client {

ModuleDownloadSystem& ModuleDownloadSystem::instance() {
    static ModuleDownloadSystem s;
    return s;
}

void ModuleDownloadSystem::ResetForTests() {
    showDlg_ = false;
    isdownloading_ = false;
    units_.clear();
    failures_.clear();
}

void ModuleDownloadSystem::Init() {
    auto onReply = [this](const std::string&, const SpObjectPtr& reply) { OnGetExtInfo(reply); };
    // The reply handlers and the module table are set up on every Init, while the event listeners
    // below the inited_ check are added once only.
    NetMsgDispatcher::Register(NetMsgDispatcher::Response, "get_ext_info", {this, "OnGetExtInfo", onReply});
    NetMsgDispatcher::Register(
        NetMsgDispatcher::Response, "get_update_ext_info",
        {this, "OnGetExtInfoBeforeLogin", [this](const std::string&, const SpObjectPtr& r) {
             GameLogger::Log("get_update_ext_info OnGetExtInfoBeforeLogin");
             OnGetExtInfo(r);
         }});
    ModuleExtDownloadCfg::instance().Init();
    if (inited_) return;
    inited_ = true;
    auto& d = EventDispatcher::instance();
    d.Regist(std::string(GameEventNames::MODULE_EXT_DOWNLOAD_FINISH),
             MyEventHandler::Bind(this, &ModuleDownloadSystem::OnDownloadFinish));
    d.Regist(std::string(GameEventNames::RELOGIN),
             MyEventHandler::Bind(this, &ModuleDownloadSystem::OnRelogin));
}

void ModuleDownloadSystem::OnDownloadFinish(const engine::ValueList&) {
    // Lets ReqDownloadModule accept requests again.
    isdownloading_ = false;
}
void ModuleDownloadSystem::OnRelogin(const engine::ValueList&) {
    isdownloading_ = false;
}

// Before login the query also carries the platform and the resource version; after it, the ext_id
// is enough. checkLog is used for the first form only. Without a connection nothing is sent and
// the unit stays recorded.
void ModuleDownloadSystem::Send(std::int32_t extId, bool beforeLogin, const char* checkLog) {
    ClientNet* net = ClientNet::instance();
    if (!net) {
        GameLogger::LogError("ModuleDownloadSystem: no game connection for extId: " + std::to_string(extId));
        return;
    }
    if (beforeLogin) {
        const std::string& version = VersionMgr::resIdentifer();
        GameLogger::Log(std::string(checkLog) + std::to_string(extId) + " plat:1 version:" + version);
        net->Send("get_update_ext_info",
                  SpObject::Table({"ext_id", extId, "phone_plat", 1, "res_version", version}));
    } else {
        GameLogger::Log("ReqDownloadModule on get_ext_info sending! extId:" + std::to_string(extId));
        net->Send("get_ext_info", SpObject::Table({"ext_id", extId}));
    }
}

void ModuleDownloadSystem::CheckModuleIfHasDown(std::int32_t extId, std::function<void(bool)> onlyCheckCb,
                                                bool beforeLogin) {
    // Creates the unit or reuses the one of an earlier request. onlyCheck tells OnGetExtInfo how
    // to treat the reply, so it is set before sending; a later ReqDownloadModule for the same
    // module turns it off.
    ModuleExtDownloadUnit& unit = units_[extId];
    unit.onlyCheck = true;
    unit.onlyCheckCb = std::move(onlyCheckCb);
    CommonUi::CreateWaitLoadingPanel();
    Send(extId, beforeLogin, "CheckModuleIfHasDown on get_update_ext_info sending! extId:");
}

void ModuleDownloadSystem::ReqDownloadModule(bool showDlg, std::int32_t extId, std::function<void(bool)> cb,
                                             bool beforeLogin) {
    // While a download runs, the request ends in an event: cb is neither stored nor called, and
    // the unit is not touched.
    if (isdownloading_) {
        EventDispatcher::instance().DispatchEvent("MODULE_EXT_DOWNLOAD_WORKING", {});
        return;
    }
    showDlg_ = showDlg;
    // A module without an entrance of its own shows the screen's pages; a
    // missing answer keeps the caller's choice.
    if (auto r = LuaCallHelper::CallLuaFunction("ModuleDownloadUi.IsModuleEntranceUiHasRegist",
                                                {engine::Value(extId)});
        r && !r->empty() && !(*r)[0].IsNil() && !(*r)[0].AsBool())
        showDlg_ = true;
    ModuleExtDownloadUnit& unit = units_[extId];
    unit.onlyCheck = false;
    unit.cb = std::move(cb);
    GameLogger::Log(std::string("ModuleDownloadSystem.ReqDownloadModule unit.cb:") +
                    (unit.cb ? "True" : "False"));
    CommonUi::CreateWaitLoadingPanel();
    Send(extId, beforeLogin, "ReqDownloadModule on get_update_ext_info sending! extId:");
}

bool ModuleDownloadSystem::CountFailedAttempt(std::int32_t extId) {
    // The count starts at 0 for a new module. Failures 1, 2 and 3 return true; the fourth is
    // logged, clears the count and returns false, so a later attempt starts again from 1.
    const int n = ++failures_[extId];
    if (n <= kMaxSilentRetries) return true;
    GameLogger::LogError("ModuleDownloadSystem: extId " + std::to_string(extId) + " failed " +
                         std::to_string(n) + " times in a row, no further request");
    failures_.erase(extId);
    return false;
}

void ModuleDownloadSystem::OnModuleInstalled(std::int32_t extId) {
    failures_.erase(extId);
    // Drops the unit's hold on its data and handler; references into the unit are invalid from
    // here on.
    units_.erase(extId);
}

// Runs for both kinds of reply and ends in one of these ways: a server error, an unusable or empty
// description, a check answered without downloading, a download held back by a running one, a
// download offered to the handler, or nothing to do. Callbacks of a check are moved out of the
// unit before it is erased and called last, so they may start a new request for the same module.
void ModuleDownloadSystem::OnGetExtInfo(const SpObjectPtr& reply) {
    CommonUi::DestroyWaitLoadingPanel();
    GameLogger::Log("on get_ext_info reply!");
    SpDebugDump::LogDump(reply.get());
    // A missing error_code reads as -1 and so counts as a failure, not as success.
    const auto errorCode = static_cast<std::int32_t>(SpObject::GetLong(reply.get(), "error_code", -1));
    const auto extId = static_cast<std::int32_t>(SpObject::GetLong(reply.get(), "ext_id", -1));
    if (errorCode != 0) {
        // The unit stays for a later reply; a check must not take silence
        // for a module that is there.
        GameLogger::LogError("ModuleDownloadSystem.OnGetExtInfo error_code: " + std::to_string(errorCode) +
                             ", extId: " + std::to_string(extId));
        auto it = units_.find(extId);
        if (it != units_.end() && it->second.onlyCheck && it->second.onlyCheckCb) {
            // Emptied before the call, so a second error reply cannot answer the same check twice.
            auto cb = std::move(it->second.onlyCheckCb);
            it->second.onlyCheckCb = nullptr;
            cb(false);
        }
        return;
    }
    const std::string attachMsg = SpObject::GetString(reply.get(), "attach_msg", "");
    const bool known = units_.count(extId) != 0;
    GameLogger::Log(std::string("ModuleDownloadSystem.OnGetExtInfo m_dataDic.ContainsKey(extId):") +
                    (known ? "True" : "False"));
    // The reference stays valid while other modules are added to the map, but not after
    // units_.erase(extId). The local copies of data and handler keep those objects alive beyond
    // that.
    ModuleExtDownloadUnit& unit = units_[extId];
    if (!unit.data) unit.data = std::make_shared<UpdateData>();
    std::shared_ptr<UpdateData> data = unit.data;
    bool parsed = data->Initialize(attachMsg, "", std::nullopt);
    std::string why;
    // The signature is looked at only when parsing succeeded. After a parse failure why therefore
    // stays empty, which the test for "nothing to update" below relies on.
    if (parsed && !UpdateFileUtil::CheckManifestSignature(*data, why)) {
        GameLogger::LogError("ModuleDownloadSystem: the module's update cannot be used: " + why);
        parsed = false;
    }
    auto handler = MyModuleDownloadHandler::Create(showDlg_, extId, data, unit.cb);
    unit.handler = handler;
    if (!parsed) {
        // Only "nothing to update" means the module is there; a broken or
        // unsigned description must not pass for it.
        const bool nothing = data->result() == ManifestResult::NothingToUpdate && why.empty();
        if (nothing) {
            handler->OnEvent(static_cast<std::int32_t>(UpdateEventCode::NothingToDo), {});
        } else {
            GameLogger::LogError("ModuleDownloadSystem: the module description of extId " +
                                 std::to_string(extId) + " cannot be used");
            handler->Destroy();
        }
        auto cb = std::move(unit.onlyCheckCb);
        // Read before the erase, since unit dangles after it.
        const bool onlyCheck = unit.onlyCheck;
        units_.erase(extId);
        GameLogger::Log("下载初始化失败");
        if (onlyCheck && cb) cb(nothing);
        return;
    }
    data->SelectForDownload(data->packages(), true);
    const auto& list = data->downloadList();
    const std::string stored = GData::GetJsonData(GDataType::ModuleExtFileMd5, std::to_string(extId), "-1");
    // Only the first package's md5 decides. With nothing stored the default "-1" differs from a
    // real md5, so the module is needed; with "ab12" stored and "ab12" in front, it is not. An
    // empty list never needs a download.
    const bool need = !list.empty() && list.front()->md5() != stored;
    if (!need) handler->Destroy();
    GameLogger::Log(std::string("OnGetExtInfo CheckIfNeedDownLoad:") + (need ? "True" : "False") +
                    " onlyCheck:" + (unit.onlyCheck ? "True" : "False"));
    // A check stops here with false, before any directory is prepared or download offered.
    if (need && unit.onlyCheck) {
        auto cb = std::move(unit.onlyCheckCb);
        units_.erase(extId);
        handler->HideUi();
        handler->Destroy();
        GameLogger::Log("纯粹判断用不用下载，extId: " + std::to_string(extId));
        if (cb) cb(false);
        return;
    }
    // ReqDownloadModule tests the flag too, but a download may have started while this reply was
    // on its way, for example when two modules were requested before either was answered. The unit
    // is kept.
    if (need && isdownloading_) {
        GameLogger::Log("正在下载中，extId: " + std::to_string(extId));
        handler->HideUi();
        handler->Destroy();
        EventDispatcher::instance().DispatchEvent("MODULE_EXT_DOWNLOAD_WORKING", {});
        return;
    }
    if (need) {
        // The directory has to be ready before the handler may offer the download; a failure is
        // reported as lack of space.
        if (DownloadDirectory::Initialize(*data, attachMsg)) {
            // The callback holds the handler weakly, so a handler that stores it does not keep
            // itself alive. If the handler is gone by the time of consent, nothing starts. data is
            // held strongly and outlives the unit.
            std::weak_ptr<MyModuleDownloadHandler> weak = handler;
            handler->HandleCanDownload(extId, [this, extId, data, weak] {
                if (auto h = weak.lock()) StartDownload(extId, data, h);
            });
        } else {
            handler->OnEvent(static_cast<std::int32_t>(UpdateEventCode::MemoryNotEnough), {});
            GameLogger::LogError("下载存储空间不足");
        }
        return;
    }
    if (unit.onlyCheck) {
        auto cb = std::move(unit.onlyCheckCb);
        units_.erase(extId);
        if (cb) cb(true);
        return;
    }
    // Reached only by a real download request whose module is already up to date.
    handler->OnEvent(static_cast<std::int32_t>(UpdateEventCode::NothingToDo), {});
    units_.erase(extId);
    GameLogger::Log("已经下载过了，extId: " + std::to_string(extId));
}

void ModuleDownloadSystem::StartDownload(std::int32_t extId, const std::shared_ptr<UpdateData>& data,
                                         const std::shared_ptr<MyModuleDownloadHandler>& handler) {
    GameLogger::Log("ModuleDownloadSystem.StartDownload!!!");
    // Raised before Startup, so a request made from here on is already turned away.
    isdownloading_ = true;
    Downloader* host = Downloader::Create(extId);
    std::weak_ptr<MyModuleDownloadHandler> weak = handler;
    // The worker's callbacks keep the handler alive while it runs.
    std::shared_ptr<MyModuleDownloadHandler> keep = handler;
    host->Startup(
        *data,
        [weak](DownloadResult result) {
            // The result is dropped when the handler is gone. Results 0 and 1 both count as
            // finished, 2 and 3 have events of their own, and other values are ignored.
            auto h = weak.lock();
            if (!h) return;
            switch (static_cast<std::int32_t>(result)) {
                case 0:
                case 1:
                    h->OnEvent(static_cast<std::int32_t>(UpdateEventCode::DownloadFinish), {});
                    break;
                case 2:
                    h->OnEvent(static_cast<std::int32_t>(UpdateEventCode::DownloadAttemptIn), {});
                    break;
                case 3:
                    h->OnEvent(static_cast<std::int32_t>(UpdateEventCode::DownloadQuit), {});
                    break;
                default:
                    break;
            }
        },
        [this, keep](DownloadProgress p) {
            // Every progress report raises the flag again, so a download that goes on after a
            // relogin has cleared it still blocks new requests.
            isdownloading_ = true;
            keep->OnProgress(p);
        },
        [this, keep] {
            // Cleared before the handler is told, so a retry made in response is not refused as
            // already downloading.
            isdownloading_ = false;
            keep->OnDownloadError();
        },
        [keep](const std::optional<std::string>& md5) { keep->OnMd5Check(md5); });
}

}  // namespace client
