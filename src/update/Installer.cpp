/*
 * Applies a downloaded update in one of two ways. For a full package, Install hands the file to
 * the platform and quits, so neither callback runs. Otherwise it schedules Extract, which checks
 * the manifest signature, unpacks the files, saves the version file and then reports through the
 * callback, after a version reload if one was asked for. Errors on that path end in Fail.
 */
#include "update/Installer.h"

#include "engine/core/Application.h"
#include "foundation/config/GData.h"
#include "foundation/events/DelayCallMgr.h"
#include "foundation/log/GameLogger.h"
#include "update/UpdateData.h"
#include "update/UpdateFileUtil.h"
#include "update/UpdatePlatform.h"
#include "update/VersionMgr.h"

namespace client {

void Installer::Install(Callback callback, bool reload, const UpdateData& data, FailureCallback onFailure) {
    callback_ = std::move(callback);
    onFailure_ = std::move(onFailure);
    reload_ = reload;
    data_ = &data;
    if (data.packageType() == PackageType::Full) {
        GData::Set(GDataType::RefreshToken, "");
        GData::Set(GDataType::CurServerEnvi, "");
        const std::string apk = data.GetApkPath();
        if (apk.empty()) {
            GameLogger::LogError("apk path is null or empty.");
        } else {
            GameLogger::Log("install apk, " + apk);
            UpdatePlatform::InstallApk(apk);
        }
        engine::Application::Quit();
        return;
    }
    // The installer must be owned by a shared_ptr, or shared_from_this throws. The captured copy
    // keeps it alive through the delay.
    std::shared_ptr<Installer> self = shared_from_this();
    DelayCallMgr::Call([self] { self->Extract(); }, kExtractDelay);
}

void Installer::Fail(const std::string& why) {
    if (!why.empty()) GameLogger::LogError("Installer: " + why);
    GameLogger::LogError("extract failed.");
    if (FailureCallback f = std::move(onFailure_)) f();
}

void Installer::Extract() {
    const UpdateData& data = *data_;
    // Checked again right before the scripts it carries are put in place.
    std::string why;
    // Nothing is unpacked unless this passes, so the check has to stay ahead of ExtractAllFiles.
    if (!UpdateFileUtil::CheckManifestSignature(data, why)) return Fail(why);
    if (!UpdateFileUtil::ExtractAllFiles(&data)) return Fail("");
    GameLogger::Log("Installer ExtractAllFiles Ok");
    // Kept so that a failed save puts the old identifier back in memory. Updates of other types,
    // such as extensions, leave the identifier unchanged.
    const std::string before = VersionMgr::data().aResIdentifer;
    if (data.packageType() == PackageType::Res || data.packageType() == PackageType::Full)
        VersionMgr::data().aResIdentifer = data.newestVersion();
    try {
        VersionMgr::SaveToFile(engine::Application::persistentDataPath() + "/" + VersionMgr::kStoredName);
    } catch (const std::exception& e) {
        VersionMgr::data().aResIdentifer = before;
        return Fail(std::string("the version file cannot be saved: ") + e.what());
    }
    Callback callback = std::move(callback_);
    if (!reload_) {
        if (callback) callback(false);
        return;
    }
    // The reload reports later, so self is captured again and callback(true) waits until
    // Initialize is done.
    std::shared_ptr<Installer> self = shared_from_this();
    VersionMgr::Initialize([self, callback] {
        if (callback) callback(true);
    });
}

}  // namespace client
