#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "update/PackageInfo.h"

namespace client {

enum class UpdateType : std::int32_t { DontNeed = 0, Optional = 1, Must = 2, ForceSilent = 3 };

enum class PackageType : std::int32_t { None = 0, Res = 1, Full = 2, Ext = 3 };

// What the last Initialize found: the flow and the modules go on without an
// update in both of the other cases, but only Broken is a fault of the server.
enum class ManifestResult {
    NothingToUpdate,  // an empty text, an empty object, or update_type 0
    Ready,            // packages to fetch
    Broken,           // not JSON, a required key missing or unusable, no usable package
};

// An update described by the update server's manifest (a JSON object):
// update type, package type, newest version and the packages, with the
// packages still to download and their total size. Main thread only.
class UpdateData {
public:
    using Packages = std::vector<std::shared_ptr<PackageInfo>>;

    // What a manifest may hold; anything beyond is refused as broken.
    static constexpr std::size_t kMaxManifestBytes = 1 << 20;
    static constexpr std::size_t kMaxPackages = 1024;
    static constexpr std::size_t kMaxUrlLength = 2048;
    static constexpr int kMaxDepth = 32;

    // Keeps updateText and parses the manifest anew. A parse failure is
    // logged and gives false; see result() for which kind.
    bool Initialize(const std::string& manifest, const std::string& unused,
                    const std::optional<std::string>& updateText);
    ManifestResult result() const { return result_; }

    UpdateType updateType() const { return updateType_; }
    PackageType packageType() const { return packageType_; }
    const std::string& newestVersion() const { return newestVersion_; }
    const std::optional<std::string>& updateText() const { return updateText_; }
    // The manifest's Base64 signature, empty when it has none.
    const std::string& signature() const { return signature_; }
    // Every package of the manifest, in manifest order.
    const Packages& packages() const { return packages_; }
    // The packages selected for download (the same records).
    const Packages& downloadList() const { return downloadList_; }
    // The size sum of this data's last selection, in bytes.
    std::int64_t totalSize() const { return totalSize_; }

    // For a full app package with at least one package: its first file.
    std::string GetApkPath() const;
    // False without packages; else whether every package is verified.
    bool AllVerified() const;
    // The packages to download (all of them with force, else the unverified
    // ones), kept as the download list; sets the total size. No packages logs
    // "list == null" and leaves the total size as it was.
    const Packages& SelectForDownload(const Packages& packages, bool force);

    // "Brinx3d.apk" for a full package; else the type's member name in lower
    // case (its decimal digits outside the enumeration), "_", md5, ".zip".
    static std::string LocalName(PackageType type, const std::string& md5);

private:
    // The manifest text to the fields above: the one place outside input
    // is read.
    ManifestResult Parse(const std::string& text);

    UpdateType updateType_ = UpdateType::DontNeed;
    PackageType packageType_ = PackageType::None;
    std::string newestVersion_ = "1.0.0.0";
    Packages packages_;
    Packages downloadList_;
    std::optional<std::string> updateText_;
    std::string signature_;
    std::int64_t totalSize_ = 0;
    ManifestResult result_ = ManifestResult::NothingToUpdate;
};

}  // namespace client
