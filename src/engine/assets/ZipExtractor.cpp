/*
 * Unpacks zip archives through libzip in two stages. Extract checks the whole entry list, then
 * copies each entry into the staging folder; Commit renames the staged files into the target and
 * clears the staging folder. Several archives may be staged before one Commit. The staging path is
 * the state these calls share, and both constructor and destructor empty it, so a target serves
 * one extractor at a time.
 */
#include "engine/assets/ZipExtractor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

namespace fs = std::filesystem;

namespace {

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct EntryCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using EntryPtr = std::unique_ptr<zip_file_t, EntryCloser>;

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

ZipPtr OpenArchive(const std::string& path) {
    int code = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!z) {
        zip_error_t err;
        zip_error_init_with_code(&err, code);
        std::string why = zip_error_strerror(&err);
        zip_error_fini(&err);
        throw ZipExtractError(path, "", "not a readable zip archive (" + why + ")");
    }
    return ZipPtr(z);
}

// Whether `inner` lies below `folder` once both are normalised.
bool Inside(const fs::path& folder, const fs::path& inner) {
    // Compared part by part, so a folder named stage does not count as holding stage2/x. The paths
    // need not exist, since only their text is used.
    const fs::path a = folder.lexically_normal(), b = inner.lexically_normal();
    auto ai = a.begin(), bi = b.begin();
    for (; ai != a.end(); ++ai, ++bi) {
        if (ai->empty()) continue;  // the trailing separator of a folder
        if (bi == b.end() || *ai != *bi) return false;
    }
    return bi != b.end();
}

struct Entry {
    zip_uint64_t index;
    std::string name;
    bool folder;
    zip_uint64_t size;
};

// Every entry of the archive, each name checked, before anything is written.
std::vector<Entry> CheckedEntries(zip_t* z, const std::string& archive, const fs::path& staging) {
    const zip_int64_t n = zip_get_num_entries(z, 0);
    std::vector<Entry> entries;
    for (zip_int64_t i = 0; i < n; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(z, index, ZIP_FL_ENC_RAW);
        if (!raw) throw ZipExtractError(archive, "#" + std::to_string(i), "the entry has no readable name");
        const std::string name = raw;
        if (std::string why = ZipExtractor::RefusedName(name); !why.empty())
            throw ZipExtractError(archive, name, why);
        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(z, index, 0, &opsys, &attributes) == 0 &&
            opsys == ZIP_OPSYS_UNIX) {
            // On Unix the upper 16 bits hold the file mode: 0120777 gives S_IFLNK, 0100644 gives
            // S_IFREG. A type of 0 means none was recorded and is let through.
            const mode_t type = (attributes >> 16) & S_IFMT;
            if (type == S_IFLNK) throw ZipExtractError(archive, name, "a link is not extracted");
            if (type != 0 && type != S_IFREG && type != S_IFDIR)
                throw ZipExtractError(archive, name, "only files and folders are extracted");
        }
        // back() needs a non-empty name, which RefusedName has ensured. The final slash alone
        // makes an entry a folder, whatever its mode says.
        const bool folder = name.back() == '/';
        if (!Inside(staging, staging / name))
            throw ZipExtractError(archive, name, "the entry's path leaves the target folder");
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(z, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE))
            throw ZipExtractError(archive, name, "the entry's size cannot be read");
        entries.push_back({index, name, folder, st.size});
    }
    return entries;
}

// The caller's buffer must not be empty, as a zero-length read would look like the end of the
// data. An existing staged file is truncated, which is how a later archive's entry replaces an
// earlier one.
void CopyEntry(zip_t* z, const Entry& e, const std::string& archive, const fs::path& dest,
               std::vector<char>& buffer) {
    std::error_code ec;
    fs::create_directories(dest.parent_path(), ec);
    if (ec) throw ZipExtractError(archive, e.name, "cannot create its folder: " + ec.message());
    EntryPtr in(zip_fopen_index(z, e.index, 0));
    if (!in) throw ZipExtractError(archive, e.name, std::string("cannot open: ") + zip_strerror(z));
    Fd out{::open(dest.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644)};
    if (out.fd < 0)
        throw ZipExtractError(archive, e.name, std::string("cannot write: ") + std::strerror(errno));
    zip_uint64_t total = 0;
    for (;;) {
        // Reading goes on until 0 because libzip compares the checksum when it meets the end of
        // the data; a mismatch comes back as a negative count.
        const zip_int64_t got = zip_fread(in.get(), buffer.data(), buffer.size());
        if (got < 0) throw ZipExtractError(archive, e.name, zip_file_strerror(in.get()));
        if (got == 0) break;
        total += static_cast<zip_uint64_t>(got);
        // Tested before the write: with 100 bytes declared, a first read of 65536 fails with none
        // of them on disk.
        if (total > e.size) throw ZipExtractError(archive, e.name, "longer than its declared size");
        // write may take only part of the block; if 4096 of 65536 bytes go out, the next call
        // starts at offset 4096.
        for (zip_int64_t done = 0; done < got;) {
            const ssize_t w = ::write(out.fd, buffer.data() + done, static_cast<size_t>(got - done));
            if (w <= 0)
                throw ZipExtractError(archive, e.name, std::string("write failed: ") + std::strerror(errno));
            done += w;
        }
    }
    if (total != e.size)
        throw ZipExtractError(archive, e.name,
                              "shorter than its declared size (" + std::to_string(total) + " of " +
                                  std::to_string(e.size) + " bytes)");
}

}  // namespace

// The base is initialised before the members, so the message is built while archive and entry
// still hold their text; only then are they moved from.
ZipExtractError::ZipExtractError(std::string archive, std::string entry, const std::string& reason)
    : std::runtime_error(archive + (entry.empty() ? "" : ", entry \"" + entry + "\"") + ": " + reason),
      archive_(std::move(archive)),
      entry_(std::move(entry)) {}

// target_ must stay declared ahead of staging_, whose initialiser reads it.
ZipExtractor::ZipExtractor(std::string targetFolder)
    : target_(std::move(targetFolder)), staging_((fs::path(target_) / kStagingName).string()) {
    // What an interrupted run left is never committed.
    Discard();
}

ZipExtractor::~ZipExtractor() {
    Discard();
}

std::string ZipExtractor::RefusedName(const std::string& name) {
    if (name.empty()) return "an empty name";
    if (name.find('\0') != std::string::npos) return "a name with a NUL character";
    if (name.find('\\') != std::string::npos) return "a name with a backslash";
    if (name.front() == '/') return "an absolute name";
    if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0])))
        return "a name with a drive letter";
    size_t start = 0;
    // Whole parts are compared, so a..b passes while a/../b is refused. With <= a final slash
    // yields one last empty part, which is allowed.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(start, end - start);
        if (part == "..") return "a name with a \"..\" part";
        // A file staged under this name at the top level would be moved back into the staging
        // folder and deleted with it.
        if (part == kStagingName) return "a reserved name";
        start = end + 1;
    }
    return {};
}

ZipExtractor::ArchiveInfo ZipExtractor::Inspect(const std::string& archivePath) const {
    ZipPtr z = OpenArchive(archivePath);
    return {zip_get_num_entries(z.get(), 0), kBufferSize};
}

// After a throw the files already staged stay there until Discard or the destructor; do not Commit
// them.
void ZipExtractor::Extract(const std::string& archivePath) {
    ZipPtr z = OpenArchive(archivePath);
    const fs::path staging(staging_);
    const std::vector<Entry> entries = CheckedEntries(z.get(), archivePath, staging);
    std::vector<char> buffer(kBufferSize);
    for (const Entry& e : entries) {
        const fs::path dest = staging / e.name;
        if (e.folder) {
            std::error_code ec;
            fs::create_directories(dest, ec);
            if (ec) throw ZipExtractError(archivePath, e.name, "cannot create the folder: " + ec.message());
            continue;
        }
        CopyEntry(z.get(), e, archivePath, dest, buffer);
    }
}

// Only files are listed and their folders made as needed, so an archive's empty folders do not
// reach the target.
void ZipExtractor::Commit() {
    const fs::path staging(staging_), target(target_);
    std::error_code ec;
    if (!fs::exists(staging, ec)) return;
    // Listed first: the moves change the folder being walked.
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(staging, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) files.push_back(it->path().lexically_relative(staging));
    if (ec) throw ZipExtractError(target_, "", "cannot list the staged files: " + ec.message());
    for (const fs::path& rel : files) {
        const fs::path dest = target / rel;
        std::error_code step;
        fs::create_directories(dest.parent_path(), step);
        if (!step && fs::is_directory(dest)) step = std::make_error_code(std::errc::is_a_directory);
        // Staging lies inside the target, so the rename normally stays on one file system and
        // replaces an existing file in one step.
        if (!step) fs::rename(staging / rel, dest, step);
        if (step) throw ZipExtractError(target_, rel.string(), "cannot move into place: " + step.message());
    }
    Discard();
}

void ZipExtractor::Discard() {
    // Errors are dropped, as this also runs in the destructor; a folder that is not there is no
    // error.
    std::error_code ec;
    fs::remove_all(staging_, ec);
}

}  // namespace engine
