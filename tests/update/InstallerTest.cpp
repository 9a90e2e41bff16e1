// The installer: resource and extension archives extracted below the
// persistent folder with the version file saved, a full package handed to
// the platform before the application quits, and failures that change
// nothing and say so.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/android/JavaSide.h"
#include "engine/core/Application.h"
#include "engine/core/Settings.h"
#include "foundation/config/GData.h"
#include "pack/ZipWriter.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/SampleContent.h"
#include "support/TempDir.h"
#include "update/Installer.h"
#include "update/UpdateData.h"
#include "update/UpdateFileUtil.h"
#include "update/VersionMgr.h"

namespace fs = std::filesystem;
using client::Installer;
using client::UpdateData;
using client::VersionMgr;
using testsupport::ReadText;

namespace {

const char* kInternal = R"({"aAppIdentifer":"1.0.0.0","aResIdentifer":"1.0.0.0"})";

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath((dir / "persistent").string());
        engine::Application::SetStreamingAssetsPath((dir / "streaming").string());
        dir.Write(fs::path("streaming") / VersionMgr::kStoredName, kInternal);
        fs::create_directories(dir / "persistent");
        VersionMgr::Initialize({}, std::string(kInternal));
        engine::android::JavaSide::ClearCalls();
        engine::Settings::SetValue(client::UpdateFileUtil::kManifestKeySetting, "");
    }
    void TearDown() override { engine::Application::Reset(); }

    // An archive of (entry, text) pairs in the download folder.
    fs::path Archive(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
        client::pack::ZipEntries entries;
        for (const auto& [entry, text] : files) entries.emplace_back(entry, engine::ToBytes(text));
        const engine::Bytes zip = client::pack::WriteZip(entries);
        return dir.Write(fs::path("download") / name, std::string(zip.begin(), zip.end()));
    }
    // Data of the package type over the archives, each at its path.
    UpdateData Data(int packageType, const std::vector<fs::path>& archives,
                    const std::string& version = "1.0.0.7") {
        std::string infos;
        for (size_t i = 0; i < archives.size(); ++i)
            infos += std::string(i ? "," : "") + R"({"url":"http://h/)" + std::to_string(i) + R"(","md5":")" +
                     std::string(31, '0') + std::to_string(i) + R"("})";
        UpdateData data;
        EXPECT_TRUE(data.Initialize(R"({"update_type":2,"package_type":)" + std::to_string(packageType) +
                                        R"(,"newest_version":")" + version + R"(","package_infos":[)" +
                                        infos + "]}",
                                    "", std::nullopt));
        for (size_t i = 0; i < archives.size(); ++i) data.packages()[i]->SetSavePath(archives[i].string());
        return data;
    }
    // Installs and steps past the extraction's delay; the callback's answer.
    std::optional<bool> Install(const UpdateData& data, bool reload, bool* failed = nullptr) {
        std::optional<bool> answer;
        auto installer = std::make_shared<Installer>();
        installer->Install([&](bool r) { answer = r; }, reload, data,
                           [&] {
                               if (failed) *failed = true;
                           });
        frames.StepSeconds(0.5f);
        return answer;
    }
    fs::path VersionFile() { return dir / "persistent" / VersionMgr::kStoredName; }

    testsupport::TempDir dir;
    testsupport::FrameDriver frames;
    testsupport::LogCapture logs;
};

}  // namespace

TEST_F(InstallerTest, AResourceUpdateIsExtractedAndItsVersionSavedThenReloadedWhenAsked) {
    const fs::path a = Archive("a.zip", {{"res/lua/x.txt", "a"}, {"res/only_a.txt", "a"}});
    const fs::path b = Archive("b.zip", {{"res/lua/x.txt", "b"}});
    const UpdateData data = Data(1, {a, b});
    EXPECT_EQ(Install(data, false), false);
    EXPECT_TRUE(logs.Contains("Installer ExtractAllFiles Ok"));
    EXPECT_TRUE(logs.Contains("zipFile:" + a.string() + " entries:2 size:"));
    EXPECT_EQ(ReadText(dir / "persistent/res/lua/x.txt"), "b") << "the later archive wins";
    EXPECT_EQ(ReadText(dir / "persistent/res/only_a.txt"), "a");
    EXPECT_NE(ReadText(VersionFile()).find(R"("aResIdentifer": "1.0.0.7")"), std::string::npos);

    // With the reload the versions in force are read again, the new
    // resource version from the persistent folder.
    const UpdateData next = Data(1, {b}, "1.0.0.8");
    std::optional<bool> answer = Install(next, true);
    frames.StepUntil([&] { return answer.has_value(); }, 60);
    EXPECT_EQ(answer, true);
    EXPECT_EQ(VersionMgr::resIdentifer(), "1.0.0.8");
    EXPECT_TRUE(VersionMgr::isInExternal());
}

TEST_F(InstallerTest, AnExtensionKeepsTheResourceVersionAndStillSavesTheFile) {
    const UpdateData data = Data(3, {Archive("e.zip", {{"res/ext/m.txt", "m"}})});
    EXPECT_EQ(Install(data, false), false);
    EXPECT_EQ(ReadText(dir / "persistent/res/ext/m.txt"), "m");
    EXPECT_EQ(VersionMgr::resIdentifer(), "1.0.0.0");
    EXPECT_NE(ReadText(VersionFile()).find(R"("aResIdentifer": "1.0.0.0")"), std::string::npos);
}

TEST_F(InstallerTest, AFullPackageClearsTheStoredLoginHandsThePackageOverAndQuits) {
    for (bool withPackage : {true, false}) {
        SCOPED_TRACE(withPackage);
        engine::android::JavaSide::ClearCalls();
        engine::Application::Reset();
        engine::Application::SetPersistentDataPath((dir / "persistent").string());
        client::GData::Set(client::GDataType::RefreshToken, "token");
        client::GData::Set(client::GDataType::CurServerEnvi, "62");
        UpdateData data;
        ASSERT_EQ(
            data.Initialize(
                withPackage
                    ? R"({"update_type":2,"package_type":2,"package_infos":{"url":"http://h/a","md5":"0123456789abcdef0123456789abcdef"}})"
                    : R"({"update_type":2,"package_type":2,"package_infos":[]})",
                "", std::nullopt),
            withPackage);
        if (withPackage) data.packages()[0]->SetSavePath("/dl/Brinx3d.apk");
        bool failed = false;
        EXPECT_EQ(Install(data, true, &failed), std::nullopt) << "no callback";
        EXPECT_FALSE(failed);
        EXPECT_TRUE(engine::Application::isQuitRequested());
        EXPECT_EQ(client::GData::Get(client::GDataType::RefreshToken, "x"), "");
        EXPECT_EQ(client::GData::Get(client::GDataType::CurServerEnvi, "x"), "");
        const auto calls = engine::android::JavaSide::Calls();
        if (withPackage) {
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_EQ(calls[0].className, "com.kelvora.orbsdk.AppMiscHelper");
            EXPECT_EQ(calls[0].method, "InstallApk");
            EXPECT_EQ(calls[0].Arg(0), "/dl/Brinx3d.apk");
            EXPECT_TRUE(logs.Contains("install apk, /dl/Brinx3d.apk"));
        } else {
            EXPECT_TRUE(calls.empty());
            EXPECT_TRUE(logs.Contains("apk path is null or empty."));
        }
    }
}

// A failed installation reports itself, calls nothing else, and leaves the
// files and the version file as they were.
TEST_F(InstallerTest, AFailureChangesNothingAndIsReported) {
    dir.Write("persistent/res/lua/x.txt", "old");
    const fs::path good = Archive("good.zip", {{"res/lua/x.txt", "new"}});
    const fs::path evil = Archive("evil.zip", {{"../escape.txt", "x"}});
    struct Case {
        const char* name;
        std::vector<fs::path> archives;
        bool keySet;
        const char* line;
    };
    const Case cases[] = {
        {"an entry leaving the folder", {good, evil}, false, "extractAllFiles error, "},
        {"a missing archive", {good, dir / "download/none.zip"}, false, "extractAllFiles error, "},
        {"unsigned with a key set", {good}, true, "Installer: the manifest is not signed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Settings::SetValue(client::UpdateFileUtil::kManifestKeySetting,
                                   std::string(c.keySet ? "AAAA" : ""));
        logs.Clear();
        bool failed = false;
        EXPECT_EQ(Install(Data(1, c.archives), false, &failed), std::nullopt);
        EXPECT_TRUE(failed);
        EXPECT_TRUE(logs.Contains(c.line));
        EXPECT_TRUE(logs.Contains("extract failed."));
        EXPECT_EQ(ReadText(dir / "persistent/res/lua/x.txt"), "old");
        EXPECT_FALSE(fs::exists(dir / "escape.txt"));
        EXPECT_FALSE(fs::exists(VersionFile()));
        EXPECT_EQ(VersionMgr::resIdentifer(), "1.0.0.0");
    }
}
