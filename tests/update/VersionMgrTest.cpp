#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "foundation/Error.h"
#include "foundation/config/GData.h"
#include "startup/res/WReader.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "update/VersionMgr.h"

using client::VersionMgr;

namespace {
struct VersionFixture : ::testing::Test {
    testsupport::FrameDriver frames;
    testsupport::TempDir streaming, persistent, builtin;
    testsupport::LogCapture logs;
    int calls = 0;
    void SetUp() override {
        engine::Application::SetPersistentDataPath(persistent.str());
        engine::Application::SetStreamingAssetsPath(streaming.str());
        engine::Application::SetDataPath(builtin.str());
        engine::Prefs::Reload();
    }
    void TearDown() override {
        engine::Application::Reset();
        engine::Prefs::Reload();
    }
    // Initialize through the streaming reader, and the frames it takes.
    void Run() {
        VersionMgr::Initialize([this] { ++calls; });
        frames.StepUntilAnswered([] { return VersionMgr::reader() == nullptr; });
    }
    static std::string Version(const std::string& app, const std::string& res) {
        return "{\"aAppIdentifer\":\"" + app + "\",\"aResIdentifer\":\"" + res +
               "\",\"bundleVersion\":\"b\"}";
    }
};
}  // namespace

TEST_F(VersionFixture, ReadsThePackagedFileFramesLater) {
    streaming.Write("ver_info.txt", Version("1.2.0.0", "1.2.0.3"));
    builtin.Write("packTimeCfg.txt", "2024-05-06 07:08");
    VersionMgr::Initialize([this] { ++calls; });
    EXPECT_EQ(calls, 0) << "the reader answers in a later frame, never inside Initialize";
    ASSERT_NE(VersionMgr::reader(), nullptr);
    ASSERT_TRUE(frames.StepUntilAnswered([this] { return calls == 1; }));
    EXPECT_EQ(VersionMgr::reader(), nullptr);
    EXPECT_EQ(VersionMgr::appIdentifer(), "1.2.0.0");
    EXPECT_EQ(VersionMgr::resIdentifer(), "1.2.0.3");
    EXPECT_EQ(VersionMgr::packTime(), std::optional<std::string>("2024-05-06 07:08"));
    EXPECT_FALSE(VersionMgr::isInExternal());
    EXPECT_TRUE(logs.Contains("VersionMgr: 1.2.0.0"));
    frames.Step(3);
    EXPECT_EQ(calls, 1) << "once";
}

TEST_F(VersionFixture, SecondInitializeMidReadReplacesTheFirst) {
    streaming.Write("ver_info.txt", Version("1.2.0.0", "1.2.0.3"));
    int first = 0, second = 0;
    VersionMgr::Initialize([&] { ++first; });
    client::WReader* firstReader = VersionMgr::reader();
    VersionMgr::Initialize([&] { ++second; });
    EXPECT_NE(VersionMgr::reader(), firstReader);
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return second == 1; }));
    frames.Step(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(logs.Count("VersionMgr: 1.2.0.0"), 1u);
}

TEST_F(VersionFixture, MissingEmptyOrUnparsablePackagedFileNeverCallsBack) {
    Run();
    streaming.Write("ver_info.txt", "");
    Run();
    streaming.Write("ver_info.txt", "not json {");
    Run();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(logs.Count("content == null"), 2u);
    EXPECT_TRUE(logs.Contains("streamingAssetReader error, "));
    EXPECT_TRUE(logs.Contains("version data == null."));
    EXPECT_FALSE(VersionMgr::packTime().has_value()) << "no packTimeCfg in the package";
}

TEST_F(VersionFixture, DeeplyNestedFileIsRefusedWithALoggedError) {
    streaming.Write("ver_info.txt", "{\"bundleVersion\": " + std::string(100000, '[') + "}");
    Run();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(logs.Contains("VersionData: the JSON nests deeper than 256 levels"));
    EXPECT_TRUE(logs.Contains("version data == null."));
}

// What is in force for each downloaded copy, and whether the downloads go.
TEST_F(VersionFixture, InternalAgainstExternal) {
    struct Case {
        const char* name;
        std::optional<std::string> external;  // none: no downloaded copy
        const char* res;
        bool inExternal, deleted;
    };
    const Case cases[] = {
        {"no copy", std::nullopt, "1.2.0.3", false, false},
        {"empty copy", std::string(""), "1.2.0.3", false, false},
        {"newer resources", Version("1.2.0.0", "1.2.0.9"), "1.2.0.9", true, false},
        {"equal resources", Version("1.2.0.0", "1.2.0.3"), "1.2.0.3", false, false},
        {"older resources", Version("1.2.0.0", "1.2.0.1"), "1.2.0.3", false, false},
        {"older app", Version("1.1.0.0", "1.2.0.9"), "1.2.0.3", false, true},
        {"newer app", Version("1.3.0.0", "1.3.0.0"), "1.2.0.3", false, true},
        {"three-part app", Version("1.2.0", "1.2.0.9"), "1.2.0.3", false, true},
        {"not JSON", std::string("{ broken"), "1.2.0.3", false, true},
        {"part not a number", Version("1.2.0.0", "1.x.0.9"), "1.2.0.3", false, true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(persistent.path() / "res");
        std::filesystem::remove(persistent.path() / "ver_info.txt");
        streaming.Write("ver_info.txt", Version("1.2.0.0", "1.2.0.3"));
        if (c.external) persistent.Write("ver_info.txt", *c.external);
        persistent.Write("res/assets/resources/res/lua/a.lua", "x");
        calls = 0;
        Run();
        EXPECT_EQ(calls, 1) << c.name;
        EXPECT_EQ(VersionMgr::resIdentifer(), c.res) << c.name;
        EXPECT_EQ(VersionMgr::appIdentifer(), "1.2.0.0") << c.name << ": only resources come from the copy";
        EXPECT_EQ(VersionMgr::data().bundleVersion, "b") << c.name;
        EXPECT_EQ(VersionMgr::isInExternal(), c.inExternal) << c.name;
        EXPECT_EQ(std::filesystem::exists(persistent / "res/assets/resources/res/lua/a.lua"), !c.deleted)
            << c.name;
        if (c.external && c.deleted) {
            EXPECT_FALSE(std::filesystem::exists(persistent / "ver_info.txt")) << c.name;
        }
    }
}

// Downloaded bundles lie beside the named folders under their stored names;
// an app upgrade must not leave old scripts or module records behind.
TEST_F(VersionFixture, DeleteExternalFilesRemovesTheWholeDownloadTree) {
    persistent.Write("ver_info.txt", Version("1.1.0.0", "1.1.0.0"));
    persistent.Write("res/assets/resources/res/config/a.xml", "x");
    persistent.Write("res/assets/resources/res/lua_code.bundle", "old scripts");
    persistent.Write("res/assets/resources/res/essentconfig.bundle", "old config");
    persistent.Write("first_res/keep.bundle", "first resources stay");
    client::GData::SetJsonData(client::GDataType::ModuleExtFileMd5, "7", "0123456789abcdef0123456789abcdef");
    VersionMgr::DeleteExternalFiles();
    EXPECT_FALSE(std::filesystem::exists(persistent / "ver_info.txt"));
    EXPECT_FALSE(std::filesystem::exists(persistent / "res/assets/resources/res"));
    EXPECT_TRUE(std::filesystem::exists(persistent / "first_res/keep.bundle"));
    EXPECT_EQ(client::GData::GetJsonData(client::GDataType::ModuleExtFileMd5, "7", "-1"), "-1");
    EXPECT_TRUE(logs.Contains("DeleteExternalFiles."));
    EXPECT_TRUE(logs.Contains("删除之前下载的文件"));
    EXPECT_TRUE(logs.Contains("delete " + persistent.str() + "/res/assets/resources/res/config"));
}

TEST_F(VersionFixture, SaveToFileRoundTripAndWriteFailure) {
    VersionMgr::Initialize(nullptr, Version("2.0.1.0", "2.0.1.4"));
    VersionMgr::data().pcAppIdentifer = "pc";
    const std::string path = (persistent / "saved.txt").string();
    VersionMgr::SaveToFile(path);
    const std::string saved = persistent.Read("saved.txt");
    EXPECT_NE(saved.find("\n    \"aAppIdentifer\": \"2.0.1.0\""), std::string::npos)
        << "pretty-printed: " << saved;
    auto back = client::VersionData::Parse(saved);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->aResIdentifer, "2.0.1.4");
    EXPECT_EQ(back->pcAppIdentifer, "pc");

    VersionMgr::SaveToFile();
    EXPECT_EQ(streaming.Read("ver_info.txt"), saved) << "no path: the packaged file";

    EXPECT_THROW(VersionMgr::SaveToFile((persistent / "no/such/folder/v.txt").string()), client::Error);
    persistent.Write("busy/x", "");
    EXPECT_THROW(VersionMgr::SaveToFile((persistent / "busy").string()), client::Error)
        << "a folder is in the way";
    EXPECT_TRUE(std::filesystem::is_directory(persistent / "busy"));
}

TEST_F(VersionFixture, IncrementsReadThenSave) {
    streaming.Write("ver_info.txt", Version("1.2.3.4", "1.2.3.9"));
    int told = 0;
    VersionMgr::IncrAppVer([&] { ++told; });
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return told == 1; }));
    EXPECT_EQ(VersionMgr::appIdentifer(), "1.2.4.4");
    EXPECT_EQ(VersionMgr::resIdentifer(), "1.2.4.4");
    VersionMgr::IncrResVer([&] { ++told; });
    ASSERT_TRUE(frames.StepUntilAnswered([&] { return told == 2; }));
    EXPECT_EQ(VersionMgr::resIdentifer(), "1.2.4.5");
    EXPECT_EQ(VersionMgr::appIdentifer(), "1.2.4.5");
    auto saved = client::VersionData::Parse(streaming.Read("ver_info.txt"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->aAppIdentifer, "1.2.4.5");
}

TEST(VersionHelpers, CompareNumberAndPad) {
    struct Cmp {
        const char *a, *b;
        int full, big;
    };
    const Cmp cmps[] = {
        {"1.0.0.1", "1.0.0.2", 1, 0},  {"1.0.0.2", "1.0.0.1", -1, 0}, {"1.0.10.0", "1.0.9.0", -1, 0},
        {"2.0.0.0", "2.0.0.0", 0, 0},  {"1.0.0", "1.0.0.0", -1, 0},   {"1.0.0.0", "1.0.0", -1, 0},
        {"", "1.0.0.0", -1, -1},       {"1.2.9.9", "1.2.0.0", -1, 0}, {"1.3.0.0", "1.2.9.9", -1, -1},
        {"1.2.0.0", "1.10.0.0", 1, 1}, {"1", "1.0.0.0", -1, -1},      {"1.0.0.0.0", "1.0.0.0", -1, 0},
    };
    for (const auto& c : cmps) {
        EXPECT_EQ(VersionMgr::iCompare(c.a, c.b), c.full) << c.a << " vs " << c.b;
        EXPECT_EQ(VersionMgr::iCompareBigVersion(c.a, c.b), c.big) << c.a << " vs " << c.b;
        EXPECT_EQ(VersionMgr::Compare(c.a, c.b), c.full <= 0) << c.a << " vs " << c.b;
    }
    EXPECT_THROW(VersionMgr::iCompare("1.x.0.0", "1.0.0.0"), client::Error);

    testsupport::LogCapture logs;
    struct Incr {
        const char* version;
        int index;
        bool up;
        const char *result, *error;
    };
    const Incr incrs[] = {
        {"1.2.3.4", 3, true, "1.2.3.5", nullptr},
        {"1.2.3.4", 0, false, "0.2.3.4", nullptr},
        {"1.2.9.4", 2, true, "1.2.10.4", nullptr},
        {"1.2.3.4", 4, true, "1.2.3.4", "index is illegal, index: 4"},
        {"1.2.3.4", -1, true, "1.2.3.4", "index is illegal, index: -1"},
        {"1.2.3", 1, true, "1.2.3", "version format error"},
        {"1.a.3.4", 1, true, "1.a.3.4", "version format error"},
    };
    for (const auto& c : incrs) {
        logs.Clear();
        EXPECT_EQ(VersionMgr::IncrVerByIndex(c.version, c.index, c.up), c.result)
            << c.version << "@" << c.index;
        if (c.error) {
            EXPECT_TRUE(logs.Contains(c.error)) << c.version << "@" << c.index;
        }
    }

    const std::pair<const char*, const char*> pads[] = {
        {"1.10.5.0", "1100500"}, {"", ""}, {"2.0.0.12", "2000012"}, {"1.123.4.5", "11230405"}};
    for (const auto& [res, bundle] : pads) {
        VersionMgr::data().aResIdentifer = res;
        EXPECT_EQ(VersionMgr::bundleVersion(), bundle) << res;
    }
}
