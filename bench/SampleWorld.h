#pragma once

// The sample content packed once for a benchmark program, with its bundles,
// resource table and fish table loaded and the start scene's fish camera,
// and a school of fish on the sample's paths kept at its size.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Player.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "fish/world/MonsterMgr.h"
#include "foundation/config/ArcadeMonsterCfg.h"
#include "foundation/util/GlobalObjs.h"
#include "pack/Pack.h"
#include "startup/core/Registrations.h"
#include "startup/res/AssetBundleMgr.h"
#include "startup/res/ResourceManager.h"

namespace benchsample {

using namespace client;
namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;

// The sample content, packed once into a temporary folder, with its
// bundles, resource table and fish table loaded, and the start scene's
// fish camera.
struct Sample {
    fs::path dir;
    Sample() {
        dir = fs::temp_directory_path() / ("fish_world_bench_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        engine::Settings::SetValue("resources.res_screct_key", "benchBundlePassword0123");
        engine::Settings::SetValue("resources.LuaSecretKey", "benchScriptKey012345678");
        engine::Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
        engine::Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
        pack::BuildStreamingAssets(fs::path(FISH_SOURCE_DIR) / "resources/sample", dir / "streaming",
                                   pack::KeysFromSettings());
        engine::Application::SetStreamingAssetsPath((dir / "streaming").string());
        engine::Application::SetPersistentDataPath((dir / "persistent").string());
        engine::Application::SetDataPath((dir / "package.apk").string());
        InstallClient();
        AssetBundleMgr::instance().PreLoadAssetBundlePart2(nullptr);
        for (int i = 0; i < 8; ++i) engine::Player::Step(kFrame);
        ResourceManager::instance().Initialize();
        ArcadeMonsterCfg::instance().Initialize();
        auto* cam = engine::SceneObject::Create("AuxCam0");
        cam->transform().SetPosition({-300, 0, -10});
        auto* c = cam->AddComponent<engine::Camera>();
        c->fieldOfView = 40;
        GlobalObjs::s_AuxCam0 = c;
        GlobalObjs::s_mainCam = c;
    }
    ~Sample() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

inline Sample& TheSample() {
    static Sample s;
    return s;
}

// The school: kinds 1, 2, 3 and 20 in turn (or those given) on the given
// paths, topped up to its size whenever fish have left.
struct School {
    std::vector<int> paths;
    int size;
    std::vector<int> kinds{1, 2, 3, 20};
    int next = 0;
    School(std::vector<int> p, int n, std::vector<int> k = {1, 2, 3, 20})
        : paths(std::move(p)), size(n), kinds(std::move(k)) {
        TheSample();
        MonsterMgr::instance().ClearAllMonster();
        engine::Player::Step(kFrame);
        TopUp();
        for (int i = 0; i < 120; ++i) {  // swimming, spread along their paths
            engine::Player::Step(kFrame);
            MonsterMgr::instance().Update();
            TopUp();
        }
    }
    void TopUp() {
        while (MonsterMgr::instance().GetMonsterCount() < size) {
            const int n = next++;
            MonsterMgr::instance().CreateMonster(100000 + 5 * n, kinds[static_cast<size_t>(n) % kinds.size()],
                                                 paths[static_cast<size_t>(n) % paths.size()]);
        }
    }
};

}  // namespace benchsample
