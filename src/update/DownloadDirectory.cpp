/*
 * Prepares the folder an update is downloaded into and keeps its path in one string that the later
 * steps read. Initialize picks and creates the folder, then runs three steps: packages are pointed
 * into it, leftovers are deleted by comparing the stored description with the new data, and the
 * new description replaces the stored one. That order matters, because the cleanup reads the very
 * file that the last step overwrites.
 */
#include "update/DownloadDirectory.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/Application.h"
#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"
#include "update/UpdateData.h"

namespace client {

namespace fs = std::filesystem;

DownloadDirectory::Platform DownloadDirectory::platform;

namespace {
// Empty until Initialize picks a folder, and emptied again when creating it fails. current()
// returns a reference to this string, so a later Initialize changes what a holder of that
// reference sees.
std::string s_current;

std::string DownloadPath(std::int64_t bytes) {
    if (DownloadDirectory::platform.downloadPathByNeedSize)
        return DownloadDirectory::platform.downloadPathByNeedSize(bytes);
    return engine::Application::persistentDataPath() + "/Brinx3d_update";
}

bool CreateFolder(const std::string& path) {
    return DownloadDirectory::platform.createDirectory && DownloadDirectory::platform.createDirectory(path);
}

// A name that stays inside the folder: no separator, not "." or "..".
bool IsPlainName(const std::string& name) {
    // Joining a folder with an absolute path through fs::path drops the folder, so a name such as
    // "/a" has to be turned away. A NUL inside the name would end the path early in system calls.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}
}  // namespace

const std::string& DownloadDirectory::current() {
    return s_current;
}

bool DownloadDirectory::Initialize(UpdateData& data, const std::string& attachMsg) {
    const std::int64_t total = data.totalSize();
    s_current = DownloadPath(total);
    GameLogger::Log("DownloadDirectory.Initalize GetDownloadPathByNeedSize path:" + s_current +
                    " totalByte:" + std::to_string(total));
    if (!s_current.empty() && !CreateFolder(s_current)) {
        GameLogger::LogError("DownloadDirectory create failed");
        s_current.clear();
    }
    if (s_current.empty()) return false;
    // An exception from these steps is logged and stops here; the folder stays chosen, so the
    // result is still true.
    try {
        ResetSavePath(data);
        RemoveStaleFiles(data);
        WriteInfo(attachMsg);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("DownloadDirectory.Initialize error, exp: ") + e.what());
    }
    return !s_current.empty();
}

void DownloadDirectory::ResetSavePath(UpdateData& data) {
    GameLogger::Log("DownloadDirectory.resetSavePath Begin!");
    for (const auto& p : data.downloadList()) {
        // A verified package keeps the path it already has, even when that lies in another folder.
        if (p->verified()) {
            GameLogger::Log("resetSavePath exit path:" + p->fullPath());
            continue;
        }
        p->SetSavePath(s_current + "/" + p->name());
    }
}

void DownloadDirectory::RemoveStaleFiles(const UpdateData& data) {
    if (data.packages().empty()) {
        GameLogger::LogError("curInfos == null");
        return;
    }
    std::error_code ec;
    if (!fs::is_directory(s_current, ec)) {
        GameLogger::LogError("update directory not exist");
        return;
    }
    const fs::path info = fs::path(s_current) / kInfoFileName;
    if (!fs::is_regular_file(info, ec)) {
        // The first update on a device has no earlier description: a normal
        // case, not a fault to warn about.
        GameLogger::Log("update file not exist");
        return;
    }
    std::string text;
    const auto size = fs::file_size(info, ec);
    // The size is checked before reading because it bounds the memory used: 1 << 20 is 1048576
    // bytes. For a longer file text stays empty, and the test below ends the cleanup without
    // deleting anything.
    if (!ec && size <= kMaxInfoFileBytes) {
        std::ifstream in(info, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        if (in && !in.bad()) text = ss.str();
    }
    UpdateData last;
    if (text.empty() || !last.Initialize(text, "", std::nullopt)) {
        GameLogger::LogError("last update data parse error");
        return;
    }
    for (const auto& old : last.packages()) {
        bool wanted = false;
        // Name and md5 must both match. If the old list has a.zip with a different md5 from the
        // new list's a.zip, the old file is deleted although its name is still in use.
        for (const auto& p : data.packages())
            if (p->name() == old->name() && p->md5() == old->md5()) wanted = true;
        if (wanted || !IsPlainName(old->name())) continue;
        const fs::path file = fs::path(s_current) / old->name();
        // Only a plain file directly in the folder; never what a link points at.
        if (fs::symlink_status(file, ec).type() == fs::file_type::regular) fs::remove(file, ec);
    }
}

void DownloadDirectory::WriteInfo(const std::string& attachMsg) {
    std::error_code ec;
    if (!fs::is_directory(s_current, ec)) {
        GameLogger::LogError("download directory not exist");
        return;
    }
    const fs::path info = fs::path(s_current) / kInfoFileName;
    const fs::path temp = fs::path(s_current) / (std::string(kInfoFileName) + ".tmp");
    {
        // The text goes to a temporary name first, and the inner scope closes the stream before
        // the rename, so a failed write leaves the earlier description in place. The flush brings
        // buffered write errors out before the stream is tested.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << attachMsg;
        out.flush();
        if (!out) throw Error("cannot write " + temp.string());
    }
    fs::rename(temp, info, ec);
    if (ec) throw Error("cannot replace " + info.string() + ": " + ec.message());
}

}  // namespace client
