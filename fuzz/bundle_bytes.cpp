// Opens arbitrary bytes as an asset bundle, as a bundle file of the update
// folder or the package is opened: plain (first-resource and "basemoreext"
// bundles) and after deciphering with the bundle password. Every entry of
// a bundle that opens is read in each kind.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Settings.h"
#include "foundation/util/EncodingUtil.h"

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
    engine::Bytes bytes(data, data + size);
    ReadAll(bytes);
    try {
        ReadAll(client::EncodingUtil::Decrypt(bytes, "testBundlePassword0123"));
    } catch (const std::exception&) {
    }
    return 0;
}
