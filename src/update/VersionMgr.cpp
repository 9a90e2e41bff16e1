/*
 * Decides which app and resource versions are in force, and compares, raises and stores them.
 * Initialize reads the version file shipped with the app, then ApplyExternal either takes a newer
 * resource version from the downloaded copy, leaves things as they are, or deletes the downloaded
 * files. The result lives in file-level state that the accessors expose, so it is ready only once
 * the callback has run. One callback and one reader are held at a time, and a new Initialize
 * replaces both.
 */
#include "update/VersionMgr.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "foundation/Error.h"
#include "foundation/config/GData.h"
#include "foundation/log/GameLogger.h"
#include "startup/res/WReader.h"

namespace client {

namespace fs = std::filesystem;

namespace {
VersionData s_data;
bool s_isInExternal = false;
std::optional<std::string> s_packTime;
VersionMgr::Callback s_callback;
engine::Ref<WReader> s_reader;

// Empty parts are kept: "1..2" gives "1", "" and "2". Even an empty text gives one part, so the
// result is never empty.
std::vector<std::string> Split(const std::string& v) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : v) {
        if (c == '.') {
            parts.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(cur);
    return parts;
}

long long PartNumber(const std::string& part) {
    long long n = 0;
    auto [p, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
    // The whole part must be a number that fits: "", "3a" and an overflowing value all throw.
    if (part.empty() || ec != std::errc() || p != part.data() + part.size())
        throw Error("version part is not a number: " + part);
    return n;
}

int ComparePrefix(const std::vector<std::string>& pa, const std::vector<std::string>& pb, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const long long x = PartNumber(pa[i]), y = PartNumber(pb[i]);
        if (x > y) return -1;
        if (x < y) return 1;
    }
    return 0;
}

// The whole file, or none when it cannot be read or is larger than `limit`.
std::optional<std::string> ReadWhole(const std::string& path, std::uintmax_t limit) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec || size > limit) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}

void DisposeReader() {
    if (WReader* r = s_reader.Get()) r->Dispose();
    s_reader = {};
}

void LoadPackTime() {
    const std::string path = engine::Application::dataPath() + "/" + VersionMgr::kPackTimeResource + ".txt";
    std::error_code ec;
    // A missing or oversized file resets the pack time to none.
    s_packTime = fs::is_regular_file(path, ec) ? ReadWhole(path, VersionMgr::kMaxFileBytes) : std::nullopt;
}

// Steps 3 and 4 of the decision: the downloaded copy, when there is one.
void ApplyExternal(const VersionData& internal) {
    try {
        const std::string ext = VersionMgr::ExternalPath();
        std::error_code ec;
        if (!fs::exists(ext, ec)) return;
        auto text = ReadWhole(ext, VersionMgr::kMaxFileBytes);
        if (!text) throw Error("cannot read " + ext);
        if (text->empty()) return;
        auto external = VersionData::Parse(*text);
        if (!external) throw Error("the downloaded version file is not a JSON object");
        // Any result but 0 lands here: a higher or lower app version, and also an empty one or one
        // without four parts. Downloaded files are kept only for exactly the same app version.
        if (VersionMgr::iCompare(internal.aAppIdentifer, external->aAppIdentifer) != 0) {
            GameLogger::Log("internalVer app version higher than external version, " +
                            internal.aAppIdentifer + ", " + external->aAppIdentifer);
            VersionMgr::DeleteExternalFiles();
        } else if (VersionMgr::iCompare(internal.aResIdentifer, external->aResIdentifer) == 1) {
            s_data.aResIdentifer = external->aResIdentifer;
            s_isInExternal = true;
        }
    } catch (const std::exception& e) {
        // An unreadable copy or a version part that is no number ends here. The shipped version is
        // put back and the downloaded files go, so the next start does not meet the same copy
        // again.
        s_data.aResIdentifer = internal.aResIdentifer;
        s_isInExternal = false;
        VersionMgr::DeleteExternalFiles();
        GameLogger::LogError(std::string("VersionInfoInit error, exp:") + e.what());
    }
}
}  // namespace

VersionData& VersionMgr::data() {
    return s_data;
}
bool VersionMgr::isInExternal() {
    return s_isInExternal;
}
const std::optional<std::string>& VersionMgr::packTime() {
    return s_packTime;
}
WReader* VersionMgr::reader() {
    return s_reader.Get();
}

std::string VersionMgr::InternalPath() {
    return engine::Application::streamingAssetsPath() + "/" + kStoredName;
}
std::string VersionMgr::ExternalPath() {
    return engine::Application::persistentDataPath() + "/" + kStoredName;
}

std::string VersionMgr::bundleVersion() {
    const std::string& res = resIdentifer();
    if (res.empty()) return {};
    auto parts = Split(res);
    std::string out = parts[0];
    for (size_t i = 1; i < parts.size(); ++i)
        out += (parts[i].size() < 2 ? std::string(2 - parts[i].size(), '0') : std::string()) + parts[i];
    return out;
}

int VersionMgr::iCompare(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return -1;
    auto pa = Split(a), pb = Split(b);
    // -1 also stands for an empty version or one without four parts, so it does not prove that a
    // is newer. A part that is not a number throws instead.
    if (pa.size() != 4 || pb.size() != 4) return -1;
    return ComparePrefix(pa, pb, 4);
}

int VersionMgr::iCompareBigVersion(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return -1;
    auto pa = Split(a), pb = Split(b);
    if (pa.size() < 2 || pb.size() < 2) return -1;
    return ComparePrefix(pa, pb, 2);
}

std::string VersionMgr::IncrVerByIndex(const std::string& version, int index, bool up) {
    if (index < 0 || index > 3) {
        GameLogger::LogError("index is illegal, index: " + std::to_string(index));
        return version;
    }
    auto parts = Split(version);
    long long n[4] = {0, 0, 0, 0};
    try {
        if (parts.size() != 4) throw Error("not four parts");
        for (int i = 0; i < 4; ++i) n[i] = PartNumber(parts[static_cast<size_t>(i)]);
    } catch (const Error&) {
        GameLogger::LogError("version format error");
        return version;
    }
    n[index] += up ? 1 : -1;
    return std::to_string(n[0]) + "." + std::to_string(n[1]) + "." + std::to_string(n[2]) + "." +
           std::to_string(n[3]);
}

void VersionMgr::Initialize(Callback done) {
    s_callback = std::move(done);
    DisposeReader();
    WReader* reader = WReader::Create();
    s_reader = engine::Ref<WReader>(reader);
    reader->Read(InternalPath(), WReader::ResultKind::Text, [](const engine::Value& v) {
        std::optional<std::string> text;
        // Any other kind of result leaves text empty, which the second overload logs as an error.
        if (v.kind() == engine::Value::Kind::String) text = v.AsString();
        Initialize(std::move(s_callback), text);
    });
}

void VersionMgr::Initialize(Callback done, const std::optional<std::string>& internalText) {
    s_callback = std::move(done);
    LoadPackTime();
    s_isInExternal = false;
    auto finishRead = [] { DisposeReader(); };
    // Without usable text s_data keeps its former value and done is not called.
    if (!internalText || internalText->empty()) {
        GameLogger::LogError("content == null");
        finishRead();
        return;
    }
    auto parsed = VersionData::Parse(*internalText);
    if (!parsed) {
        GameLogger::LogError("version data == null.");
        finishRead();
        return;
    }
    // Must come before ApplyExternal, which only adjusts the resource version in s_data.
    s_data = *parsed;
    ApplyExternal(*parsed);
    finishRead();
    GameLogger::Log("VersionMgr: " + s_data.aAppIdentifer);
    // Moved out and cleared before the call, so a callback that starts another Initialize does not
    // have its own callback wiped.
    Callback cb = std::move(s_callback);
    s_callback = nullptr;
    if (cb) cb();
}

void VersionMgr::IncrAppVer(Callback callback) {
    Initialize([callback = std::move(callback)] {
        s_data.aAppIdentifer = IncrVerByIndex(s_data.aAppIdentifer, 2, true);
        s_data.aResIdentifer = s_data.aAppIdentifer;
        // Runs before the save, so changes the callback makes to data() reach the file too.
        if (callback) callback();
        SaveToFile();
    });
}

void VersionMgr::IncrResVer(Callback callback) {
    Initialize([callback = std::move(callback)] {
        s_data.aResIdentifer = IncrVerByIndex(s_data.aResIdentifer, 3, true);
        s_data.aAppIdentifer = s_data.aResIdentifer;
        if (callback) callback();
        SaveToFile();
    });
}

void VersionMgr::SaveToFile(const std::optional<std::string>& path) {
    const std::string target = path && !path->empty() ? *path : InternalPath();
    // Written beside the file and moved over it: a failed write leaves the old one.
    const std::string temp = target + ".tmp";
    bool ok = false;
    {
        // The inner block closes the stream before the rename, which Windows can refuse for an
        // open file.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (out) {
            out << s_data.ToJson();
            // Flushed so that a write error shows in the stream state before ok is read.
            out.flush();
            ok = static_cast<bool>(out);
        }
    }
    std::error_code ec;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        throw Error("VersionMgr.SaveToFile: cannot write " + target);
    }
}

void VersionMgr::DeleteExternalFiles() {
    GameLogger::Log("DeleteExternalFiles.");
    std::error_code ec;
    // The version file goes first, so a stop midway does not leave it naming resources already
    // deleted. Errors only land in ec, and the remaining removals are still tried.
    fs::remove(ExternalPath(), ec);
    GameLogger::Log("删除之前下载的文件");
    const std::string root = engine::Application::persistentDataPath() + kDownloadedResFolder;
    for (const char* name : {"/config", "/lua", "/update"}) {
        const std::string dir = root + name;
        if (fs::exists(dir, ec)) {
            fs::remove_all(dir, ec);
            GameLogger::Log("delete " + dir);
        }
    }
    // Downloaded bundles and modules lie in the same tree under their stored
    // names: none of them belongs to the app version now installed.
    if (fs::exists(root, ec)) {
        fs::remove_all(root, ec);
        GameLogger::Log("delete " + root);
    }
    GData::ClearJsonData(GDataType::ModuleExtFileMd5);
}

}  // namespace client
