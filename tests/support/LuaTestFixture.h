#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Settings.h"
#include "engine/script/ScriptLoader.h"
#include "net/socket/NetworkManager.h"
#include "pack/Pack.h"
#include "startup/core/AppFacade.h"
#include "startup/lua/AppConst.h"
#include "startup/lua/LuaLoopRunner.h"
#include "startup/lua/LuaManager.h"
#include "startup/res/AssetBundleMgr.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace client::luatest {

// Test keys, an empty bundle manager, and Lua bundles made from scripts
// with the pack library (enciphered with the script key as the pack tool
// does). Everything of the Lua side is dropped again afterwards.
class LuaTest : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "testBundlePassword0123";
    static constexpr const char* kScriptKey = "testScriptKey012345678";

    void SetUp() override {
        // The start chain clears the notice pictures under the persistent folder.
        engine::Application::SetPersistentDataPath(dir.str());
        engine::Prefs::Reload();
        savedSettings_ = engine::Settings::Root();
        engine::Settings::SetValue("resources.res_screct_key", kPassword);
        engine::Settings::SetValue("resources.LuaSecretKey", kScriptKey);
        engine::Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
        engine::Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
        AssetBundleMgr::instance().ResetForTests();
        Reset();
    }
    void TearDown() override {
        Reset();
        AssetBundleMgr::instance().ResetForTests();
        engine::Application::SetPersistentDataPath("");
        engine::Prefs::Reload();
        // The test keys must not outlive the test: a later start on the packed
        // sample reads its keys from the settings.
        engine::Settings::Set(savedSettings_);
    }
    static void Reset() {
        AppFacade::Shutdown();
        LuaManager::Close();
        LuaLoopRunner::GetInstance().Destroy();
        NetworkManager::ResetForTests();
        AppFacade::SetUpdateBundleCheck(nullptr);
        AppConst::Reset();
        engine::ScriptLoader::Instance().ClearSources();
    }

    // A bundle of the scripts (name -> text), as packed from a folder.
    std::shared_ptr<engine::AssetBundle> Bundle(const std::string& tag,
                                                const std::map<std::string, std::string>& scripts) {
        for (const auto& [name, text] : scripts) dir.Write(std::filesystem::path(tag) / name, text);
        return BundleOf(dir / tag);
    }
    std::shared_ptr<engine::AssetBundle> BundleOf(const std::filesystem::path& folder) {
        pack::PackKeys keys{kPassword, kScriptKey};
        auto bytes = pack::BundleFile(pack::BundleEntries(folder, keys), keys, true);
        return engine::AssetBundle::LoadFromMemory(std::move(bytes));
    }

    AssetBundleMgr& mgr() { return AssetBundleMgr::instance(); }

    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
    testsupport::TempDir dir;

private:
    nlohmann::json savedSettings_;
};

}  // namespace client::luatest
