/*
 * Takes the client from connecting to a decision about updating. Run connects, the first
 * connection asks for the popup notice, and the update-info reply then goes through
 * HandleUpdateInfo, which raises an event, sends the player to the store or offers a download.
 * Each step continues in a handler callback that carries its run number, so a callback from an
 * earlier run does nothing. The manifest in data_ is filled, checked and narrowed to the needed
 * packages before StartDownload uses it.
 */
#include "update/UpdateSystem.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/runtime/JsonReader.h"
#include "foundation/config/GData.h"
#include "foundation/log/GameLogger.h"
#include "update/DownloadDirectory.h"
#include "update/Downloader.h"
#include "update/GameServerMgr.h"
#include "update/UpdateFileUtil.h"

namespace client {

namespace {

using Json = nlohmann::json;

// An integer member read from its text with a decimal conversion; the
// default when it is absent or no integer.
std::int64_t IntegerOf(const Json& j, const char* key, std::int64_t def) {
    if (!j.is_object()) return def;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return def;
    if (auto n = engine::JsonReader::ToInteger<std::int64_t>(*it)) return *n;
    if (!it->is_string()) return def;
    const std::string s = it->get<std::string>();
    std::int64_t n = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), n);
    // The whole string has to be a number that fits: "42" gives 42, while "42x", an empty string
    // or an overflow gives the default.
    return s.empty() || ec != std::errc() || p != s.data() + s.size() ? def : n;
}

// Tells an absent or null member, nullopt, from an empty string; a member that is not a string
// comes back as its JSON text.
std::optional<std::string> TextOf(const Json& j, const char* key) {
    if (!j.is_object()) return std::nullopt;
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return std::nullopt;
    return it->is_string() ? it->get<std::string>() : it->dump();
}

bool IsFourPartVersion(const std::string& v) {
    int parts = 0;
    size_t start = 0;
    while (true) {
        size_t end = v.find('.', start);
        const std::string part = v.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part.empty() || part.size() > 9 ||
            !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
            return false;
        ++parts;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts == 4;
}

}  // namespace

UpdateSystem& UpdateSystem::instance() {
    static UpdateSystem s;
    return s;
}

void UpdateSystem::ResetForTests() {
    handler_.reset();
    data_ = UpdateData();
    isUpdating_ = false;
    noticeDone_ = false;
    // Raised rather than set to zero, so callbacks from before the reset still fail their run
    // check.
    ++run_;
}

void UpdateSystem::Run(std::shared_ptr<IUpdateHandler> handler) {
    GameLogger::Log("UpdateSystem Run");
    handler_ = std::move(handler);
    // Raised before the network check, so the callbacks of an earlier run are dropped even when
    // this run stops at once.
    const std::uint64_t run = ++run_;
    if (!handler_ || !handler_->IsNetworkAvailable()) return;
    handler_->Connect([this, run] {
        if (run == run_) OnConnected();
    });
}

void UpdateSystem::OnConnected() {
    if (noticeDone_) {
        QueryUpdateInfo();
        return;
    }
    // Set before the reply arrives, so the notice is requested once even if that request fails; a
    // retry through Run goes straight to the query.
    noticeDone_ = true;
    const std::uint64_t run = run_;
    handler_->RequestPopupNotice([this, run](std::int32_t code, const SpObjectPtr& notices) {
        if (run == run_) OnNotice(code, notices);
    });
}

void UpdateSystem::QueryUpdateInfo() {
    // Nothing in the flow clears this again; it stays set until SetIsUpdating or ResetForTests.
    isUpdating_ = true;
    const std::uint64_t run = run_;
    handler_->QueryUpdateInfo([this, run](const std::string& text) {
        if (run == run_) HandleUpdateInfo(text);
    });
}

void UpdateSystem::OnNotice(std::int32_t errorCode, const SpObjectPtr& notices) {
    if (errorCode != 0) {
        // Straight on over the open connection: no notice to show.
        QueryUpdateInfo();
        return;
    }
    // The connection is closed while the notice is on the screen, so the query needs a new Connect
    // once the player is done.
    handler_->Close();
    GameLogger::Log("展示登录前公告");
    const std::uint64_t run = run_;
    handler_->ShowNotice(notices, [this, run] {
        if (run != run_ || !handler_) return;
        handler_->Connect([this, run] {
            if (run == run_) QueryUpdateInfo();
        });
    });
}

void UpdateSystem::Raise(UpdateEventCode code, const engine::ValueList& args) {
    if (handler_) handler_->OnEvent(static_cast<std::int32_t>(code), args);
}

void UpdateSystem::Refuse(const std::string& why) {
    GameLogger::LogError("UpdateSystem: the update cannot be used: " + why);
    // The same event and code as for a reply without a readable error_code.
    Raise(UpdateEventCode::UpdateInfoReturnErr, {engine::Value(-1)});
}

void UpdateSystem::HandleUpdateInfo(const std::string& text) {
    GameLogger::Log("HandleUpdateInfo");
    const Json j = engine::JsonReader::Parse(text, "UpdateSystem");
    // Defaults to -1, so an unreadable reply ends as an error and is not taken for the 0 of
    // success.
    const auto errorCode = static_cast<std::int32_t>(IntegerOf(j, "error_code", -1));
    const std::optional<std::string> attachMsg = TextOf(j, "attach_msg");
    (void)TextOf(j, "update_bonus");
    const std::optional<std::string> updateText = TextOf(j, "update_text");
    const std::string srvType = TextOf(j, "srv_type").value_or("kv");
    const std::string marketUrl = TextOf(j, "market_url").value_or("");
    const std::int64_t bindCode = IntegerOf(j, "user_bind_code", 0);

    // Stored before the error code is looked at, so the login key setting and the server type
    // apply even when no update follows.
    GData::Set(GDataType::LoginKeyOpen, std::to_string(bindCode));
    QUpdater::GameServerMgr::instance().SetServerType(srvType);

    // Unlike the other nonzero codes, this one lets the game go on.
    if (errorCode == 5) {
        GameLogger::Log("版本被限制更新，直接跳过");
        Raise(UpdateEventCode::NothingToDo);
        return;
    }
    if (errorCode != 0) {
        Raise(UpdateEventCode::UpdateInfoReturnErr, {engine::Value(errorCode)});
        return;
    }
    if (!data_.Initialize(attachMsg.value_or(""), "", updateText)) {
        // Nothing to update lets the game go on; a manifest the client
        // cannot read must not pass for one.
        if (data_.result() == ManifestResult::NothingToUpdate)
            Raise(UpdateEventCode::NothingToDo);
        else
            Refuse("the manifest is broken");
        return;
    }
    std::string why;
    // Checked before the manifest is used to select packages or prepare the download directory.
    if (!UpdateFileUtil::CheckManifestSignature(data_, why)) {
        Refuse(why);
        return;
    }
    // A resource version that is not four parts would be ignored at the
    // next start, and the same update fetched again at every start.
    if (data_.packageType() == PackageType::Res && !IsFourPartVersion(data_.newestVersion())) {
        // Quotes at most 32 characters, so a long value from the server cannot flood the log.
        Refuse("newest_version is not a four-part version: \"" + data_.newestVersion().substr(0, 32) + "\"");
        return;
    }
    // The selection has to come first, as AllVerified decides whether the packages on disk are
    // enough and the download can be skipped.
    data_.SelectForDownload(data_.packages(), false);
    if (data_.AllVerified()) {
        Raise(UpdateEventCode::AllFileExist);
        return;
    }
    if (!DownloadDirectory::Initialize(data_, attachMsg.value_or(""))) {
        Raise(UpdateEventCode::MemoryNotEnough);
        return;
    }
    // A store address replaces the download: the player is sent there and StartDownload is not
    // reached.
    if (marketUrl.empty()) {
        const std::uint64_t run = run_;
        handler_->AskDownload([this, run] {
            if (run == run_) StartDownload();
        });
    } else {
        handler_->JumpToStore(marketUrl);
    }
}

void UpdateSystem::StartDownload() {
    Downloader* host = Downloader::Create(-1);
    // Held by the progress, error and md5 callbacks, which thus never read handler_, a member that
    // Run may replace on the main thread. They keep reporting to the handler that began the
    // download.
    std::shared_ptr<IUpdateHandler> handler = handler_;
    const std::uint64_t run = run_;
    // The worker's callbacks keep the handler alive while it runs.
    host->Startup(
        data_,
        [this, run](DownloadResult result) {
            if (run != run_) return;
            switch (static_cast<std::int32_t>(result)) {
                // Both values count as finished; a value outside 0 to 3 raises no event.
                case 0:
                case 1:
                    Raise(UpdateEventCode::DownloadFinish);
                    break;
                case 2:
                    Raise(UpdateEventCode::DownloadAttemptIn);
                    break;
                case 3:
                    Raise(UpdateEventCode::DownloadQuit);
                    break;
                default:
                    break;
            }
        },
        [handler](DownloadProgress p) { handler->OnProgress(p); }, [handler] { handler->OnDownloadError(); },
        [handler](const std::optional<std::string>& md5) { handler->OnMd5Check(md5); });
}

}  // namespace client
