// Extraction of update archives below a folder: names that would leave it,
// links, broken archives and entries that lie about their size are refused
// before anything moves; a later archive's entry wins.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/ZipExtractor.h"
#include "pack/ZipWriter.h"
#include "support/SampleContent.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::ZipExtractError;
using engine::ZipExtractor;
using testsupport::ReadText;

namespace {

// With link set the entry is stored as a symbolic link, and bytes holds the path it points to.
struct Entry {
    std::string name;
    std::string bytes;
    bool link = false;
};

// An archive with entries named exactly as given (stored, so that sizes are
// easy to change afterwards).
std::string RawZip(const std::vector<Entry>& entries) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &err);
    // zip_close releases one reference to the buffer. This extra one keeps it alive so that the
    // finished archive can be read back; it is given up by zip_source_free at the end.
    zip_source_keep(out);
    zip_t* z = zip_open_from_source(out, ZIP_TRUNCATE, &err);
    for (const Entry& e : entries) {
        // The last argument 0 leaves ownership with the entry, and libzip reads the bytes only
        // when the archive is written, so the entries must live until zip_close.
        zip_source_t* src = zip_source_buffer(z, e.bytes.data(), e.bytes.size(), 0);
        const zip_int64_t i = zip_file_add(z, e.name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
        zip_set_file_compression(z, static_cast<zip_uint64_t>(i), ZIP_CM_STORE, 0);
        // For Unix entries the upper 16 bits of the external attributes hold the file mode, hence
        // the shift; S_IFLNK in that mode is what makes the entry a link.
        if (e.link)
            zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(i), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16);
    }
    zip_close(z);
    // After the close the buffer holds the whole archive. Seeking to the end gives its size, and
    // the seek back to the start is needed before the read.
    zip_source_open(out);
    zip_source_seek(out, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(out);
    zip_source_seek(out, 0, SEEK_SET);
    std::string bytes(static_cast<size_t>(size), '\0');
    zip_source_read(out, bytes.data(), bytes.size());
    zip_source_close(out);
    zip_source_free(out);
    zip_error_fini(&err);
    return bytes;
}

// Builds the well-formed archives with the project's own writer; RawZip serves the cases that need
// odd names, links or patched sizes.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& files) {
    client::pack::ZipEntries entries;
    for (const auto& [name, text] : files)
        entries.emplace_back(name, engine::Bytes(text.begin(), text.end()));
    const engine::Bytes b = client::pack::WriteZip(entries);
    return std::string(b.begin(), b.end());
}

// Every 32-bit little-endian field at the offset of each header with this
// signature set to the value.
void Patch(std::string& zip, std::uint32_t signature, size_t offset, std::uint32_t value) {
    // Looks at each byte position instead of parsing the archive, so entry contents must not
    // contain the signature. The value is copied in the machine's byte order, which matches the
    // format on little-endian hosts. With offset 18, a header found at 0 has bytes 18 to 21
    // replaced.
    for (size_t at = 0; at + 4 <= zip.size(); ++at) {
        std::uint32_t sig;
        std::memcpy(&sig, zip.data() + at, 4);
        if (sig == signature && at + offset + 4 <= zip.size())
            std::memcpy(zip.data() + at + offset, &value, 4);
    }
}

class ZipExtractorTest : public ::testing::Test {
protected:
    // Archives are put beside the target, not in it, so they don't show up in Files.
    fs::path Archive(const std::string& name, const std::string& bytes) {
        return dir.Write(fs::path("in") / name, bytes);
    }
    fs::path Target() const { return dir.path() / "target"; }
    // The files below the target, the staging folder included.
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        // The target may not exist yet, and iterating over a missing folder would throw.
        if (!fs::exists(Target())) return out;
        for (auto& e : fs::recursive_directory_iterator(Target()))
            out.push_back(fs::relative(e.path(), Target()).generic_string());
        // Directory iteration has no fixed order, so the list is sorted before tests compare it.
        // Folders are listed as well as files.
        std::sort(out.begin(), out.end());
        return out;
    }
    testsupport::TempDir dir;
};

}  // namespace

TEST(ZipExtractorNames, NamesThatWouldLeaveTheFolderAreRefused) {
    // RefusedName returns a reason, or an empty string for a name that is accepted. Backslashes
    // count as separators and "C:x" as a drive path, whatever the platform. In "a/../../b" the
    // first ".." returns to the folder and the second leaves it.
    for (const char* bad : {"../x", "/abs", "a/../../b", "C:\\x", "C:x", "a\\..\\b", "..", ""})
        EXPECT_NE(ZipExtractor::RefusedName(bad), "") << bad;
    // Two dots matter only as a whole path component, so "a..b/c" passes.
    for (const char* good : {"a", "res/assets/resources/res/lua_code.bundle", "a..b/c", "dir/", "./a"})
        EXPECT_EQ(ZipExtractor::RefusedName(good), "") << good;
}

TEST_F(ZipExtractorTest, ArchivesAreStagedThenMovedIntoPlaceTheLaterOneWinning) {
    // One file that no archive mentions and one that both replace: the commit has to merge into
    // the target, not swap the folder out.
    dir.Write("target/old/keep.txt", "kept");
    dir.Write("target/res/same.txt", "before");
    const fs::path first = Archive("1.zip", Zip({{"res/same.txt", "first"}, {"res/a.txt", "a"}}));
    const fs::path second = Archive("2.zip", Zip({{"res/same.txt", "second"}, {"deep/er/b.txt", "b"}}));
    {
        ZipExtractor x(Target().string());
        EXPECT_EQ(x.Inspect(first.string()).entries, 2);
        x.Extract(first.string());
        x.Extract(second.string());
        EXPECT_EQ(ReadText(Target() / "res/same.txt"), "before") << "nothing moves before the commit";
        x.Commit();
    }
    EXPECT_EQ(ReadText(Target() / "res/same.txt"), "second");
    EXPECT_EQ(ReadText(Target() / "res/a.txt"), "a");
    EXPECT_EQ(ReadText(Target() / "deep/er/b.txt"), "b");
    EXPECT_EQ(ReadText(Target() / "old/keep.txt"), "kept");
    // Looked at after the extractor is gone, so the staging folder must have been removed by the
    // commit or by the destructor.
    EXPECT_FALSE(fs::exists(Target() / ZipExtractor::kStagingName));
}

// Each bad archive fails with the archive (and entry) named; the files
// already in place and those staged from a good archive before it never
// move, and the staging folder goes with the extractor.
TEST_F(ZipExtractorTest, BadArchivesAreRefusedBeforeAnythingMoves) {
    // The entry really holds ten bytes but declares five. The sizes are stored in two places and
    // both are patched, so that the headers agree with each other and only the data contradicts
    // them.
    std::string longer = RawZip({{"res/long.txt", "0123456789"}});
    Patch(longer, 0x04034b50, 18, 5);  // local header: compressed and plain sizes
    Patch(longer, 0x04034b50, 22, 5);
    Patch(longer, 0x02014b50, 20, 5);  // central directory: the same
    Patch(longer, 0x02014b50, 24, 5);
    const std::string good = Zip({{"res/x.txt", "x"}, {"res/y.txt", "y"}});
    // An entry of "" means the archive is at fault as a whole and no entry may be named; a null
    // entry leaves the name unchecked.
    struct Case {
        const char* name;
        std::string bytes;
        const char* entry;
    };
    // Several cases put a valid res/ok.txt before the bad entry. If it moved despite the refusal,
    // the file in place would read "ok" instead of "in place".
    const Case cases[] = {
        {"parent", RawZip({{"res/ok.txt", "ok"}, {"../x", "x"}}), "../x"},
        {"absolute", RawZip({{"res/ok.txt", "ok"}, {"/abs", "x"}}), "/abs"},
        {"parent inside", RawZip({{"a/../../b", "x"}}), "a/../../b"},
        {"drive", RawZip({{"C:\\x", "x"}}), "C:\\x"},
        {"backslashes", RawZip({{"a\\..\\b", "x"}}), "a\\..\\b"},
        {"link", RawZip({{"res/ok.txt", "ok"}, {"res/link", "/etc/passwd", true}}), "res/link"},
        {"corrupt", std::string(200, 'z'), ""},
        {"truncated", good.substr(0, good.size() / 2), ""},
        {"longer than declared", longer, nullptr},
    };
    dir.Write("target/res/ok.txt", "in place");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path before = Archive("good.zip", good);
        const fs::path bad = Archive(std::string(c.name) + ".zip", c.bytes);
        std::string what;
        {
            // The block ends the extractor before the checks below, because Files would also list
            // a staging folder that was still there.
            ZipExtractor x(Target().string());
            x.Extract(before.string());
            try {
                x.Extract(bad.string());
                // Commit is inside the try as well, so an archive that passed Extract would move
                // its files and be caught by the checks that follow.
                x.Commit();
            } catch (const ZipExtractError& e) {
                what = e.what();
                EXPECT_EQ(e.archive(), bad.string());
                if (c.entry) {
                    EXPECT_EQ(e.entry(), c.entry);
                }
            }
        }
        // Stays empty if nothing was thrown, so an archive that was accepted fails here.
        EXPECT_NE(what, "") << "refused";
        EXPECT_NE(what.find(bad.string()), std::string::npos) << what;
        EXPECT_EQ(Files(), (std::vector<std::string>{"res", "res/ok.txt"}));
        EXPECT_EQ(ReadText(Target() / "res/ok.txt"), "in place");
        // Where "../x" would land if it were resolved against the target.
        EXPECT_FALSE(fs::exists(dir.path() / "x"));
    }
}
