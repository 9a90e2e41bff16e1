/*
 * Builds a resource update: a zip of the packed files and a JSON manifest that describes it. The
 * files pass through a staging folder below the output folder and are held in memory before that
 * folder is removed. The zip's hash and size then go into the manifest, so the zip must be final
 * before ResourceManifest runs.
 */
#include "pack/UpdatePackage.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <tuple>

#include "engine/runtime/Base64.h"
#include "engine/runtime/Hash.h"
#include "pack/ZipWriter.h"
#include "update/UpdateFileUtil.h"

namespace client::pack {

namespace fs = std::filesystem;

namespace {

engine::Bytes ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + p.string());
    return engine::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::string ResourceManifest(const std::string& version,
                             const std::vector<std::tuple<std::string, std::string, std::int64_t>>& packages,
                             const engine::RsaKeyPair* signKey) {
    nlohmann::ordered_json j;
    j["update_type"] = 1;
    j["package_type"] = 1;
    j["newest_version"] = version;
    j["package_infos"] = nlohmann::ordered_json::array();
    std::vector<UpdateFileUtil::SignedPackage> signedPackages;
    for (const auto& [url, md5, size] : packages) {
        j["package_infos"].push_back({{"url", url}, {"md5", md5}, {"size", size}});
        signedPackages.push_back({url, md5, size});
    }
    if (signKey) {
        // The signature covers this text, not the JSON. The two literal ones must equal
        // update_type and package_type above, and the packages keep the order of package_infos.
        const std::string text = UpdateFileUtil::ManifestSignedText(1, 1, version, signedPackages);
        j["signature"] = engine::Base64Encode(signKey->SignSha256Pkcs1(engine::AsBytes(text)));
    }
    return j.dump();
}

UpdatePackage BuildUpdatePackage(const fs::path& source, const fs::path& out, const PackKeys& keys,
                                 const std::string& urlBase, const std::string& version,
                                 const engine::RsaKeyPair* signKey) {
    // The files as the update leaves them in the persistent folder, zipped
    // at their relative places.
    const fs::path staging = out / ".update_staging";
    // A run that failed midway can leave its staging folder behind; old files in it would end up
    // in the new zip.
    fs::remove_all(staging);
    BuildUpdateFolder(source, staging, keys);
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(staging))
        if (e.is_regular_file()) files.push_back(e.path());
    // Directory iteration has no fixed order, so sorting keeps the entry order, and with it the
    // md5, the same for the same files.
    std::sort(files.begin(), files.end());
    ZipEntries entries;
    for (const fs::path& f : files)
        entries.emplace_back(fs::relative(f, staging).generic_string(), ReadFile(f));
    fs::remove_all(staging);

    UpdatePackage p;
    const std::string name = "res_" + version + ".zip";
    p.zip = out / name;
    const engine::Bytes zip = WriteZip(entries);
    WriteFile(p.zip, zip);
    p.md5 = engine::Md5Hex(zip);
    p.size = static_cast<std::int64_t>(zip.size());
    // The separator is added here, so urlBase comes without a trailing slash: base B and version 7
    // give B/res_7.zip.
    p.manifest = ResourceManifest(version, {{urlBase + "/" + name, p.md5, p.size}}, signKey);
    WriteFile(out / "manifest.json", engine::Bytes(p.manifest.begin(), p.manifest.end()));
    return p;
}

}  // namespace client::pack
