#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace engine {

// A refused or failed extraction: the archive, the entry (empty when the
// archive itself is at fault) and the reason.
class ZipExtractError : public std::runtime_error {
public:
    ZipExtractError(std::string archive, std::string entry, const std::string& reason);
    const std::string& archive() const { return archive_; }
    const std::string& entry() const { return entry_; }

private:
    std::string archive_;
    std::string entry_;
};

// Extracts zip archives below a folder, all or nothing: each archive's
// entry names are checked before any of its bytes are written (absolute
// names, drive letters, backslashes, ".." parts and links are refused, and
// the joined path must stay inside the folder), the files go to a staging
// folder inside the target, and only Commit moves them into place, after
// every archive is out. A later archive's entry replaces an earlier one's.
// Whatever was not committed is removed with the extractor.
class ZipExtractor {
public:
    // The read buffer of each entry copy.
    static constexpr std::size_t kBufferSize = 64 * 1024;
    static constexpr const char* kStagingName = ".extract_staging";

    struct ArchiveInfo {
        std::int64_t entries = 0;
        std::size_t bufferSize = kBufferSize;
    };

    explicit ZipExtractor(std::string targetFolder);
    ~ZipExtractor();
    ZipExtractor(const ZipExtractor&) = delete;
    ZipExtractor& operator=(const ZipExtractor&) = delete;

    // Opens the archive (its entry count for the caller's log).
    // Throws ZipExtractError.
    ArchiveInfo Inspect(const std::string& archivePath) const;
    // Checks every entry of the archive, then extracts it into the staging
    // folder; an entry whose bytes differ from its declared size or check
    // sum fails. Throws ZipExtractError.
    void Extract(const std::string& archivePath);
    // Moves every staged file to its place below the target, replacing what
    // is there, and removes the staging folder. Throws ZipExtractError.
    void Commit();
    // Removes the staging folder and what it holds.
    void Discard();

    // Why an entry name may not be written, or empty when it may.
    static std::string RefusedName(const std::string& name);

private:
    std::string target_;
    std::string staging_;
};

}  // namespace engine
