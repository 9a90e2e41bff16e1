/*
 * Checks manifests and downloaded files, and unpacks the archives of an update. Reading a digest,
 * extracting and checking a signature turn exceptions into a plain failure result, so callers test
 * return values. The signature is checked against a text rebuilt from the parsed UpdateData, so
 * the key order and white space of the JSON do not matter.
 */
#include "update/UpdateFileUtil.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/assets/ZipExtractor.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "engine/runtime/Base64.h"
#include "engine/runtime/Hash.h"
#include "engine/runtime/Rsa.h"
#include "foundation/log/GameLogger.h"
#include "update/UpdateData.h"

namespace client {

// The empty string given on failure cannot equal a 32-digit md5, so a comparison with the
// manifest's digest fails as well.
std::string UpdateFileUtil::GetMD5FromFile(const std::string& path) {
    try {
        return engine::Md5FileHex(path);
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("GetMD5FromFile error, exp: ") + e.what());
        return {};
    }
}

bool UpdateFileUtil::CheckKeys(const nlohmann::json& object, const std::vector<std::string>& keys,
                               std::string& missing) {
    missing.clear();
    if (keys.empty()) return false;
    bool all = true;
    for (size_t i = 0; i < keys.size(); ++i) {
        // The is_object test goes first, so for a value that is no object each key is listed as
        // missing.
        if (object.is_object() && object.contains(keys[i])) continue;
        all = false;
        missing += keys[i];
        if (i + 1 < keys.size()) missing += ", ";
    }
    return all;
}

bool UpdateFileUtil::CheckKeys(const nlohmann::json& object, const std::vector<std::string>& keys) {
    std::string missing;
    return CheckKeys(object, keys, missing);
}

bool UpdateFileUtil::ExtractAllFiles(const UpdateData* data) {
    if (!data || data->packages().empty()) return true;
    if (data->packageType() != PackageType::Res && data->packageType() != PackageType::Ext) return true;
    const std::string target = engine::Application::persistentDataPath();
    GameLogger::Log("extractPath: " + target);
    try {
        // Staged inside the target, so that the moves into place are renames.
        engine::ZipExtractor extractor(target);
        for (const auto& package : data->packages()) {
            const std::string& path = package->fullPath();
            const auto info = extractor.Inspect(path);
            GameLogger::Log("zipFile:" + path + " entries:" + std::to_string(info.entries) +
                            " size:" + std::to_string(info.bufferSize));
            extractor.Extract(path);
        }
        // Reached only after each archive was extracted: if the second of two throws, nothing of
        // the first has been moved into place.
        extractor.Commit();
    } catch (const std::exception& e) {
        GameLogger::LogError(std::string("extractAllFiles error, ") + e.what());
        return false;
    }
    return true;
}

std::string UpdateFileUtil::ManifestSignedText(std::int32_t updateType, std::int32_t packageType,
                                               const std::string& newestVersion,
                                               const std::vector<SignedPackage>& packages) {
    std::string text =
        std::to_string(updateType) + "\n" + std::to_string(packageType) + "\n" + newestVersion + "\n";
    for (const auto& p : packages) text += p.url + "\n" + p.md5 + "\n" + std::to_string(p.size) + "\n";
    return text;
}

// Uses the values as Parse left them: a package type sent as "2" is written as 2, a missing
// version is an empty line, and a package that was skipped does not appear.
std::string UpdateFileUtil::ManifestSignedText(const UpdateData& data) {
    std::vector<SignedPackage> packages;
    for (const auto& p : data.packages()) packages.push_back({p->url(), p->md5(), p->size()});
    return ManifestSignedText(static_cast<std::int32_t>(data.updateType()),
                              static_cast<std::int32_t>(data.packageType()), data.newestVersion(), packages);
}

bool UpdateFileUtil::CheckManifestSignature(const UpdateData& data, std::string& why) {
    // Stays empty when the result is true; each path to false sets a reason.
    why.clear();
    const std::string key = engine::Settings::GetString(kManifestKeySetting, "");
    if (key.empty()) {
        static bool warned = false;
        if (!warned)
            GameLogger::LogWarning(std::string("UpdateFileUtil: ") + kManifestKeySetting +
                                   " is not set, the update's packages are checked by their md5s only");
        warned = true;
        return true;
    }
    // Once a key is set, an unsigned manifest is refused; there is no falling back to the md5s.
    if (data.signature().empty()) {
        why = "the manifest is not signed";
        return false;
    }
    // Base64 or key data that cannot be read throws, and ends as a refusal with its reason.
    try {
        const engine::RsaPublicKey publicKey = engine::ReadRsaPublicKeyDer(engine::Base64Decode(key));
        const engine::Bytes signature = engine::Base64Decode(data.signature());
        if (publicKey.VerifySha256Pkcs1(engine::AsBytes(ManifestSignedText(data)), signature)) return true;
        why = "the manifest's signature does not verify";
    } catch (const std::exception& e) {
        why = std::string("the manifest's signature cannot be checked: ") + e.what();
    }
    return false;
}

std::int64_t UpdateFileUtil::ContentRangeStart(const std::string& contentRange) {
    const std::string unit = "bytes ";
    if (contentRange.rfind(unit, 0) != 0) return -1;
    const char* p = contentRange.c_str() + unit.size();
    char* end = nullptr;
    const long long start = std::strtoll(p, &end, 10);
    if (end == p || *end != '-' || start < 0) return -1;
    return start;
}

}  // namespace client
