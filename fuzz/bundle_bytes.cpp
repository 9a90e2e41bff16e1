// Opens arbitrary bytes as an asset bundle, as a bundle file of the update
// folder or the package is opened: plain (first-resource and "basemoreext"
// bundles) and after deciphering with the bundle password. Every entry of
// a bundle that opens is read in each kind.
//
// An input that begins with "ENTRIES\n" lists entries instead, to reach the
// readers behind the archive (templates, tables, texts) past the checksums
// of compressed entries: entries are separated by two NULs, each is its
// path, a line break and its content; they are zipped and opened as above.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Settings.h"
#include "foundation/util/EncodingUtil.h"
#include "pack/ZipWriter.h"

namespace {

void ReadAll(engine::Bytes bytes) {
    auto bundle = engine::AssetBundle::LoadFromMemory(std::move(bytes));
    if (!bundle) return;
    for (const std::string& name : bundle->GetAllAssetNames()) {
        if (!bundle->Contains(name)) std::abort();
        bundle->ReadEntry(name);
        bundle->LoadAsset(name);
        bundle->LoadAsset(name, engine::AssetBundle::KindOfPath(name));
        bundle->LoadAsset(name, engine::AssetKind::Template);
    }
    bundle->LoadAsset("global_cfg");
    bundle->Unload();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The seeds of the enciphered form were made with these values.
    engine::Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
    engine::Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::string_view kEntries = "ENTRIES\n";
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.substr(0, kEntries.size()) == kEntries) {
        text.remove_prefix(kEntries.size());
        client::pack::ZipEntries entries;
        while (!text.empty() && entries.size() < 64) {
            size_t end = text.find(std::string_view("\0\0", 2));
            std::string_view entry = text.substr(0, end);
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
            size_t nl = entry.find('\n');
            std::string name(entry.substr(0, nl));
            if (name.empty()) continue;
            std::string_view content = nl == std::string_view::npos ? "" : entry.substr(nl + 1);
            entries.emplace_back(std::move(name), engine::Bytes(content.begin(), content.end()));
        }
        try {
            ReadAll(client::pack::WriteZip(entries));
        } catch (const std::runtime_error&) {
            // libzip refused the names (duplicates and the like).
        }
        return 0;
    }
    engine::Bytes bytes(data, data + size);
    ReadAll(bytes);
    try {
        ReadAll(client::EncodingUtil::Decrypt(bytes, "testBundlePassword0123"));
    } catch (const std::exception&) {
    }
    return 0;
}
