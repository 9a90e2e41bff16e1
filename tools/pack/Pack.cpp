/*
 * Turns a source folder into the resource files the client loads. Scan sorts the tree into
 * bundles, plain files and leftovers; Build then makes each bundle's entries, zips them, enciphers
 * the zip where the target asks for it and writes it out. The three public Build functions differ
 * only in the Target they pass, which decides the location, the enciphering and whether plain
 * files are written. Errors are thrown as exceptions, so a failed build can leave the files
 * written before the error.
 */
#include "pack/Pack.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>
#include <tuple>

#include "engine/core/Settings.h"
#include "foundation/util/EncodingUtil.h"
#include "net/sproto/GameSchemas.h"
#include "pack/PathWriter.h"
#include "pack/SchemaBin.h"
#include "startup/res/AssetBundleMgr.h"

namespace client::pack {

namespace fs = std::filesystem;

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative char values,
// which bytes above 127 can be.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

engine::Bytes ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return engine::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Lists one level only, either folders or regular files. Directory iteration has no fixed order,
// so sorting keeps the result the same from run to run.
std::vector<fs::path> SortedChildren(const fs::path& dir, bool dirs) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (dirs ? e.is_directory() : e.is_regular_file()) out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// Compares with the logical names, not the stored ones; rel must use forward slashes, as Scan
// gives it.
bool IsStreamFile(const std::string& rel) {
    for (auto& [logical, stored] : AssetBundleMgr::StreamFileTb())
        if (logical == rel) return true;
    return false;
}

// How a bundle's entries come from its folder.
enum class Content {
    Files,           // every file as it is (scripts enciphered)
    PathFiles,       // N.json compiled to the path file N.bytes
    FormationPaths,  // name.json compiled to the formation path name.bytes
};

// The path bundles are authored as JSON under paths/ and stored compiled.
const std::vector<std::tuple<std::string, std::string, Content>>& PathFolders() {
    // Each row holds the folder name under paths/, the logical bundle path and the way to compile
    // it. The bundle path is spelled out because it does not follow the folder: paths/fa_path
    // becomes config/fa_path.bundle, not paths/fa_path.bundle.
    static const std::vector<std::tuple<std::string, std::string, Content>> table = {
        {"path", "config/path.bundle", Content::PathFiles},
        {"fa_path", "config/fa_path.bundle", Content::FormationPaths},
    };
    return table;
}
constexpr const char* kPathsGroup = "paths";
// The sample's hot update: a source folder of its own, packed with
// --update-package, never into the package.
constexpr const char* kUpdateGroup = "update";

struct SourceBundle {
    std::string logical;
    fs::path folder;
    Content content = Content::Files;
};

// The result of Scan, with each list sorted so that builds and reports keep a steady order.
struct Source {
    std::vector<SourceBundle> bundles;
    std::vector<std::pair<std::string, fs::path>> files;  // logical name, file
    std::vector<std::string> skipped;
};

// Works in two passes: the first finds the bundle folders two levels down, the second walks the
// whole tree for files outside them. Each such file is either a known plain file or reported as
// skipped.
Source Scan(const fs::path& source) {
    if (!fs::is_directory(source)) throw std::runtime_error("no source folder " + source.string());
    Source s;
    std::vector<fs::path> bundleDirs;
    for (const fs::path& group : SortedChildren(source, true)) {
        // Listing the whole group in bundleDirs without adding a bundle makes the second pass step
        // over it, so its files are neither packed nor reported as skipped.
        if (group.filename() == kUpdateGroup) {
            bundleDirs.push_back(group);
            continue;
        }
        for (const fs::path& dir : SortedChildren(group, true)) {
            const std::string name = dir.filename().string();
            if (group.filename() == kPathsGroup) {
                // A folder under paths/ that is not in the table stops the build, as there is no
                // rule for compiling it.
                auto it = std::find_if(PathFolders().begin(), PathFolders().end(),
                                       [&](const auto& f) { return std::get<0>(f) == name; });
                if (it == PathFolders().end())
                    throw std::runtime_error("unknown path folder " + dir.string() +
                                             " (paths/path and paths/fa_path are packed)");
                s.bundles.push_back({std::get<1>(*it), dir, std::get<2>(*it)});
            } else {
                s.bundles.push_back(
                    {group.filename().string() + "/" + name + ".bundle", dir, Content::Files});
            }
            bundleDirs.push_back(dir);
        }
    }
    // Folder order is not logical order, because the path bundles change their group: paths/path
    // sorts here as config/path.bundle.
    std::sort(s.bundles.begin(), s.bundles.end(),
              [](const SourceBundle& a, const SourceBundle& b) { return a.logical < b.logical; });
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() &&
            std::find(bundleDirs.begin(), bundleDirs.end(), it->path()) != bundleDirs.end()) {
            // Keeps the iterator from entering a bundle folder, whose files the bundle itself
            // accounts for. The path comparison works because both passes build their paths from
            // the same source value.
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

// The compiled path bundle entries of a folder of authored paths.
ZipEntries PathEntries(const fs::path& folder, Content content) {
    ZipEntries entries;
    // Looks at the files directly in the folder and refuses any that is not .json. That includes
    // ".keep", whose extension is empty, whereas BundleEntries passes over dot files.
    for (const fs::path& f : SortedChildren(folder, false)) {
        if (f.extension() != ".json") throw std::runtime_error("not an authored path (.json): " + f.string());
        const engine::Bytes text = ReadAll(f);
        const std::string stem = f.stem().string();
        const std::string_view json(reinterpret_cast<const char*>(text.data()), text.size());
        try {
            if (content == Content::PathFiles) {
                size_t used = 0;
                // The -1 stays when stoi throws, so "abc" fails the test below. "12a" fails too:
                // stoi reads 12 but uses 2 of the 3 characters.
                int number = -1;
                try {
                    number = std::stoi(stem, &used);
                } catch (const std::exception&) {
                }
                if (number < 0 || used != stem.size())
                    throw std::runtime_error("a path file is named by its number (N.json)");
                entries.emplace_back(stem + ".bytes", CompilePathFile(json, number));
            } else {
                entries.emplace_back(stem + ".bytes", CompileFormationPath(json));
            }
        } catch (const std::exception& e) {
            // Puts the file's path in front of the message, since the compile functions see only
            // the text and not where it came from.
            throw std::runtime_error(f.string() + ": " + e.what());
        }
    }
    return entries;
}

}  // namespace

PackKeys KeysFromSettings() {
    PackKeys k;
    // The empty default makes an unset setting and an empty one fail alike, before anything is
    // packed.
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
        // A folder holding only ".keep" is an empty bundle: dot files are
        // never packed.
        if (e.is_regular_file() && e.path().filename().string().rfind('.', 0) != 0) files.push_back(e.path());
    // Sorting full paths fixes the order of the entries in the zip, which the directory walk
    // leaves open.
    std::sort(files.begin(), files.end());
    ZipEntries entries;
    for (const fs::path& f : files) {
        std::string rel = fs::relative(f, folder).generic_string();
        engine::Bytes bytes = ReadAll(f);
        // A script has its own cipher layer under the script key, inside the zip that BundleFile
        // may encipher again. It therefore stays enciphered even in a plain bundle.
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

// Only the part below "res" is lower-cased; the caller's root keeps its case.
fs::path StoredBundleFile(const fs::path& root, const std::string& logicalPath) {
    return root / "res" / Lower(AssetBundleMgr::GetStoredRelativePath(logicalPath));
}

void WriteFile(const fs::path& path, const engine::Bytes& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes the buffer, so a write that fails at the very end, as on a
    // full disk, is also noticed.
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
        // The schema text becomes its binary form, then a Lua module returning those bytes, then
        // an enciphered script. The entry name has the form BundleEntries gives to scripts, so
        // "proto/c2s_spb" is stored as "Assets/RawAssets/lua/proto/c2s_spb.lua.bytes".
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
    // Scanning first means a bad folder layout is reported before any file is written. A bad path
    // file shows up only when its bundle's turn comes.
    Source s = Scan(source);
    PackReport r;
    r.skipped = s.skipped;
    for (const SourceBundle& b : s.bundles) {
        const std::string& logical = b.logical;
        ZipEntries entries =
            b.content == Content::Files ? BundleEntries(b.folder, keys) : PathEntries(b.folder, b.content);
        // Applies to every target, but only when the source has the scripts bundle; no bundle is
        // created just for the schemas.
        if (logical == kLuaScriptsBundle) AddSchemaScripts(entries, keys);
        std::string fileName = fs::path(logical).filename().string();
        // FirstRes bundles are all plain. For Update, a bundle stays plain only if the client does
        // not expect that kind enciphered and its stored file name, compared in lower case, holds
        // "basemoreext". Streaming enciphers everything.
        bool plain = target == Target::FirstRes ||
                     (target == Target::Update && !AssetBundleMgr::IsBaseMoreExtEncrypt() &&
                      Lower(fs::path(AssetBundleMgr::GetStoredRelativePath(logical)).filename().string())
                              .find("basemoreext") != std::string::npos);
        fs::path where =
            target == Target::FirstRes ? out / "first_res" / fileName : StoredBundleFile(out, logical);
        WriteFile(where, BundleFile(entries, keys, plain));
        r.bundles.push_back(logical);
    }
    // FirstRes leaves out the plain files, so its report has an empty files list. The other
    // targets put them directly under out, not under "res".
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
