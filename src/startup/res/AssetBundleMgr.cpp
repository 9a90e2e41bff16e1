#include "startup/res/AssetBundleMgr.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/WebRequest.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "foundation/Error.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/EncodingUtil.h"

namespace client {

namespace {

// Build switches: fixed for the life of the process.
constexpr bool kTurnBundleName = true;
constexpr bool kResEncrypt = true;
constexpr bool kLoadFromMemory = true;
constexpr bool kBaseMoreExtEncrypt = false;

constexpr const char* kResRoot = "Assets/Resources/Res/";

AssetBundleMgr::ExternalBundleCheck& ExternalCheck() {
    static AssetBundleMgr::ExternalBundleCheck check;
    return check;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string FileNameOf(const std::string& path) {
    size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string RemoveAll(std::string s, const std::string& what) {
    for (size_t p; (p = s.find(what)) != std::string::npos;) s.erase(p, what.size());
    return s;
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// Whole file, or none when it cannot be opened.
std::optional<engine::Bytes> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw Error("read error: " + path);
    return bytes;
}

// Bundles of the persistent folder came from a download: this is where
// their recorded digest is checked before they are used.
void CheckExternal(const std::string& path, const engine::Bytes& bytes) {
    if (ExternalCheck() && !ExternalCheck()(path, bytes))
        throw Error("bundle refused by the integrity check: " + path);
}

// A bundle file of the persistent folder, opened past the integrity check.
std::shared_ptr<engine::AssetBundle> OpenCheckedFile(const std::string& path) {
    if (!ExternalCheck()) return engine::AssetBundle::LoadFromFile(path);
    auto bytes = ReadFile(path);
    // A file the check cannot read is refused like one it rejects.
    if (!bytes) throw Error("bundle refused by the integrity check: " + path);
    CheckExternal(path, *bytes);
    return engine::AssetBundle::LoadFromMemory(std::move(*bytes));
}

// Reads a URL of the package and blocks until the request has finished:
// bundle loads are synchronous by design.
struct UrlResult {
    bool ok = false;
    std::string error;
    engine::Bytes bytes;
};
UrlResult ReadUrlBlocking(const std::string& url) {
    auto request = engine::WebRequest::Get(url);
    request->Send();
    while (!request->IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    UrlResult r;
    if (request->IsError()) {
        r.error = request->Error();
        return r;
    }
    r.ok = true;
    r.bytes = request->Data();
    return r;
}

const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

}  // namespace

const std::vector<std::string> AssetBundleMgr::s_preloadAssets = {
    "UIPrefab/ClassicRoom/classic_room_list.prefab"};

AssetBundleMgr::AssetBundleMgr() = default;

AssetBundleMgr& AssetBundleMgr::instance() {
    static AssetBundleMgr mgr;
    return mgr;
}

// ---- name tables ---------------------------------------------------------

const std::vector<std::pair<std::string, std::string>>& AssetBundleMgr::TurnBundleNameTb() {
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"config/essentialconfig.bundle", "essentconfig.bundle"},
        {"config/unessentialconfig.bundle", "unessialconfig.bundle"},
        {"config/path.bundle", "ph.bundle"},
        {"config/ai.bundle", "tai.bundle"},
        {"config/fp_path.bundle", "fp_ath.bundle"},
        {"config/fa_path.bundle", "fa_ath.bundle"},
        {"res/animation.bundle", "anim.bundle"},
        {"res/audio.bundle", "aud1io.bundle"},
        {"res/prefab.bundle", "prefcab.bundle"},
        {"res/uiprefab.bundle", "uiprcefab.bundle"},
        {"res/standalone.bundle", "alone.bundle"},
        {"res/font.bundle", "font.bundle"},
        {"res/atlas.bundle", "atlas.bundle"},
        {"lua/lua_scripts.bundle", "lua_code.bundle"},
        {"config/lua_cfg.bundle", "lua_cfg.bundle"},
    };
    return table;
}

const std::vector<std::pair<std::string, std::string>>& AssetBundleMgr::StreamFileTb() {
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"gameIcon/I_152.png", "icon1.png"},        {"gameIcon/I_57.png", "icon2.png"},
        {"AppParamSetting.txt", "cfg_setting.txt"}, {"first_res_init.json", "ret_init.json"},
        {"serverconfig.xml", "sv_cfg.xml"},         {"version.txt", "ver_info.txt"},
    };
    return table;
}

bool AssetBundleMgr::IsTurnBundleName() {
    return kTurnBundleName;
}
bool AssetBundleMgr::IsResEncrypt() {
    return kResEncrypt;
}
bool AssetBundleMgr::IsBaseMoreExtEncrypt() {
    return kBaseMoreExtEncrypt;
}

std::string AssetBundleMgr::GetStreamFileName(const std::string& logicalName) {
    for (auto& [k, v] : StreamFileTb())
        if (k == logicalName) return v;
    return logicalName;
}

std::string AssetBundleMgr::GetTurnBundleNameRelative(const std::string& logicalPath) {
    if (!IsTurnBundleName()) return logicalPath;
    for (auto& [k, v] : TurnBundleNameTb())
        if (k == logicalPath) return v;
    return logicalPath;
}

std::string AssetBundleMgr::GetTurnBundleNameOnly(const std::string& bareName) {
    if (!IsTurnBundleName()) return bareName;
    auto stem = [](const std::string& p) {
        std::string f = FileNameOf(p);
        size_t dot = f.find('.');
        return dot == std::string::npos ? f : f.substr(0, dot);
    };
    for (auto& [k, v] : TurnBundleNameTb())
        if (stem(k) == bareName) return stem(v);
    return bareName;
}

// ---- locations -----------------------------------------------------------

std::string AssetBundleMgr::GetStoredRelativePath(const std::string& logicalPath) {
    return kResRoot + GetTurnBundleNameRelative(logicalPath);
}

std::string AssetBundleMgr::GetExternalUrl(const std::string& relativePath) {
    return engine::Application::persistentDataPath() + "/res/" + Lower(relativePath);
}

std::string AssetBundleMgr::GetInternalUrl(const std::string& relativePath) {
    return engine::Application::dataPath() + "!assets/res/" + Lower(relativePath);
}

std::string AssetBundleMgr::GetStreamingBundleUrl(const std::string& relativePath) {
    return engine::Application::streamingAssetsPath() + "/res/" + Lower(relativePath);
}

std::string AssetBundleMgr::GetFirstResPath(const std::string& fileName) {
    return engine::Application::persistentDataPath() + "/first_res/" + fileName;
}

std::string AssetBundleMgr::GetUpdateOverridePath(const std::string& assetPath) {
    return engine::Application::persistentDataPath() + "/res/" +
           Lower(std::string(kResRoot) + "/update/" + FileNameOf(assetPath));
}

std::string AssetBundleMgr::BundleKey(const std::string& logicalPath) {
    std::string key = RemoveAll(FileNameOf(logicalPath), ".bundle");
    if (logicalPath.rfind("ext/", 0) == 0) key = "ext/" + key;
    return key;
}

void AssetBundleMgr::SetExternalBundleCheck(ExternalBundleCheck check) {
    ExternalCheck() = std::move(check);
}

AssetBundleMgr::BundlePtr AssetBundleMgr::GetCachedBundle(const std::string& key) const {
    auto it = bundles_.find(key);
    return it == bundles_.end() ? nullptr : it->second;
}

void AssetBundleMgr::StoreBundle(const std::string& key, BundlePtr bundle) {
    auto it = bundles_.find(key);
    if (it != bundles_.end() && it->second && bundle && it->second != bundle)
        GameLogger::LogWarning("AssetBundleMgr: bundle cache entry replaced, key: " + key +
                               ", was: " + it->second->ToString() + ", now: " + bundle->ToString());
    bundles_[key] = std::move(bundle);
}

// ---- bundles -------------------------------------------------------------

AssetBundleMgr::BundlePtr AssetBundleMgr::LoadAssetBundle(const std::string& logicalPath, bool mustExist) {
    const std::string key = BundleKey(logicalPath);
    if (BundlePtr cached = GetCachedBundle(key)) return cached;

    std::string turned = logicalPath;
    if (IsTurnBundleName()) {
        turned = GetTurnBundleNameRelative(logicalPath);
        GameLogger::Log("LoadAssetBundle src_path:" + logicalPath + " turn_path:" + turned);
    }
    const std::string relative = kResRoot + turned;
    std::string location = GetExternalUrl(relative);
    const bool externalExists = FileExists(location);
    if (!externalExists) location = GetInternalUrl(relative);

    try {
        if (mustExist && !externalExists) {
            GameLogger::LogError("LoadAssetBundle error, file not exists, fullPath: " + location);
            return nullptr;
        }
        BundlePtr bundle = OpenBundle(relative, location, !externalExists);
        if (!bundle) bundle = GetFromFirstRes(FileNameOf(logicalPath));
        StoreBundle(key, bundle);
        if (bundle)
            GameLogger::Log("LoadAssetBundle ok, fullPath: " + location);
        else
            GameLogger::LogError("LoadAssetBundle error, nothing opened, fullPath: " + location);
        return bundle;
    } catch (const std::exception& e) {
        GameLogger::LogError("LoadAssetBundle Failed: " + std::string(e.what()) + ", fullPath: " + location);
        return nullptr;
    }
}

AssetBundleMgr::BundlePtr AssetBundleMgr::OpenBundle(const std::string& relativePath,
                                                     const std::string& location, bool internal) {
    if (IsResEncrypt()) return LoadEncryptedBundle(relativePath, !internal);
    if (kLoadFromMemory) return LoadBundleFromMemory(relativePath, !internal);
    return engine::AssetBundle::LoadFromFile(location);
}

AssetBundleMgr::BundlePtr AssetBundleMgr::LoadEncryptedBundle(const std::string& relativePath,
                                                              bool external) {
    engine::Bytes bytes;
    std::string where;
    std::string label;
    if (external) {
        where = GetExternalUrl(relativePath);
        auto read = ReadFile(where);
        if (!read) throw Error("cannot read " + where);
        bytes = std::move(*read);
        CheckExternal(where, bytes);
        if (Lower(FileNameOf(where)).find("basemoreext") != std::string::npos && !IsBaseMoreExtEncrypt()) {
            GameLogger::Log("LoadBundleEn basemoreext没有加密");
            std::string why;
            BundlePtr bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes), &why);
            if (!bundle) throw Error("cannot open bundle " + where + ": " + why);
            return bundle;
        }
        label = "解密外部资源:";
    } else {
        where = GetStreamingBundleUrl(relativePath);
        UrlResult r = ReadUrlBlocking(where);
        if (!r.ok) {
            GameLogger::Log("解密前读取文件失败:" + where + " error:" + r.error);
            return nullptr;
        }
        bytes = std::move(r.bytes);
        label = "解密包内资源:";
    }
    std::string password = engine::Settings::GetString(kPasswordSetting, "");
    engine::Bytes plain = EncodingUtil::Decrypt(bytes, password);
    GameLogger::Log(label + where + " len:" + std::to_string(plain.size()));
    std::string why;
    BundlePtr bundle = engine::AssetBundle::LoadFromMemory(std::move(plain), &why);
    // Deciphered bytes that are no bundle: the password or the file is wrong.
    if (!bundle) throw Error("cannot open bundle " + where + ": " + why);
    return bundle;
}

AssetBundleMgr::BundlePtr AssetBundleMgr::LoadBundleFromMemory(const std::string& relativePath,
                                                               bool external) {
    if (external) {
        std::string path = GetExternalUrl(relativePath);
        auto read = ReadFile(path);
        if (!read) {
            GameLogger::Log("LoadBundleFromMemory:" + path + " cannot read isNULL:" + TrueFalse(true));
            return nullptr;
        }
        if (read->empty()) {
            GameLogger::Log("LoadBundleFromMemory: " + path + " Len=0");
            return nullptr;
        }
        CheckExternal(path, *read);
        size_t size = read->size();
        BundlePtr bundle = engine::AssetBundle::LoadFromMemory(std::move(*read));
        GameLogger::Log("LoadBundleFromMemory:" + path + " ok:" + TrueFalse(bundle != nullptr) +
                        " size:" + std::to_string(size));
        return bundle;
    }
    std::string url = GetStreamingBundleUrl(relativePath);
    UrlResult r = ReadUrlBlocking(url);
    if (!r.ok) {
        GameLogger::Log("LoadBundleFromMemory fullPath:" + url + " error:" + r.error);
        return nullptr;
    }
    size_t size = r.bytes.size();
    BundlePtr bundle = engine::AssetBundle::LoadFromMemory(std::move(r.bytes));
    GameLogger::Log("LoadBundleFromMemory:" + url + " ok:" + TrueFalse(bundle != nullptr) +
                    " size:" + std::to_string(size));
    return bundle;
}

AssetBundleMgr::BundlePtr AssetBundleMgr::GetFromFirstRes(const std::string& fileName) {
    std::string path = GetFirstResPath(fileName);
    if (!FileExists(path)) return nullptr;
    BundlePtr bundle = OpenCheckedFile(path);
    if (bundle) GameLogger::Log("GetFromFirstRes: " + fileName);
    return bundle;
}

// ---- single assets -------------------------------------------------------

engine::AssetKind AssetBundleMgr::GetType(const std::string& assetPath) {
    auto ends = [&](const char* suffix) {
        size_t n = std::char_traits<char>::length(suffix);
        return assetPath.size() >= n && assetPath.compare(assetPath.size() - n, n, suffix) == 0;
    };
    if (ends(".prefab")) return engine::AssetKind::Template;
    if (ends(".mp3") || ends(".ogg")) return engine::AssetKind::AudioClip;
    if (ends(".mat")) return engine::AssetKind::Material;
    if (ends(".anim")) return engine::AssetKind::AnimationClip;
    return engine::AssetKind::Any;
}

AssetBundleMgr::AssetPtr AssetBundleMgr::LoadAssetFromAssetBundle(const std::string& assetPath) {
    if (auto it = assets_.find(assetPath); it != assets_.end()) return it->second;
    if (AssetPtr asset = LoadExternAsset(assetPath)) return asset;
    return LoadAsset(assetPath, "res", false);
}

AssetBundleMgr::AssetPtr AssetBundleMgr::LoadExternAsset(const std::string& assetPath) {
    const std::string file = FileNameOf(assetPath);
    const std::string bare = file.substr(0, file.find('.'));
    const std::string path = GetUpdateOverridePath(assetPath);
    if (!FileExists(path)) return LoadAsset(assetPath, "ext", true);

    GameLogger::Log("LoadExternAsset, LoadFromFile: " + path);
    BundlePtr bundle;
    try {
        bundle = OpenCheckedFile(path);
    } catch (const std::exception& e) {
        GameLogger::LogError("LoadExternAsset Failed: " + std::string(e.what()));
    }
    // Kept apart from the folder bundles: an override named like a folder
    // must not replace that folder's bundle.
    StoreBundle("update/" + bare, bundle);
    AssetPtr asset = bundle ? bundle->LoadAsset(bare, GetType(assetPath)) : nullptr;
    if (!asset) GameLogger::LogError("LoadExternAsset LoadAsset Error, null == obj, name: " + bare);
    assets_[assetPath] = asset;
    return asset;
}

AssetBundleMgr::AssetPtr AssetBundleMgr::LoadAsset(const std::string& assetPath,
                                                   const std::string& bundleFolder, bool mustExist) {
    std::string rel = Lower(assetPath);
    const std::string lowered = rel;
    for (const char* marker : {"assets/resources/res/", "assets/gameres/res/"}) {
        size_t at = lowered.find(marker);
        if (at != std::string::npos) rel = assetPath.substr(at + std::char_traits<char>::length(marker));
    }
    size_t slash = rel.find('/');
    if (slash == std::string::npos) {
        GameLogger::LogError("LoadAsset Error, the asset path names no bundle folder, assetEditorPath: " +
                             assetPath);
        return nullptr;
    }
    const std::string key = rel.substr(0, slash);
    const std::string cacheKey = bundleFolder == "ext" ? "ext/" + key : key;
    BundlePtr bundle = GetCachedBundle(cacheKey);
    if (!bundle) {
        const std::string bundlePath = bundleFolder + "/" + key + ".bundle";
        // An extension bundle is an optional override from the update
        // folder: without one the regular bundle serves, and nothing failed.
        if (bundleFolder == "ext" && !FileExists(GetExternalUrl(GetStoredRelativePath(bundlePath)))) return nullptr;
        LoadAssetBundle(bundlePath, mustExist);
        bundle = GetCachedBundle(cacheKey);
    }
    if (!bundle) {
        GameLogger::Log("LoadAssetFromAssetBundle Error, abName: " + key + ", assetEditorPath: " + assetPath);
        return nullptr;
    }
    AssetPtr asset = bundle->LoadAsset(FileNameOf(assetPath), GetType(assetPath));
    assets_[assetPath] = asset;
    return asset;
}

void AssetBundleMgr::ResetForTests() {
    bundles_.clear();
    assets_.clear();
    essentialConfAssetBundle = unessentialConfAssetBundle = pathAssetBundle = aiAssetBundle = nullptr;
    fpPathAssetBundle = faPathAssetBundle = nullptr;
    luaScriptsAssetBundle = luaCfgAssetBundle = luaUpdateAssetBundle = nullptr;
    loader_.Reset();
    activeRuns_ = 0;
    destroyWhenIdle_ = false;
}

}  // namespace client
