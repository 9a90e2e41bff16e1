/*
 * Lets a test write source files, pack them and have the client's resource manager load the
 * result. The constructor points the global settings, folders and managers at a temporary
 * directory, File fills its source folder, and Pack builds the streaming folder from it. The
 * destructor resets the provider, managers, folders and preferences.
 */
#include "support/PackedContent.h"

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "foundation/config/XmlCfgUtil.h"
#include "pack/Pack.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ResourceManager.h"

namespace testsupport {

namespace {
// Pack enciphers with these two keys and the client reads them from the settings, so both places
// must use the same values.
constexpr const char* kPassword = "testBundlePassword0123";
constexpr const char* kScriptKey = "testScriptKey012345678";
}  // namespace

PackedContent::PackedContent() {
    engine::Settings::SetValue("resources.res_screct_key", kPassword);
    engine::Settings::SetValue("resources.LuaSecretKey", kScriptKey);
    engine::Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
    engine::Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
    std::filesystem::create_directories(dir_ / "persistent");
    engine::Application::SetPersistentDataPath((dir_ / "persistent").string());
    engine::Application::SetStreamingAssetsPath((dir_ / "streaming").string());
    engine::Prefs::Reload();
    client::AssetBundleMgr::instance().ResetForTests();
    client::ResourceManager::instance().Reset();
    // Table text is answered from tables_, and a name not found there gives nullopt. The lambda
    // holds this object's address, so the destructor removes it first.
    client::XmlCfgUtil::SetTableTextProvider(
        [this](bool, const std::string& name) -> std::optional<std::string> {
            auto it = tables_.find(name);
            if (it == tables_.end()) return std::nullopt;
            return it->second;
        });
}

PackedContent::~PackedContent() {
    client::XmlCfgUtil::SetTableTextProvider(nullptr);
    client::ResourceManager::instance().Reset();
    client::AssetBundleMgr::instance().ResetForTests();
    engine::Application::Reset();
    engine::Prefs::Reload();
}

void PackedContent::File(const std::string& rel, const std::string& content) {
    dir_.Write(std::filesystem::path("source") / rel, content);
}

void PackedContent::File(const std::string& rel, const engine::Bytes& content) {
    // The string is built from a range and not from a C string, so zero bytes in the content
    // survive.
    File(rel, std::string(content.begin(), content.end()));
}

void PackedContent::Pack() {
    // Makes sure the folder exists even when no file was added.
    std::filesystem::create_directories(dir_ / "source");
    client::pack::BuildStreamingAssets(dir_ / "source", dir_ / "streaming", {kPassword, kScriptKey});
    // Comes after the build, so that the manager starts with the packed files in place. Files
    // added later need another Pack.
    client::ResourceManager::instance().Initialize();
}

}  // namespace testsupport
