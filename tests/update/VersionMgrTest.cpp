/*
 * Checks how VersionMgr::Initialize chooses between the packaged ver_info.txt in the streaming
 * folder and a downloaded one in the persistent folder. The fixture points engine::Application at
 * two temporary folders, a test writes the files, and Run counts how often the callback fires.
 * Results are read back through VersionMgr's static accessors, the captured log and what is left
 * on disk. The last test covers iCompare by itself.
 */
#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "update/VersionMgr.h"

using client::VersionMgr;

namespace {
struct VersionFixture : ::testing::Test {
    testsupport::TempDir streaming, persistent;
    testsupport::LogCapture logs;
    int calls = 0;
    // Both paths have to be in place before Run. They belong to the process, not to the fixture,
    // so TearDown resets them for the next test.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(persistent.str());
        engine::Application::SetStreamingAssetsPath(streaming.str());
    }
    void TearDown() override { engine::Application::Reset(); }
    void Run() {
        VersionMgr::Initialize([this] { ++calls; });
    }
    static std::string Version(const std::string& app, const std::string& res) {
        return "{\"aAppIdentifer\":\"" + app + "\",\"aResIdentifer\":\"" + res +
               "\",\"bundleVersion\":\"b\"}";
    }
};
}  // namespace

TEST_F(VersionFixture, ReadsThePackagedFileUnderItsStoredName) {
    streaming.Write("ver_info.txt", Version("1.2.0.0", "1.2.0.3"));
    Run();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(VersionMgr::data().aAppIdentifer, "1.2.0.0");
    EXPECT_EQ(VersionMgr::resIdentifer(), "1.2.0.3");
    EXPECT_FALSE(VersionMgr::isInExternal());
    EXPECT_TRUE(logs.Contains("VersionMgr: 1.2.0.0"));
}

TEST_F(VersionFixture, EmptyOrMissingPackagedFileNeverCallsBack) {
    Run();
    streaming.Write("ver_info.txt", "");
    Run();
    EXPECT_EQ(calls, 0);
    // One line comes from the missing file and one from the empty file: both end the same way.
    EXPECT_EQ(logs.Count("content == null"), 2u);
}

TEST_F(VersionFixture, UnparsablePackagedFileNeverCallsBack) {
    streaming.Write("ver_info.txt", "not json {");
    Run();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(logs.Contains("version data == null."));
}

TEST_F(VersionFixture, DeeplyNestedFileIsRefusedWithALoggedError) {
    streaming.Write("ver_info.txt", "{\"bundleVersion\": " + std::string(100000, '[') + "}");
    Run();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(logs.Contains("VersionData: the JSON nests deeper than 256 levels"));
    EXPECT_TRUE(logs.Contains("version data == null."));
}

TEST_F(VersionFixture, NewerDownloadedResourceVersionIsTaken) {
    streaming.Write("ver_info.txt", Version("1.2.0.0", "1.2.0.3"));
    persistent.Write("ver_info.txt", Version("1.2.0.0", "1.2.0.9"));
    Run();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(VersionMgr::resIdentifer(), "1.2.0.9");
    EXPECT_TRUE(VersionMgr::isInExternal());
    EXPECT_EQ(VersionMgr::data().bundleVersion, "b");
}

TEST_F(VersionFixture, OlderDownloadedResourceVersionIsKept) {
    streaming.Write("ver_info.txt", Version("1.2.0.0", "1.2.0.3"));
    persistent.Write("ver_info.txt", Version("1.2.0.0", "1.2.0.1"));
    Run();
    EXPECT_EQ(VersionMgr::resIdentifer(), "1.2.0.3");
    EXPECT_FALSE(VersionMgr::isInExternal());
    // A download that merely loses on version stays on disk, unlike the cases in the next test.
    EXPECT_TRUE(std::filesystem::exists(persistent / "ver_info.txt"));
}

TEST_F(VersionFixture, ChangedAppOrBrokenDownloadDeletesDownloadedFiles) {
    for (const std::string& external :
         {Version("1.1.0.0", "1.2.0.9"), std::string("{ broken"), Version("1.2.0.0", "1.x.0.9")}) {
        // Each pass deletes the downloaded files, so they are written anew for the next one.
        streaming.Write("ver_info.txt", Version("1.2.0.0", "1.2.0.3"));
        persistent.Write("ver_info.txt", external);
        persistent.Write("res/assets/resources/res/lua/a.lua", "x");
        calls = 0;
        Run();
        EXPECT_EQ(calls, 1) << external;
        EXPECT_EQ(VersionMgr::resIdentifer(), "1.2.0.3") << external;
        EXPECT_FALSE(std::filesystem::exists(persistent / "ver_info.txt")) << external;
        EXPECT_FALSE(std::filesystem::exists(persistent / "res/assets/resources/res/lua")) << external;
    }
}

// The result is 1 when the second version is newer, -1 when the first is, and 0 when they are
// equal. Parts compare as numbers, so 10 beats 9. A first argument without four parts gives -1.
TEST(VersionCompare, FourPartVersions) {
    EXPECT_EQ(VersionMgr::iCompare("1.0.0.1", "1.0.0.2"), 1);
    EXPECT_EQ(VersionMgr::iCompare("1.0.0.2", "1.0.0.1"), -1);
    EXPECT_EQ(VersionMgr::iCompare("1.0.10.0", "1.0.9.0"), -1);
    EXPECT_EQ(VersionMgr::iCompare("1.0.0", "1.0.0.0"), -1);
    EXPECT_EQ(VersionMgr::iCompare("", "1.0.0.0"), -1);
    EXPECT_EQ(VersionMgr::iCompare("2.0.0.0", "2.0.0.0"), 0);
}
