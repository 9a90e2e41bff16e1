/*
 * Gives the resource tests a package of their own: source files go into a temporary folder, the
 * pack library builds bundles from them, and the bundle manager opens the result. The same
 * password and script key go into the settings and to the packer, and they must agree or the
 * packed content cannot be read back. A test calls Source first, then one of the Pack methods, and
 * only then asks the manager for bundles.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "pack/Pack.h"
#include "startup/res/AssetBundleMgr.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace client::testing_res {

// Temporary persistent and streaming-assets folders, test keys in the
// settings, and an empty bundle manager. Content is built from small source
// folders with the pack library, as the pack tool builds the package.
class ResTest : public ::testing::Test {
protected:
    static constexpr const char* kPassword = "testBundlePassword0123";
    static constexpr const char* kScriptKey = "testScriptKey012345678";

    void SetUp() override {
        engine::Settings::SetValue("resources.res_screct_key", kPassword);
        engine::Settings::SetValue("resources.LuaSecretKey", kScriptKey);
        engine::Settings::SetValue("resources.cipherIv", "AAECAwQFBgcICQoLDA0ODw==");
        engine::Settings::SetValue("resources.cipherSalt", "EBESExQVFhcYGRobHB0eHw==");
        engine::Application::SetPersistentDataPath(persistent().string());
        engine::Application::SetStreamingAssetsPath(streaming().string());
        engine::Application::SetDataPath((dir / "package.apk").string());
        AssetBundleMgr::instance().ResetForTests();
        AssetBundleMgr::SetExternalBundleCheck(nullptr);
    }
    // The manager is a singleton, so it is emptied here, while the temporary folder still exists;
    // dir is destroyed only after TearDown.
    void TearDown() override {
        AssetBundleMgr::instance().ResetForTests();
        AssetBundleMgr::SetExternalBundleCheck(nullptr);
        engine::Application::Reset();
    }

    std::filesystem::path persistent() const { return dir / "persistent"; }
    std::filesystem::path streaming() const { return dir / "streaming"; }

    // A source file below a named source folder ("pkg", "upd", ...).
    void Source(const std::string& tree, const std::string& rel, const std::string& content) {
        // The src- prefix keeps sources apart from the packed folders: tree "pkg" is stored below
        // src-pkg.
        dir.Write(std::filesystem::path("src-" + tree) / rel, content);
    }
    std::filesystem::path SourceDir(const std::string& tree) const { return dir / ("src-" + tree); }

    pack::PackKeys keys() const { return {kPassword, kScriptKey}; }
    pack::PackReport PackStreaming(const std::string& tree = "pkg") {
        return pack::BuildStreamingAssets(SourceDir(tree), streaming(), keys());
    }
    // Update and first-resource content both go to the persistent folder, while PackStreaming
    // fills the streaming one.
    pack::PackReport PackUpdate(const std::string& tree = "upd") {
        return pack::BuildUpdateFolder(SourceDir(tree), persistent(), keys());
    }
    pack::PackReport PackFirstRes(const std::string& tree = "first") {
        return pack::BuildFirstResFolder(SourceDir(tree), persistent(), keys());
    }

    AssetBundleMgr& mgr() { return AssetBundleMgr::instance(); }

    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

}  // namespace client::testing_res
