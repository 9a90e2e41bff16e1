#include "update/PackageInfo.h"

#include "foundation/log/GameLogger.h"

namespace client {

PackageInfo::PackageInfo(std::string url, std::string md5, std::string name, std::int32_t size)
    : url_(std::move(url)), md5_(std::move(md5)), name_(std::move(name)), size_(size) {
    verifyFile();
}

void PackageInfo::SetSavePath(const std::string& path) {
    GameLogger::Log("PackgageInfo.SetSavePath:" + path);
    fullPath_ = path;
}

// A package counts as present only when an earlier download folder holds
// it with the right md5; no such folders are remembered between runs, so
// every package starts unverified and gets its save path from the download
// folder.
void PackageInfo::verifyFile() {
    verified_ = false;
    GameLogger::Log("PackageInfo.verifyFile fullPath:" + fullPath_ + " DownloadDirectory.lasts null");
}

}  // namespace client
