#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

// A new, empty, uniquely named folder under the system's temporary folder,
// removed with everything in it when the helper goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string str() const { return path_.string(); }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }

    // Writes a file below the folder (creating sub-folders); returns its path.
    std::filesystem::path Write(const std::filesystem::path& rel, const std::string& content) const;
    // The content of a file below the folder ("" when missing).
    std::string Read(const std::filesystem::path& rel) const;

private:
    std::filesystem::path path_;
};

}  // namespace testsupport
