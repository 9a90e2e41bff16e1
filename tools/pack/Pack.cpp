#include "pack/Pack.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include "engine/core/Settings.h"
#include "foundation/util/EncodingUtil.h"
#include "net/sproto/GameSchemas.h"
#include "pack/SchemaBin.h"
#include "startup/res/AssetBundleMgr.h"

namespace client::pack {

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

engine::Bytes ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return engine::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<fs::path> SortedChildren(const fs::path& dir, bool dirs) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (dirs ? e.is_directory() : e.is_regular_file()) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

bool IsStreamFile(const std::string& rel) {
    for (auto& [logical, stored] : AssetBundleMgr::StreamFileTb())
        if (logical == rel) return true;
    return false;
}

struct Source {
    std::vector<std::pair<std::string, fs::path>> bundles;  // logical path, folder
    std::vector<std::pair<std::string, fs::path>> files;    // logical name, file
    std::vector<std::string> skipped;
};

Source Scan(const fs::path& source) {
    if (!fs::is_directory(source)) throw std::runtime_error("no source folder " + source.string());
    Source s;
    std::vector<fs::path> bundleDirs;
    for (const fs::path& group : SortedChildren(source, true))
        for (const fs::path& dir : SortedChildren(group, true)) {
            s.bundles.emplace_back(group.filename().string() + "/" + dir.filename().string() + ".bundle",
                                   dir);
            bundleDirs.push_back(dir);
        }
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() &&
            std::find(bundleDirs.begin(), bundleDirs.end(), it->path()) != bundleDirs.end()) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file()) continue;
        std::string rel = fs::relative(it->path(), source).generic_string();
        if (IsStreamFile(rel))
            s.files.emplace_back(rel, it->path());
        else
            s.skipped.push_back(rel);
    }
    std::sort(s.files.begin(), s.files.end());
    std::sort(s.skipped.begin(), s.skipped.end());
    return s;
}

}  // namespace

PackKeys KeysFromSettings() {
    PackKeys k;
    k.bundlePassword = engine::Settings::GetString(AssetBundleMgr::kPasswordSetting, "");
    k.scriptKey = engine::Settings::GetString("resources.LuaSecretKey", "");
    if (k.bundlePassword.empty())
        throw std::runtime_error(std::string("setting ") + AssetBundleMgr::kPasswordSetting + " is missing");
    if (k.scriptKey.empty()) throw std::runtime_error("setting resources.LuaSecretKey is missing");
    return k;
}

ZipEntries BundleEntries(const fs::path& folder, const PackKeys& keys) {
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    ZipEntries entries;
    for (const fs::path& f : files) {
        std::string rel = fs::relative(f, folder).generic_string();
        engine::Bytes bytes = ReadAll(f);
        if (f.extension() == ".lua") {
            entries.emplace_back("Assets/RawAssets/lua/" + rel + ".bytes",
                                 EncodingUtil::Encrypt(bytes, keys.scriptKey));
        } else {
            entries.emplace_back(rel, std::move(bytes));
        }
    }
    return entries;
}

engine::Bytes BundleFile(const ZipEntries& entries, const PackKeys& keys, bool plain) {
    engine::Bytes zip = WriteZip(entries);
    return plain ? zip : EncodingUtil::Encrypt(zip, keys.bundlePassword);
}

fs::path StoredBundleFile(const fs::path& root, const std::string& logicalPath) {
    return root / "res" / Lower(AssetBundleMgr::GetStoredRelativePath(logicalPath));
}

void WriteFile(const fs::path& path, const engine::Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

namespace {

enum class Target { Streaming, Update, FirstRes };

// The scripts speak the game protocol with sproto.core, which reads a
// schema in its self-describing form: the package builds both from the
// schema texts the client is compiled with, so the two never drift apart.
void AddSchemaScripts(ZipEntries& entries, const PackKeys& keys) {
    auto add = [&](const std::string& name, std::string_view text, std::string_view what) {
        std::string lua = LuaStringModule(SchemaBin(text, GameSchemas::kPackageType), what);
        entries.emplace_back("Assets/RawAssets/lua/" + name + ".lua.bytes",
                             EncodingUtil::Encrypt(engine::Bytes(lua.begin(), lua.end()), keys.scriptKey));
    };
    add(kSchemaScriptC2S, GameSchemas::ClientToServer(),
        "Generated by fishpack: the client-to-server game schema for sproto.core");
    add(kSchemaScriptS2C, GameSchemas::ServerToClient(),
        "Generated by fishpack: the server-to-client game schema for sproto.core");
}

PackReport Build(const fs::path& source, const fs::path& out, const PackKeys& keys, Target target) {
    Source s = Scan(source);
    PackReport r;
    r.skipped = s.skipped;
    for (auto& [logical, dir] : s.bundles) {
        ZipEntries entries = BundleEntries(dir, keys);
        if (entries.empty()) continue;
        if (logical == kLuaScriptsBundle) AddSchemaScripts(entries, keys);
        std::string fileName = fs::path(logical).filename().string();
        bool plain = target == Target::FirstRes ||
                     (target == Target::Update && !AssetBundleMgr::IsBaseMoreExtEncrypt() &&
                      Lower(fs::path(AssetBundleMgr::GetStoredRelativePath(logical)).filename().string())
                              .find("basemoreext") != std::string::npos);
        fs::path where =
            target == Target::FirstRes ? out / "first_res" / fileName : StoredBundleFile(out, logical);
        WriteFile(where, BundleFile(entries, keys, plain));
        r.bundles.push_back(logical);
    }
    if (target != Target::FirstRes)
        for (auto& [logical, file] : s.files) {
            WriteFile(out / AssetBundleMgr::GetStreamFileName(logical), ReadAll(file));
            r.files.push_back(logical);
        }
    return r;
}

}  // namespace

PackReport BuildStreamingAssets(const fs::path& source, const fs::path& out, const PackKeys& keys) {
    return Build(source, out, keys, Target::Streaming);
}
PackReport BuildUpdateFolder(const fs::path& source, const fs::path& persistent, const PackKeys& keys) {
    return Build(source, persistent, keys, Target::Update);
}
PackReport BuildFirstResFolder(const fs::path& source, const fs::path& persistent, const PackKeys& keys) {
    return Build(source, persistent, keys, Target::FirstRes);
}

}  // namespace client::pack
