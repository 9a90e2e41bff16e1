#pragma once

#include <cstdint>
#include <string>

namespace client {

// One downloadable file of an update: where it comes from, the md5 and size
// it must have, its local file name, and where it is (or will be) saved.
class PackageInfo {
public:
    // Runs the check against earlier download folders: without any, the
    // package starts unverified with no save path.
    PackageInfo(std::string url, std::string md5, std::string name, std::int32_t size);

    // Logs "PackgageInfo.SetSavePath:" with the path.
    void SetSavePath(const std::string& path);

    const std::string& url() const { return url_; }
    const std::string& md5() const { return md5_; }
    const std::string& name() const { return name_; }
    std::int32_t size() const { return size_; }
    bool verified() const { return verified_; }
    const std::string& fullPath() const { return fullPath_; }

private:
    void verifyFile();

    std::string url_;
    std::string md5_;
    std::string name_;
    std::int32_t size_ = 0;
    bool verified_ = false;
    std::string fullPath_;
};

}  // namespace client
