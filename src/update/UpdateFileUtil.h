#pragma once

#include <cstdint>
#include <cstdio>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace client {

class UpdateData;

// File and manifest helpers of the hot update.
class UpdateFileUtil {
public:
    // The setting with the Base64 DER public key that signs the manifests.
    static constexpr const char* kManifestKeySetting = "update.manifestPublicKey";

    // The first byte of a "bytes first-last/total" Content-Range; -1 for
    // anything else.
    static std::int64_t ContentRangeStart(const std::string& contentRange);

    // A file a download writes into, closed when it goes.
    struct OutFile {
        std::FILE* f = nullptr;
        OutFile() = default;
        OutFile(const OutFile&) = delete;
        OutFile& operator=(const OutFile&) = delete;
        ~OutFile() { Close(); }
        // False when the last writes could not be completed.
        bool Close() {
            const bool ok = !f || std::fclose(f) == 0;
            f = nullptr;
            return ok;
        }
    };

    // The MD5 of the whole file as 32 lower-case hexadecimal digits; on any
    // failure logs "GetMD5FromFile error, exp: " with the reason and gives "".
    static std::string GetMD5FromFile(const std::string& path);

    // True when the JSON value is an object with every key. `missing` lists
    // the missing keys in list order, each followed by ", " unless it is the
    // last key asked for. An empty key list gives false.
    static bool CheckKeys(const nlohmann::json& object, const std::vector<std::string>& keys,
                          std::string& missing);
    static bool CheckKeys(const nlohmann::json& object, const std::vector<std::string>& keys);

    // Extracts every archive of a resource or extension update below the
    // persistent data folder, all or nothing (a later archive's entry wins).
    // No data, no packages or another package type: true, nothing done. A
    // failure logs "extractAllFiles error, " with the archive and entry, and
    // leaves every file as it was.
    static bool ExtractAllFiles(const UpdateData* data);

    // What a manifest's signature covers: update_type, package_type,
    // newest_version, then each package's url, md5 and size, each line
    // ending in "\n".
    struct SignedPackage {
        std::string url;
        std::string md5;
        std::int64_t size = 0;
    };
    static std::string ManifestSignedText(std::int32_t updateType, std::int32_t packageType,
                                          const std::string& newestVersion,
                                          const std::vector<SignedPackage>& packages);
    static std::string ManifestSignedText(const UpdateData& data);
    // Whether the manifest may be used: with the key setting set, only when
    // its signature is the key's signature of its text (why says otherwise);
    // without a key on md5s alone, warned once per process.
    static bool CheckManifestSignature(const UpdateData& data, std::string& why);
};

}  // namespace client
