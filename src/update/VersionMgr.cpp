#include "update/VersionMgr.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Application.h"
#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"

namespace client {

namespace {
VersionData s_data;
bool s_isInExternal = false;
VersionMgr::Callback s_callback;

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
    if (part.empty() || ec != std::errc() || p != part.data() + part.size())
        throw Error("version part is not a number: " + part);
    return n;
}

std::optional<std::string> ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return ss.str();
}
}  // namespace

VersionData& VersionMgr::data() {
    return s_data;
}
bool VersionMgr::isInExternal() {
    return s_isInExternal;
}

std::string VersionMgr::InternalPath() {
    return engine::Application::streamingAssetsPath() + "/" + kStoredName;
}
std::string VersionMgr::ExternalPath() {
    return engine::Application::persistentDataPath() + "/" + kStoredName;
}

int VersionMgr::iCompare(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return -1;
    auto pa = Split(a), pb = Split(b);
    if (pa.size() != 4 || pb.size() != 4) return -1;
    for (size_t i = 0; i < 4; ++i) {
        long long x = PartNumber(pa[i]), y = PartNumber(pb[i]);
        if (x > y) return -1;
        if (x < y) return 1;
    }
    return 0;
}

void VersionMgr::Initialize(Callback done) {
    s_callback = std::move(done);
    // The packaged file is read directly from the streaming-assets folder.
    Initialize(s_callback, ReadWhole(InternalPath()));
}

void VersionMgr::Initialize(Callback done, const std::optional<std::string>& internalText) {
    s_callback = std::move(done);
    s_isInExternal = false;
    if (!internalText || internalText->empty()) {
        GameLogger::LogError("content == null");
        return;
    }
    auto parsed = VersionData::Parse(*internalText);
    if (!parsed) {
        GameLogger::LogError("version data == null.");
        return;
    }
    s_data = *parsed;

    try {
        const std::string ext = ExternalPath();
        if (std::filesystem::exists(ext)) {
            auto text = ReadWhole(ext);
            if (!text) throw Error("cannot read " + ext);
            if (!text->empty()) {
                auto external = VersionData::Parse(*text);
                if (!external) throw Error("external version file is not a JSON object");
                if (iCompare(s_data.aAppIdentifer, external->aAppIdentifer) != 0) {
                    GameLogger::Log("internalVer app version higher than external version, " +
                                    s_data.aAppIdentifer + ", " + external->aAppIdentifer);
                    DeleteExternalFiles();
                } else if (iCompare(s_data.aResIdentifer, external->aResIdentifer) == 1) {
                    s_data.aResIdentifer = external->aResIdentifer;
                    s_isInExternal = true;
                }
            }
        }
    } catch (const std::exception& e) {
        s_data.aResIdentifer = parsed->aResIdentifer;
        s_isInExternal = false;
        DeleteExternalFiles();
        GameLogger::LogError(std::string("VersionInfoInit error, exp:") + e.what());
    }

    GameLogger::Log("VersionMgr: " + s_data.aAppIdentifer);
    Callback cb = std::move(s_callback);
    s_callback = nullptr;
    if (cb) cb();
}

void VersionMgr::DeleteExternalFiles() {
    GameLogger::Log("DeleteExternalFiles.");
    std::error_code ec;
    std::filesystem::remove(ExternalPath(), ec);
    GameLogger::Log("删除之前下载的文件");
    for (const char* name : {"/config", "/lua", "/update"}) {
        std::string dir = engine::Application::persistentDataPath() + "/res/assets/resources/res" + name;
        if (std::filesystem::exists(dir, ec)) {
            std::filesystem::remove_all(dir, ec);
            GameLogger::Log("delete " + dir);
        }
    }
}

}  // namespace client
