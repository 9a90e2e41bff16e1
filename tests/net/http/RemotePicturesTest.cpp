/*
 * Runs the notice picture loader and the player head loader against a local HTTP server, with
 * their files in a temporary folder. A case starts a load, steps frames until a callback or a
 * texture shows that it has ended, and then checks the widgets, the cache files, the log and the
 * requests the server counted. Those counts tell a download from a cache hit. The handlers run on
 * the server's threads, so what they share with the test is atomic or guarded by a mutex.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>

#include "HttpTestUtil.h"
#include "engine/core/Application.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/Hash.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "foundation/config/GData.h"
#include "net/http/HeadTextureCache.h"
#include "net/http/LoadBoardImage.h"
#include "net/http/NoticePicCache.h"
#include "net/http/PlayerHeadCreater.h"
#include "support/FrameDriver.h"
#include "support/HttpServer.h"
#include "support/LogCapture.h"
#include "support/Paths.h"
#include "support/TempDir.h"

using namespace client;
namespace fs = std::filesystem;

namespace {

// Encodes a real picture, so the loaders decode it as they would any other. The sizes differ by
// source, 3x2 for notices, 4x4 for heads from the server and 5x5 for the head on disk, so a width
// tells where a texture came from.
std::string Png(int w, int h) {
    engine::Texture2D t(w, h);
    auto png = t.EncodeToPNG();
    return std::string(png.begin(), png.end());
}

class RemotePicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set before the preferences are reloaded, so that they are read from this
        // test's folder and not kept from an earlier one.
        engine::Application::SetPersistentDataPath(dir.str());
        engine::Prefs::Reload();
        server.Get("/pic.png", [this](const httplib::Request&, httplib::Response& res) {
            ++picHits;
            res.set_content(Png(3, 2), "image/png");
        });
        server.Get("/notapic", [](const httplib::Request&, httplib::Response& res) {
            // The request itself succeeds, so a load of this address can only fail when the bytes
            // are decoded.
            res.set_content("<html>no</html>", "text/html");
        });
        // Heads: the large variant of a GIF head is a GIF, the small one a PNG.
        server.Get(R"(/(gif|gifonly|png)/(100|40)/head)", [this](const httplib::Request& req,
                                                                 httplib::Response& res) {
            std::lock_guard lock(m);
            headPaths.push_back(req.path);
            // The first group is the kind and the second the size. /gif/100/head is a GIF and
            // /gif/40/head a PNG, while /gifonly/40/head is a GIF as well, which leaves that head
            // without a usable variant.
            bool gif = req.matches[1] == "gifonly" || (req.matches[1] == "gif" && req.matches[2] == "100");
            // The length 10 is passed because the bytes contain zeros; built from the bare
            // literal, the string would end at the first of them.
            if (gif)
                res.set_content(std::string("GIF89a\x01\x00\x01\x00", 10), "image/gif");
            else
                res.set_content(Png(4, 4), "image/png");
        });
        server.Start();
    }
    void TearDown() override {
        // The handlers use the counter, the mutex and the path list, which are declared after the
        // server and so destroyed before it. Stopping it here ends the handlers while those still
        // exist.
        server.Stop();
        engine::Application::Reset();
        engine::Prefs::Reload();
    }
    std::vector<std::string> HeadPaths() {
        // Returns a copy made under the lock, so the caller can compare it while the server goes
        // on adding paths.
        std::lock_guard lock(m);
        return headPaths;
    }

    testsupport::TempDir dir;
    testsupport::HttpServer server;
    testsupport::FrameDriver frames;
    std::atomic<int> picHits{0};
    std::mutex m;
    std::vector<std::string> headPaths;
};

// The scene owns the new object. A loader used with Preload removes its object when it has
// finished, so each load in the tests gets a new one.
LoadBoardImage* NewLoader() {
    return engine::SceneObject::Create("Board")->AddComponent<LoadBoardImage>();
}

TEST_F(RemotePicturesTest, NoticePictureIsFetchedOnceCachedByMd5AndReused) {
    const std::string url = server.Url("/pic.png");
    // The optional separates two outcomes: empty means that the callback has not run, while a null
    // pointer inside means that it ran without a picture.
    std::optional<NoticePicCache::TexturePtr> first, second;
    NewLoader()->Preload(url, [&](auto t) { first = t; });
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return first.has_value(); }));
    ASSERT_TRUE(*first);
    EXPECT_EQ((*first)->width(), 3);
    EXPECT_EQ(picHits, 1);
    // The file name is the MD5 of the whole address in hex plus ".png", so two addresses never
    // share a file just because their last path part is the same.
    const fs::path file = dir.path() / "noticePics" / (engine::Md5Hex(engine::AsBytes(url)) + ".png");
    EXPECT_EQ(NoticePicCache::PicPath(url), file.string());
    ASSERT_TRUE(fs::exists(file));
    // The loader's object is looked for one frame after its callback, when its removal has taken
    // effect.
    frames.Step();
    EXPECT_EQ(engine::Scene::FindPath("Board"), nullptr);  // a preload removes its loader

    // From memory: the same texture, no request.
    NewLoader()->Preload(url, [&](auto t) { second = t; });
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return second.has_value(); }));
    // Comparing the pointers shows that the cached texture itself was handed out, not a second one
    // decoded from the file.
    EXPECT_EQ(second->get(), first->get());

    // A cached picture whose texture its user destroyed: the load ends
    // without a call, and nothing is read or fetched again.
    (*first)->Destroy();
    std::optional<NoticePicCache::TexturePtr> third;
    frames.Step();
    auto* loader = NewLoader();
    loader->Preload(url, [&](auto t) { third = t; });
    // No callback is expected, so there is nothing to wait for; a fixed number of frames gives a
    // wrong call the time to show up.
    frames.Step(3);
    EXPECT_FALSE(third.has_value());
    EXPECT_FALSE(loader->ready());
    EXPECT_EQ(picHits, 1);
}

TEST_F(RemotePicturesTest, PreloadRunsOneLoadAndCallsTheNewestCallback) {
    testsupport::LogCapture log;
    auto* loader = NewLoader();
    int firstCalls = 0, secondCalls = 0;
    std::optional<NoticePicCache::TexturePtr> got;
    // All three calls come before any frame is stepped. The first starts the load, the second only
    // replaces its callback, and the third replaces it again although its own address is not
    // loaded, so lastUrl stays on /notapic.
    loader->Preload(server.Url("/notapic"), [&](auto) { ++firstCalls; });
    loader->Preload(server.Url("/notapic"), [&](auto t) { ++secondCalls, got = t; });  // same url
    loader->Preload(server.Url("/other"), [&](auto t) { ++secondCalls, got = t; });    // ignored but replaces
    EXPECT_EQ(loader->lastUrl(), server.Url("/notapic"));
    EXPECT_FALSE(loader->ready());
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return got.has_value(); }));
    EXPECT_EQ(firstCalls, 0);
    // Both later callbacks add to this counter, so 1 means that just one of them ran.
    EXPECT_EQ(secondCalls, 1);
    EXPECT_EQ(*got, nullptr);  // not a picture
    EXPECT_TRUE(log.Contains("NoticePicCache: " + server.Url("/notapic") +
                             " is no picture: neither a PNG nor a JPEG file"));
}

// A picture whose header asks for more pixels than any screen shows is
// refused before decoding, with its address in the log.
TEST_F(RemotePicturesTest, OversizedPicturesAreRefusedNamingTheirUrl) {
    std::ifstream in(testsupport::SourceDir() / "fuzz/corpus/picture_decode/large_png_100000x100000.png",
                     std::ios::binary);
    const std::string huge((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened reads as an empty string, and the load would then fail for a
    // reason other than the size.
    ASSERT_FALSE(huge.empty());
    server.Get("/huge.png",
               [&](const httplib::Request&, httplib::Response& res) { res.set_content(huge, "image/png"); });
    testsupport::LogCapture log;
    std::optional<NoticePicCache::TexturePtr> got;
    NewLoader()->Preload(server.Url("/huge.png"), [&](auto t) { got = t; });
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return got.has_value(); }));
    EXPECT_EQ(*got, nullptr);
    // The header claims 100000 x 100000, or 10,000,000,000 pixels; at four bytes each, decoding
    // would need 40 GB. The refusal therefore has to come from the header alone.
    EXPECT_TRUE(log.Contains("Texture2D.LoadImage: " + server.Url("/huge.png") +
                             " refused: the picture is 100000 x 100000 pixels"));
}

TEST_F(RemotePicturesTest, ShowPutsThePictureOnTheWidget) {
    auto* widgetObj = engine::SceneObject::Create("Tex");
    auto* widget = widgetObj->AddComponent<engine::UITexture>();
    auto* loader = NewLoader();
    loader->Show(server.Url("/pic.png"), widget);
    // Show is given no callback, so the loader's own texture tells when the picture has arrived.
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return loader->texture() != nullptr; }));
    EXPECT_EQ(widget->textureWidth, 3);
    EXPECT_EQ(widget->textureHeight, 2);
}

TEST_F(RemotePicturesTest, ClearingEveryFourteenDays) {
    testsupport::LogCapture log;
    auto& cache = NoticePicCache::instance();
    const std::int64_t t0 = 1'700'000'000;
    // The time is an argument, so the case moves the clock without waiting. With no time stored
    // the pictures count as expired: this call clears them and stores t0.
    cache.ClearIfExpired(NoticePicCache::kClearPeriod, t0);  // first run: stores the time
    EXPECT_EQ(GData::Get(GDataType::NoticeLastSaveTime, ""), std::to_string(t0));
    EXPECT_EQ(log.Count("Clear all noticePic from local!"), 1u);

    // Opening the stream creates the file but not its folder, so the folder has to exist at this
    // point, after the clear above.
    const fs::path pic = fs::path(NoticePicCache::PicFolder()) / "x.png";
    { std::ofstream(pic) << "x"; }
    // The limit is inclusive: with kClearPeriod - 1 elapsed since t0 the file stays, and with
    // exactly kClearPeriod elapsed it goes.
    cache.ClearIfExpired(NoticePicCache::kClearPeriod, t0 + NoticePicCache::kClearPeriod - 1);
    EXPECT_TRUE(fs::exists(pic));
    cache.ClearIfExpired(NoticePicCache::kClearPeriod, t0 + NoticePicCache::kClearPeriod);
    EXPECT_FALSE(fs::exists(pic));
    EXPECT_EQ(log.Count("Clear all noticePic from local!"), 2u);

    // A stored time that is not a number must end in a logged failure, not in an exception that
    // reaches the caller.
    GData::Set(GDataType::NoticeLastSaveTime, "soon");
    cache.ClearIfExpired(NoticePicCache::kClearPeriod, t0);
    EXPECT_TRUE(log.Contains("Failed to clear all noticePic from local"));
}

// Builds the small tree a head needs, a picture and a default sprite under one root, and records
// each completion in `results`. The callback keeps `this`, so a Head must not be copied or moved
// and has to outlive its loads. The objects belong to the scene, not to this struct.
struct Head {
    Head() {
        root = engine::SceneObject::Create("Head");
        auto* texObj = engine::SceneObject::Create("Pic", root);
        texture = texObj->AddComponent<engine::UITexture>();
        auto* defObj = engine::SceneObject::Create("Default", root);
        def = defObj->AddComponent<engine::UISprite>();
        creater = root->AddComponent<PlayerHeadCreater>();
        creater->SetUp(texture, def, true);
        creater->onLoadHeadCompleted = [this](bool ok) { results.push_back(ok); };
    }
    engine::SceneObject* root;
    engine::UITexture* texture;
    engine::UISprite* def;
    PlayerHeadCreater* creater;
    std::vector<bool> results;
};

TEST_F(RemotePicturesTest, GifHeadFallsBackToTheSmallPictureOnceThenComesFromMemory) {
    testsupport::LogCapture log;
    const std::string url = server.Url("/gif/100/head");
    Head head;
    head.creater->Load(url);
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return !head.results.empty(); }));
    // One entry, not two: the GIF at the large size starts the fallback without reporting a
    // failure first.
    EXPECT_EQ(head.results, std::vector<bool>{true});
    // The fallback address is the first one with its size 100 replaced by 40.
    EXPECT_EQ(HeadPaths(), (std::vector<std::string>{"/gif/100/head", "/gif/40/head"}));
    EXPECT_TRUE(log.Contains("是gif,load小图 smllHttpUrl is =" + server.Url("/gif/40/head")));
    EXPECT_EQ(head.texture->textureWidth, 4);
    EXPECT_TRUE(head.texture->sceneObject()->activeSelf());
    EXPECT_FALSE(head.def->sceneObject()->activeSelf());
    // The small picture is stored under the MD5 of the large address, the one that was asked for.
    // The second Head below asks for that same address and so finds it without a request.
    EXPECT_TRUE(HeadTextureCache::instance().GetTexture(engine::Md5Hex(engine::AsBytes(url))));

    Head again;
    again.creater->Load(url);
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return !again.results.empty(); }));
    EXPECT_EQ(again.results, std::vector<bool>{true});
    EXPECT_EQ(HeadPaths().size(), 2u);  // no further download
}

TEST_F(RemotePicturesTest, HeadFailures) {
    testsupport::LogCapture log;
    Head gif;
    // Here the small variant is a GIF too. The fallback is tried once and the load then ends with
    // false, so the server sees two paths and no third.
    gif.creater->Load(server.Url("/gifonly/100/head"));
    Head refused;
    // Nothing is expected to listen on port 1, so this load fails at the connection and not on its
    // content. Both loads run side by side, and the wait ends when each has reported.
    refused.creater->Load("http://127.0.0.1:1/100/x");
    ASSERT_TRUE(httptest::StepUntilAnswered(
        frames, [&] { return !gif.results.empty() && !refused.results.empty(); }));
    EXPECT_EQ(gif.results, std::vector<bool>{false});
    EXPECT_EQ(HeadPaths(), (std::vector<std::string>{"/gifonly/100/head", "/gifonly/40/head"}));
    EXPECT_FALSE(gif.texture->sceneObject()->activeSelf());
    EXPECT_EQ(refused.results, std::vector<bool>{false});
    // The check stops at "error=" because the text after it describes the network failure and can
    // differ between systems.
    EXPECT_TRUE(log.Contains("load headIcon error,httpUrl:http://127.0.0.1:1/100/x,error="));
}

TEST_F(RemotePicturesTest, HeadFromTheLocalFileNeedsNoNetwork) {
    const std::string url = "http://127.0.0.1:1/cached/100";
    // The file is named after the MD5 of the address and ends in .jpg, yet holds a PNG, so the
    // format has to be told from the bytes. The address itself cannot answer, which leaves this
    // file as the source of the 5 pixel wide picture.
    dir.Write("headIcons/" + engine::Md5Hex(engine::AsBytes(url)) + ".jpg", Png(5, 5));
    Head head;
    head.creater->Load(url);
    ASSERT_TRUE(httptest::StepUntilAnswered(frames, [&] { return !head.results.empty(); }));
    EXPECT_EQ(head.results, std::vector<bool>{true});
    EXPECT_EQ(head.texture->textureWidth, 5);
}

TEST_F(RemotePicturesTest, BuiltInHeadsNeverTouchTheNetwork) {
    Head head;
    // Hidden first, so that the later check shows that the load switched the default sprite on.
    head.def->sceneObject()->SetActive(false);
    head.creater->Load("pic_7");
    frames.Step(3);
    // Ended at once; no script names its sprite here.
    EXPECT_EQ(head.results, std::vector<bool>{false});
    EXPECT_TRUE(head.def->sceneObject()->activeSelf());
    EXPECT_FALSE(head.texture->sceneObject()->activeSelf());
    EXPECT_TRUE(HeadPaths().empty());

    // Only while active.
    Head inactive;
    inactive.root->SetActive(false);
    inactive.creater->Load("pic_1");
    frames.Step();
    EXPECT_FALSE(inactive.def->sceneObject()->activeSelf() && inactive.root->activeInHierarchy());
}

TEST_F(RemotePicturesTest, RaiseDepthAddsTheParentsNextDepth) {
    auto* parent = engine::SceneObject::Create("Parent");
    parent->AddComponent<engine::UISprite>()->depth = 6;
    Head head;
    head.root->SetParent(parent);
    head.texture->depth = 1;
    head.def->depth = 2;
    head.def->sceneObject()->SetActive(false);
    // The parent's widget is at depth 6, so its next depth is 7, and that is added to each widget
    // under the head: 1 + 7 = 8 and 2 + 7 = 9. The default sprite is inactive and must be raised
    // all the same, or it would lie too deep once shown.
    PlayerHeadCreater::RaiseDepth(head.root);
    EXPECT_EQ(head.texture->depth, 8);
    EXPECT_EQ(head.def->depth, 9);
}

}  // namespace
