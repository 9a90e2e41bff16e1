#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/assets/AssetBundle.h"
#include "engine/core/SceneObject.h"
#include "pack/ZipWriter.h"
#include "startup/res/WReader.h"
#include "support/FrameDriver.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace client {
namespace {

class WReaderTest : public ::testing::Test {
protected:
    // The request runs on a thread of its own: frames are stepped until it
    // has ended, waiting on the wall clock between them (bounded).
    bool StepUntilRead(const std::function<bool()>& done) { return frames.StepUntilAnswered(done, 10000); }

    testsupport::FrameDriver frames;
    testsupport::TempDir dir;
    testsupport::LogCapture log;
};

TEST_F(WReaderTest, ReadsAnExistingFileAsTextOverFrames) {
    auto path = dir.Write("cfg_setting.txt", R"({"channel": 1001})");
    WReader* reader = WReader::Create();
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->sceneObject()->name(), "WReaderObj");
    int calls = 0;
    std::string text;
    reader->Read(path.string(), WReader::ResultKind::Text, [&](const engine::Value& v) {
        ++calls;
        text = v.AsString();
    });
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(StepUntilRead([&] { return calls > 0; }));
    frames.Step(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(text, R"({"channel": 1001})");
    engine::Ref<engine::SceneObject> obj = reader->sceneObject();
    reader->Dispose();
    frames.Step();
    EXPECT_FALSE(obj);
}

TEST_F(WReaderTest, MissingFileGivesNilAndAnEngineLogLine) {
    WReader* reader = WReader::Create();
    bool called = false;
    engine::Value got("not nil");
    reader->Read((dir / "ver_info.txt").string(), WReader::ResultKind::Text, [&](const engine::Value& v) {
        called = true;
        got = v;
        reader->Dispose();  // callers dispose from the callback
    });
    ASSERT_TRUE(StepUntilRead([&] { return called; }));
    EXPECT_TRUE(got.IsNil());
    EXPECT_TRUE(log.Contains("streamingAssetReader error, "));
}

TEST_F(WReaderTest, KindsOtherThanTextTextureOrBundle) {
    auto zip = client::pack::WriteZip({{"a.txt", engine::ToBytes("A")}});
    auto bundlePath = dir.Write("b.bundle", std::string(zip.begin(), zip.end()));
    auto png = dir.Write("icon1.png", "\x89PNG....");

    struct Case {
        std::filesystem::path path;
        WReader::ResultKind kind;
    };
    std::vector<engine::Value> results;
    for (const Case& c : {Case{bundlePath, WReader::ResultKind::AssetBundle},
                          Case{png, WReader::ResultKind::Texture}, Case{png, WReader::ResultKind::Other}}) {
        WReader* reader = WReader::Create();
        bool called = false;
        reader->Read(c.path.string(), c.kind, [&](const engine::Value& v) {
            called = true;
            results.push_back(v);
        });
        ASSERT_TRUE(StepUntilRead([&] { return called; }));
        reader->Dispose();
    }
    ASSERT_EQ(results.size(), 3u);
    auto bundle = results[0].AsNative<engine::AssetBundle>();
    ASSERT_TRUE(bundle);
    EXPECT_TRUE(bundle->Contains("a.txt"));
    auto texture = results[1].AsNative<engine::Asset>();
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->kind(), engine::AssetKind::Texture);
    EXPECT_TRUE(results[2].IsNil());
}

TEST_F(WReaderTest, DisposeDuringTheReadDropsTheCallback) {
    auto path = dir.Write("ver_info.txt", "{}");
    WReader* kept = WReader::Create();
    WReader* disposed = WReader::Create();
    engine::Ref<engine::SceneObject> obj = disposed->sceneObject();
    bool keptCalled = false, disposedCalled = false;
    kept->Read(path.string(), WReader::ResultKind::Text, [&](const engine::Value&) { keptCalled = true; });
    disposed->Read(path.string(), WReader::ResultKind::Text,
                   [&](const engine::Value&) { disposedCalled = true; });
    // Before any frame: the read is under way (a result never comes inside Read).
    EXPECT_FALSE(keptCalled || disposedCalled);
    disposed->Dispose();
    // The same read on a reader that was kept has long finished.
    ASSERT_TRUE(StepUntilRead([&] { return keptCalled; }));
    frames.Step(5);
    EXPECT_FALSE(disposedCalled);
    EXPECT_FALSE(obj);
    kept->Dispose();
}

}  // namespace
}  // namespace client
