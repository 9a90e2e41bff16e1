#pragma once

// The sample content packed as the pack tool packs it into a folder of the
// benchmark's own, its configuration bundles opened and its resource table
// read, for the benchmarks that play on the sample's templates and tables.
// The program links the pack tool and defines FISH_SOURCE_DIR.
#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/Settings.h"
#include "pack/Pack.h"
#include "startup/core/Registrations.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ResourceManager.h"

struct PackedSample {
    std::filesystem::path dir;
    explicit PackedSample(const std::string& name) {
        namespace fs = std::filesystem;
        dir = fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        engine::Settings::SetValue("resources.res_screct_key", "benchBundlePassword0123");
        engine::Settings::SetValue("resources.LuaSecretKey", "benchScriptKey012345678");
        engine::Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
        engine::Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
        client::pack::BuildStreamingAssets(fs::path(FISH_SOURCE_DIR) / "resources/sample", dir / "streaming",
                                           client::pack::KeysFromSettings());
        engine::Application::SetStreamingAssetsPath((dir / "streaming").string());
        engine::Application::SetPersistentDataPath((dir / "persistent").string());
        engine::Application::SetDataPath((dir / "package.apk").string());
        client::InstallClient();
        client::AssetBundleMgr::instance().PreLoadAssetBundlePart2(nullptr);
        for (int i = 0; i < 8; ++i) engine::Player::Step(1.0f / 60.0f);
        client::ResourceManager::instance().Initialize();
    }
    ~PackedSample() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    PackedSample(const PackedSample&) = delete;
    PackedSample& operator=(const PackedSample&) = delete;
};
